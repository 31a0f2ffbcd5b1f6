#pragma once

#include "input/PressedKey.h"

#include <QByteArray>
#include <QKeySequence>
#include <QString>

namespace tally {

// Names a key in a failed comparison.
inline char* toString(const PressedKey& pressed)
{
    const QString name = QKeySequence(pressed.key).toString();
    return qstrdup(qPrintable(pressed.onKeypad ? QStringLiteral("keypad ") + name : name));
}

} // namespace tally
