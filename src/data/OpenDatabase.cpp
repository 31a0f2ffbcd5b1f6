/*
 * Connects the book in the given folder. On an error, it shows the error's text after a Thai lead
 * and calls endProgram(1).
 */
#include "data/OpenDatabase.h"

#include "data/Module1.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace tally {

void OpenDatabase(const QString& folder)
{
    const auto error = connectBook(folder);
    if (!error)
        return;
    notify(QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : ") + *error, QString(), MsgIcon::None);
    endProgram(1);
}

} // namespace tally
