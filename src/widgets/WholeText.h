#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace tally {

// Texts are shown whole: a figure cut at either edge, or elided, is a wrong figure. A place that
// can grow takes the width textWidth() gives; one that cannot draws its text in wholeTextFont().

// The width in pixels the text takes in the font, rounded up.
int textWidth(const QFont& font, const QString& text);
int textWidth(const QFontMetricsF& metrics, const QString& text);

// The font that shows the text whole within `room` pixels: the font itself when the text fits,
// else the same face in the largest size, a quarter point (or a pixel) at a time, that fits.
QFont wholeTextFont(const QFont& font, const QString& text, int room);

} // namespace tally
