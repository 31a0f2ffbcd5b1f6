/*
 * Presents a ListView to screen readers as a table. ListAccessible answers for the view itself and
 * builds cell, column-heading and row-heading objects on demand. Each of those is registered with
 * QAccessible and kept in a map keyed by its child number. A child is reused only while it still
 * reports that number, and a model change discards them all. ListAccessible also watches the
 * model's header, reset and data signals, and sends name or description change events when the
 * title or total it reads has changed.
 */
#include "widgets/ListAccessible.h"

#include "data/ListRoles.h"
#include "widgets/ListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

namespace tally {

namespace {

// Accessibility rectangles are in screen coordinates, so the widget's origin mapped to global is
// the offset.
QRect globalRect(const QWidget* widget, QRect rect)
{
    return rect.translated(widget->mapToGlobal(QPoint(0, 0)));
}

// Any valid value for ButtonCaptionRole makes the cell a button; an empty caption still counts.
bool holdsButton(const QModelIndex& index)
{
    return index.data(ButtonCaptionRole).isValid();
}

// The number of a child of the list (see ListAccessible.h): row -1 is the row of column
// headings, column -1 the column of row headings.
int childNumber(const ListView& view, int row, int column)
{
    // Example with 3 columns, where each line takes 4 numbers: the corner (-1, -1) is 0, the
    // heading of column 0 is 1, and the cell at row 0, column 1 is (0+1)*4 + 1 + 1 = 6. child()
    // reverses this.
    return (row + 1) * (view.model()->columnCount() + 1) + column + 1;
}

// A part of a list (a cell, a heading): no object or children of its own, within the list.
class ListPartAccessible : public QAccessibleInterface {
public:
    explicit ListPartAccessible(ListView* view)
        : view_(view)
    {
    }

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    // Its number among the children of the view's list; -1 once it stands in no list.
    int indexIn(const ListView* view) const { return view_ == view && isValid() ? childIndex() : -1; }

protected:
    // The number childNumber() gives this part now; indexIn() calls it only after isValid() has
    // confirmed that view_ is still set.
    virtual int childIndex() const = 0;

    // A guarded pointer, so a part that outlives its view reports no parent and turns invalid
    // instead of reading a deleted view.
    QPointer<ListView> view_;
};

// One cell of a list; a cell filled by a push button is that button.
class ListCellAccessible final : public ListPartAccessible,
                                 public QAccessibleTableCellInterface,
                                 public QAccessibleActionInterface {
public:
    // Held as a persistent index, so the cell moves with rows inserted or removed above it and
    // turns invalid when its own row is removed.
    ListCellAccessible(ListView* view, int row, int column)
        : ListPartAccessible(view)
        , index_(view->model()->index(row, column))
    {
    }

    bool isValid() const override { return view_ && index_.isValid(); }

    QAccessible::Role role() const override
    {
        return isValid() && holdsButton(index_) ? QAccessible::Button : QAccessible::Cell;
    }

    // A cell is read as it shows; a button by its caption.
    QString text(QAccessible::Text t) const override
    {
        // Only the name is answered; every other text, and any text of a cell whose row is gone,
        // is empty.
        if (t != QAccessible::Name || !isValid())
            return {};
        return index_.data(holdsButton(index_) ? int(ButtonCaptionRole) : int(Qt::DisplayRole)).toString();
    }

    QRect rect() const override
    {
        return isValid() ? globalRect(view_->viewport(), view_->visualRect(index_)) : QRect();
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const QRect cell = view_->visualRect(index_);
        // A cell in a hidden view, or scrolled out of the viewport, is marked both invisible and
        // offscreen.
        if (!view_->isVisible() || !view_->viewport()->rect().intersects(cell)) {
            st.invisible = true;
            st.offscreen = true;
        }
        st.focusable = true;
        // Only the current cell of a view that holds the keyboard focus reads as focused.
        st.focused = view_->hasFocus() && view_->currentIndex() == index_;
        // A button cell reports whether it is being pressed and is not selectable; other cells
        // report the view's selection.
        if (holdsButton(index_)) {
            st.pressed = view_->isPressed(index_);
        } else {
            st.selectable = true;
            st.selected = isSelected();
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override
    {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The parent is the view's interface, which the installed factory makes a ListAccessible;
        // a column with no heading gives an empty list.
        const auto* list = static_cast<const ListAccessible*>(table());
        QAccessibleInterface* heading = list ? list->headingAt(index_.column()) : nullptr;
        return heading ? QList<QAccessibleInterface*>{heading} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index_.column(); }
    int rowIndex() const override { return index_.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: a button cell is pressed as a click on it would press it.
    QStringList actionNames() const override
    {
        // Only a valid button cell offers the press action.
        return isValid() && holdsButton(index_) ? QStringList{pressAction()} : QStringList{};
    }
    // The press returns to the reader at once, as Qt's own buttons do, and the button acts
    // afterwards: a modal window it opens would hold the reader's call for as long as it is open.
    // A press whose row went away meanwhile (the list was filled again) does nothing.
    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction() || !isValid() || !holdsButton(index_))
            return;
        // Queued on the view, so the lambda runs from the event loop after doAction() has
        // returned; the captured QPointer and persistent index are what the later check reads.
        QMetaObject::invokeMethod(
            view_.data(),
            [view = view_, index = index_] {
                if (view && index.isValid())
                    emit view->buttonClicked(index.row(), index.column());
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    // The number follows the row the persistent index stands at now, so it changes when rows move;
    // cached() relies on this to notice a moved cell.
    int childIndex() const override { return childNumber(*view_, index_.row(), index_.column()); }

private:
    QPersistentModelIndex index_;
};

// A column's heading: the text of the lowest header row, the one above the cells.
class ListHeadingAccessible final : public ListPartAccessible {
public:
    ListHeadingAccessible(ListView* view, int, int column)
        : ListPartAccessible(view)
        , column_(column)
    {
    }

    // Unlike a cell, a heading holds a plain column number, so it stays valid for as long as that
    // column exists.
    bool isValid() const override
    {
        return view_ && view_->model() && column_ < view_->model()->columnCount();
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return view_->model()->headerData(column_, Qt::Horizontal).toString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QHeaderView* header = view_->horizontalHeader();
        // sectionViewportPosition() is in the header viewport's coordinates and already accounts
        // for scrolling; the rectangle spans the header's full height.
        return globalRect(header->viewport(), QRect(header->sectionViewportPosition(column_), 0,
                                                    header->sectionSize(column_), header->height()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const QHeaderView* header = view_->horizontalHeader();
        // A hidden column's section has size 0, so its heading is reported invisible but keeps its
        // number.
        if (!header->isVisible() || header->sectionSize(column_) == 0)
            st.invisible = true;
        return st;
    }

protected:
    int childIndex() const override { return childNumber(*view_, -1, column_); }

private:
    int column_;
};

// A row's heading, or the corner above them (row -1): never shown, numbered all the same.
class ListRowHeadingAccessible final : public ListPartAccessible {
public:
    ListRowHeadingAccessible(ListView* view, int row, int)
        : ListPartAccessible(view)
        , row_(row)
    {
    }

    // Row -1, the corner, is valid whenever a model is set, because -1 is below any row count.
    bool isValid() const override { return view_ && view_->model() && row_ < view_->model()->rowCount(); }
    QAccessible::Role role() const override { return QAccessible::RowHeader; }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.invisible = true;
        st.invalid = !isValid();
        return st;
    }

protected:
    int childIndex() const override { return childNumber(*view_, row_, -1); }

private:
    int row_;
};

// Matches the function pointer that cached() takes; each part ignores the coordinate it does not
// use.
template <class Part> QAccessibleInterface* make(ListView* view, int row, int column)
{
    return new Part(view, row, column);
}

QAccessibleInterface* listAccessibleFactory(const QString& className, QObject* object)
{
    // Only the exact ListView class name is answered here; nullptr leaves every other class to the
    // other factories and to Qt.
    if (className != QLatin1String(ListView::staticMetaObject.className()))
        return nullptr;
    auto* view = qobject_cast<ListView*>(object);
    return view ? new ListAccessible(view) : nullptr;
}

} // namespace

void installListAccessible()
{
    // A function-local static, so the factory is installed once, however many list views call
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(listAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

ListAccessible::ListAccessible(ListView* view)
    : QAccessibleWidget(view, QAccessible::Table)
{
    // Connects to the model at once, so name and description changes are announced even before any
    // child is asked for.
    followModel();
}

ListAccessible::~ListAccessible()
{
    // The connections use the view as their context and capture this, and the view can outlive
    // this interface, so they are cut here.
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        QObject::disconnect(connection);
    // Unregistering each child deletes it.
    forgetChildren();
}

ListView* ListAccessible::view() const
{
    return static_cast<ListView*>(widget());
}

QString ListAccessible::text(QAccessible::Text t) const
{
    const QAbstractItemModel* model = view()->model();
    if (t == QAccessible::Name && view()->accessibleName().isEmpty() && model)
        return model->headerData(0, Qt::Horizontal, ListTitleRole).toString();
    if (t == QAccessible::Description && view()->accessibleDescription().isEmpty() && model)
        return model->headerData(0, Qt::Horizontal, ListTotalRole).toString();
    return QAccessibleWidget::text(t);
}

int ListAccessible::rowCount() const
{
    return view()->model() ? view()->model()->rowCount() : 0;
}

int ListAccessible::columnCount() const
{
    return view()->model() ? view()->model()->columnCount() : 0;
}

int ListAccessible::childCount() const
{
    // A model with no columns has no children at all, not even a corner. Otherwise each of the
    // rows + 1 lines holds columns + 1 children.
    return columnCount() == 0 ? 0 : (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* ListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Example with 3 columns: index 6 gives row 6/4 - 1 = 0 and column 6%4 - 1 = 1, while index 4
    // gives row 0, column -1, the row heading of row 0.
    const int row = index / (columnCount() + 1) - 1;
    const int column = index % (columnCount() + 1) - 1;
    // Column -1 is a row heading, or the corner when row is also -1; row -1 with a real column is
    // a column heading.
    if (column < 0)
        return cached(index, make<ListRowHeadingAccessible>, row, column);
    return row < 0 ? headingAt(column) : cellAt(row, column);
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Any other interface, or a part of another list, gives -1.
    const auto* part = dynamic_cast<const ListPartAccessible*>(child);
    return part ? part->indexIn(view()) : -1;
}

QAccessibleInterface* ListAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return cached(childNumber(*view(), row, column), make<ListCellAccessible>, row, column);
}

QModelIndexList ListAccessible::selectedIndexes() const
{
    const QItemSelectionModel* selection = view()->selectionModel();
    return selection ? selection->selectedIndexes() : QModelIndexList{};
}

QList<QAccessibleInterface*> ListAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    // One cell per selected index, in the order the selection model lists them.
    for (const QModelIndex& index : selectedIndexes())
        cells.append(cellAt(index.row(), index.column()));
    return cells;
}

QList<int> ListAccessible::selectedRows() const
{
    QList<int> rows;
    if (const QItemSelectionModel* selection = view()->selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows.append(index.row());
    return rows;
}

QList<int> ListAccessible::selectedColumns() const
{
    QList<int> columns;
    if (const QItemSelectionModel* selection = view()->selectionModel())
        for (const QModelIndex& index : selection->selectedColumns())
            columns.append(index.column());
    return columns;
}

QAccessibleInterface* ListAccessible::headingAt(int column) const
{
    if (column < 0 || column >= columnCount())
        return nullptr;
    return cached(childNumber(*view(), -1, column), make<ListHeadingAccessible>, -1, column);
}

// A child made before keeps its number while it still stands there; rows inserted or removed
// move the cells, and the number is given to a new one.
QAccessibleInterface* ListAccessible::cached(int index, QAccessibleInterface* (*make)(ListView*, int, int),
                                             int row, int column) const
{
    // Runs first, so a model swapped on the view is noticed on any child lookup, even without a
    // modelChange call.
    followModel();
    if (const auto known = children_.constFind(index); known != children_.cend()) {
        QAccessibleInterface* child = QAccessible::accessibleInterface(known.value());
        // The stored child is kept only while it still reports this number. A moved cell reports
        // another number, and an invalid part reports -1, so either is replaced.
        if (child && indexOfChild(child) == index)
            return child;
        // Unregistering the stale child deletes it before a new part takes the number.
        QAccessible::deleteAccessibleInterface(known.value());
        children_.remove(index);
    }
    QAccessibleInterface* made = make(view(), row, column);
    // The map keeps only the Id; Qt owns the registered interface from here on.
    children_.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

void ListAccessible::forgetChildren() const
{
    for (const QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
    children_.clear();
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const
{
    const QPoint global(x, y);
    const QHeaderView* header = view()->horizontalHeader();
    // The header lies outside the viewport, so it is tested first. A point past the last section
    // gives column -1, and so no heading.
    if (header->isVisible() && globalRect(header, header->rect()).contains(global))
        return headingAt(header->logicalIndexAt(header->mapFromGlobal(global)));
    // A point between or beyond the cells gives no index, and so no child.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(global));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void ListAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // Any child number may have shifted, so every child is dropped rather than patched.
    forgetChildren();
    followModel();
    announceNames();
}

// The title and the total follow the rows (a total) and the header: a screen reader is told
// when either changes.
void ListAccessible::followModel() const
{
    QAbstractItemModel* model = view()->model();
    // The same model is still followed, so nothing is reconnected; this keeps the call from
    // cached() cheap.
    if (model == followed_)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        QObject::disconnect(connection);
    connections_.clear();
    followed_ = model;
    // The texts read from the new model become the baseline, so switching models announces nothing
    // by itself; only later changes do.
    announcedName_ = text(QAccessible::Name);
    announcedDescription_ = text(QAccessible::Description);
    if (!model)
        return;
    const auto announce = [this] { announceNames(); };
    // The view is the context object, so each connection is also dropped when the view is
    // destroyed.
    connections_ << QObject::connect(model, &QAbstractItemModel::headerDataChanged, view(), announce);
    connections_ << QObject::connect(model, &QAbstractItemModel::modelReset, view(), announce);
    connections_ << QObject::connect(model, &QAbstractItemModel::dataChanged, view(), announce);
}

void ListAccessible::announceNames() const
{
    const QString name = text(QAccessible::Name);
    const QString description = text(QAccessible::Description);
    // Compared with the text last announced, so repeated signals that leave the text unchanged
    // send no event.
    if (name != announcedName_) {
        announcedName_ = name;
        QAccessibleEvent changed(view(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (description != announcedDescription_) {
        announcedDescription_ = description;
        QAccessibleEvent changed(view(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace tally
