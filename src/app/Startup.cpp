#include "app/Startup.h"

#include "app/MainWindow.h"
#include "app/OpenDatabase.h"
#include "data/ProgramState.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"

#include <QApplication>

namespace tally {

int runProgram()
{
    SingleInstance copy;
    if (!copy.isFirst()) {
        notify(QStringLiteral("โปรแกรมถูกเปิดใช้อยู่แล้ว !!  ไม่สามารถเปิด ซ้อนกันเกิน 1 โปรแกรมในเครื่องเดียว.."),
               QString(), MsgIcon::Critical);
        return 0;
    }
    MainWindow window;
    runStartUp([&window] { window.start(); });
    window.show();
    const int code = QApplication::exec();
    closeDatabase();
    return code;
}

} // namespace tally
