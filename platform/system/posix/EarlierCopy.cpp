#include "platform/system/posix/EarlierCopy.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "platform/system/posix/PathParts.h"

namespace {

// What a copy records of its save, to tell later whether its file is whole.
constexpr char FileTag[] = "user.vesk.file";  // "DEV INO PATH" of the file saved
constexpr char NextTag[] = "user.vesk.next";  // "SIZE HASH" of the content written over it
// A copy this old belongs to no save still running.
constexpr time_t SettledAfter = 3600;
constexpr std::size_t Block = 1 << 16;

struct Folder {
    int fd = -1;
    std::string path;
    bool refused = false;  // there, but another's or a link: no copy goes there
};

// A folder of the user's alone: theirs, and no one else may write it.
bool OwnAlone(int fd)
{
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folder name below dir, never through a link, made for the user alone when missing.
int OpenBelow(int dir, const char* name)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    const int fd = openat(dir, name, flags);
    if (fd >= 0 || errno != ENOENT) return fd;
    if (mkdirat(dir, name, 0700) != 0 && errno != EEXIST) return -1;
    return openat(dir, name, flags);
}

// The state folder's vesk/earlier, from a home or state home that exists:
// neither of those is ever made.
Folder OpenEarlierFolder()
{
    std::string base;
    std::vector<const char*> below = {"vesk", "earlier"};
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : nullptr;
        }
        if (!home || home[0] != '/') return {};
        base = home;
        below.insert(below.begin(), {".local", "state"});
    }
    int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    Folder folder{-1, base};
    // The base and each folder below it, in turn.
    for (std::size_t k = 0;; ++k) {
        if (!OwnAlone(fd)) {
            close(fd);
            folder.refused = true;
            return folder;
        }
        if (k == below.size()) break;
        const int next = OpenBelow(fd, below[k]);
        close(fd);
        folder.path += '/';
        folder.path += below[k];
        if (next < 0) {
            folder.refused = errno == ELOOP || errno == ENOTDIR;
            return folder;
        }
        fd = next;
    }
    folder.fd = fd;
    return folder;
}

bool WriteAll(int fd, const char* data, std::size_t size, off_t at)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = pwrite(fd, data + done, size - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads fd from its start a block at a time, without holding it whole in
// memory: false when it cannot be read (a file open for writing only) or
// each gives false.
bool EachBlock(int fd, const std::function<bool(const char*, std::size_t, off_t)>& each)
{
    std::vector<char> block(Block);
    for (off_t at = 0;;) {
        const ssize_t n = pread(fd, block.data(), block.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!each(block.data(), static_cast<std::size_t>(n), at)) return false;
        at += n;
    }
}

std::uint64_t Fnv1a(std::uint64_t hash, const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ull;
    return hash;
}
constexpr std::uint64_t FnvStart = 0xcbf29ce484222325ull;

bool HashOf(int fd, std::uint64_t& hash)
{
    hash = FnvStart;
    return EachBlock(fd, [&](const char* data, std::size_t size, off_t) {
        hash = Fnv1a(hash, data, size);
        return true;
    });
}

bool SameContent(int a, int b)
{
    struct stat sa, sb;
    if (fstat(a, &sa) != 0 || fstat(b, &sb) != 0 || sa.st_size != sb.st_size) return false;
    std::vector<char> other(Block);
    return EachBlock(a, [&](const char* data, std::size_t size, off_t at) {
        return pread(b, other.data(), size, at) == static_cast<ssize_t>(size) &&
               std::equal(data, data + size, other.data());
    });
}

std::string Tag(int fd, const char* name)
{
    char value[4352];
    const ssize_t n = fgetxattr(fd, name, value, sizeof value);
    return n > 0 ? std::string(value, static_cast<std::size_t>(n)) : std::string();
}

// Whether the file a copy was made for is whole: its earlier self, or all
// that the save wrote.
bool FileIsWhole(int copy)
{
    const std::string file = Tag(copy, FileTag), next = Tag(copy, NextTag);
    unsigned long long dev = 0, ino = 0, size = 0, hash = 0;
    int at = 0;
    if (std::sscanf(file.c_str(), "%llu %llu %n", &dev, &ino, &at) != 2 || at == 0 ||
        std::sscanf(next.c_str(), "%llu %llx", &size, &hash) != 2)
        return false;
    const int target = open(file.c_str() + at, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (target < 0) return false;
    struct stat status;
    std::uint64_t now = 0;
    const bool whole = fstat(target, &status) == 0 && S_ISREG(status.st_mode) && status.st_dev == dev &&
                       status.st_ino == ino &&
                       (SameContent(target, copy) ||
                        (static_cast<unsigned long long>(status.st_size) == size && HashOf(target, now) && now == hash));
    close(target);
    return whole;
}

// Copies that a kill -9 left: this user's, old, and their file whole again.
void RemoveSettledCopies(int folder)
{
    DIR* entries = fdopendir(dup(folder));
    if (!entries) return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat status;
        if (name.find(".earlier-") == std::string::npos ||
            fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != geteuid() || now - status.st_mtime < SettledAfter)
            continue;
        const int copy = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (copy < 0) continue;
        if (FileIsWhole(copy)) unlinkat(folder, name.c_str(), 0);
        close(copy);
    }
    closedir(entries);
}

std::string AbsolutePath(const std::string& path)
{
    if (path.starts_with('/')) return path;
    char* cwd = getcwd(nullptr, 0);
    const std::string whole = cwd ? std::string(cwd) + "/" + path : std::string();
    std::free(cwd);
    return whole;
}

// Records what tells later whether the copy's file is whole; a file system
// without extended attributes keeps its copies until the user removes them.
void Record(int copy, int from, const std::string& target, const std::vector<char>& next)
{
    struct stat status;
    if (fstat(from, &status) != 0) return;
    const std::string file = std::to_string(status.st_dev) + " " + std::to_string(status.st_ino) + " " +
                             AbsolutePath(target);
    char tail[48];
    std::snprintf(tail, sizeof tail, "%zu %llx", next.size(),
                  static_cast<unsigned long long>(Fnv1a(FnvStart, next.data(), next.size())));
    fsetxattr(copy, FileTag, file.data(), file.size(), 0);
    fsetxattr(copy, NextTag, tail, std::strlen(tail), 0);
}

// Copies from's bytes [begin, end) to the same place in to.
bool CopyRange(int from, int to, off_t begin, off_t end)
{
    std::vector<char> block(Block);
    for (off_t at = begin; at < end;) {
        const ssize_t n = pread(from, block.data(), static_cast<std::size_t>(std::min<off_t>(Block, end - at)), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !WriteAll(to, block.data(), static_cast<std::size_t>(n), at)) return false;
        at += n;
    }
    return true;
}

// Copies from's bytes from offset start on into to, leaving its holes
// (a sparse file's unwritten parts) as holes: a mostly empty file of
// gigabytes takes little time and room. Cut: to ends where from does,
// even where it was longer.
bool CopyData(int from, int to, off_t start, bool cut)
{
    struct stat status;
    if (fstat(from, &status) != 0) return false;
    off_t at = start;
    while (at < status.st_size) {
        off_t data = lseek(from, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // only a hole is left
        if (data < 0) data = at;                // holes unknown here: all is data
        const off_t hole = std::max(data, lseek(from, data, SEEK_HOLE));
        const off_t end = hole > data ? std::min(hole, status.st_size) : status.st_size;
        if (!CopyRange(from, to, data, end)) return false;
        at = end;
    }
    return (!cut && at >= status.st_size) || ftruncate(to, status.st_size) == 0;
}

// Whether fd may be read: a file open for writing only may not.
bool Readable(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_WRONLY;
}

bool StreamInto(int from, int to) { return Readable(from) && CopyData(from, to, 0, false); }

// A copy in the state folder, or -1 where none could be made there.
int CopyInFolder(const Folder& folder, int from, const std::string& target, const std::vector<char>& next,
                 std::string& path)
{
    const std::string name = EarlierCopyName(target) + ".earlier-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = RandomName(".", name).substr(2);
        const int fd = openat(folder.fd, candidate.c_str(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        Record(fd, from, target, next);
        // The copy's name reaches the disk before the file it saves is touched.
        if (!StreamInto(from, fd) || fsync(fd) != 0 || fsync(folder.fd) != 0) {
            unlinkat(folder.fd, candidate.c_str(), 0);
            close(fd);
            return -1;
        }
        path = folder.path + "/" + candidate;
        return fd;
    }
    return -1;
}

}  // namespace

std::string EarlierCopyName(const std::string& target)
{
    std::string name = target.substr(target.rfind('/') + 1);
    if (name.size() <= 200) return name;
    std::size_t cut = 200;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

EarlierCopy KeepEarlierCopy(int from, const std::string& target, const std::vector<char>& next)
{
    EarlierCopy copy;
    const Folder folder = OpenEarlierFolder();
    if (folder.fd >= 0) {
        RemoveSettledCopies(folder.fd);
        copy.fd = CopyInFolder(folder, from, target, next, copy.path);
        close(folder.fd);
        if (copy.fd >= 0) return copy;
    } else if (folder.refused) {
        std::fprintf(stderr, "%s: no copy of %s is kept while it is written: %s is not yours alone, or is a link.\n",
                     program_invocation_short_name, target.c_str(), folder.path.c_str());
    }
    // Kept for this save alone, outside the process's own memory.
    copy.fd = memfd_create("vesk-earlier", MFD_CLOEXEC);
    if (copy.fd >= 0 && !StreamInto(from, copy.fd)) {
        close(copy.fd);
        copy.fd = -1;
    }
    return copy;
}

bool PutBackEarlierCopy(const EarlierCopy& copy, int to, off_t written)
{
    struct stat status;
    if (copy.fd < 0 || fstat(copy.fd, &status) != 0) return false;
    // What was written over comes back whole, holes as zeros; beyond it the
    // file still is, or is cut back to, its earlier self.
    const off_t over = std::min(written, status.st_size);
    return CopyRange(copy.fd, to, 0, over) && CopyData(copy.fd, to, over, true) && fsync(to) == 0;
}

void RemoveEarlierCopy(EarlierCopy& copy)
{
    if (copy.fd >= 0) close(copy.fd);
    if (!copy.path.empty()) unlink(copy.path.c_str());
    copy = {};
}
