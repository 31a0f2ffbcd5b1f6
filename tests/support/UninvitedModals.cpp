// Every window test runs with this guard (tally_add_window_test links it in): a message box or a
// modal window that opens where the test did not ask for one fails the test with what it says
// and is closed, instead of waiting for a user who is not there until the run's time limit.

#include "support/UninvitedModals.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace tally::test {

namespace {

// A test drives a window it opens within a few turns of the event loop; one still open after this
// long waits for nobody.
int undrivenMs = 5000;

void failUninvited(const QString& what)
{
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
}

// The texts of a window's labels.
QString shownTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(QStringLiteral(" | "));
}

// The program's boxes where the test put none of its own in their place.
class UninvitedBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const Message& message) override
    {
        failUninvited(QStringLiteral("A message box the test did not ask for: \"%1\" | %2")
                          .arg(message.title, message.text));
        return MsgAnswer::Cancel; // where the box asks first, the program goes no further
    }
};

// Closes the window from its own event loop, which a modal window starts after it shows.
void closeSoon(QWidget* window)
{
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->reject();
            else
                window->close();
        },
        Qt::QueuedConnection);
}

// A modal window opened past the boxes' seam (one of the program's windows, or one of Qt's own
// dialogs or boxes) fails the test when no test has closed it in time: tests that expect one
// close it from the window's event loop within a few turns.
class ModalWatch final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal())
            return false;
        QTimer::singleShot(undrivenMs, window, [window] {
            if (!window->isVisible())
                return;
            const QString text = qobject_cast<QMessageBox*>(window)
                                     ? static_cast<QMessageBox*>(window)->text()
                                     : shownTexts(*window);
            failUninvited(QStringLiteral("A modal window no test closed: %1 \"%2\" | %3")
                              .arg(QString::fromLatin1(window->metaObject()->className()),
                                   window->windowTitle(), text));
            closeSoon(window);
        });
        return false;
    }
};

void guardAgainstUninvitedModals()
{
    static UninvitedBoxes boxes;
    setDefaultMessageBoxes(&boxes);
    qApp->installEventFilter(new ModalWatch);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(guardAgainstUninvitedModals)

void setUndrivenModalLimit(int ms)
{
    undrivenMs = ms;
}

} // namespace tally::test
