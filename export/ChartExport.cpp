#include "export/ChartExport.h"

#include <memory>
#include <vector>

#include "chart/ChartImage.h"
#include "colour/ColorSelection.h"
#include "export/ExportChoice.h"
#include "export/TiffImage.h"
#include "export/WriteTiffImage.h"
#include "platform/CStdioFile.h"
#include "platform/Folders.h"

namespace {

void ComposeAsOk(ColorSpace space, Illuminant illuminant)
{
    g_colorSpace = space;
    g_illuminant = illuminant;
    SelectColorTable();
    ComposeChartImage(*g_currentTable);
}

}  // namespace

void ExportChart(ColorSpace space, Illuminant illuminant, const std::string& path)
{
    ComposeAsOk(space, illuminant);
    WriteTiffImage(path);
}

void ExportAllCharts(const std::string& folder)
{
    const std::vector<std::string> made = CreateFolders(folder);
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    try {
        std::vector<std::unique_ptr<CStdioFile>> files;
        // CIE RGB first: a CIE RGB chart composed after an sRGB one keeps
        // unused sRGB profile bytes in its slot, which a fresh run would not.
        for (ColorSpace space : {CieRgb, Srgb}) {
            for (Illuminant code = 1; code <= IlluminantCount; ++code) {
                ComposeAsOk(space, code);
                auto& file = files.emplace_back(std::make_unique<CStdioFile>(
                    prefix + ChartFileName(space, code), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
                file->Write(g_tiffImage.data(), TiffImageSize);
                file->Prepare();
            }
        }
        for (auto& file : files) file->Commit();
    } catch (...) {
        RemoveFolders(made);
        throw;
    }
}
