#include "widgets/ListDelegate.h"

#include "data/ListRoles.h"
#include "widgets/ListCells.h"
#include "widgets/ListView.h"

#include <QApplication>
#include <QPainter>

namespace tally {

ListDelegate::ListDelegate(ListView* view)
    : QStyledItemDelegate(view)
    , view_(view)
{
}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    const QVariant caption = index.data(ButtonCaptionRole);
    if (caption.isValid()) {
        paintButton(painter, option, index, caption.toString());
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (isTextAlone(cell) && textCellsDrawnQuickly(cell)) {
        paintTextCell(painter, cell, view_->textRoomInCell(cell.rect.width()));
        return;
    }
    fitText(cell);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}

bool ListDelegate::textCellsDrawnQuickly(const QStyleOptionViewItem& cell) const
{
    if (!quickTextCells_)
        quickTextCells_ = paintTextCellMatchesStyle(cell, view_->textRoomInCell(cell.rect.width()));
    return *quickTextCells_;
}

QStyleOptionViewItem ListDelegate::shownCell(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    fitText(cell);
    return cell;
}

void ListDelegate::fitText(QStyleOptionViewItem& cell) const
{
    // A text alone in its cell has the room every cell of the view gives; laying the text out
    // to find it would shape it once more per cell drawn.
    const auto beside = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator;
    if (cell.features & beside)
        fitCellText(cell);
    else
        fitCellText(cell, view_->textRoomInCell(cell.rect.width()));
}

void ListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(PopularRole).toBool())
        option->backgroundBrush = kPopularTint;
}

void ListDelegate::paintButton(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index, const QString& caption) const
{
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = caption;
    button.palette = option.palette;
    button.palette.setColor(QPalette::Button, kButtonCellFace);
    button.palette.setColor(QPalette::ButtonText, kButtonCellText);
    button.state =
        QStyle::State_Enabled | (view_->isPressed(index) ? QStyle::State_Sunken : QStyle::State_Raised);
    painter->save();
    painter->setFont(option.font);
    view_->style()->drawControl(QStyle::CE_PushButton, &button, painter, view_);
    painter->restore();
}

} // namespace tally
