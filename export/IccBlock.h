#pragma once
// ICC building blocks over ByteBlock, shared by the two profiles.

#include "export/ByteBlock.h"
#include "colour/ProfileColorants.h"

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
