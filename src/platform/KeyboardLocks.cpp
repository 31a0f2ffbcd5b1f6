#include "platform/KeyboardLocks.h"

#include "platform/KeyboardXkb.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tally {

namespace {
#ifndef Q_OS_WIN
// Linux shows each keyboard's lock lights under /sys/class/leds as "inputN::capslock"; a desktop
// user often may not read them.
bool ledOn(const QString& suffix)
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    for (const QString& name : leds.entryList({QStringLiteral("*::") + suffix}, QDir::Dirs | QDir::System)) {
        QFile brightness(leds.filePath(name + QStringLiteral("/brightness")));
        if (brightness.open(QIODevice::ReadOnly) && brightness.readAll().trimmed() != "0")
            return true;
    }
    return false;
}

// The X server knows its lock lights whoever runs the program; the LED files stand in elsewhere.
bool lockOn(const char* indicator, const QString& ledSuffix)
{
    const std::optional<bool> lit = xkb::indicatorOn(indicator);
    return lit ? *lit : ledOn(ledSuffix);
}
#endif
} // namespace

bool capsLockOn()
{
#ifdef Q_OS_WIN
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
#else
    return lockOn("Caps Lock", QStringLiteral("capslock"));
#endif
}

bool numLockOn()
{
#ifdef Q_OS_WIN
    return (GetKeyState(VK_NUMLOCK) & 1) != 0;
#else
    return lockOn("Num Lock", QStringLiteral("numlock"));
#endif
}

} // namespace tally
