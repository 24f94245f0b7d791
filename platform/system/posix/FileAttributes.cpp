#include "platform/system/posix/FileAttributes.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

// The names of a file's extended attributes, or nothing when they cannot be
// read; a filesystem without them has none.
template <typename List>
bool AttributeNames(List list, std::vector<std::string>& names)
{
    names.clear();
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) return errno == ENOTSUP;
        std::vector<char> buffer(static_cast<std::size_t>(size));
        const ssize_t got = list(buffer.data(), buffer.size());
        if (got < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (got < 0) return false;
        for (ssize_t at = 0; at < got; at += static_cast<ssize_t>(names.back().size()) + 1)
            names.emplace_back(buffer.data() + at);
        return true;
    }
}

bool CopyAttribute(int fd, const std::string& path, const std::string& name)
{
    for (;;) {
        const ssize_t size = getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return false;
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE) continue;
        if (got < 0) return false;
        return fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) == 0;
    }
}

// The flags chattr sets that a file may carry to its replacement. Immutable
// and append-only files are never replaced: they cannot be opened to write.
constexpr int CarriedFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                             FS_NOCOW_FL | FS_NOCOMP_FL;

// The new file, still empty (some flags are set only on an empty file),
// gets the existing one's; a filesystem without flags has none to keep.
bool CopyFlags(int fd, int existingFd)
{
    int flags = 0;
    if (ioctl(existingFd, FS_IOC_GETFLAGS, &flags) != 0) return errno == ENOTTY || errno == EOPNOTSUPP;
    flags &= CarriedFlags;
    if (flags == 0) return true;
    int fresh = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &fresh) != 0) return false;
    fresh = (fresh & ~CarriedFlags) | flags;
    return ioctl(fd, FS_IOC_SETFLAGS, &fresh) == 0;
}

}  // namespace

bool TakeOverAttributes(int fd, int existingFd, const std::string& path, const struct stat& existing)
{
    struct stat fresh;
    if (fstat(fd, &fresh) != 0) return false;
    if ((fresh.st_uid != existing.st_uid || fresh.st_gid != existing.st_gid) &&
        fchown(fd, existing.st_uid, existing.st_gid) != 0)
        return false;

    std::vector<std::string> kept, inherited;
    if (!AttributeNames([&](char* b, std::size_t n) { return listxattr(path.c_str(), b, n); }, kept)) return false;
    if (!AttributeNames([&](char* b, std::size_t n) { return flistxattr(fd, b, n); }, inherited)) return false;
    for (const std::string& name : inherited)
        if (std::find(kept.begin(), kept.end(), name) == kept.end() && fremovexattr(fd, name.c_str()) != 0)
            return false;
    for (const std::string& name : kept)
        if (!CopyAttribute(fd, path, name)) return false;
    if (!CopyFlags(fd, existingFd)) return false;

    // Last, as changing the owner clears the set-id bits; with an ACL the
    // group bits are its mask, which then stays as it was.
    return fchmod(fd, existing.st_mode & 07777) == 0;
}
