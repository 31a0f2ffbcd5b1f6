#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

namespace tally {

// A picture the program draws itself, in its own pixels. It is painted at the ratio of the
// screen it shows on, so it stays sharp at any scale; a screen reader is told of it as a graphic
// by its accessible name and description.
class PaintedPicture : public QWidget {
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter&)>;

    PaintedPicture(QSize size, Paint paint, QWidget* parent = nullptr);

    // The picture on a transparent image of the given ratio: size times ratio device pixels, rounded.
    static QImage image(QSize size, const Paint& paint, qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};

} // namespace tally
