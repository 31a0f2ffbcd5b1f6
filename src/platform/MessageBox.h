#pragma once

#include <QString>

namespace tally {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel };
enum class MsgAnswer { Ok, Cancel };

// One modal message box as the program asks for it. An empty title means the box has no
// title of its own.
struct Message {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultAnswer = MsgAnswer::Ok;
};

// Every box of the program goes through this, so a test can answer it and read what it said.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const Message& message) = 0;
};

MessageBoxes& messageBoxes();
// Replaces the boxes (tests); nullptr puts the default ones back.
void setMessageBoxes(MessageBoxes* boxes);
// The boxes that stand when none replace them: the real ones, unless a test program sets its own
// (boxes that fail the test a box opens in uninvited); nullptr puts the real ones back.
void setDefaultMessageBoxes(MessageBoxes* boxes);

// Titles the program uses.
inline const QString kTitleStatus = QStringLiteral("รายงานสถานะ");
inline const QString kTitleError = QStringLiteral("รายงานความผิดพลาด");
inline const QString kTitleConfirmDelete = QStringLiteral("ยืนยันการลบข้อมูล");
inline const QString kTitleConfirmAdd = QStringLiteral("ยืนยันการเพิ่มข้อมูล");
inline const QString kTitleConfirmReplace = QStringLiteral("ยืนยันการบันทึกทับ");

// A box with the OK button only.
void notify(const QString& text, const QString& title, MsgIcon icon);
// The usual refusal or notice: exclamation icon, OK, titled "รายงานสถานะ".
void reportStatus(const QString& text);
// OK and Cancel; true only for OK. Cancel is the default unless said otherwise.
bool confirm(const QString& text, const QString& title, MsgIcon icon,
             MsgAnswer defaultAnswer = MsgAnswer::Cancel);

} // namespace tally
