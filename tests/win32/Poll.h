#pragma once
// Waiting for another process's windows, as the drivers of the real
// programs do.

#include <windows.h>

// Asks every 50 ms for up to 30 s; the first answer that is not empty.
template <typename F>
auto WaitFor(F found) -> decltype(found())
{
    for (int i = 0; i < 600; ++i) {
        if (auto result = found()) return result;
        Sleep(50);
    }
    return {};
}
