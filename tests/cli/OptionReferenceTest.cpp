// The option reference is the one source of --help and of vesk-export(1):
// every option the command line reads has its entry, --help sets each
// summary beside its option, and man shows every entry without a warning.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

#include "cli/CommandOptions.h"
#include "cli/ExportUsage.h"
#include "cli/OptionReference.h"

namespace {

std::string FirstWord(std::string_view usage) { return std::string(usage.substr(0, usage.find(' '))); }

// The option a spelling stands for: --output for -o.
std::string OptionOf(const std::string& spelling)
{
    for (const OptionSpec& spec : CommandOptions)
        if (spec.name == spelling) return std::string(spec.same.empty() ? spec.name : spec.same);
    return {};
}

TEST(OptionReferenceTest, EveryOptionHasItsEntryAndEveryEntryAnOption)
{
    for (const OptionHelp& entry : OptionReference)
        EXPECT_FALSE(OptionOf(FirstWord(entry.usage)).empty()) << entry.usage << " is no option";
    for (const OptionSpec& spec : CommandOptions) {
        if (!spec.same.empty()) continue;
        int entries = 0;
        for (const OptionHelp& entry : OptionReference) entries += OptionOf(FirstWord(entry.usage)) == spec.name;
        EXPECT_GE(entries, 1) << spec.name << " has no entry";
    }
}

TEST(OptionReferenceTest, HelpSetsEachSummaryBesideItsOption)
{
    const std::string help = ExportUsage();
    for (const OptionHelp& entry : OptionReference) {
        const std::string first(entry.summary.substr(0, entry.summary.find('\n')));
        if (first.empty()) {
            EXPECT_EQ(std::string::npos, help.find("\n  " + std::string(entry.usage) + " ")) << entry.usage;
            continue;
        }
        const std::regex line("\n  " + std::regex_replace(std::string(entry.usage), std::regex(R"([.|+])"), R"(\$&)") +
                              " +" + std::regex_replace(first, std::regex(R"([.|()+*?^$\[\]\\{}])"), R"(\$&)") + "\n");
        EXPECT_TRUE(std::regex_search(help, line)) << entry.usage << "\n" << help;
    }
}

// Roff's font changes and dashes taken out, as man shows the text.
std::string Plain(std::string_view roff)
{
    std::string text = std::regex_replace(std::string(roff), std::regex(R"(\\f[BIR])"), "");
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

TEST(OptionReferenceTest, ManShowsEveryEntryWithoutAWarning)
{
    const std::string command =
        std::string("MANWIDTH=10000 LC_ALL=C.UTF-8 man --warnings --nh --nj -l ") + VESK_EXPORT_MANPAGE + " 2>&1";
    std::string shown;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) shown += buffer;
    ASSERT_EQ(0, pclose(pipe)) << shown;
    EXPECT_EQ(std::string::npos, shown.find("warning")) << shown;
    shown = std::regex_replace(shown, std::regex(R"(\s+)"), " ");
    for (const OptionHelp& entry : OptionReference) {
        EXPECT_NE(std::string::npos, shown.find(Plain(entry.term))) << entry.term;
        // The paragraph's first words that hold no escape.
        const std::string words = Plain(entry.manual.substr(0, entry.manual.find('\\')));
        EXPECT_NE(std::string::npos, shown.find(words.substr(0, words.rfind(' ')))) << entry.manual;
    }
}

}  // namespace
