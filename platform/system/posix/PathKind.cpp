/*
 * Sorts a path by what it leads to, links followed; any stat failure counts as Missing.
 */
#include "platform/system/PathKind.h"

#include <sys/stat.h>

PathKind KindOfPath(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return PathKind::Missing;
    return S_ISREG(status.st_mode) ? PathKind::File : S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Other;
}
