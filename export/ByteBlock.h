#pragma once
// A fixed-size block of big-endian bytes, filled in order at compile time.
// at() states where the next field must begin; a block whose fields do not
// land where the layout says fails to compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

template <std::size_t N>
struct ByteBlock {
    std::array<std::uint8_t, N> bytes{};
    std::size_t pos = 0;

    constexpr ByteBlock& at(std::size_t offset)
    {
        if (pos != offset) throw "field out of place";
        return *this;
    }
    constexpr ByteBlock& u8(std::uint32_t v)
    {
        if (pos >= N || v > 0xFF) throw "byte out of range";
        bytes[pos++] = static_cast<std::uint8_t>(v);
        return *this;
    }
    constexpr ByteBlock& u16(std::uint32_t v)
    {
        if (v > 0xFFFF) throw "value out of range";
        return u8(v >> 8).u8(v & 0xFF);
    }
    constexpr ByteBlock& u32(std::uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
    // A signed 32-bit number in two's complement (s15Fixed16Number raw value).
    constexpr ByteBlock& s32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    // The characters of text, without a terminator.
    constexpr ByteBlock& ascii(std::string_view text)
    {
        for (char c : text) u8(static_cast<unsigned char>(c));
        return *this;
    }
    // The characters of text and a NUL.
    constexpr ByteBlock& asciiz(std::string_view text) { return ascii(text).u8(0); }
    constexpr ByteBlock& zeros(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) u8(0);
        return *this;
    }
    constexpr std::size_t size() const { return pos; }
    // Zero bytes up to the next multiple of n.
    constexpr ByteBlock& align(std::size_t n) { return zeros((n - pos % n) % n); }
    // Overwrites four bytes already given.
    constexpr void put32(std::size_t at, std::uint32_t v)
    {
        if (at + 4 > pos) throw "field not yet given";
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    }
    // The block is complete: every byte has been given.
    constexpr std::array<std::uint8_t, N> done() const
    {
        if (pos != N) throw "block not filled";
        return bytes;
    }
};
