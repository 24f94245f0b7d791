#pragma once
// The program's dialog templates, which the layer builds its dialogs from;
// res/ defines them.

#include "platform/DialogTemplate.h"

// The template with this resource id, or nullptr.
const DialogTemplate* FindDialogTemplate(unsigned id);
