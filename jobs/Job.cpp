#include "jobs/Job.h"

std::string JobFile(const Job& job)
{
    const EngineChoice& choice = job.choice;
    if (job.table) return TableFile(choice);
    if (job.figure) return FigureFile(job.output.extension, choice, *job.figure);
    if (job.chart)
        return LabChartFile(*job.chart, job.output.extension == "svg" ? ChartFormat::Svg : ChartFormat::Pdf, choice, job.lab);
    if (job.output.extension == "png") return StripPngFile(choice);
    if (!choice.classic) return EngineStripFile(choice);
    // The classic strip is what the window's "OK" and "SAVE" make of the choice.
    return ClassicChartFile(choice.settings.space == OutputSpace::CieRgb ? CieRgb : Srgb, choice.illuminant);
}
