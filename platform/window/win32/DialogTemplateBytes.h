#pragma once
// A dialog template of res/ as the extended template (DLGTEMPLATEEX) that
// the Windows dialog manager builds dialogs from.

#include <vector>

#include "platform/system/DialogTemplate.h"

// The template's bytes, WORD-aligned as DialogBoxIndirectParamW wants them.
std::vector<unsigned short> DialogTemplateBytes(const DialogTemplate& t);
