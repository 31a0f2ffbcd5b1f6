#pragma once

#include <QString>

class QWidget;

namespace tally {

// Gives the window the program's look from the style file (a Qt style sheet). A missing or
// unreadable file leaves the default look and says nothing.
bool applySkin(QWidget* window, const QString& styleFile);

} // namespace tally
