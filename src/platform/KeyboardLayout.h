#pragma once

namespace tally {

// The desktop's keyboard layouts, as far as the program touches them: numeric boxes want the
// US English layout. On X11 a layout is an XKB group; where the desktop has no US English layout,
// or gives no way to switch (Wayland, offscreen), nothing switches.
class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    // Whether US English is the active layout; false when it cannot be told.
    virtual bool usEnglishActive() = 0;
    // Makes US English the active layout, where the desktop has one.
    virtual void activateUsEnglish() = 0;
};

KeyboardLayouts& keyboardLayouts();
// Replaces the layouts (tests); nullptr puts the real ones back.
void setKeyboardLayouts(KeyboardLayouts* layouts);

// What every numeric box does on getting the focus: makes US English the active layout unless it
// already is; true when it is active at the end. Nothing switches back when the box is left.
// Failures are ignored: the user keeps the layout in use.
bool useEnglishKeyboard();

} // namespace tally
