#include "app/MainWindow.h"
#include "data/ProgramState.h"
#include "exposure/LayOffDialog.h"
#include "exposure/NumberCheck.h"
#include "exposure/NumberCheckDialog.h"
#include "master/PayRates.h"
#include "platform/Skin.h"
#include "support/Controls.h"
#include "support/ListDriving.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;

namespace {

// The name of a company as a customer: wider than every box that shows a name.
const QString kLongName = QStringLiteral("ห้างหุ้นส่วนจำกัด ศรีสวัสดิ์พาณิชย์การค้าและขนส่ง");

// A book whose one customer bears the long name and has a line on 312.
class LongNameBook {
public:
    LongNameBook()
        : db(book.connect())
    {
        programState().stationTag = QStringLiteral("sv");
        loadPayRates(db, programState().payRates);
        putCustomer(db, 1, kLongName, 812345678, 10);
        putBet(db, QStringLiteral("tblNumber"), 1, BetCategory::Up3, QStringLiteral("312"), 300);
    }

    TestBook book;
    Database& db;
};

// What the box shows, as drawn: its text is longer than it, the cursor stands before the first
// character, and that place is in view.
void verifyShowsStart(QLineEdit* box)
{
    box->grab(); // lays the text out in the box as a paint does
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width(),
             "the text fits its box: nothing to scroll");
    QCOMPARE(box->cursorPosition(), 0);
    QVERIFY(box->contentsRect().contains(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
}

// The main window in the program's look (its faces and sizes), at the size.
std::unique_ptr<MainWindow> mainWindowAt(MainWindow::PageIndex page, QSize size = {1024, 768})
{
    auto main = std::make_unique<MainWindow>();
    if (!applySkin(main.get(), QStringLiteral(TALLY_STYLE_FILE)))
        qFatal("the program's style file is missing");
    main->resize(size);
    main->show();
    control<QPushButton>(*main, "pageButton", page + 1)->click();
    return main;
}

// The review's customer view of the long-named customer, in a main window of the size.
QLineEdit* reviewedCustomerName(const MainWindow& main)
{
    auto* combo = control<QComboBox>(main, "customerCombo");
    combo->setEditText(kLongName);
    QTest::keyClick(combo, Qt::Key_Return);
    return control<QLineEdit>(main, "stripNameBox");
}

} // namespace

class TestShownFromStart : public QObject {
    Q_OBJECT
private slots:
    void reviewsCustomerStrip_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
    }
    void reviewsCustomerStrip()
    {
        QFETCH(QSize, size);
        LongNameBook book;
        ScriptedMessageBoxes boxes;
        const auto main = mainWindowAt(MainWindow::Exposure, size);
        QLineEdit* name = reviewedCustomerName(*main);
        QVERIFY(name->isVisible());
        QCOMPARE(name->text(), kLongName);
        verifyShowsStart(name);
    }

    void betEntrysCustomerName()
    {
        LongNameBook book;
        ScriptedMessageBoxes boxes;
        const auto main = mainWindowAt(MainWindow::BetEntry);
        auto* entry = control<QLineEdit>(*main, "entryBox");
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_F1);
        QTest::keyClicks(entry, QStringLiteral("123-50"));
        QTest::keyClick(entry, Qt::Key_Return);
        auto* combo = control<QComboBox>(*main, "customerCombo");
        combo->setCurrentIndex(combo->findText(kLongName));
        QLineEdit* name = control<QLineEdit>(*main, "customerNameBox");
        QCOMPARE(name->text(), kLongName);
        verifyShowsStart(name);
    }

    void layOffDialogsCustomer()
    {
        LongNameBook book;
        ScriptedMessageBoxes boxes;
        LayOffDialog dialog(ReviewedNumber::of(BetCategory::Up3, QStringLiteral("312")));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickRow(*control<ListView>(dialog, "linesView"), 0);
        QLineEdit* name = control<QLineEdit>(dialog, "customerBox");
        QCOMPARE(name->text().trimmed(), kLongName);
        verifyShowsStart(name);
    }

    void customerPagesBoxes()
    {
        LongNameBook book;
        ScriptedMessageBoxes boxes;
        const auto main = mainWindowAt(MainWindow::Customers);
        clickRow(*control<ListView>(*main, "customerView"), 0);
        QLineEdit* name = control<QLineEdit>(*main, "nameBox");
        QCOMPARE(name->text().trimmed(), kLongName);
        verifyShowsStart(name);

        // A search text is given back without the marks a name never holds.
        auto* search = control<QLineEdit>(*main, "searchBox");
        search->setText(QStringLiteral("ห้างหุ้นส่วนจำกัด ศรีสวัสดิ์พาณิชย์'"));
        control<QPushButton>(*main, "searchButton")->click();
        QCOMPARE(search->text(), QStringLiteral("ห้างหุ้นส่วนจำกัด ศรีสวัสดิ์พาณิชย์"));
        QVERIFY(boxes.shown().isEmpty());
        verifyShowsStart(search);
    }

    // Related lines more than the box holds: the first stands at the top.
    void numberChecksRelatedLines()
    {
        NumberCheck check;
        for (int i = 0; i < 60; ++i)
            check.relatedText += QStringLiteral("1  =  %1      ยอด  500\n").arg(100 + i);
        NumberCheckDialog dialog(check);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* related = control<QPlainTextEdit>(dialog, "relatedBox");
        related->grab();
        QVERIFY(related->verticalScrollBar()->maximum() > 0);
        QCOMPARE(related->verticalScrollBar()->value(), 0);
        QCOMPARE(related->textCursor().position(), 0);
    }
};

QTEST_MAIN(TestShownFromStart)
#include "tst_shownfromstart.moc"
