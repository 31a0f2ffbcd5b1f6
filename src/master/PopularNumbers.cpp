/*
 * Keeps the popular numbers of tblNumberFix: loading adds each number's digit orders for display,
 * adding checks the box text and refuses a number already stored, and deleting removes one row by
 * key or every row. Each write runs inside writeAll, whose outcome, carrying the given failure
 * text, is what the caller gets.
 */
#include "master/PopularNumbers.h"

#include "data/BookTexts.h"
#include "data/DigitOrders.h"
#include "data/PopularRule.h"
#include "data/WriteFailures.h"
#include "master/MasterTexts.h"

#include <QStringList>

#include <initializer_list>

namespace tally {

namespace {

// Two and three digits are the only lengths accepted.
constexpr int kMaxDigits = 3;

// Each order string lists positions of number's digits, so "10" on "12" gives "21"; the results
// are joined with " , ".
QString joinOrders(const QString& number, std::initializer_list<const char*> orders)
{
    return arrangeDigits(number, orders).join(QStringLiteral(" , "));
}

// Reached only for three characters. Repeated digits keep the orders distinct: "112" matches n[0]
// == n[1] and gives "112 , 211 , 121", three different digits give all six orders, and "111" gives
// "-".
QString threeDigitOrders(const QString& n)
{
    if (n[0] == n[1] && n[1] == n[2])
        return QStringLiteral("-");
    if (n[0] == n[1])
        return joinOrders(n, {"012", "210", "021"});
    if (n[0] == n[2])
        return joinOrders(n, {"012", "102", "021"});
    if (n[1] == n[2])
        return joinOrders(n, {"012", "102", "120"});
    return joinOrders(n, {"012", "021", "102", "120", "201", "210"});
}

} // namespace

QString digitOrders(const QString& number)
{
    const QString n = number.trimmed();
    if (n.size() == 2)
        return n[0] == n[1] ? QStringLiteral("-") : joinOrders(n, {"01", "10"});
    if (n.size() == 3)
        return threeDigitOrders(n);
    return QString();
}

QList<PopularNumber> loadPopularNumbers(const Database& db)
{
    QList<PopularNumber> numbers;
    for (const StoredPopularNumber& stored : readPopularNumbers(db))
        numbers << PopularNumber{stored.key, stored.number, digitOrders(stored.number)};
    return numbers;
}

Outcome<> checkPopularNumber(const QString& boxText)
{
    const QString number = boxText.trimmed();
    // The checks run in order: "" is blank, "5" is too short, and "12a" or "1234" fails the digit
    // test and gets the blank text.
    if (number.isEmpty())
        return Outcome<>::refused(missingValueText(QStringLiteral("เลข")));
    if (number.size() < 2)
        return Outcome<>::refused(
            QStringLiteral("ไม่สามารถบันทึกได้ ( เลขต้อง มีตั้งแต่ สองหลัก ขึ้นไป ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก"));
    if (!isDigitText(number, kMaxDigits))
        return Outcome<>::refused(missingValueText(QStringLiteral("เลข")));
    return Outcome<>::done();
}

QString confirmAddPopularText(const QString& boxText)
{
    return QStringLiteral("คุณแน่ใจว่าต้องการเพิ่ม ") + kLineBreaks + QStringLiteral("[  เลขดัง ][ =  ") + boxText +
           QStringLiteral(" ]");
}

Outcome<> addPopularNumber(Database& db, const QString& boxText)
{
    if (Outcome<> refusal = checkPopularNumber(boxText); !refusal.ok())
        return refusal;
    const QString number = boxText.trimmed();
    bool held = false;
    const auto failure = writeAll(db, saveFailedText, [&] {
        // The duplicate count and the insert share one writeAll call; held is set inside it and
        // read afterwards.
        held = db.scalar(QStringLiteral("SELECT count(*) FROM tblNumberFix WHERE Fnumber = ?"), {number})
                   .toLongLong() > 0;
        if (!held)
            db.insert(
                QStringLiteral("tblNumberFix"),
                {{QStringLiteral("PK"), db.nextKey(QStringLiteral("tblNumberFix"), QStringLiteral("PK"))},
                 {QStringLiteral("Fnumber"), number}});
    });
    // A held number is refused even though the write call itself ended without failure.
    if (held)
        return Outcome<>::refused(
            QStringLiteral("ไม่สามารถบันทึกได้ ( มีเลขนี้อยู่ใน ระบบ แล้ว !! ) โปรดทำการแก้ไข ก่อนเริ่มบันทึก"));
    return failure;
}

QString confirmDeletePopularText(const QString& number)
{
    return QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล ") + kLineBreaks + QStringLiteral("[  เลขดัง ][  ") + number +
           QStringLiteral("  ]");
}

Outcome<> deletePopularNumber(Database& db, qint64 key)
{
    return writeAll(db, deleteFailedText,
                    [&] { db.execute(QStringLiteral("DELETE FROM tblNumberFix WHERE PK = ?"), {key}); });
}

Outcome<> deleteAllPopularNumbers(Database& db)
{
    return writeAll(db, deleteFailedText, [&] { db.deleteAll(QStringLiteral("tblNumberFix")); });
}

} // namespace tally
