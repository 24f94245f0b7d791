/*
 * Reads version data, icon pixels and an embedded text resource from a program file without
 * running its code. The two version readers share one helper that fetches the raw version block,
 * while the icon and manifest readers each map the file as data and unload it after copying out
 * what they need. Failed lookups come back as an empty result or a marker string, and no state is
 * kept between calls.
 */
#include "ReadResources.h"

#include <windows.h>

namespace {

std::vector<char> VersionBlock(const std::wstring& program)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    // A size of zero means no version data could be found; the buffer then stays empty, which
    // callers test before querying it.
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, info.data())) info.clear();
    return info;
}

}  // namespace

std::vector<unsigned> FixedVersion(const std::wstring& program)
{
    std::vector<char> info = VersionBlock(program);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (info.empty() || !VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) return {};
    // VerQueryValueW points into info, so the numbers are copied out while that buffer lives. Each
    // DWORD packs two parts: 0x00010002 gives 1, then 2. File version fills the first four
    // entries, product version the last four.
    return {HIWORD(fixed->dwFileVersionMS),    LOWORD(fixed->dwFileVersionMS),    HIWORD(fixed->dwFileVersionLS),
            LOWORD(fixed->dwFileVersionLS),    HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
            HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)};
}

std::string VersionText(const std::wstring& program, const std::wstring& key)
{
    std::vector<char> info = VersionBlock(program);
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring query = L"\\StringFileInfo\\040904b0\\" + key;
    if (info.empty() || !VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length))
        return "<none>";
    // With -1 as input length the count includes the terminating null, so "abc" gives 4 and the
    // string is sized to 3.
    const int n = WideCharToMultiByte(CP_UTF8, 0, value, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, value, -1, text.data(), n, nullptr, nullptr);
    return text;
}

std::vector<std::uint32_t> IconPixels(const std::wstring& program, int id, int size)
{
    const HMODULE module =
        LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return {};
    std::vector<std::uint32_t> pixels;
    if (const auto icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0))) {
        ICONINFO parts{};
        if (GetIconInfo(icon, &parts)) {
            BITMAPINFO format{};
            format.bmiHeader.biSize = sizeof format.bmiHeader;
            format.bmiHeader.biWidth = size;
            format.bmiHeader.biHeight = -size;  // top row first
            format.bmiHeader.biPlanes = 1;
            format.bmiHeader.biBitCount = 32;
            format.bmiHeader.biCompression = BI_RGB;
            pixels.resize(static_cast<std::size_t>(size * size));
            const HDC screen = GetDC(nullptr);
            // Anything but size copied rows counts as failure, so a partly filled image is not
            // returned.
            if (GetDIBits(screen, parts.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &format,
                          DIB_RGB_COLORS) != size)
                pixels.clear();
            ReleaseDC(nullptr, screen);
            // Clears the top byte, leaving only colour: 0xFF102030 becomes 0x00102030.
            for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
            // GetIconInfo creates both bitmaps for the caller, so they are freed separately from
            // the icon.
            DeleteObject(parts.hbmColor);
            DeleteObject(parts.hbmMask);
        }
        DestroyIcon(icon);
    }
    FreeLibrary(module);
    return pixels;
}

std::string Manifest(const std::wstring& program)
{
    const HMODULE module =
        LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return "";
    std::string text;
    // The bytes belong to the mapped module, so they must be copied before FreeLibrary. The
    // explicit length is needed because resource data need not end in a null.
    if (const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)))
        if (const HGLOBAL loaded = LoadResource(module, found))
            text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    FreeLibrary(module);
    return text;
}
