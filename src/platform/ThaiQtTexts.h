#pragma once

namespace tally {

// Qt's own texts (the buttons of message boxes, the file and print dialogs, the edit menus) in
// Thai from the translation the program carries: the program is Thai whatever the desktop's
// language, and Debian ships no Thai translation of Qt. False when it could not be loaded.
bool installThaiQtTexts();

} // namespace tally
