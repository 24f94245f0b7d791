#pragma once
// Unsigned big-endian numbers in a file's bytes, as PNG, JPEG, ICC
// profiles and TrueType fonts hold them. The caller has checked that they
// lie within the bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::uint32_t Big16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

constexpr std::uint32_t Big32(std::string_view bytes, std::size_t at)
{
    return Big16(bytes, at) << 16 | Big16(bytes, at + 2);
}
