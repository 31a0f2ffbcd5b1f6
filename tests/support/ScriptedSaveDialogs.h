#pragma once

#include "platform/SaveDialog.h"

#include <QList>

#include <optional>

namespace tally::test {

// Stands in for the save dialogs while it lives: records every request and answers with the next
// scripted name, or as a cancel when the script holds nothing (or a nullopt) for it.
class ScriptedSaveDialogs final : public SaveDialogs {
public:
    ScriptedSaveDialogs() { setSaveDialogs(this); }
    ~ScriptedSaveDialogs() override { setSaveDialogs(nullptr); }
    ScriptedSaveDialogs(const ScriptedSaveDialogs&) = delete;
    ScriptedSaveDialogs& operator=(const ScriptedSaveDialogs&) = delete;

    std::optional<QString> askSaveName(const SaveRequest& request, QWidget*) override
    {
        asked_.append(request);
        return script_.isEmpty() ? std::nullopt : script_.takeFirst();
    }

    void choose(const QString& path) { script_.append(path); }
    void cancel() { script_.append(std::nullopt); }
    const QList<SaveRequest>& asked() const { return asked_; }

private:
    QList<std::optional<QString>> script_;
    QList<SaveRequest> asked_;
};

} // namespace tally::test
