#include "export/TiffImage.h"

#include <algorithm>
#include <cstring>

#include "export/ColorProfiles.h"
#include "export/TiffTemplates.h"

TiffImage g_tiffImage;

// The image is zero from the process's start; writing only the fixed parts
// keeps the untouched pages out of memory until a chart is composed.
void InitTiffImage() { InitTiffImage(g_tiffImage); }

void InitTiffImage(TiffImage& image)
{
    std::copy(std::begin(TiffHeaderTemplate), std::end(TiffHeaderTemplate), image.begin());
    std::copy(std::begin(TiffValueTemplate), std::end(TiffValueTemplate), image.begin() + TiffValueOffset);
    std::memcpy(image.data() + TiffCopyrightOffset, TiffCopyrightText, sizeof TiffCopyrightText);
}

void StoreColorProfile(ColorSpace space) { StoreColorProfile(g_tiffImage, space); }

void StoreColorProfile(TiffImage& image, ColorSpace space)
{
    // The slot is not cleared: a shorter profile leaves the tail of a longer
    // one behind, past the end that both the count and the profile state.
    auto store = [&image](const auto& profile) {
        image[IccCountOffset] = static_cast<std::uint8_t>(profile.size() >> 8);
        image[IccCountOffset + 1] = static_cast<std::uint8_t>(profile.size() & 0xFF);
        std::copy(profile.begin(), profile.end(), image.begin() + ProfileSlotOffset);
    };
    if (space == CieRgb)
        store(CieRgbProfile);
    else
        store(SrgbProfile);
}
