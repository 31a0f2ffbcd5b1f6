/*
 * Window helpers: a fixed font, a position on the primary screen, reporting an optional refusal
 * text, and fitting a grid's last column to its width. fitColumnsToGrid shrinks one chosen column
 * when the columns overflow and gives the last column whatever room is left.
 */
#include "master/WindowHelpers.h"

#include "platform/Twips.h"
#include "widgets/SpreadGrid.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace tally {

void useWindowFont(QWidget* window)
{
    QFont font(QString::fromLatin1(kThaiFace));
    font.setPointSize(10);
    window->setFont(font);
}

void placeOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->geometry();
    // Centred across the screen and a third of the way down. For example, on a 1080-high screen a
    // 600-high window gets y = 160.
    window->move(free.x() + (free.width() - window->frameGeometry().width()) / 2,
                 free.y() + (free.height() - window->frameGeometry().height()) / 3);
}

// Returns true after reporting the text if there is one; an empty optional means nothing was
// refused.
bool refused(const std::optional<QString>& text)
{
    if (!text)
        return false;
    reportStatus(*text);
    return true;
}

void fitColumnsToGrid(SpreadGrid& grid, int flexibleCol)
{
    QTableWidget* table = grid.table();
    const int lastCol = table->columnCount() - 1;
    const int flexible = table->columnWidth(flexibleCol);
    // Needs a column after the flexible one and positive widths; otherwise nothing changes.
    if (lastCol <= flexibleCol || flexible <= 0 || grid.colWidth(flexibleCol) <= 0)
        return;
    // A scroll bar is always allowed for, so the columns stay put when the list grows.
    const int room = grid.width() - 2 * table->frameWidth() -
                     table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    int used = 0;
    for (int col = 0; col < lastCol; ++col)
        used += table->isColumnHidden(col) ? 0 : table->columnWidth(col);
    // Widths go in the grid's units; half a pixel less, so rounding never gives a pixel back.
    const double pixelsPerUnit = flexible / grid.colWidth(flexibleCol);
    auto setPixels = [&](int col, int pixels) {
        grid.setColWidth(col, std::max(0.0, pixels - 0.5) / pixelsPerUnit);
    };
    // For example, room 500 and used 560 shrink the flexible column by 60 and give the last column
    // 0. With used 400, the last column gets 100 pixels.
    if (used > room)
        setPixels(flexibleCol, flexible - (used - room));
    setPixels(lastCol, room - std::min(used, room));
}

} // namespace tally
