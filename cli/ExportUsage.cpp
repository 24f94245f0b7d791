#include "cli/ExportUsage.h"

#include "cli/OptionReference.h"

namespace {

constexpr std::size_t SummaryColumn = 20;  // after two spaces of indent

std::string_view HeadingOf(OptionGroup group)
{
    switch (group) {
    case OptionGroup::Chart: return ChartHeading;
    case OptionGroup::Engine: return EngineHeading;
    case OptionGroup::Figure: return FigureHeading;
    case OptionGroup::Photo: return PhotoHeading;
    default: return {};
    }
}

}  // namespace

std::string ExportUsage()
{
    std::string text(HelpIntro);
    OptionGroup group = OptionGroup::Main;
    for (const OptionHelp& option : OptionReference) {
        if (option.summary.empty()) continue;
        if (option.group != group) text += HeadingOf(group = option.group);
        text += "  " + std::string(option.usage);
        text += std::string(option.usage.size() < SummaryColumn ? SummaryColumn - option.usage.size() : 2, ' ');
        for (std::string_view rest = option.summary;;) {
            const std::size_t end = rest.find('\n');
            text += std::string(rest.substr(0, end)) + "\n";
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
            text += std::string(2 + SummaryColumn, ' ');
        }
    }
    return text + std::string(HelpEnd);
}
