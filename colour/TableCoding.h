#pragma once
// The 22 tables as the programs carry them. Each column of 1000 values is
// kept in millionths, as the second difference from row to row, zigzag
// coded, 7 bits a byte: about a fifth of the doubles' size, and exact, since
// every value is the double nearest to its millionths.

#include <cstdint>
#include <span>
#include <vector>

#include "colour/ColorTable.h"

// Throws std::invalid_argument for a value that is not a whole number of millionths.
std::vector<std::uint8_t> EncodeTables(const ColorTableSet& tables);

// Throws std::invalid_argument when the bytes do not hold exactly 22 tables.
void DecodeTables(std::span<const std::uint8_t> bytes, ColorTableSet& tables);

// The generator's bytes for the 22 classic tables.
extern const std::uint8_t ColorTableBytes[];
extern const std::size_t ColorTableByteCount;
