#pragma once
// A chart strip computed with the optics engine's settings: the export
// image's pixels and fields, with an ImageDescription that names the
// settings, the ICC profile of the chart's colour space, and the program
// that made it as its Software.

#include <string>
#include <string_view>

#include "export/TiffImage.h"

std::string DescribedTiff(const TiffImage& image, std::string_view description, std::string_view profile,
                          std::string_view software);
