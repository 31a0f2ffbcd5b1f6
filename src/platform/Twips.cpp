/*
 * Converts between twips and pixels at the primary screen's horizontal logical DPI, or 96 when
 * there is no screen. At 96 DPI, 1440 twips give 96 pixels.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tally {

namespace {
double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}
} // namespace

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips * logicalDpi() / kTwipsPerInch));
}

void placeTwips(QWidget* control, double left, double top, double width, double height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // Rounding each edge: at 96 DPI, left 10 and width 10 give x 1 (0.67 rounded) and a right edge
    // of 1 (1.33 rounded), so the width is 0.
    control->setGeometry(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

double pixelsToTwips(int pixels)
{
    // Not rounded, so it returns fractions of a twip.
    return pixels * kTwipsPerInch / logicalDpi();
}

} // namespace tally
