#include "platform/Skin.h"

#include <QFile>
#include <QWidget>

namespace tally {

bool applySkin(QWidget* window, const QString& styleFile)
{
    QFile file(styleFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    window->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace tally
