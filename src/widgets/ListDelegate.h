#pragma once

#include <QStyledItemDelegate>

#include <optional>

namespace tally {

class ListView;

// Draws a list's cells: the model's text whole (never elided; a smaller size of the font where
// the cell is too narrow), the popular tint, and button cells as push buttons. Never edits.
class ListDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListDelegate(ListView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return nullptr;
    }

    // The cell as it is drawn: its text, alignment, tint and the font that shows the text whole.
    QStyleOptionViewItem shownCell(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The view's font, palette or style changed: whether its text cells may be drawn the quick way
    // is asked again.
    void lookChanged() { quickTextCells_.reset(); }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                     const QString& caption) const;
    // The cell's text whole, in a smaller font where the cell is too narrow.
    void fitText(QStyleOptionViewItem& cell) const;
    // Whether the cells of text alone are drawn by paintTextCell, which fits and lays out their
    // text at once; asked of the style once per look, on the first such cell drawn.
    bool textCellsDrawnQuickly(const QStyleOptionViewItem& cell) const;

    ListView* view_;
    mutable std::optional<bool> quickTextCells_;
};

} // namespace tally
