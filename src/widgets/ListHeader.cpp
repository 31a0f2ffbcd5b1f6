/*
 * Paints the header's one to kMaxHeaderRows rows itself, reading each cell's text, boldness, span
 * and alignment from the model's header data for that row. Sections have fixed sizes that the
 * table sets and cannot be clicked. A cell's rectangle comes from shownSpan and then from the
 * shown sections under that span. paintEvent visits every cell of every row and skips those that
 * are covered or stand only in hidden columns. sizeHint multiplies the row height by the row count
 * and measures no text.
 */
#include "widgets/ListHeader.h"

#include "data/ListRoles.h"
#include "widgets/ColumnWidths.h"
#include "widgets/WholeText.h"

#include <QPainter>

#include <algorithm>

namespace tally {

namespace {

// Where a header cell joined across `span` columns from `first` stands in the header's
// viewport: the left edge and width of its shown sections; width 0 when all are hidden.
struct SpannedSections {
    // −1 means no shown section found yet.
    int left = -1;
    int width = 0;
};

SpannedSections spannedSections(const QHeaderView& header, int first, int span)
{
    SpannedSections sections;
    // A span running past the last column stops there: first 3, span 4 and 5 columns read only
    // columns 3 and 4.
    for (int k = first; k < first + span && k < header.count(); ++k) {
        if (header.isSectionHidden(k))
            continue;
        if (sections.left < 0)
            sections.left = header.sectionViewportPosition(k);
        sections.width += header.sectionSize(k);
    }
    return sections;
}

} // namespace

ListHeader::ListHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    // A column's width from its units is never raised to a style minimum.
    setMinimumSectionSize(0);
    setSectionResizeMode(QHeaderView::Fixed);
    // A spanned cell reaches over the sections beside the resized one, so the whole viewport
    // repaints.
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
}

void ListHeader::setRowHeightPixels(int pixels)
{
    rowHeight_ = std::max(1, pixels);
    updateGeometry();
    viewport()->update();
}

int ListHeader::headerRowCount() const
{
    if (!model())
        return 1;
    const QVariant rows = model()->headerData(0, Qt::Horizontal, HeaderRowCountRole);
    // A missing answer means one row; 0 gives 1, and anything above the maximum gives the maximum.
    return std::clamp(rows.isValid() ? rows.toInt() : 1, 1, kMaxHeaderRows);
}

// The header rows in their height across the columns. The item view's own hint measures every
// heading's text on each reset, for a width the table never uses.
QSize ListHeader::sizeHint() const
{
    return {length(), headerRowCount() * rowHeight_};
}

QVariant ListHeader::cellData(int headerRow, int column, int part) const
{
    if (!model() || headerRow < 0 || headerRow >= headerRowCount())
        return {};
    return model()->headerData(column, Qt::Horizontal, headerRole(static_cast<HeaderPart>(part), headerRow));
}

QString ListHeader::cellText(int headerRow, int column) const
{
    return cellData(headerRow, column, static_cast<int>(HeaderPart::Text)).toString();
}

QFont ListHeader::cellFont(int headerRow, int column) const
{
    QFont shown = font();
    shown.setBold(cellData(headerRow, column, static_cast<int>(HeaderPart::Bold)).toBool());
    return shown;
}

int ListHeader::shownSpan(int headerRow, int column) const
{
    // The first column that no earlier cell's span covers.
    int coveredUntil = 0;
    for (int c = 0; c < count(); ++c) {
        // A missing or zero span counts as 1. With column 0 spanning 3, column 2 returns 0 (2 < 3)
        // and column 3 returns its own span.
        const int span = std::max(1, cellData(headerRow, c, static_cast<int>(HeaderPart::Span)).toInt());
        if (c == column)
            return c < coveredUntil ? 0 : span;
        if (c >= coveredUntil)
            coveredUntil = c + span;
    }
    // A column past the last one is treated as covered.
    return 0;
}

QRect ListHeader::textRect(int headerRow, int column) const
{
    const int span = shownSpan(headerRow, column);
    const SpannedSections sections = spannedSections(*this, column, span);
    // A covered cell (span 0) reads no sections, so its width is 0.
    if (sections.width <= 0)
        return {};
    const QRect cell(sections.left, headerRow * rowHeight_, sections.width, rowHeight_);
    return cell.adjusted(kHeaderTextPadding, 0, -kHeaderTextPadding, 0);
}

void ListHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    for (int row = 0; row < headerRowCount(); ++row) {
        for (int column = 0; column < count(); ++column)
            paintCell(painter, row, column);
    }
}

void ListHeader::paintCell(QPainter& painter, int headerRow, int column)
{
    const QRect room = textRect(headerRow, column);
    if (room.isNull())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    // The section background fills the whole cell, padding included, and every cell is drawn as a
    // middle section.
    option.rect = room.adjusted(-kHeaderTextPadding, 0, kHeaderTextPadding, 0);
    option.section = column;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
    const QString text = cellText(headerRow, column);
    const QVariant align = cellData(headerRow, column, static_cast<int>(HeaderPart::Alignment));
    painter.setFont(wholeTextFont(cellFont(headerRow, column), text, room.width()));
    painter.setPen(palette().color(QPalette::ButtonText));
    // Cells without an alignment are centred.
    painter.drawText(room, align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignCenter, text);
}

} // namespace tally
