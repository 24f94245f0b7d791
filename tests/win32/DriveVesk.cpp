// Drives the real vesk.exe from another process, as a user's clicks would:
// "OK", then "SAVE", the file name into the real save dialog, then Escape.
// Usage: drive-vesk.exe WINDOWS_PATH_OF_THE_FILE_TO_SAVE

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int IdcShow = 1014, IdcSave = 1015, SaveNameBox = 1148;

// Polls for up to 20 s.
template <typename F>
auto WaitFor(F found) -> decltype(found())
{
    for (int i = 0; i < 400; ++i) {
        if (auto result = found()) return result;
        Sleep(50);
    }
    return {};
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) return 2;
    const std::wstring path = argv[1];
    const HWND main = WaitFor([] { return FindWindowW(L"#32770", L"vesk"); });
    if (!main) {
        std::fprintf(stderr, "drive-vesk: no vesk window\n");
        return 1;
    }
    SendMessageW(GetDlgItem(main, IdcShow), BM_CLICK, 0, 0);
    if (!WaitFor([] { return FindWindowW(L"#32770", L"vesk - sRGB, D65"); })) {
        std::fprintf(stderr, "drive-vesk: OK drew no chart\n");
        return 1;
    }
    PostMessageW(GetDlgItem(main, IdcSave), BM_CLICK, 0, 0);
    const HWND save = WaitFor([main] {
        HWND found = nullptr;
        for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w && !found;
             w = FindWindowExW(nullptr, w, L"#32770", nullptr))
            if (w != main && GetWindow(w, GW_OWNER) == main && IsWindowVisible(w)) found = w;
        return found;
    });
    if (!save) {
        std::fprintf(stderr, "drive-vesk: SAVE opened no dialog\n");
        return 1;
    }
    SetDlgItemTextW(save, SaveNameBox, path.c_str());
    PostMessageW(save, WM_COMMAND, IDOK, 0);
    WaitFor([save] { return !IsWindow(save); });
    PostMessageW(main, WM_COMMAND, IDCANCEL, 0);  // Escape
    return 0;
}
