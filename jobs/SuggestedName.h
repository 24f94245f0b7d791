#pragma once
// The name a file is offered under, after what it shows, so that a folder
// of downloads tells its charts apart: "michel-levy-cie-a-as-seen-red-plate.pdf".

#include <string>
#include <string_view>

#include "jobs/ChartFiles.h"
#include "jobs/EngineChoice.h"

// what: "michel-levy", "birefringence-chart", "strip" or "table"; the
// extension without its dot. sRGB, crossed polars, A4 and the classic
// eye are the defaults the name leaves out.
std::string SuggestedName(std::string_view what, const EngineChoice& choice, const LabChart& lab,
                          std::string_view extension);
