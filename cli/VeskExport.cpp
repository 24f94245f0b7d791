// vesk-export: writes interference colour charts without the window, for
// scripts and batch work. A chart it writes is byte for byte the file that
// "SAVE" writes after "OK" with the same choice.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "cli/ExportJob.h"
#include "jobs/DataFile.h"
#include "cli/ExportUsage.h"
#include "export/PictureFile.h"
#include "jobs/ChartExport.h"
#include "platform/system/CFileException.h"
#include "platform/system/CommandLine.h"
#include "platform/system/ConsoleText.h"
#include "res/Resources.h"
#include "text/InputText.h"

namespace {

// Scripts can tell a file that could not be written, 1, from a command that has to be changed, 2.
constexpr int ExitFileError = 1;
constexpr int ExitUsage = 2;

const char Program[] = "vesk-export";

// Returns the exit code so that main can report and leave in one statement. The text goes to
// standard error, which keeps it out of a file being written to standard output.
int UsageError(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", Program, message.c_str(), Program);
    return ExitUsage;
}

// A photograph's reading, at the thickness its known grains set when there
// are any, with a line that says so; throws PictureError with what is wrong
// with the photo.
struct PhotoAnswer {
    PhotoReading reading;
    PhotoSpot spot;
    std::string thickness;
};
PhotoAnswer ReadPhoto(const Job& job)
{
    const FileBytes file = ReadPhotoFile(job.photo);
    if (!file.error.empty()) throw PictureError("cannot read the photo " + QuotedInput(job.photo) + ": " + file.error);
    try {
        const Picture photo = ReadPicture(file.bytes);
        const PhotoChart chart = PhotoChartOf(job.choice.settings);
        PhotoSpot spot = job.spot;
        std::string line;
        if (!job.known.empty()) {
            const ThicknessEstimate t = ThicknessFromGrains(photo, job.known, spot, chart);
            spot.thickness = t.mean;
            line = "# " + t.Text(job.knownMineral) + "\n";
        }
        return {ReadPhotoSpot(photo, spot, chart), spot, line};
    } catch (const PictureError& e) {
        throw PictureError("the photo " + QuotedInput(job.photo) + ": " + e.what());
    }
}

// Writes what the job asks for; false when standard output took not all of
// it. Throws CFileException, and NoLightError for settings that show no light.
bool RunJob(const Job& job)
{
    if (!job.photo.empty()) {
        const auto [reading, spot, thickness] = ReadPhoto(job);
        return WriteStandardOutput(thickness + PhotoReadingCsv(reading, spot));
    }
    if (!job.allDir.empty() && job.chart)
        ExportAllMichelLevy(job.allDir, job.lab);
    else if (!job.allDir.empty())
        ExportAllCharts(job.allDir);
    else if (job.output.standardOutput)
        return WriteStandardOutput(JobFile(job));
    else
        WriteOutputFile(job.output.path, JobFile(job));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    UseProgramResources(VeskResources());
    const ReadCommand read = ReadCommandLine(CommandLineArguments(argc, argv));
    if (!read.error.empty()) return UsageError(read.error);
    if (read.answer == "--version")
        return PrintForExit(Program, std::string(Program) + " " + Version.productVersionText + "\n");
    if (read.answer == "--help") return PrintForExit(Program, ExportUsage());

    if (const std::string error = CheckCombination(read.given); !error.empty()) return UsageError(error);
    Job job;
    if (const std::string error = ReadJob(read.given, job); !error.empty()) return UsageError(error);
    try {
        if (!RunJob(job)) {
            std::fprintf(stderr, "%s: write error: %s\n", Program, std::strerror(errno));
            return ExitFileError;
        }
    } catch (const CFileException& e) {
        std::fprintf(stderr, "%s: %s\n", Program, EscapedText(e.GetErrorMessage()).c_str());
        return ExitFileError;
    } catch (const NoLightError& e) {
        return UsageError(e.what());
    } catch (const PictureError& e) {
        // The photo cannot be read as asked: what is wrong with it.
        std::fprintf(stderr, "%s: %s\n", Program, EscapedText(e.what()).c_str());
        return ExitFileError;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: not enough memory to make this output; nothing was written\n", Program);
        return ExitFileError;
    }
    return 0;
}
