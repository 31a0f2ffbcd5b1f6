#pragma once

#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace tally::test {

// Stands in for the message boxes while it lives: records every box and answers from a script
// (OK when the script is empty). Also turns the program's end into a ProgramEnded exception.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;

    MsgAnswer show(const Message& message) override;

    void answer(MsgAnswer next) { script_.append(next); }
    void answerCancel() { answer(MsgAnswer::Cancel); }
    const QList<Message>& shown() const { return shown_; }
    QStringList texts() const;
    const Message& last() const { return shown_.last(); }
    int count() const { return static_cast<int>(shown_.size()); }
    void clear() { shown_.clear(); }

private:
    QList<MsgAnswer> script_;
    QList<Message> shown_;
};

} // namespace tally::test
