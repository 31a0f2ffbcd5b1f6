#pragma once

#include "input/KeyRules.h"

#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;

namespace tally {

// What a refused key shows (title "รายงานความผิดพลาด"). The two differ in the blanks inside
// the parentheses.
inline const QString kMsgKeyDigitsOnly = QStringLiteral("ช่องนี้ กรอกได้แค่ ( ตัวเลข ) เท่านั้น !!");
inline const QString kMsgKeyDigitsOrMinus = QStringLiteral("ช่องนี้ กรอกได้แค่ (ตัวเลข) เท่านั้น !!");
// What a numeric box answers to the right mouse button.
inline const QString kMsgNumericRightButton = QStringLiteral("ช่องนี้ กรอกได้แค่ (ตัวเลข) เท่านั้น !!");

// Key filters for key-press handlers: a key that passes is returned unchanged; any other shows
// the filter's message (exclamation, OK) and is swallowed, in the argument and the result.
TypedChar keyDigitsOnly(TypedChar& typed);
TypedChar keyDigitsOrMinus(TypedChar& typed);

// Swallows the key when the combo box's text is already maxLength long, unless it is Backspace.
void limitComboLength(QComboBox* combo, int maxLength, TypedChar& typed);

// Fills the combo box's list from the book (Conn): the showField of every row of the table in
// orderField order. Table and field names come only from the program's code.
void fillCombo(QComboBox* combo, const QString& table, const QString& orderField, const QString& showField);

// The key of the name in the combo box's text, adding the name to the table when it is new
// (getOrAddId on Conn). "-" or a blank text gives 0.
qint64 getOrAddId(QComboBox* combo, const QString& table, const QString& keyField, const QString& nameField);

enum class NumericKeys { DigitsOnly, DigitsOrMinus };

// Makes the box a numeric box: the key filter (keyDigitsOnly or keyDigitsOrMinus) on every key,
// US English keyboard when it gets the focus, and the message on a right mouse button press
// instead of a context menu. Whatever else would bring text in (paste by any key, the middle
// button, a drop) is refused when it holds a character that typing could not bring.
// The filter lets Enter through: a key-press handler attached after this one handles it.
void makeNumericBox(QLineEdit* box, NumericKeys keys,
                    const QString& rightButtonMessage = kMsgNumericRightButton);

// Enter in the box runs the action and is not typed; other keys go on into the box.
void onEnterKey(QLineEdit* box, std::function<void()> action);

} // namespace tally
