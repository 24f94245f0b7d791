// Every test program hands the layer vesk's resources before its tests run,
// as the programs do at start.
#include "res/Resources.h"

namespace {

const bool g_used = (UseProgramResources(VeskResources()), true);

}  // namespace
