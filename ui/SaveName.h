#pragma once
// The name a window's "Save..." writes, asked through the save dialog.

#include <optional>
#include <string>

#include "jobs/OutputName.h"

class CWnd;

// The save dialog over owner, offering suggested and filter's types, until
// it gives a name that can be written as kind: each refusal is said in a
// message, and the dialog comes back with the refused name. A name without
// an extension gets defaultExtension. Nothing when the user cancels.
// extensions: ".pdf or .svg", for the message.
std::optional<OutputName> AskSaveName(CWnd* owner, OutputKind kind, std::string suggested, const char* defaultExtension,
                                      const char* filter, const char* extensions);
