#include "platform/posix/ResolveLinks.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

#include "platform/CFileException.h"
#include "platform/posix/PathParts.h"

namespace {

// The kernel's limit of links followed in one lookup (MAXSYMLINKS).
constexpr int MaxLinks = 40;

[[noreturn]] void Refuse(int error, const std::string& path)
{
    throw CFileException(CFileException::OsErrorToCause(error), path);
}

}  // namespace

ResolvedPath ResolveLinks(const std::string& path)
{
    ResolvedPath result{path, false, {}};
    for (int followed = 0;; ++followed) {
        if (lstat(result.path.c_str(), &result.status) != 0) {
            // A missing file is one to create; a missing folder shows when it is.
            if (errno != ENOENT) Refuse(errno, path);
            break;
        }
        if (!S_ISLNK(result.status.st_mode)) {
            result.exists = true;
            break;
        }
        if (followed == MaxLinks) Refuse(ELOOP, path);
        char target[PATH_MAX];
        const ssize_t n = readlink(result.path.c_str(), target, sizeof target - 1);
        if (n < 0) Refuse(errno, path);
        target[n] = '\0';
        result.path = target[0] == '/' ? std::string(target) : FolderOf(result.path) + "/" + target;
    }
    // Links among the folders count toward the kernel's limit as well: let
    // the kernel itself have the last word on the whole path.
    struct stat whole;
    if (stat(path.c_str(), &whole) != 0 && errno == ELOOP) Refuse(ELOOP, path);
    return result;
}
