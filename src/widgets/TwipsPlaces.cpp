/*
 * Keeps each control's rectangle in twips, keyed by the widget. Every setter updates the stored
 * rectangle and then reapplies all of it through placeTwips, so the pixel geometry always follows
 * the twips.
 */
#include "widgets/TwipsPlaces.h"

#include "platform/Twips.h"

#include <QWidget>

namespace tally {

void TwipsPlaces::place(QWidget* control, double left, double top, double width, double height)
{
    rects_[control] = QRectF(left, top, width, height);
    apply(control);
}

QRectF TwipsPlaces::rect(const QWidget* control) const
{
    const auto found = rects_.find(control);
    // An unknown control reads as an empty rectangle, and no entry is added for it.
    return found == rects_.end() ? QRectF() : found->second;
}

void TwipsPlaces::setLeft(QWidget* control, double left)
{
    // moveLeft keeps the width, so the right edge moves too; an unplaced control starts from an
    // empty rectangle at 0,0.
    rects_[control].moveLeft(left);
    apply(control);
}

void TwipsPlaces::setTop(QWidget* control, double top)
{
    rects_[control].moveTop(top);
    apply(control);
}

void TwipsPlaces::setWidth(QWidget* control, double width)
{
    if (width < 0)
        return;
    rects_[control].setWidth(width);
    apply(control);
}

void TwipsPlaces::setHeight(QWidget* control, double height)
{
    if (height < 0)
        return;
    rects_[control].setHeight(height);
    apply(control);
}

void TwipsPlaces::apply(QWidget* control)
{
    const QRectF& r = rects_[control];
    placeTwips(control, r.left(), r.top(), r.width(), r.height());
}

} // namespace tally
