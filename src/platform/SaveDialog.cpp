/*
 * Shows a Qt save dialog for a SaveRequest and returns the chosen path. It goes through one
 * SaveDialogs that a test can replace.
 */
#include "platform/SaveDialog.h"

#include <QFileDialog>

namespace tally {

namespace {

class QtSaveDialogs final : public SaveDialogs {
public:
    std::optional<QString> askSaveName(const SaveRequest& request, QWidget* parent) override
    {
        QFileDialog dialog(parent, request.title, QString(), request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile allows a name that does not exist yet, and selectFile pre-fills the proposed
        // name.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.proposedName);
        // A rejected dialog, or one with no selection, gives nullopt; otherwise the first selected
        // path is returned.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

SaveDialogs* replaced = nullptr;

} // namespace

SaveDialogs& saveDialogs()
{
    static QtSaveDialogs real;
    return replaced ? *replaced : real;
}

void setSaveDialogs(SaveDialogs* dialogs)
{
    replaced = dialogs;
}

} // namespace tally
