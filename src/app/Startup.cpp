#include "app/Startup.h"

#include "app/MDIForm1.h"
#include "data/Module1.h"
#include "data/OpenDatabase.h"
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
    MDIForm1 window;
    runStartUp([&window] { window.MDIForm_Load(); });
    window.show();
    const int code = QApplication::exec();
    CloseDatabase();
    return code;
}

} // namespace tally
