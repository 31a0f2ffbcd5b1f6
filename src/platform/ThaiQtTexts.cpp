/*
 * Loads Qt's Thai texts from the program's resources and installs them for the whole application.
 */
#include "platform/ThaiQtTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tally {

bool installThaiQtTexts()
{
    // Parented to the application object, which then owns it once it is installed.
    auto* texts = new QTranslator(QCoreApplication::instance());
    if (texts->load(QStringLiteral(":/translations/qt_th.qm")) && QCoreApplication::installTranslator(texts))
        return true;
    // Never installed, so freed here.
    delete texts;
    return false;
}

} // namespace tally
