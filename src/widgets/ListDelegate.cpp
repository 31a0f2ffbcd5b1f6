/*
 * Draws each list cell with the widget's style, but as a push button wherever the model gives the
 * cell a button caption. For other cells it chooses a font that fits the text into the width the
 * cell leaves it, and for names it shrinks the font only so far and then cuts the text. shownCell
 * is the one place that works out the drawn cell: paint draws from it, and helpEvent compares its
 * text with the model's to decide on a tool tip. The view passes in the shared text width of plain
 * cells and which button is pressed.
 */
#include "widgets/ListDelegate.h"

#include "data/ListRoles.h"
#include "platform/Skin.h"
#include "widgets/ListView.h"
#include "widgets/WholeText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace tally {

namespace {

// Falls back to the application's style when the option carries no widget.
const QStyle& styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? *option.widget->style() : *QApplication::style();
}

} // namespace

ListDelegate::ListDelegate(ListView* view)
    : QStyledItemDelegate(view)
    , view_(view)
{
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    // A valid caption makes the cell a button whatever its display text; no fitting or popular
    // tint applies to it.
    const QVariant caption = index.data(ButtonCaptionRole);
    if (caption.isValid()) {
        paintButton(painter, option, index, caption.toString());
        return;
    }
    const QStyleOptionViewItem cell = shownCell(option, index);
    styleOf(cell).drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

QStyleOptionViewItem ListDelegate::shownCell(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // A text alone in its cell has the room every cell of the view gives; laying the text out to
    // find it would shape it once more per cell drawn.
    const auto beside = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    // Plain cells take the view's cached figure: at width 100 with the grid shown and margins of 9
    // (cached as 1 + 100 − sample room) the room is 100 + 1 − 9 = 92.
    const int room = cell.features & beside ? textRoom(cell) : view_->textRoomInCell(cell.rect.width());
    // The font or cut text chosen below decides the fit, so the style must draw the text as given.
    cell.textElideMode = Qt::ElideNone;
    if (index.data(NameRole).toBool()) {
        const FittedText name = readableText(cell.font, cell.text, room);
        cell.font = name.font;
        cell.text = name.text;
    } else {
        cell.font = wholeTextFont(cell.font, cell.text, room);
    }
    // Keeps measurements taken from the option in step with the font it is drawn in.
    cell.fontMetrics = QFontMetrics(cell.font);
    return cell;
}

bool ListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const QString whole = index.data().toString();
        // Only a cut name differs from the model's text; a smaller font alone leaves it equal, so
        // no tip shows.
        if (shownCell(option, index).text != whole) {
            // As plain text, a name never read as markup; a name wider than the screen wraps at
            // its blanks.
            QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(whole, Qt::WhiteSpaceNormal),
                               view, option.rect);
            event->accept();
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

int ListDelegate::textRoom(const QStyleOptionViewItem& cell)
{
    const QStyle& style = styleOf(cell);
    const QRect text = style.subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget);
    // The margin counts the focus frame plus one pixel on each side: a margin metric of 2 takes 6
    // pixels from a 90-pixel text rectangle, leaving 84.
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    return text.width() - 2 * margin;
}

void ListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Set after the base init, so it replaces any background the model gave.
    if (index.data(PopularRole).toBool())
        option->backgroundBrush = skinColour(u"rose");
}

void ListDelegate::paintButton(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index, const QString& caption) const
{
    QStyleOptionButton button;
    // Inset one pixel so neighbouring buttons and grid lines stay apart.
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = caption;
    button.palette = option.palette;
    button.palette.setColor(QPalette::Button, skinColour(u"buttonFace"));
    button.palette.setColor(QPalette::ButtonText, skinColour(u"ink"));
    button.state =
        QStyle::State_Enabled | (view_->isPressed(index) ? QStyle::State_Sunken : QStyle::State_Raised);
    // The painter is shared with the other cells, so the button's font must not leak into them.
    painter->save();
    painter->setFont(option.font);
    view_->style()->drawControl(QStyle::CE_PushButton, &button, painter, view_);
    painter->restore();
}

} // namespace tally
