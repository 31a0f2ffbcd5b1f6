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
    for (int digit = 1; digit <= 9; ++digit)
        keys.push_back({vk::Digit0 + digit, vk::Keypad0 + digit, digitClip(digit)});
    keys.push_back({vk::Digit0, vk::Keypad0, digitClip(0)});
    keys.push_back({vk::Minus, vk::KeypadMinus, QStringLiteral("money.mp3")});
    return keys;
}

} // namespace

QString clipPath(const QString& clip)
{
    return QDir(programFolder()).filePath(QStringLiteral("data/mp3/") + clip);
}

const std::vector<SpokenKey>& spokenKeys()
{
    static const std::vector<SpokenKey> keys = makeSpokenKeys();
    return keys;
}

QString spokenClip(int keyCode)
{
    for (const SpokenKey& key : spokenKeys()) {
        if (keyCode == key.mainKey || keyCode == key.keypadKey)
            return key.clip;
    }
    return {};
}

const std::vector<ShortcutKey>& shortcutKeys()
{
    using namespace vk;
    static const std::vector<ShortcutKey> keys{
        {{Up, F(1)}, 1, QStringLiteral("up.mp3")},
        {{Left, F(2)}, 4, QStringLiteral("runup.mp3")},
        {{Right, F(6)}, 5, QStringLiteral("rundown.mp3")},
        {{Down, F(5)}, 3, QStringLiteral("down.mp3")},
        {{End, Control}, 2, QStringLiteral("tod.mp3")},
        {{PageUp, F(3)}, 6, QStringLiteral("kup.mp3")},
        {{PageDown, F(7)}, 7, QStringLiteral("kdown.mp3")},
        {{Delete, F(9)}, 9, QStringLiteral("tongtod.mp3")},
        {{Home, F(10)}, 10, QStringLiteral("updown.mp3"), A},
        {{F(4)}, 12, QStringLiteral("19up.mp3")},
        {{F(8)}, 15, QStringLiteral("19down.mp3")},
        {{F(11)}, 13, QStringLiteral("0099up.mp3")},
        {{F(12)}, 16, QStringLiteral("0099down.mp3")},
    };
    return keys;
}

const ShortcutKey* shortcutFor(int keyCode)
{
    const auto& keys = shortcutKeys();
    const auto found = std::find_if(keys.begin(), keys.end(), [keyCode](const ShortcutKey& key) {
        return std::find(key.keyCodes.begin(), key.keyCodes.end(), keyCode) != key.keyCodes.end();
    });
    return found == keys.end() ? nullptr : &*found;
}

const KindRow& chosenRow(const ShortcutKey& key)
{
    return kindRows()[static_cast<size_t>(key.kindRow)];
}

} // namespace tally
