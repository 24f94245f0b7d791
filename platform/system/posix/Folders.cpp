/*
 * Makes the missing folders of a path, and later removes them or lets them stay. CreateFolders
 * registers each folder it makes for removal on a signal and returns those folders; handing that
 * list to RemoveFolders or KeepFolders ends the registration, with or without an rmdir.
 */
#include "platform/system/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>

#include "platform/system/CFileException.h"
#include "platform/system/posix/PathParts.h"
#include "platform/system/posix/SaveSignals.h"

namespace {

// The folders a signal would remove, where the handler may read their names.
std::list<std::string>& Watched()
{
    // A list, since its nodes stay put: the name pointers registered below hold while other
    // folders come and go.
    static std::list<std::string> folders;
    return folders;
}

void Forget(const std::string& folder) noexcept
{
    auto& watched = Watched();
    const auto at = std::find(watched.begin(), watched.end(), folder);
    if (at == watched.end()) return;
    // Before the erase, which frees the name the handler would read.
    ForgetFolderOnSignal(at->c_str());
    watched.erase(at);
}

}  // namespace

std::vector<std::string> CreateFolders(const std::string& path)
{
    std::vector<std::string> missing;
    for (std::string folder = path;; folder = FolderOf(folder)) {
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        struct stat st;
        if (stat(folder.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) throw CFileException(CFileException::OsErrorToCause(ENOTDIR), path);
            break;
        }
        if (errno != ENOENT) throw CFileException(CFileException::OsErrorToCause(errno), path);
        missing.push_back(folder);
    }
    std::vector<std::string> made;
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (mkdir(folder->c_str(), 0777) == 0) {
            // Innermost first, as rmdir takes only empty folders: for a/b/c with only a there,
            // made ends as a/b/c, a/b.
            made.insert(made.begin(), *folder);
            RemoveFolderOnSignal(Watched().emplace_back(*folder).c_str());
        } else if (errno != EEXIST) {  // one made meanwhile serves as well
            // Kept aside, as the rmdir calls in RemoveFolders may change errno.
            const int error = errno;
            RemoveFolders(made);
            throw CFileException(CFileException::OsErrorToCause(error), path);
        }
    }
    return made;
}

void RemoveFolders(const std::vector<std::string>& made) noexcept
{
    for (const std::string& folder : made) {
        rmdir(folder.c_str());
        Forget(folder);
    }
}

void KeepFolders(const std::vector<std::string>& made) noexcept
{
    for (const std::string& folder : made) Forget(folder);
}
