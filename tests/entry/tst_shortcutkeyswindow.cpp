/*
 * Checks that the shortcut-keys window behaves as one non-modal top-level window. showOne returns
 * the single open instance, openWindow reports it, and closing it releases the widget. The helper
 * openShowKeys counts visible instances among top-level widgets. releaseClosed flushes deferred
 * deletes, so a closed window is really destroyed before a check runs. cleanup closes any window
 * still open and flushes, so each test starts with none. The rest covers the accessible role and
 * name, the placement on the primary screen, the picture's pixels, and where the picture and
 * button sit.
 */
#include "entry/ShortcutKeysWindow.h"
#include "platform/Twips.h"
#include "support/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// Counts only visible ShortcutKeysWindow instances. A window that close() has hidden but that is
// not yet deleted is not counted.
int openShowKeys()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<ShortcutKeysWindow*>(window) && window->isVisible() ? 1 : 0;
    return count;
}

void releaseClosed()
{
    // Delivers every pending deleteLater now. Without this, a closed window lingers until an event
    // loop runs, and QPointer checks would still see it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestShortcutKeysWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // openWindow is null when nothing is open, so the close runs only when a window exists.
        if (ShortcutKeysWindow::openWindow())
            ShortcutKeysWindow::openWindow()->close();
        releaseClosed();
    }

    void openedTwiceIsOneWindow()
    {
        ShortcutKeysWindow* first = ShortcutKeysWindow::showOne();
        // A second showOne must hand back the same pointer instead of building another window.
        ShortcutKeysWindow* second = ShortcutKeysWindow::showOne();
        QCOMPARE(second, first);
        QCOMPARE(openShowKeys(), 1);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("คีย์ลัด"));
        QCOMPARE(control<QPushButton>(*first, "closeButton")->text(), QStringLiteral("ออกจากหน้านี้"));
    }

    // A screen reader is told a window opened: one of its own, not a filler within another.
    void readAsAWindow()
    {
        ShortcutKeysWindow* window = ShortcutKeysWindow::showOne();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Window);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("คีย์ลัด"));
        // The window needs at least two accessible children, so the screen reader can reach its
        // contents.
        QVERIFY(read->childCount() >= 2); // the picture and the button
    }

    void placedAThirdAcrossAndHalfwayDown()
    {
        ShortcutKeysWindow* window = ShortcutKeysWindow::showOne();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window with its frame, once the frame is known.
        const QSize outer = window->frameGeometry().size();
        // The spare room is split one third to the left and one half above. For example, on a
        // 1920x1080 screen with a 545x600 frame this gives x = 1375/3 = 458 and y = 480/2 = 240.
        const QPoint expected((screen.width() - outer.width()) / 3, (screen.height() - outer.height()) / 2);
        // QTRY_VERIFY keeps retrying until placement settles. Up to 2 pixels of Manhattan distance
        // are allowed for rounding.
        QTRY_VERIFY((window->frameGeometry().topLeft() - expected).manhattanLength() <= 2);
    }

    void closingReleasesTheWindow_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("its button") << true;
        QTest::newRow("its close box") << false;
    }
    void closingReleasesTheWindow()
    {
        QFETCH(bool, byButton);
        // A QPointer turns null once the widget is destroyed, so the final check can see that the
        // window was deleted.
        QPointer<ShortcutKeysWindow> window = ShortcutKeysWindow::showOne();
        if (byButton)
            QTest::mouseClick(control<QPushButton>(*window, "closeButton"), Qt::LeftButton);
        else
            window->close();
        // openWindow must be cleared as soon as the window closes, before deferred deletion has
        // run.
        QCOMPARE(ShortcutKeysWindow::openWindow(), nullptr);
        releaseClosed();
        QVERIFY(window.isNull());
    }

    void reopenedAfterCloseIsPlacedAgain()
    {
        ShortcutKeysWindow* first = ShortcutKeysWindow::showOne();
        const QPoint placed = first->pos();
        // The window is moved 37,23 away from its first position before closing. A reopened window
        // must return to the computed spot, not to where it was left.
        first->move(placed + QPoint(37, 23));
        QTest::mouseClick(control<QPushButton>(*first, "closeButton"), Qt::LeftButton);
        // This runs before releaseClosed, while the old window is still pending deletion. A new
        // visible window must open anyway, and it must be the only visible one.
        ShortcutKeysWindow* again = ShortcutKeysWindow::showOne();
        releaseClosed();
        QCOMPARE(again->pos(), placed);
        QCOMPARE(openShowKeys(), 1);
    }

    void pictureIsDrawnAtItsSize()
    {
        // The picture is checked without any window: its size is 541x522, its depth 24 bits, its
        // top-left pixel white, and at least one pixel is black.
        const QImage picture = ShortcutKeysWindow::picture();
        QCOMPARE(picture.size(), QSize(541, 522));
        QCOMPARE(picture.depth(), 24);
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        bool hasBlack = false;
        // Both loop conditions test hasBlack, so the scan stops at the first black pixel found.
        for (int y = 0; y < picture.height() && !hasBlack; ++y)
            for (int x = 0; x < picture.width() && !hasBlack; ++x)
                hasBlack = picture.pixelColor(x, y) == QColor(Qt::black);
        QVERIFY(hasBlack);
    }

    // The picture and the button show whole: nothing of them lies outside the window.
    void pictureAndButtonShowWhole()
    {
        ShortcutKeysWindow* window = ShortcutKeysWindow::showOne();
        // The picture sits at the origin at its own size. The button spans the full width below
        // row 522 and fills the rest of the height.
        QCOMPARE(control<QWidget>(*window, "keyPicture")->geometry(), QRect(0, 0, 541, 522));
        QCOMPARE(control<QPushButton>(*window, "closeButton")->geometry(),
                 QRect(0, 522, window->width(), window->height() - 522));
        // The window's height is the picture's 522 rows plus a 615-twip button height converted to
        // pixels.
        QCOMPARE(window->size(), QSize(541, 522 + twipsToPixels(615)));
        // The caption, measured in the button's own font, must be narrower than the button, so the
        // text is not clipped.
        QVERIFY(control<QPushButton>(*window, "closeButton")
                    ->fontMetrics()
                    .horizontalAdvance(control<QPushButton>(*window, "closeButton")->text()) <
                control<QPushButton>(*window, "closeButton")->width());
    }
};

QTEST_MAIN(TestShortcutKeysWindow)
#include "tst_shortcutkeyswindow.moc"
