#pragma once
// The font a PDF embeds for the letters Helvetica's encoding lacks (Greek,
// Cyrillic, the rest of Latin): DejaVu Sans, from Debian's fonts-dejavu-core,
// compiled in. Its licence (Bitstream Vera's, with DejaVu's changes in the
// public domain) lets documents embed it.

#include "export/TrueTypeFont.h"

const TrueTypeFont& FallbackFont();
