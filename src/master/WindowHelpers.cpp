#include "master/WindowHelpers.h"

#include "platform/Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tally {

void useWindowFont(QWidget* window)
{
    QFont font(QString::fromLatin1(kThaiFace));
    font.setPointSize(10);
    window->setFont(font);
}

void placeOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->geometry();
    window->move(free.x() + (free.width() - window->frameGeometry().width()) / 2,
                 free.y() + (free.height() - window->frameGeometry().height()) / 3);
}

bool refused(const std::optional<QString>& text)
{
    if (!text)
        return false;
    reportStatus(*text);
    return true;
}

} // namespace tally
