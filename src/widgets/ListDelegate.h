#pragma once

#include <QStyledItemDelegate>

namespace tally {

class ListView;

// Draws a list's cells as the style draws an item of a view, with the model's text whole (never
// elided; a smaller size of the font where the cell is too narrow) and the popular tint, and
// button cells as push buttons. A name (NameRole) is set smaller only to a readable size and then
// cut with an ellipsis; the cell's tool tip shows it whole. Never edits.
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

    // The cell as it is drawn: its text, alignment, tint and the font that shows the text whole
    // (a name: readable, its text cut where it still does not fit).
    QStyleOptionViewItem shownCell(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The tool tip of a cell whose text is cut is that text whole.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // The width a cell's text is drawn in: the style's text rectangle less the margin it keeps on
    // either side of the text.
    static int textRoom(const QStyleOptionViewItem& cell);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                     const QString& caption) const;

    ListView* view_;
};

} // namespace tally
