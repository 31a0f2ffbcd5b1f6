#pragma once

#include "input/PressedKey.h"
#include "input/TypedChar.h"

#include <Qt>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace tally {

// Gets the typed character; swallowing it drops the key, setting it to another character types
// that character instead.
using KeyPressHandler = std::function<void(TypedChar& typed)>;
using MouseDownHandler = std::function<void(Qt::MouseButton button)>;
using FocusHandler = std::function<void(Qt::FocusReason reason)>;

// Handlers of one control run in the order they were attached; each sees the character as the
// ones before it left it (swallowed for a key already dropped). They live as long as the control.
//
// Keys without a character (arrows, F-keys, Delete, Tab) never reach a key-press handler.
void onKeyPress(QLineEdit* box, KeyPressHandler handler);
// For an editable combo box: the keys typed into its text.
void onKeyPress(QComboBox* combo, KeyPressHandler handler);

// A mouse button pressed over the control (the widget under the pointer: for an editable combo
// box its lineEdit()). The second press of a double
// click is not reported again.
void onMouseDown(QWidget* control, MouseDownHandler handler);

// The user chose an item in the combo box's open list (a click on it, or Enter in the list),
// with its index. Choices made by typing, by the arrow keys or the wheel on the closed box, or by
// the program are no picks. It runs after the handlers of the combo box's activated signal that
// were connected before it.
using ListPickHandler = std::function<void(int index)>;
void onListPicked(QComboBox* combo, ListPickHandler handler);

// The control got or lost the keyboard focus. A modal message box opening takes the focus away
// and gives it back when it closes; focusMovedWithinWindow tells such a round trip from a move
// between the controls of one window.
void onGotFocus(QWidget* control, FocusHandler handler);
void onLostFocus(QWidget* control, FocusHandler handler);
bool focusMovedWithinWindow(Qt::FocusReason reason);

// Key preview of a window: sees every key pressed in the window or in any of its controls before
// that control does; a control's open list (a combo box's) counts as part of the control. A key
// the window takes is kept from the control, and closes a list it was pressed in. Keys pressed as
// a message box closes count too: those landing on the closed box, and a key that types nothing
// whose press went to no window of the program, which is seen at its release.
enum class KeyUse { PassedOn, TakenByWindow };
using KeyDownHandler = std::function<KeyUse(const PressedKey& key)>;
void onKeyDown(QWidget* window, KeyDownHandler handler);

// The character a key press types, as described above; swallowed when the key has none.
TypedChar typedCharOf(const QKeyEvent& event);

} // namespace tally
