#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tally {

// Gives the window the program's look from the style file (a Qt style sheet). A missing or
// unreadable file leaves the default look and says nothing.
bool applySkin(QWidget* window, const QString& styleFile);

// The windows' own style sheets name the program's colours as "@name" (@text, @band, @boxFill,
// ...); this puts each colour in place, so every colour is written once, here.
QString skinned(const QString& styleSheet);

// A colour of the skin by its name (without the "@"), for what a window draws itself rather than
// through a style sheet: the popular tint "rose", a list's button cells "buttonFace" and
// "buttonText". An invalid colour for an unknown name.
QColor skinColour(QStringView name);

} // namespace tally
