#pragma once

#include <QString>
#include <QtTest>

#include <vector>

namespace tally::test {

// The shortcut keys of bet entry as a user presses them: the Qt key, its virtual-key code, the
// kind it chooses with its row in the kind list, the clip that names the kind, and the code that
// stands in for the key first (0: none).
struct ShortcutCase {
    const char* name;
    int qtKey;
    int keyCode;
    const char* kind;
    int kindRow;
    const char* clip;
    int replacedKeyCode = 0;
};

inline const std::vector<ShortcutCase>& shortcutCases()
{
    static const std::vector<ShortcutCase> cases{
        {"Up", Qt::Key_Up, 38, "บน", 1, "up.mp3"},
        {"F1", Qt::Key_F1, 112, "บน", 1, "up.mp3"},
        {"Left", Qt::Key_Left, 37, "วิ่งบน", 4, "runup.mp3"},
        {"F2", Qt::Key_F2, 113, "วิ่งบน", 4, "runup.mp3"},
        {"Right", Qt::Key_Right, 39, "วิ่งล่าง", 5, "rundown.mp3"},
        {"F6", Qt::Key_F6, 117, "วิ่งล่าง", 5, "rundown.mp3"},
        {"Down", Qt::Key_Down, 40, "ล่าง", 3, "down.mp3"},
        {"F5", Qt::Key_F5, 116, "ล่าง", 3, "down.mp3"},
        {"End", Qt::Key_End, 35, "โต๊ด", 2, "tod.mp3"},
        {"Ctrl", Qt::Key_Control, 17, "โต๊ด", 2, "tod.mp3"},
        {"Page Up", Qt::Key_PageUp, 33, "กลับบน", 6, "kup.mp3"},
        {"F3", Qt::Key_F3, 114, "กลับบน", 6, "kup.mp3"},
        {"Page Down", Qt::Key_PageDown, 34, "กลับล่าง", 7, "kdown.mp3"},
        {"F7", Qt::Key_F7, 118, "กลับล่าง", 7, "kdown.mp3"},
        {"Delete", Qt::Key_Delete, 46, "ตรง+โต๊ด", 9, "tongtod.mp3"},
        {"F9", Qt::Key_F9, 120, "ตรง+โต๊ด", 9, "tongtod.mp3"},
        {"Home", Qt::Key_Home, 36, "บน+ล่าง", 10, "updown.mp3", 65},
        {"F10", Qt::Key_F10, 121, "บน+ล่าง", 10, "updown.mp3", 65},
        {"F4", Qt::Key_F4, 115, "19 ประตู (บน)", 12, "19up.mp3"},
        {"F8", Qt::Key_F8, 119, "19 ประตู (ล่าง)", 15, "19down.mp3"},
        {"F11", Qt::Key_F11, 122, "00-99 (บน)", 13, "0099up.mp3"},
        {"F12", Qt::Key_F12, 123, "00-99 (ล่าง)", 16, "0099down.mp3"},
    };
    return cases;
}

} // namespace tally::test
