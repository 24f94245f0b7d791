#include "platform/system/CStdioFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/system/posix/EarlierCopy.h"
#include "platform/system/posix/FileAttributes.h"
#include "platform/system/posix/PathParts.h"
#include "platform/system/posix/SaveTarget.h"
#include "platform/system/posix/SaveSignals.h"

struct CStdioFile::State {
    std::string path;      // as the caller named it, for messages
    std::string target;    // the file written: where the kernel's lookup of path ended
    std::string created;   // that file when the lookup made it, removed again on failure
    mode_t newMode = 0;    // a new file's mode, given to a named temporary at the end
    int fd = -1;           // the new file, or the target when writing in place
    bool inPlace = false;
    bool unnamed = false;  // a new file with no name yet (O_TMPFILE)
    std::string tempPath;  // the new file's name while it has one
    std::vector<char> held;  // in place: the data, written only at Commit
    bool prepared = false;
    // Committed with others: what the target held stays until all are in place.
    bool keepEarlier = false;
    bool targetExisted = false;
    std::string earlier;               // replacing: a second name of the earlier file
    EarlierCopy earlierCopy;           // in place: the earlier content, while the file is neither
    bool earlierKept = false;          // a copy was tried (earlierCopy.fd < 0: the file may not be read)
    bool reserved = false;             // in place: the room for the new content is the file's
    struct stat committed{};           // replacing: the new file, once in the target's place
    std::optional<SignalsHeld> settling;  // from KeepEarlier until put back or let go

    ~State()
    {
        Discard();
        if (earlierCopy.fd >= 0) close(earlierCopy.fd);
    }
    int CreateReplacement();
    void CommitReplacement();
    void CommitInPlace();
    bool KeepEarlierContent();
    bool HasRoom() const;
    bool StillOurs() const;
    int WriteHeld();
    void PutBackInPlace() noexcept;
    void Discard() noexcept;
    void PutBackEarlier() noexcept;
    void ForgetEarlier() noexcept;
    [[noreturn]] void Fail(int error);
};

namespace {

[[noreturn]] void Throw(int error, const std::string& path)
{
    throw CFileException(CFileException::OsErrorToCause(error), path);
}

// Short and hidden, so that even the longest target name leaves room for
// them. A temporary file's name ends in its own inode number, which proves
// it vesk's: no other file can bear it by chance. The earlier files that
// --all keeps a second name of while it commits have names of their own,
// which no clean-up removes: after a kill -9 they may be the only copies.
constexpr char TempPrefix[] = ".vesk-save-";
constexpr char EarlierPrefix[] = ".vesk-earlier-";

std::string InodeTail(int fd)
{
    struct stat status;
    if (fstat(fd, &status) != 0) return {};
    char tail[32];
    std::snprintf(tail, sizeof tail, "-%llx", static_cast<unsigned long long>(status.st_ino));
    return tail;
}

// The inode number a temporary file's name claims, or none for another name.
std::optional<ino_t> ClaimedInode(const std::string& name)
{
    constexpr std::size_t head = sizeof TempPrefix - 1 + RandomTail;
    if (name.size() < head + 2 || name.rfind(TempPrefix, 0) != 0 || name[head] != '-' ||
        name.find_first_not_of(RandomDigits, sizeof TempPrefix - 1) != head ||
        name.find_first_not_of("0123456789abcdef", head + 1) != std::string::npos || name.size() > head + 17)
        return std::nullopt;
    return static_cast<ino_t>(std::stoull(name.substr(head + 1), nullptr, 16));
}

// A kill at the rename's instant can leave a whole temporary file behind:
// a later save into the folder removes those of this user's that no one has
// touched for a minute (the change time: a second name of an old file made
// just now is new), and no file of another naming or another inode.
void RemoveLeftovers(const std::string& folder)
{
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        const std::optional<ino_t> claimed = ClaimedInode(name);
        if (!claimed) continue;
        struct stat status;
        if (fstatat(dirfd(entries), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_ino == *claimed && status.st_uid == geteuid() && now - status.st_ctime > 60)
            unlinkat(dirfd(entries), name.c_str(), 0);
    }
    closedir(entries);
}

}  // namespace

CStdioFile::CStdioFile(const std::string& path, unsigned flags) : m(std::make_unique<State>())
{
    if (!(flags & modeCreate) || !(flags & modeWrite))
        throw std::invalid_argument("CStdioFile creates files for writing only");
    m->path = path;
    if (path.empty() || path.back() == '/') throw CFileException(CFileException::badPath, path);

    // A file that grows past the size limit fails its write with EFBIG,
    // which the user reads as a full disk, instead of ending the program.
    signal(SIGXFSZ, SIG_IGN);

    SaveTarget target = OpenSaveTarget(path);
    m->target = target.path;
    if (target.created && target.located) m->created = target.path;
    if (target.fd < 0 || !m->created.empty()) {
        if (target.created) close(target.fd);
        m->newMode = NewFileMode();
        if (const int error = m->CreateReplacement(); error != 0) m->Fail(error);
        return;
    }
    m->targetExisted = true;
    // Writing in place is what a replacement must be as good as: a file that
    // may not be written is not replaced either. Where the file's name is
    // unknown, or a file is mounted on it, it can only be written in place.
    if (target.status.st_nlink == 1 && target.located && !target.mountRoot) {
        const int error = m->CreateReplacement();
        if (error == 0 && TakeOverAttributes(m->fd, target.fd, target.path, target.status)) {
            close(target.fd);
            return;
        }
        // A folder that may not be written, or attributes that cannot be kept.
        if (error != 0 && error != EACCES && error != EPERM) {
            close(target.fd);
            Throw(error, path);
        }
        m->Discard();
    }
    m->fd = target.fd;
    m->inPlace = true;
}

int CStdioFile::State::CreateReplacement()
{
    const std::string folder = FolderOf(target);
    RemoveLeftovers(folder);
    // An unnamed file can only be given a name through /proc, unless by root.
    if (HasProcPaths()) {
        fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            unnamed = true;
            return 0;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR) return errno;
    }
    // A filesystem without unnamed files: a hidden name that the signals of
    // an interrupted program remove.
    SignalsHeld held;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = RandomName(folder, TempPrefix);
        // Readable by no one else until the file is done.
        fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return errno;
        // Named after its inode at once, which only it can be.
        std::string proven = name + InodeTail(fd);
        if (rename(name.c_str(), proven.c_str()) != 0) {
            const int error = errno;
            unlink(name.c_str());
            return error;
        }
        tempPath = std::move(proven);
        RemoveOnSignal(tempPath.c_str());
        return 0;
    }
    return EEXIST;
}

CStdioFile::~CStdioFile() = default;

void CStdioFile::Write(const void* data, std::size_t count)
{
    if (m->fd < 0) throw CFileException(CFileException::invalidFile, m->path);
    const char* p = static_cast<const char*>(data);
    if (m->inPlace) {
        m->held.insert(m->held.end(), p, p + count);
        return;
    }
    while (count > 0) {
        const ssize_t n = write(m->fd, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) m->Fail(n < 0 ? errno : 0);
        p += n;
        count -= static_cast<std::size_t>(n);
    }
}

void CStdioFile::Close()
{
    Prepare();
    Commit();
}

void CStdioFile::Prepare()
{
    if (m->fd < 0) throw CFileException(CFileException::invalidFile, m->path);
    if (m->prepared) return;
    if (m->inPlace) {
        // A full disk must fail here, before a byte of the old content changes.
        // The room is reserved beyond the file's end without moving it: a
        // reservation that fails half-way leaves the file as it was (where
        // posix_fallocate may leave it longer, padded with zeros). Filesystems
        // that cannot reserve room are written without.
        const off_t size = static_cast<off_t>(m->held.size());
        // A reservation beyond the end ignores the size limit; the writes would not.
        if (rlimit limit; getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                          static_cast<rlim_t>(size) > limit.rlim_cur)
            m->Fail(EFBIG);
        m->reserved = m->held.empty() || fallocate(m->fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0;
        if (!m->reserved) {
            const int error = errno;
            if (error != EOPNOTSUPP && error != ENOSYS && error != EINVAL && error != EBADF) {
                // Gives back what the reservation took beyond the end.
                struct stat status;
                if (fstat(m->fd, &status) == 0) ftruncate(m->fd, status.st_size);
                m->Fail(error);
            }
        }
    } else if (fsync(m->fd) != 0) {
        m->Fail(errno);
    }
    m->prepared = true;
}

void CStdioFile::Commit()
{
    Prepare();
    if (m->inPlace)
        m->CommitInPlace();
    else
        m->CommitReplacement();
}

void CStdioFile::State::CommitReplacement()
{
    // The new file has a name only for this instant, which no polite signal interrupts.
    SignalsHeld held;
    if (unnamed) {
        const std::string proc = ProcPath(fd);
        const std::string folder = FolderOf(target);
        const std::string tail = InodeTail(fd);
        for (int attempt = 0; tempPath.empty(); ++attempt) {
            std::string name = RandomName(folder, TempPrefix) + tail;
            if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                tempPath = std::move(name);
            else if (errno != EEXIST || attempt == 100)
                Fail(errno);
        }
    }
    if (!unnamed && newMode != 0 && fchmod(fd, newMode) != 0) Fail(errno);
    if (keepEarlier && targetExisted) {
        const std::string folder = FolderOf(target);
        for (int attempt = 0; earlier.empty() && targetExisted; ++attempt) {
            std::string name = RandomName(folder, EarlierPrefix);
            if (link(target.c_str(), name.c_str()) == 0)
                earlier = std::move(name);
            else if (errno == ENOENT)
                targetExisted = false;  // another save took it away meanwhile: nothing to keep
            else if (errno != EEXIST || attempt == 100)
                Fail(errno);
        }
    }
    if (fstat(fd, &committed) != 0) Fail(errno);
    const int closing = std::exchange(fd, -1);
    if (close(closing) != 0 || rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ForgetEarlier();
        Fail(error);
    }
    // The data reached the disk before the rename, so whatever happens next
    // the name holds either the earlier file or the new one, both whole.
    ForgetOnSignal(tempPath.c_str());
    tempPath.clear();
    created.clear();
}

// The earlier content kept aside, where the file may be read (one opened
// for writing only may not).
bool CStdioFile::State::KeepEarlierContent()
{
    if (!earlierKept) earlierCopy = KeepEarlierCopy(fd, target, held);
    earlierKept = true;
    return earlierCopy.fd >= 0;
}

// Whether the free space holds the new content, for a file system that
// cannot reserve it.
bool CStdioFile::State::HasRoom() const
{
    struct stat status;
    struct statvfs space;
    if (fstat(fd, &status) != 0 || fstatvfs(fd, &space) != 0) return false;
    const unsigned long long has = static_cast<unsigned long long>(status.st_blocks) * 512;
    const unsigned long long needs = held.size() > has ? held.size() - has : 0;
    // A few blocks more for the file system's own bookkeeping.
    return static_cast<unsigned long long>(space.f_bavail) * space.f_frsize >= needs + 16ull * space.f_frsize;
}

int CStdioFile::State::WriteHeld()
{
    const std::size_t size = held.size();
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = pwrite(fd, held.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0 ? 0 : errno;
}

void CStdioFile::State::CommitInPlace()
{
    // Ctrl-C or a plain kill waits until the file is whole again.
    SignalsHeld waiting;
    // Where nothing could be put back, the writes must not fail half-way.
    if (!KeepEarlierContent() && !reserved && !HasRoom()) Fail(ENOSPC);
    if (const int error = WriteHeld(); error != 0) {
        PutBackInPlace();
        Fail(error);
    }
    // Another program replaced the file meanwhile: no name reaches what was written.
    struct stat written;
    if (fstat(fd, &written) == 0 && written.st_nlink == 0) Fail(EBUSY);
    if (keepEarlier) return;  // kept open to put the earlier content back
    const int closing = std::exchange(fd, -1);
    ForgetEarlier();
    if (close(closing) != 0) Throw(errno, path);
}

// The earlier content back in the file; its copy goes once it is back.
void CStdioFile::State::PutBackInPlace() noexcept
{
    if (!PutBackEarlierCopy(earlierCopy, fd, static_cast<off_t>(held.size()))) earlierCopy.path.clear();  // the user's only copy now: it stays
    RemoveEarlierCopy(earlierCopy);
}

bool CStdioFile::State::StillOurs() const
{
    struct stat now;
    return lstat(target.c_str(), &now) == 0 && now.st_dev == committed.st_dev && now.st_ino == committed.st_ino;
}

void CStdioFile::State::PutBackEarlier() noexcept
{
    if (inPlace) {
        PutBackInPlace();
    } else if (StillOurs()) {
        // Only over this save's own file: a newer one of another save stays.
        if (!earlier.empty() && rename(earlier.c_str(), target.c_str()) == 0)
            earlier.clear();
        else if (!targetExisted)
            unlink(target.c_str());
    }
    ForgetEarlier();
}

void CStdioFile::State::ForgetEarlier() noexcept
{
    if (!earlier.empty()) unlink(earlier.c_str());
    earlier.clear();
    RemoveEarlierCopy(earlierCopy);
    if (inPlace && fd >= 0) close(std::exchange(fd, -1));
    settling.reset();
}

void CStdioFile::KeepEarlier()
{
    // A file written in place is put back from its content, which must be
    // read before any file of the set changes.
    if (m->inPlace && !m->KeepEarlierContent())
        throw CFileException(CFileException::accessDenied, m->path);
    m->keepEarlier = true;
    // A polite signal waits until every file is settled, so that the
    // targets hold one set or the other.
    m->settling.emplace();
}

void CStdioFile::PutBackEarlier() noexcept { m->PutBackEarlier(); }
void CStdioFile::ForgetEarlier() noexcept { m->ForgetEarlier(); }

void CStdioFile::State::Discard() noexcept
{
    if (fd >= 0) close(fd);
    fd = -1;
    unnamed = false;
    if (!tempPath.empty()) {
        unlink(tempPath.c_str());
        ForgetOnSignal(tempPath.c_str());
        tempPath.clear();
    }
    if (!created.empty()) unlink(created.c_str());
    created.clear();
}

void CStdioFile::State::Fail(int error)
{
    Discard();
    Throw(error, path);
}
