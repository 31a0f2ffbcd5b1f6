#include "platform/KeyboardLayout.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tally {

namespace {

#ifdef Q_OS_WIN
class WindowsKeyboardLayouts final : public KeyboardLayouts {
public:
    QString activeLayoutName() override
    {
        char name[KL_NAMELENGTH] = {};
        return GetKeyboardLayoutNameA(name) ? QString::fromLatin1(name) : QString();
    }
    void loadAndActivate(const QString& name) override
    {
        LoadKeyboardLayoutA(name.toLatin1().constData(), KLF_ACTIVATE);
    }
};
using SystemKeyboardLayouts = WindowsKeyboardLayouts;
#else
// The desktop owns the layout here: nothing to ask, nothing to switch.
class SystemKeyboardLayouts final : public KeyboardLayouts {
public:
    QString activeLayoutName() override { return {}; }
    void loadAndActivate(const QString&) override {}
};
#endif

KeyboardLayouts* replaced = nullptr;

} // namespace

KeyboardLayouts& keyboardLayouts()
{
    static SystemKeyboardLayouts real;
    return replaced ? *replaced : real;
}

void setKeyboardLayouts(KeyboardLayouts* layouts)
{
    replaced = layouts;
}

bool switchKeyboardLayout(const QString& name)
{
    try {
        KeyboardLayouts& layouts = keyboardLayouts();
        if (layouts.activeLayoutName() == name)
            return true;
        layouts.loadAndActivate(name);
        return layouts.activeLayoutName() == name;
    } catch (...) {
        return false;
    }
}

bool useEnglishKeyboard()
{
    return switchKeyboardLayout(kLayoutUsEnglish);
}

} // namespace tally
