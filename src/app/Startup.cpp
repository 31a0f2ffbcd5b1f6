/*
 * Runs the program's whole life. A SingleInstance lock on the data file refuses a second copy. The
 * main window then takes the lock, starts through runStartUp and runs the event loop, and
 * runEndCleanUp follows.
 */
#include "app/Startup.h"

#include "app/MainWindow.h"
#include "app/OpenDatabase.h"
#include "data/Book.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/SingleInstance.h"
#include "platform/ThaiQtTexts.h"

#include <QApplication>

#include <memory>

namespace tally {

int runProgram()
{
    installThaiQtTexts();
    auto copy = std::make_unique<SingleInstance>(dataFilePath(programFolder()));
    // A lock that cannot even be tried ends through failStart with code 1; a second copy returns 0
    // after its message.
    if (!copy->lockFailure().isEmpty())
        failStart(copy->lockFailure());
    if (!copy->isFirst()) {
        notify(QStringLiteral("โปรแกรมถูกเปิดใช้อยู่แล้ว !!  ไม่สามารถเปิด ซ้อนกันเกิน 1 โปรแกรมในเครื่องเดียว.."),
               QString(), MsgIcon::Critical);
        return 0;
    }
    // From here on every end, a failed start included, runs the main window's clean-up.
    MainWindow window;
    window.holdSingleCopyLock(std::move(copy));
    runStartUp([&window] { window.start(); });
    window.show();
    const int code = QApplication::exec();
    runEndCleanUp();
    return code;
}

} // namespace tally
