#pragma once

#include <cstdio>

namespace tally::test {

// A helper holds what it holds until the test closes its standard input (or kills it).
inline void waitForStdinToClose()
{
    char buffer[256];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
}

} // namespace tally::test
