#include "jobs/ChartExport.h"

#include <functional>
#include <memory>
#include <vector>

#include "jobs/EngineChoice.h"
#include "platform/system/CStdioFile.h"
#include "platform/system/Folders.h"

namespace {

constexpr unsigned FileFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;

// Writes the bytes write gives for each choice into folder, all or nothing.
void WriteAll(const std::string& folder, std::string_view extension,
              const std::function<void(CStdioFile&, ColorSpace, Illuminant)>& write)
{
    const std::vector<std::string> made = CreateFolders(folder);
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    try {
        std::vector<std::unique_ptr<CStdioFile>> files;
        for (ColorSpace space : {CieRgb, Srgb}) {
            for (Illuminant code = 1; code <= IlluminantCount; ++code) {
                auto& file = files.emplace_back(
                    std::make_unique<CStdioFile>(prefix + ChartFileName(space, code, extension), FileFlags));
                write(*file, space, code);
            }
        }
        CStdioFile::CommitAll(files);
    } catch (...) {
        RemoveFolders(made);
        throw;
    }
    KeepFolders(made);
}

}  // namespace

void WriteOutputFile(const std::string& path, const std::string& bytes)
{
    CStdioFile file(path, FileFlags);
    file.Write(bytes.data(), bytes.size());
    file.Close();
}

void ExportLabChart(ChartKind kind, ChartFormat format, const EngineChoice& choice, const LabChart& lab,
                    const std::string& path)
{
    WriteOutputFile(path, LabChartFile(kind, format, choice, lab));
}

void ExportAllCharts(const std::string& folder)
{
    WriteAll(folder, ".tif", [](CStdioFile& file, ColorSpace space, Illuminant code) {
        const std::string tiff = ClassicChartFile(space, code);
        file.Write(tiff.data(), tiff.size());
    });
}

void ExportAllMichelLevy(const std::string& folder, const LabChart& lab)
{
    WriteAll(folder, ".pdf", [&lab](CStdioFile& file, ColorSpace space, Illuminant code) {
        const std::string pdf = LabChartFile(ChartKind::MichelLevy, ChartFormat::Pdf, ClassicChoice(space, code), lab);
        file.Write(pdf.data(), pdf.size());
    });
}
