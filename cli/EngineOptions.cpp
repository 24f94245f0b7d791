#include "cli/EngineOptions.h"

#include <cmath>

#include "cie/TabulatedIlluminants.h"
#include "cli/ExportChoice.h"
#include "colour/ChoiceLabels.h"
#include "optics/MeasuredSpectrum.h"
#include "text/InputText.h"
#include "text/NameText.h"
#include "text/NumberText.h"

namespace {

// The engine's limits the words are read against: a compensator's
// retardation in nm, the values of a dispersed birefringence, the steps of
// a table's range.
constexpr double LargestCompensator = 10000;
constexpr double LargestDispersedBirefringence = 1;
constexpr int MostRangeSteps = 100000;

// "blackbody:3200" or "daylight:5000", in kelvin.
std::string ReadTemperatureLight(const std::string& word, EngineChoice& c)
{
    const std::string lower = LowerAscii(word);
    const bool blackbody = lower.starts_with("blackbody:");
    const std::string text = word.substr(word.find(':') + 1);
    const auto kelvin = ParseDataNumber(text);
    if (!kelvin) return "the temperature " + QuotedInput(text) + " is not a number of kelvin";
    return SetTemperatureLight(c, blackbody, *kelvin);
}

std::string ReadLight(const std::string& illuminant, const EngineOptionValues& o, DataFileReader readFile, EngineChoice& c)
{
    if (o.count("--spectrum")) {
        if (!illuminant.empty()) return "give --illuminant or --spectrum, not both";
        const std::string& path = o.at("--spectrum");
        const FileBytes file = readFile ? readFile(path) : FileBytes{{}, "no files are read here"};
        if (!file.error.empty()) return "cannot read the spectrum file " + QuotedInput(path) + ": " + file.error;
        try {
            SetMeasuredLight(c, ParseSpectrumCsv(file.bytes), "spectrum " + path);
        } catch (const SpectrumError& e) {
            return "the spectrum file " + QuotedInput(path) + ", " + e.what();
        }
        return {};
    }
    const std::string lower = LowerAscii(illuminant);
    if (lower.starts_with("blackbody:") || lower.starts_with("daylight:")) return ReadTemperatureLight(illuminant, c);
    if (lower.starts_with("cie:")) {
        const std::string name = illuminant.substr(4);
        const std::optional<TabulatedLight> light = TabulatedIlluminant(name);
        if (!light) return "unknown CIE illuminant " + QuotedInput(name) + "; valid: " + TabulatedIlluminantNames();
        SetSpectrumLight(c, light->spectrum, "CIE " + light->name + " (tabulated)");
        return {};
    }
    Illuminant code = D65;
    if (!illuminant.empty()) {
        const auto parsed = ParseIlluminant(illuminant);
        if (!parsed) {
            std::string valid;
            for (std::string_view label : IlluminantLabels) valid += std::string(label) + ", ";
            return "unknown illuminant " + QuotedInput(illuminant) + "; valid: " + valid +
                   "blackbody:K, daylight:K, cie:NAME";
        }
        code = *parsed;
    }
    c = IlluminantChoice(code);
    return {};
}

std::string ReadSpace(const std::string& word, EngineChoice& c)
{
    if (word.empty()) return {};
    if (FoldName(word) == "displayp3") {
        SetOutputSpace(c, OutputSpace::DisplayP3);
    } else if (const auto classic = ParseColorSpace(word)) {
        SetOutputSpace(c, *classic == CieRgb ? OutputSpace::CieRgb : OutputSpace::Srgb);
    } else {
        return "unknown colour space " + QuotedInput(word) + "; valid: sRGB, CIE RGB, Display P3";
    }
    return {};
}

std::string ReadPolars(const std::string& word, EngineChoice& c)
{
    const std::string lower = LowerAscii(word);
    if (lower == "crossed") {
        c.settings.analyserDegrees = CrossedPolars;
    } else if (lower == "parallel") {
        c.settings.analyserDegrees = ParallelPolars;
    } else if (const auto degrees = ParseNumber(word)) {
        c.settings.analyserDegrees = *degrees;
    } else if (lower == "both") {
        return "--polars both is for the Michel-L\u00E9vy chart (--michel-levy), which shows parallel polars in a strip "
               "below its crossed field";
    } else {
        return "the polars " + QuotedInput(word) + " are neither crossed, parallel nor an angle in degrees";
    }
    return {};
}

std::string ReadCompensator(const std::string& word, EngineChoice& c)
{
    return ReadPlate(word, c.settings.compensator.retardation);
}

// Three birefringences at the F, D and C lines ("0.012,0.010,0.009"), an
// example's name ("example:zero-near-550") or a file of nm,dn lines.
std::string ReadDispersion(const std::string& word, DataFileReader readFile, EngineChoice& c)
{
    for (const ExampleDispersion& e : ExampleDispersions)
        if (FoldName(word) == FoldName(e.name)) {
            SetDispersion(c, CauchyDispersion(e.atF, e.atD, e.atC), std::string(e.title));
            return {};
        }
    if (FoldName(word).starts_with("example:")) {
        std::string valid;
        for (const ExampleDispersion& e : ExampleDispersions) valid += (valid.empty() ? "" : ", ") + std::string(e.name);
        return "unknown example " + QuotedInput(word) + "; valid: " + valid;
    }
    const std::size_t a = word.find(','), b = word.find(',', a == std::string::npos ? a : a + 1);
    if (b != std::string::npos && word.find(',', b + 1) == std::string::npos) {
        const auto f = ParseDataNumber(word.substr(0, a)), d = ParseDataNumber(word.substr(a + 1, b - a - 1)),
                   k = ParseDataNumber(word.substr(b + 1));
        if (f && d && k && std::abs(*f) <= LargestDispersedBirefringence && std::abs(*d) <= LargestDispersedBirefringence &&
            std::abs(*k) <= LargestDispersedBirefringence) {
            SetDispersion(c, CauchyDispersion(*f, *d, *k),
                          "dn " + ShortestText(*f) + " (F), " + ShortestText(*d) + " (D), " + ShortestText(*k) + " (C)");
            return {};
        }
    }
    const FileBytes file = readFile ? readFile(word) : FileBytes{{}, "no files are read here"};
    if (!file.error.empty())
        return "--dispersion " + QuotedInput(word) +
               " is neither three birefringences F,D,C of -" + ShortestText(LargestDispersedBirefringence) + " to " +
               ShortestText(LargestDispersedBirefringence) +
               ", an example:NAME nor a file of nm,dn lines that can be read (" + file.error + ")";
    try {
        SetDispersion(c, ParseDispersionCsv(file.bytes), "of " + word);
    } catch (const DispersionError& e) {
        return "the dispersion file " + QuotedInput(word) + ", " + e.what();
    }
    return {};
}

std::string ReadThickness(const std::string& word, EngineChoice& c)
{
    const double compensator = c.settings.compensator.subtract ? 0 : c.settings.compensator.retardation;
    const double thickest = ThickestSection(c.settings.dispersion) * (MaxRetardation - compensator) / MaxRetardation;
    const auto um = ParseNumber(word);
    if (!um || !(*um > 0) || *um > thickest)
        return "the thickness " + QuotedInput(word) + " is not one of above 0 to " + ShortestText(thickest) +
               " um, where the sections' retardation stays within " + ShortestText(MaxRetardation) + " nm";
    c.settings.thickness = *um;
    return {};
}

std::string ReadRange(const std::string& word, EngineChoice& c)
{
    const std::string bad = "the range " + QuotedInput(word) + " is not START:STOP:STEP in nm with 0 <= START < STOP <= " +
                            ShortestText(MaxRetardation) + ", STEP > 0 and at most " + std::to_string(MostRangeSteps) +
                            " steps";
    const std::size_t a = word.find(':'), b = word.find(':', a == std::string::npos ? a : a + 1);
    if (a == std::string::npos || b == std::string::npos) return bad;
    const auto start = ParseNumber(word.substr(0, a)), stop = ParseNumber(word.substr(a + 1, b - a - 1)),
               step = ParseNumber(word.substr(b + 1));
    if (!start || !stop || !step || *start < 0 || *stop <= *start || *stop > MaxRetardation || *step <= 0 ||
        (*stop - *start) / *step > 1e6)
        return bad;
    c.settings.range = {*start, *stop, *step};
    if (c.settings.range.Count() > MostRangeSteps + 1) return bad;
    return {};
}

template <typename T>
std::string ReadWord(const std::string& option, const std::string& word,
                     std::initializer_list<std::pair<const char*, T>> words, T& into)
{
    std::string valid;
    for (const auto& [name, value] : words) {
        if (LowerAscii(word) == name) {
            into = value;
            return {};
        }
        valid += (valid.empty() ? "" : ", ") + std::string(name);
    }
    return "unknown value " + QuotedInput(word) + " for " + option + "; valid: " + valid;
}

}  // namespace

std::string ReadPlate(const std::string& word, double& retardation)
{
    const std::string lower = LowerAscii(word);
    if (lower == "red") {
        retardation = RedPlate;
    } else if (lower == "quarter") {
        retardation = QuarterWavePlate;
    } else if (const auto nm = ParseNumber(word); nm && *nm >= 0 && *nm <= LargestCompensator) {  // 0: no plate
        retardation = *nm;
    } else {
        return "the compensator " + QuotedInput(word) + " is neither red, quarter nor a retardation of 0 to " +
               ShortestText(LargestCompensator) + " nm";
    }
    return {};
}

EngineChoiceOrError ReadEngineChoice(const EngineOptionValues& o, const std::string& illuminant,
                                     const std::string& colorSpace, DataFileReader readFile)
{
    if (o.count("--as-seen"))
        for (const char* stage : {"--adapt", "--gamut", "--normalise"})
            if (o.count(stage))
                return {std::nullopt, std::string("--as-seen sets ") + stage + " itself: give one or the other"};
    if (o.count("--subtract") && !o.count("--compensator")) return {std::nullopt, "--subtract needs --compensator"};

    EngineChoice c;
    std::string error = ReadLight(illuminant, o, readFile, c);
    for (const auto& [name, value] : o)
        if (name != "--table") c.classic = false;
    if (error.empty()) error = ReadSpace(colorSpace, c);
    const auto value = [&o](const char* name) { return o.count(name) ? o.at(name) : std::string(); };
    if (error.empty() && o.count("--observer"))
        error = ReadWord<bool>("--observer", value("--observer"), {{"2", false}, {"10", true}},
                               c.settings.tenDegreeObserver);
    if (error.empty() && o.count("--polars")) error = ReadPolars(value("--polars"), c);
    if (error.empty() && o.count("--compensator")) error = ReadCompensator(value("--compensator"), c);
    c.settings.compensator.subtract = o.count("--subtract") > 0;
    if (o.count("--as-seen")) SetAsSeen(c);
    if (error.empty() && o.count("--adapt"))
        error = ReadWord<Adaptation>(
            "--adapt", value("--adapt"),
            {{"none", Adaptation::None}, {"bradford", Adaptation::Bradford}, {"cat16", Adaptation::Cat16}},
            c.settings.adaptation);
    if (error.empty() && o.count("--gamut"))
        error = ReadWord<GamutMapping>("--gamut", value("--gamut"),
                                       {{"clip", GamutMapping::Clip}, {"hue", GamutMapping::Hue}}, c.settings.gamut);
    if (error.empty() && o.count("--normalise"))
        error = ReadWord<Normalisation>(
            "--normalise", value("--normalise"),
            {{"max", Normalisation::TableMaximum}, {"white", Normalisation::LampWhite}}, c.settings.normalisation);
    if (error.empty() && o.count("--range")) error = ReadRange(value("--range"), c);
    if (error.empty() && o.count("--dispersion")) error = ReadDispersion(value("--dispersion"), readFile, c);
    if (error.empty() && o.count("--dispersion"))
        error = ReadThickness(o.count("--thickness") ? value("--thickness") : ShortestText(c.settings.thickness), c);
    const RetardationRange& range = c.settings.range;
    const double compensator = c.settings.compensator.subtract ? 0 : c.settings.compensator.retardation;
    if (error.empty() && range.At(range.Count() - 1) + compensator > MaxRetardation)
        error = "a plate of " + ShortestText(range.At(range.Count() - 1)) + " nm and a compensator of " +
                ShortestText(compensator) + " nm reach beyond " + ShortestText(MaxRetardation) +
                " nm, where the 5 nm sums no longer follow the colours";
    if (!error.empty()) return {std::nullopt, error};
    return {c, {}};
}

