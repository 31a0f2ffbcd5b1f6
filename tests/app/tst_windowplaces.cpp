// Where the windows stand: a window placed by its formula with its outer frame where the formula
// puts it, and the main window's page area scrolling only where the page does not fit the room
// it has. Run on screens of 1024 x 768 and 1366 x 768 whose windows a window manager frames, and
// on one of 1024 x 768 where nothing frames them (support/screens/).
#include "PlacedWindows.h"
#include "ProgramWindows.h"
#include "app/MainWindow.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "widgets/PageHost.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace tally;
using namespace tally::test;

namespace {

QSize designSize()
{
    return {twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips)};
}

} // namespace

class TestWindowPlaces : public QObject {
    Q_OBJECT
private slots:
    void windowStandsWhereItsFormulaPutsIt_data() { addPlacedWindowRows(); }
    // Once the window shows, its outer frame, not the window inside it, stands where the formula
    // puts a window of its outer size.
    void windowStandsWhereItsFormulaPutsIt()
    {
        QFETCH(ProgramWindow, window);
        QFETCH(int, leftShare);
        QFETCH(int, topShare);
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> shown = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QTRY_COMPARE(shown->frameGeometry().topLeft(),
                     byFormula(shown->frameGeometry().size(), leftShare, topShare));
        QVERIFY(shown->screen()->availableGeometry().contains(shown->frameGeometry()));
    }

    // A window the user moves stays where it was put: it is placed again for its frame alone.
    void movedWindowStaysWhereItWasPut()
    {
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> shown = openWindow(ProgramWindow::Settings);
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QPoint placed = byFormula(shown->frameGeometry().size(), 2, 3);
        QTRY_COMPARE(shown->frameGeometry().topLeft(), placed);
        shown->move(placed + QPoint(37, 23));
        QTRY_COMPARE(shown->frameGeometry().topLeft(), placed + QPoint(37, 23));
        QCoreApplication::processEvents();
        QCOMPARE(shown->frameGeometry().topLeft(), placed + QPoint(37, 23));
    }

    void pageAreaScrollsOnlyWhereThePageDoesNotFit_data()
    {
        QTest::addColumn<bool>("resized");
        QTest::addColumn<QSize>("lessThanDesign"); // the outer size the window is given, less than the design
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        QTest::newRow("as the program opens it") << false << QSize() << false << false;
        QTest::newRow("at the design size") << true << QSize(0, 0) << false << false;
        // A bar across takes room from a window just high enough, one down from one just wide enough.
        QTest::newRow("a pixel narrower") << true << QSize(1, 0) << true << true;
        QTest::newRow("a pixel lower") << true << QSize(0, 1) << true << true;
    }
    // The main window's outer size, frame included where there is one, is measured against the
    // page's design: the page area scrolls where the window is smaller, and only there.
    void pageAreaScrollsOnlyWhereThePageDoesNotFit()
    {
        QFETCH(bool, resized);
        QFETCH(QSize, lessThanDesign);
        QFETCH(bool, across);
        QFETCH(bool, down);
        StartedMainWindow program;
        MainWindow& main = program.main;
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        if (resized)
            main.resize(designSize() - lessThanDesign - (main.frameGeometry().size() - main.size()));
        QCoreApplication::processEvents();
        QVERIFY(main.screen()->availableGeometry().contains(main.frameGeometry()));
        const auto* scroll = control<QScrollArea>(main, "pageScroll");
        QCOMPARE(scroll->horizontalScrollBar()->isVisible(), across);
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), down);
    }
};

QTEST_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
