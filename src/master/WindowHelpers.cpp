#include "master/WindowHelpers.h"

#include "platform/Twips.h"

#include <QFont>
#include <QWidget>

namespace tally {

void useWindowFont(QWidget* window)
{
    QFont font(QString::fromLatin1(kThaiFace));
    font.setPointSize(10);
    window->setFont(font);
}

bool refused(const std::optional<QString>& text)
{
    if (!text)
        return false;
    reportStatus(*text);
    return true;
}

} // namespace tally
