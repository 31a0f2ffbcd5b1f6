#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tally {

// Gives the window the program's look from the style file (a Qt style sheet), drawn through the
// program's style (SteadyStyle). A missing or unreadable file leaves the default look and says
// nothing.
bool applySkin(QWidget* window, const QString& styleFile);

// The windows' own style sheets name the program's colours as "@name" (@text, @band, @boxFill,
// ...); this puts each colour in place, so every colour is written once, here.
QString skinned(const QString& styleSheet);

// One of those colours by its name ("boxFill"), for what a window paints or tints itself: the
// popular tint "rose", a list's button cells "buttonFace" with their text in "ink". An unknown
// name gives an invalid colour.
QColor skinColour(QStringView name);

} // namespace tally
