// The key preview of a window meets keys as the window system delivers them, around a message box
// opened by a key's press: one event object at one address for every key of the window, real
// times, and the release of the key that opened the box sent to the window the box blocks. A key
// the preview has seen is known again only while that same key travels up to the parents of the
// control it reached: the next key at the same address is another key.

#include "input/ControlEvents.h"
#include "support/PressedKeyName.h"
#include "support/WindowSystemKeys.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

struct Key {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

const Key kEnter{Qt::Key_Return, {}, QStringLiteral("\r")};
const Key kF1{Qt::Key_F1, {}, {}};
const Key kLetter{Qt::Key_A, {}, QStringLiteral("a")};

// A window with an entry box and a list whose cell editor is open, previewing its keys. Enter in
// the entry box, or a letter it refuses, opens a message box on the press, as the bet entry page's
// entry line and key filter do; Enter in the list's editor is refused with a box too, and the
// focus goes back from the closed editor to the list, its parent.
class PreviewedWindow {
public:
    PreviewedWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        entryBox = new QLineEdit(&window);
        list = new QFrame(&window);
        list->setFocusPolicy(Qt::StrongFocus);
        cellEditor = new QLineEdit(list);
        layout->addWidget(entryBox);
        layout->addWidget(list);
        onKeyDown(&window, [this](const PressedKey& key) {
            seen << key;
            return key.key == Qt::Key_F1 ? KeyUse::TakenByWindow : KeyUse::PassedOn;
        });
        onKeyPress(entryBox, [this](TypedChar& typed) {
            if (typed != Qt::Key_Return && typed != TypedChar(U'a'))
                return;
            typed.swallow();
            messageBox();
        });
        onKeyPress(cellEditor, [this](TypedChar& typed) {
            if (typed != Qt::Key_Return)
                return;
            typed.swallow();
            messageBox();
            list->setFocus();
        });
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // A press as the window system delivers it to the window that has the keyboard.
    void press(const Key& key)
    {
        pressed_ = key;
        keys.press(window, key.key, key.modifiers, key.text);
    }

    WindowSystemClock clock;
    WindowSystemKeys keys{clock};
    QWidget window;
    QLineEdit* entryBox;
    QFrame* list;
    QLineEdit* cellEditor;
    QList<PressedKey> seen;
    int boxes = 0;

private:
    // A modal box over the window, opened by the press of a key: the user lets go of the key
    // before the window manager gives the box the keyboard, so the release goes to the window,
    // which the box blocks; then the press of Enter closes the box, and its release, coming when
    // the box is gone, reaches no window. These keys come from within the box's own event loop.
    void messageBox()
    {
        ++boxes;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("รายงานสถานะ"), QStringLiteral("ไม่ถูกต้อง"),
                        QMessageBox::Ok, &window);
        const Key opening = pressed_;
        QMetaObject::invokeMethod(
            &box,
            [&] {
                WindowSystemKeys inBox(clock);
                inBox.release(window, opening.key, opening.modifiers, opening.text);
                QApplication::setActiveWindow(&box);
                inBox.press(box, kEnter.key, kEnter.modifiers, kEnter.text);
            },
            Qt::QueuedConnection);
        box.exec();
    }

    Key pressed_;
};

} // namespace

Q_DECLARE_METATYPE(Key)

class TestKeyPreview : public QObject {
    Q_OBJECT
private slots:
    void nextKeyAfterABoxIsSeen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Key>("opening");
        QTest::addColumn<Key>("next");
        QTest::addColumn<bool>("timeless");
        QTest::addColumn<bool>("activeAgain");
        // The entry box still has the focus, whether the window manager has given the window the
        // keyboard back yet or not.
        QTest::newRow("Enter, then F1") << "entry box" << kEnter << kF1 << false << true;
        QTest::newRow("Enter, then F1, window not yet active")
            << "entry box" << kEnter << kF1 << false << false;
        // The focus has moved from the control the press reached up to its parent.
        QTest::newRow("Enter in a cell editor, then F1 at the list")
            << "cell editor" << kEnter << kF1 << false << true;
        // The same key again: another key all the same, whether it has a time of its own, as every
        // key of the window system has, or the time 0 of a key made inside the program (a key
        // typed in place of another, a test's).
        QTest::newRow("a refused letter twice") << "entry box" << kLetter << kLetter << false << true;
        QTest::newRow("a refused letter twice, made in the program")
            << "entry box" << kLetter << kLetter << true << true;
    }
    void nextKeyAfterABoxIsSeen()
    {
        QFETCH(QString, focus);
        QFETCH(Key, opening);
        QFETCH(Key, next);
        QFETCH(bool, timeless);
        QFETCH(bool, activeAgain);
        PreviewedWindow w;
        if (timeless)
            w.clock.fixed = 0;
        (focus == QLatin1String("entry box") ? static_cast<QWidget*>(w.entryBox) : w.cellEditor)->setFocus();
        w.press(opening);
        QCOMPARE(w.boxes, 1);
        QApplication::setActiveWindow(activeAgain ? &w.window : nullptr);
        w.press(next);
        QCOMPARE(w.seen, QList<PressedKey>({pressedKeyOf(opening.key, opening.modifiers),
                                            pressedKeyOf(next.key, next.modifiers)}));
    }
};

QTEST_MAIN(TestKeyPreview)
#include "tst_keypreview.moc"
