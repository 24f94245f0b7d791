#pragma once
// The export image as a freshly started program leaves it after "OK" with a
// choice: the same steps the dialog's "OK" runs.

#include "FreshTiffImage.h"
#include "colour/ColorSelection.h"
#include "jobs/ClassicOk.h"

inline void ComposeAsAfterOk(ColorSpace space, Illuminant illuminant)
{
    StartTiffImage();
    // The record the choice's two radio buttons leave.
    g_colorSpace = space;
    g_illuminant = illuminant;
    RunOk();
}
