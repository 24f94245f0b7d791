#include "platform/system/CommandLine.h"

#include "platform/system/win32/WidePath.h"

// The C runtime's own splitting of the wide command line; it spares the
// program shell32, which would load the printing and network libraries.
struct CrtStartupInfo {
    int newMode;
};
extern "C" int __wgetmainargs(int* count, wchar_t*** arguments, wchar_t*** environment, int expandWildcards,
                              CrtStartupInfo* startup);

std::vector<std::string> CommandLineArguments(int, char**)
{
    int count = 0;
    wchar_t** wide = nullptr;
    wchar_t** environment = nullptr;
    CrtStartupInfo startup{};
    std::vector<std::string> arguments;
    if (__wgetmainargs(&count, &wide, &environment, 0, &startup) != 0 || !wide) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Narrow(wide[i]));
    return arguments;
}
