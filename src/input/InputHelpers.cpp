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

int filterKey(int& keyAscii, bool (*passes)(int), const QString& message)
{
    if (!passes(keyAscii)) {
        notify(message, kTitleError, MsgIcon::Exclamation);
        keyAscii = 0;
    }
    return keyAscii;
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

int keyDigitsOnly(int& keyAscii)
{
    return filterKey(keyAscii, passesDigitsOnly, kMsgKeyDigitsOnly);
}

int keyDigitsOrMinus(int& keyAscii)
{
    return filterKey(keyAscii, passesDigitsOrMinus, kMsgKeyDigitsOrMinus);
}

void limitComboLength(QComboBox* combo, int maxLength, int& keyAscii)
{
    if (!comboTakesKey(combo->currentText().length(), maxLength, keyAscii))
        keyAscii = 0;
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
    onKeyPress(box, [keys](int& keyAscii) {
        if (keys == NumericKeys::DigitsOnly)
            keyDigitsOnly(keyAscii);
        else
            keyDigitsOrMinus(keyAscii);
    });
    onGotFocus(box, [](Qt::FocusReason) { useEnglishKeyboard(); });
    onMouseDown(box, [rightButtonMessage](int button) {
        if (button == kMouseRight)
            notify(rightButtonMessage, kTitleError, MsgIcon::Exclamation);
    });
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setValidator(new NumericTextGuard(keys, box));
}

void onEnterKey(QLineEdit* box, std::function<void()> action)
{
    onKeyPress(box, [action = std::move(action)](int& keyAscii) {
        if (keyAscii != kKeyEnter)
            return;
        keyAscii = 0;
        action();
    });
}

} // namespace tally
