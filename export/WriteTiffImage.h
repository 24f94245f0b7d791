#pragma once

#include <string>

// Writes the whole export image to path in one write; an earlier file of that
// name survives any failure. Throws CFileException.
void WriteTiffImage(const std::string& path);
