#include "widgets/WholeText.h"

#include "platform/Twips.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

constexpr double kReadableShare = 0.75;
constexpr int kReadablePixels = 11;

// Fonts are sized in points, or in pixels where a size in pixels was set.
double sizeOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

// Sizes step by a quarter point, or by a pixel.
double stepOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? 0.25 : 1;
}

QFont resized(const QFont& font, double size)
{
    QFont smaller = font;
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(size);
    else
        smaller.setPixelSize(static_cast<int>(size));
    return smaller;
}

} // namespace

int textWidth(const QFont& font, const QString& text)
{
    return textWidth(QFontMetricsF(font), text);
}

int textWidth(const QFontMetricsF& metrics, const QString& text)
{
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
}

QFont wholeTextFont(const QFont& font, const QString& text, int room)
{
    const int width = textWidth(font, text);
    if (width <= room)
        return font;
    const double step = stepOf(font);
    // The width shrinks about in step with the size: start there and step down to what fits.
    double size = std::floor(sizeOf(font) * std::max(room, 0) / width / step) * step;
    size = std::max(size, step);
    QFont fitted = resized(font, size);
    while (size > step && textWidth(fitted, text) > room) {
        size -= step;
        fitted = resized(fitted, size);
    }
    return fitted;
}

double readableSize(const QFont& font)
{
    const double size = sizeOf(font);
    const double least =
        font.pointSizeF() > 0 ? pixelsToTwips(kReadablePixels) / kTwipsPerPoint : kReadablePixels;
    const double step = stepOf(font);
    return std::min(size, std::ceil(std::max(size * kReadableShare, least) / step) * step);
}

FittedText readableText(const QFont& font, const QString& text, int room)
{
    const QFont whole = wholeTextFont(font, text, room);
    const double least = readableSize(font);
    if (sizeOf(whole) >= least)
        return {whole, text};
    const QFont readable = resized(font, least);
    return {readable, QFontMetricsF(readable).elidedText(text, Qt::ElideRight, std::max(room, 0))};
}

} // namespace tally
