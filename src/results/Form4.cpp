/*
 * A Page that carries only its title and adds no controls.
 */
#include "results/Form4.h"

namespace tally {

Form4::Form4(QWidget* parent)
    : Page(QStringLiteral("ตรวจหวย"), parent)
{
}

} // namespace tally
