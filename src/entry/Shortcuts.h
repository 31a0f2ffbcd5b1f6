#pragma once

#include "entry/BetKinds.h"
#include "input/VirtualKeys.h"

#include <QString>

#include <Qt>

#include <vector>

namespace tally {

// A key of the entry box that is spoken while typed: a digit or the "-" between number and
// amount, on the main row or the keypad.
struct SpokenKey {
    int mainKey;
    int keypadKey;
    QString clip;
};

// A shortcut key row: the keys that choose one bet kind, the kind's row in the kind list and the
// clip that names it. replacedKeyCode, when not 0, stands in for the key code before anything
// else happens.
struct ShortcutKey {
    std::vector<int> keyCodes;
    int kindRow;
    QString clip;
    int replacedKeyCode = 0;
};

// Full path of a clip shipped in the program folder's data/mp3/ ("1.mp3", "up.mp3"...).
QString clipPath(const QString& clip);

const std::vector<SpokenKey>& spokenKeys();
// The clip spoken for a key while typing, or an empty text for a key that is not spoken.
QString spokenClip(int keyCode);

// The shortcut rows in the order they are tested.
const std::vector<ShortcutKey>& shortcutKeys();
// The first row whose keys include the key code, or nullptr.
const ShortcutKey* shortcutFor(int keyCode);
// The row of the kind list the key chooses.
const KindRow& chosenRow(const ShortcutKey& key);

} // namespace tally
