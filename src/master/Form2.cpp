#include "master/Form2.h"

namespace tally {

Form2::Form2(QWidget* parent) : Page(QStringLiteral("ข้อมูลลูกค้า"), parent) {}

} // namespace tally
