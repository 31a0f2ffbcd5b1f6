#pragma once

namespace tally {

class MainWindow;

// The program from start to end: refuses a second copy, opens the book, shows the main window
// and runs until it closes. Returns the exit code.
int runProgram();

} // namespace tally
