#include "chart/ChartData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "text/InputText.h"
#include "text/Lines.h"
#include "text/NameText.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

// The texts of data/minerals.csv and data/crystals.csv, compiled in.
extern const char MineralsCsv[];
extern const char CrystalsCsv[];

namespace {

// The fields of one CSV line; a quoted field may hold commas.
std::vector<std::string> Fields(std::string_view line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    for (std::string& f : fields) f = std::string(TrimmedText(f));
    return fields;
}

// Text a chart can set: 1 to MineralNameLimit letters of well-formed UTF-8, no control characters.
bool PrintableName(const std::string& name)
{
    std::size_t letters = 0;
    for (std::size_t i = 0, size; i < name.size(); i += size, ++letters)
        if ((size = PrintableLetter(name, i)) == 0) return false;
    return letters >= 1 && letters <= MineralNameLimit;
}

bool Number(const std::string& text, double& value)
{
    const std::optional<double> number = ParseDataNumber(text);
    if (number) value = *number;
    return number.has_value();
}

// Calls row(fields, line number) for each data line after the header,
// which is one of headers; the fields are as many as the header names.
template <typename Row>
void ForEachRow(std::string_view csv, std::initializer_list<std::string_view> headers, Row row)
{
    int number = 0;
    std::string_view header;
    while (!csv.empty()) {
        const std::string_view line = TrimmedText(TakeLine(csv));
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> fields = Fields(line);
        if (header.empty()) {
            // The header says the columns; a file without one would lose its first row.
            std::string names;
            for (const std::string& f : fields) {
                names += names.empty() ? "" : ",";
                names += LowerAscii(f);
            }
            for (std::string_view h : headers)
                if (names == h) header = h;
            if (header.empty()) {
                std::string expected;
                for (std::string_view h : headers)
                    expected.append(expected.empty() ? "\"" : " or \"").append(h).append("\"");
                throw DataError("line " + std::to_string(number) + ": expected the header " + expected +
                                            ", got " + QuotedInput(line));
            }
            continue;
        }
        if (fields.size() != static_cast<std::size_t>(std::count(header.begin(), header.end(), ',') + 1))
            throw DataError("line " + std::to_string(number) + ": expected \"" + std::string(header) +
                                        "\", got " + QuotedInput(line));
        row(fields, number);
    }
}

}  // namespace

std::vector<Mineral> ParseMinerals(std::string_view csv)
{
    std::vector<Mineral> minerals;
    ForEachRow(csv, {"name,min,max,source", "name,min,max,source,common"}, [&](const std::vector<std::string>& f, int line) {
        Mineral m{f[0], 0, 0, f.size() > 4 && LowerAscii(f[4]) == "yes", line};
        if (f.size() > 4 && !m.common && !f[4].empty())
            throw DataError("line " + std::to_string(line) + ": the column common holds yes or nothing, got " +
                                      QuotedInput(f[4]));
        if (!PrintableName(m.name))
            throw DataError("line " + std::to_string(line) + ": a mineral's name must be 1 to " +
                                      std::to_string(MineralNameLimit) + " letters of UTF-8 text");
        if (!Number(f[1], m.min) || !Number(f[2], m.max) || m.min < 0 || m.max < m.min || m.max > 1)
            throw DataError("line " + std::to_string(line) + ": the birefringence of " + m.name +
                                      " must be two numbers 0 <= min <= max <= 1, got " + QuotedInput(f[1]) + " and " +
                                      QuotedInput(f[2]));
        minerals.push_back(m);
    });
    return minerals;
}

const std::vector<Mineral>& BuiltInMinerals()
{
    static const std::vector<Mineral> minerals = ParseMinerals(MineralsCsv);
    return minerals;
}

const std::vector<CrystalExample>& BuiltInCrystals()
{
    static const std::vector<CrystalExample> crystals = [] {
        std::vector<CrystalExample> list;
        ForEachRow(CrystalsCsv, {"name,omega,epsilon,alpha,beta,gamma,source"},
                   [&](const std::vector<std::string>& f, int line) {
                       double n[5] = {0, 0, 0, 0, 0};
                       for (int i = 0; i < 5; ++i)
                           if (!f[i + 1].empty() && !Number(f[i + 1], n[i]))
                               throw DataError("line " + std::to_string(line) + ": no index " + QuotedInput(f[i + 1]));
                       list.push_back({f[0], f[1].empty() ? Crystal{n[2], n[3], n[4]} : UniaxialCrystal(n[0], n[1])});
                   });
        return list;
    }();
    return crystals;
}
