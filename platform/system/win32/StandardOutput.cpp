#include "platform/system/ConsoleText.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

bool StandardOutputIsTerminal() { return _isatty(_fileno(stdout)) != 0; }

// In binary mode: the C library would otherwise write each LF as CR LF.
bool WriteStandardOutput(const std::string& bytes)
{
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}
