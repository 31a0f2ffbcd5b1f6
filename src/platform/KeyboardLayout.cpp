/*
 * Chooses at compile time how the keyboard layout is read and switched: by Windows layout name or
 * by X11 XKB group. A test can stand in for either one. useEnglishKeyboard checks first, switches
 * only when needed, and checks again, so it reports what the desktop actually did.
 */
#include "platform/KeyboardLayout.h"

#include "platform/KeyboardXkb.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QByteArray>
#include <windows.h>
#endif

namespace tally {

namespace {

#ifdef Q_OS_WIN
// Windows names a layout by eight hexadecimal digits; US English is "00000409".
class WindowsKeyboardLayouts final : public KeyboardLayouts {
public:
    bool usEnglishActive() override
    {
        char name[KL_NAMELENGTH] = {};
        // A failed name query counts as not active.
        return GetKeyboardLayoutNameA(name) && qstrcmp(name, kUsEnglish) == 0;
    }
    void activateUsEnglish() override { LoadKeyboardLayoutA(kUsEnglish, KLF_ACTIVATE); }

private:
    static constexpr const char* kUsEnglish = "00000409";
};
using SystemKeyboardLayouts = WindowsKeyboardLayouts;
#else
// On X11 US English is the XKB group whose layout is "us"; locking it makes it the active one.
class XkbKeyboardLayouts final : public KeyboardLayouts {
public:
    bool usEnglishActive() override
    {
        const std::optional<int> us = xkb::groupOfLayout(kUsEnglish);
        // An unknown active group (nullopt) never equals a found group.
        return us && xkb::activeGroup() == us;
    }
    void activateUsEnglish() override
    {
        if (const std::optional<int> us = xkb::groupOfLayout(kUsEnglish))
            xkb::lockGroup(*us);
    }

private:
    static inline const QString kUsEnglish = QStringLiteral("us");
};
using SystemKeyboardLayouts = XkbKeyboardLayouts;
#endif

KeyboardLayouts* replaced = nullptr;

} // namespace

KeyboardLayouts& keyboardLayouts()
{
    // A replacement leaves the real object alive for when nullptr restores it.
    static SystemKeyboardLayouts real;
    return replaced ? *replaced : real;
}

void setKeyboardLayouts(KeyboardLayouts* layouts)
{
    replaced = layouts;
}

bool useEnglishKeyboard()
{
    // Any exception from the layout calls yields false and leaves the layout as it was.
    try {
        KeyboardLayouts& layouts = keyboardLayouts();
        if (layouts.usEnglishActive())
            return true;
        layouts.activateUsEnglish();
        return layouts.usEnglishActive();
    } catch (...) {
        return false;
    }
}

} // namespace tally
