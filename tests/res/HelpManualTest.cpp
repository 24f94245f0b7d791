// The help window and the manual page vesk(1) say the same: every heading
// and every paragraph of the help appears in what man shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "res/Resources.h"

namespace {

std::string Collapsed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '`') continue;
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The help's headings and paragraphs, bullet items each on their own, without markup.
std::vector<std::string> HelpBlocks()
{
    std::vector<std::string> blocks;
    std::istringstream in(HelpText);
    std::string block;
    const auto flush = [&] {
        if (!Collapsed(block).empty()) blocks.push_back(Collapsed(block));
        block.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0 || line.rfind("- ", 0) == 0 || line.empty()) flush();
        if (line.rfind("## ", 0) == 0) {
            for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            blocks.push_back(line.substr(3));
        } else if (line.rfind("# ", 0) == 0) {
            blocks.push_back(line.substr(2));
        } else {
            block += (line.rfind("- ", 0) == 0 ? line.substr(2) : line) + " ";
        }
    }
    flush();
    return blocks;
}

TEST(HelpManualTest, ManShowsEveryHeadingAndParagraphOfTheHelp)
{
    const std::string command = std::string("MANWIDTH=10000 LC_ALL=C.UTF-8 man --nh --nj -l ") + VESK_MANPAGE + " 2>&1";
    std::string shown;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(nullptr, pipe);
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) shown += Collapsed(buffer) + "\n";
    pclose(pipe);
    // man shows typographic quotes.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\u201c", "\""}, {"\u201d", "\""}})
        for (auto at = shown.find(from); at != std::string::npos; at = shown.find(from)) shown.replace(at, from.size(), to);

    const auto blocks = HelpBlocks();
    ASSERT_GT(blocks.size(), 20u);
    for (const std::string& block : blocks)
        EXPECT_NE(std::string::npos, shown.find(block)) << block << "\n--- man shows:\n" << shown;
}

}  // namespace
