#pragma once
// Paths are UTF-8 inside the program and UTF-16 at the Win32 boundary.

#include <string>

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

// The path as the Win32 file functions take it: UTF-16, absolute, and with
// the \\?\ prefix that lets it be longer than MAX_PATH.
std::wstring Win32Path(const std::string& path);

// The folder a Win32 path names its file in.
std::wstring FolderOf(const std::wstring& path);
