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
#include <QSet>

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
        auto* control = qobject_cast<QWidget*>(receiver);
        if (!control) // the window system's window, before the control it goes on to
            return false;
        if (event->type() == QEvent::KeyRelease)
            return keyReleased(control, static_cast<QKeyEvent*>(event));
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        released_.at = nullptr; // the release before it has travelled as far as it goes
        pressedKeys_.insert(key->key());
        if (previewed_.isOnItsWayUp(*key, control) || !isFirstStop(meantFor(control)))
            return false;
        previewed_ = {key, key->key(), key->timestamp(), control};
        return preview(control, *key);
    }

private:
    // The press of a key can miss the program while the window gets the keyboard back from a
    // message box that just closed: the window manager hands the focus on only after the box is
    // gone, and a press in between goes to no window of the program. Its release comes, though.
    // A key that types nothing (a function, cursor or control key) is then taken on its release,
    // as if just pressed; a lost character is not made up.
    bool keyReleased(QWidget* control, QKeyEvent* key)
    {
        previewed_.at = nullptr; // the press before it has travelled as far as it goes
        if (!released_.isOnItsWayUp(*key, control)) {
            released_ = {key, key->key(), key->timestamp(), control};
            const bool pressSeen = pressedKeys_.remove(key->key());
            pressLost_ = !pressSeen && !key->isAutoRepeat() && typesNothing(*key);
        }
        if (!pressLost_ || !isFirstStop(control))
            return false;
        pressLost_ = false; // previewed once, wherever it travels on
        return preview(control, *key);
    }

    // A key pressed as a message box closes can still land on the box, hidden by then: it is
    // meant for the control of the window under the box, where the focus goes back.
    static const QWidget* meantFor(const QWidget* control)
    {
        const QWidget* window = control->window();
        if (window->isVisible() || !window->parentWidget())
            return control;
        const QWidget* under = window->parentWidget()->window();
        return under->focusWidget() ? under->focusWidget() : under;
    }

    static bool typesNothing(const QKeyEvent& key)
    {
        return key.text().isEmpty() || !key.text().at(0).isPrint();
    }

    // Hands the key to the window; true when the window took it.
    bool preview(QWidget* control, const QKeyEvent& key)
    {
        const PressedKey pressed = pressedKeyOf(key.key(), key.modifiers());
        if (pressed.key == Qt::Key_unknown || handler_(pressed) == KeyUse::PassedOn)
            return false;
        // The window took the key: a list open where it was pressed closes, as a click
        // elsewhere closes it.
        if (QWidget* popup = control->window(); popup->windowType() == Qt::Popup)
            popup->close();
        return true;
    }

    // The focused control (an open list has the focus while it is open), or a control that hands
    // its focus to it (a combo box's text hands it to the combo box), or the window itself when
    // nothing has the focus. While the window is not yet active again (a message box just closed
    // and the window manager has not handed the focus back), the keys already go to the control
    // that had the focus in it, as the window system delivers them.
    bool isFirstStop(const QWidget* control) const
    {
        if (!isPartOf(control, window_))
            return false;
        const QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = control->window()->focusWidget();
        if (!focus)
            return control == window_;
        for (const QWidget* w = control; w; w = w->focusProxy()) {
            if (w == focus)
                return true;
        }
        return false;
    }

    // A key event seen at a control, known again while it travels up to the control's parents.
    // The window system hands every key event over at the same address, so the address alone
    // does not tell one event from the next: a press whose release never came (an Enter that
    // opened a message box, its release going to the box) would pass for the next key pressed.
    struct SeenKey {
        const QKeyEvent* event = nullptr;
        int key = 0;
        quint64 timestamp = 0;
        QPointer<QWidget> at;

        bool isOnItsWayUp(const QKeyEvent& next, const QWidget* control) const
        {
            return at && &next == event && next.key() == key && next.timestamp() == timestamp &&
                   control != at && control->isAncestorOf(at);
        }
    };

    QWidget* window_;
    KeyDownHandler handler_;
    SeenKey previewed_;      // the press previewed last
    SeenKey released_;       // the release seen last
    bool pressLost_ = false; // the release seen last is of a key whose press the program missed
    // Keys whose press reached a control of the program and whose release has not come yet.
    QSet<int> pressedKeys_;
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
