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
#include "jobs/ChartExport.h"
#include "platform/CFileException.h"
#include "platform/CommandLine.h"
#include "platform/ConsoleText.h"
#include "res/Resources.h"
#include "text/InputText.h"

namespace {

constexpr int ExitFileError = 1;
constexpr int ExitUsage = 2;

const char Program[] = "vesk-export";

const char Usage[] =
    "Usage: vesk-export [--color-space NAME] [--illuminant NAME] [ENGINE OPTION...] -o FILE.tif|FILE.png\n"
    "       vesk-export --table [--color-space NAME] [--illuminant NAME] [ENGINE OPTION...] -o FILE.csv\n"
    "       vesk-export --all DIR\n"
    "       vesk-export --michel-levy [CHART OPTION...] [--color-space NAME] [--illuminant NAME]\n"
    "                   [ENGINE OPTION...] -o FILE.pdf|FILE.svg\n"
    "       vesk-export --birefringence-chart [CHART OPTION...] [--color-space NAME] [--illuminant NAME]\n"
    "                   [ENGINE OPTION...] -o FILE.pdf|FILE.svg\n"
    "       vesk-export --michel-levy [--paper a4|letter] [--minerals none|FILE.csv] --all DIR\n"
    "       vesk-export --help | --version\n"
    "\n"
    "Writes the interference colour chart as a TIFF file with an embedded ICC\n"
    "profile, the same bytes that vesk saves, or as PNG; the Michel-Levy chart\n"
    "or the birefringence-thickness chart as a colour-managed PDF or SVG; or the\n"
    "computed table as CSV. The file's extension says the format; a new name\n"
    "without one gets the output's own. Defaults: sRGB, D65 and A4.\n"
    "  --color-space NAME  sRGB, CIE RGB or Display P3\n"
    "  --illuminant NAME   EEW, D32, D33, D40, D50, D55, D65, D68, D73, D95 or CIE A\n"
    "                      (D50, D65: CIE daylight at 5000 K, 6500 K); blackbody:K or\n"
    "                      daylight:K for a temperature in kelvin; cie:NAME for the\n"
    "                      CIE's tables of A, D50, D55, D65, D75 and F1 to F12\n"
    "  -o FILE             the file to write; - for standard output (TIFF, CSV or PDF)\n"
    "  --all DIR           write all 22 charts into DIR, named after space and illuminant\n"
    "  --michel-levy       the Michel-Levy chart instead of the strip\n"
    "  --birefringence-chart  birefringence (0 to 0.2) against thickness (0 to 50 um)\n"
    "  --table             the computed table as CSV: retardation, XYZ, linear RGB, bytes\n"
    "Chart options:\n"
    "  --paper SIZE        a4 or letter, landscape\n"
    "  --minerals LIST     none, or a CSV file of name,min,max,source lines; the\n"
    "                      built-in list of common minerals otherwise\n"
    "  --compensator C     strips below the Michel-Levy chart with the plate C\n"
    "                      (red, quarter or nm) added and subtracted\n"
    "Engine options, computing the colours for other lamps, polars, plates and eyes\n"
    "(the strip's ImageDescription and the chart's title then name them):\n"
    "  --spectrum FILE.csv a measured lamp: wavelength,power lines, 380 to 780 nm\n"
    "  --observer 2|10     the CIE 1931 2-degree or CIE 1964 10-degree observer\n"
    "  --polars P          crossed, parallel, or the analyser's angle in degrees;\n"
    "                      both on a Michel-Levy chart: parallel in a strip below\n"
    "                      the crossed field\n"
    "  --compensator C     for the strip and the table: red (551 nm), quarter\n"
    "                      (147 nm) or a retardation in nm, added to the plate's\n"
    "  --subtract          the compensator's slow direction across the plate's\n"
    "  --adapt A           none (the CIE RGB chart's equal-energy white, in every\n"
    "                      space), bradford or cat16: the eye adapted to the lamp\n"
    "  --gamut G           clip, or hue: keep lightness and hue, reduce chroma\n"
    "  --normalise N       max (the largest value from 0 to 2497.5 nm is 1, whatever\n"
    "                      --range says) or white (the lamp's)\n"
    "  --range A:B:S       retardations from A to B nm (at most 20000) in steps of S,\n"
    "                      for --table\n"
    "  --as-seen           short for --adapt bradford --gamut hue --normalise white\n"
    "  --dispersion D      a birefringence that changes with the wavelength: F,D,C\n"
    "                      (its values at 486.1, 589.3 and 656.3 nm, joined by\n"
    "                      A + B/l^2 + C/l^4), a file of nm,dn lines, or an\n"
    "                      illustrative example:zero-near-550 or example:larger-in-blue;\n"
    "                      the strip and the table show sections of it, a Michel-Levy\n"
    "                      chart a strip \"anomalous\" below its field\n"
    "  --thickness T       the sections' largest thickness in um (default 50)\n"
    "Names are matched without regard to case, spaces or hyphens.\n";

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", Program, message.c_str(), Program);
    return ExitUsage;
}

// Writes what the job asks for; false when standard output took not all of
// it. Throws CFileException, and NoLightError for settings that show no light.
bool RunJob(const Job& job)
{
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
    if (read.answer == "--help") return PrintForExit(Program, Usage);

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
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: not enough memory to make this output; nothing was written\n", Program);
        return ExitFileError;
    }
    return 0;
}
