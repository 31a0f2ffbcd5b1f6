#pragma once

#include <functional>

namespace tally {

// Ends the process at once, from inside a handler: no further window code runs. The end's
// clean-up runs first.
[[noreturn]] void endProgram(int exitCode);
// Tests put a recorder here; it must leave by throwing, as the real end never returns.
void setProgramEnder(std::function<void(int)> ender);

// The clean-up that every end of the program runs, whichever way it ends: set once the program
// has something to clean up, run at most once (a later end finds nothing left to do).
void setEndCleanUp(std::function<void()> cleanUp);
void runEndCleanUp();

// What a test's recorder throws to unwind out of the handler that ended the program.
struct ProgramEnded {
    int exitCode;
};

} // namespace tally
