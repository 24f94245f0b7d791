#pragma once
// "OK" of the specified program, written once for the dialog, vesk-export
// and the tests: the table the radio buttons' record selects, shown and
// composed into the export image. This is the only job that touches the
// program's process-wide state.

#include <functional>

#include "colour/ColorSpace.h"
#include "colour/ColorTable.h"
#include "colour/Illuminant.h"

// What "OK" does with the recorded choice: selects its table, shows it
// (the dialog paints it; vesk-export has nothing to show) and composes the
// export image. Returns the table selected.
const ColorTable& RunOk(const std::function<void(const ColorTable&)>& show = nullptr);
