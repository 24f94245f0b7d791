#pragma once
// The program's command-line arguments as UTF-8, whatever the system's own
// encoding of them (on Windows, the ANSI code page of argv would lose
// letters outside it).

#include <string>
#include <vector>

// The arguments after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);
