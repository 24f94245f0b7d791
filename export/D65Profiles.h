#pragma once
// ICC profiles (version 2, display class, matrix and tone curves) for the
// spaces the optics engine writes with the D65 white and the sRGB transfer
// function, sampled in a 1024-entry curve: Display P3 (the DCI-P3
// primaries) and sRGB (IEC 61966-2-1). The classic charts keep their own.

#include <string>

std::string DisplayP3Profile();
std::string SrgbCurveProfile();
