#pragma once

#include "widgets/ListView.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QtTest>

#include <algorithm>

namespace tally::test {

// Driving a list view as a user does, by the rows of its model (0 the first).

// Where a cell of the row stands in the view's viewport.
inline QPoint cellPoint(const ListView& view, int row, int column = 0)
{
    return view.visualRect(view.model()->index(row, column)).center();
}

inline void clickRow(const ListView& view, int row, int column = 0)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellPoint(view, row, column));
}

// A user's double click: the first click, then the second press that makes it double.
inline void doubleClickRow(const ListView& view, int row, int column = 0)
{
    clickRow(view, row, column);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cellPoint(view, row, column));
}

// The selected rows, top-down.
inline QList<int> selectedRows(const ListView& view)
{
    QList<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The text a cell of the model shows.
inline QString shownText(const QAbstractItemModel& model, int row, int column)
{
    return model.index(row, column).data().toString();
}

} // namespace tally::test
