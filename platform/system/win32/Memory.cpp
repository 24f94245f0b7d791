#include "platform/system/Memory.h"

// Windows has no request to make writable pages resident ahead of their
// first touch; the writing commits them as it goes.
void PrefaultForWriting(void*, std::size_t) noexcept {}
