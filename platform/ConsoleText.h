#pragma once
// Answers on the command line (help, version) that must not fail silently.

#include <string>

// Writes text to standard output and gives the exit status: 0, or 1 after
// saying on standard error why the text could not be written (a full disk,
// a closed pipe).
int PrintForExit(const std::string& program, const std::string& text);
