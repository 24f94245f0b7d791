#include "platform/CStdioFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/posix/FileAttributes.h"
#include "platform/posix/PathParts.h"
#include "platform/posix/ResolveLinks.h"
#include "platform/posix/SaveSignals.h"

struct CStdioFile::State {
    std::string path;      // as the caller named it, for messages
    std::string target;    // the file written: a link's final target
    int fd = -1;           // the new file, or the target when writing in place
    bool inPlace = false;
    bool unnamed = false;  // a new file with no name yet (O_TMPFILE)
    std::string tempPath;  // the new file's name while it has one
    std::vector<char> held;  // in place: the data, written only at Commit
    bool prepared = false;

    ~State() { Discard(); }
    int CreateReplacement();
    void CommitReplacement();
    void CommitInPlace();
    void Discard() noexcept;
    [[noreturn]] void Fail(int error);
};

namespace {

[[noreturn]] void Throw(int error, const std::string& path)
{
    throw CFileException(CFileException::OsErrorToCause(error), path);
}

std::string TempName(const std::string& folder)
{
    static std::mt19937 random(std::random_device{}());
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Short and hidden, so that even the longest target name leaves room for it.
    std::string name = folder + "/.vesk-save-";
    for (int i = 0; i < 6; ++i) name += digits[random() % 36];
    return name;
}

// An unnamed file can only be given a name through /proc, unless by root.
bool CanNameUnnamedFiles() { return access("/proc/self/fd", X_OK) == 0; }

// Opens the existing target for writing without changing a byte of it:
// read access too where allowed, which lets the reservation work everywhere.
int OpenTarget(const std::string& target, const std::string& path)
{
    int fd = open(target.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Throw(errno, path);
    return fd;
}

}  // namespace

CStdioFile::CStdioFile(const std::string& path, unsigned flags) : m(std::make_unique<State>())
{
    if (!(flags & modeCreate) || !(flags & modeWrite))
        throw std::invalid_argument("CStdioFile creates files for writing only");
    m->path = path;
    if (path.empty() || path.back() == '/') throw CFileException(CFileException::badPath, path);

    const ResolvedPath target = ResolveLinks(path);
    m->target = target.path;
    if (!target.exists) {
        if (const int error = m->CreateReplacement(); error != 0) Throw(error, path);
        return;
    }
    if (!S_ISREG(target.status.st_mode)) throw CFileException(CFileException::accessDenied, path);
    // Writing in place is what a replacement must be as good as: a file that
    // may not be written is not replaced either.
    const int targetFd = OpenTarget(target.path, path);

    if (target.status.st_nlink == 1) {
        const int error = m->CreateReplacement();
        if (error == 0 && TakeOverAttributes(m->fd, target.path, target.status)) {
            close(targetFd);
            return;
        }
        // A folder that may not be written, or attributes that cannot be kept.
        if (error != 0 && error != EACCES && error != EPERM) {
            close(targetFd);
            Throw(error, path);
        }
        m->Discard();
    }
    m->fd = targetFd;
    m->inPlace = true;
}

int CStdioFile::State::CreateReplacement()
{
    const std::string folder = FolderOf(target);
    if (CanNameUnnamedFiles()) {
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
        std::string name = TempName(folder);
        fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = std::move(name);
            RemoveOnSignal(tempPath.c_str());
            return 0;
        }
        if (errno != EEXIST) return errno;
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
        // Filesystems that cannot reserve room are written without.
        const int error = m->held.empty() ? 0 : posix_fallocate(m->fd, 0, static_cast<off_t>(m->held.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL && error != EBADF) m->Fail(error);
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
        const std::string proc = "/proc/self/fd/" + std::to_string(fd);
        const std::string folder = FolderOf(target);
        for (int attempt = 0; tempPath.empty(); ++attempt) {
            std::string name = TempName(folder);
            if (linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                tempPath = std::move(name);
            else if (errno != EEXIST || attempt == 100)
                Fail(errno);
        }
    }
    const int closing = std::exchange(fd, -1);
    if (close(closing) != 0 || rename(tempPath.c_str(), target.c_str()) != 0) Fail(errno);
    // The data reached the disk before the rename, so whatever happens next
    // the name holds either the earlier file or the new one, both whole.
    ForgetOnSignal(tempPath.c_str());
    tempPath.clear();
}

void CStdioFile::State::CommitInPlace()
{
    // Ctrl-C or a plain kill waits until the file is whole again.
    SignalsHeld waiting;
    const std::size_t size = held.size();
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = pwrite(fd, held.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : 0);
        done += static_cast<std::size_t>(n);
    }
    if (ftruncate(fd, static_cast<off_t>(size)) != 0 || fsync(fd) != 0) Fail(errno);
    if (close(std::exchange(fd, -1)) != 0) Throw(errno, path);
}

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
}

void CStdioFile::State::Fail(int error)
{
    Discard();
    Throw(error, path);
}
