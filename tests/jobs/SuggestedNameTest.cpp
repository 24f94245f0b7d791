// The names files are offered under, after what they show.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "jobs/SuggestedName.h"

namespace {

TEST(SuggestedNameTest, NamesWhatTheFileShowsAndLeavesOutTheDefaults)
{
    const struct {
        const char* what;
        std::function<void(EngineChoice&, LabChart&)> set;
        const char* extension;
        const char* name;
    } cases[] = {
        {"strip", [](EngineChoice&, LabChart&) {}, "tif", "strip-d65.tif"},
        {"michel-levy",
         [](EngineChoice& c, LabChart& l) {
             c = IlluminantChoice(CieA);
             SetAsSeen(c);
             l.stripPlate = RedPlate;
         },
         "pdf", "michel-levy-cie-a-as-seen-red-plate.pdf"},
        {"table",
         [](EngineChoice& c, LabChart&) {
             c = ClassicChoice(CieRgb, D50);
             c.settings.analyserDegrees = ParallelPolars;
         },
         "csv", "table-d50-cie-rgb-parallel.csv"},
        {"michel-levy",
         [](EngineChoice& c, LabChart& l) {
             SetTemperatureLight(c, true, 3200);
             SetOutputSpace(c, OutputSpace::DisplayP3);
             l.bothPolars = true;
             l.paper = Paper::Letter;
         },
         "svg", "michel-levy-blackbody-3200-k-display-p3-both-polars-letter.svg"},
        {"strip",
         [](EngineChoice& c, LabChart&) {
             c.settings.compensator = {147, true};
             c.settings.adaptation = Adaptation::Cat16;
             SetDispersion(c, {{{500, 0.01}}}, "of my.csv");
         },
         "png", "strip-d65-cat16-quarter-wave-plate-subtracted-anomalous.png"},
    };
    for (const auto& c : cases) {
        EngineChoice choice = IlluminantChoice(D65);
        LabChart lab;
        c.set(choice, lab);
        EXPECT_EQ(c.name, SuggestedName(c.what, choice, lab, c.extension));
    }
}

}  // namespace
