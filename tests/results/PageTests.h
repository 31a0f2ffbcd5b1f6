#pragma once

// What the tests of the result check and history pages share.

#include "widgets/SpreadGrid.h"

#include <QApplication>
#include <QList>
#include <QStringList>

#include <memory>

namespace tally::test {

// The texts of a grid's data rows, columns 1 to lastCol.
inline QList<QStringList> gridRows(const SpreadGrid& grid, int lastCol)
{
    QList<QStringList> rows;
    for (int row = 1; row <= grid.maxRows(); ++row) {
        QStringList cells;
        for (int col = 1; col <= lastCol; ++col)
            cells << grid.text(col, row);
        rows << cells;
    }
    return rows;
}

// Makes a new page owned by the test, shown and active at a fixed size, and lays it out.
template <class PageClass> PageClass& openOwnedPage(std::unique_ptr<PageClass>& page)
{
    page = std::make_unique<PageClass>();
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->resize(1024, 640);
    page->show();
    QApplication::setActiveWindow(page.get());
    page->layoutPage();
    return *page;
}

} // namespace tally::test
