#pragma once

#include <QRectF>

#include <unordered_map>

class QWidget;

namespace tally {

// The places of a window's controls in twips, each relative to its container. Layout rules read
// and write them here, so their arithmetic stays in twips and the pixels follow.
class TwipsPlaces {
public:
    void place(QWidget* control, double left, double top, double width, double height);
    QRectF rect(const QWidget* control) const;
    double left(const QWidget* control) const { return rect(control).left(); }
    double width(const QWidget* control) const { return rect(control).width(); }
    double right(const QWidget* control) const { return left(control) + width(control); }

    void setLeft(QWidget* control, double left);
    void setTop(QWidget* control, double top);
    // A size below zero is refused: the control keeps the size it has.
    void setWidth(QWidget* control, double width);
    void setHeight(QWidget* control, double height);

private:
    void apply(QWidget* control);
    std::unordered_map<const QWidget*, QRectF> rects_;
};

} // namespace tally
