#pragma once
// Data as a zlib stream, compressed as far as zlib goes: the same bytes for
// the same data with the same zlib.

#include <string>
#include <string_view>

std::string Deflated(std::string_view data);
