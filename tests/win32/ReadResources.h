#pragma once
// A Windows program's resources, read with Windows' own functions into
// plain data (kept apart from res/, whose types <windows.h> would clash with).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// FILEVERSION and PRODUCTVERSION, four numbers each; empty when unreadable.
std::vector<unsigned> FixedVersion(const std::wstring& program);
// A text of the version resource's English block, or "<none>".
std::string VersionText(const std::wstring& program, const std::wstring& key);
// The icon resource id at size pixels as 0x00RRGGBB, top row first; empty
// when it cannot be loaded.
std::vector<std::uint32_t> IconPixels(const std::wstring& program, int id, int size);

// The application manifest the program embeds, or "" when it has none.
std::string Manifest(const std::wstring& program);
