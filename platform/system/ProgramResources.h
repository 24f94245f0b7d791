#pragma once
// What the program hands the layer at start: the texts, dialog templates,
// icons, help and version the layer shows. The layer holds none of its own.

#include <span>

#include "platform/system/DialogTemplate.h"
#include "platform/system/IconTable.h"
#include "platform/system/StringTable.h"
#include "platform/system/VersionInfo.h"

struct ProgramResources {
    std::span<const StringResource> strings;
    std::span<const DialogTemplate> dialogs;
    std::span<const IconResource> icons;
    const COLORREF* iconPalette;  // 16 colours
    const char* help;  // Markdown
    const VersionInfo* version;
};

// Called once at start, before the command line is answered or a window opens.
void UseProgramResources(const ProgramResources& resources);

// What the program handed in.
const ProgramResources& ProgramResourcesInUse();
