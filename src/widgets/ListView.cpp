#include "widgets/ListView.h"

#include "data/ListModel.h"
#include "widgets/ListAccessible.h"
#include "widgets/ListDelegate.h"
#include "widgets/ListHeader.h"
#include "platform/Twips.h"
#include "widgets/WholeText.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

constexpr double kDefaultColumnUnits = 8;
constexpr double kDefaultRowHeight = 15;

bool isButton(const QModelIndex& index)
{
    return index.isValid() && index.data(ButtonCaptionRole).isValid();
}

// A row height unit is one point (1/72 inch at the screen's logical DPI).
int rowHeightPixels(double points)
{
    return std::max(1, twipsToPixels(points * kTwipsPerPoint));
}

// A column width unit is 120 twips, about one character of the lists' font. A fixed size keeps the
// columns that windows size from their list's width filling that width whatever face stands in.
double columnUnitPixels()
{
    constexpr double kColumnUnitTwips = 120;
    return twipsToPixels(kColumnUnitTwips * 100) / 100.0;
}

} // namespace

ListView::ListView(QWidget* parent)
    : QTableView(parent)
    , header_(new ListHeader(this))
    , delegate_(new ListDelegate(this))
    , rowHeight_(kDefaultRowHeight)
{
    installListAccessible();
    setHorizontalHeader(header_);
    setItemDelegate(delegate_);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are chosen, with the arrows: Tab moves on to the next control, as it does from a box.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRowHeightPoints(kDefaultRowHeight);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowClicked(index.row()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit rowDoubleClicked(index.row()); });
    header_->installEventFilter(this);
}

ListView::~ListView() = default;

void ListView::setModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& connection : std::as_const(modelConnections_))
        disconnect(connection);
    modelConnections_.clear();
    QTableView::setModel(model);
    connectModel(model);
    rowsChanged();
}

// A new set of rows may bring new widest texts, and with a reset new header texts.
void ListView::connectModel(QAbstractItemModel* model)
{
    if (!model)
        return;
    modelConnections_ << connect(model, &QAbstractItemModel::modelReset, this, &ListView::rowsChanged);
    modelConnections_ << connect(model, &QAbstractItemModel::layoutChanged, this, &ListView::rowsChanged);
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                              &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        modelConnections_ << connect(model, signal, this, &ListView::rowsChanged);
    modelConnections_ << connect(model, &QAbstractItemModel::headerDataChanged, this,
                                 &ListView::headerChanged);
    modelConnections_ << connect(model, &QAbstractItemModel::dataChanged, this, &ListView::cellsChanged);
}

void ListView::cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
        if (widths_.isLending(column)) {
            widthsOutdated();
            return;
        }
    }
}

void ListView::rowsChanged()
{
    syncColumns();
    headerChanged();
}

void ListView::headerChanged()
{
    header_->updateGeometry();
    updateGeometries();
    header_->viewport()->update();
    widthsOutdated();
}

// Every column of the model has its width in units; new columns start at the default.
void ListView::syncColumns()
{
    const int columns = model() ? model()->columnCount() : 0;
    if (static_cast<int>(units_.size()) < columns)
        units_.resize(static_cast<size_t>(columns), kDefaultColumnUnits);
    for (int column = 0; column < columns; ++column)
        applyColumnWidth(column);
}

void ListView::setColumnUnits(int column, double units)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(units_.size()))
        units_.resize(static_cast<size_t>(column) + 1, kDefaultColumnUnits);
    units_[static_cast<size_t>(column)] = std::max(0.0, units);
    applyColumnWidth(column);
    settleWidths();
}

double ListView::columnUnits(int column) const
{
    return column >= 0 && column < static_cast<int>(units_.size()) ? units_[static_cast<size_t>(column)]
                                                                   : kDefaultColumnUnits;
}

void ListView::setRowHeightPoints(double points)
{
    rowHeight_ = points;
    const int pixels = rowHeightPixels(points);
    verticalHeader()->setDefaultSectionSize(pixels);
    header_->setRowHeightPixels(pixels);
    updateGeometries();
}

void ListView::applyColumnWidth(int column)
{
    widths_.setBase(column, static_cast<int>(std::lround(columnUnits(column) * columnUnitPixels())));
    if (column >= header_->count())
        return;
    setColumnHidden(column, widths_.base(column) <= 0);
    if (widths_.base(column) > 0)
        setColumnWidth(column, widths_.width(column));
}

void ListView::lendWidth(int lenderColumn, int figureColumn)
{
    if (widths_.lend(lenderColumn, figureColumn))
        widthsOutdated();
}

int ListView::dataCellMargins() const
{
    if (dataCellMargins_ < 0) {
        constexpr int kSample = 100;
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = QRect(0, 0, kSample, verticalHeader()->defaultSectionSize());
        option.text = QStringLiteral("0");
        option.features |= QStyleOptionViewItem::HasDisplay;
        dataCellMargins_ = (showGrid() ? 1 : 0) + kSample - ListDelegate::textRoom(option);
    }
    return dataCellMargins_;
}

// The pixels the column's widest text needs, its margins included. A header cell that spans
// columns counts for none of them.
int ListView::columnNeed(int column) const
{
    int need = 0;
    for (int row = 0; row < header_->headerRowCount(); ++row) {
        const QString text = header_->cellText(row, column);
        if (header_->shownSpan(row, column) == 1 && !text.isEmpty())
            need = std::max(need, textWidth(header_->cellFont(row, column), text) + 2 * kHeaderTextPadding);
    }
    const int widest = widestCell(column);
    return widest > 0 ? std::max(need, widest + dataCellMargins()) : need;
}

// The width of the widest text of the column's rows; 0 when all are empty. Where the model names
// the rows that hold it, only theirs are read: a list of thousands of amounts is not formatted whole
// for one width. Lists repeat their texts (names, amounts): each distinct text is measured once.
int ListView::widestCell(int column) const
{
    const auto* list = qobject_cast<const ListModel*>(model());
    const std::optional<QList<int>> named = list ? list->widestRows(column) : std::nullopt;
    const int count = named ? static_cast<int>(named->size()) : model()->rowCount();
    const QFontMetricsF metrics(font());
    QHash<QString, int> measured;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const QString text = model()->index(named ? named->at(i) : i, column).data().toString();
        auto width = measured.constFind(text);
        if (width == measured.constEnd())
            width = measured.insert(text, textWidth(metrics, text));
        widest = std::max(widest, *width);
    }
    return widest;
}

// The rows or the look changed. A shown view measures at once; a hidden one when it is shown, in
// the font and style it then has: a window fills its lists before it is placed, and each font its
// place gives it would otherwise read every row again.
void ListView::widthsOutdated()
{
    if (!widths_.hasLendings() || !model())
        return;
    widths_.forget();
    if (isVisible())
        settleWidths();
}

void ListView::settleWidths()
{
    if (!model() || (!widths_.isSettled() && !isVisible()))
        return;
    const QList<int> changed = widths_.settle(std::min(header_->count(), model()->columnCount()),
                                              [this](int column) { return columnNeed(column); });
    for (const int column : changed)
        applyColumnWidth(column);
}

int ListView::activeRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ListView::selectAndShowRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    int column = 0;
    while (column + 1 < header_->count() && isColumnHidden(column))
        ++column;
    const QModelIndex first = model()->index(row, column);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(first);
}

QStyleOptionViewItem ListView::shownCell(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return delegate_->shownCell(option, index);
}

int ListView::textRoom(const QModelIndex& index) const
{
    return index.isValid() ? ListDelegate::textRoom(shownCell(index)) : 0;
}

int ListView::textRoomInCell(int width) const
{
    return width + (showGrid() ? 1 : 0) - dataCellMargins();
}

QFont ListView::shownFont(const QModelIndex& index) const
{
    return index.isValid() ? shownCell(index).font : font();
}

int ListView::headerTextRoom(int headerRow, int column) const
{
    return header_->textRect(headerRow, column).width();
}

QFont ListView::headerShownFont(int headerRow, int column) const
{
    return wholeTextFont(header_->cellFont(headerRow, column), header_->cellText(headerRow, column),
                         headerTextRoom(headerRow, column));
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && isButton(index)) {
        pressed_ = index;
        viewport()->update(visualRect(index));
    }
    QTableView::mousePressEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPersistentModelIndex pressed = pressed_;
    pressed_ = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    if (!pressed.isValid())
        return;
    viewport()->update(visualRect(pressed));
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()) == pressed)
        emit buttonClicked(pressed.row(), pressed.column());
}

// Hidden while it has the focus, the view hands the focus on as any control does; the item view's
// own way, a Tab key to its next cell, would keep the focus in the hidden view and select a row.
bool ListView::focusNextPrevChild(bool next)
{
    if (isHidden())
        return QAbstractScrollArea::focusNextPrevChild(next);
    return QTableView::focusNextPrevChild(next);
}

// A new font or style gives the texts other widths, and the cells other margins.
void ListView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        dataCellMargins_ = -1;
        widthsOutdated();
    }
}

void ListView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (!widths_.isSettled())
        settleWidths();
}

bool ListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        widthsOutdated();
    return QTableView::eventFilter(watched, event);
}

} // namespace tally
