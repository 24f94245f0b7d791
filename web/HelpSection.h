#pragma once
// One section of the program's help (Markdown: paragraphs, "- " items
// whose lines go on indented, `code`) as HTML for the page, so that the
// page and the help window say the same from one source.

#include <string>
#include <string_view>

// The section under "## heading", up to the next; empty where there is none.
std::string HelpSectionHtml(std::string_view markdown, std::string_view heading);
