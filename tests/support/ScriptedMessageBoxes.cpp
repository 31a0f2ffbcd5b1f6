/*
 * Installs itself as both the message boxes and the program ender while it lives, and removes both
 * when it goes.
 */
#include "support/ScriptedMessageBoxes.h"

namespace tally::test {

ScriptedMessageBoxes::ScriptedMessageBoxes()
{
    setMessageBoxes(this);
    // The program's end becomes a ProgramEnded exception carrying the code, so a test catches it
    // and the process keeps running.
    setProgramEnder([](int code) { throw ProgramEnded{code}; });
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    setMessageBoxes(nullptr);
    setProgramEnder(nullptr);
}

MsgAnswer ScriptedMessageBoxes::show(const Message& message)
{
    shown_.append(message);
    // Scripted answers are used in order; once they run out, every box gets Ok.
    return script_.isEmpty() ? MsgAnswer::Ok : script_.takeFirst();
}

QStringList ScriptedMessageBoxes::texts() const
{
    QStringList result;
    for (const Message& m : shown_)
        result << m.text;
    return result;
}

} // namespace tally::test
