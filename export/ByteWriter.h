#pragma once
// Big-endian bytes appended one field after another, for the files whose
// layout depends on what they hold.

#include <cstdint>
#include <string>
#include <string_view>

class ByteWriter {
public:
    ByteWriter& u8(std::uint8_t v)
    {
        m_bytes += static_cast<char>(v);
        return *this;
    }
    ByteWriter& u16(std::uint16_t v) { return u8(static_cast<std::uint8_t>(v >> 8)).u8(static_cast<std::uint8_t>(v)); }
    ByteWriter& u32(std::uint32_t v) { return u16(static_cast<std::uint16_t>(v >> 16)).u16(static_cast<std::uint16_t>(v)); }
    ByteWriter& s32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    ByteWriter& bytes(std::string_view b)
    {
        m_bytes += b;
        return *this;
    }
    // The characters of text, without a terminator.
    ByteWriter& ascii(std::string_view text) { return bytes(text); }
    ByteWriter& zeros(std::size_t n)
    {
        m_bytes.append(n, '\0');
        return *this;
    }
    // Zeros up to the next multiple of n bytes.
    ByteWriter& align(std::size_t n) { return zeros((n - m_bytes.size() % n) % n); }
    // Overwrites four bytes already written.
    void put32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<char>(v >> (24 - 8 * i));
    }

    std::size_t size() const { return m_bytes.size(); }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};
