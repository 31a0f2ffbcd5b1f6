#pragma once

// What the tests of the result check and history pages share.

#include "data/ListRoles.h"
#include "support/ListDriving.h"
#include "widgets/ListHeader.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QList>
#include <QStringList>

#include <memory>

namespace tally::test {

// The texts a list model's rows show, every column.
inline QList<QStringList> shownRows(const QAbstractItemModel& model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << shownText(model, row, column);
        rows << cells;
    }
    return rows;
}

// The headings a list view shows above its columns.
inline QStringList shownHeadings(const ListView& view)
{
    QStringList headings;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        headings << view.listHeader()->cellText(0, column);
    return headings;
}

// The columns the view hides; a list keeps its keys in roles, not in hidden columns.
inline QList<int> hiddenColumns(const ListView& view)
{
    QList<int> hidden;
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        if (view.isColumnHidden(column))
            hidden << column;
    }
    return hidden;
}

// Where a cell's text stands across the cell (left, right or centred), as the model gives it;
// and a heading's, of the top header row.
inline Qt::Alignment cellAlignment(const QAbstractItemModel& model, int row, int column)
{
    return Qt::Alignment(model.index(row, column).data(Qt::TextAlignmentRole).toInt()) &
           Qt::AlignHorizontal_Mask;
}
inline Qt::Alignment headingAlignment(const QAbstractItemModel& model, int column)
{
    const QVariant alignment = model.headerData(column, Qt::Horizontal, headerRole(HeaderPart::Alignment, 0));
    return Qt::Alignment(alignment.toInt()) & Qt::AlignHorizontal_Mask;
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
