#pragma once

class QScrollArea;

namespace tally {

// Keeps the control that has the keyboard focus in view within a scroll area, however it got the
// focus: from the keyboard, from the program, handed on by a container, or waiting in a window that
// was activated. Two moves of the focus keep the area as it is: a click on a control that takes no
// typing (a list moved between the two clicks of a double click would take another row), and the
// focus coming back to the control that had it when the window was left.
void keepFocusInView(QScrollArea* area);

// Shows the area from its top left, then scrolls it the least that brings the control that has the
// focus into view: where both cannot show, the focus wins.
void showFocusFromTopLeft(QScrollArea* area);

} // namespace tally
