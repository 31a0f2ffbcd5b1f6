#pragma once

#include <QHeaderView>

namespace tally {

// The header rows above a list's columns (1 to 3: e.g. a title, a total, the headings), drawn over
// the columns' own sections from what the model answers to the header roles of ListRoles.h, a
// cell joined across the columns of its span. They stay in place when the rows scroll and share
// the columns' widths.
class ListHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit ListHeader(QWidget* parent = nullptr);

    // Every header row is this high.
    void setRowHeightPixels(int pixels);
    int rowHeightPixels() const { return rowHeight_; }
    // What the model asks for, 1 to 3; 1 without a model.
    int headerRowCount() const;
    QSize sizeHint() const override;

    // A cell of the header row (0 the top one) in the column, as the model gives it.
    QString cellText(int headerRow, int column) const;
    QFont cellFont(int headerRow, int column) const;
    // The rectangle the cell's text is drawn in across its span; empty for a cell that another
    // cell's span covers, or that stands in hidden columns only.
    QRect textRect(int headerRow, int column) const;
    // The span of the cell, or 0 when another cell's span covers it.
    int shownSpan(int headerRow, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariant cellData(int headerRow, int column, int part) const;
    void paintCell(QPainter& painter, int headerRow, int column);

    int rowHeight_ = 1;
};

} // namespace tally
