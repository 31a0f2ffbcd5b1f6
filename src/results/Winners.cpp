#include "results/Winners.h"

#include "data/DigitOrders.h"
#include "data/Money.h"
#include "master/PopularNumbers.h"

namespace tally {

namespace {

QString joinedTrimmedDigits(const QStringList& boxes)
{
    QString number;
    for (const QString& box : boxes)
        number += box.trimmed();
    return number;
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QStringLiteral(", "));
}

// One term per category: its codes and its winning numbers. The terms are alternatives, so a
// line is read once however many of the draw's digits hold it.
QString winnerCondition(const std::array<QStringList, 8>& wins, QVariantList& values)
{
    QStringList terms;
    for (const CategoryInfo& info : betCategories()) {
        const QStringList& numbers = wins[static_cast<size_t>(categoryIndex(info.category))];
        terms << QStringLiteral("(l.updown = ? AND l.numType = ? AND l.num23 = ? AND l.numValue IN (%1))")
                     .arg(placeholders(numbers.size()));
        values << (info.updown ? 1 : 0) << info.numType << info.num23;
        for (const QString& number : numbers)
            values << number;
    }
    return terms.join(QStringLiteral(" OR "));
}

// A customer's winning lines of one number, side, kind and digit count, summed; a deleted
// customer's lines are kept with an empty name.
RowSet selectWinningLines(const Database& db, const DrawNumbers& draw, LineSource source)
{
    const QString table =
        source == LineSource::Book ? QStringLiteral("tblNumber") : QStringLiteral("tblNumberCut");
    QVariantList values;
    const QString condition = winnerCondition(winningNumbers(draw), values);
    return db.select(
        QStringLiteral("SELECT m.MPK, m.Mpercen, m.Mber, m.Mname, l.nameFK, l.num23, l.updown, l.numType, "
                       "l.numValue, sum(l.numBuy) AS nMoney "
                       "FROM %1 AS l LEFT JOIN tblMember AS m ON m.MPK = l.nameFK WHERE %2 "
                       "GROUP BY l.nameFK, l.num23, l.updown, l.numType, l.numValue "
                       "ORDER BY m.Mname, l.nameFK, l.updown DESC, l.numType, l.num23, l.numValue")
            .arg(table, condition),
        values);
}

WinnerRow winnerRowOf(const Row& line, const CategoryRates& rates)
{
    WinnerRow row;
    row.customerKey = line.integer(u"nameFK");
    row.customerKnown = !line.isNull(u"MPK");
    row.name = line.text(u"Mname");
    row.contact = line.text(u"Mber");
    row.percent = line.text(u"Mpercen");
    // The query reads only the eight categories' codes.
    row.category = *categoryOf(line.integer(u"updown") != 0, static_cast<int>(line.integer(u"numType")),
                               static_cast<int>(line.integer(u"num23")));
    row.number = line.text(u"numValue");
    row.stake = line.integer(u"nMoney");
    row.payout = row.stake * rateOf(rates, row.category);
    return row;
}

// A popular number's line is paid half, rounded as the money format rounds.
void halvePopular(WinnerRow& row, const QStringList& popular)
{
    if (!matchesAnyPopular(categoryInfo(row.category).numType, row.number, popular))
        return;
    row.payout = percentOf(row.payout, 50);
    row.halved = true;
}

QStringList popularNumbers(const Database& db)
{
    QStringList numbers;
    for (const PopularNumber& popular : loadPopularNumbers(db))
        numbers << popular.number;
    return numbers;
}

void readBookTotals(const Database& db, WinnerCheck& check)
{
    const auto totals = db.selectOne(QStringLiteral("SELECT (SELECT sum(numBuy) FROM tblNumber) AS stakes, "
                                                    "(SELECT sum(rMoney) FROM tblRMoney) AS discounts"));
    check.stakeTotal = totals->integer(u"stakes");
    check.discountTotal = totals->integer(u"discounts");
}

} // namespace

std::optional<DigitBoxRefusal> checkDigitBoxes(const DigitBoxes& boxes)
{
    for (int box = 0; box < kDigitBoxCount; ++box) {
        if (boxes[static_cast<size_t>(box)].trimmed().isEmpty())
            return DigitBoxRefusal{kEnterEveryDigit, box};
    }
    return std::nullopt;
}

std::array<QStringList, 6> boxesByNumber(const DigitBoxes& boxes)
{
    constexpr int digits[6] = {3, 3, 3, 3, 3, 2};
    std::array<QStringList, 6> numbers;
    auto box = boxes.begin();
    for (int number = 0; number < 6; ++number) {
        for (int digit = 0; digit < digits[number]; ++digit)
            numbers[static_cast<size_t>(number)] << *box++;
    }
    return numbers;
}

DrawNumbers drawNumbersOf(const DigitBoxes& boxes)
{
    const auto numbers = boxesByNumber(boxes);
    DrawNumbers draw;
    draw.top = joinedTrimmedDigits(numbers[0]);
    for (size_t k = 0; k < 4; ++k)
        draw.bottom3[k] = joinedTrimmedDigits(numbers[k + 1]);
    draw.bottom2 = joinedTrimmedDigits(numbers[5]);
    return draw;
}

std::array<QStringList, 8> winningNumbers(const DrawNumbers& draw)
{
    using C = BetCategory;
    const QString& top = draw.top;
    const QString& two = draw.bottom2;
    const std::pair<C, QStringList> table[] = {
        {C::Up3, {top}},
        {C::Tod3, arrangeDigits(top, {"012", "021", "102", "120", "201", "210"})},
        {C::Up2, {arrangeDigits(top, "12")}},
        {C::Tod2, arrangeDigits(top, {"01", "10", "02", "20", "12", "21"})},
        {C::RunUp, arrangeDigits(top, {"0", "1", "2"})},
        {C::Down3, {draw.bottom3.begin(), draw.bottom3.end()}},
        {C::Down2, {two}},
        {C::RunDown, arrangeDigits(two, {"0", "1"})},
    };
    std::array<QStringList, 8> wins;
    for (auto [category, numbers] : table) {
        numbers.removeDuplicates();
        wins[static_cast<size_t>(categoryIndex(category))] = numbers;
    }
    return wins;
}

std::array<QString, 7> winnerCells(const WinnerRow& row)
{
    const QString blank = QStringLiteral(" ");
    if (!row.customerKnown)
        return {kindLabel(row.category), blank + row.number, QString(), formatMoney(row.stake),
                formatMoney(row.payout), QString(),          QString()};
    return {kindLabel(row.category),          blank + row.number,      blank + row.percent,
            formatMoney(row.stake),           formatMoney(row.payout), blank + row.name,
            QStringLiteral("0") + row.contact};
}

QString WinnerCheck::payoutText() const
{
    if (rows.empty())
        return QStringLiteral("0");
    return source == LineSource::Book ? formatMoney(totalPayout) : kLaidOffLabel;
}

QString WinnerCheck::profitText() const
{
    if (source == LineSource::Book)
        return formatMoney(profit());
    return rows.empty() ? QStringLiteral("0") : kLaidOffLabel;
}

WinnerCheck checkWinners(const Database& db, const DrawNumbers& draw, LineSource source,
                         const CategoryRates& rates, const WinnerProgress& progress)
{
    WinnerCheck check;
    check.source = source;
    const bool book = source == LineSource::Book;
    if (book)
        readBookTotals(db, check);
    const QStringList popular = book ? popularNumbers(db) : QStringList();
    const RowSet lines = selectWinningLines(db, draw, source);
    if (progress && !lines.isEmpty())
        progress(0, lines.count());
    for (const Row& line : lines) {
        WinnerRow row = winnerRowOf(line, rates);
        if (book)
            halvePopular(row, popular);
        check.totalPayout += row.payout;
        check.rows.push_back(std::move(row));
        if (progress)
            progress(static_cast<int>(check.rows.size()), lines.count());
    }
    return check;
}

} // namespace tally
