/*
 * Draws a picture through a stored paint callback, either on the widget itself or onto a
 * transparent image at a given pixel ratio; the first picture created registers an accessibility
 * factory that reports pictures as graphics.
 */
#include "widgets/PaintedPicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <utility>

namespace tally {

namespace {

QAccessibleInterface* pictureAccessibleFactory(const QString& className, QObject* object)
{
    // Only the exact PaintedPicture class is answered; for any other class nullptr lets Qt keep
    // looking.
    if (className != QLatin1String(PaintedPicture::staticMetaObject.className()))
        return nullptr;
    auto* picture = qobject_cast<PaintedPicture*>(object);
    return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}

void preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

} // namespace

PaintedPicture::PaintedPicture(QSize size, Paint paint, QWidget* parent)
    : QWidget(parent)
    , paint_(std::move(paint))
{
    // Runs once for the whole program, however many pictures are built.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setFixedSize(size);
}

QImage PaintedPicture::image(QSize size, const Paint& paint, qreal ratio)
{
    // Example: 100x50 at ratio 2 gives 200x100 device pixels, painted in 100x50 logical units.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    preparePainter(painter);
    paint(painter);
    return image;
}

void PaintedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    preparePainter(painter);
    paint_(painter);
}

} // namespace tally
