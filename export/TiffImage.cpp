#include "export/TiffImage.h"

#include <algorithm>
#include <cstring>

#include "export/ColorProfiles.h"
#include "export/TiffTemplates.h"

TiffImage g_tiffImage;

// The image is zero from the process's start; writing only the fixed parts
// keeps the untouched pages out of memory until a chart is composed.
void InitTiffImage()
{
    std::copy(std::begin(TiffHeaderTemplate), std::end(TiffHeaderTemplate), g_tiffImage.begin());
    std::copy(std::begin(TiffValueTemplate), std::end(TiffValueTemplate), g_tiffImage.begin() + TiffValueOffset);
    std::memcpy(g_tiffImage.data() + TiffCopyrightOffset, TiffCopyrightText,
                sizeof TiffCopyrightText);
}

void StoreColorProfile(ColorSpace space)
{
    // The slot is not cleared: a shorter profile leaves the tail of a longer
    // one behind, past the end that both the count and the profile state.
    auto store = [](const auto& profile) {
        g_tiffImage[IccCountOffset] = static_cast<std::uint8_t>(profile.size() >> 8);
        g_tiffImage[IccCountOffset + 1] = static_cast<std::uint8_t>(profile.size() & 0xFF);
        std::copy(profile.begin(), profile.end(), g_tiffImage.begin() + ProfileSlotOffset);
    };
    if (space == CieRgb)
        store(CieRgbProfile);
    else
        store(SrgbProfile);
}
