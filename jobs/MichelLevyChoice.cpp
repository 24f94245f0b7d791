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
    if (c.anomalous) {
        const ExampleDispersion& e = ExampleDispersions[0];
        SetDispersion(choice, CauchyDispersion(e.atF, e.atD, e.atC), std::string(e.title));
    }
    return choice;
}

LabChart LabChartOf(const MichelLevyChoice& c)
{
    LabChart lab;
    if (c.minerals) lab.minerals = BuiltInMinerals();
    lab.stripPlate = c.plate;
    return lab;
}
