#pragma once

// The windows the program places on the screen: the main window as the program starts it, the
// windows placed by a formula, and where that formula puts one.

#include "ProgramWindows.h"
#include "app/MainWindow.h"
#include "platform/Twips.h"
#include "support/ScriptedMessageBoxes.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QtTest>

#include <cmath>

namespace tally::test {

// The main window started as the program starts it, on the program's book, and shown.
struct StartedMainWindow {
    StartedMainWindow()
    {
        main.start();
        main.show();
    }

    ProgramBook book;
    ScriptedMessageBoxes boxes;
    MainWindow main;
};

// The windows placed by a formula, each with its shares of the screen: the free width shared out
// 1 : leftShare - 1 to the left and right of the window, the free height 1 : topShare - 1 above
// and below it.
inline void addPlacedWindowRows()
{
    QTest::addColumn<ProgramWindow>("window");
    QTest::addColumn<int>("leftShare");
    QTest::addColumn<int>("topShare");
    QTest::newRow("settings") << ProgramWindow::Settings << 2 << 3;
    QTest::newRow("risk analysis") << ProgramWindow::RiskAtOpening << 2 << 3;
    QTest::newRow("lay-off dialog") << ProgramWindow::LayOff << 2 << 3;
    QTest::newRow("laid-off list") << ProgramWindow::LaidOff << 2 << 3;
    QTest::newRow("number check") << ProgramWindow::NumberCheck << 2 << 3;
    QTest::newRow("report viewer") << ProgramWindow::ExposureReport << 2 << 3;
    QTest::newRow("shortcut picture") << ProgramWindow::ShortcutPicture << 3 << 2;
}

// Where the formula puts the top left corner of a window whose outer size, frame included, is
// given: in whole twips, each difference rounded to a whole twip before it is divided.
inline QPoint byFormula(QSize outer, int leftShare, int topShare)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const long left = std::lround(pixelsToTwips(screen.width() - outer.width())) / leftShare;
    const long top = std::lround(pixelsToTwips(screen.height() - outer.height())) / topShare;
    return screen.topLeft() + QPoint(twipsToPixels(double(left)), twipsToPixels(double(top)));
}

} // namespace tally::test
