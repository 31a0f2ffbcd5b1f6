/*
 * A Page that carries only its title and adds no controls.
 */
#include "results/Form5.h"

namespace tally {

Form5::Form5(QWidget* parent)
    : Page(QStringLiteral("ข้อมูลย้อนหลัง"), parent)
{
}

} // namespace tally
