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

// A name is read from its start, and a size too small to read shows nothing of it: a name too wide
// for its room is set smaller as wholeTextFont() would, but not below readableSize(), and what
// still does not fit is cut at the room's end with an ellipsis.
struct FittedText {
    QFont font;
    QString text; // as drawn: whole, or its start and "…"
};
FittedText readableText(const QFont& font, const QString& text, int room);

// The smallest size a name is set in, in the font's own unit (points, or pixels): three quarters
// of the font, so that a name still reads as one with the texts beside it, and not under 11 pixels,
// the smallest size a desktop sets Thai in, below which the marks above and below the letters run
// into them; never larger than the font itself.
double readableSize(const QFont& font);

} // namespace tally
