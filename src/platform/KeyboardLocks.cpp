#include "platform/KeyboardLocks.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tally {

namespace {
#ifndef Q_OS_WIN
// Linux shows each keyboard's lock lights under /sys/class/leds as "inputN::capslock".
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
#endif
} // namespace

bool capsLockOn()
{
#ifdef Q_OS_WIN
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
#else
    return ledOn(QStringLiteral("capslock"));
#endif
}

bool numLockOn()
{
#ifdef Q_OS_WIN
    return (GetKeyState(VK_NUMLOCK) & 1) != 0;
#else
    return ledOn(QStringLiteral("numlock"));
#endif
}

} // namespace tally
