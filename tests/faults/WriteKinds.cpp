#include "WriteKinds.h"

#include "data/BetCodes.h"
#include "entry/SheetSave.h"
#include "exposure/LayOff.h"
#include "master/DrawClose.h"
#include "results/DrawResult.h"
#include "results/History.h"

#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>

namespace tally::test {

void runWrite(const std::function<void()>& write)
{
    write();
}

namespace {

// What one round puts into the draw before the close or the clear takes it away again.
constexpr qint64 kDrawLines = 5;
constexpr qint64 kDrawCutLines = 2;
constexpr qint64 kCustomers = 3;
constexpr qint64 kHistoryRows = 2;

constexpr qint64 kMostStake = 100000;
constexpr qint64 kMostDiscount = 1000;
constexpr qint64 kMostPayout = 1'000'000'000'000;
constexpr qint64 kMostProfit = 10'000'000'000'000;

// ---- the values of a round ----

// Random values of one round, the same each time for that round. Each differs from the same
// value of the round before: its last digit is odd in odd rounds and even in even ones.
class RoundValues {
public:
    explicit RoundValues(int round)
        : odd_(round % 2 != 0)
        , random_(static_cast<quint32>(round))
    {
    }

    // A number of that many digits, leading zeros kept.
    QString digits(int count)
    {
        qint64 span = 1;
        for (int i = 0; i < count; ++i)
            span *= 10;
        return QString::number(2 * random_.bounded(span / 2) + (odd_ ? 1 : 0))
            .rightJustified(count, QLatin1Char('0'));
    }
    // An amount from 1 to most (an even number).
    qint64 amount(qint64 most) { return 2 * random_.bounded(most / 2) + (odd_ ? 1 : 2); }
    // A part of a whole: 1 to whole - 1, any.
    qint64 part(qint64 whole) { return 1 + random_.bounded(whole - 1); }
    bool coin() { return random_.bounded(2) == 1; }

private:
    bool odd_;
    QRandomGenerator random_;
};

QString roundTag(int round)
{
    return QString::number(round);
}

// The rounds alternate between the two customers prepare() adds.
qint64 customerOf(int round)
{
    return 1 + round % 2;
}

qint64 count(const Database& db, const QString& sql, const QVariantList& values = {})
{
    return db.scalar(sql, values).toLongLong();
}

qint64 rows(const Database& db, const char* table)
{
    return count(db, QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table));
}

void addCustomer(Database& db, qint64 key, RoundValues& values)
{
    db.insert(QStringLiteral("tblMember"), {{"MPK", key},
                                            {"Mname", QStringLiteral("customer ") + values.digits(4)},
                                            {"Mber", values.digits(9)},
                                            {"Mpercen", values.amount(20)}});
}

void addTwoCustomers(Database& db)
{
    RoundValues values(0);
    addCustomer(db, 1, values);
    addCustomer(db, 2, values);
}

template <class Detail> void must(const Outcome<Detail>& outcome)
{
    if (!outcome.ok())
        throw std::runtime_error(outcome.text.toStdString());
}

// ---- bet lines ----

// One bet or laid-off line of a round.
struct RoundLine {
    BetCategory category;
    QString number;
    qint64 amount;
    qint64 customer;
    QString tag;
};

QString lineText(const RoundLine& line)
{
    const CategoryInfo& info = categoryInfo(line.category);
    QString number = line.number;
    // The save files a tod line under the order of an earlier line with the same digits: tod
    // numbers compare by their digits alone.
    if (info.type == BetType::AnyOrder)
        std::sort(number.begin(), number.end());
    return QStringList{QString::number(info.digits),
                       QString::number(storedType(info.type)),
                       QString::number(storedSide(info.side)),
                       number,
                       QString::number(line.amount),
                       QString::number(line.customer),
                       line.tag}
        .join(QLatin1Char('|'));
}

// Every line of tblNumber or tblNumberCut as lineText() writes it, sorted.
QStringList lineTexts(const Database& db, const char* table)
{
    QStringList texts;
    for (const Row& row : db.select(QStringLiteral("SELECT updown, numType, num23, numValue, numBuy, nameFK, "
                                                   "nuser FROM ") +
                                    QString::fromLatin1(table))) {
        const std::optional<BetCategory> category = categoryOfStored(row);
        if (!category)
            return {QStringLiteral("a line of no category")};
        texts << lineText({*category, row.text(u"numValue"), row.integer(u"numBuy"), row.integer(u"nameFK"),
                           row.text(u"nuser")});
    }
    texts.sort();
    return texts;
}

qint64 addLine(Database& db, const QString& table, const RoundLine& line)
{
    const CategoryInfo& info = categoryInfo(line.category);
    const qint64 key = db.nextKey(table, QStringLiteral("NPK"));
    db.insert(table, {{"NPK", key},
                      {"nameFK", line.customer},
                      {"num23", info.digits},
                      {"updown", storedSide(info.side)},
                      {"numType", storedType(info.type)},
                      {"numValue", line.number},
                      {"numBuy", line.amount},
                      {"nuser", line.tag}});
    return key;
}

// ---- the result of a check ----

const QDate kFirstResultDay(2024, 1, 1);

// A check over the book: its numbers, day and amounts.
struct RoundCheck {
    DigitBoxes boxes;
    QDate day;
    WinnerCheck check;
};

// The check of round r: random numbers, its day r days on, one winner, a random payout and a
// profit or a loss.
RoundCheck checkOfRound(int round)
{
    RoundValues values(round);
    RoundCheck result;
    size_t box = 0;
    // The page's grouping tells how many boxes each number has.
    for (const QStringList& number : boxesByNumber(result.boxes)) {
        for (const QChar digit : values.digits(static_cast<int>(number.size())))
            result.boxes[box++] = digit;
    }
    result.day = kFirstResultDay.addDays(round);
    result.check.rows.push_back(WinnerRow{});
    result.check.totalPayout = values.amount(kMostPayout);
    const qint64 profit = values.amount(kMostProfit);
    result.check.stakeTotal = result.check.totalPayout + (values.coin() ? profit : -profit);
    return result;
}

// The result row of round r; round 0 is the new book's empty row.
DrawResult resultOfRound(int round)
{
    if (round == 0)
        return DrawResult{QString(), {}, QString(), QString(), QStringLiteral("0"), QStringLiteral("0")};
    const RoundCheck check = checkOfRound(round);
    return drawResultOf(check.boxes, check.day, check.check);
}

QString resultText(const DrawResult& result)
{
    return QStringList{result.top,        result.bottom3[0], result.bottom3[1],
                       result.bottom3[2], result.bottom3[3], result.bottom2,
                       result.day,        result.profit,     result.payout}
        .join(QLatin1Char('|'));
}

// The rows of tblTrue or tblNumLog by key, as resultText() writes them.
QStringList resultTexts(const Database& db, const char* table)
{
    QStringList texts;
    for (const Row& row : db.select(QStringLiteral("SELECT %1 FROM %2 ORDER BY PK")
                                        .arg(kDrawResultFields, QString::fromLatin1(table))))
        texts << resultText(readDrawResult(row));
    return texts;
}

QStringList resultTextsOfRounds(const std::vector<int>& rounds)
{
    QStringList texts;
    for (const int round : rounds)
        texts << resultText(resultOfRound(round));
    return texts;
}

std::vector<int> roundsUpTo(int last)
{
    std::vector<int> rounds;
    for (int round = 1; round <= last; ++round)
        rounds.push_back(round);
    return rounds;
}

// The round whose result the row holds, by its day.
int resultRoundOf(const DrawResult& stored)
{
    return stored.day.isEmpty()
               ? 0
               : static_cast<int>(kFirstResultDay.daysTo(QDate::fromString(stored.day, Qt::ISODate)));
}

void resultRound(Database& db, int round, const ProgramWrite& write)
{
    const RoundCheck check = checkOfRound(round);
    write([&] { storeCheckResult(db, check.boxes, check.day, check.check); });
}

// One row, PK 1, holding every field of one round (or of none yet).
std::optional<QString> checkResults(const Database& db)
{
    if (rows(db, "tblTrue") != 1)
        return QStringLiteral("%1 result rows").arg(rows(db, "tblTrue"));
    const std::optional<DrawResult> stored = loadDrawResult(db);
    if (!stored)
        return QStringLiteral("the result row lost its key");
    const int round = resultRoundOf(*stored);
    if (resultText(*stored) != resultText(resultOfRound(round)))
        return QStringLiteral("the result row mixes round %1 with another: %2")
            .arg(round)
            .arg(resultText(*stored));
    return std::nullopt;
}

qint64 resultsStanding(const Database& db)
{
    const std::optional<DrawResult> stored = loadDrawResult(db);
    return stored ? resultRoundOf(*stored) : 0;
}

// ---- the draw, closed or cleared ----

// The draw of one round: bet and laid-off lines, a popular number, a discount and the result.
void fillDraw(Database& db, int round)
{
    RoundValues values(round);
    for (qint64 i = 0; i < kDrawLines; ++i)
        addLine(db, QStringLiteral("tblNumber"),
                {BetCategory::Up3, values.digits(3), values.amount(kMostStake), customerOf(round),
                 roundTag(round)});
    for (qint64 i = 0; i < kDrawCutLines; ++i)
        addLine(db, QStringLiteral("tblNumberCut"),
                {BetCategory::Down2, values.digits(2), values.amount(kMostStake), customerOf(round),
                 roundTag(round)});
    db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", values.digits(3)}});
    db.insert(QStringLiteral("tblRMoney"), {{"rMoney", values.amount(kMostDiscount)}});
    saveDrawResult(db, resultOfRound(round));
}

// The draw tables hold nothing, or all one round put in; returns whether they are full.
std::optional<bool> drawFull(const Database& db)
{
    const std::vector<qint64> found{rows(db, "tblNumber"), rows(db, "tblNumberCut"), rows(db, "tblNumberFix"),
                                    rows(db, "tblRMoney")};
    if (found == std::vector<qint64>{0, 0, 0, 0})
        return false;
    if (found == std::vector<qint64>{kDrawLines, kDrawCutLines, 1, 1})
        return true;
    return std::nullopt;
}

QString describeDraw(const Database& db)
{
    return QStringLiteral("draw tables hold %1, %2, %3, %4 rows")
        .arg(rows(db, "tblNumber"))
        .arg(rows(db, "tblNumberCut"))
        .arg(rows(db, "tblNumberFix"))
        .arg(rows(db, "tblRMoney"));
}

void closeRound(Database& db, int round, const ProgramWrite& write)
{
    db.transaction([&] { fillDraw(db, round); });
    write([&] { must(closeDraw(db)); });
}

// History rows 1..n hold the results of rounds 1..n; the draw is empty, or full with round n + 1
// and its result.
std::optional<QString> checkCloses(const Database& db)
{
    const std::optional<bool> full = drawFull(db);
    if (!full)
        return describeDraw(db);
    const int history = static_cast<int>(rows(db, "tblNumLog"));
    if (resultTexts(db, "tblNumLog") != resultTextsOfRounds(roundsUpTo(history)))
        return QStringLiteral("history rows are not the results of rounds 1..%1").arg(history);
    const int drawRound = history + (*full ? 1 : 0);
    if (*full && count(db, QStringLiteral("SELECT count(*) FROM tblNumber WHERE nuser = ?"),
                       {roundTag(drawRound)}) != kDrawLines)
        return QStringLiteral("the draw is not round %1's").arg(drawRound);
    if (resultTexts(db, "tblTrue") != resultTextsOfRounds({drawRound}))
        return QStringLiteral("the result is not round %1's beside %2 history rows")
            .arg(drawRound)
            .arg(history);
    return std::nullopt;
}

// Each round fills, then closes.
qint64 closesStanding(const Database& db)
{
    return 2 * rows(db, "tblNumLog") + (drawFull(db).value_or(false) ? 1 : 0);
}

void clearRound(Database& db, int round, const ProgramWrite& write)
{
    db.transaction([&] {
        RoundValues values(round);
        for (qint64 key = 1; key <= kCustomers; ++key)
            addCustomer(db, key, values);
        fillDraw(db, round);
        for (int i = 0; i < kHistoryRows; ++i)
            db.insert(QStringLiteral("tblNumLog"),
                      {{"num3up", values.digits(3)}, {"numdate", values.digits(8)}});
    });
    write([&] { must(clearAllData(db)); });
}

// Customers, draw and history all there or all gone; the walk-in customer always there.
std::optional<QString> checkClears(const Database& db)
{
    const std::optional<bool> full = drawFull(db);
    if (!full)
        return describeDraw(db);
    const qint64 customers = count(db, QStringLiteral("SELECT count(*) FROM tblMember WHERE MPK > 0"));
    const qint64 history = rows(db, "tblNumLog");
    if (customers != (*full ? kCustomers : 0) || history != (*full ? kHistoryRows : 0))
        return QStringLiteral("%1 customers and %2 history rows beside a %3 draw")
            .arg(customers)
            .arg(history)
            .arg(*full ? QStringLiteral("full") : QStringLiteral("empty"));
    if (count(db, QStringLiteral("SELECT count(*) FROM tblMember WHERE MPK = 0")) != 1)
        return QStringLiteral("the walk-in customer is gone");
    return std::nullopt;
}

// Each round fills, then clears; the history's key sequence counts the fills.
qint64 clearsStanding(const Database& db)
{
    const qint64 fills =
        count(db, QStringLiteral("SELECT coalesce(max(seq), 0) FROM sqlite_sequence WHERE name = ?"),
              {"tblNumLog"}) /
        kHistoryRows;
    return 2 * fills - (drawFull(db).value_or(false) ? 1 : 0);
}

// ---- the sheet save ----

// A sheet of one line in each category for one customer, and its discount.
struct RoundSheet {
    std::vector<RoundLine> lines;
    qint64 discount = 0;
};

RoundSheet sheetOfRound(int round)
{
    RoundValues values(round);
    RoundSheet sheet;
    for (const CategoryInfo& info : betCategories())
        sheet.lines.push_back({info.category, values.digits(info.digits), values.amount(kMostStake),
                               customerOf(round), roundTag(round)});
    sheet.discount = values.amount(kMostDiscount);
    return sheet;
}

void saveRound(Database& db, int round, const ProgramWrite& write)
{
    const RoundSheet planned = sheetOfRound(round);
    BetSheet sheet;
    for (const RoundLine& line : planned.lines)
        sheet.addBetLine(line.category, line.number, line.amount);
    write([&] {
        const Outcome<> result = saveSheet(db, sheet, customerOf(round), planned.discount, roundTag(round));
        if (!result.ok())
            throw std::runtime_error(result.text.toStdString());
    });
}

// The lines and discount rows of sheets 1..n, n the discount rows; line keys 1..8n.
std::optional<QString> checkSaves(const Database& db)
{
    const int sheets = static_cast<int>(rows(db, "tblRMoney"));
    QStringList lines;
    QStringList discounts;
    for (int round = 1; round <= sheets; ++round) {
        const RoundSheet sheet = sheetOfRound(round);
        for (const RoundLine& line : sheet.lines)
            lines << lineText(line);
        discounts << QString::number(sheet.discount);
    }
    lines.sort();
    if (lineTexts(db, "tblNumber") != lines)
        return QStringLiteral("the lines are not those of sheets 1..%1").arg(sheets);
    QStringList stored;
    for (const Row& row : db.select(QStringLiteral("SELECT rMoney FROM tblRMoney ORDER BY PK")))
        stored << row.text(u"rMoney");
    if (stored != discounts)
        return QStringLiteral("the discount rows are not those of sheets 1..%1").arg(sheets);
    if (count(db, QStringLiteral("SELECT coalesce(max(NPK), 0) FROM tblNumber")) != rows(db, "tblNumber"))
        return QStringLiteral("line keys are not 1..%1").arg(rows(db, "tblNumber"));
    return std::nullopt;
}

qint64 savesStanding(const Database& db)
{
    return rows(db, "tblRMoney");
}

// ---- laying off and deleting a bet line ----

// The line a round keys and acts on, and the amount it lays off or deletes: odd rounds a
// three-digit top tod laid off in part, even rounds a two-digit bottom number laid off wholly, so
// that every code of a line differs from the round before's.
struct ActedLine {
    RoundLine line;
    qint64 part;
};

ActedLine actedLineOfRound(int round)
{
    RoundValues values(round);
    const BetCategory category = round % 2 ? BetCategory::Tod3 : BetCategory::Down2;
    // 2 at least, so that a part can be laid off.
    const qint64 amount = values.amount(kMostStake) + 1;
    ActedLine acted{
        {category, values.digits(categoryInfo(category).digits), amount, customerOf(round), roundTag(round)},
        round % 2 ? values.part(amount) : amount};
    return acted;
}

// Keys the round's line and notes the round, so that a round whose line went wholly is known.
NumberLine keyActedLine(Database& db, int round, qint64 amount)
{
    RoundLine line = actedLineOfRound(round).line;
    line.amount = amount;
    const qint64 key = addLine(db, QStringLiteral("tblNumber"), line);
    return NumberLine{key, line.customer, QString(), line.number, line.amount, line.tag};
}

void noteRound(Database& db, int round)
{
    db.insert(QStringLiteral("tblRMoney"), {{"rMoney", round}});
}

// The rounds noted: 1..n, or nothing when they are not.
std::optional<int> roundsNoted(const Database& db)
{
    int round = 0;
    for (const Row& row : db.select(QStringLiteral("SELECT rMoney FROM tblRMoney ORDER BY PK"))) {
        if (row.integer(u"rMoney") != ++round)
            return std::nullopt;
    }
    return round;
}

ReviewedNumber reviewed(const RoundLine& line)
{
    return ReviewedNumber::of(line.category, line.number);
}

void layOffRound(Database& db, int round, const ProgramWrite& write)
{
    const ActedLine acted = actedLineOfRound(round);
    NumberLine line;
    db.transaction([&] {
        line = keyActedLine(db, round, acted.line.amount);
        noteRound(db, round);
    });
    write([&] { must(layOff(db, reviewed(acted.line), line, acted.part, roundTag(round))); });
}

// The bet and laid-off lines of rounds 1..n, round n laid off or not.
std::pair<QStringList, QStringList> layOffLines(int rounds, bool lastDone)
{
    QStringList kept;
    QStringList laidOff;
    for (int round = 1; round <= rounds; ++round) {
        ActedLine acted = actedLineOfRound(round);
        if (round < rounds || lastDone) {
            RoundLine cut = acted.line;
            cut.amount = acted.part;
            laidOff << lineText(cut);
            acted.line.amount -= acted.part;
        }
        if (acted.line.amount > 0)
            kept << lineText(acted.line);
    }
    kept.sort();
    laidOff.sort();
    return {kept, laidOff};
}

// Rounds 1..n keyed, each laid off as its round says or (the last one only) not at all; the
// laid-off keys 1..m.
std::optional<QString> checkLayOffs(const Database& db)
{
    const std::optional<int> rounds = roundsNoted(db);
    if (!rounds)
        return QStringLiteral("the rounds noted are not 1..n");
    const std::pair<QStringList, QStringList> found{lineTexts(db, "tblNumber"),
                                                    lineTexts(db, "tblNumberCut")};
    if (found != layOffLines(*rounds, true) && found != layOffLines(*rounds, false))
        return QStringLiteral("the lines of rounds 1..%1 are not laid off wholly or not at all").arg(*rounds);
    if (count(db, QStringLiteral("SELECT coalesce(max(NPK), 0) FROM tblNumberCut")) !=
        rows(db, "tblNumberCut"))
        return QStringLiteral("laid-off keys are not 1..%1").arg(rows(db, "tblNumberCut"));
    return std::nullopt;
}

qint64 layOffsStanding(const Database& db)
{
    return rows(db, "tblNumberCut");
}

// Each round keys its line twice, the first time with the part as its amount, and deletes that
// first line.
void deleteLineRound(Database& db, int round, const ProgramWrite& write)
{
    const ActedLine acted = actedLineOfRound(round);
    NumberLine mistake;
    db.transaction([&] {
        mistake = keyActedLine(db, round, acted.part);
        keyActedLine(db, round, acted.line.amount);
        noteRound(db, round);
    });
    write([&] { must(deleteNumberLine(db, reviewed(acted.line), mistake)); });
}

// The lines of rounds 1..n, round n's mistake deleted or not.
QStringList deleteLineLines(int rounds, bool lastDone)
{
    QStringList lines;
    for (int round = 1; round <= rounds; ++round) {
        ActedLine acted = actedLineOfRound(round);
        lines << lineText(acted.line);
        if (round == rounds && !lastDone) {
            acted.line.amount = acted.part;
            lines << lineText(acted.line);
        }
    }
    lines.sort();
    return lines;
}

// Every round keeps its line (the last may still hold the mistake too) and nothing is laid off.
std::optional<QString> checkDeletes(const Database& db)
{
    const std::optional<int> rounds = roundsNoted(db);
    if (!rounds)
        return QStringLiteral("the rounds noted are not 1..n");
    const QStringList lines = lineTexts(db, "tblNumber");
    if (rows(db, "tblNumberCut") != 0 ||
        (lines != deleteLineLines(*rounds, true) && lines != deleteLineLines(*rounds, false)))
        return QStringLiteral("the lines of rounds 1..%1 are not each deleted wholly or not at all")
            .arg(*rounds);
    return std::nullopt;
}

// A round still holding both lines has not deleted yet.
qint64 deletesStanding(const Database& db)
{
    const qint64 rounds = rows(db, "tblRMoney");
    return rounds - (rows(db, "tblNumber") - rounds);
}

// ---- deleting a closed draw ----

// Round r closes two draws, the results of rounds 2r and 2r + 1, and deletes the second again.
std::vector<int> keptDraws(int rounds)
{
    std::vector<int> draws;
    for (int round = 1; round <= rounds; ++round)
        draws.push_back(2 * round);
    return draws;
}

qint64 putClosedDraw(Database& db, int drawRound)
{
    const DrawResult result = resultOfRound(drawRound);
    return db.insert(QStringLiteral("tblNumLog"), {{"num3up", result.top},
                                                   {"num3down1", result.bottom3[0]},
                                                   {"num3down2", result.bottom3[1]},
                                                   {"num3down3", result.bottom3[2]},
                                                   {"num3down4", result.bottom3[3]},
                                                   {"num2down", result.bottom2},
                                                   {"numdate", result.day},
                                                   {"moneyup", result.profit},
                                                   {"moneydown", result.payout}});
}

void deleteHistoryRound(Database& db, int round, const ProgramWrite& write)
{
    qint64 deleted = 0;
    db.transaction([&] {
        putClosedDraw(db, 2 * round);
        deleted = putClosedDraw(db, 2 * round + 1);
    });
    write([&] { must(deleteHistoryRow(db, deleted)); });
}

// Whether the history holds the kept draws of rounds 1..n, the last round's delete done or not.
std::optional<bool> historyDeletesDone(const Database& db)
{
    const QStringList history = resultTexts(db, "tblNumLog");
    const int draws = static_cast<int>(history.size());
    if (history == resultTextsOfRounds(keptDraws(draws)))
        return true;
    std::vector<int> beforeDelete = keptDraws(draws - 1);
    beforeDelete.push_back(2 * (draws - 1) + 1);
    if (draws > 1 && history == resultTextsOfRounds(beforeDelete))
        return false;
    return std::nullopt;
}

std::optional<QString> checkHistoryDeletes(const Database& db)
{
    if (!historyDeletesDone(db))
        return QStringLiteral(
                   "the %1 history rows are not the kept draws, each deleted draw gone or only the last "
                   "one still there")
            .arg(rows(db, "tblNumLog"));
    return std::nullopt;
}

// The closing of two draws and the delete of one.
qint64 historyDeletesStanding(const Database& db)
{
    const qint64 draws = rows(db, "tblNumLog");
    return historyDeletesDone(db).value_or(true) ? 2 * draws : 2 * draws - 3;
}

} // namespace

const std::vector<WriteKind>& writeKinds()
{
    static const std::vector<WriteKind> kinds{
        {QStringLiteral("save"), addTwoCustomers, saveRound, checkSaves, savesStanding},
        {QStringLiteral("close"), addTwoCustomers, closeRound, checkCloses, closesStanding},
        {QStringLiteral("clear"), [](Database&) {}, clearRound, checkClears, clearsStanding},
        {QStringLiteral("layoff"), addTwoCustomers, layOffRound, checkLayOffs, layOffsStanding},
        {QStringLiteral("deleteline"), addTwoCustomers, deleteLineRound, checkDeletes, deletesStanding},
        {QStringLiteral("result"), [](Database&) {}, resultRound, checkResults, resultsStanding},
        {QStringLiteral("deletehistory"), [](Database&) {}, deleteHistoryRound, checkHistoryDeletes,
         historyDeletesStanding},
    };
    return kinds;
}

const WriteKind* findWriteKind(const QString& name)
{
    for (const WriteKind& kind : writeKinds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

} // namespace tally::test
