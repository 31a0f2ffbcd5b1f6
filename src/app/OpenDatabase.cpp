/*
 * Opens the book at start and turns every start failure into one message and exit code 1.
 * openDatabase hands connectBook a runner that creates an UpgradeWindow only when connectBook
 * calls it. runStartUp funnels thrown errors into failStart.
 */
#include "app/OpenDatabase.h"

#include "app/UpgradeWindow.h"
#include "data/DbFailureText.h"
#include "data/ProgramState.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

namespace tally {

void openDatabase(const QString& folder, QWidget* shownNext)
{
    UpgradeCount count;
    UpgradeWindow* upgrade = nullptr;
    // upgrade stays null unless connectBook calls this runner, which shows the window while run
    // executes.
    const Outcome<> connected = connectBook(folder, count.reporter(), [&](const std::function<void()>& run) {
        upgrade = new UpgradeWindow;
        upgrade->runShown(run, count);
    });
    if (!connected.ok())
        failStart(connected.text);
    // failStart never returns, so this runs only after a successful connect.
    if (upgrade)
        upgrade->closeWhenPainted(shownNext);
}

void failStart(const QString& reason)
{
    closeUpgradeWindows(); // the failure is told alone
    notify(QStringLiteral("เชื่อมต่อฐานข้อมูลไม่ได้ : ") + reason, QString(), MsgIcon::None);
    endProgram(1);
}

void runStartUp(const std::function<void()>& startUp)
{
    try {
        startUp();
    } catch (const DbError& error) {
        // A DbError is worded through dbFailureText; any other standard exception by its what()
        // text.
        failStart(dbFailureText(error));
    } catch (const std::exception& error) {
        failStart(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace tally
