#pragma once
// What the Windows tests look for on screen: a visible dialog of the
// test's own thread other than a given window (a message box, a save
// dialog), and window texts as plain ASCII.

#include <windows.h>

#include <string>

// The visible dialog of this thread other than except, if any.
inline HWND OtherThreadDialog(HWND except)
{
    struct Search {
        HWND except, found;
    } search{except, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            wchar_t name[16] = {};
            GetClassNameW(hwnd, name, 16);
            if (hwnd != s->except && IsWindowVisible(hwnd) && std::wstring(name) == L"#32770") s->found = hwnd;
            return s->found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text with each letter beyond ASCII as "?".
inline std::string AsciiText(const wchar_t* text)
{
    std::string narrow;
    for (const wchar_t* p = text; *p; ++p) narrow += static_cast<char>(*p < 128 ? *p : '?');
    return narrow;
}
