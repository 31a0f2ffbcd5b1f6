#include "widgets/WindowHelpers.h"

#include "platform/Twips.h"
#include "widgets/ListView.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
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
    window->move(free.x() + (free.width() - window->frameGeometry().width()) / 2,
                 free.y() + (free.height() - window->frameGeometry().height()) / 3);
}

bool reportNotDone(const Outcome<>& outcome)
{
    if (outcome.ok())
        return false;
    reportStatus(outcome.text);
    return true;
}

void fitColumnsToView(ListView& view, int flexibleColumn)
{
    const int lastColumn = view.model() ? view.model()->columnCount() - 1 : -1;
    const int flexible = view.columnWidth(flexibleColumn);
    if (lastColumn <= flexibleColumn || flexible <= 0 || view.columnUnits(flexibleColumn) <= 0)
        return;
    // A scroll bar is always allowed for, so the columns stay put when the list grows.
    const int room = view.width() - 2 * view.frameWidth() -
                     view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    int used = 0;
    for (int column = 0; column < lastColumn; ++column)
        used += view.isColumnHidden(column) ? 0 : view.columnWidth(column);
    // Widths go in the view's units; half a pixel less, so rounding never gives a pixel back.
    const double pixelsPerUnit = flexible / view.columnUnits(flexibleColumn);
    auto setPixels = [&](int column, int pixels) {
        view.setColumnUnits(column, std::max(0.0, pixels - 0.5) / pixelsPerUnit);
    };
    if (used > room)
        setPixels(flexibleColumn, flexible - (used - room));
    setPixels(lastColumn, room - std::min(used, room));
}

} // namespace tally
