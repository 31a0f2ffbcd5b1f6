/*
 * Paints a plain-text label in the font wholeTextFont picks for its text and the width inside the
 * frame and margins, so a long figure shrinks rather than being cut.
 */
#include "widgets/FigureLabel.h"

#include "widgets/WholeText.h"

#include <QPainter>
#include <QStyle>

namespace tally {

FigureLabel::FigureLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

int FigureLabel::textRoom() const
{
    return contentsRect().width() - 2 * margin();
}

QFont FigureLabel::shownFont() const
{
    return wholeTextFont(font(), text(), textRoom());
}

void FigureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(shownFont());
    // The margin comes off every side, matching the width textRoom gives.
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

} // namespace tally
