#include "input/ControlEvents.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <vector>

namespace tally {

namespace {

// The handlers of one control, kept as a child of it so they go with it.
class ControlEvents final : public QObject {
public:
    explicit ControlEvents(QWidget* control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }

    static ControlEvents& of(QWidget* control)
    {
        for (QObject* child : control->children()) {
            if (auto* existing = dynamic_cast<ControlEvents*>(child))
                return *existing;
        }
        return *new ControlEvents(control);
    }

    std::vector<KeyPressHandler> keyPress;
    std::vector<MouseDownHandler> mouseDown;
    std::vector<FocusHandler> gotFocus;
    std::vector<FocusHandler> lostFocus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return !keyPress.empty() && !replaying_ && keyPressed(watched, static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
            run(mouseDown, static_cast<QMouseEvent*>(event)->button());
            return false;
        case QEvent::FocusIn:
            run(gotFocus, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::FocusOut:
            run(lostFocus, static_cast<QFocusEvent*>(event)->reason());
            return false;
        default:
            return false;
        }
    }

private:
    template <class Handlers, class Arg> static void run(const Handlers& handlers, Arg arg)
    {
        // A handler may attach another one; run only those present now.
        const Handlers now = handlers;
        for (const auto& handler : now)
            handler(arg);
    }

    // True when the key is dropped or typed as another one.
    bool keyPressed(QObject* watched, const QKeyEvent& key)
    {
        const TypedChar original = typedCharOf(key);
        if (original.isSwallowed())
            return false;
        TypedChar typed = original;
        const auto handlers = keyPress;
        for (const auto& handler : handlers)
            handler(typed);
        if (typed == original)
            return false;
        if (!typed.isSwallowed())
            typeInstead(watched, typed);
        return true;
    }

    // Typed with its own key, so that the box treats it as that key.
    void typeInstead(QObject* target, TypedChar typed)
    {
        QKeyEvent replacement(QEvent::KeyPress, typed.key(), Qt::NoModifier, typed.text());
        replaying_ = true;
        QCoreApplication::sendEvent(target, &replacement);
        replaying_ = false;
    }

    bool replaying_ = false;
};

} // namespace

TypedChar typedCharOf(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        return static_cast<Qt::Key>(key);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    default:
        break;
    }
    // Ctrl with a letter gives a control character; Ctrl+Alt is AltGr typing a character.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return key >= Qt::Key_A && key <= Qt::Key_Z ? TypedChar(char32_t(key - Qt::Key_A + 1)) : TypedChar();
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return {};
    return TypedChar(text.toUcs4().value(0));
}

void onKeyPress(QLineEdit* box, KeyPressHandler handler)
{
    ControlEvents::of(box).keyPress.push_back(std::move(handler));
}

void onKeyPress(QComboBox* combo, KeyPressHandler handler)
{
    ControlEvents::of(combo).keyPress.push_back(std::move(handler));
}

void onMouseDown(QWidget* control, MouseDownHandler handler)
{
    ControlEvents::of(control).mouseDown.push_back(std::move(handler));
}

void onGotFocus(QWidget* control, FocusHandler handler)
{
    ControlEvents::of(control).gotFocus.push_back(std::move(handler));
}

void onLostFocus(QWidget* control, FocusHandler handler)
{
    ControlEvents::of(control).lostFocus.push_back(std::move(handler));
}

namespace {

// Tells a choice made in a combo box's open list from the others: the list hides just before
// the combo box reports the choice, so a choice reported while the list was open counts.
class ListPickWatch final : public QObject {
public:
    ListPickWatch(QComboBox* combo, ListPickHandler handler)
        : QObject(combo)
        , handler_(std::move(handler))
    {
        list_ = combo->view()->window();
        list_->installEventFilter(this);
        connect(combo, &QComboBox::activated, this, &ListPickWatch::onActivated);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != list_)
            return false;
        if (event->type() == QEvent::Show)
            open_ = true;
        else if (event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(
                this, [this] { open_ = list_->isVisible(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void onActivated(int index)
    {
        if (!open_)
            return;
        open_ = false;
        handler_(index);
    }

    QWidget* list_;
    ListPickHandler handler_;
    bool open_ = false;
};

} // namespace

void onListPicked(QComboBox* combo, ListPickHandler handler)
{
    new ListPickWatch(combo, std::move(handler));
}

namespace {

// True when the control is the window or one of its controls, also inside a popup that one of
// them opened (a combo box's list is a window of its own, owned by the combo box).
bool isPartOf(const QWidget* control, const QWidget* window)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w == window)
            return true;
        if (w->isWindow() && w->windowType() != Qt::Popup)
            return false;
    }
    return false;
}

// Watches the application's key presses and hands those meant for one window to its handler
// first. A key press travels from the focused control up through its parents; it is previewed
// once, at the control it was sent to.
class KeyPreview final : public QObject {
public:
    KeyPreview(QWidget* window, KeyDownHandler handler)
        : QObject(window)
        , window_(window)
        , handler_(std::move(handler))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            previewedAt_ = nullptr; // the press before it has travelled as far as it goes
        auto* control = qobject_cast<QWidget*>(receiver);
        if (event->type() != QEvent::KeyPress || !control || isOnItsWayUp(event, control) ||
            !isFirstStop(control))
            return false;
        previewed_ = event;
        previewedAt_ = control;
        auto* key = static_cast<QKeyEvent*>(event);
        const PressedKey pressed = pressedKeyOf(key->key(), key->modifiers());
        if (pressed.key == Qt::Key_unknown || handler_(pressed) == KeyUse::PassedOn)
            return false;
        // The window took the key: a list open where it was pressed closes, as a click
        // elsewhere closes it.
        if (QWidget* popup = control->window(); popup->windowType() == Qt::Popup)
            popup->close();
        return true;
    }

private:
    // The focused control (an open list has the focus while it is open), or a control that hands
    // its focus to it (a combo box's text hands it to the combo box), or the window itself when
    // nothing has the focus.
    bool isFirstStop(const QWidget* control) const
    {
        if (!isPartOf(control, window_))
            return false;
        const QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return control == window_;
        for (const QWidget* w = control; w; w = w->focusProxy()) {
            if (w == focus)
                return true;
        }
        return false;
    }

    // The key press previewed last travelling up from the control it was previewed at.
    bool isOnItsWayUp(const QEvent* event, const QWidget* control) const
    {
        return event == previewed_ && previewedAt_ && control->isAncestorOf(previewedAt_);
    }

    QWidget* window_;
    KeyDownHandler handler_;
    const QEvent* previewed_ = nullptr;
    QPointer<QWidget> previewedAt_;
};

} // namespace

void onKeyDown(QWidget* window, KeyDownHandler handler)
{
    new KeyPreview(window, std::move(handler));
}

bool focusMovedWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace tally
