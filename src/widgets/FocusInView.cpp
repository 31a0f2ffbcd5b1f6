#include "widgets/FocusInView.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace tally {

namespace {

// A box the user types into: shown whole also when it was clicked.
bool typedInto(const QWidget* control)
{
    const auto* combo = qobject_cast<const QComboBox*>(control);
    return qobject_cast<const QLineEdit*>(control) || (combo && combo->isEditable());
}

// The focus leaves for another window or an open list, or comes back from it.
bool awayReason(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void bring(QScrollBar& bar, int start, int length, int room)
{
    if (start < bar.value() || length > room)
        bar.setValue(start);
    else if (start + length > bar.value() + room)
        bar.setValue(start + length - room);
}

// The least scroll that shows the whole control, or its top left part where the area is smaller (a
// list's title and total).
void scrollIntoView(QScrollArea& area, const QWidget& control)
{
    const QRect place(control.mapTo(area.widget(), QPoint(0, 0)), control.size());
    const QSize room = area.viewport()->size();
    bring(*area.horizontalScrollBar(), place.x(), place.width(), room.width());
    bring(*area.verticalScrollBar(), place.y(), place.height(), room.height());
}

// The control of the area that has the focus of the area's window, active or not.
QWidget* focusedIn(const QScrollArea& area)
{
    QWidget* focused = area.window()->focusWidget();
    return focused && area.widget() && area.widget()->isAncestorOf(focused) ? focused : nullptr;
}

// Watches every control that takes the focus, with the reason it takes it. The reason alone does
// not tell whether the control was in view before: a container hands the focus on to a control in
// it (a page's frame to its first control at the end of the focus chain) with the container's
// reason, and a control the program focuses while a message box has the keyboard takes the focus
// only as its window is activated again.
class FocusFollower final : public QObject {
public:
    explicit FocusFollower(QScrollArea* area)
        : QObject(area)
        , area_(area)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::FocusIn && type != QEvent::FocusOut) || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (type == QEvent::FocusOut) {
            if (awayReason(reason) && control->window() == area_->window())
                leftFor_ = control;
        } else if (area_->widget() && area_->widget()->isAncestorOf(control)) {
            if (!keepsPlace(control, reason))
                follow(control);
            leftFor_ = nullptr;
        }
        return false;
    }

private:
    bool keepsPlace(const QWidget* control, Qt::FocusReason reason) const
    {
        return (reason == Qt::MouseFocusReason && !typedInto(control)) ||
               (awayReason(reason) && control == leftFor_);
    }

    // Once the window has laid itself out: a control given the focus may be placed after. A control
    // that no longer has the focus by then has handed it on, and the control it went to is followed.
    void follow(QWidget* control)
    {
        QMetaObject::invokeMethod(
            area_,
            [area = area_, shown = QPointer<QWidget>(control)] {
                if (shown && shown->hasFocus())
                    scrollIntoView(*area, *shown);
            },
            Qt::QueuedConnection);
    }

    QScrollArea* area_;
    QPointer<QWidget> leftFor_; // the control of the window that lost the focus to another window or a list
};

} // namespace

void keepFocusInView(QScrollArea* area)
{
    new FocusFollower(area);
}

void showFocusFromTopLeft(QScrollArea* area)
{
    QMetaObject::invokeMethod(
        area,
        [area] {
            area->horizontalScrollBar()->setValue(0);
            area->verticalScrollBar()->setValue(0);
            if (const QWidget* focused = focusedIn(*area))
                scrollIntoView(*area, *focused);
        },
        Qt::QueuedConnection);
}

} // namespace tally
