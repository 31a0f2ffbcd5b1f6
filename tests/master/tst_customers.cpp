/*
 * Checks the customer master functions on a fresh TestBook per test. They cover loading and
 * searching the list, the checks run before adding or editing, the add, edit and delete calls
 * themselves, and the confirmation texts shown before them. A check returns a result whose text is
 * the refusal the user sees, empty when accepted, and whose detail names the box to focus. Where a
 * call is refused, dumpBook is compared before and after, so no table may change. The list leaves
 * out the walk-in customer and negative keys and orders names by the Thai dictionary.
 */
#include "support/TestBook.h"
#include "master/Customers.h"
#include "master/MasterTexts.h"
#include "support/ThaiNames.h"

#include <QtTest>

using namespace tally;
using namespace tally::test;

// Registered so the optional focus box can serve as a test data column.
Q_DECLARE_METATYPE(std::optional<tally::CustomerBox>)

namespace {

// Refusal for an edit with no customer chosen. An edit of a missing key or of key 0 gets the same
// text.
const QString chooseToEdit = QStringLiteral("กรุณาเลือกรายชื่อ ( ลูกค้า ) ที่ต้องการแก้ไขก่อนดำเนินการ");

QStringList namesOf(const QList<Customer>& customers)
{
    QStringList names;
    for (const Customer& c : customers)
        names << c.name;
    return names;
}

} // namespace

class TestCustomers : public QObject {
    Q_OBJECT
private slots:
    void listShowsKeyedCustomersInNameOrder()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 3, QStringLiteral("Somsak"), 898765432, 5);
        // A null contact is listed as "0", and the stored 812345678 comes back as the ten-digit
        // text with its leading 0. The row with key -2 is left out, and 'anan' sorts before
        // 'Somsak' regardless of letter case.
        putCustomer(db, 1, QStringLiteral("anan"), QVariant(), 0);
        putCustomer(db, -2, QStringLiteral("hidden"));
        const QList<Customer> list = loadCustomers(db);
        QCOMPARE(namesOf(list), (QStringList{QStringLiteral("anan"), QStringLiteral("Somsak")}));
        QCOMPARE(list[0].contact, QStringLiteral("0")); // no contact number
        QCOMPARE(list[1].contact, QStringLiteral("0898765432"));
        QCOMPARE(list[1].percent, 5);
        QCOMPARE(list[1].key, 3);
        // The shown name has the same leading blank as the list model's name column.
        QCOMPARE(shownCustomerName(list[1]), QStringLiteral(" Somsak"));
        QCOMPARE(customerCountCaption(list.size()), QStringLiteral("มีข้อมูลลูกค้าทั้งหมด :  2  รายการ"));
    }

    // The list and its search go by the Thai dictionary, not by code point.
    void listAndSearchInThaiOrder_data()
    {
        // Supplies the codePointOrder and thaiOrder columns: the same names in two orders.
        addThaiOrderRows();
    }
    void listAndSearchInThaiOrder()
    {
        QFETCH(QStringList, codePointOrder);
        QFETCH(QStringList, thaiOrder);
        TestBook book;
        Database& db = book.connect();
        putCustomers(db, codePointOrder);
        QCOMPARE(namesOf(loadCustomers(db)), thaiOrder);
        // An empty search returns the whole list in the same order as loadCustomers.
        QCOMPARE(namesOf(findCustomers(db, QString())), thaiOrder);
        // "ง" finds ดวง, ฮง and แดง: แดง comes before ฮง.
        QStringList withNgo;
        for (const QString& name : thaiOrder) {
            if (name.contains(QStringLiteral("ง")))
                withNgo << name;
        }
        QCOMPARE(namesOf(findCustomers(db, QStringLiteral("ง"))), withNgo);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Any part of a name matches, ignoring letter case and the blanks around the text. '%' and
        // '_' match only themselves, so '_' finds 'a_b' but not 'axb', which a LIKE wildcard would
        // also match.
        QTest::newRow("part, any letter case") << "SOM" << QStringList{"Somchai", "somsak"};
        QTest::newRow("blanks around") << "  chai " << QStringList{"Somchai"};
        QTest::newRow("percent is a character") << "%" << QStringList{"100% Shop"};
        QTest::newRow("underscore is a character") << "_" << QStringList{"a_b"};
        QTest::newRow("apostrophe") << "O'Br" << QStringList{"O'Brien"};
        QTest::newRow("Thai") << "สม" << QStringList{"สมหญิง"};
        QTest::newRow("no match") << "xyz" << QStringList{};
        // The walk-in customer's dash is never found, even though the book holds it.
        QTest::newRow("walk-in customer never listed") << "-" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        TestBook book;
        Database& db = book.connect();
        // Keys run from 1 in the order of the names below.
        int key = 1;
        for (const char* name : {"Somchai", "somsak", "100% Shop", "a_b", "axb", "O'Brien", "สมหญิง"})
            putCustomer(db, key++, QString::fromUtf8(name));
        QCOMPARE(namesOf(findCustomers(db, text)), found);
    }

    // The page's progress bar goes along the customers as they are read; an empty result
    // leaves it alone.
    void loadingTellsEachCustomerRead_data()
    {
        QTest::addColumn<QString>("search"); // empty: the full list
        QTest::addColumn<QString>("told");
        // Each step is done/total. It starts at 0 before any row is read and ends at the row
        // count, so three rows give four steps.
        QTest::newRow("full list") << ""
                                   << "0/3 1/3 2/3 3/3";
        QTest::newRow("search") << "so"
                                << "0/2 1/2 2/2";
        // An empty result tells nothing at all, not even 0/0.
        QTest::newRow("nothing found") << "xyz"
                                       << "";
    }
    void loadingTellsEachCustomerRead()
    {
        QFETCH(QString, search);
        QFETCH(QString, told);
        TestBook book;
        Database& db = book.connect();
        int key = 1;
        for (const char* name : {"Somchai", "somsak", "Anan"})
            putCustomer(db, key++, QString::fromLatin1(name));
        QStringList steps;
        const CustomerProgress progress = [&steps](int done, int rowCount) {
            steps << QStringLiteral("%1/%2").arg(done).arg(rowCount);
        };
        const QList<Customer> found =
            search.isEmpty() ? loadCustomers(db, progress) : findCustomers(db, search, progress);
        QCOMPARE(steps.join(' '), told);
        // Ties the steps to the result: one step more than the rows found, or no steps for no
        // rows.
        QCOMPARE(found.size(), steps.isEmpty() ? 0 : steps.size() - 1);
    }

    void addChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<std::optional<CustomerBox>>("focus");
        const auto name = std::optional(CustomerBox::Name);
        const auto contact = std::optional(CustomerBox::Contact);
        const auto percent = std::optional(CustomerBox::Percent);
        const QString noName = QStringLiteral("กรุณาระบุ ( ชื่อลูกค้า ) ที่ต้องการ  ก่อนเริ่มบันทึก");
        const QString noContact = QStringLiteral("กรุณาระบุ ( เบอร์ติดต่อ ) ที่ต้องการ  ก่อนเริ่มบันทึก");
        // The name is checked first: blanks alone are refused even though every other box is empty
        // too.
        QTest::newRow("all empty: name first") << "  "
                                               << ""
                                               << "" << noName << name;
        // Quote, percent and star are taken out of a name, so a name made only of them counts as
        // empty.
        QTest::newRow("only removed marks") << "'%*"
                                            << "0812"
                                            << "" << noName << name;
        // An empty contact is reported before the duplicate name 'SOMCHAI' is noticed.
        QTest::newRow("contact before duplicate") << "SOMCHAI"
                                                  << " "
                                                  << "" << noContact << contact;
        // The duplicate refusal quotes the name trimmed and in the case typed. Matching ignores
        // case, so 'SOMCHAI' clashes with the stored 'Somchai'.
        QTest::newRow("duplicate in another case")
            << " SOMCHAI "
            << "0812"
            << "" << QStringLiteral("มี ชื่อลูกค้า [  SOMCHAI  ] อยู่ในระบบแล้ว กรุณาแก้ไขใหม่ด้วย.") << name;
        // Marks are removed before comparing and quoting, so 'Som'cha*i%' is refused as 'Somchai'.
        QTest::newRow("duplicate once marks are removed")
            << "Som'cha*i%"
            << "0812"
            << "" << QStringLiteral("มี ชื่อลูกค้า [  Somchai  ] อยู่ในระบบแล้ว กรุณาแก้ไขใหม่ด้วย.") << name;
        // The dash of the walk-in customer counts as a taken name.
        QTest::newRow("duplicate of the walk-in customer")
            << "-"
            << "0812"
            << "" << QStringLiteral("มี ชื่อลูกค้า [  -  ] อยู่ในระบบแล้ว กรุณาแก้ไขใหม่ด้วย.") << name;
        // A contact must be digits only and at most ten of them: '08-12' and eleven digits are
        // refused.
        QTest::newRow("contact not a number") << "Anan"
                                              << "08-12"
                                              << "" << noContact << contact;
        QTest::newRow("contact of eleven digits") << "Anan"
                                                  << "12345678901"
                                                  << "" << noContact << contact;
        // A percent of three digits such as 100 is refused, while an empty percent, as in the
        // accepted row, passes.
        QTest::newRow("percent of three digits")
            << "Anan"
            << "0812"
            << "100" << QStringLiteral("กรุณาระบุ ( ส่วนลด ) ที่ต้องการ  ก่อนเริ่มบันทึก") << percent;
        QTest::newRow("accepted") << "Anan"
                                  << "0812345678"
                                  << "" << QString() << std::optional<CustomerBox>();
    }
    void addChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, contact);
        QFETCH(QString, percent);
        QFETCH(QString, refusal);
        QFETCH(std::optional<CustomerBox>, focus);
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Somchai"));
        // Snapshot of every table, so that a check, accepted or refused, is shown to write
        // nothing.
        const QString before = dumpBook(db);
        CustomerBoxes boxes{name, contact, percent};
        // checkNewCustomer takes the boxes by reference, and it may write back into them, as the
        // percent in the next test shows.
        const auto result = checkNewCustomer(db, boxes);
        QCOMPARE(result.text, refusal);
        QCOMPARE(result.detail, focus);
        QCOMPARE(dumpBook(db), before);
    }

    void addStoresCleanedNameUnderNextKey()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 7, QStringLiteral("Somchai"));
        // The key 7 row is the largest, so the new customer must get 8. The name loses its blanks
        // and marks, and the contact loses its blanks.
        CustomerBoxes boxes{QStringLiteral(" Mc'Kay*% "), QStringLiteral(" 0812345678 "), QString()};
        QVERIFY(checkNewCustomer(db, boxes).ok());
        // An empty percent is accepted as 0.
        QCOMPARE(boxes.percent, QStringLiteral("0")); // the box shows the 0 it stores
        // The confirmation quotes the cleaned name and the trimmed contact.
        QCOMPARE(confirmAddCustomerText(boxes),
                 QStringLiteral("คุณแน่ใจว่าต้องการเพิ่มข้อมูล \r\n\r\n[ McKay ][  0812345678  ][ 0 %]"));
        QCOMPARE(addCustomer(db, boxes), Outcome<>::done());
        const auto row = db.selectOne(QStringLiteral("SELECT * FROM tblMember WHERE MPK = 8"));
        QVERIFY(row);
        QCOMPARE(row->text(u"Mname"), QStringLiteral("McKay"));
        // The contact is stored as a number without its leading 0, and loading pads it back to ten
        // digits.
        QCOMPARE(row->integer(u"Mber"), 812345678);
        QCOMPARE(row->integer(u"Mpercen"), 0);
        QCOMPARE(loadCustomers(db).first().contact, QStringLiteral("0812345678"));
    }

    void firstCustomerGetsKeyOne()
    {
        TestBook book;
        Database& db = book.connect();
        // The walk-in row is deleted too, so the table is empty and the first added key is 1.
        db.execute(QStringLiteral("DELETE FROM tblMember"));
        CustomerBoxes boxes{QStringLiteral("Anan"), QStringLiteral("1"), QStringLiteral("15")};
        QCOMPARE(addCustomer(db, boxes), Outcome<>::done());
        QCOMPARE(db.scalar(QStringLiteral("SELECT MPK FROM tblMember WHERE Mname = 'Anan'")).toLongLong(), 1);
    }

    void editChecks_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        // The edit kind travels through the data table as an int. Only the box of that kind is set
        // from the value, while the other keeps its filled default.
        const int contact = int(CustomerEdit::Contact);
        const int percent = int(CustomerEdit::Percent);
        // Without a chosen customer, or with a name box of blanks, the refusal asks for a customer
        // to be chosen first, whatever the value.
        QTest::newRow("nothing chosen since the load") << contact << false << " Anan"
                                                       << "0812" << chooseToEdit;
        QTest::newRow("name box emptied") << percent << true << "  "
                                          << "10" << chooseToEdit;
        QTest::newRow("contact empty") << contact << true << " Anan"
                                       << " " << QStringLiteral("กรุณาระบุ ( เบอร์ติดต่อ ) ที่ต้องการ  ก่อนเริ่มบันทึก");
        QTest::newRow("percent empty") << percent << true << " Anan"
                                       << "" << QStringLiteral("กรุณาระบุ ( ส่วนลด ) ที่ต้องการ  ก่อนเริ่มบันทึก");
        QTest::newRow("contact accepted") << contact << true << " Anan"
                                          << "0812" << QString();
        QTest::newRow("percent accepted") << percent << true << " Anan"
                                          << "10" << QString();
    }
    void editChecks()
    {
        QFETCH(int, edit);
        QFETCH(bool, chosen);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        const auto kind = CustomerEdit(edit);
        CustomerBoxes boxes{name, QStringLiteral("0812"), QStringLiteral("5")};
        (kind == CustomerEdit::Contact ? boxes.contact : boxes.percent) = value;
        const auto customer =
            chosen ? std::optional(Customer{1, QStringLiteral("Anan"), {}, {}}) : std::nullopt;
        const auto result = checkCustomerEdit(kind, customer, boxes);
        QCOMPARE(result.text, refusal);
        // Other refusals point the focus at the box of the edit kind. The choose-first refusal has
        // no focus checked.
        if (!result.ok() && refusal != chooseToEdit)
            QCOMPARE(result.detail,
                     kind == CustomerEdit::Contact ? CustomerBox::Contact : CustomerBox::Percent);
    }

    void editChangesTheChosenCustomerOnly()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("Anan"), 811111111, 5);
        putCustomer(db, 2, QStringLiteral("Somchai"), 822222222, 5);
        // Index 1 is the second customer in name order, key 2.
        const Customer chosen = loadCustomers(db).at(1);
        // The name box was typed over after the click: the chosen row still decides.
        const CustomerBoxes boxes{QStringLiteral(" Anan"), QStringLiteral("0899999999"),
                                  QStringLiteral("10")};
        // The confirmation names the chosen customer, with its leading blank, not the typed-over '
        // Anan' in the box.
        QCOMPARE(confirmEditCustomerText(CustomerEdit::Percent, chosen, boxes),
                 QStringLiteral("คุณแน่ใจว่าต้องการแก้ไขส่วนลด ของ \r\n\r\n[  Somchai ][ 0899999999 ][ 10 %]"));
        // Each edit kind writes only its own column for the chosen key. After both edits customer
        // 2 has 10 and the new number, customer 1 keeps 5 and 0811111111, and the name is
        // unchanged.
        QCOMPARE(editCustomer(db, CustomerEdit::Percent, chosen.key, boxes), Outcome<>::done());
        QCOMPARE(editCustomer(db, CustomerEdit::Contact, chosen.key, boxes), Outcome<>::done());
        const QList<Customer> list = loadCustomers(db);
        QCOMPARE(list[1].percent, 10);
        QCOMPARE(list[1].contact, QStringLiteral("0899999999"));
        QCOMPARE(list[0].percent, 5);
        QCOMPARE(list[0].contact, QStringLiteral("0811111111"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Mname FROM tblMember WHERE MPK = 2")).toString(),
                 QStringLiteral("Somchai"));
    }

    void editOfAVanishedCustomerIsRefused()
    {
        TestBook book;
        Database& db = book.connect();
        const CustomerBoxes boxes{QStringLiteral(" Ghost"), QStringLiteral("0812"), QStringLiteral("1")};
        // Key 42 does not exist, and key 0 is the walk-in customer. Both get the choose-first
        // refusal, as if nothing were chosen.
        QCOMPARE(editCustomer(db, CustomerEdit::Contact, 42, boxes), Outcome<>::refused(chooseToEdit));
        QCOMPARE(editCustomer(db, CustomerEdit::Contact, 0, boxes), Outcome<>::refused(chooseToEdit));
    }

    void deleteRefusedWhileTheDrawHoldsLines_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("bet line") << "tblNumber";
        QTest::newRow("laid-off line") << "tblNumberCut";
    }
    void deleteRefusedWhileTheDrawHoldsLines()
    {
        QFETCH(QString, table);
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("O'Brien"));
        // One line in tblNumber or in tblNumberCut is enough to block the delete. The check and
        // the delete give the same refusal, quoting the name with its apostrophe intact.
        putLine(db, table, 1);
        const Customer customer = loadCustomers(db).first();
        const QString refusal =
            QStringLiteral("ไม่สามารถลบข้อมูลได้ ( ลูกค้า [  O'Brien  ] มีรายการเลขอยู่ในงวดนี้ ) . . . . .");
        const QString before = dumpBook(db);
        QCOMPARE(checkCustomerDelete(db, customer), Outcome<>::refused(refusal));
        QCOMPARE(deleteCustomer(db, customer), Outcome<>::refused(refusal));
        QCOMPARE(dumpBook(db), before);
    }

    void deleteWithoutLines()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("O'Brien"));
        putCustomer(db, 2, QStringLiteral("Somchai"));
        // A line of another customer does not block this delete. That line is still there
        // afterwards, so only the member row goes.
        putLine(db, QStringLiteral("tblNumber"), 2);
        const Customer customer = loadCustomers(db).first();
        QCOMPARE(confirmDeleteCustomerText(customer),
                 QStringLiteral("คุณแน่ใจว่าต้องการลบข้อมูล \r\n\r\n[  ลูกค้า ][  O'Brien  ]"));
        QCOMPARE(checkCustomerDelete(db, customer), Outcome<>::done());
        QCOMPARE(deleteCustomer(db, customer), Outcome<>::done());
        QCOMPARE(namesOf(loadCustomers(db)), QStringList{QStringLiteral("Somchai")});
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblNumber")).toInt(), 1);
    }

    void deleteNeverTakesTheWalkInCustomer()
    {
        TestBook book;
        Database& db = book.connect();
        // The walk-in customer gets its own refusal, and its row is still there afterwards.
        QCOMPARE(deleteCustomer(db, Customer{0, QStringLiteral("-"), {}, {}}),
                 Outcome<>::refused(QStringLiteral("กรุณาเลือกรายชื่อ ( ลูกค้า ) ที่ต้องการลบก่อนดำเนินการ")));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM tblMember WHERE MPK = 0")).toInt(), 1);
    }

    void markRemoval()
    {
        // Mark removal keeps the blanks, and storedCustomerName also trims them.
        QCOMPARE(removeNameMarks(QStringLiteral(" a'b%c*d ")), QStringLiteral(" abcd "));
        QCOMPARE(storedCustomerName(QStringLiteral(" a'b%c*d ")), QStringLiteral("abcd"));
    }
};

QTEST_GUILESS_MAIN(TestCustomers)
#include "tst_customers.moc"
