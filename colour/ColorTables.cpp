#include "colour/ColorTable.h"

#include "colour/TableCoding.h"

namespace {

ColorTableSet Tables;

// Runs before main, as the compiled-in tables' initialisation would.
[[maybe_unused]] const bool Decoded = (DecodeTables({ColorTableBytes, ColorTableByteCount}, Tables), true);

}  // namespace

const ColorTableSet& ColorTables = Tables;
