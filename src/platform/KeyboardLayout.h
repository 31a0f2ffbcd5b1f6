#pragma once

#include <QString>

namespace tally {

// The operating system's keyboard layouts, named by eight hexadecimal digits ("00000409" is
// US English). Windows switches for real; elsewhere the layouts are left to the desktop.
class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    // The name of the active layout; empty when it cannot be told.
    virtual QString activeLayoutName() = 0;
    // Loads the layout and makes it the active one.
    virtual void loadAndActivate(const QString& name) = 0;
};

KeyboardLayouts& keyboardLayouts();
// Replaces the layouts (tests); nullptr puts the real ones back.
void setKeyboardLayouts(KeyboardLayouts* layouts);

inline const QString kLayoutUsEnglish = QStringLiteral("00000409");

// Makes the named layout the active one unless it is already; true when it is active at the end.
// Failures are ignored: the user keeps the layout in use.
bool switchKeyboardLayout(const QString& name);
// What every numeric box does on getting the focus.
bool useEnglishKeyboard();

} // namespace tally
