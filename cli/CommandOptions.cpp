#include "cli/CommandOptions.h"

#include "text/InputText.h"

namespace {

const OptionSpec* FindOption(std::string_view name)
{
    for (const OptionSpec& o : CommandOptions)
        if (o.name == name) return &o;
    return nullptr;
}

// Any option of a kind, where a rule names a kind instead of an option.
constexpr std::string_view AnyEngineOption = "engine";
constexpr std::string_view AnyChart = "chart";
// An option of an interference figure; and what a section's thickness is for.
constexpr std::string_view AnyFigureOption = "figure";
constexpr std::string_view AnySection = "section";
// Where the output goes: a folder, or standard output for a photograph's reading.
constexpr std::string_view AnyDestination = "destination";
constexpr std::string_view AnyPhotoOption = "photo";

// A rule on two options: both given is wrong (Together), the first
// without the second is (Needs), or neither (Either). Where the message
// says {}, it names the second option of a Together rule, the first of a
// Needs rule.
struct Rule {
    enum Kind { Together, Needs, Either } kind;
    std::string_view first, second;
    std::string_view message;
};

// In the order they are checked: the first rule broken is the one reported.
constexpr Rule Rules[] = {
    {Rule::Together, "--michel-levy", "--birefringence-chart", "give --michel-levy or --birefringence-chart, not both"},
    {Rule::Together, "--output", "--all", "give -o FILE or --all DIR, not both"},
    {Rule::Together, "--read-photo", "--output", "option --read-photo prints its reading: give no -o"},
    {Rule::Together, "--read-photo", "--all", "option {} does not go with --read-photo"},
    {Rule::Together, "--read-photo", AnyChart, "option {} does not go with --read-photo"},
    {Rule::Together, "--read-photo", "--table", "option {} does not go with --read-photo"},
    {Rule::Together, "--read-photo", "--interference-figure", "option {} does not go with --read-photo"},
    {Rule::Needs, AnyPhotoOption, "--read-photo", "option {} is for --read-photo only"},
    {Rule::Needs, "--read-photo", "--at", "option --read-photo needs --at X,Y, the spot to read"},
    {Rule::Either, "--output", AnyDestination, "give -o FILE or --all DIR"},
    {Rule::Needs, "--paper", AnyChart, "option {} is for --michel-levy and --birefringence-chart only"},
    {Rule::Needs, "--minerals", AnyChart, "option {} is for --michel-levy and --birefringence-chart only"},
    {Rule::Needs, "--mineral-lines", "--michel-levy", "option --mineral-lines is for --michel-levy only"},
    {Rule::Needs, "--retardation", "--michel-levy", "option --retardation is for --michel-levy only"},
    {Rule::Together, "--table", AnyChart, "give --table or a chart, not both"},
    {Rule::Together, "--birefringence-chart", "--compensator",
     "option --compensator makes strips of the Michel-Levy chart, not of the birefringence chart"},
    {Rule::Together, "--subtract", AnyChart,
     "option --subtract is for the strip and the table: a chart's strips show the plate added and subtracted"},
    {Rule::Together, "--all", "--color-space", "option {} does not go with --all"},
    {Rule::Together, "--all", "--illuminant", "option {} does not go with --all"},
    {Rule::Together, "--all", AnyEngineOption, "option {} does not go with --all"},
    {Rule::Together, "--all", "--birefringence-chart", "option {} does not go with --all"},
    {Rule::Needs, "--range", "--table", "option --range is for --table only: the strip and the charts show 0 to 2497.5 nm"},
    {Rule::Needs, "--thickness", AnySection,
     "option --thickness is for --dispersion, whose sections it ends, and --interference-figure"},
    {Rule::Together, "--interference-figure", AnyChart, "give --interference-figure or a chart, not both"},
    {Rule::Together, "--interference-figure", "--table", "give --interference-figure or --table, not both"},
    {Rule::Together, "--interference-figure", "--all", "option {} does not go with --interference-figure"},
    {Rule::Together, "--interference-figure", "--compensator",
     "option --compensator is for the strip and the charts: a figure's accessory is --plate"},
    {Rule::Together, "--interference-figure", "--subtract", "option {} does not go with --interference-figure"},
    {Rule::Together, "--interference-figure", "--range", "option {} does not go with --interference-figure"},
    {Rule::Together, "--interference-figure", "--dispersion", "option {} does not go with --interference-figure"},
    {Rule::Needs, AnyFigureOption, "--interference-figure", "option {} is for --interference-figure only"},
    {Rule::Together, "--dispersion", "--range",
     "option --range takes retardations: with --dispersion the rows are sections from 0 to --thickness um"},
    {Rule::Together, "--birefringence-chart", "--dispersion",
     "option --dispersion makes a strip of the Michel-Levy chart, not of the birefringence chart"},
};

// The first option given that the rule's name stands for, or nothing.
std::optional<std::string> Given(const GivenOptions& given, std::string_view name)
{
    if (name == AnyDestination) {
        for (const char* option : {"--all", "--read-photo"})
            if (given.count(option)) return std::string(option);
        return std::nullopt;
    }
    if (name == AnyPhotoOption) {
        for (const char* option : {"--at", "--white", "--spot", "--known"})
            if (given.count(option)) return std::string(option);
        return std::nullopt;
    }
    if (name == AnySection) {
        for (const char* option : {"--dispersion", "--interference-figure", "--read-photo"})
            if (given.count(option)) return std::string(option);
        return std::nullopt;
    }
    if (name == AnyChart || name == AnyEngineOption || name == AnyFigureOption) {
        for (const OptionSpec& o : CommandOptions) {
            const bool fits = name == AnyChart          ? o.kind == OptionKind::Chart && !o.takesValue
                              : name == AnyFigureOption ? o.kind == OptionKind::Figure && o.takesValue
                                                        : o.kind == OptionKind::Engine;
            if (fits && given.count(std::string(o.name))) return std::string(o.name);
        }
        return std::nullopt;
    }
    if (given.count(std::string(name))) return std::string(name);
    return std::nullopt;
}

std::string Message(std::string_view message, const std::string& option)
{
    std::string text(message);
    if (const std::size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, option);
    return text;
}

}  // namespace

ReadCommand ReadCommandLine(const std::vector<std::string>& words)
{
    ReadCommand read;
    const auto fail = [&read](std::string error) {
        read.error = std::move(error);
        return read;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        std::optional<std::string> value;
        if (const auto eq = word.find('='); word.starts_with("--") && eq != std::string::npos) {
            value = word.substr(eq + 1);
            word.resize(eq);
        }
        const OptionSpec* option = FindOption(word);
        if (!option) return fail("unknown option " + QuotedInput(word));
        const std::string name(option->same.empty() ? option->name : option->same);
        if (!option->takesValue && value) return fail("option " + word + " takes no value");
        if (option->kind == OptionKind::Answer) {
            read.answer = name;
            return read;
        }
        if (read.given.count(name)) return fail("option " + word + " given twice");
        if (option->takesValue) {
            if (!value) {
                if (i + 1 >= words.size()) return fail("option " + word + " needs a value");
                value = words[++i];
            }
            if (value->empty()) return fail("option " + word + " needs a value");
        }
        read.given[name] = value.value_or("");
    }
    return read;
}

std::string CheckCombination(const GivenOptions& given)
{
    for (const Rule& rule : Rules) {
        const std::optional<std::string> first = Given(given, rule.first), second = Given(given, rule.second);
        if (rule.kind == Rule::Together && first && second) return Message(rule.message, *second);
        if (rule.kind == Rule::Needs && first && !second) return Message(rule.message, *first);
        if (rule.kind == Rule::Either && !first && !second) return std::string(rule.message);
    }
    return {};
}
