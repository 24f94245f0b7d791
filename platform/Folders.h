#pragma once
// Folders made for files about to be written, and unmade if they are not.

#include <string>
#include <vector>

// Makes the folder path and whichever of its parents are missing, and gives
// back the folders it made, innermost first. Throws CFileException.
std::vector<std::string> CreateFolders(const std::string& path);

// Removes folders that CreateFolders made, as far as they are still empty.
void RemoveFolders(const std::vector<std::string>& made) noexcept;
