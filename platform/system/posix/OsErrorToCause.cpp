// The one table from errno to the kind of failure, for every step of a save:
// creating, writing, flushing, closing and renaming.

#include <cerrno>

#include "platform/system/CFileException.h"

CFileException::Cause CFileException::OsErrorToCause(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file may grow no further: a size limit, as good as full
        return diskFull;
    case ETXTBSY:
    case EBUSY:
        return sharingViolation;
    case EIO:
    case ENXIO:
    case ENODEV:
        return hardIO;
    default:
        return genericException;
    }
}
