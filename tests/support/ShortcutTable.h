#pragma once

#include <QString>
#include <QtTest>

#include <vector>

namespace tally::test {

// The shortcut keys of bet entry as a user presses them: the key, the kind it chooses with its
// row in the kind list, the clip that names the kind, and the key that stands in for it first
// (Qt::Key_unknown: none).
struct ShortcutCase {
    const char* name;
    Qt::Key qtKey;
    const char* kind;
    int kindRow;
    const char* clip;
    Qt::Key replacedBy = Qt::Key_unknown;
};

inline const std::vector<ShortcutCase>& shortcutCases()
{
    static const std::vector<ShortcutCase> cases{
        {"Up", Qt::Key_Up, "บน", 1, "up.mp3"},
        {"F1", Qt::Key_F1, "บน", 1, "up.mp3"},
        {"Left", Qt::Key_Left, "วิ่งบน", 4, "runup.mp3"},
        {"F2", Qt::Key_F2, "วิ่งบน", 4, "runup.mp3"},
        {"Right", Qt::Key_Right, "วิ่งล่าง", 5, "rundown.mp3"},
        {"F6", Qt::Key_F6, "วิ่งล่าง", 5, "rundown.mp3"},
        {"Down", Qt::Key_Down, "ล่าง", 3, "down.mp3"},
        {"F5", Qt::Key_F5, "ล่าง", 3, "down.mp3"},
        {"End", Qt::Key_End, "โต๊ด", 2, "tod.mp3"},
        {"Ctrl", Qt::Key_Control, "โต๊ด", 2, "tod.mp3"},
        {"Page Up", Qt::Key_PageUp, "กลับบน", 6, "kup.mp3"},
        {"F3", Qt::Key_F3, "กลับบน", 6, "kup.mp3"},
        {"Page Down", Qt::Key_PageDown, "กลับล่าง", 7, "kdown.mp3"},
        {"F7", Qt::Key_F7, "กลับล่าง", 7, "kdown.mp3"},
        {"Delete", Qt::Key_Delete, "ตรง+โต๊ด", 9, "tongtod.mp3"},
        {"F9", Qt::Key_F9, "ตรง+โต๊ด", 9, "tongtod.mp3"},
        {"Home", Qt::Key_Home, "บน+ล่าง", 10, "updown.mp3", Qt::Key_A},
        {"F10", Qt::Key_F10, "บน+ล่าง", 10, "updown.mp3", Qt::Key_A},
        {"F4", Qt::Key_F4, "19 ประตู (บน)", 12, "19up.mp3"},
        {"F8", Qt::Key_F8, "19 ประตู (ล่าง)", 15, "19down.mp3"},
        {"F11", Qt::Key_F11, "00-99 (บน)", 13, "0099up.mp3"},
        {"F12", Qt::Key_F12, "00-99 (ล่าง)", 16, "0099down.mp3"},
    };
    return cases;
}

} // namespace tally::test
