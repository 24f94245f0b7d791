#pragma once
// vesk's resources: what each program hands the layer at start, and what
// the programs read of them directly.

#include "platform/system/ProgramResources.h"
#include "res/Version.h"

extern const std::span<const StringResource> StringTable;
extern const std::span<const DialogTemplate> DialogTemplates;
extern const std::span<const IconResource> IconTable;
extern const COLORREF IconPalette[16];
extern const char* const HelpText;  // made from res/help/vesk.md

// All of them, as the layer takes them.
ProgramResources VeskResources();
