#pragma once
// The program's own options, answered without a window on every platform.

#include <optional>
#include <string>
#include <vector>

// The text that --help or --version asks for, or nothing when the program
// is to open its window; name is the program's name.
std::optional<std::string> CommandLineAnswer(const std::string& name, const std::vector<std::string>& arguments);
