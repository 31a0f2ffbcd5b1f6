#include "widgets/FigureBox.h"

#include "widgets/WholeText.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tally {

namespace {

// The box's own margin beside its text, and the cursor's width after it.
constexpr int kLineMargin = 2;
constexpr int kCursorWidth = 1;

} // namespace

FigureBox::FigureBox(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
    setReadOnly(true);
}

QRect FigureBox::textRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins()).adjusted(kLineMargin, 0, -kLineMargin, 0);
}

int FigureBox::textRoom() const
{
    // The box scrolls a text that does not leave room for the cursor and the glyphs' overhang.
    const QFontMetrics metrics(font());
    return textRect().width() - kCursorWidth - std::max(0, -metrics.minLeftBearing()) -
           std::max(0, -metrics.minRightBearing());
}

QFont FigureBox::shownFont() const
{
    return wholeTextFont(font(), text(), textRoom());
}

void FigureBox::paintEvent(QPaintEvent* event)
{
    const QFont shown = shownFont();
    if (shown == font()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setFont(shown);
    painter.setPen(palette().color(QPalette::Text));
    Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;
    painter.drawText(textRect(), static_cast<int>(align), text());
}

} // namespace tally
