#include "WriteKinds.h"

#include "data/Dates.h"
#include "entry/SheetSave.h"
#include "exposure/LayOff.h"
#include "master/DrawClose.h"
#include "results/DrawResult.h"
#include "results/History.h"

#include <map>
#include <stdexcept>

namespace tally::test {

namespace {

// What one round puts into the draw before the close or the clear takes it away again.
constexpr qint64 kDrawLines = 5;
constexpr qint64 kDrawCutLines = 2;
constexpr qint64 kCustomers = 3;
constexpr qint64 kHistoryRows = 2;
constexpr qint64 kDiscount = 13;

qint64 count(const Database& db, const QString& sql, const QVariantList& values = {})
{
    return db.scalar(sql, values).toLongLong();
}

qint64 rows(const Database& db, const char* table)
{
    return count(db, QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table));
}

void addCustomer(Database& db, qint64 key)
{
    db.insert(QStringLiteral("tblMember"), {{"MPK", key},
                                            {"Mname", QStringLiteral("customer %1").arg(key)},
                                            {"Mber", 812345678},
                                            {"Mpercen", 10}});
}

void addLine(Database& db, const QString& table, qint64 amount)
{
    db.insert(table, {{"NPK", db.nextKey(table, QStringLiteral("NPK"))},
                      {"nameFK", 1},
                      {"num23", 3},
                      {"updown", 1},
                      {"numType", 1},
                      {"numValue", QStringLiteral("%1").arg(100 + amount)},
                      {"numBuy", amount},
                      {"nuser", "sv"}});
}

// The draw of one round: bet and laid-off lines, a popular number, a discount and the result.
void fillDraw(Database& db, int round)
{
    for (qint64 i = 1; i <= kDrawLines; ++i)
        addLine(db, QStringLiteral("tblNumber"), i);
    for (qint64 i = 1; i <= kDrawCutLines; ++i)
        addLine(db, QStringLiteral("tblNumberCut"), i);
    db.insert(QStringLiteral("tblNumberFix"), {{"PK", 1}, {"Fnumber", "123"}});
    db.insert(QStringLiteral("tblRMoney"), {{"rMoney", kDiscount}});
    db.execute(QStringLiteral("UPDATE tblTrue SET num3up = ?, numdate = ? WHERE PK = 1"), {"101", round});
}

void must(const std::optional<QString>& failure)
{
    if (failure)
        throw std::runtime_error(failure->toStdString());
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

// ---- the sheet save ----

BetSheet saveSheetLines()
{
    BetSheet sheet;
    sheet.addBetLine(BetCategory::Up3, QStringLiteral("123"), 50);
    sheet.addBetLine(BetCategory::Tod3, QStringLiteral("456"), 20);
    sheet.addBetLine(BetCategory::Up2, QStringLiteral("34"), 5);
    sheet.addBetLine(BetCategory::Tod2, QStringLiteral("12"), 10);
    sheet.addBetLine(BetCategory::RunUp, QStringLiteral("7"), 1);
    sheet.addBetLine(BetCategory::Down3, QStringLiteral("890"), 30);
    sheet.addBetLine(BetCategory::Down2, QStringLiteral("56"), 15);
    sheet.addBetLine(BetCategory::RunDown, QStringLiteral("9"), 2);
    return sheet;
}
constexpr qint64 kSheetLines = 8;
constexpr qint64 kSheetTotal = 133;

void saveRound(Database& db, int)
{
    const SaveResult result = saveSheet(db, saveSheetLines(), 1, kDiscount, QStringLiteral("sv"));
    if (!result.saved)
        throw std::runtime_error(result.message.toStdString());
}

// Lines a whole multiple of the sheet, keyed 1..n, with one discount row per sheet.
std::optional<QString> checkSaves(const Database& db)
{
    const qint64 lines = rows(db, "tblNumber");
    const qint64 sheets = rows(db, "tblRMoney");
    if (lines != sheets * kSheetLines)
        return QStringLiteral("%1 lines for %2 discount rows").arg(lines).arg(sheets);
    if (count(db, QStringLiteral("SELECT coalesce(max(NPK), 0) FROM tblNumber")) != lines)
        return QStringLiteral("line keys are not 1..%1").arg(lines);
    if (count(db, QStringLiteral("SELECT coalesce(sum(numBuy), 0) FROM tblNumber")) != sheets * kSheetTotal ||
        count(db, QStringLiteral("SELECT coalesce(sum(rMoney), 0) FROM tblRMoney")) != sheets * kDiscount)
        return QStringLiteral("amounts do not add up to %1 sheets").arg(sheets);
    return std::nullopt;
}

// ---- closing the draw ----

void closeRound(Database& db, int round)
{
    db.transaction([&] { fillDraw(db, round); });
    must(closeDraw(db));
}

// History rows 1..n, row k archived by round k; the draw empty, or full with round n + 1.
std::optional<QString> checkCloses(const Database& db)
{
    const std::optional<bool> full = drawFull(db);
    if (!full)
        return describeDraw(db);
    const qint64 history = rows(db, "tblNumLog");
    if (count(db, QStringLiteral("SELECT coalesce(max(PK), 0) FROM tblNumLog")) != history ||
        count(db, QStringLiteral("SELECT count(*) FROM tblNumLog WHERE numdate <> CAST(PK AS TEXT)")) != 0)
        return QStringLiteral("history rows are not rounds 1..%1").arg(history);
    const qint64 result =
        count(db, QStringLiteral("SELECT CAST(numdate AS INTEGER) FROM tblTrue WHERE PK = 1"));
    if (result != history + (*full ? 1 : 0))
        return QStringLiteral("result of round %1 beside %2 history rows").arg(result).arg(history);
    return std::nullopt;
}

// ---- clearing all data ----

void clearRound(Database& db, int round)
{
    db.transaction([&] {
        for (qint64 key = 1; key <= kCustomers; ++key)
            addCustomer(db, key);
        fillDraw(db, round);
        for (qint64 i = 0; i < kHistoryRows; ++i)
            db.execute(QStringLiteral("INSERT INTO tblNumLog (numdate) VALUES (?)"), {round});
    });
    must(clearAllData(db));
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

// ---- laying off and deleting a bet line ----

// Each round keys its own line of 10 on 123, tagged with the round, and notes the round as a
// discount row, so a round whose line went wholly is still known; the write then acts on it.
constexpr qint64 kRoundLine = 10;
const ReviewedNumber kRoundNumber = ReviewedNumber::of(BetCategory::Up3, QStringLiteral("123"));

QString roundTag(int round)
{
    return QString::number(round);
}

NumberLine keyRoundLine(Database& db, int round)
{
    NumberLine line{db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")), 1, QStringLiteral("customer 1"),
                    kRoundNumber.number, kRoundLine, roundTag(round)};
    db.insert(QStringLiteral("tblNumber"), {{"NPK", line.key},
                                            {"nameFK", line.customerKey},
                                            {"num23", kRoundNumber.num23},
                                            {"updown", 1},
                                            {"numType", kRoundNumber.numType},
                                            {"numValue", line.number},
                                            {"numBuy", line.amount},
                                            {"nuser", line.tag}});
    db.insert(QStringLiteral("tblRMoney"), {{"rMoney", round}});
    return line;
}

void mustWrite(const LineWriteResult& result)
{
    if (result.outcome != LineWrite::Done)
        throw std::runtime_error(result.message.toStdString());
}

// Odd rounds lay off 4 of the line, even rounds all of it; the laid-off line carries the tag too.
qint64 laidOffIn(int round)
{
    return round % 2 ? 4 : kRoundLine;
}

void layOffRound(Database& db, int round)
{
    NumberLine line;
    db.transaction([&] { line = keyRoundLine(db, round); });
    mustWrite(layOff(db, kRoundNumber, line, laidOffIn(round), roundTag(round)));
}

// Per round tag: what the bet line and the laid-off lines hold.
struct RoundAmounts {
    qint64 kept = 0;
    qint64 laidOff = 0;
    int cutLines = 0;
};

std::map<int, RoundAmounts> amountsByRound(const Database& db)
{
    std::map<int, RoundAmounts> rounds;
    for (const Row& row : db.select(QStringLiteral("SELECT rMoney FROM tblRMoney")))
        rounds[static_cast<int>(row.integer(u"rMoney"))];
    for (const Row& row : db.select(QStringLiteral("SELECT nuser, numBuy FROM tblNumber")))
        rounds[row.text(u"nuser").toInt()].kept += row.integer(u"numBuy");
    for (const Row& row : db.select(QStringLiteral("SELECT nuser, numBuy FROM tblNumberCut"))) {
        RoundAmounts& amounts = rounds[row.text(u"nuser").toInt()];
        amounts.laidOff += row.integer(u"numBuy");
        ++amounts.cutLines;
    }
    return rounds;
}

// Rounds 1..n each keyed, and each laid off wholly as its round says or (the last one only) not at
// all; the laid-off keys 1..m.
std::optional<QString> checkLayOffs(const Database& db)
{
    const std::map<int, RoundAmounts> rounds = amountsByRound(db);
    int expected = 1;
    for (const auto& [round, amounts] : rounds) {
        if (round != expected++)
            return QStringLiteral("round %1 is missing").arg(expected - 1);
        const bool last = round == rounds.rbegin()->first;
        const bool untouched = amounts.kept == kRoundLine && amounts.cutLines == 0;
        const bool laidOff = amounts.cutLines == 1 && amounts.laidOff == laidOffIn(round) &&
                             amounts.kept == kRoundLine - laidOffIn(round);
        if (!(laidOff || (last && untouched)))
            return QStringLiteral("round %1: %2 kept, %3 laid off in %4 lines")
                .arg(round)
                .arg(amounts.kept)
                .arg(amounts.laidOff)
                .arg(amounts.cutLines);
    }
    if (count(db, QStringLiteral("SELECT coalesce(max(NPK), 0) FROM tblNumberCut")) != rows(db, "tblNumberCut"))
        return QStringLiteral("laid-off keys are not 1..%1").arg(rows(db, "tblNumberCut"));
    return std::nullopt;
}

qint64 layOffsStanding(const Database& db)
{
    return rows(db, "tblNumberCut");
}

// Each round keys two lines of its tag and deletes the first.
void deleteLineRound(Database& db, int round)
{
    NumberLine mistake;
    db.transaction([&] {
        mistake = keyRoundLine(db, round);
        keyRoundLine(db, round);
    });
    mustWrite(deleteNumberLine(db, kRoundNumber, mistake));
}

// Every round keeps one line of 10 (the last may still hold both) and nothing is laid off.
std::optional<QString> checkDeletes(const Database& db)
{
    const std::map<int, RoundAmounts> rounds = amountsByRound(db);
    int expected = 1;
    for (const auto& [round, amounts] : rounds) {
        if (round != expected++)
            return QStringLiteral("round %1 is missing").arg(expected - 1);
        const bool last = round == rounds.rbegin()->first;
        if (amounts.cutLines != 0 || !(amounts.kept == kRoundLine || (last && amounts.kept == 2 * kRoundLine)))
            return QStringLiteral("round %1 keeps %2").arg(round).arg(amounts.kept);
    }
    return std::nullopt;
}

qint64 deletesStanding(const Database& db)
{
    const qint64 lines = rows(db, "tblNumber");
    const qint64 rounds = count(db, QStringLiteral("SELECT count(DISTINCT nuser) FROM tblNumber"));
    return rounds - (lines - rounds); // a round still holding both lines has not deleted yet
}

// ---- the result of a check ----

const QDate kFirstResultDay(2024, 1, 1);

// The check of round r: its digits are r's, written from the last digit, its day r days on, one
// winner paid r out of stakes of 1,000 r.
DigitBoxes resultBoxes(int round)
{
    const QString digits = QString::number(round).rightJustified(kDigitBoxCount, QLatin1Char('0'));
    DigitBoxes boxes;
    for (int box = 0; box < kDigitBoxCount; ++box)
        boxes[static_cast<size_t>(box)] = digits.at(kDigitBoxCount - 1 - box);
    return boxes;
}

WinnerCheck resultCheck(int round)
{
    WinnerCheck check;
    check.rows.push_back(WinnerRow{});
    check.stakeTotal = 1000 * qint64(round);
    check.totalPayout = round;
    return check;
}

DrawResult roundResult(int round)
{
    return drawResultOf(resultBoxes(round), kFirstResultDay.addDays(round), resultCheck(round));
}

void resultRound(Database& db, int round)
{
    storeCheckResult(db, resultBoxes(round), kFirstResultDay.addDays(round), resultCheck(round));
}

// The round whose result the row holds: 0 for the new book's empty row.
qint64 resultRoundOf(const DrawResult& stored)
{
    return stored.day.isEmpty() ? 0 : kFirstResultDay.daysTo(QDate::fromString(stored.day, Qt::ISODate));
}

bool sameResult(const DrawResult& a, const DrawResult& b)
{
    return a.top == b.top && a.bottom3 == b.bottom3 && a.bottom2 == b.bottom2 && a.day == b.day &&
           a.profit == b.profit && a.payout == b.payout;
}

// One row, PK 1, holding every field of one round (or of none yet).
std::optional<QString> checkResults(const Database& db)
{
    if (rows(db, "tblTrue") != 1)
        return QStringLiteral("%1 result rows").arg(rows(db, "tblTrue"));
    const std::optional<DrawResult> stored = loadDrawResult(db);
    if (!stored)
        return QStringLiteral("the result row lost its key");
    const qint64 round = resultRoundOf(*stored);
    const DrawResult expected =
        round == 0 ? DrawResult{QString(), {}, QString(), QString(), QStringLiteral("0"), QStringLiteral("0")}
                   : roundResult(static_cast<int>(round));
    if (!sameResult(*stored, expected))
        return QStringLiteral("the result row mixes round %1 with another (top %2, profit %3)")
            .arg(round)
            .arg(stored->top, stored->profit);
    return std::nullopt;
}

qint64 resultsStanding(const Database& db)
{
    const std::optional<DrawResult> stored = loadDrawResult(db);
    return stored ? resultRoundOf(*stored) : 0;
}

// ---- deleting a closed draw ----

const QString kKeptDraw = QStringLiteral("keep");
const QString kDeletedDraw = QStringLiteral("gone");

qint64 putClosedDraw(Database& db, const QString& top, int round)
{
    return db.insert(QStringLiteral("tblNumLog"), {{"num3up", top}, {"numdate", round}});
}

// Each round closes two draws and deletes one of them again.
void deleteHistoryRound(Database& db, int round)
{
    qint64 deleted = 0;
    db.transaction([&] {
        putClosedDraw(db, kKeptDraw, round);
        deleted = putClosedDraw(db, kDeletedDraw, round);
    });
    must(deleteHistoryRow(db, deleted));
}

qint64 closedDraws(const Database& db, const QString& top)
{
    return count(db, QStringLiteral("SELECT count(*) FROM tblNumLog WHERE num3up = ?"), {top});
}

// Kept draws of rounds 1..n, once each; a draw to delete only of round n, the delete not yet run.
std::optional<QString> checkHistoryDeletes(const Database& db)
{
    const qint64 kept = closedDraws(db, kKeptDraw);
    const qint64 lastRound = count(
        db,
        QStringLiteral("SELECT coalesce(max(CAST(numdate AS INTEGER)), 0) FROM tblNumLog WHERE num3up = ?"),
        {kKeptDraw});
    const qint64 rounds = count(
        db, QStringLiteral("SELECT count(DISTINCT numdate) FROM tblNumLog WHERE num3up = ?"), {kKeptDraw});
    if (kept != lastRound || rounds != kept)
        return QStringLiteral("%1 kept draws for rounds up to %2").arg(kept).arg(lastRound);
    const qint64 deleted = closedDraws(db, kDeletedDraw);
    const qint64 deletedOfLast = count(
        db,
        QStringLiteral("SELECT count(*) FROM tblNumLog WHERE num3up = ? AND CAST(numdate AS INTEGER) = ?"),
        {kDeletedDraw, lastRound});
    if (deleted > 1 || deleted != deletedOfLast)
        return QStringLiteral("%1 deleted draws back beside %2 kept").arg(deleted).arg(kept);
    return std::nullopt;
}

// The closing of two draws and the delete of one.
qint64 historyDeletesStanding(const Database& db)
{
    return 2 * closedDraws(db, kKeptDraw) - closedDraws(db, kDeletedDraw);
}

qint64 savesStanding(const Database& db)
{
    return rows(db, "tblRMoney");
}

// Each round fills, then closes.
qint64 closesStanding(const Database& db)
{
    return 2 * rows(db, "tblNumLog") + (drawFull(db).value_or(false) ? 1 : 0);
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

} // namespace

const std::vector<WriteKind>& writeKinds()
{
    static const std::vector<WriteKind> kinds{
        {QStringLiteral("save"), [](Database& db) { addCustomer(db, 1); }, saveRound, checkSaves,
         savesStanding},
        {QStringLiteral("close"), [](Database& db) { addCustomer(db, 1); }, closeRound, checkCloses,
         closesStanding},
        {QStringLiteral("clear"), [](Database&) {}, clearRound, checkClears, clearsStanding},
        {QStringLiteral("layoff"), [](Database& db) { addCustomer(db, 1); }, layOffRound, checkLayOffs,
         layOffsStanding},
        {QStringLiteral("deleteline"), [](Database& db) { addCustomer(db, 1); }, deleteLineRound, checkDeletes,
         deletesStanding},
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
