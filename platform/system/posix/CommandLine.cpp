/*
 * Drops the program's name; the guard keeps argc 0 from giving a backwards range.
 */
#include "platform/system/CommandLine.h"

std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}
