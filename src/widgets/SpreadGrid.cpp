/*
 * Provides a spreadsheet-like grid addressed by (column, row): a table widget holds the data rows,
 * where grid row 1 is table row 0, and a custom header draws one to three header rows from
 * kTitleRow on, each cell able to span columns. Formats (alignment, bold, colours, lock, button
 * caption) are stored under extra item roles: a header cell keeps its own, a data cell falls back
 * to its column's, and the delegate and header read them back when painting. Column widths are
 * kept in units and turned into pixels, and a column paired by lendWidth gets pixels adjusted from
 * what its texts need, which setText, row and column changes and font or style events keep up to
 * date. Button cells are pressed and released in GridTable, which reports buttonClicked in grid
 * coordinates.
 */
#include "widgets/SpreadGrid.h"

#include "platform/Twips.h"
#include "widgets/ListCells.h"
#include "widgets/WholeText.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

// Item data roles for the grid's formats, placed above Qt::UserRole to stay clear of Qt's
// predefined roles; the same numbers key a header cell's formats and a column's formats.
enum FormatRole {
    kAlignRole = Qt::UserRole + 1,
    kBoldRole,
    kBackRole,
    kForeRole,
    kLockRole,
    kButtonRole,
};

// Defaults in the grid's own units: a new column is 8 column units wide, and rows are 15 points
// high (rowHeight() turns table pixels back into points).
constexpr double kDefaultColWidth = 8;
constexpr double kDefaultRowHeight = 15;
constexpr int kTextPadding = kHeaderTextPadding;

// Every alignment is vertically centred; Left, and any stored integer the switch does not name,
// ends up left-aligned.
Qt::Alignment qtAlignment(HAlign align)
{
    switch (align) {
    case HAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case HAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case HAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

namespace grid_detail {

// The data area. Typing never searches the rows, and button cells are pressed here.
class GridTable final : public QTableWidget {
public:
    explicit GridTable(SpreadGrid* grid)
        : QTableWidget(grid)
        , grid_(grid)
    {
    }

    using QTableWidget::initViewItemOption;
    using QTableWidget::updateGeometries;

    // The delegate asks this so it can draw only that one button sunken; the persistent index
    // follows the cell if rows move.
    bool isPressed(const QModelIndex& index) const { return pressed_.isValid() && pressed_ == index; }

    void keyboardSearch(const QString&) override {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // A left press on a button cell remembers it and repaints just that cell; the base handler
        // still runs, so the press also selects the cell as usual.
        const QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && isButton(index)) {
            pressed_ = index;
            viewport()->update(visualRect(index));
        }
        QTableWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The pressed cell is copied and cleared before the base handler runs, so during that
        // handler isPressed() is already false.
        const QPersistentModelIndex pressed = pressed_;
        pressed_ = QPersistentModelIndex();
        QTableWidget::mouseReleaseEvent(event);
        if (!pressed.isValid())
            return;
        viewport()->update(visualRect(pressed));
        // A click counts only if the left button is released over the same cell it went down on,
        // so dragging off cancels it; it goes out as (column, row + 1), the grid's numbering.
        if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()) == pressed)
            emit grid_->buttonClicked(pressed.column(), pressed.row() + 1);
    }

private:
    bool isButton(const QModelIndex& index) const
    {
        // Any non-null caption makes a button, an empty one included; a cell without a button
        // format reads a null string.
        return index.isValid() && !grid_->buttonCaption(index.column(), index.row() + 1).isNull();
    }

    SpreadGrid* grid_;
    QPersistentModelIndex pressed_;
};

// The header rows above the data, drawn over the columns' own sections.
class GridHeader final : public QHeaderView {
public:
    explicit GridHeader(SpreadGrid* grid)
        : QHeaderView(Qt::Horizontal, grid)
        , grid_(grid)
    {
        // The header is drawn only: sections neither click, highlight nor resize, and may shrink
        // to 0 pixels.
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
        setSectionResizeMode(QHeaderView::Fixed);
        // Spanned cells cover several sections, so any section resize repaints the whole viewport.
        connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
    }

    // The height is the sum of the header rows, so the table places its data below all of them.
    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), grid_->headerHeightPixels()}; }

    // A header cell's text: its font, and the rectangle it is drawn in across the cell's span.
    QFont cellFont(int col, int row) const
    {
        QFont font = this->font();
        font.setBold(grid_->isBold(col, row));
        return font;
    }

    QRect textRect(int col, int row) const
    {
        // Tops add up the rounded pixel height of each earlier row, the same rounding
        // headerHeightPixels uses, so the rows fill the header exactly; header row 0 starts at 0.
        const int headerRow = row - SpreadGrid::kTitleRow;
        int top = 0;
        for (int h = 0; h < headerRow; ++h)
            top += rowHeightPixels(grid_->headerHeights_[static_cast<size_t>(h)]);
        // A span below 1 counts as 1; spannedSections gives the left edge and width from col
        // across the spanned sections, and the text loses kTextPadding on each side.
        const int span =
            std::max(1, grid_->header_[static_cast<size_t>(headerRow)][static_cast<size_t>(col)].span);
        const SpannedSections sections = spannedSections(*this, col, span);
        const int height = rowHeightPixels(grid_->headerHeights_[static_cast<size_t>(headerRow)]);
        return QRect(sections.left, top, sections.width, height).adjusted(kTextPadding, 0, -kTextPadding, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Only the header rows are painted; QHeaderView's own section painting is not called, so
        // sections appear only through paintCell.
        QPainter painter(viewport());
        for (int h = 0; h < grid_->colHeaderRows(); ++h)
            paintRow(painter, SpreadGrid::kTitleRow + h);
    }

private:
    void paintRow(QPainter& painter, int row)
    {
        const auto& cells = grid_->header_[static_cast<size_t>(row - SpreadGrid::kTitleRow)];
        // coveredUntil is the first column past the last drawn cell's span. Example: spans 2, 1, 1
        // in columns 0 to 2 draw column 0 across two sections, skip column 1 and draw column 2.
        int coveredUntil = 0;
        for (int c = 0; c < count() && c < static_cast<int>(cells.size()); ++c) {
            if (c < coveredUntil)
                continue;
            coveredUntil = c + std::max(1, cells[c].span);
            const QRect text = textRect(c, row);
            // text.width() + 2 * kTextPadding is the full spanned width, so a cell spanning 0
            // pixels or less draws nothing.
            if (text.width() + 2 * kTextPadding > 0)
                paintCell(painter, text.adjusted(-kTextPadding, 0, kTextPadding, 0), c, row);
        }
    }

    void paintCell(QPainter& painter, const QRect& rect, int col, int row)
    {
        // Draws the styled section frame first, then the tint 1 pixel inside it so the frame lines
        // stay visible, then the text inside the padding.
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = col;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
        if (const QColor back = grid_->backColor(col, row); back.isValid())
            painter.fillRect(rect.adjusted(1, 1, -1, -1), back);
        const QString text = grid_->text(col, row);
        const QRect room = rect.adjusted(kTextPadding, 0, -kTextPadding, 0);
        // The font is what wholeTextFont gives for this text and room width, starting from the
        // cell's font, bold when formatted so.
        painter.setFont(wholeTextFont(cellFont(col, row), text, room.width()));
        const QColor fore = grid_->foreColor(col, row);
        // Without its own fore colour, header text takes the palette's ButtonText.
        painter.setPen(fore.isValid() ? fore : palette().color(QPalette::ButtonText));
        painter.drawText(room, qtAlignment(grid_->alignment(col, row)), text);
    }

    SpreadGrid* grid_;
};

// Draws the data cells with the grid's formats and keeps locked and button cells from editing.
class GridDelegate final : public QStyledItemDelegate {
public:
    GridDelegate(SpreadGrid* grid, GridTable* table)
        : QStyledItemDelegate(table)
        , grid_(grid)
        , table_(table)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Button cells are drawn as push buttons; other cells go through shownCell and the style,
        // like a plain item with the grid's formats applied.
        const QString caption = grid_->buttonCaption(index.column(), index.row() + 1);
        if (caption.isNull()) {
            const QStyleOptionViewItem cell = shownCell(option, index);
            const QWidget* widget = option.widget;
            // Without a widget in the option, the application style draws the cell.
            const QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
            return;
        }
        QStyleOptionButton button;
        // The button is inset 1 pixel so the grid lines around it stay visible, and draws sunken
        // only while GridTable holds it pressed.
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.text = caption;
        button.palette = option.palette;
        button.state =
            QStyle::State_Enabled | (table_->isPressed(index) ? QStyle::State_Sunken : QStyle::State_Raised);
        if (const QColor face = grid_->backColor(index.column(), index.row() + 1); face.isValid())
            button.palette.setColor(QPalette::Button, face);
        if (const QColor text = grid_->foreColor(index.column(), index.row() + 1); text.isValid())
            button.palette.setColor(QPalette::ButtonText, text);
        // Save and restore keep the option's font from carrying over to the next cell painted.
        painter->save();
        painter->setFont(option.font);
        table_->style()->drawControl(QStyle::CE_PushButton, &button, painter, table_);
        painter->restore();
    }

    // The cell as it is drawn: the grid's formats, and the text whole.
    QStyleOptionViewItem shownCell(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        // Starts from the view's option, adds the item's data and formats through initStyleOption,
        // then fitCellText adjusts it; SpreadGrid's textRoom and shownFont read this same result,
        // so they match what paint draws.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        fitCellText(cell);
        return cell;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row() + 1;
        // Returning no editor keeps locked cells and button cells read-only even when the
        // operation mode lets the other cells edit.
        if (grid_->isLocked(col, row) || !grid_->buttonCaption(col, row).isNull())
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int col = index.column();
        const int row = index.row() + 1;
        // Formats override what the item itself says: alignment always, bold only to turn it on,
        // back and fore colours only when valid.
        option->displayAlignment = qtAlignment(grid_->alignment(col, row));
        if (grid_->isBold(col, row))
            option->font.setBold(true);
        if (const QColor back = grid_->backColor(col, row); back.isValid())
            option->backgroundBrush = back;
        if (const QColor fore = grid_->foreColor(col, row); fore.isValid())
            option->palette.setColor(QPalette::Text, fore);
    }

private:
    SpreadGrid* grid_;
    GridTable* table_;
};

} // namespace grid_detail

SpreadGrid::SpreadGrid(QWidget* parent)
    : QWidget(parent)
    , table_(new grid_detail::GridTable(this))
    , headerView_(new grid_detail::GridHeader(this))
    , rowHeight_(kDefaultRowHeight)
{
    // No margins, so the table fills the grid exactly; focus given to the grid goes on to the
    // table.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);

    // The custom header replaces the table's own, and the delegate is parented to the table, so it
    // is deleted with it.
    table_->setHorizontalHeader(headerView_);
    table_->setItemDelegate(new grid_detail::GridDelegate(this, table_));
    // Row sections are hidden, fixed and at least 1 pixel high; their default height comes from
    // rowHeight_ in points.
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowHeightPixels(rowHeight_));
    // Texts stay on one line, and horizontal scrolling moves by pixels rather than by whole
    // columns.
    table_->setWordWrap(false);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Table signals give (row, column) from 0; the grid re-emits them as (column, row + 1).
    connect(table_, &QTableWidget::cellClicked, this,
            [this](int row, int col) { emit clicked(col, row + 1); });
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { emit doubleClicked(col, row + 1); });

    // Starts with one header row, a single column 0 and whole-row, read-only selection until the
    // caller says otherwise.
    setColHeaderRows(1);
    setMaxCols(0);
    setOperationMode(OperationMode::ReadOnlyRows);
    // Both filters let font and style changes of the table and its header refresh the measured
    // needs (see eventFilter).
    table_->installEventFilter(this);
    headerView_->installEventFilter(this);
}

SpreadGrid::~SpreadGrid() = default;

QTableWidget* SpreadGrid::table() const
{
    return table_;
}

QHeaderView* SpreadGrid::header() const
{
    return headerView_;
}

int SpreadGrid::maxRows() const
{
    return table_->rowCount();
}

void SpreadGrid::setMaxRows(int rows)
{
    const int before = maxRows();
    table_->setRowCount(std::max(0, rows));
    // Only shrinking refreshes needs: dropped rows may have held a column's widest text, while new
    // rows are empty and need nothing.
    if (maxRows() < before)
        refreshNeeds();
}

int SpreadGrid::maxCols() const
{
    // Column 0 exists too, so maxCols() is the last column number, one less than the table's
    // column count.
    return table_->columnCount() - 1;
}

void SpreadGrid::setMaxCols(int cols)
{
    // Example: setMaxCols(5) gives 6 table columns, 0 to 5; a negative count keeps column 0 alone.
    const int columns = std::max(0, cols) + 1;
    const int before = table_->columnCount();
    table_->setColumnCount(columns);
    // Header rows, column formats and widths follow the new count; new columns take the default
    // width and only they get it applied, since existing ones keep theirs.
    for (auto& cells : header_)
        cells.resize(columns);
    columnFormats_.resize(columns);
    colWidths_.resize(columns, kDefaultColWidth);
    for (int c = before; c < columns; ++c)
        applyColWidth(c);
    headerChanged();
    refreshNeeds();
}

void SpreadGrid::setColHeaderRows(int rows)
{
    // The count is held to 1..3; added rows start with one empty cell per column and the default
    // row height, and dropped rows lose their texts.
    const auto count = static_cast<size_t>(std::clamp(rows, 1, 3));
    header_.resize(count, std::vector<HeaderCell>(static_cast<size_t>(table_->columnCount())));
    headerHeights_.resize(count, rowHeight_);
    headerChanged();
    refreshNeeds();
}

void SpreadGrid::setOperationMode(OperationMode mode)
{
    mode_ = mode;
    const bool rows = mode == OperationMode::ReadOnlyRows;
    // Selection is always one cell or one row; ReadOnlyRows selects whole rows with no editing,
    // any other mode selects cells edited by double click, the edit key or any typed key.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    table_->setEditTriggers(rows ? QAbstractItemView::NoEditTriggers
                                 : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed);
}

bool SpreadGrid::isHeaderRow(int row) const
{
    return row >= kTitleRow && row < kTitleRow + colHeaderRows();
}

SpreadGrid::HeaderCell* SpreadGrid::headerCell(int col, int row)
{
    // The non-const form reuses the const one, so both keep the same bounds: null outside the
    // header rows or outside columns 0 to maxCols().
    return const_cast<HeaderCell*>(std::as_const(*this).headerCell(col, row));
}

const SpreadGrid::HeaderCell* SpreadGrid::headerCell(int col, int row) const
{
    if (!isHeaderRow(row) || col < 0 || col > maxCols())
        return nullptr;
    return &header_[static_cast<size_t>(row - kTitleRow)][static_cast<size_t>(col)];
}

QTableWidgetItem* SpreadGrid::existingItem(int col, int row) const
{
    // Reads never create items: a data cell without one gives null here, while item() makes one on
    // demand for the setters.
    return isDataRow(row) && col >= 0 && col <= maxCols() ? table_->item(row - 1, col) : nullptr;
}

QTableWidgetItem* SpreadGrid::item(int col, int row)
{
    if (!isDataRow(row) || col < 0 || col > maxCols())
        return nullptr;
    if (QTableWidgetItem* existing = table_->item(row - 1, col))
        return existing;
    // The table takes ownership of the new item.
    auto* created = new QTableWidgetItem;
    table_->setItem(row - 1, col, created);
    return created;
}

void SpreadGrid::forEachColumn(int col, const std::function<void(int)>& work) const
{
    // kAll covers columns 1 to maxCols(), leaving column 0 out; a column out of range does
    // nothing.
    if (col == kAll) {
        for (int c = 1; c <= maxCols(); ++c)
            work(c);
    } else if (col >= 0 && col <= maxCols()) {
        work(col);
    }
}

QString SpreadGrid::text(int col, int row) const
{
    if (const HeaderCell* cell = headerCell(col, row))
        return cell->text;
    const QTableWidgetItem* cell = existingItem(col, row);
    // A cell never written reads as a null string.
    return cell ? cell->text() : QString();
}

void SpreadGrid::setText(int col, int row, const QString& text)
{
    // Only in a column of a lending pair is the old text measured, so noteNeed can tell whether
    // the widest text changed; other columns skip the measuring.
    const bool lending = isLendingCol(col);
    const int before = lending ? cellNeed(col, row, this->text(col, row)) : 0;
    if (HeaderCell* header = headerCell(col, row)) {
        header->text = text;
        // Header text is not held in items, so the header viewport is repainted here.
        headerView_->viewport()->update();
    } else if (QTableWidgetItem* cell = item(col, row)) {
        cell->setText(text);
    }
    if (lending)
        noteNeed(col, before, cellNeed(col, row, text));
}

// A cell's own format, else its column's (data rows), else nothing.
QVariant SpreadGrid::format(int col, int row, int role) const
{
    if (isHeaderRow(row)) {
        const HeaderCell* cell = headerCell(col, row);
        // Header cells never fall back to a column format.
        return cell ? cell->formats.value(role) : QVariant();
    }
    if (const QTableWidgetItem* cell = existingItem(col, row)) {
        if (QVariant own = cell->data(role); own.isValid())
            return own;
    }
    // Any row outside the header ends here, so it reads the column's format when no item has its
    // own.
    return col >= 0 && col <= maxCols() ? columnFormats_[static_cast<size_t>(col)].value(role) : QVariant();
}

void SpreadGrid::setFormat(int col, int row, int role, const QVariant& value)
{
    forEachColumn(col, [&](int c) {
        if (HeaderCell* header = headerCell(c, row)) {
            header->formats.insert(role, value);
        } else if (row == kAll) {
            // A column-wide format also clears the same role from every existing item in the
            // column, so the new value shows in every cell rather than older per-cell values.
            columnFormats_[static_cast<size_t>(c)].insert(role, value);
            for (int r = 1; r <= maxRows(); ++r) {
                if (QTableWidgetItem* own = existingItem(c, r))
                    own->setData(role, QVariant());
            }
        } else if (QTableWidgetItem* cell = item(c, row)) {
            // Any other row sets the cell's own value, creating its item if needed.
            cell->setData(role, value);
        }
    });
    // Both viewports are repainted, since header and delegate read these formats only at paint
    // time.
    headerView_->viewport()->update();
    table_->viewport()->update();
}

HAlign SpreadGrid::alignment(int col, int row) const
{
    const QVariant align = format(col, row, kAlignRole);
    // Without a stored alignment, header cells centre and data cells align left; the stored value
    // is the HAlign as an int.
    if (!align.isValid())
        return isHeaderRow(row) ? HAlign::Center : HAlign::Left;
    return static_cast<HAlign>(align.toInt());
}

void SpreadGrid::setAlignment(int col, int row, HAlign align)
{
    setFormat(col, row, kAlignRole, static_cast<int>(align));
}

bool SpreadGrid::isBold(int col, int row) const
{
    return format(col, row, kBoldRole).toBool();
}

void SpreadGrid::setBold(int col, int row, bool bold)
{
    setFormat(col, row, kBoldRole, bold);
    // Bold text measures wider, so needs are measured again when a whole set of columns or a
    // lending column changes.
    if (col == kAll || isLendingCol(col))
        refreshNeeds();
}

QColor SpreadGrid::backColor(int col, int row) const
{
    return format(col, row, kBackRole).value<QColor>();
}

void SpreadGrid::setBackColor(int col, int row, const QColor& color)
{
    setFormat(col, row, kBackRole, color);
}

QColor SpreadGrid::foreColor(int col, int row) const
{
    return format(col, row, kForeRole).value<QColor>();
}

void SpreadGrid::setForeColor(int col, int row, const QColor& color)
{
    setFormat(col, row, kForeRole, color);
}

bool SpreadGrid::isLocked(int col, int row) const
{
    return format(col, row, kLockRole).toBool();
}

void SpreadGrid::setLock(int col, int row, bool locked)
{
    setFormat(col, row, kLockRole, locked);
}

QString SpreadGrid::buttonCaption(int col, int row) const
{
    return format(col, row, kButtonRole).toString();
}

void SpreadGrid::setButton(int col, int row, const QString& caption)
{
    // A null caption stores an invalid value, so buttonCaption reads null again, or the column's
    // caption for a data cell; an empty caption still makes a button.
    setFormat(col, row, kButtonRole, caption.isNull() ? QVariant() : QVariant(caption));
}

void SpreadGrid::addCellSpan(int col, int row, int cols, int rows)
{
    // Row 0 stands for the row in row_ when that is a header row, else the title row.
    if (row == 0)
        row = isHeaderRow(row_) ? row_ : kTitleRow;
    if (HeaderCell* cell = headerCell(col, row)) {
        // A header span counts only columns (rows is ignored); a spanning header cell stops
        // counting toward needs, hence the refresh.
        cell->span = std::max(1, cols);
        headerView_->viewport()->update();
        refreshNeeds();
    } else if (isDataRow(row) && col >= 0 && col <= maxCols()) {
        // A data cell span goes to the table, each size at least 1.
        table_->setSpan(row - 1, col, std::max(1, rows), std::max(1, cols));
    }
}

double SpreadGrid::widthUnitPixels() const
{
    return columnUnitPixels();
}

// The column's width as set, before it lends or borrows any.
int SpreadGrid::baseWidthPixels(int col) const
{
    // Units times widthUnitPixels(), rounded. Example: 8 units at 9.5 pixels a unit give 76
    // pixels.
    return static_cast<int>(std::lround(colWidths_[static_cast<size_t>(col)] * widthUnitPixels()));
}

void SpreadGrid::applyColWidth(int col)
{
    const int pixels = baseWidthPixels(col);
    // A width of 0 pixels or less hides the column; a shown one adds what lent_ holds for it, 0
    // when it has no entry.
    table_->setColumnHidden(col, pixels <= 0);
    if (pixels > 0)
        table_->setColumnWidth(col, pixels + lent_.value(col));
}

void SpreadGrid::lendWidth(int lenderCol, int figureCol)
{
    // Out-of-range columns and a column lending to itself are ignored; needs are measured again
    // only when addLending returns true.
    if (lenderCol < 0 || figureCol < 0 || lenderCol > maxCols() || figureCol > maxCols() ||
        lenderCol == figureCol)
        return;
    if (addLending(lendings_, lenderCol, figureCol))
        refreshNeeds();
}

bool SpreadGrid::isLendingCol(int col) const
{
    // needs_ holds both columns of every lending pair, as refreshNeeds fills it, so figure columns
    // count here too.
    return needs_.contains(col);
}

// The pixels a cell's text needs, its margins included. A header cell that spans columns counts
// for none of them.
int SpreadGrid::cellNeed(int col, int row, const QString& text) const
{
    // Example: a header cell spanning 2 columns needs 0; a one-column header cell needs its text
    // width plus kTextPadding on both sides; a data cell needs its width in the table font, bold
    // when formatted so, plus the cached margins.
    if (text.isEmpty())
        return 0;
    if (const HeaderCell* header = headerCell(col, row))
        return header->span > 1 ? 0 : textWidth(headerView_->cellFont(col, row), text) + 2 * kTextPadding;
    if (!isDataRow(row))
        return 0;
    QFont font = table_->font();
    font.setBold(isBold(col, row));
    return textWidth(font, text) + dataCellMargins();
}

int SpreadGrid::dataCellMargins() const
{
    // -1 means not yet measured; the style's margins are asked once and kept until a font or style
    // change resets them in eventFilter.
    if (dataCellMargins_ < 0) {
        QStyleOptionViewItem option;
        table_->initViewItemOption(&option);
        dataCellMargins_ = tally::dataCellMargins(option, table_->verticalHeader()->defaultSectionSize(),
                                                  table_->showGrid());
    }
    return dataCellMargins_;
}

int SpreadGrid::columnNeed(int col) const
{
    int need = 0;
    // This walks every header and data row of the column, so noteNeed calls it only when the
    // widest text may have shrunk.
    for (int row = kTitleRow; row < kTitleRow + colHeaderRows(); ++row)
        need = std::max(need, cellNeed(col, row, text(col, row)));
    for (int row = 1; row <= maxRows(); ++row)
        need = std::max(need, cellNeed(col, row, text(col, row)));
    return need;
}

// A cell's text changed from one that needed `before` pixels to one that needs `after`.
void SpreadGrid::noteNeed(int col, int before, int after)
{
    // Example: need 120; a cell going from 80 to 150 raises it to 150; one going from 120, the
    // widest, to 90 measures the whole column again; one going from 80 to 60 changes nothing and
    // leaves the widths alone.
    int& need = needs_[col];
    if (after > need)
        need = after;
    else if (before == need && after < before)
        need = columnNeed(col); // the widest text got narrower
    else
        return;
    settleLending();
}

void SpreadGrid::refreshNeeds()
{
    // Without lendings needs_ stays empty, so isLendingCol() is false for every column and setText
    // skips measuring.
    if (lendings_.empty())
        return;
    for (const Lending& lending : lendings_) {
        for (const int col : {lending.lender, lending.figure})
            needs_[col] = col <= maxCols() ? columnNeed(col) : 0;
    }
    settleLending();
}

void SpreadGrid::settleLending()
{
    // lentWidths turns the lendings, needs and base widths into per-column pixel amounts for
    // lent_; when they equal the current ones no width is touched.
    const QHash<int, int> lent =
        lentWidths(lendings_, maxCols() + 1, needs_, [this](int col) { return baseWidthPixels(col); });
    if (lent == lent_)
        return;
    lent_ = lent;
    for (auto col = lent.keyBegin(); col != lent.keyEnd(); ++col)
        applyColWidth(*col);
}

double SpreadGrid::colWidth(int col) const
{
    // Out-of-range columns read as 0 units.
    return col >= 0 && col <= maxCols() ? colWidths_[static_cast<size_t>(col)] : 0;
}

void SpreadGrid::setColWidth(int col, double width)
{
    forEachColumn(col, [&](int c) {
        // Negative widths become 0, which hides the column; lending settles again afterwards since
        // base widths feed lentWidths.
        colWidths_[static_cast<size_t>(c)] = std::max(0.0, width);
        applyColWidth(c);
    });
    settleLending();
}

double SpreadGrid::rowHeight(int row) const
{
    // Header rows return the points stored; data rows are read back from the table's pixels,
    // converted to twips and divided by 20 twips a point; any other row gives the default.
    if (isHeaderRow(row))
        return headerHeights_[static_cast<size_t>(row - kTitleRow)];
    if (isDataRow(row))
        return pixelsToTwips(table_->rowHeight(row - 1)) / 20;
    return rowHeight_;
}

void SpreadGrid::setRowHeight(int row, double height)
{
    // kAll becomes the table's default row size and every header row's height; a single header row
    // changes only the header's height, and a single data row only its own.
    if (row == kAll) {
        rowHeight_ = height;
        std::fill(headerHeights_.begin(), headerHeights_.end(), height);
        table_->verticalHeader()->setDefaultSectionSize(rowHeightPixels(height));
        headerChanged();
    } else if (isHeaderRow(row)) {
        headerHeights_[static_cast<size_t>(row - kTitleRow)] = height;
        headerChanged();
    } else if (isDataRow(row)) {
        table_->setRowHeight(row - 1, rowHeightPixels(height));
    }
}

int SpreadGrid::headerHeightPixels() const
{
    int pixels = 0;
    // Each row is rounded on its own, as textRect does, so the header's height equals the tops it
    // computes.
    for (const double height : headerHeights_)
        pixels += rowHeightPixels(height);
    return pixels;
}

void SpreadGrid::headerChanged()
{
    // The header's size hint changes with its rows, so its geometry and the table's placement of
    // header and viewport are updated before repainting.
    headerView_->updateGeometry();
    table_->updateGeometries();
    headerView_->viewport()->update();
}

// A data cell as the table draws it.
QStyleOptionViewItem SpreadGrid::shownCell(int col, int row) const
{
    // Builds the option as the table does for painting, with the cell's rectangle, then asks the
    // GridDelegate the constructor installed for the formatted, fitted cell.
    const QModelIndex index = table_->model()->index(row - 1, col);
    QStyleOptionViewItem option;
    table_->initViewItemOption(&option);
    option.rect = table_->visualRect(index);
    return static_cast<const grid_detail::GridDelegate*>(table_->itemDelegate())->shownCell(option, index);
}

int SpreadGrid::textRoom(int col, int row) const
{
    // Header cells give textRect's width, padding already removed; data cells what cellTextRoom
    // finds in the cell as drawn; any other cell 0.
    if (headerCell(col, row))
        return headerView_->textRect(col, row).width();
    return isDataRow(row) && col >= 0 && col <= maxCols() ? cellTextRoom(shownCell(col, row)) : 0;
}

QFont SpreadGrid::shownFont(int col, int row) const
{
    // A header cell's font is worked out from its text and room, as paintCell does; data cells
    // take the font from shownCell; other rows get the table font.
    if (headerCell(col, row))
        return wholeTextFont(headerView_->cellFont(col, row), text(col, row), textRoom(col, row));
    return isDataRow(row) && col >= 0 && col <= maxCols() ? shownCell(col, row).font : table_->font();
}

// A new font or style of the table or its header gives the texts other widths.
bool SpreadGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches; returning the base result lets the table and header handle the
    // event themselves.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        dataCellMargins_ = -1;
        refreshNeeds();
    }
    return QWidget::eventFilter(watched, event);
}

int SpreadGrid::activeRow() const
{
    const QModelIndex current = table_->currentIndex();
    // 0 when no cell is current, since data rows start at 1.
    return current.isValid() ? current.row() + 1 : 0;
}

void SpreadGrid::setSelection(int col1, int row1, int col2, int row2)
{
    // Example with 5 rows and maxCols() 4: setSelection(2, 3, 1, 10) selects rows 3 to 5 in column
    // 2, as lastRow is held to 5 and lastCol to no less than firstCol.
    if (!isDataRow(row1))
        return;
    const int lastRow = std::clamp(row2, row1, maxRows());
    const int firstCol = std::clamp(col1, 0, maxCols());
    const int lastCol = std::clamp(col2, firstCol, maxCols());
    QAbstractItemModel* model = table_->model();
    const QModelIndex first = model->index(row1 - 1, firstCol);
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (mode_ == OperationMode::ReadOnlyRows)
        flags |= QItemSelectionModel::Rows;
    // The current index is set without selecting, so the select call alone decides the selection;
    // in ReadOnlyRows mode the Rows flag widens it to whole rows.
    table_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(QItemSelection(first, model->index(lastRow - 1, lastCol)), flags);
    table_->scrollTo(first);
}

int SpreadGrid::searchCol(int col, int firstRow, int lastRow, const QString& text, int) const
{
    if (col < 0 || col > maxCols())
        return -1;
    // A negative lastRow searches to the end and rows below 1 are skipped; the first exact,
    // case-sensitive match wins, and -1 means none.
    const int last = lastRow < 0 ? maxRows() : std::min(lastRow, maxRows());
    for (int r = std::max(1, firstRow); r <= last; ++r) {
        if (this->text(col, r) == text)
            return r;
    }
    return -1;
}

void SpreadGrid::insertRows(int row, int count)
{
    // The row count is taken before inserting: count rows go in before row and as many come off
    // the end, so the grid keeps its size. Example: 10 rows, insertRows(3, 2) adds empty rows 3
    // and 4 and drops the rows that were 9 and 10.
    const int rows = maxRows();
    if (count <= 0 || !isDataRow(row))
        return;
    QAbstractItemModel* model = table_->model();
    model->insertRows(row - 1, count);
    model->removeRows(rows, count);
    refreshNeeds();
}

void SpreadGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A font change on the grid re-applies every column's width from its units, column 0 included,
    // and repaints the header; measured needs are refreshed through eventFilter.
    if (event->type() == QEvent::FontChange) {
        for (int c = 0; c <= maxCols(); ++c)
            applyColWidth(c);
        headerView_->viewport()->update();
    }
}

} // namespace tally
