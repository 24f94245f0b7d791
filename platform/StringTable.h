#pragma once
// The program's string table, which the layer reads its texts from; res/
// defines it.

#include <span>

struct StringResource {
    int id;
    const char* text;
};

extern const std::span<const StringResource> StringTable;
