// Windows on a desktop whose panel takes the top of the screen: the test starts an X server of its
// own whose root window says, as a window manager says it, that the free area begins below the
// panel. No window manager runs, so the windows have no frame.
#include "PlacedWindows.h"
#include "ProgramWindows.h"
#include "app/MainWindow.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/XvfbServer.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

// Xlib's macros clash with Qt's names: its headers come after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace tally;
using namespace tally::test;

namespace {

XvfbServer* xvfb = nullptr;
Display* desktop = nullptr; // the test's own connection, which says where the panel stands

// Says, as a window manager does, that a panel of the height takes the top of the screen: the
// root window's free area is all of the screen below it.
void putPanel(int height)
{
    Screen* screen = DefaultScreenOfDisplay(desktop);
    const Window root = RootWindowOfScreen(screen);
    const Atom supportedAtom = XInternAtom(desktop, "_NET_SUPPORTED", False);
    const Atom workArea = XInternAtom(desktop, "_NET_WORKAREA", False);
    const long supported[] = {long(supportedAtom), long(workArea)};
    XChangeProperty(desktop, root, supportedAtom, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
    const long area[] = {0, height, WidthOfScreen(screen), HeightOfScreen(screen) - height};
    XChangeProperty(desktop, root, workArea, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(area), 4);
    XSync(desktop, False);
}

// Puts the panel; true once the program's screen has it in its free area.
bool panelTakesTheTop(int height)
{
    putPanel(height);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QTest::qWaitFor(
        [&] { return screen->availableGeometry() == screen->geometry().adjusted(0, height, 0, 0); });
}

} // namespace

class TestTopPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!xvfb->installed)
            QSKIP("Xvfb is not installed: the test needs an X server whose free area it can set");
        QVERIFY2(xvfb->running(), "no Xvfb could start on a display from :41 to :49");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        desktop = XOpenDisplay(xvfb->name.constData());
        QVERIFY(desktop);
    }
    void cleanupTestCase()
    {
        if (desktop)
            XCloseDisplay(desktop);
    }

    void titleBarStaysBelowThePanel_data() { addPlacedWindowRows(); }
    // A panel taller than the room the formula leaves above the window: the window's top stands
    // just below the panel, across where the formula puts it.
    void titleBarStaysBelowThePanel()
    {
        QFETCH(ProgramWindow, window);
        QFETCH(int, leftShare);
        QFETCH(int, topShare);
        QVERIFY(panelTakesTheTop(150));
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> shown = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QPoint formula = byFormula(shown->frameGeometry().size(), leftShare, topShare);
        QVERIFY2(formula.y() < 150, "the formula must put the window's top behind the panel");
        QTRY_COMPARE(shown->frameGeometry().topLeft(), QPoint(formula.x(), 150));
        QVERIFY(shown->screen()->availableGeometry().contains(shown->frameGeometry()));
    }

    void mainWindowIsCentredOnTheFreeArea_data()
    {
        QTest::addColumn<int>("panel");
        QTest::newRow("a low panel: the window fits below it") << 24;
        QTest::newRow("a tall panel: the window is fitted below it") << 150;
    }
    // The main window with its frame is centred on the free area, not on the whole screen.
    void mainWindowIsCentredOnTheFreeArea()
    {
        QFETCH(int, panel);
        QVERIFY(panelTakesTheTop(panel));
        StartedMainWindow program;
        MainWindow& main = program.main;
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QRect free = main.screen()->availableGeometry();
        auto centred = [&] {
            const QSize outer = main.frameGeometry().size();
            return free.topLeft() +
                   QPoint((free.width() - outer.width()) / 2, (free.height() - outer.height()) / 2);
        };
        QTRY_COMPARE(main.frameGeometry().topLeft(), centred());
        QVERIFY(free.contains(main.frameGeometry()));
    }
};

int main(int argc, char** argv)
{
    // The server must run before the application connects to it.
    XvfbServer server("1366x768x24");
    xvfb = &server;
    server.chooseForApplication();
    QApplication app(argc, argv);
    TestTopPanel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toppanel.moc"
