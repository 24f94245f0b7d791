// What a colour-managed viewer shows of CIE RGB bytes on an sRGB screen, for
// the page's tests to compare its canvases with: Little CMS's conversion
// through the profile vesk embeds in CIE RGB files.
// Usage: viewer-colour R G B [R G B ...]; prints "r g b" for each.
#include <lcms2.h>

#include <cstdio>
#include <cstdlib>

#include "export/ColorProfiles.h"

int main(int argc, char** argv)
{
    if (argc < 4 || (argc - 1) % 3 != 0) return 2;
    cmsHPROFILE cie = cmsOpenProfileFromMem(CieRgbProfile.data(), static_cast<cmsUInt32Number>(CieRgbProfile.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const cmsHTRANSFORM toScreen =
        cmsCreateTransform(cie, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    if (!toScreen) {
        std::fputs("viewer-colour: Little CMS made no transform from vesk's CIE RGB profile\n", stderr);
        return 1;
    }
    for (int i = 1; i + 2 < argc; i += 3) {
        const cmsUInt8Number in[3] = {static_cast<cmsUInt8Number>(std::atoi(argv[i])),
                                      static_cast<cmsUInt8Number>(std::atoi(argv[i + 1])),
                                      static_cast<cmsUInt8Number>(std::atoi(argv[i + 2]))};
        cmsUInt8Number out[3];
        cmsDoTransform(toScreen, in, out, 1);
        std::printf("%d %d %d\n", out[0], out[1], out[2]);
    }
    cmsDeleteTransform(toScreen);
    cmsCloseProfile(cie);
    cmsCloseProfile(srgb);
    return 0;
}
