/*
 * Tests the input helpers against a single QLineEdit box that init rebuilds before each test on a
 * shared window. makeNumericBox filters typed, pasted and dropped text, and reports refusals
 * through message boxes that ScriptedMessageBoxes records. RecordingLayouts stands in for the
 * keyboard layouts, counting switches to US English. The onKeyPress, onKeyDown, onMouseDown,
 * onGotFocus, onLostFocus and onListPicked hooks are checked for what they pass on and in which
 * order. Combo boxes are checked for length limits and list picks.
 */
#include "input/ControlEvents.h"
#include "input/InputHelpers.h"
#include "platform/KeyboardLayout.h"
#include "support/PressedKeyName.h"
#include "support/ScriptedMessageBoxes.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QVBoxLayout>
#include <QtTest>

using namespace tally;
using namespace tally::test;

namespace {

// Records what the program asks of the keyboard layouts.
class RecordingLayouts final : public KeyboardLayouts {
public:
    // Registers itself on construction and unregisters on destruction, so the program only talks
    // to the instance alive in the current test and never to a destroyed one.
    RecordingLayouts() { setKeyboardLayouts(this); }
    ~RecordingLayouts() override { setKeyboardLayouts(nullptr); }
    bool usEnglishActive() override { return usEnglish; }
    // Counts every request. The layout becomes English unless refusesToSwitch is set, which lets a
    // test see a failed switch.
    void activateUsEnglish() override
    {
        ++switches;
        if (!refusesToSwitch)
            usEnglish = true;
    }
    // Tests set usEnglish to the starting layout and read switches to see how many requests were
    // made.
    bool usEnglish = false;
    int switches = 0;
    bool refusesToSwitch = false;
};

// A key as the keyboard delivers it, with any character (Thai included).
void press(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sends press and release directly with the given text, so characters a test keyboard cannot
    // type, such as Thai, still reach the widget. sendEvent delivers synchronously.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// One key as a test row carries it: the Qt key code, the text it types, and its modifiers.
struct Key {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Registers Key and NumericKeys with the meta-type system so they can be used as QTest columns.
Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(NumericKeys)

class TestKeyFilters : public QObject {
    Q_OBJECT

    QWidget window;
    // Owned by window. init deletes the previous box itself before making a new one.
    QLineEdit* box = nullptr;

private slots:
    // QtTest calls init before every test function and data row. A fresh box keeps filters and
    // hooks from earlier tests from piling up on it. Deleting the null pointer the first time is a
    // no-op.
    void init()
    {
        delete box;
        box = new QLineEdit(&window);
        window.show();
    }

    void filters_data()
    {
        QTest::addColumn<NumericKeys>("keys");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("after"); // the box held "12"; empty when the key is refused
        // A null QString marks a refused key. The test branches on isNull, which stays distinct
        // from every real expected text.
        const QString refused;
        // Each row gives the result for both filter modes. Only the minus key differs: refused
        // with digits only, appended with digits or minus.
        const struct {
            const char* name;
            Key key;
            QString digitsOnly;
            QString digitsOrMinus;
        } rows[] = {
            {"digit", {Qt::Key_5, "5", {}}, "125", "125"},
            {"zero", {Qt::Key_0, "0", {}}, "120", "120"},
            {"minus", {Qt::Key_Minus, "-", {}}, refused, "12-"},
            {"backspace", {Qt::Key_Backspace, "\b", {}}, "1", "1"},
            {"enter", {Qt::Key_Return, "\r", {}}, "12", "12"},
            {"letter", {Qt::Key_A, "a", {}}, refused, refused},
            {"thai letter", {Qt::Key_unknown, "ก", {}}, refused, refused},
            {"blank", {Qt::Key_Space, " ", {}}, refused, refused},
            {"dot", {Qt::Key_Period, ".", {}}, refused, refused},
            {"ctrl+c", {Qt::Key_C, "\x03", Qt::ControlModifier}, refused, refused},
            {"ctrl+v", {Qt::Key_V, "\x16", Qt::ControlModifier}, refused, refused},
            {"ctrl+x", {Qt::Key_X, "\x18", Qt::ControlModifier}, refused, refused},
        };
        // Each row becomes two test rows, one per NumericKeys mode.
        for (const auto& row : rows) {
            QTest::addRow("digits only, %s", row.name)
                << NumericKeys::DigitsOnly << row.key << row.digitsOnly;
            QTest::addRow("digits or minus, %s", row.name)
                << NumericKeys::DigitsOrMinus << row.key << row.digitsOrMinus;
        }
    }
    void filters()
    {
        QFETCH(NumericKeys, keys);
        QFETCH(Key, key);
        QFETCH(QString, after);
        ScriptedMessageBoxes boxes;
        RecordingLayouts layouts;
        makeNumericBox(box, keys);
        box->setText(QStringLiteral("12"));
        // With "99" on the clipboard, a Ctrl+V that got past the filter would show as "1299", not
        // merely pass unnoticed.
        QApplication::clipboard()->setText(QStringLiteral("99"));

        press(box, key.key, key.text, key.modifiers);

        // An accepted key must edit the box as expected and show no message.
        if (!after.isNull()) {
            QCOMPARE(box->text(), after);
            QCOMPARE(boxes.count(), 0);
            return;
        }
        // A refused key leaves "12" and shows one error box. The two modes' texts differ only in
        // the spaces around the parentheses.
        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, keys == NumericKeys::DigitsOnly
                                        ? QStringLiteral("ช่องนี้ กรอกได้แค่ ( ตัวเลข ) เท่านั้น !!")
                                        : QStringLiteral("ช่องนี้ กรอกได้แค่ (ตัวเลข) เท่านั้น !!"));
        QCOMPARE(boxes.last().title, QStringLiteral("รายงานความผิดพลาด"));
        QCOMPARE(boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(boxes.last().buttons, MsgButtons::Ok);
    }

    // The filter functions are called directly. A refused character returns an empty TypedChar and
    // is also cleared in the argument. An accepted one is returned and left as it was. Only the
    // refused 'a' shows a message.
    void filterReturnsAndStoresTheCode()
    {
        ScriptedMessageBoxes boxes;
        TypedChar typed(U'a');
        QCOMPARE(keyDigitsOnly(typed), TypedChar());
        QCOMPARE(typed, TypedChar());
        typed = TypedChar(U'7');
        QCOMPARE(keyDigitsOrMinus(typed), TypedChar(U'7'));
        QCOMPARE(typed, TypedChar(U'7'));
        QCOMPARE(boxes.count(), 1);
    }

    // Whatever way text arrives, the numeric box takes only what typing could bring.
    void pasteAndDropRefused_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("after");
        for (const char* way : {"shift+insert", "menu paste", "drop"}) {
            // A single non-digit refuses the whole offered text, so "3a" leaves "12" rather than
            // "123".
            QTest::addRow("%s of letters", way) << way << QStringLiteral("3a") << QStringLiteral("12");
            QTest::addRow("%s of thai", way) << way << QStringLiteral("๑") << QStringLiteral("12");
            // Pure digits go in at the end, giving "1234". setText leaves the cursor at the end,
            // and the drop point sits at the right edge.
            QTest::addRow("%s of digits", way) << way << QStringLiteral("34") << QStringLiteral("1234");
        }
    }
    void pasteAndDropRefused()
    {
        QFETCH(QString, way);
        QFETCH(QString, offered);
        QFETCH(QString, after);
        ScriptedMessageBoxes boxes;
        makeNumericBox(box, NumericKeys::DigitsOnly);
        box->setText(QStringLiteral("12"));
        if (way == QLatin1String("drop")) {
            QMimeData data;
            data.setText(offered);
            // Two pixels from the right edge and at mid-height, so a drop lands after the existing
            // text.
            const QPointF at(box->width() - 2, box->height() / 2);
            // The drag-enter event comes first, as in a real drag, so the box has seen the drag
            // before the drop arrives.
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
        } else {
            QApplication::clipboard()->setText(offered);
            if (way == QLatin1String("menu paste"))
                box->paste();
            else
                press(box, Qt::Key_Insert, QString(), Qt::ShiftModifier);
        }
        QCOMPARE(box->text(), after);
        // The context menu is switched off, so a menu paste can only come from paste() called in
        // code.
        QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // Only the right button shows the digits-only message. Left and middle presses pass silently.
    void rightButtonShowsMessage_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("boxesShown");
        QTest::newRow("right") << Qt::RightButton << 1;
        QTest::newRow("left") << Qt::LeftButton << 0;
        QTest::newRow("middle") << Qt::MiddleButton << 0;
    }
    void rightButtonShowsMessage()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, boxesShown);
        ScriptedMessageBoxes boxes;
        makeNumericBox(box, NumericKeys::DigitsOnly);
        QTest::mousePress(box, button);
        QCOMPARE(boxes.count(), boxesShown);
        if (boxesShown) {
            QCOMPARE(boxes.last().text, QStringLiteral("ช่องนี้ กรอกได้แค่ (ตัวเลข) เท่านั้น !!"));
            QCOMPARE(boxes.last().title, QStringLiteral("รายงานความผิดพลาด"));
        }
    }

    // A window handler added after makeNumericBox sees each key only after the filter. The refused
    // 'a' reaches it as an empty TypedChar and shows one message. Enter arrives intact and is
    // swallowed by the handler, so the box keeps "1".
    void windowHandlesEnterAfterTheFilter()
    {
        ScriptedMessageBoxes boxes;
        makeNumericBox(box, NumericKeys::DigitsOrMinus);
        QList<TypedChar> seen;
        onKeyPress(box, [&](TypedChar& typed) {
            seen << typed;
            if (typed == Qt::Key_Return)
                typed.swallow();
        });
        QTest::keyClicks(box, "1a");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(seen, QList<TypedChar>({TypedChar(U'1'), TypedChar(), Qt::Key_Return}));
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(boxes.count(), 1);
    }

    void focusSwitchesToEnglish_data()
    {
        QTest::addColumn<bool>("usEnglish");
        QTest::addColumn<int>("switches");
        QTest::newRow("us english already") << true << 0;
        QTest::newRow("thai") << false << 1;
    }
    // useEnglishKeyboard asks for a switch only when US English is not already active. Focus
    // entering a numeric box does the same.
    void focusSwitchesToEnglish()
    {
        QFETCH(bool, usEnglish);
        QFETCH(int, switches);
        RecordingLayouts layouts;
        layouts.usEnglish = usEnglish;
        QVERIFY(useEnglishKeyboard());
        QCOMPARE(layouts.switches, switches);

        // The direct call has already made the layout English, so both fields are reset before the
        // focus check.
        layouts.usEnglish = usEnglish;
        layouts.switches = 0;
        makeNumericBox(box, NumericKeys::DigitsOnly);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        QCOMPARE(layouts.switches, switches);
        QVERIFY(layouts.usEnglish);
    }

    // A layout that will not switch gets exactly one request, and useEnglishKeyboard reports false
    // instead of retrying.
    void layoutThatWillNotSwitchReportsFalse()
    {
        RecordingLayouts layouts;
        layouts.refusesToSwitch = true;
        QVERIFY(!useEnglishKeyboard());
        QCOMPARE(layouts.switches, 1);
    }

    // The handler can swallow a key ('x' is dropped) or replace it ('a' becomes 'b') before the
    // box sees it.
    void handlerReplacesOrDropsKeys()
    {
        QList<TypedChar> seen;
        onKeyPress(box, [&](TypedChar& typed) {
            seen << typed;
            if (typed == TypedChar(U'x'))
                typed.swallow();
            else if (typed == TypedChar(U'a'))
                typed = TypedChar(U'b');
        });
        QTest::keyClicks(box, "1xa");
        QCOMPARE(box->text(), QStringLiteral("1b"));
        // After Left the cursor sits before 'b', so Delete removes 'b' and leaves "1". Left, F1
        // and Delete never reach the onKeyPress handler, while Backspace does.
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_F1);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QCOMPARE(seen,
                 QList<TypedChar>({TypedChar(U'1'), TypedChar(U'x'), TypedChar(U'a'), Qt::Key_Backspace}));
    }

    // onMouseDown reports every button, in the order pressed.
    void mouseDownCodes()
    {
        QList<Qt::MouseButton> seen;
        onMouseDown(box, [&](Qt::MouseButton button) { seen << button; });
        QTest::mousePress(box, Qt::LeftButton);
        QTest::mousePress(box, Qt::RightButton);
        QTest::mousePress(box, Qt::MiddleButton);
        QCOMPARE(seen, QList<Qt::MouseButton>({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
    }

    // Tab, mouse and other reasons count as focus moving inside the window. Activation and popup
    // reasons do not.
    void focusReasons()
    {
        QList<Qt::FocusReason> got;
        QList<Qt::FocusReason> lost;
        onGotFocus(box, [&](Qt::FocusReason reason) { got << reason; });
        onLostFocus(box, [&](Qt::FocusReason reason) { lost << reason; });
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(box, &out);
        QCOMPARE(got, QList<Qt::FocusReason>({Qt::TabFocusReason}));
        QCOMPARE(lost, QList<Qt::FocusReason>({Qt::ActiveWindowFocusReason}));
        QVERIFY(focusMovedWithinWindow(Qt::TabFocusReason));
        QVERIFY(focusMovedWithinWindow(Qt::MouseFocusReason));
        QVERIFY(focusMovedWithinWindow(Qt::OtherFocusReason));
        QVERIFY(!focusMovedWithinWindow(Qt::ActiveWindowFocusReason));
        QVERIFY(!focusMovedWithinWindow(Qt::PopupFocusReason));
    }

    // onKeyDown on the page sees keys meant for any of its boxes before the box does. Returning
    // TakenByWindow keeps a key from the box. PassedOn lets it through.
    void keyPreviewSeesKeysFirst()
    {
        QWidget page;
        auto* first = new QLineEdit(&page);
        auto* second = new QLineEdit(&page);
        QList<PressedKey> seen;
        onKeyDown(&page, [&](const PressedKey& key) {
            seen << key;
            return key.key == Qt::Key_Delete ? KeyUse::TakenByWindow : KeyUse::PassedOn;
        });
        page.show();
        second->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        second->setText(QStringLiteral("12"));
        // With the cursor at 0, "5" and "-" go in before "12". The taken Delete never removes the
        // '1' after the cursor.
        second->setCursorPosition(0);
        QTest::keyClick(second, Qt::Key_F1);
        QTest::keyClick(second, Qt::Key_5);
        // The keypad minus is reported with its keypad flag set, the true in the expected
        // PressedKey.
        QTest::keyClick(second, Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClick(second, Qt::Key_Delete);
        QCOMPARE(seen,
                 QList<PressedKey>({{Qt::Key_F1}, {Qt::Key_5}, {Qt::Key_Minus, true}, {Qt::Key_Delete}}));
        QCOMPARE(second->text(), QStringLiteral("5-12")); // typing goes on; Delete was kept from the box
        QCOMPARE(first->text(), QString());
    }

    // A combo box's text and its open list are parts of the window; a window of its own is not.
    void keyPreviewSeesEveryPartOfAComboBox()
    {
        // Every part of a combo is checked: its line edit, the combo itself and its open list all
        // report to the page's handler. A window parented to the page does not.
        QWidget page;
        auto* combo = new QComboBox(&page);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Anan"), QStringLiteral("Suda")});
        // Qt::Window makes own a separate top-level window even though page is its parent.
        auto* own = new QWidget(&page, Qt::Window);
        auto* ownBox = new QLineEdit(own);
        QList<PressedKey> seen;
        onKeyDown(&page, [&](const PressedKey& key) {
            seen << key;
            return key.key == Qt::Key_F5 ? KeyUse::TakenByWindow : KeyUse::PassedOn;
        });
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        combo->setFocus();
        QTest::keyClick(combo->lineEdit(), Qt::Key_F1);
        QTest::keyClick(combo, Qt::Key_F2);
        QTest::keyClick(combo->lineEdit(), Qt::Key_1);
        // F1 and F2 were passed on without typing anything, and the 1 was appended to the shown
        // first item.
        QCOMPARE(combo->currentText(), QStringLiteral("Anan1"));
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_F3);
        QVERIFY(list->isVisible()); // a key the page leaves alone stays with the list
        QTest::keyClick(list, Qt::Key_F5);
        // Taking F5 closes the open list, while F3, which the page passed on, left it open.
        QVERIFY(!list->isVisible());
        QCOMPARE(seen,
                 QList<PressedKey>({{Qt::Key_F1}, {Qt::Key_F2}, {Qt::Key_1}, {Qt::Key_F3}, {Qt::Key_F5}}));

        own->show();
        QVERIFY(QTest::qWaitForWindowActive(own));
        ownBox->setFocus();
        QTest::keyClick(ownBox, Qt::Key_F6);
        // Still five: a key pressed in the separate window never reached the page's handler.
        QCOMPARE(seen.size(), 5);
    }

    // onListPicked fires only for a choice made in the open list, by click or Enter. Stepping a
    // closed combo with Down changes the index without a pick.
    void listPickIsAChoiceInTheOpenList()
    {
        QWidget page;
        auto* combo = new QComboBox(&page);
        combo->addItems({QStringLiteral("Anan"), QStringLiteral("Somchai"), QStringLiteral("Suda")});
        QList<int> picks;
        onListPicked(combo, [&](int index) { picks << index; });
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        combo->setFocus();
        combo->setCurrentIndex(1);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 2);
        QVERIFY(picks.isEmpty());

        QAbstractItemView* list = combo->view();
        combo->showPopup();
        // Clicks the centre of the first item's cell, giving pick 0.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(picks, QList<int>{0});
        combo->showPopup();
        // The list reopens on the current item 0. Down then Return picks 1.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(picks, (QList<int>{0, 1}));

        // A list closed without a choice leaves the next step of the closed box no pick.
        combo->showPopup();
        QTest::keyClick(list, Qt::Key_Escape);
        // Lets the Escape close the list fully before the next key goes to the closed combo.
        QCoreApplication::processEvents();
        QTest::keyClick(combo, Qt::Key_Down);
        // Down moves from 1 to 2, but no pick is reported because the list was closed without a
        // choice.
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(picks, (QList<int>{0, 1}));
    }

    // The limit is 50 characters. At 50, any character, Thai included, is refused, while Backspace
    // still shortens the text.
    void comboLengthLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lengthAfter");
        QTest::newRow("49 takes one more") << 49 << int(Qt::Key_A) << QStringLiteral("a") << 50;
        QTest::newRow("50 takes no letter") << 50 << int(Qt::Key_A) << QStringLiteral("a") << 50;
        QTest::newRow("50 takes no thai") << 50 << int(Qt::Key_unknown) << QStringLiteral("ก") << 50;
        QTest::newRow("50 takes backspace") << 50 << int(Qt::Key_Backspace) << QStringLiteral("\b") << 49;
    }
    void comboLengthLimit()
    {
        QFETCH(int, length);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, lengthAfter);
        QComboBox combo(&window);
        combo.setEditable(true);
        // limitComboLength runs inside the key-press hook, so a refused character never reaches
        // the combo's line edit.
        onKeyPress(&combo, [&](TypedChar& typed) { limitComboLength(&combo, 50, typed); });
        combo.setEditText(QString(length, QLatin1Char('n')));
        press(&combo, key, text);
        QCOMPARE(combo.currentText().length(), lengthAfter);
    }

    // At the limit, a typed character is refused even when it would replace a full selection and
    // so not lengthen the text.
    void comboAtLimitTypesNotEvenOverASelection()
    {
        QComboBox combo(&window);
        combo.setEditable(true);
        onKeyPress(&combo, [&](TypedChar& typed) { limitComboLength(&combo, 50, typed); });
        const QString full(50, QLatin1Char('n'));
        combo.setEditText(full);
        combo.lineEdit()->selectAll();
        press(&combo, Qt::Key_B, QStringLiteral("b"));
        QCOMPARE(combo.currentText(), full);
    }
};

// QTEST_MAIN provides the QApplication the widgets, clipboard and focus events need.
QTEST_MAIN(TestKeyFilters)
#include "tst_keyfilters.moc"
