// Run on screens smaller than the main window's design (support/screens/): a 1920 x 1080 screen
// at 200 % and a 1366 x 768 laptop at 125 %.
#include "ProgramWindows.h"
#include "app/MainWindow.h"
#include "entry/ShortcutKeysWindow.h"
#include "platform/Twips.h"
#include "support/Controls.h"
#include "support/ScriptedMessageBoxes.h"
#include "widgets/Page.h"
#include "widgets/PageHost.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tally;
using namespace tally::test;

namespace {

// Every control of a page, each by its place in the page's tree, with its place on the page.
using Places = QMap<QString, QRect>;

QString keyOf(const QWidget* control, const QWidget* page)
{
    QStringList path;
    for (const QWidget* at = control; at && at != page; at = at->parentWidget()) {
        const QString name = at->objectName();
        const int index = at->parentWidget() ? int(at->parentWidget()->children().indexOf(at)) : 0;
        path.prepend(
            name.isEmpty()
                ? QStringLiteral("%1#%2").arg(QString::fromLatin1(at->metaObject()->className())).arg(index)
                : name);
    }
    return path.join(QLatin1Char('/'));
}

Places placesOf(const QWidget& page)
{
    Places places;
    for (const QWidget* control : page.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&page))
            places.insert(keyOf(control, &page), QRect(control->mapTo(&page, QPoint(0, 0)), control->size()));
    }
    return places;
}

// A container whose controls the page places itself, as opposed to the parts of a control.
bool placesItsControls(const QWidget* parent, const QWidget* page)
{
    const QString kind = QString::fromLatin1(parent->metaObject()->className());
    return parent == page || kind == QLatin1String("QWidget") || kind == QLatin1String("QFrame") ||
           kind == QLatin1String("QGroupBox");
}

// The controls of one container that lie over each other, as "a over b".
QStringList overlaps(const QWidget& page)
{
    QStringList found;
    QList<QWidget*> containers = page.findChildren<QWidget*>();
    containers << const_cast<QWidget*>(&page);
    for (const QWidget* container : containers) {
        if (!container->isVisibleTo(&page) && container != &page)
            continue;
        if (!placesItsControls(container, &page))
            continue;
        const QList<QWidget*> controls = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < controls.size(); ++i) {
            for (int j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->isVisibleTo(&page) && controls[j]->isVisibleTo(&page) &&
                    controls[i]->geometry().intersects(controls[j]->geometry()))
                    found << keyOf(controls[j], &page) + QStringLiteral(" over ") + keyOf(controls[i], &page);
            }
        }
    }
    return found;
}

// The window with its frame lies within the screen's free area, its title bar on the screen.
bool fitsTheScreen(const QWidget& window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// A control shows within the area as much of it as its window holds (a control reaching past
// the window's edge by design is cut there too): whole, or as much as the area has room for.
bool shownWithin(const QWidget& control, const QWidget& window, const QWidget& area)
{
    const QRect inWindow =
        QRect(control.mapTo(&window, QPoint(0, 0)), control.size()).intersected(window.rect());
    const QRect place(area.mapFromGlobal(window.mapToGlobal(inWindow.topLeft())), inWindow.size());
    const QRect shown = place.intersected(area.rect());
    return shown.width() == std::min(place.width(), area.width()) &&
           shown.height() == std::min(place.height(), area.height());
}

// The page area shows the page from its top left, or as little further as shows the control that has
// the focus: one step back on either scroll bar would hide it.
bool opensNearTopLeft(QScrollArea& area, const QWidget& page)
{
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || !shownWithin(*focused, page, *area.viewport()))
        return false;
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        const int value = bar->value();
        if (value == 0)
            continue;
        bar->setValue(value - 1);
        const bool stillShown = shownWithin(*focused, page, *area.viewport());
        bar->setValue(value);
        if (stillShown)
            return false;
    }
    return true;
}

// The controls the keyboard reaches.
QList<QWidget*> focusable(const QWidget& window)
{
    QList<QWidget*> found;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(&window) &&
            control->isEnabled() && !control->focusProxy())
            found << control;
    }
    return found;
}

// Each control that the keyboard reaches shows within the area once it has the focus.
QStringList unreached(QWidget& window, const QWidget& area)
{
    QStringList faults;
    for (QWidget* control : focusable(window)) {
        control->clearFocus(); // so that the one that has the focus takes it again
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!shownWithin(*control, window, area))
            faults << keyOf(control, &window);
    }
    return faults;
}

enum class PageCase { BetEntry, Customers, Exposure, ExposureWithBar, ResultCheck, History };

int pageIndex(PageCase which)
{
    switch (which) {
    case PageCase::BetEntry:
        return MainWindow::BetEntry;
    case PageCase::Customers:
        return MainWindow::Customers;
    case PageCase::Exposure:
    case PageCase::ExposureWithBar:
        return MainWindow::Exposure;
    case PageCase::ResultCheck:
        return MainWindow::ResultCheck;
    case PageCase::History:
        return MainWindow::History;
    }
    return 0;
}

Page* openPage(MainWindow& main, PageCase which)
{
    const int index = pageIndex(which);
    control<QPushButton>(main, "pageButton", index + 1)->click();
    if (which == PageCase::ExposureWithBar)
        control<QPushButton>(main, "showBarButton")->click();
    QCoreApplication::processEvents();
    return main.openPage(index);
}

QSize designSize()
{
    return {twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips)};
}

// What a page shows: its controls' places and what lies over what.
struct PageLook {
    Places places;
    QStringList overlaps;
};

PageLook lookOf(const QWidget& page)
{
    return {placesOf(page), overlaps(page)};
}

// The page in a main window of the outer size, which the offscreen screen does not limit.
PageLook lookAt(PageCase which, QSize outer)
{
    MainWindow main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return {};
    main.resize(outer - (main.frameGeometry().size() - main.size()));
    QCoreApplication::processEvents();
    const Page* shown = openPage(main, which);
    return shown ? lookOf(*shown) : PageLook{};
}

// How far an image differs from another of its size: the share of pixels whose colour differs
// more than anti-aliasing alone would make it.
double differingShare(const QImage& one, const QImage& other)
{
    const QImage a = one.convertToFormat(QImage::Format_ARGB32);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32).scaled(a.size());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            differing += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                   std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())}) > 48;
        }
    }
    return double(differing) / (a.width() * a.height());
}

} // namespace

Q_DECLARE_METATYPE(PageCase)

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(screen.width() < designSize().width() || screen.height() < designSize().height(),
                 "the test needs a screen smaller than the main window's design");
    }

    void pageKeepsItsDesignPlaces_data()
    {
        QTest::addColumn<PageCase>("page");
        QTest::newRow("bet entry") << PageCase::BetEntry;
        QTest::newRow("customers") << PageCase::Customers;
        QTest::newRow("exposure review") << PageCase::Exposure;
        QTest::newRow("exposure review, max-loss bar shown") << PageCase::ExposureWithBar;
        QTest::newRow("result check") << PageCase::ResultCheck;
        QTest::newRow("history") << PageCase::History;
    }
    // The main window fitted to the small screen lays each page out for a window no smaller than
    // the design: nothing lies over anything it does not lie over in a window of the design
    // size, the controls stand where they stand in a window that shows the page whole, and the
    // page area scrolls every control the keyboard reaches into view.
    void pageKeepsItsDesignPlaces()
    {
        QFETCH(PageCase, page);
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        PageLook fitted;
        QSize laidOutFor;
        {
            MainWindow main;
            main.start();
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            QVERIFY(fitsTheScreen(main));
            Page* shown = openPage(main, page);
            QVERIFY(shown);
            QVERIFY(opensNearTopLeft(*control<QScrollArea>(main, "pageScroll"), *shown));
            fitted = lookOf(*shown);
            laidOutFor = QSize(twipsToPixels(main.widthTwips()), twipsToPixels(main.heightTwips()));
            const QStringList faults =
                unreached(*shown, *control<QScrollArea>(main, "pageScroll")->viewport());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
        QStringList added = fitted.overlaps;
        for (const QString& overlap : lookAt(page, designSize()).overlaps)
            added.removeAll(overlap);
        QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
        QVERIFY(laidOutFor.width() >= designSize().width() && laidOutFor.height() >= designSize().height());
        QCOMPARE(fitted.places, lookAt(page, laidOutFor).places);
        QCOMPARE(boxes.count(), 0);
    }

    void windowFitsTheScreen_data()
    {
        QTest::addColumn<ProgramWindow>("window");
        QTest::newRow("settings") << ProgramWindow::Settings;
        QTest::newRow("shortcut picture") << ProgramWindow::ShortcutPicture;
        QTest::newRow("lay-off dialog") << ProgramWindow::LayOff;
        QTest::newRow("laid-off list") << ProgramWindow::LaidOff;
        QTest::newRow("risk analysis at opening") << ProgramWindow::RiskAtOpening;
        QTest::newRow("risk analysis, top") << ProgramWindow::RiskTop;
        QTest::newRow("risk analysis, bottom") << ProgramWindow::RiskBottom;
        QTest::newRow("number check") << ProgramWindow::NumberCheck;
        QTest::newRow("exposure report") << ProgramWindow::ExposureReport;
        QTest::newRow("winners report") << ProgramWindow::WinnersReport;
        QTest::newRow("laid-off report") << ProgramWindow::LaidOffReport;
    }
    // Each window opens within the screen's free area, its title bar on the screen, and what
    // does not fit scrolls: every control the keyboard reaches can be brought into view.
    void windowFitsTheScreen()
    {
        QFETCH(ProgramWindow, window);
        ProgramBook book;
        ScriptedMessageBoxes boxes;
        const std::unique_ptr<QWidget> shown = openWindow(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QVERIFY2(fitsTheScreen(*shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(shown->frameGeometry().x())
                                                       .arg(shown->frameGeometry().y())
                                                       .arg(shown->frameGeometry().width())
                                                       .arg(shown->frameGeometry().height())));
        // A window that scrolls holds its controls on a sheet of their whole size.
        const auto* scroll = shown->findChild<QScrollArea*>(QStringLiteral("windowScroll"));
        const QStringList faults =
            scroll ? unreached(*scroll->widget(), *scroll->viewport()) : unreached(*shown, *shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void picturesAreDrawnAtTheScreensRatio_data()
    {
        QTest::addColumn<bool>("shortcutPicture");
        QTest::newRow("shortcut picture") << true;
        QTest::newRow("the i beside the shortcut link") << false;
    }
    // A picture the program draws shows as sharp as the text beside it: at the screen's ratio of
    // device pixels, not drawn for one pixel a point and stretched.
    void picturesAreDrawnAtTheScreensRatio()
    {
        QFETCH(bool, shortcutPicture);
        ProgramBook book;
        MainWindow main;
        main.start();
        main.show();
        QPointer<QWidget> window = &main;
        if (shortcutPicture)
            window = ShortcutKeysWindow::showOne();
        else
            openPage(main, PageCase::BetEntry);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget* picture = control<QWidget>(*window, shortcutPicture ? "keyPicture" : "shortcutIcon");
        QCOMPARE(picture->size(), shortcutPicture ? QSize(541, 522) : QSize(16, 16));
        const qreal ratio = window->devicePixelRatioF();
        QVERIFY2(ratio > 1, "the test needs a screen of more device pixels than points");
        const QImage shown = picture->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QImage onePerPoint(picture->size(), QImage::Format_ARGB32_Premultiplied);
        onePerPoint.fill(Qt::transparent);
        picture->render(&onePerPoint);
        QVERIFY2(differingShare(shown, onePerPoint) > 0.01,
                 "the picture is a stretched one of one pixel a point");
        if (shortcutPicture) {
            QVERIFY(differingShare(shown, ShortcutKeysWindow::picture(ratio)) < 0.001);
            window->close();
        }
    }
};

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
