/*
 * Packs the colour tables into bytes and unpacks them again. Both directions walk the columns
 * through ForEachColumn, so its order is part of the format, and both restart their two remembered
 * values at zero for each column. Changing one side alone makes existing bytes unreadable.
 */
#include "colour/TableCoding.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr double Millionths = 1e6;

// The tables in their fixed order, each column as a pointer to member.
template <typename Set, typename F>
void ForEachColumn(Set& tables, F visit)
{
    for (auto* set : {tables.cieRgb, tables.srgb})
        for (int t = 0; t < IlluminantCount; ++t)
            for (auto channel : {&ColorRow::red, &ColorRow::green, &ColorRow::blue}) visit(set[t], channel);
}

}  // namespace

std::vector<std::uint8_t> EncodeTables(const ColorTableSet& tables)
{
    std::vector<std::uint8_t> bytes;
    ForEachColumn(tables, [&](const ColorTable& table, double ColorRow::*channel) {
        std::int64_t last = 0, beforeLast = 0;
        for (const ColorRow& row : table) {
            const double value = row.*channel;
            const std::int64_t whole = std::llround(value * Millionths);
            // Refuses a value that decoding could not give back exactly.
            if (static_cast<double>(whole) / Millionths != value)
                throw std::invalid_argument("a table value is not a whole number of millionths");
            // A column of 0, 3 and 10 millionths gives the steps 0, 3 and 4.
            const std::int64_t step = whole - 2 * last + beforeLast;
            beforeLast = last;
            last = whole;
            // Small steps of either sign become small numbers: -1 gives 1, 3 gives 6.
            auto zigzag = static_cast<std::uint64_t>(step < 0 ? -2 * step - 1 : 2 * step);
            // Low bits go first, and the high bit says that more follow: 300 becomes AC 02.
            for (; zigzag >= 0x80; zigzag >>= 7) bytes.push_back(static_cast<std::uint8_t>(zigzag | 0x80));
            bytes.push_back(static_cast<std::uint8_t>(zigzag));
        }
    });
    return bytes;
}

void DecodeTables(std::span<const std::uint8_t> bytes, ColorTableSet& tables)
{
    std::size_t at = 0;
    ForEachColumn(tables, [&](ColorTable& table, double ColorRow::*channel) {
        std::int64_t last = 0, beforeLast = 0;
        for (ColorRow& row : table) {
            std::uint64_t zigzag = 0;
            for (int shift = 0;; shift += 7) {
                // Stops at nine bytes, which keeps the shift within 64 bits.
                if (at == bytes.size() || shift > 56) throw std::invalid_argument("the table bytes are cut short");
                zigzag |= static_cast<std::uint64_t>(bytes[at] & 0x7F) << shift;
                if (!(bytes[at++] & 0x80)) break;
            }
            // Undoes the zigzag: 6 gives 3, and 1 gives ~0, which is -1.
            const auto step = static_cast<std::int64_t>(zigzag & 1 ? ~(zigzag >> 1) : zigzag >> 1);
            const std::int64_t whole = step + 2 * last - beforeLast;
            beforeLast = last;
            last = whole;
            row.*channel = static_cast<double>(whole) / Millionths;
        }
    });
    if (at != bytes.size()) throw std::invalid_argument("the table bytes run past the 22 tables");
}
