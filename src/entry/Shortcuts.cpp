/*
 * The key tables of the bet entry box live here. Spoken keys map the digits and "-" to clip names,
 * and shortcut rows map groups of keys to a row of the kind list and a clip. Both tables are built
 * once on first use and then searched in order, the first match winning. Clip names resolve to
 * files under the program folder's data/mp3/.
 */
#include "entry/Shortcuts.h"

#include "data/Book.h"

#include <QDir>

#include <algorithm>

namespace tally {

namespace {

QString digitClip(int digit)
{
    return QString::number(digit) + QStringLiteral(".mp3");
}

std::vector<SpokenKey> makeSpokenKeys()
{
    std::vector<SpokenKey> keys;
    // Qt's codes for the digit keys are consecutive, so Key_0 + digit gives Key_1 through Key_9; 0
    // is added after 9.
    for (int digit = 1; digit <= 9; ++digit)
        keys.push_back({static_cast<Qt::Key>(Qt::Key_0 + digit), digitClip(digit)});
    keys.push_back({Qt::Key_0, digitClip(0)});
    // "-" shares the table with the digits, so spokenClip treats it like any digit key.
    keys.push_back({Qt::Key_Minus, QStringLiteral("money.mp3")});
    return keys;
}

} // namespace

QString clipPath(const QString& clip)
{
    // "up.mp3" becomes the program folder's data/mp3/up.mp3.
    return QDir(programFolder()).filePath(QStringLiteral("data/mp3/") + clip);
}

QStringList spokenClipFiles()
{
    // The spoken keys' clips come first, then the shortcut rows' clips, in table order.
    QStringList files;
    for (const SpokenKey& key : spokenKeys())
        files << clipPath(key.clip);
    for (const ShortcutKey& key : shortcutKeys())
        files << clipPath(key.clip);
    return files;
}

const std::vector<SpokenKey>& spokenKeys()
{
    // The table is built on the first call and shared by later calls.
    static const std::vector<SpokenKey> keys = makeSpokenKeys();
    return keys;
}

QString spokenClip(const PressedKey& pressed)
{
    for (const SpokenKey& key : spokenKeys()) {
        // Only the key is compared. The first row with that key gives the clip, and a key in no
        // row gives an empty text.
        if (pressed.key == key.key)
            return key.clip;
    }
    return {};
}

const std::vector<ShortcutKey>& shortcutKeys()
{
    using namespace Qt;
    // Each kindRow is an index into kindRows(). Only the Home/F10 row sets replacedBy, to Key_A.
    static const std::vector<ShortcutKey> keys{
        {{Key_Up, Key_F1}, 1, QStringLiteral("up.mp3")},
        {{Key_Left, Key_F2}, 4, QStringLiteral("runup.mp3")},
        {{Key_Right, Key_F6}, 5, QStringLiteral("rundown.mp3")},
        {{Key_Down, Key_F5}, 3, QStringLiteral("down.mp3")},
        {{Key_End, Key_Control}, 2, QStringLiteral("tod.mp3")},
        {{Key_PageUp, Key_F3}, 6, QStringLiteral("kup.mp3")},
        {{Key_PageDown, Key_F7}, 7, QStringLiteral("kdown.mp3")},
        {{Key_Delete, Key_F9}, 9, QStringLiteral("tongtod.mp3")},
        {{Key_Home, Key_F10}, 10, QStringLiteral("updown.mp3"), Key_A},
        {{Key_F4}, 12, QStringLiteral("19up.mp3")},
        {{Key_F8}, 15, QStringLiteral("19down.mp3")},
        {{Key_F11}, 13, QStringLiteral("0099up.mp3")},
        {{Key_F12}, 16, QStringLiteral("0099down.mp3")},
    };
    return keys;
}

const ShortcutKey* shortcutFor(const PressedKey& pressed)
{
    const auto& keys = shortcutKeys();
    // Rows are searched in table order, and a row matches when any of its keys equals the pressed
    // key.
    const auto found = std::find_if(keys.begin(), keys.end(), [&pressed](const ShortcutKey& key) {
        return std::find(key.keys.begin(), key.keys.end(), pressed.key) != key.keys.end();
    });
    return found == keys.end() ? nullptr : &*found;
}

const KindRow& chosenRow(const ShortcutKey& key)
{
    // kindRow indexes kindRows() without a bounds check, so every row's kindRow must be a valid
    // index.
    return kindRows()[static_cast<size_t>(key.kindRow)];
}

} // namespace tally
