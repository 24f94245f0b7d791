#include "ui/MichelLevyChoice.h"

#include <stdexcept>

#include "colour/ChoiceLabels.h"

EngineChoice EngineChoiceOf(const MichelLevyChoice& c)
{
    EngineOptionValues options;
    if (c.asSeen) options["--as-seen"] = "";
    if (c.parallel) options["--polars"] = "parallel";
    const std::string light = c.illuminant ? std::string(IlluminantLabels[c.illuminant - 1])
                                           : "blackbody:" + ShortestText(c.kelvin);
    EngineChoiceOrError read = ReadEngineChoice(options, light, std::string(ColorSpaceLabel(c.space)));
    if (!read.choice) throw std::runtime_error(read.error);
    return *read.choice;
}

LabChart LabChartOf(const MichelLevyChoice& c)
{
    LabChart lab;
    if (c.minerals) lab.minerals = BuiltInMinerals();
    lab.stripPlate = c.plate;
    return lab;
}
