// The keyboard on a real X server: the numeric boxes' switch to US English and the CAPS and NUM
// panels of the status bar. The test starts its own Xvfb before the application connects to it.
#include "app/MainWindow.h"
#include "master/CustomersPage.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TestBook.h"
#include "support/XvfbServer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Xlib's macros clash with Qt's names: its headers come after every Qt header.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace tally;
using namespace tally::test;

namespace {

// Set by main before QApplication exists; it points at a server on main's stack that lives through
// the whole run.
XvfbServer* xvfb = nullptr;

} // namespace

class TestXKeyboard : public QObject {
    Q_OBJECT

    Display* probe = nullptr; // the test's own connection, to set and read the keyboard
    std::unique_ptr<TestBook> book;
    std::unique_ptr<ScriptedMessageBoxes> boxes;
    // Reset in cleanupTestCase, before the probe connection is closed.
    std::unique_ptr<MainWindow> window;
    CustomersPage* customers = nullptr;

    // setxkbmap replaces the server's layouts, and their order sets the group numbers: th,us makes
    // group 0 Thai and group 1 US English.
    void useLayouts(const QString& layouts)
    {
        const int code = QProcess::execute(QStringLiteral("setxkbmap"),
                                           {QStringLiteral("-display"), QString::fromLatin1(xvfb->name),
                                            QStringLiteral("-layout"), layouts});
        // A nonzero exit fails the test; that includes -2, which QProcess::execute returns when
        // setxkbmap cannot be started.
        QCOMPARE(code, 0);
    }
    int activeGroup()
    {
        // Reads the core keyboard's locked group over the test's own connection, which shows what
        // the application switched the server to.
        XkbStateRec state{};
        XkbGetState(probe, XkbUseCoreKbd, &state);
        return state.group;
    }
    void pressAndRelease(KeySym key)
    {
        // XTest fakes the press and release inside the server, so the application receives them as
        // real keys; XSync sends both before returning.
        const KeyCode code = XKeysymToKeycode(probe, key);
        XTestFakeKeyEvent(probe, code, True, CurrentTime);
        XTestFakeKeyEvent(probe, code, False, CurrentTime);
        XSync(probe, False);
    }

private slots:
    void initTestCase()
    {
        // Without Xvfb the whole test case is skipped, not failed.
        if (!xvfb->installed)
            QSKIP("Xvfb is not installed");
        QVERIFY2(xvfb->running(), "no Xvfb could start on a display from :41 to :49");
        // The application must be on xcb, connected to the Xvfb display, so that its layout switch
        // reaches the server the probe reads.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        probe = XOpenDisplay(xvfb->name.constData());
        QVERIFY(probe);

        book = std::make_unique<TestBook>();
        book->connect();
        boxes = std::make_unique<ScriptedMessageBoxes>();
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        control<QPushButton>(*window, "pageButton", MainWindow::Customers + 1)->click();
        customers = qobject_cast<CustomersPage*>(window->openPage(MainWindow::Customers));
        QVERIFY(customers);
    }
    void cleanupTestCase()
    {
        window.reset();
        if (probe)
            XCloseDisplay(probe);
    }

    void numericBoxSwitchesToUsEnglish_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Each row gives the layouts, the group locked first and the group expected after focus:
        // th,us at group 0 moves to 1, us,th moves to 0, and without a us layout (th, or th,de)
        // the group stays as it was.
        QTest::newRow("thai active") << QStringLiteral("th,us") << 0 << 1;
        QTest::newRow("us english already") << QStringLiteral("th,us") << 1 << 1;
        QTest::newRow("us english is the first group") << QStringLiteral("us,th") << 1 << 0;
        QTest::newRow("thai only") << QStringLiteral("th") << 0 << 0;
        QTest::newRow("thai and german") << QStringLiteral("th,de") << 0 << 0;
        QTest::newRow("german active, no us") << QStringLiteral("th,de") << 1 << 1;
    }
    void numericBoxSwitchesToUsEnglish()
    {
        QFETCH(QString, layouts);
        QFETCH(int, before);
        QFETCH(int, after);
        useLayouts(layouts);
        // Locks the starting group directly and syncs, so the check below sees it already applied.
        XkbLockGroup(probe, XkbUseCoreKbd, unsigned(before));
        XSync(probe, False);
        QCOMPARE(activeGroup(), before);

        control<QLineEdit>(*customers, "nameBox")->setFocus();
        // Focus arrives only once the window system delivers it, so the check retries until it
        // has.
        QTRY_VERIFY(control<QLineEdit>(*customers, "nameBox")->hasFocus());
        QCOMPARE(activeGroup(), before); // a text box leaves the layout alone
        control<QLineEdit>(*customers, "contactBox")->setFocus();
        QTRY_VERIFY(control<QLineEdit>(*customers, "contactBox")->hasFocus());
        // contactBox is the numeric box: gaining focus locks the US English group when the layouts
        // include one.
        QCOMPARE(activeGroup(), after);
        control<QLineEdit>(*customers, "nameBox")->setFocus(); // leaving the box switches nothing back
        QTRY_VERIFY(control<QLineEdit>(*customers, "nameBox")->hasFocus());
        QCOMPARE(activeGroup(), after);
    }

    void lockPanelsFollowTheKeyboard_data()
    {
        QTest::addColumn<KeySym>("key");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("lit");
        QTest::newRow("caps lock") << KeySym(XK_Caps_Lock) << 1 << QStringLiteral("CAPS");
        QTest::newRow("num lock") << KeySym(XK_Num_Lock) << 2 << QStringLiteral("NUM");
    }
    void lockPanelsFollowTheKeyboard()
    {
        QFETCH(KeySym, key);
        QFETCH(int, panel);
        QFETCH(QString, lit);
        useLayouts(QStringLiteral("th,us"));
        QLabel* shown = control<QLabel>(*window, "statusPanel", panel + 1);
        // Starts from an unlit panel; each press toggles the lock, so the second press returns the
        // keyboard to where it began for the next row.
        QTRY_COMPARE(shown->text(), QString());
        pressAndRelease(key);
        QTRY_COMPARE(shown->text(), lit);
        pressAndRelease(key);
        QTRY_COMPARE(shown->text(), QString());
    }
};

int main(int argc, char** argv)
{
    // The server must run before the application connects to it.
    XvfbServer server;
    xvfb = &server;
    // Must run before QApplication is constructed, because QApplication opens its display
    // connection at that point.
    server.chooseForApplication();
    QApplication app(argc, argv);
    TestXKeyboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xkeyboard.moc"
