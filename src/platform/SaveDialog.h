#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tally {

// One save-file dialog as the program asks for it.
struct SaveRequest {
    QString title;
    QString proposedName; // the file name the dialog starts with
    QString filter;       // the file type offered, as "Excel (*.xls)"
};

// Every save dialog goes through this, so a test can choose the name or cancel.
class SaveDialogs {
public:
    virtual ~SaveDialogs() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> askSaveName(const SaveRequest& request, QWidget* parent) = 0;
};

SaveDialogs& saveDialogs();
// Replaces the dialogs (tests); nullptr puts the real one back.
void setSaveDialogs(SaveDialogs* dialogs);

} // namespace tally
