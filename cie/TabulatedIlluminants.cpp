#include "cie/TabulatedIlluminants.h"

#include <algorithm>
#include <vector>

#include "text/Lines.h"
#include "text/NameText.h"
#include "text/NumberText.h"

extern const char CieIlluminantsText[];

namespace {

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find(' ', start), line.size());
        fields.push_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

// The column names, from the "# wavelength_nm A D50 ..." line.
std::vector<std::string_view> Names()
{
    for (std::string_view text = CieIlluminantsText; !text.empty();)
        if (const std::string_view line = TakeLine(text); line.starts_with("# wavelength_nm ")) return Fields(line.substr(16));
    return {};
}

}  // namespace

std::optional<TabulatedLight> TabulatedIlluminant(std::string_view name)
{
    const std::vector<std::string_view> names = Names();
    std::size_t column = 0;
    while (column < names.size() && FoldName(names[column]) != FoldName(name)) ++column;
    if (column == names.size()) return std::nullopt;
    Spectrum light{};
    int i = 0;
    for (std::string_view text = CieIlluminantsText; !text.empty() && i < WavelengthCount;) {
        const std::string_view line = TakeLine(text);
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string_view> f = Fields(line);
        const auto wavelength = ParseNumber(f.at(0));
        const auto power = ParseNumber(f.at(column + 1));
        if (!wavelength || *wavelength != Wavelength(i) || !power) return std::nullopt;
        light[i++] = *power;
    }
    if (i != WavelengthCount) return std::nullopt;
    return TabulatedLight{std::string(names[column]), light};
}

std::string TabulatedIlluminantNames()
{
    std::string list;
    for (std::string_view name : Names()) list.append(list.empty() ? "" : ", ").append(name);
    return list;
}
