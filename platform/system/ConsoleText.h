#pragma once
// Answers on the command line (help, version) and files written to
// standard output, which must not fail silently.

#include <string>

// Writes text to standard output and gives the exit status: 0, or 1 after
// saying on standard error why the text could not be written (a full disk,
// a closed pipe).
int PrintForExit(const std::string& program, const std::string& text);

// Whether standard output goes to a terminal, which a file's bytes would garble.
bool StandardOutputIsTerminal();

// Writes bytes unchanged to standard output; false, with errno saying why,
// when they could not all be written.
bool WriteStandardOutput(const std::string& bytes);
