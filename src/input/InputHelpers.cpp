/*
 * Wires Qt line edits and combo boxes to the key rules, the lookups and the program's connection.
 * Numeric boxes get a key filter, a focus hook, a right-button message and a validator, and Enter
 * can be bound to an action. Key filters work on the TypedChar that a key-press handler receives,
 * so a swallowed key never reaches the box.
 */
#include "input/InputHelpers.h"

#include "data/ProgramState.h"
#include "input/ControlEvents.h"
#include "input/Lookups.h"
#include "platform/KeyboardLayout.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace tally {

namespace {

// Shows the message before swallowing, so the user sees why the key vanished; the returned copy is
// the key after filtering.
TypedChar filterKey(TypedChar& typed, bool (*passes)(TypedChar), const QString& message)
{
    if (!passes(typed)) {
        notify(message, kTitleError, MsgIcon::Exclamation);
        typed.swallow();
    }
    return typed;
}

// The last guard of a numeric box: text that arrives other than by a typed key (paste, drop,
// an input method) may hold only what the key filter lets through.
class NumericTextGuard final : public QValidator {
public:
    NumericTextGuard(NumericKeys keys, QObject* parent)
        : QValidator(parent)
        , keys_(keys)
    {
    }

    State validate(QString& text, int&) const override
    {
        for (const QChar c : text) {
            // isDigit alone would also pass digits of other scripts, such as Thai digits, which
            // the key filter refuses.
            const bool allowed = c.isDigit() && c.unicode() < 0x80;
            if (!allowed && !(keys_ == NumericKeys::DigitsOrMinus && c == QLatin1Char('-')))
                return Invalid;
        }
        return Acceptable;
    }

private:
    NumericKeys keys_;
};

} // namespace

TypedChar keyDigitsOnly(TypedChar& typed)
{
    return filterKey(typed, passesDigitsOnly, kMsgKeyDigitsOnly);
}

TypedChar keyDigitsOrMinus(TypedChar& typed)
{
    return filterKey(typed, passesDigitsOrMinus, kMsgKeyDigitsOrMinus);
}

void limitComboLength(QComboBox* combo, int maxLength, TypedChar& typed)
{
    if (!comboTakesKey(combo->currentText().length(), maxLength, typed))
        typed.swallow();
}

void fillCombo(QComboBox* combo, const QString& table, const QString& orderField, const QString& showField)
{
    const QStringList items = comboItems(conn(), table, orderField, showField);
    combo->clear();
    combo->addItems(items);
}

qint64 getOrAddId(QComboBox* combo, const QString& table, const QString& keyField, const QString& nameField)
{
    return getOrAddId(conn(), table, keyField, nameField, combo->currentText());
}

void makeNumericBox(QLineEdit* box, NumericKeys keys, const QString& rightButtonMessage)
{
    onKeyPress(box, [keys](TypedChar& typed) {
        if (keys == NumericKeys::DigitsOnly)
            keyDigitsOnly(typed);
        else
            keyDigitsOrMinus(typed);
    });
    onGotFocus(box, [](Qt::FocusReason) { useEnglishKeyboard(); });
    onMouseDown(box, [rightButtonMessage](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            notify(rightButtonMessage, kTitleError, MsgIcon::Exclamation);
    });
    // Without this, the line edit's own menu would offer paste next to the message.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // The box parents the guard, so the guard is deleted with the box.
    box->setValidator(new NumericTextGuard(keys, box));
}

void onEnterKey(QLineEdit* box, std::function<void()> action)
{
    onKeyPress(box, [action = std::move(action)](TypedChar& typed) {
        // Qt::Key_Return converts to CR, the character both Enter keys type, so the keypad Enter
        // matches too.
        if (typed != Qt::Key_Return)
            return;
        typed.swallow();
        action();
    });
}

} // namespace tally
