#include "platform/system/CFileException.h"

#include "platform/system/ResourceStrings.h"

CFileException::CFileException(Cause cause, std::string fileName)
    : m_cause(cause), m_strFileName(std::move(fileName))
{
}

std::string CFileException::GetErrorMessage() const
{
    const Cause kind = m_cause == none ? genericException : m_cause;
    std::string text = LoadResourceString(IDS_FILE_ERROR_BASE + kind);
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, m_strFileName);
    return text;
}
