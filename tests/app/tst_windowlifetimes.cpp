// A long day changes pages hundreds of times: a page the page buttons close goes whole, with every
// control it made, so the widgets of the program do not grow with the pages opened.
#include "app/MainWindow.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// As the event loop does between two clicks: the closed windows go.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void clickPage(const MainWindow& main, int page)
{
    control<QPushButton>(main, "pageButton", page + 1)->click();
    settle();
}

} // namespace

class WindowLifetimesTest : public QObject {
    Q_OBJECT
private slots:
    void closedPagesLeaveNoWidgetBehind()
    {
        TestBook book;
        Database& db = book.connect();
        putCustomer(db, 1, QStringLiteral("นายสมชาย"), 812345678, 10);
        putBet(db, QStringLiteral("tblNumber"), 1, BetCategory::Up3, QStringLiteral("123"), 50);
        ScriptedMessageBoxes boxes;
        MainWindow main;
        main.start();
        main.show();
        clickPage(main, MainWindow::BetEntry);
        const qsizetype widgets = QApplication::allWidgets().size();
        for (int round = 0; round < 3; ++round) {
            for (const int page : {MainWindow::Exposure, MainWindow::ResultCheck, MainWindow::History,
                                   MainWindow::Customers, MainWindow::BetEntry})
                clickPage(main, page);
            QCOMPARE(QApplication::allWidgets().size(), widgets);
        }
    }
};

QTEST_MAIN(WindowLifetimesTest)
#include "tst_windowlifetimes.moc"
