/*
 * Reads a whole regular file into memory up to a size limit, or returns the reason it could not in
 * words. The path is checked before it is opened and the open descriptor again after, since the
 * name may lead elsewhere by then. The size found only sets the first buffer: reading goes on to
 * the end of the file or past the limit.
 */
#include "platform/system/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Unreachable(int error)
{
    if (error == ENOENT || error == ENOTDIR) return "there is no such file";
    if (error == EACCES || error == EPERM) return "it may not be read";
    return std::string("it cannot be reached: ") + std::strerror(error);
}

}  // namespace

FileBytes ReadFileBytes(const std::string& path, std::uintmax_t largest, const char* largestText)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return {{}, Unreachable(errno)};
    if (S_ISDIR(status.st_mode)) return {{}, "it is a folder, not a file"};
    if (!S_ISREG(status.st_mode)) return {{}, "it is not a regular file"};
    if (static_cast<std::uintmax_t>(status.st_size) > largest) return {{}, std::string("it is larger than ") + largestText};
    // Not blocking, should a pipe have taken the file's place since.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {{}, Unreachable(errno)};
    FileBytes file;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return {{}, "it is not a regular file"};
    }
    // The size it has, and on to its end should it have grown meanwhile.
    file.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    for (;;) {
        // A full buffer does not prove the end: a 10-byte file fills its 10 bytes, the buffer
        // grows to 65546, and only the next read, giving 0, ends the loop.
        if (got == file.bytes.size()) {
            if (file.bytes.size() > largest) break;
            file.bytes.resize(got + 65536);
        }
        const ssize_t n = read(fd, file.bytes.data() + got, file.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return {{}, "it could not be read to its end"};
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    file.bytes.resize(got);
    if (got > largest) return {{}, std::string("it is larger than ") + largestText};
    return file;
}
