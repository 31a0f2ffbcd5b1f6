#pragma once

#include <QString>

#include <optional>

// The X server's keyboard through XKB, for the layout switch and the lock lights. Every call
// answers nothing where the program does not run on X11 (Wayland, offscreen).
namespace tally::xkb {

// The group of the named layout ("us") in the layout list the server holds, when there is one.
std::optional<int> groupOfLayout(const QString& layout);
// The group the keyboard types in now.
std::optional<int> activeGroup();
// Makes the group the one the keyboard types in until the user changes it.
void lockGroup(int group);
// Whether the named indicator ("Caps Lock", "Num Lock") is lit, when the server has one.
std::optional<bool> indicatorOn(const char* name);

} // namespace tally::xkb
