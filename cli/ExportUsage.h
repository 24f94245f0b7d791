#pragma once

#include <string>

// vesk-export --help, from the option reference.
std::string ExportUsage();
