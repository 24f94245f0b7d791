#pragma once
// What a replacement file must carry over from the file it replaces.

#include <sys/stat.h>

#include <string>

// Gives the new file behind fd the owner, group, extended attributes (the
// ACL among them), inode flags (chattr's) and permission bits of the
// existing file at path, open as existingFd, and drops attributes the
// existing file does not have. False when any of them cannot be kept, so
// that replacing the file would lose something.
bool TakeOverAttributes(int fd, int existingFd, const std::string& path, const struct stat& existing);
