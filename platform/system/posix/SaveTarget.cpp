#include "platform/system/posix/SaveTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>

#include "platform/system/CFileException.h"
#include "platform/system/posix/PathParts.h"

namespace {

[[noreturn]] void Refuse(int error, const std::string& path)
{
    throw CFileException(CFileException::OsErrorToCause(error), path);
}

// Read access too where allowed, which lets the reservation work everywhere.
int OpenForWriting(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    return fd >= 0 || errno != EACCES ? fd : open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

SaveTarget LookUp(const std::string& path)
{
    SaveTarget target;
    target.path = path;
    // O_PATH opens no device and waits for no FIFO.
    const int probe = open(path.c_str(), O_PATH | O_CLOEXEC);
    if (probe < 0) {
        if (errno != ENOENT) Refuse(errno, path);
        struct stat link;
        if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;  // a new file
        // A dangling link: the kernel makes the file it names.
        target.fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600);
        if (target.fd < 0) Refuse(errno, path);
        target.created = true;
    } else {
        struct stat found;
        const bool regular = fstat(probe, &found) == 0 && S_ISREG(found.st_mode);
        // The same file again, whatever the path names by now; by the path where /proc is missing.
        target.fd = regular ? OpenForWriting(HasProcPaths() ? ProcPath(probe) : path) : -1;
        const int error = errno;
        close(probe);
        if (!regular) throw CFileException(CFileException::accessDenied, path);
        if (target.fd < 0) Refuse(error, path);
    }
    // Where the file lies, then whether a name still reaches it there.
    char final[PATH_MAX];
    const ssize_t n = readlink(ProcPath(target.fd).c_str(), final, sizeof final - 1);
    target.located = n > 0 && final[0] == '/';
    if (target.located) target.path.assign(final, static_cast<std::size_t>(n));
    if (fstat(target.fd, &target.status) != 0) {
        const int error = errno;
        close(target.fd);
        Refuse(error, path);
    }
    struct statx mount{};
    target.mountRoot = statx(target.fd, "", AT_EMPTY_PATH, 0, &mount) == 0 &&
                       (mount.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
                       (mount.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    return target;
}

}  // namespace

// Another program may replace the file between the lookup and the look at
// what it reached: a file no name reaches any more is looked up again.
SaveTarget OpenSaveTarget(const std::string& path)
{
    for (int attempt = 0;; ++attempt) {
        SaveTarget target = LookUp(path);
        if (target.fd < 0 || target.status.st_nlink > 0) return target;
        close(target.fd);
        if (attempt == 10) throw CFileException(CFileException::sharingViolation, path);
    }
}

mode_t NewFileMode()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0) return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}
