#pragma once
// Folders made for files about to be written, and unmade if they are not.

#include <string>
#include <vector>

// Makes the folder path and whichever of its parents are missing, and gives
// back the folders it made, innermost first. Until they are kept or
// removed, Ctrl-C, SIGTERM or SIGHUP (on Linux) removes them as far as they
// are empty. Throws CFileException.
std::vector<std::string> CreateFolders(const std::string& path);

// Removes folders that CreateFolders made, as far as they are still empty.
void RemoveFolders(const std::vector<std::string>& made) noexcept;

// The save that made them is done: they stay, whatever comes.
void KeepFolders(const std::vector<std::string>& made) noexcept;
