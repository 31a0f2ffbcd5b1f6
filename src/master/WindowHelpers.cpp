#include "master/WindowHelpers.h"

#include "platform/Twips.h"

#include <QFont>
#include <QWidget>

namespace tally {

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void useWindowFont(QWidget* window)
{
    QFont font(QStringLiteral("Loma"));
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
