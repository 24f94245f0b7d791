#pragma once
// The one writer of vesk's ICC profiles, the classic two at compile time
// and the others at run time, with the blocks their tags are made of.

#include <cstdint>
#include <string_view>

#include "export/BigEndian.h"
#include "export/ByteBlock.h"
#include "colour/ProfileColorants.h"

// A four-letter signature as the number a header field holds.
constexpr std::uint32_t IccSignature(std::string_view s) { return Big32(s, 0); }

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

// Every profile is written the same way: the header, the table of its tags,
// then each tag's data at the next multiple of four bytes, the table's
// offsets and sizes following from the data; on a ByteBlock at compile time
// or a ByteWriter at run time.
template <typename Writer>
class IccTagWriter {
public:
    // The header written: room for a table of this many tags.
    constexpr IccTagWriter(Writer& w, std::uint32_t count) : m_w(w), m_table(w.size() + 4), m_count(count)
    {
        w.u32(count).zeros(12 * count);
    }
    // The tag's data follow on the writer.
    constexpr Writer& Tag(std::string_view signature)
    {
        Close();
        m_w.align(4);
        m_open = true;
        Entry(signature, m_w.size());
        return m_w;
    }
    // A tag that shares the data of the one before it.
    constexpr void Same(std::string_view signature)
    {
        Close();
        Entry(signature, m_offset);
    }
    // Every tag written: the table and the header's size complete.
    constexpr void Done()
    {
        Close();
        if (m_given != m_count) throw "tags missing from the profile";
        m_w.put32(0, static_cast<std::uint32_t>(m_w.size()));
    }

private:
    constexpr void Entry(std::string_view signature, std::size_t offset)
    {
        if (m_given == m_count) throw "more tags than the table holds";
        m_offset = offset;
        m_entry = m_table + 12 * m_given++;
        m_w.put32(m_entry, IccSignature(signature));
        m_w.put32(m_entry + 4, static_cast<std::uint32_t>(offset));
        m_w.put32(m_entry + 8, static_cast<std::uint32_t>(m_size));
    }
    // The open tag's size, in its entry and in those that share it.
    constexpr void Close()
    {
        if (!m_open) return;
        m_open = false;
        m_size = m_w.size() - m_offset;
        m_w.put32(m_entry + 8, static_cast<std::uint32_t>(m_size));
    }

    Writer& m_w;
    std::size_t m_table, m_entry = 0, m_offset = 0, m_size = 0;
    std::uint32_t m_count, m_given = 0;
    bool m_open = false;
};

template <typename Writer>
constexpr void IccXyzTag(Writer& w, XyzNumber xyz)
{
    w.ascii("XYZ ").zeros(4).s32(xyz.x).s32(xyz.y).s32(xyz.z);
}

template <typename Writer>
constexpr void IccGammaCurveTag(Writer& w, std::uint16_t gamma)
{
    w.ascii("curv").zeros(4).u32(1).u16(gamma);
}

// textType: the notice, a NUL and zero bytes to the end of the tag.
template <typename Writer>
constexpr void IccTextTag(Writer& w, std::string_view notice, std::size_t textBytes)
{
    if (notice.size() >= textBytes) throw "notice too long";
    w.ascii("text").zeros(4).ascii(notice).u8(0).zeros(textBytes - notice.size() - 1);
}

// The 67-byte ScriptCode field of a textDescriptionType.
inline constexpr std::size_t IccScriptCodeField = 67;
