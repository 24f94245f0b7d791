#pragma once

#include "platform/DialogTemplate.h"

// The template with this resource id, or nullptr.
const DialogTemplate* FindDialogTemplate(unsigned id);
