#include "app/OpenDatabase.h"

#include "app/UpgradeWindow.h"
#include "data/DbFailureText.h"
#include "data/ProgramState.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace tally {

void openDatabase(const QString& folder)
{
    std::unique_ptr<UpgradeWindow> upgrade;
    const Outcome<> connected = connectBook(folder, upgradeWindowSteps(upgrade));
    upgrade.reset(); // gone before a failure is told, and before the main window shows
    if (!connected.ok())
        failStart(connected.text);
}

void failStart(const QString& reason)
{
    notify(QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : ") + reason, QString(), MsgIcon::None);
    endProgram(1);
}

void runStartUp(const std::function<void()>& startUp)
{
    try {
        startUp();
    } catch (const DbError& error) {
        failStart(dbFailureText(error));
    } catch (const std::exception& error) {
        failStart(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace tally
