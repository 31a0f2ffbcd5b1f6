#include "results/Winners.h"

#include "data/BetCodes.h"
#include "data/DigitOrders.h"
#include "data/Money.h"
#include "data/PopularRule.h"

#include <QHash>

#include <map>
#include <utility>
#include <tuple>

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

// The lines of one category's winning numbers, read through the category index alone, summed by
// customer and number. A category's winning numbers are distinct, so a line is read once however
// many of the draw's digits hold it. The category is the query's own, so only the fields that
// differ between its lines are read.
using CategorySums = QHash<std::pair<qint64, QString>, qint64>;

CategorySums sumCategoryLines(const Database& db, LineSource source, const CategoryInfo& info,
                              const QStringList& numbers)
{
    const QString table =
        source == LineSource::Book ? QStringLiteral("tblNumber") : QStringLiteral("tblNumberCut");
    QVariantList values = storedCodes(info.category);
    for (const QString& number : numbers)
        values << number;
    CategorySums sums;
    SharedTexts texts; // the few winning numbers, each decoded once
    db.forEachRow(QStringLiteral("SELECT nameFK, numValue, numBuy FROM %1 "
                                 "WHERE updown = ? AND numType = ? AND num23 = ? AND numValue IN (%2)")
                      .arg(table, placeholders(numbers.size())),
                  values, [&](const RowReader& line) {
                      sums[{line.integer(u"nameFK"), line.text(u"numValue", texts)}] += line.integer(u"numBuy");
                  });
    return sums;
}

// The customers in name order as the book sorts names, and the place of each key in it.
struct CustomersByName {
    RowSet rows;
    QHash<qint64, int> placeOf;
};

CustomersByName customersByName(const Database& db)
{
    CustomersByName customers{
        db.select(QStringLiteral(
            "SELECT MPK, Mname, Mber, Mpercen FROM tblMember ORDER BY Mname COLLATE THAI, MPK")),
        {}};
    for (int place = 0; place < customers.rows.count(); ++place)
        customers.placeOf.insert(customers.rows[place].integer(u"MPK"), place);
    return customers;
}

// What the lines of one row share. Rows go by customer name (a deleted customer, without a name,
// first), then key, top side first, kind, digit count and number.
struct WinnerKey {
    int customerPlace; // -1 for a deleted customer
    qint64 customerKey;
    Side side;
    BetType type;
    int digits;
    QString number;

    bool operator<(const WinnerKey& other) const
    {
        return std::tie(customerPlace, customerKey, side, type, digits, number) <
               std::tie(other.customerPlace, other.customerKey, other.side, other.type, other.digits,
                        other.number);
    }
};

void addCategorySums(std::map<WinnerKey, qint64>& sums, const CategoryInfo& info, const CategorySums& lines,
                     const CustomersByName& customers)
{
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const auto& [customer, number] = line.key();
        sums[WinnerKey{customers.placeOf.value(customer, -1), customer, info.side, info.type, info.digits,
                       number}] += line.value();
    }
}

// The winning lines summed by row, in the rows' order. Summed and ordered here rather than by the
// engine, whose temporary sorts of every line cost more than reading the lines; each category's
// lines are summed before they are ordered, so only the rows are.
std::map<WinnerKey, qint64> sumWinningLines(const Database& db, const DrawNumbers& draw, LineSource source,
                                            const CustomersByName& customers)
{
    const std::array<QStringList, 8> wins = winningNumbers(draw);
    std::map<WinnerKey, qint64> sums;
    for (const CategoryInfo& info : betCategories())
        addCategorySums(
            sums, info,
            sumCategoryLines(db, source, info, wins[static_cast<size_t>(categoryIndex(info.category))]),
            customers);
    return sums;
}

WinnerRow winnerRowOf(const WinnerKey& key, qint64 stake, const CustomersByName& customers,
                      const CategoryRates& rates)
{
    WinnerRow row;
    row.customerKey = key.customerKey;
    row.customerKnown = key.customerPlace >= 0;
    if (row.customerKnown) {
        const Row& customer = customers.rows[key.customerPlace];
        row.name = customer.text(u"Mname");
        row.contact = customer.text(u"Mber");
        row.percent = customer.text(u"Mpercen");
    }
    row.category = *categoryOf(key.side, key.type, key.digits);
    row.number = key.number;
    row.stake = stake;
    row.payout = row.stake * rateOf(rates, row.category);
    return row;
}

// A popular number's line is paid half, rounded as the money format rounds.
void halvePopular(WinnerRow& row, const QStringList& popular)
{
    if (!matchesAnyPopular(categoryInfo(row.category).type, row.number, popular))
        return;
    row.payout = popularHalf(row.payout);
    row.halved = true;
}

void readBookTotals(const Database& db, WinnerCheck& check)
{
    const auto totals = db.selectOne(QStringLiteral("SELECT (SELECT sum(numBuy) FROM tblNumber) AS stakes, "
                                                    "(SELECT sum(rMoney) FROM tblRMoney) AS discounts"));
    check.stakeTotal = totals->integer(u"stakes");
    check.discountTotal = totals->integer(u"discounts");
}

} // namespace

DigitBoxRefusal checkDigitBoxes(const DigitBoxes& boxes)
{
    for (int box = 0; box < kDigitBoxCount; ++box) {
        if (boxes[static_cast<size_t>(box)].trimmed().isEmpty())
            return DigitBoxRefusal::refused(kEnterEveryDigit, box);
    }
    return DigitBoxRefusal::done();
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

std::array<QString, WinnerColumns::ColumnCount> winnerCells(const WinnerRow& row)
{
    std::array<QString, WinnerColumns::ColumnCount> cells;
    for (int column = 0; column < WinnerColumns::ColumnCount; ++column)
        cells[static_cast<size_t>(column)] = winnerCell(row, column);
    return cells;
}

// A deleted customer's row shows neither percent, name nor contact.
QString winnerCell(const WinnerRow& row, int column)
{
    using C = WinnerColumns;
    const QString blank = QStringLiteral(" ");
    switch (column) {
    case C::Kind:
        return typeAndSideText(row.category);
    case C::Number:
        return blank + row.number;
    case C::Percent:
        return row.customerKnown ? blank + row.percent : QString();
    case C::Stake:
        return formatMoney(row.stake);
    case C::Payout:
        return formatMoney(row.payout);
    case C::Name:
        return row.customerKnown ? blank + row.name : QString();
    case C::Contact:
        return row.customerKnown ? QStringLiteral("0") + row.contact : QString();
    default:
        return {};
    }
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
    const QStringList popular = book ? readPopularNumberTexts(db) : QStringList();
    const CustomersByName customers = customersByName(db);
    const std::map<WinnerKey, qint64> sums = sumWinningLines(db, draw, source, customers);
    const int rowCount = static_cast<int>(sums.size());
    if (progress && rowCount > 0)
        progress(0, rowCount);
    check.rows.reserve(sums.size());
    for (const auto& [key, stake] : sums) {
        WinnerRow row = winnerRowOf(key, stake, customers, rates);
        if (book)
            halvePopular(row, popular);
        check.totalPayout += row.payout;
        check.rows.push_back(std::move(row));
        if (progress)
            progress(static_cast<int>(check.rows.size()), rowCount);
    }
    return check;
}

} // namespace tally
