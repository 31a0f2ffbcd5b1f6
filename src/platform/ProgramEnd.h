#pragma once

#include <functional>

namespace tally {

// Ends the process at once, from inside a handler: no further window code runs.
[[noreturn]] void endProgram(int exitCode);
// Tests put a recorder here; it must leave by throwing, as the real end never returns.
void setProgramEnder(std::function<void(int)> ender);

// What a test's recorder throws to unwind out of the handler that ended the program.
struct ProgramEnded {
    int exitCode;
};

} // namespace tally
