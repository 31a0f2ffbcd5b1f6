#pragma once

#include <Qt>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace tally {

// Mouse button codes a mouse-down handler receives.
inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 4;

// Gets the typed key's character code; setting it to 0 drops the key, setting it to another
// code types that character instead.
using KeyPressHandler = std::function<void(int& keyAscii)>;
using MouseDownHandler = std::function<void(int button)>;
using FocusHandler = std::function<void(Qt::FocusReason reason)>;

// Handlers of one control run in the order they were attached; each sees the code as the ones
// before it left it (0 for a key already dropped). They live as long as the control.
//
// The code is 13 for Enter, 8 for Backspace, 1 to 26 for Ctrl+A to Ctrl+Z (Ctrl+C 3, Ctrl+V 22,
// Ctrl+X 24), 27 for Escape and the character's code otherwise. Keys without a character
// (arrows, F-keys, Delete, Tab) never reach a key-press handler.
void onKeyPress(QLineEdit* box, KeyPressHandler handler);
// For an editable combo box: the keys typed into its text.
void onKeyPress(QComboBox* combo, KeyPressHandler handler);

// A mouse button pressed over the control (the widget under the pointer: for an editable combo
// box its lineEdit()): kMouseLeft, kMouseRight or kMouseMiddle. The second press of a double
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
// that control does, as the platform's virtual-key code (input/VirtualKeys.h); a control's open
// list (a combo box's) counts as part of the control. Setting the code to 0, or replacing it,
// keeps the key from the control, and closes a list the key was pressed in.
using KeyDownHandler = std::function<void(int& keyCode, Qt::KeyboardModifiers modifiers)>;
void onKeyDown(QWidget* window, KeyDownHandler handler);

// The character code of a key press as described above; 0 when the key has no character.
int keyAsciiOf(const QKeyEvent& event);

} // namespace tally
