#pragma once

#include "support/ListDriving.h"
#include "widgets/SpreadGrid.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace tally::test {

// Where a data row of a grid stands on screen, by its first shown column.
inline QPoint rowPoint(const SpreadGrid& grid, int row, int col = 1)
{
    QTableWidget* table = grid.table();
    return table->visualRect(table->model()->index(row - 1, col)).center();
}

inline void clickRow(const SpreadGrid& grid, int row, int col = 1)
{
    QTest::mouseClick(grid.table()->viewport(), Qt::LeftButton, {}, rowPoint(grid, row, col));
}

inline void doubleClickRow(const SpreadGrid& grid, int row)
{
    QTest::mouseClick(grid.table()->viewport(), Qt::LeftButton, {}, rowPoint(grid, row));
    QTest::mouseDClick(grid.table()->viewport(), Qt::LeftButton, {}, rowPoint(grid, row));
}

// The selected data rows of a grid, top-down (1-based).
inline QList<int> selectedRows(const SpreadGrid& grid)
{
    QList<int> rows;
    for (const QModelIndex& index : grid.table()->selectionModel()->selectedRows())
        rows << index.row() + 1;
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Runs the work on the modal window of that type once it is open, then closes it; records
// whether it was there.
template <class Window> class WhenModal {
public:
    explicit WhenModal(std::function<void(Window&)> work = {})
    {
        QTimer::singleShot(0, [this, work] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            opened = window != nullptr;
            if (!window)
                return;
            if (work)
                work(*window);
            window->close();
        });
    }
    bool opened = false;
};

} // namespace tally::test
