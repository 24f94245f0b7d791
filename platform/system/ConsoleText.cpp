#include "platform/system/ConsoleText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int PrintForExit(const std::string& program, const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "%s: write error: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}
