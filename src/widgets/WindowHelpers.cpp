#include "widgets/WindowHelpers.h"

#include "platform/Twips.h"
#include "widgets/ListView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace tally {

void nameForReader(QWidget* control, const QString& caption)
{
    control->setAccessibleName(QString(caption).remove(QLatin1Char('&')).trimmed());
}

void nameAfter(QWidget* control, const QLabel* label)
{
    nameForReader(control, label->text());
}

void showText(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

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

namespace {

// The width the open list needs for its longest item, its frames and a scroll bar when it
// scrolls; no wider than the screen once the frame the list opens in is counted too.
int listWidthForItems(const QComboBox& combo)
{
    QListView* list = qobject_cast<QListView*>(combo.view());
    if (!list)
        return 0;
    list->ensurePolished(); // the items' font comes from the style sheet
    int width = list->sizeHintForColumn(combo.modelColumn()) + 2 * list->frameWidth();
    if (combo.count() > combo.maxVisibleItems())
        width += combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QWidget* popup = list->window();
    int around = 0;
    if (const auto* frame = qobject_cast<const QFrame*>(popup))
        around += 2 * frame->frameWidth();
    if (popup->layout())
        around += popup->layout()->contentsMargins().left() + popup->layout()->contentsMargins().right();
    const QScreen* screen = combo.screen();
    return screen ? std::min(width, screen->availableGeometry().width() - around) : width;
}

} // namespace

void fitListToItems(QComboBox* combo)
{
    // Items come in bursts (a whole list at once): the width is measured once after each burst.
    auto pending = std::make_shared<bool>(false);
    auto fitLater = [combo, pending] {
        if (std::exchange(*pending, true))
            return;
        QMetaObject::invokeMethod(
            combo,
            [combo, pending] {
                *pending = false;
                combo->view()->setMinimumWidth(listWidthForItems(*combo));
            },
            Qt::QueuedConnection);
    };
    const QAbstractItemModel* items = combo->model();
    QObject::connect(items, &QAbstractItemModel::rowsInserted, combo, fitLater);
    QObject::connect(items, &QAbstractItemModel::rowsRemoved, combo, fitLater);
    QObject::connect(items, &QAbstractItemModel::modelReset, combo, fitLater);
    QObject::connect(items, &QAbstractItemModel::dataChanged, combo, fitLater);
    fitLater();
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
