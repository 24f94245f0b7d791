#pragma once
// ICC profiles (version 2, display class, matrix and tone curves) for the
// spaces the optics engine writes with the D65 white and the sRGB transfer
// function, sampled in a 1024-entry curve: Display P3 (the DCI-P3
// primaries) and sRGB (IEC 61966-2-1); and linear CIE RGB adapted as the
// engine adapts it. The classic charts keep their own.

#include <string>

#include "optics/Adaptation.h"

std::string DisplayP3Profile();
std::string SrgbCurveProfile();
// Adobe RGB (1998), its power curve in one point: for the photos a camera
// marks as Adobe RGB in EXIF instead of embedding a profile.
std::string AdobeRgbProfile();

// CIE RGB whose white E reaches D50 as CieRgbColorants(kind) carry it:
// for Bradford or CAT16 (with none, the classic profile stands).
std::string CieRgbAdaptedProfile(Adaptation kind);
