/*
 * Checks that ShowKey is a single window: showOne hands back the same visible window until it
 * closes. Closing it by its button or its close box clears openWindow and lets the window be
 * deleted. cleanup closes any window left open and flushes deferred deletes, so each test starts
 * with none.
 */
#include "app/ShowKey.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace tally;

namespace {

int openShowKeys()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<ShowKey*>(window) && window->isVisible() ? 1 : 0;
    return count;
}

void releaseClosed()
{
    // Delivers pending deleteLater requests now, so a closed window that asked to be deleted is
    // destroyed and QPointers to it turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestShowKey : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        if (ShowKey::openWindow())
            ShowKey::openWindow()->close();
        releaseClosed();
    }

    void openedTwiceIsOneWindow()
    {
        ShowKey* first = ShowKey::showOne();
        ShowKey* second = ShowKey::showOne();
        QCOMPARE(second, first);
        QCOMPARE(openShowKeys(), 1);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("คีย์ลัด"));
        QCOMPARE(first->Command2->text(), QStringLiteral("ออกจากหน้านี้"));
    }

    void placedAThirdAcrossAndHalfwayDown()
    {
        ShowKey* window = ShowKey::showOne();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Expected place: a third of the spare width across and half the spare height down,
        // allowed within 2 pixels.
        const QPoint expected((screen.width() - window->width()) / 3,
                              (screen.height() - window->height()) / 2);
        QVERIFY((window->pos() - expected).manhattanLength() <= 2);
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
        QPointer<ShowKey> window = ShowKey::showOne();
        if (byButton)
            QTest::mouseClick(window->Command2, Qt::LeftButton);
        else
            window->close();
        QCOMPARE(ShowKey::openWindow(), nullptr);
        releaseClosed();
        QVERIFY(window.isNull());
    }

    void reopenedAfterCloseIsPlacedAgain()
    {
        ShowKey* first = ShowKey::showOne();
        const QPoint placed = first->pos();
        // Moved 37 by 23 before closing, so finding the reopened window back at the placed point
        // shows placement ran again.
        first->move(placed + QPoint(37, 23));
        QTest::mouseClick(first->Command2, Qt::LeftButton);
        ShowKey* again = ShowKey::showOne();
        releaseClosed();
        QCOMPARE(again->pos(), placed);
        QCOMPARE(openShowKeys(), 1);
    }

    void pictureIsDrawnAtItsSize()
    {
        const QImage picture = ShowKey::picture();
        QCOMPARE(picture.size(), QSize(541, 522));
        QCOMPARE(picture.depth(), 24);
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        bool hasBlack = false;
        for (int y = 0; y < picture.height() && !hasBlack; ++y)
            for (int x = 0; x < picture.width() && !hasBlack; ++x)
                hasBlack = picture.pixelColor(x, y) == QColor(Qt::black);
        QVERIFY(hasBlack);

        ShowKey* window = ShowKey::showOne();
        QCOMPARE(window->Image1->size(), QSize(541, 522));
        // Command2 starts just below the 522-pixel picture and reaches past both sides of the
        // window.
        QCOMPARE(window->Command2->y(), 522);
        QVERIFY(window->Command2->x() < 0 && window->Command2->geometry().right() >= window->width());
    }
};

QTEST_MAIN(TestShowKey)
#include "tst_showkey.moc"
