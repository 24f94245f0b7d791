#include "export/WriteTiffImage.h"

#include "export/TiffImage.h"
#include "platform/system/CStdioFile.h"

void WriteTiffImage(const std::string& path)
{
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.Write(g_tiffImage.data(), TiffImageSize);
    file.Close();
}
