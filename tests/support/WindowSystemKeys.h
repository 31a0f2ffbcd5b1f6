#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <cstddef>
#include <new>
#include <optional>

namespace tally::test {

// The window system's clock: each key it delivers is stamped later than the one before, a
// typist's pace apart, unless the time is fixed (keys made inside the program carry the time 0).
struct WindowSystemClock {
    quint64 now = 1000000;
    std::optional<quint64> fixed;

    quint64 next()
    {
        now += 90;
        return fixed.value_or(now);
    }
};

// Keys as the window system delivers them, which QTest's scripted keys never do: Qt hands each key
// over in one event object at one address (its frame of the event loop), stamped with the window
// system's time, to the window that has the keyboard; that window hands it to its focus widget, and
// on up through the parents while none takes it, or drops it while a modal window blocks it. A key
// delivered from inside a modal window's own event loop comes from another frame: give it keys of
// its own.
class WindowSystemKeys {
public:
    explicit WindowSystemKeys(WindowSystemClock& clock)
        : clock_(clock)
    {
    }
    WindowSystemKeys(const WindowSystemKeys&) = delete;
    WindowSystemKeys& operator=(const WindowSystemKeys&) = delete;

    // `window` is the top-level window the key goes to; it must have been shown.
    void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        deliver(window, QEvent::KeyPress, key, modifiers, text);
    }
    void release(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        deliver(window, QEvent::KeyRelease, key, modifiers, text);
    }
    void click(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        press(window, key, modifiers, text);
        release(window, key, modifiers, text);
    }

private:
    void deliver(QWidget& window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                 const QString& text)
    {
        auto* event = new (storage_) QKeyEvent(type, key, modifiers, text);
        event->setTimestamp(clock_.next());
        QCoreApplication::sendEvent(window.windowHandle(), event);
        event->~QKeyEvent();
    }

    WindowSystemClock& clock_;
    alignas(QKeyEvent) std::byte storage_[sizeof(QKeyEvent)];
};

} // namespace tally::test
