#include "jobs/MichelLevyChoice.h"

#include <stdexcept>

#include "chart/ChartData.h"
#include "optics/Transmission.h"

MichelLevyChoice ChoiceOf(const ClassicChart& chart)
{
    MichelLevyChoice c;
    c.space = chart.space;
    c.illuminant = chart.illuminant;
    return c;
}

MichelLevyChoice AsSeenChoice()
{
    MichelLevyChoice c;
    c.asSeen = true;
    return c;
}

EngineChoice EngineChoiceOf(const MichelLevyChoice& c)
{
    EngineChoice choice = ClassicChoice(c.space, c.illuminant);
    if (c.blackbody) {
        const std::string error = SetTemperatureLight(choice, true, c.kelvin);
        if (!error.empty()) throw std::runtime_error(error);
    }
    if (c.asSeen) SetAsSeen(choice);
    if (c.parallel) {
        choice.settings.analyserDegrees = ParallelPolars;
        choice.classic = false;
    }
    if (c.anomalous > 0) {
        const ExampleDispersion& e = ExampleDispersions[c.anomalous - 1];
        SetDispersion(choice, CauchyDispersion(e.atF, e.atD, e.atC), std::string(e.title));
    }
    return choice;
}

LabChart LabChartOf(const MichelLevyChoice& c)
{
    LabChart lab;
    if (c.minerals) lab.minerals = BuiltInMinerals();
    lab.stripPlate = c.plate;
    lab.bothPolars = c.bothPolars;
    lab.paper = c.paper;
    lab.mineralLines = c.mineralLines && c.minerals;
    lab.retardation = c.retardation;
    return lab;
}

Job JobOf(const MichelLevyChoice& c, const std::string& extension)
{
    Job job;
    job.output.extension = extension;
    if (extension == "pdf" || extension == "svg")
        job.chart = c.birefringenceChart ? ChartKind::Birefringence : ChartKind::MichelLevy;
    else
        job.table = extension == "csv";
    // The strip and the table are the field's: no strips below it.
    MichelLevyChoice field = c;
    if (!job.chart) field.anomalous = 0;
    job.choice = EngineChoiceOf(field);
    if (job.chart) job.lab = LabChartOf(c);
    return job;
}
