#pragma once

#include "colour/ColorTable.h"

// A table whose every row has a colour of its own, never black or white, so
// each pixel tells which element put it there.
inline const ColorTable& DistinctTable()
{
    static const ColorTable table = [] {
        ColorTable t;
        for (int r = 0; r < ColorTableRows; ++r) t[r] = {(r % 250 + 3) / 255.0, (r / 250 + 1) / 255.0, 0.5};
        return t;
    }();
    return table;
}
