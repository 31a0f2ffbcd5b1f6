/*
 * Drives LayOffDialog through its widgets against a test book holding four bet lines, three of
 * them on 3up 123. Each test builds a DialogTest, which fills the book, and then calls open(). The
 * rows(), total() and layOff() helpers dereference the dialog, so they only work after open().
 * Message boxes go through ScriptedMessageBoxes, which records each box and answers it. A test
 * that changes data checks it in two places: the list and header the dialog shows, and the
 * tblNumber and tblNumberCut tables as lines() dumps them. A test that must change nothing
 * compares a dumpBook snapshot taken before the action with one taken after.
 */
#include "LayOffTexts.h"
#include "WindowDriving.h"
#include "data/ProgramState.h"
#include "exposure/LayOffDialog.h"
#include "input/InputHelpers.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "widgets/ListHeader.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;
using C = BetCategory;
using L = NumberLinesModel;

namespace {

// The table that the constructor fills, and that lines(kTable) dumps to check what a lay-off left
// behind.
const QString kTable = QStringLiteral("tblNumber");
const ReviewedNumber k3up123 = ReviewedNumber::of(C::Up3, QStringLiteral("123"));

// The lines of 3up 123: Ann 50 (key 1), Bo 80 keyed at another station (key 2) and 30 of a
// customer deleted since (key 3); Ann's 456 (key 4) is another number.
class DialogTest {
public:
    // db is bound from book.connect(), so book must be built first; that holds only because book
    // is declared above db in the member list.
    DialogTest()
        : db(book.connect())
    {
        // The station tag is set before any line is put. kBookLines expects "sv" on the lines put
        // without a tag, and every laid-off line in tblNumberCut is expected to carry "sv" as
        // well.
        programState().stationTag = QStringLiteral("sv");
        putCustomer(db, 1, QStringLiteral("Ann"));
        putCustomer(db, 2, QStringLiteral("Bo"));
        putBet(db, kTable, 1, C::Up3, QStringLiteral("123"), 50);
        putBet(db, kTable, 2, C::Up3, QStringLiteral("123"), 80, QStringLiteral("s2"));
        // Customer key 9 is never put, so this line belongs to no customer row and lists with a
        // blank name " ".
        putBet(db, kTable, 9, C::Up3, QStringLiteral("123"), 30);
        // This line is on another number (456). It stays as key 4 in every expected dump, so a
        // lay-off on 123 must never touch it.
        putBet(db, kTable, 1, C::Up3, QStringLiteral("456"), 70);
    }

    // Assigning a new unique_ptr destroys any dialog opened earlier. The dialog is shown and made
    // the active window so that the key clicks in layOff() and the other tests reach its widgets.
    LayOffDialog& open(const ReviewedNumber& number = k3up123)
    {
        dialog = std::make_unique<LayOffDialog>(number);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }

    // "name|amount" per row, as the list shows them.
    QStringList rows() const
    {
        QStringList shown;
        // The rows are read through the model rather than the view. The expected lists in this
        // file put 80, 50 and 30 in that order, the order the dialog loads them in.
        const NumberLinesModel& model = modelOf<NumberLinesModel>(*dialog, "linesView");
        for (int r = 0; r < model.rowCount(); ++r)
            shown << shownText(model, r, L::Name) + '|' + shownText(model, r, L::Amount);
        return shown;
    }
    QString total() const
    {
        // The total sits in the title row of the header, in the amount column. Only the three 123
        // lines count: 80 + 50 + 30 = 160, shown as "160 บาท", and the 70 on 456 is left out.
        return control<ListView>(*dialog, "linesView")->listHeader()->cellText(L::TitleRow, L::Amount);
    }
    // "NPK nameFK updown numType num23 numValue numBuy nuser" per row of the table, by key.
    QString lines(const QString& table) const
    {
        QStringList texts;
        // The rows come back ordered by NPK, so every dump has a stable order. The columns are
        // joined by spaces, so key 1 reads "1 1 1 1 3 123 50 sv".
        for (const Row& row : db.select(
                 QStringLiteral("SELECT NPK, nameFK, updown, numType, num23, numValue, numBuy, nuser FROM ") +
                 table + QStringLiteral(" ORDER BY NPK")))
            texts << QStringList({row.text(u"NPK"), row.text(u"nameFK"), row.text(u"updown"),
                                  row.text(u"numType"), row.text(u"num23"), row.text(u"numValue"),
                                  row.text(u"numBuy"), row.text(u"nuser")})
                         .join(' ');
        return texts.join(QStringLiteral(" | "));
    }
    // Rows count from 1; 0 clicks none.
    void layOff(int row, const QString& amount)
    {
        // With row 0 nothing is clicked, so the dialog keeps whichever line an earlier click or
        // key press chose.
        if (row > 0)
            clickRow(*control<ListView>(*dialog, "linesView"), row - 1);
        control<QLineEdit>(*dialog, "amountBox")->setText(amount);
        // Return in the amount box confirms the lay-off. This relies on open() having made the
        // dialog active.
        QTest::keyClick(control<QLineEdit>(*dialog, "amountBox"), Qt::Key_Return);
    }

    TestBook book;
    Database& db;
    std::unique_ptr<LayOffDialog> dialog;
};

// The dump of tblNumber as the constructor leaves it. Tests compare against it to show that no bet
// line was changed.
const QString kBookLines =
    QStringLiteral("1 1 1 1 3 123 50 sv | 2 2 1 1 3 123 80 s2 | 3 9 1 1 3 123 30 sv | 4 1 1 1 3 456 70 sv");

} // namespace

class TestLayOffDialog : public QObject {
    Q_OBJECT
private slots:
    void listsTheNumbersLines()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        LayOffDialog& dialog = t.open();
        // The window title comes from the dialog itself, not from the number it was opened on.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("คัดหวย ( ตีออก )"));
        const NumberLinesModel& model = modelOf<NumberLinesModel>(dialog, "linesView");
        const ListHeader& header = *control<ListView>(dialog, "linesView")->listHeader();
        QCOMPARE(header.headerRowCount(), 2);
        QCOMPARE(model.columnCount(), 5);
        QStringList headings;
        for (int col = 0; col < L::ColumnCount; ++col)
            headings << header.cellText(L::HeadingRow, col);
        QCOMPARE(headings, (QStringList{"ลำดับ", " ชื่อลูกค้า", "ประเภท", "เลข", "ยอดซื้อ"}));
        QCOMPARE(header.cellText(L::TitleRow, L::Number), QStringLiteral("ยอดรวม"));
        // The total is 80 + 50 + 30 = 160 and is shown in bold.
        QCOMPARE(t.total(), QStringLiteral("160 บาท"));
        QVERIFY(header.cellFont(L::TitleRow, L::Amount).bold());
        // The line's key, its customer's key and its tag go with the row, not in hidden columns.
        QStringList row1{QString::number(model.row(0).key)};
        for (int col = 0; col < L::ColumnCount; ++col)
            row1 << shownText(model, 0, col);
        row1 << QString::number(model.row(0).customerKey) << model.row(0).tag;
        // Row 0 is key 2, the 80 line, shown as order "1", the name " Bo" with a leading space and
        // the amount "80 " with a trailing space. Its customer key 2 and tag "s2" are read from
        // the row data.
        QCOMPARE(row1, (QStringList{"2", "1", " Bo", "ตรง-บน", "123", "80 ", "2", "s2"}));
        // The line of the missing customer 9 shows a lone space as its name.
        QCOMPARE(t.rows(), (QStringList{" Bo|80 ", " Ann|50 ", " |30 "}));
        QVERIFY(control<QLineEdit>(dialog, "customerBox")->text().isEmpty());
        QVERIFY(control<QLineEdit>(dialog, "customerBox")->isReadOnly());
        // A limit of five characters caps every typed amount at five digits, as
        // amountBoxTakesDigitsOnly shows.
        QCOMPARE(control<QLineEdit>(dialog, "amountBox")->maxLength(), 5);
        QCOMPARE(boxes.count(), 0);
    }

    // The amount column widens into the name column for the widest amount of all the lines, the
    // largest or a negative one, so that every amount shows whole in the list's own font. The
    // amounts nearly cancel out: the total above them is narrow and asks for no room of its own.
    void widestAmountShowsWhole_data()
    {
        QTest::addColumn<QList<qint64>>("amounts");
        // 987654321098765 has 15 digits. Each negative has 14 digits plus a sign, the same
        // character count, so the positive one must be the widest. The sum is 5 + 987654321098765
        // − 10 × 98765432109876 = 10, a short total.
        QList<qint64> largest{5, 987654321098765};
        for (int i = 0; i < 10; ++i)
            largest << -98765432109876; // as many characters, the sign narrower than a digit
        QTest::newRow("the largest") << largest;
        // Here the sum is 40 − 123456789012345 + 123456789012300 = −5, so the widest text is the
        // negative amount with its extra sign character.
        QTest::newRow("a negative") << QList<qint64>{40, -123456789012345, 123456789012300};
    }
    void widestAmountShowsWhole()
    {
        QFETCH(QList<qint64>, amounts);
        DialogTest t;
        LayOffDialog& dialog = t.open();
        QList<NumberLine> lines;
        const QString ann = QStringLiteral("Ann");
        for (const qint64 amount : amounts)
            lines << NumberLine{lines.size() + 1, 1, ann, QStringLiteral("123"), amount, {}};
        modelOf<NumberLinesModel>(dialog, "linesView").setRows(lines);
        const ListView& view = *control<ListView>(dialog, "linesView");
        for (int row = 0; row < lines.size(); ++row) {
            const QModelIndex cell = view.model()->index(row, L::Amount);
            // The amount must fit at the list's own font, so a smaller font cannot hide an
            // overflow. Its pixel width must also stay within the room the view gives the cell.
            QCOMPARE(view.shownFont(cell), view.font());
            QVERIFY(QFontMetrics(view.font()).horizontalAdvance(shownText(*view.model(), row, L::Amount)) <=
                    view.textRoom(cell));
        }
    }

    void layOffPartOrWhole_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("bookLines");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("customerBox");
        // Laying off 20 of the 50 line leaves 30 on key 1, and the total drops from 160 to 140.
        // The chosen line still exists, so the customer box keeps its name.
        QTest::newRow("part")
            << "20"
            << "1 1 1 1 3 123 30 sv | 2 2 1 1 3 123 80 s2 | 3 9 1 1 3 123 30 sv | 4 1 1 1 3 456 70 sv"
            << QStringList{" Bo|80 ", " Ann|30 ", " |30 "} << "140 บาท"
            << " Ann";
        // Laying off all 50 deletes key 1 from tblNumber. The total falls to 80 + 30 = 110 and the
        // customer box empties, since its line is gone.
        QTest::newRow("whole") << "50"
                               << "2 2 1 1 3 123 80 s2 | 3 9 1 1 3 123 30 sv | 4 1 1 1 3 456 70 sv"
                               << QStringList{" Bo|80 ", " |30 "} << "110 บาท"
                               << "";
    }
    void layOffPartOrWhole()
    {
        QFETCH(QString, amount);
        QFETCH(QString, bookLines);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        QFETCH(QString, customerBox);
        DialogTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        // Row 2 of the list is the 50 line (key 1, customer 1).
        t.layOff(2, amount);
        // Exactly one box appears, the confirmation, and Cancel is its default answer. The write
        // that follows shows the scripted boxes accept it unless answerCancel() was called.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("คัดออกเป็นเงิน = ") + amount + QStringLiteral(" บาท"));
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการ คัด เลข ออก"));
        QCOMPARE(boxes.last().defaultAnswer, MsgAnswer::Cancel);
        QCOMPARE(t.lines(kTable), bookLines);
        // The laid-off line: the line's customer, the number's codes, the station's tag.
        QCOMPARE(t.lines(QStringLiteral("tblNumberCut")), QStringLiteral("1 1 1 1 3 123 ") + amount + " sv");
        QCOMPARE(t.rows(), rows);
        QCOMPARE(t.total(), total);
        QCOMPARE(control<QLineEdit>(*t.dialog, "customerBox")->text(), customerBox);
        // After a successful lay-off the amount box keeps the amount that was entered.
        QCOMPARE(control<QLineEdit>(*t.dialog, "amountBox")->text(), amount);
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("amountFocused");
        QTest::addColumn<QString>("amountAfter");
        // With no line chosen, the refusal leaves the focus where it was and keeps the amount.
        QTest::newRow("no row chosen") << 0 << "20" << layOffSays::chooseLine << false << "20";
        // An empty or zero amount sends the focus back to the amount box and keeps its text. "000"
        // counts as zero.
        QTest::newRow("no amount") << 2 << "" << layOffSays::amountEmpty << true << "";
        QTest::newRow("zero") << 2 << "0" << layOffSays::amountZero << true << "0";
        QTest::newRow("zeros") << 2 << "000" << layOffSays::amountZero << true << "000";
        // 60 is more than the 50 on the line, so the box is refilled with the line's 50 and the
        // focus is not moved to it.
        QTest::newRow("more than the line") << 2 << "60" << layOffSays::tooMuch << false << "50";
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, row);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(bool, amountFocused);
        QFETCH(QString, amountAfter);
        DialogTest t;
        ScriptedMessageBoxes boxes;
        LayOffDialog& dialog = t.open();
        const QString before = dumpBook(t.db);
        if (row > 0)
            clickRow(*control<ListView>(dialog, "linesView"), row - 1);
        // The focus is put on the list first, so that amountBox->hasFocus() proves the dialog
        // itself moved the focus.
        control<ListView>(dialog, "linesView")->setFocus();
        control<QLineEdit>(dialog, "amountBox")->setText(amount);
        control<QPushButton>(dialog, "confirmButton")->click();
        // Only the refusal box appears: a refused lay-off never reaches the confirmation.
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        // The snapshot taken before the click must equal the one after, so no table changed.
        QCOMPARE(dumpBook(t.db), before);
        QCOMPARE(control<QLineEdit>(dialog, "amountBox")->hasFocus(), amountFocused);
        QCOMPARE(control<QLineEdit>(dialog, "amountBox")->text(), amountAfter);
    }

    void cancelAndEmptyListWriteNothing()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        const QString before = dumpBook(t.db);
        // The next confirmation is answered Cancel. The box still counts, but nothing may be
        // written.
        boxes.answerCancel();
        t.layOff(1, QStringLiteral("10"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(dumpBook(t.db), before);
        // A number without lines: the confirmation ends silently.
        LayOffDialog& empty = t.open(ReviewedNumber::of(C::Up3, QStringLiteral("999")));
        QCOMPARE(modelOf<NumberLinesModel>(empty, "linesView").rowCount(), 0);
        QCOMPARE(t.total(), QStringLiteral(" บาท"));
        control<QLineEdit>(empty, "amountBox")->setText(QStringLiteral("10"));
        control<QPushButton>(empty, "confirmButton")->click();
        // The count stays at 1. Confirming with an empty list raises no box at all, not even a
        // refusal.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(dumpBook(t.db), before);
    }

    void lineChangedBehindTheDialog()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        // Index 1 chooses key 1, the 50 line, before its amount is changed to 45 directly in the
        // database.
        clickRow(*control<ListView>(*t.dialog, "linesView"), 1);
        t.db.execute(QStringLiteral("UPDATE tblNumber SET numBuy = 45 WHERE NPK = 1"));
        const QString before = dumpBook(t.db);
        // The lay-off runs on the earlier selection. The confirmation is accepted, but the dialog
        // then finds that the line no longer holds what it listed and refuses.
        t.layOff(0, QStringLiteral("20"));
        QCOMPARE(boxes.texts(),
                 (QStringList{QStringLiteral("คัดออกเป็นเงิน = 20 บาท"), layOffSays::lineChanged}));
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        // The snapshot includes the 45, so the refusal wrote nothing further.
        QCOMPARE(dumpBook(t.db), before);
        // The refusal reloads the list: key 1 now shows 45, and the total is 80 + 45 + 30 = 155.
        QCOMPARE(t.rows(), (QStringList{" Bo|80 ", " Ann|45 ", " |30 "}));
        QCOMPARE(t.total(), QStringLiteral("155 บาท"));
    }

    void failureInTheMiddleLeavesTheLine()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        // The trigger makes every insert into tblNumberCut abort. This sets up a lay-off whose
        // second write fails after its first step on tblNumber.
        t.db.execute(QStringLiteral("CREATE TRIGGER refuseCut BEFORE INSERT ON tblNumberCut "
                                    "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
        // The snapshot is taken after the trigger exists, so the comparison below concerns only
        // the bet and cut rows.
        const QString before = dumpBook(t.db);
        t.layOff(2, QStringLiteral("20"));
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานสถานะ"));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("บันทึกข้อมูลไม่สำเร็จ ข้อมูลเดิมยังอยู่ครบ : ")));
        // The reduction of key 1 must be undone with the failed insert: both the book and the list
        // still hold the full 50.
        QCOMPARE(dumpBook(t.db), before);
        QCOMPARE(t.lines(kTable), kBookLines);
        QCOMPARE(t.rows(), (QStringList{" Bo|80 ", " Ann|50 ", " |30 "}));
    }

    void deleteButtonRemovesAMistake()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        LayOffDialog& dialog = t.open();
        // With no line chosen, delete only raises the choose-a-line box and removes nothing.
        control<QPushButton>(dialog, "deleteButton")->click();
        QCOMPARE(boxes.texts(), QStringList{layOffSays::chooseLineToDelete});
        QCOMPARE(t.lines(kTable), kBookLines);
        clickRow(*control<ListView>(dialog, "linesView"), 0);
        QCOMPARE(control<QLineEdit>(dialog, "customerBox")->text(), QStringLiteral(" Bo"));
        // The earlier box is cleared, so the next check sees only the delete confirmation.
        boxes.clear();
        control<QPushButton>(dialog, "deleteButton")->click();
        // The confirmation names the number, its kind, the customer and the amount, separated from
        // the question by a blank line ("\r\n\r\n").
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("คุณแน่ใจว่าต้องการลบรายการนี้ ออกจากฐานข้อมูล แน่ใจ?\r\n\r\n"
                                            "[  เลข 123  ตรง-บน ][  ลูกค้า Bo ][  80 บาท ]")});
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการลบข้อมูล"));
        // Deleting removes key 2 outright and writes no cut line. The total becomes 50 + 30 = 80,
        // and the customer box empties.
        QCOMPARE(t.lines(kTable),
                 QStringLiteral("1 1 1 1 3 123 50 sv | 3 9 1 1 3 123 30 sv | 4 1 1 1 3 456 70 sv"));
        QCOMPARE(rowCount(t.db, QStringLiteral("tblNumberCut")), 0);
        QCOMPARE(t.rows(), (QStringList{" Ann|50 ", " |30 "}));
        QCOMPARE(t.total(), QStringLiteral("80 บาท"));
        QVERIFY(control<QLineEdit>(dialog, "customerBox")->text().isEmpty());
    }

    void lineOfADeletedCustomer()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        // Index 2 is key 3, whose customer 9 does not exist, so the customer box shows a lone
        // space.
        clickRow(*control<ListView>(*t.dialog, "linesView"), 2);
        QCOMPARE(control<QLineEdit>(*t.dialog, "customerBox")->text(), QStringLiteral(" "));
        t.layOff(0, QStringLiteral("30"));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("คัดออกเป็นเงิน = 30 บาท")});
        QCOMPARE(boxes.last().title, QStringLiteral("ยืนยันการ คัด เลข ออก"));
        // The whole 30 is laid off. The cut line still carries nameFK 9, and the row leaves the
        // list.
        QCOMPARE(t.lines(QStringLiteral("tblNumberCut")), QStringLiteral("1 9 1 1 3 123 30 sv"));
        QCOMPARE(t.rows(), (QStringList{" Bo|80 ", " Ann|50 "}));
    }

    void keysMoveTheChosenLine()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        t.open();
        clickRow(*control<ListView>(*t.dialog, "linesView"), 0);
        // Down moves the choice from index 0 to index 1 (key 1), and the customer box follows the
        // move.
        QTest::keyClick(control<ListView>(*t.dialog, "linesView"), Qt::Key_Down);
        // The box names the line the confirmation acts on.
        QCOMPARE(control<QLineEdit>(*t.dialog, "customerBox")->text(), QStringLiteral(" Ann"));
        t.layOff(0, QStringLiteral("10"));
        // The lay-off acts on key 1, the line chosen by the key, so the cut line has nameFK 1.
        QCOMPARE(t.lines(QStringLiteral("tblNumberCut")), QStringLiteral("1 1 1 1 3 123 10 sv"));
    }

    void amountBoxTakesDigitsOnly()
    {
        DialogTest t;
        ScriptedMessageBoxes boxes;
        LayOffDialog& dialog = t.open();
        control<QLineEdit>(dialog, "amountBox")->setFocus();
        // The 'a' is refused with a box. The digits after the fifth are dropped by the length
        // limit without a box, so the box holds "12345" and only one box appears.
        QTest::keyClicks(control<QLineEdit>(dialog, "amountBox"), QStringLiteral("1a234567"));
        QCOMPARE(control<QLineEdit>(dialog, "amountBox")->text(), QStringLiteral("12345"));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("ช่องนี้ กรอกได้แค่ ( ตัวเลข ) เท่านั้น !!")});
        // A right click gets a box of its own, whose text differs from the typing box only in the
        // spacing inside the brackets.
        QTest::mouseClick(control<QLineEdit>(dialog, "amountBox"), Qt::RightButton);
        QCOMPARE(boxes.last().text, QStringLiteral("ช่องนี้ กรอกได้แค่ (ตัวเลข) เท่านั้น !!"));
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานความผิดพลาด"));
    }
};

QTEST_MAIN(TestLayOffDialog)
#include "tst_layoffdialog.moc"
