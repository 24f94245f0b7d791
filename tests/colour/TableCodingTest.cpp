#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour/ColorTable.h"
#include "colour/TableCoding.h"

namespace {

// The decoded tables are the listing whose digest the build checks, value for value.
TEST(TableCodingTest, DecodedTablesEqualTheCheckedListing)
{
    std::ifstream listing(VESK_COLOR_TABLES_LISTING);
    ASSERT_TRUE(listing) << VESK_COLOR_TABLES_LISTING;
    std::vector<ColorRow> rows;
    for (std::string line; std::getline(listing, line);) {
        ColorRow row{};
        if (std::sscanf(line.c_str(), " {%lf, %lf, %lf},", &row.red, &row.green, &row.blue) == 3) rows.push_back(row);
    }
    ASSERT_EQ(2u * IlluminantCount * ColorTableRows, rows.size());
    std::size_t i = 0;
    for (const ColorTable* set : {ColorTables.cieRgb, ColorTables.srgb})
        for (int t = 0; t < IlluminantCount; ++t)
            for (const ColorRow& row : set[t]) {
                const ColorRow& listed = rows[i++];
                ASSERT_EQ(listed.red, row.red) << i;
                ASSERT_EQ(listed.green, row.green) << i;
                ASSERT_EQ(listed.blue, row.blue) << i;
            }
}

// Jumps from 0 to 1 and back, which smooth tables never make, survive the coding;
// cut or padded bytes are refused.
TEST(TableCodingTest, LargeStepsRoundTripAndMalformedBytesAreRefused)
{
    auto tables = std::make_unique<ColorTableSet>();
    for (ColorTable* set : {tables->cieRgb, tables->srgb})
        for (int t = 0; t < IlluminantCount; ++t)
            for (int r = 0; r < ColorTableRows; ++r)
                set[t][r] = {r % 2 ? 1.0 : 0.0, (r * 7919 % 1000001) / 1e6, r % 3 ? 0.000001 : 0.999999};
    const std::vector<std::uint8_t> bytes = EncodeTables(*tables);
    auto decoded = std::make_unique<ColorTableSet>();
    DecodeTables(bytes, *decoded);
    for (int t = 0; t < IlluminantCount; ++t)
        for (int r = 0; r < ColorTableRows; ++r) {
            EXPECT_EQ(tables->srgb[t][r].red, decoded->srgb[t][r].red);
            EXPECT_EQ(tables->srgb[t][r].green, decoded->srgb[t][r].green);
            EXPECT_EQ(tables->cieRgb[t][r].blue, decoded->cieRgb[t][r].blue);
        }

    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1), padded = bytes;
    padded.push_back(0);
    EXPECT_THROW(DecodeTables(cut, *decoded), std::invalid_argument);
    EXPECT_THROW(DecodeTables(padded, *decoded), std::invalid_argument);

    tables->srgb[3][500].green = 0.1234567;
    EXPECT_THROW(EncodeTables(*tables), std::invalid_argument);
}

}  // namespace
