#pragma once
// What a replacement file must carry over from the file it replaces.

#include <sys/stat.h>

#include <string>

// Gives the new file behind fd the owner, group, extended attributes (the
// ACL among them) and permission bits of the existing file at path, and
// drops attributes the existing file does not have. False when any of them
// cannot be kept, so that replacing the file would lose something.
bool TakeOverAttributes(int fd, const std::string& path, const struct stat& existing);
