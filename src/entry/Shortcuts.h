#pragma once

#include "entry/BetKinds.h"
#include "input/PressedKey.h"

#include <QString>
#include <QStringList>

#include <Qt>

#include <vector>

namespace tally {

// A key of the entry box that is spoken while typed: a digit or the "-" between number and
// amount, on the main row or the keypad alike.
struct SpokenKey {
    Qt::Key key;
    QString clip;
};

// A shortcut key row: the keys that choose one bet kind, the kind's row in the kind list and the
// clip that names it. replacedBy, when known, stands in for the key before anything else happens.
struct ShortcutKey {
    std::vector<Qt::Key> keys;
    int kindRow;
    QString clip;
    Qt::Key replacedBy = Qt::Key_unknown;
};

// Full path of a clip shipped in the program folder's data/mp3/ ("1.mp3", "up.mp3"...).
QString clipPath(const QString& clip);

// Full path of every clip a key speaks: the digits, the "-" and the kinds of the shortcut keys.
QStringList spokenClipFiles();

const std::vector<SpokenKey>& spokenKeys();
// The clip spoken for a key while typing, or an empty text for a key that is not spoken.
QString spokenClip(const PressedKey& pressed);

// The shortcut rows in the order they are tested.
const std::vector<ShortcutKey>& shortcutKeys();
// The first row whose keys include the key, on the main block or the keypad, or nullptr.
const ShortcutKey* shortcutFor(const PressedKey& pressed);
// The row of the kind list the key chooses.
const KindRow& chosenRow(const ShortcutKey& key);

} // namespace tally
