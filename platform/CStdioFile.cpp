#include "platform/CStdioFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links to the file they name, even when that file does not
// exist yet, so the link itself is kept and its target is written.
std::string FollowLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) return path;
        target[n] = '\0';
        path = target[0] == '/' ? std::string(target) : DirectoryOf(path) + "/" + target;
    }
    return path;
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

CStdioFile::CStdioFile(const std::string& path, unsigned flags) : m_path(path)
{
    if (!(flags & modeCreate) || !(flags & modeWrite))
        throw std::invalid_argument("CStdioFile creates files for writing only");
    if (path.empty() || path.back() == '/') throw CFileException(CFileException::badPath, path);

    m_targetPath = FollowLinks(path);
    struct stat existing;
    const bool exists = stat(m_targetPath.c_str(), &existing) == 0;
    if (exists) {
        // Replacing is only allowed where writing in place would be.
        if (!S_ISREG(existing.st_mode)) throw CFileException(CFileException::accessDenied, path);
        const int probe = open(m_targetPath.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (probe < 0) throw CFileException(CFileException::OsErrorToCause(errno), path);
        close(probe);
    }

    // A short hidden name, so that even the longest target name leaves room for it.
    m_tempPath = DirectoryOf(m_targetPath) + "/.vesk-save-XXXXXX";
    m_fd = mkostemp(m_tempPath.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        m_tempPath.clear();
        throw CFileException(CFileException::OsErrorToCause(error), path);
    }
    if (exists) {
        // Best effort: only root may give the file to another owner.
        [[maybe_unused]] const int owned = fchown(m_fd, existing.st_uid, existing.st_gid);
        fchmod(m_fd, existing.st_mode & 07777);
    } else {
        fchmod(m_fd, NewFileMode());
    }
}

CStdioFile::~CStdioFile() { Discard(); }

void CStdioFile::Write(const void* data, std::size_t count)
{
    if (m_fd < 0) throw CFileException(CFileException::invalidFile, m_path);
    const char* p = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t n = write(m_fd, p, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(CFileException::genericException);
        p += n;
        count -= static_cast<std::size_t>(n);
    }
}

void CStdioFile::Close()
{
    if (m_fd < 0) throw CFileException(CFileException::invalidFile, m_path);
    if (fsync(m_fd) != 0) Fail(CFileException::diskFull);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0 || rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
        unlink(m_tempPath.c_str());
        m_tempPath.clear();
        throw CFileException(CFileException::diskFull, m_path);
    }
    // The data reached the disk before the rename, so whatever happens next
    // the name holds either the earlier file or the new one, both whole.
    m_tempPath.clear();
}

void CStdioFile::Discard() noexcept
{
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    if (!m_tempPath.empty()) unlink(m_tempPath.c_str());
    m_tempPath.clear();
}

void CStdioFile::Fail(CFileException::Cause cause)
{
    Discard();
    throw CFileException(cause, m_path);
}
