#pragma once
// The program's dialog templates, which the layer builds its dialogs from.

#include "platform/system/DialogTemplate.h"

// The template with this resource id among those the program handed in
// (ProgramResources.h), or nullptr.
const DialogTemplate* FindDialogTemplate(unsigned id);
