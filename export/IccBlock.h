#pragma once
// ICC building blocks over ByteBlock, shared by the two profiles; the
// header's, by the Display P3 profile too.

#include <cstdint>
#include <string_view>

#include "export/ByteBlock.h"
#include "colour/ProfileColorants.h"

// A four-letter signature as the number a header field holds.
constexpr std::uint32_t IccSignature(std::string_view s)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 8 | static_cast<unsigned char>(s[3]);
}

// The fields of a display RGB profile's 128-byte header that differ from
// profile to profile; 0 for a signature left empty.
struct IccHeader {
    std::uint32_t size, cmm, version;
    std::uint16_t date[6];  // year, month, day, hours, minutes, seconds
    std::uint32_t platform, flags, manufacturer;
    XyzNumber illuminant;
    std::uint32_t creator;
};

// The header, on a ByteBlock at compile time or a ByteWriter at run time.
template <typename Writer>
constexpr void WriteIccHeader(Writer& w, const IccHeader& h)
{
    w.u32(h.size).u32(h.cmm).u32(h.version);
    w.u32(IccSignature("mntr")).u32(IccSignature("RGB ")).u32(IccSignature("XYZ "));
    for (std::uint16_t part : h.date) w.u16(part);
    w.u32(IccSignature("acsp")).u32(h.platform).u32(h.flags).u32(h.manufacturer);
    w.u32(0).zeros(8).u32(0);  // model, attributes, perceptual intent
    w.s32(h.illuminant.x).s32(h.illuminant.y).s32(h.illuminant.z).u32(h.creator).zeros(44);
}

template <std::size_t N>
constexpr void IccTagEntry(ByteBlock<N>& p, std::string_view signature, std::uint32_t offset,
                           std::uint32_t size)
{
    p.ascii(signature).u32(offset).u32(size);
}

template <std::size_t N>
constexpr void IccXyzTag(ByteBlock<N>& p, XyzNumber xyz)
{
    p.ascii("XYZ ").zeros(4).s32(xyz.x).s32(xyz.y).s32(xyz.z);
}

template <std::size_t N>
constexpr void IccGammaCurveTag(ByteBlock<N>& p, std::uint16_t gamma)
{
    p.ascii("curv").zeros(4).u32(1).u16(gamma);
}

// textType: the notice, a NUL and zero bytes to the end of the tag.
template <std::size_t N>
constexpr void IccTextTag(ByteBlock<N>& p, std::string_view notice, std::size_t textBytes)
{
    if (notice.size() >= textBytes) throw "notice too long";
    p.ascii("text").zeros(4).asciiz(notice).zeros(textBytes - notice.size() - 1);
}

// The 67-byte ScriptCode field of a textDescriptionType.
inline constexpr std::size_t IccScriptCodeField = 67;
