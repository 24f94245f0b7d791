#include "platform/system/CStdioFile.h"

void CStdioFile::CommitAll(const std::vector<std::unique_ptr<CStdioFile>>& files)
{
    for (const auto& file : files) {
        file->Prepare();
        file->KeepEarlier();
    }
    std::size_t done = 0;
    try {
        for (; done < files.size(); ++done) files[done]->Commit();
    } catch (...) {
        while (done > 0) files[--done]->PutBackEarlier();
        throw;
    }
    for (const auto& file : files) file->ForgetEarlier();
}
