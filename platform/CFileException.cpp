#include "platform/CFileException.h"

#include <cerrno>

#include "platform/ResourceStrings.h"
#include "res/resource.h"

CFileException::CFileException(Cause cause, std::string fileName)
    : m_cause(cause), m_strFileName(std::move(fileName))
{
}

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

std::string CFileException::GetErrorMessage() const
{
    const Cause kind = m_cause == none ? genericException : m_cause;
    std::string text = LoadResourceString(IDS_FILE_ERROR_BASE + kind);
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, m_strFileName);
    return text;
}
