/*
 * saveSheet writes a BetSheet into the book inside one db.transaction. It first confirms the
 * customer exists. It then builds a LineWriter, which prepares the insert once and reads the next
 * NPK key once. It walks the categories in saveOrder(), writing each non-empty grid row by row and
 * reporting progress. Rows of AnyOrder categories are passed through TodFiling, which swaps the
 * typed number for a digit order already stored, when one exists. A discount row follows the
 * lines. Any DbError is caught and becomes a failed Outcome carrying sheetSaveFailedText.
 */
#include "entry/SheetSave.h"

#include "data/BetCodes.h"
#include "data/DbFailureText.h"
#include "data/DigitOrders.h"
#include "entry/EntryTexts.h"
#include "entry/KindRules.h"
#include "master/Customers.h"

namespace tally {

namespace {

// Five places for the candidates; two digits have one candidate, repeated.
constexpr int kCandidatePlaces = 5;

// The five IN placeholders are filled from the candidates. ORDER BY with LIMIT 1 returns the
// lowest matching stored value. The join keeps only lines whose nameFK matches a tblMember row.
const QString kTodLookup =
    QStringLiteral("SELECT n.numValue FROM tblNumber n INNER JOIN tblMember m ON n.nameFK = m.MPK "
                   "WHERE n.updown = ? AND n.numType = ? AND n.num23 = ? AND n.numValue IN (?, ?, ?, ?, ?) "
                   "ORDER BY n.numValue LIMIT 1");

// The values must supply these eight columns in this order: the key, the customer, the category's
// stored codes, the number, the amount and the station tag.
const QString kInsertLine =
    QStringLiteral("INSERT INTO tblNumber (NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

// Writes the bet lines of one grid; the tod grids are filed first.
class LineWriter {
public:
    // The key is read once here and the insert is prepared once, both reused for every row of
    // every grid this writer writes.
    LineWriter(Database& db, qint64 customerKey, const QString& stationTag)
        : filing_(db)
        , insert_(db.prepare(kInsertLine))
        , nextKey_(db.nextKey(QStringLiteral("tblNumber"), QStringLiteral("NPK")))
        , customerKey_(customerKey)
        , stationTag_(stationTag)
    {
    }

    void write(BetCategory category, const QList<SheetRow>& rows, const SaveProgress& progress)
    {
        const CategoryInfo& info = categoryInfo(category);
        for (int r = 0; r < rows.size(); ++r) {
            // Only AnyOrder categories are refiled; every other category stores the number as it
            // is in the row.
            const QString number = info.type == BetType::AnyOrder
                                       ? filing_.findTodOrder(rows[r].number, info.digits)
                                       : rows[r].number;
            // nextKey_++ hands out the current key, then advances it. If the read key is 500, rows
            // get 500, 501, 502 and so on, continuing across grids.
            QVariantList values{nextKey_++, customerKey_};
            values << storedCodes(category) << number << rows[r].amount << stationTag_;
            insert_.execute(values);
            // Progress counts from 1 after each row. A three-row grid reports 1/3, 2/3, 3/3, after
            // the 0/3 that saveSheet sends when the grid starts.
            if (progress)
                progress(r + 1, static_cast<int>(rows.size()));
        }
    }

private:
    TodFiling filing_;
    Statement insert_;
    // The save's transaction holds the book's write lock, so the keys count on from the one
    // read when the writer starts.
    qint64 nextKey_;
    qint64 customerKey_;
    QString stationTag_;
};

} // namespace

const std::array<BetCategory, 8>& saveOrder()
{
    using C = BetCategory;
    static const std::array<BetCategory, 8> order{C::Up3,   C::Tod3,  C::Tod2,  C::Up2,
                                                  C::RunUp, C::Down3, C::Down2, C::RunDown};
    return order;
}

QStringList todCandidates(const QString& number)
{
    // A two-digit number gives one candidate and a three-digit number gives five. Any other length
    // gives none, and findTodOrder then returns the number unchanged.
    if (number.size() == 2)
        return {arrangeDigits(number, "10")};
    if (number.size() == 3)
        return arrangeDigits(number, {"021", "120", "102", "201", "210"});
    return {};
}

TodFiling::TodFiling(const Database& db)
    : lookup_(db.prepare(kTodLookup))
{
}

QString TodFiling::findTodOrder(const QString& number, int digits)
{
    // The number is trimmed before its length is tested, so " 12" counts as two digits.
    const QString typed = number.trimmed();
    const QStringList candidates = todCandidates(typed);
    // A number whose length differs from the category's digit count is also stored as typed, with
    // no look-up.
    if (candidates.isEmpty() || typed.size() != digits)
        return typed;
    // The first three placeholders take the top side, the AnyOrder type code and the digit count,
    // matching updown, numType and num23 in the query.
    QVariantList values{storedSide(Side::Top), storedType(BetType::AnyOrder), digits};
    for (int i = 0; i < kCandidatePlaces; ++i)
        values << candidates.value(i, candidates.front());
    const RowSet found = lookup_.select(values);
    return found.isEmpty() ? typed : found.first().text(u"numValue");
}

QString findTodOrder(const Database& db, const QString& number, int digits)
{
    // The one-off form prepares a new statement on every call; LineWriter keeps one TodFiling for
    // the whole save.
    return TodFiling(db).findTodOrder(number, digits);
}

QString sheetSaveFailedText(const DbError& error)
{
    return QStringLiteral("ไม่สามารถบันทึกได้ ( ") + dbFailureText(error) +
           QStringLiteral(" )  โปรดลองใหม่อีกครั้ง . . .");
}

Outcome<> checkBeforeSave(bool customerSelected, const BetSheet& sheet)
{
    // The customer is checked before the sheet, so with both missing only kMsgSaveNoCustomer is
    // returned.
    if (!customerSelected)
        return Outcome<>::refused(kMsgSaveNoCustomer);
    if (sheet.isEmpty())
        return Outcome<>::refused(kMsgSaveEmptySheet);
    return Outcome<>::done();
}

Outcome<> saveSheet(Database& db, const BetSheet& sheet, qint64 customerKey, qint64 discount,
                    const QString& stationTag, const SaveProgress& progress)
{
    // An empty sheet is refused before any transaction opens.
    if (sheet.isEmpty())
        return Outcome<>::refused(kMsgSaveEmptySheet);
    Outcome<> result;
    try {
        db.transaction([&] {
            // The customer is looked up inside the transaction. When the key is missing, the
            // lambda sets the refusal and returns before any row is written.
            if (!customerByKey(db, customerKey)) {
                result = Outcome<>::refused(kMsgSaveNoCustomer);
                return;
            }
            // One writer serves all grids, so keys run on from one category to the next.
            LineWriter writer(db, customerKey, stationTag);
            for (BetCategory category : saveOrder()) {
                const QList<SheetRow>& rows = sheet.rows(category);
                // Empty grids are skipped, and they send no progress call either.
                if (rows.isEmpty())
                    continue;
                if (progress)
                    progress(0, static_cast<int>(rows.size()));
                writer.write(category, rows, progress);
            }
            // A discount of 0 writes no tblRMoney row.
            if (discount != 0)
                db.execute(QStringLiteral("INSERT INTO tblRMoney (rMoney) VALUES (?)"), {discount});
        });
    } catch (const DbError& error) {
        // A DbError from anywhere inside the transaction, including the customer look-up, becomes
        // a failed outcome.
        result = Outcome<>::failed(sheetSaveFailedText(error));
    }
    return result;
}

} // namespace tally
