#include "web/HelpSection.h"

#include <algorithm>
#include <vector>

#include "text/InputText.h"
#include "text/Lines.h"

namespace {

// The text as HTML: its markup characters escaped, `code` as <code>.
std::string Html(std::string_view text)
{
    std::string out;
    bool code = false;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t tick = std::min(text.find('`', at), text.size());
        out += MarkupEscaped(text.substr(at, tick - at));
        if (tick == text.size()) break;
        out += code ? "</code>" : "<code>";
        code = !code;
        at = tick + 1;
    }
    return code ? out + "</code>" : out;
}

}  // namespace

std::string HelpSectionHtml(std::string_view markdown, std::string_view heading)
{
    // The section's lines, in blocks between blank lines.
    std::vector<std::vector<std::string_view>> blocks(1);
    bool inSection = false;
    while (!markdown.empty()) {
        const std::string_view line = TakeLine(markdown);
        if (line.starts_with("## ")) {
            if (inSection) break;
            inSection = line.substr(3) == heading;
        } else if (inSection && TrimmedText(line).empty()) {
            if (!blocks.back().empty()) blocks.emplace_back();
        } else if (inSection && !line.starts_with("<!--")) {
            blocks.back().push_back(line);
        }
    }
    // A block of "- " items is a list, each item with the lines under it; any other a paragraph.
    std::string html;
    for (const auto& block : blocks) {
        if (block.empty()) continue;
        const bool list = block.front().starts_with("- ");
        std::vector<std::string> parts;
        for (const std::string_view line : block) {
            if (parts.empty() || (list && line.starts_with("- ")))
                parts.emplace_back(TrimmedText(list ? line.substr(2) : line));
            else
                parts.back().append(" ").append(TrimmedText(line));
        }
        if (!list) {
            html += "<p>" + Html(parts.front()) + "</p>";
            continue;
        }
        html += "<ul>";
        for (const std::string& part : parts) html += "<li>" + Html(part) + "</li>";
        html += "</ul>";
    }
    return html;
}
