#include "entry/Form1.h"

namespace tally {

Form1::Form1(QWidget* parent) : Page(QStringLiteral("หน้าหลัก"), parent) {}

} // namespace tally
