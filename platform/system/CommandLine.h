#pragma once
// The program's command-line arguments as UTF-8, whatever the system's own
// encoding of them (on Windows, the ANSI code page of argv would lose
// letters outside it).

#include <string>
#include <vector>

// The arguments after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The arguments as one line, separated by spaces.
inline std::string JoinedArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) line.append(line.empty() ? "" : " ").append(argument);
    return line;
}
