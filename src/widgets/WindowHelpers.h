#pragma once

#include "data/Database.h"
#include "data/WriteFailures.h"
#include "platform/MessageBox.h"
#include "widgets/FocusInView.h"

#include <QSize>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tally {

class ListView;

// Small pieces the windows share.

// The face that stands in for Tahoma, at the windows' size.
void useWindowFont(QWidget* window);

// The room a window manager's frame takes around a window: the frame it has once it shows on the
// screen (none where nothing frames it: no window manager, a kiosk), before that a title bar and
// thin borders as the style draws them.
QSize frameAround(const QWidget* window);

// Runs a window's placing again when its frame turns out other than the one it ran with: once the
// window shows on the screen, and, where nothing framed it, when a window manager frames it after.
// What the user does with the window after (moving it, maximizing it) stands.
void placeAgainWhenFramed(QWidget* window, std::function<void()> place);

// Keeps a window with its frame within the free area of the screen. Where the area is smaller, the
// window takes the room there is: a window whose controls stand at fixed places keeps them there
// and they scroll within it; a window that lays itself out to its size just gets the smaller size.
// A window that fits is left as it is.
void fitOnScreen(QWidget* window);

// Places a window's outer frame, the window fitted to the screen first, with the free width of the
// screen shared out 1 : leftShare - 1 left and right of it and the free height 1 : topShare - 1
// above and below it, in whole twips; the dialogs stand at 2 and 3. Kept within the free area
// with its title bar on the screen. Placed again once its frame is known.
void placeOnScreen(QWidget* window, int leftShare = 2, int topShare = 3);

// Runs a read of the book; a failure is shown to the user and false returned.
template <class Work> bool readBook(Work&& work)
{
    try {
        work();
        return true;
    } catch (const DbError& error) {
        reportStatus(readFailedText(error));
        return false;
    }
}

// Shows the text of an outcome that is not done, refused or failed alike; true when it showed one.
bool reportNotDone(const Outcome<>& outcome);

// Lets a combo box's open list grow as wide as its longest item, within the screen, so that no
// long name is cut short; the box itself keeps its width. Follows the items as they change.
void fitListToItems(QComboBox* combo);

// Gives a control the name a screen reader announces it by: a caption without its access-key mark
// and outer blanks. A box takes the caption of the label beside it; a label that marks an access
// key for the box (its buddy) names it so already.
void nameForReader(QWidget* control, const QString& caption);
void nameAfter(QWidget* control, const QLabel* label);

// Fills a box with a text the program gives it, showing the text's start as a person reads it: a
// text longer than the box would otherwise stand scrolled to its end, its first words out of sight.
void showText(QLineEdit* box, const QString& text);
// The same for an editable combo box's text: from its start once an item is picked (from its list,
// by the arrow keys or by the program) and when the focus leaves. While the user types, the cursor
// stays where they type.
void showPickFromStart(QComboBox* combo);

// Keeps a list from scrolling sideways once its columns are set: where they would not fit beside
// a vertical scroll bar, the flexible column gives up what they lack, and the empty last column
// takes the room they leave.
void fitColumnsToView(ListView& view, int flexibleColumn);

} // namespace tally
