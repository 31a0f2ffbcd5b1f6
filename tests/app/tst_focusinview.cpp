// Run on screens smaller than the main window's design (support/screens/): the control that has the
// keyboard focus shows within the part of its window that scrolls, however it got the focus.
#include "ProgramWindows.h"
#include "app/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "widgets/Page.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <tuple>

using namespace tally;
using namespace tally::test;

namespace {

void waitForScrolls()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool activated(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The window as a user meets it, active; the main window as the program starts it, fitted to the
// screen, with the page of the number open.
std::unique_ptr<QWidget> open(ProgramWindow which, int page)
{
    std::unique_ptr<QWidget> window;
    if (which == ProgramWindow::Main || which == ProgramWindow::ExposureWithBar) {
        auto main = std::make_unique<MainWindow>();
        main->start();
        main->show();
        if (!activated(*main))
            return nullptr;
        const bool withBar = which == ProgramWindow::ExposureWithBar;
        control<QPushButton>(*main, "pageButton", (withBar ? MainWindow::Exposure : page) + 1)->click();
        if (withBar)
            control<QPushButton>(*main, "showBarButton")->click();
        window = std::move(main);
    } else {
        window = openWindow(which);
        if (!activated(*window))
            return nullptr;
    }
    waitForScrolls();
    return window;
}

// The part of the window that scrolls: the main window's page area, a window's sheet of controls;
// none where the window shows whole.
const QScrollArea* scrollingPart(const QWidget& window)
{
    if (const auto* pages = window.findChild<QScrollArea*>(QStringLiteral("pageScroll")))
        return pages;
    return window.findChild<QScrollArea*>(QStringLiteral("windowScroll"));
}

// What a control is called in a fault: its name, else the name a screen reader gives it.
QString nameOf(const QWidget* control)
{
    if (!control)
        return QStringLiteral("nothing");
    if (!control->objectName().isEmpty())
        return control->objectName();
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    return QString::fromLatin1(control->metaObject()->className());
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The control's place in the view of the part that scrolls. As much of it counts as its page or sheet
// holds (a control reaching past the page's edge by design is cut there too).
QRect placeInView(const QWidget& control, const QScrollArea& area)
{
    const QWidget* page = area.widget();
    for (const QWidget* at = &control; at != area.widget(); at = at->parentWidget()) {
        if (qobject_cast<const Page*>(at))
            page = at;
    }
    const QRect onPage = QRect(control.mapTo(page, QPoint(0, 0)), control.size()).intersected(page->rect());
    return {page->mapTo(area.viewport(), onPage.topLeft()), onPage.size()};
}

// A control shows in the view whole, or where the view is smaller as much of it as the view holds.
bool showsIn(const QRect& place, const QRect& view)
{
    const QRect shown = place.intersected(view);
    return shown.width() == std::min(place.width(), view.width()) &&
           shown.height() == std::min(place.height(), view.height());
}

// "" when the control that has the keyboard focus shows in its window, else what is wrong.
QString focusFault(const QWidget& window)
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || !window.isAncestorOf(focused))
        return QStringLiteral("the focus is on %1, not in the window").arg(nameOf(focused));
    const QScrollArea* area = scrollingPart(window);
    QRect place(focused->mapTo(&window, QPoint(0, 0)), focused->size());
    QRect view = window.rect();
    if (area && area->widget()->isAncestorOf(focused)) {
        place = placeInView(*focused, *area);
        view = area->viewport()->rect();
    }
    if (showsIn(place, view))
        return {};
    return QStringLiteral("%1 at %2, the view %3").arg(nameOf(focused), rectText(place), rectText(view));
}

QPoint scrolledTo(const QScrollArea& area)
{
    return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
}

// Stands in for the message boxes the way a real box takes the keyboard: a window of its own is
// active while it shows, and the window manager activates the main window again once the program
// has gone on. Records the texts; answers OK.
class BoxesThatTakeTheKeyboard final : public MessageBoxes {
public:
    explicit BoxesThatTakeTheKeyboard(QWidget& main)
        : main_(main)
    {
        setMessageBoxes(this);
    }
    ~BoxesThatTakeTheKeyboard() override { setMessageBoxes(nullptr); }

    MsgAnswer show(const Message& message) override
    {
        texts << message.text;
        QDialog box;
        box.setWindowTitle(message.title);
        box.show();
        activeWhileShown = activated(box);
        box.hide();
        QMetaObject::invokeMethod(
            &main_, [main = &main_] { main->activateWindow(); }, Qt::QueuedConnection);
        return MsgAnswer::Ok;
    }

    QStringList texts;
    bool activeWhileShown = false;

private:
    QWidget& main_;
};

// A row for each of the main window's pages, one of them also in the state that changes its focus
// chain, and for each window whose controls scroll on one of the small screens; with the directions
// of the Tab key, a row for each direction, where the window has more than one control.
void addShownRows(bool tabDirections)
{
    using P = ProgramWindow;
    QTest::addColumn<ProgramWindow>("window");
    QTest::addColumn<int>("page");
    if (tabDirections)
        QTest::addColumn<bool>("forward");
    const std::initializer_list<std::tuple<const char*, ProgramWindow, int>> shown{
        {"bet entry", P::Main, MainWindow::BetEntry},
        {"customers", P::Main, MainWindow::Customers},
        {"exposure review", P::Main, MainWindow::Exposure},
        {"exposure review, max-loss bar shown", P::ExposureWithBar, -1},
        {"result check", P::Main, MainWindow::ResultCheck},
        {"history", P::Main, MainWindow::History},
        {"settings", P::Settings, -1},
        {"shortcut picture", P::ShortcutPicture, -1},
        {"lay-off dialog", P::LayOff, -1},
        {"risk analysis", P::RiskTop, -1}};
    for (const auto& [name, window, page] : shown) {
        if (!tabDirections) {
            QTest::addRow("%s", name) << window << page;
        } else if (window != P::ShortcutPicture) {
            QTest::addRow("%s, Tab", name) << window << page << true;
            QTest::addRow("%s, Shift+Tab", name) << window << page << false;
        }
    }
}

} // namespace

class TestFocusInView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(screen.width() < twipsToPixels(kDesignWidthTwips) ||
                     screen.height() < twipsToPixels(kDesignHeightTwips),
                 "the test needs a screen smaller than the main window's design");
    }

    void tabWalk_data() { addShownRows(true); }
    // Twice round the focus chain, the wrap from the last control to the first included: after every
    // press the control that has the focus shows.
    void tabWalk()
    {
        QFETCH(ProgramWindow, window);
        QFETCH(int, page);
        QFETCH(bool, forward);
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> shown = open(window, page);
        QVERIFY(shown);
        const QWidget* start = QApplication::focusWidget();
        QVERIFY(start);
        QStringList faults;
        int rounds = 0;
        bool atStart = true;
        for (int press = 1; press <= 100 && rounds < 2; ++press) {
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            waitForScrolls();
            if (const QString fault = focusFault(*shown); !fault.isEmpty())
                faults << QStringLiteral("press %1: %2").arg(press).arg(fault);
            const bool backAtStart = QApplication::focusWidget() == start;
            rounds += backAtStart && !atStart;
            atStart = backAtStart;
        }
        QVERIFY2(rounds == 2,
                 qPrintable(QStringLiteral("the focus never came back round to %1; it stays in %2")
                                .arg(nameOf(start), nameOf(QApplication::focusWidget()))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(boxes.count(), 0);
    }

    void windowOpensWithItsFocusInView_data() { addShownRows(false); }
    // Where the page's or window's top left and the control that takes the focus as it opens cannot
    // both show, the focus wins: the first key typed goes where the user sees it.
    void windowOpensWithItsFocusInView()
    {
        QFETCH(ProgramWindow, window);
        QFETCH(int, page);
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> shown = open(window, page);
        QVERIFY(shown);
        const QString fault = focusFault(*shown);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The result check refuses to run with an empty box and puts the focus in it once its message
    // has closed, the page scrolled down to the process button.
    void boxFocusedAfterAMessageShows()
    {
        ProgramBook book;
        const std::unique_ptr<QWidget> main = open(ProgramWindow::Main, MainWindow::ResultCheck);
        QVERIFY(main);
        BoxesThatTakeTheKeyboard boxes(*main);
        auto* process = control<QPushButton>(*main, "processButton");
        process->setFocus(Qt::TabFocusReason);
        waitForScrolls();
        const auto* firstBox = control<QLineEdit>(*main, "digitBox1");
        QVERIFY(!showsIn(placeInView(*firstBox, *scrollingPart(*main)),
                         scrollingPart(*main)->viewport()->rect()));
        QTest::keyClick(process, Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        waitForScrolls();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("กรุณาระบุ ( เลข ) ที่ต้องการ  ก่อนประมวลผล")});
        QVERIFY(boxes.activeWhileShown);
        QCOMPARE(QApplication::focusWidget(), firstBox);
        const QString fault = focusFault(*main);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A click on a list that shows in part leaves the page where it is: a list moved between the two
    // clicks of a double click would take another row.
    void clickedListStaysPut()
    {
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> main = open(ProgramWindow::Main, MainWindow::Exposure);
        QVERIFY(main);
        const QScrollArea& area = *scrollingPart(*main);
        auto* list = control<QAbstractItemView>(*main, "listView1");
        QVERIFY(!showsIn(placeInView(*list, area), area.viewport()->rect()));
        const QPoint before = scrolledTo(area);
        const QRect row = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        waitForScrolls();
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(scrolledTo(area), before);
    }

    // A window activated again shows the part of it the user scrolled to, the control that has the
    // focus out of view included.
    void windowActivatedAgainKeepsItsView()
    {
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> main = open(ProgramWindow::Main, MainWindow::BetEntry);
        QVERIFY(main);
        const QScrollArea& area = *scrollingPart(*main);
        area.verticalScrollBar()->setValue(0);
        area.horizontalScrollBar()->setValue(0);
        QVERIFY(!focusFault(*main).isEmpty());
        QWidget other;
        other.show();
        QVERIFY(activated(other));
        QVERIFY(activated(*main));
        waitForScrolls();
        QCOMPARE(scrolledTo(area), QPoint(0, 0));
    }
};

QTEST_MAIN(TestFocusInView)
#include "tst_focusinview.moc"
