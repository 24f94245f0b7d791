#pragma once
// A small ext4 filesystem of the test's own, loop-mounted: one with inode
// flags, and that ext4's own way of running full.

#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// An 8 MiB ext4 made in image and mounted at folder, filled to the last
// blocks when full; false where no loop device may be mounted (not root,
// no loop devices).
inline bool MountLoopExt4(const std::string& image, const std::string& folder, bool full)
{
    std::filesystem::create_directory(folder);
    const std::string make = "dd if=/dev/zero of=" + image + " bs=1M count=8 status=none && mkfs.ext4 -q -F " + image +
                             " && mount -o loop " + image + " " + folder + " 2>/dev/null";
    if (std::system(make.c_str()) != 0) return false;
    if (full) {
        const std::string fill = "dd if=/dev/zero of=" + folder + "/fill bs=64k status=none 2>/dev/null; sync";
        [[maybe_unused]] const int filled = std::system(fill.c_str());
    }
    return true;
}

// Unmounts it at the end of the scope.
struct LoopMount {
    std::string folder;
    ~LoopMount() { umount(folder.c_str()); }
};
