#include "app/OpenDatabase.h"

#include "data/ProgramState.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace tally {

void openDatabase(const QString& folder)
{
    const auto error = connectBook(folder);
    if (!error)
        return;
    notify(QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : ") + *error, QString(), MsgIcon::None);
    endProgram(1);
}

} // namespace tally
