#include "master/Setting.h"

namespace tally {

Setting::Setting(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ตั้งค่าหวย"));
    setModal(true);
}

} // namespace tally
