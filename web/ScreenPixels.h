#pragma once
// Encoded RGB bytes as a canvas's RGBA pixels in sRGB, for the page.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "optics/ScreenColours.h"

// Appends count pixels of rgb (three bytes each) to rgba, opaque; a run of
// one colour is converted once.
void AppendScreenRgba(const ScreenColours& colours, const std::uint8_t* rgb, std::size_t count,
                      std::vector<std::uint8_t>& rgba);
