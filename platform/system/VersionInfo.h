#pragma once
// The version resource, which the layer answers --version with; the
// program hands it in (ProgramResources.h).

struct VersionInfo {
    unsigned fileVersion[4];
    unsigned productVersion[4];
    const char* fileVersionText;
    const char* productVersionText;
    const char* productName;
    const char* internalName;
    const char* originalFilename;
    const char* fileDescription;
    const char* comments;
    const char* companyName;
    const char* legalCopyright;
    const char* legalTrademarks;
    const char* privateBuild;
    const char* specialBuild;
};

// The desktop entry that describes the program to the desktop.
inline constexpr const char* DesktopEntryId = "org.vesk.Vesk";
