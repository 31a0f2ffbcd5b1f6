#include "platform/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tally {

namespace {
std::function<void(int)>& ender()
{
    static std::function<void(int)> current;
    return current;
}

std::function<void()>& cleanUp()
{
    static std::function<void()> current;
    return current;
}
} // namespace

void endProgram(int exitCode)
{
    runEndCleanUp();
    if (ender())
        ender()(exitCode);
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void setProgramEnder(std::function<void(int)> replacement)
{
    ender() = std::move(replacement);
}

void setEndCleanUp(std::function<void()> replacement)
{
    cleanUp() = std::move(replacement);
}

void runEndCleanUp()
{
    // Taken out first, so an end met while cleaning up does not start it again.
    const std::function<void()> now = std::exchange(cleanUp(), nullptr);
    if (now)
        now();
}

} // namespace tally
