#include "platform/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace tally {

namespace {
std::function<void(int)>& ender()
{
    static std::function<void(int)> current;
    return current;
}
} // namespace

void endProgram(int exitCode)
{
    if (ender())
        ender()(exitCode);
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void setProgramEnder(std::function<void(int)> replacement)
{
    ender() = std::move(replacement);
}

} // namespace tally
