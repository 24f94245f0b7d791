// Writes the program's help from one source: the text the help window shows
// (the source itself, which is Markdown) and the manual page vesk(1).
// Lines between "<!-- linux -->" or "<!-- windows -->" and "<!-- end -->"
// are that platform's own; the others are for both.
// Usage: make-help SOURCE.md HELP.cpp MANPAGE VERSION DATE PLATFORM

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Inline markup as roff: `code` in bold with real minus signs, "quotes" as
// typographic quotes.
std::string Roff(const std::string& text)
{
    std::string out;
    bool code = false, quoted = false;
    for (char c : text) {
        if (c == '`') {
            out += code ? "\\fR" : "\\fB";
            code = !code;
        } else if (c == '"') {
            out += quoted ? "\\(rq" : "\\(lq";
            quoted = !quoted;
        } else if (c == '-' && code) {
            out += "\\-";
        } else if (c == '\\') {
            out += "\\e";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string ManPage(const std::vector<std::string>& lines, const std::string& version, const std::string& date)
{
    std::ostringstream man;
    man << ".\\\" Made by make-help from res/help/vesk.md; edit that file instead.\n"
        << ".TH VESK 1 \"" << date << "\" \"vesk " << version << "\" \"User Commands\"\n";
    bool inParagraph = false, inItem = false;
    for (const std::string& line : lines) {
        if (line.rfind("# ", 0) == 0) {
            const std::string title = line.substr(2);
            const auto dash = title.find(" - ");
            man << ".SH NAME\n" << title.substr(0, dash) << " \\- " << Roff(title.substr(dash + 3)) << "\n"
                << ".SH SYNOPSIS\n.B vesk\n[\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR]\n"
                << ".SH OPTIONS\n.TP\n\\fB\\-\\-help\\fR\nShow a short summary of the options and exit.\n"
                << ".TP\n\\fB\\-\\-version\\fR\nShow the version and exit.\n"
                << ".PP\nWithout options, vesk opens its window.\n";
        } else if (line.rfind("## ", 0) == 0) {
            man << ".SH \"" << Upper(line.substr(3)) << "\"\n";
            inParagraph = inItem = false;
        } else if (line.empty()) {
            inParagraph = inItem = false;
        } else if (line.rfind("- ", 0) == 0) {
            man << ".IP \\(bu 2\n" << Roff(line.substr(2)) << "\n";
            inItem = true;
        } else if (inItem || inParagraph) {
            man << Roff(line.substr(line.find_first_not_of(' '))) << "\n";
        } else {
            man << ".PP\n" << Roff(line) << "\n";
            inParagraph = true;
        }
    }
    return man.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::cerr << "usage: make-help SOURCE.md HELP.cpp MANPAGE VERSION DATE PLATFORM\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    const std::string platform = argv[6];
    std::vector<std::string> lines;
    std::string text, only;  // only: the platform of the block being read
    for (std::string line; std::getline(in, line);) {
        if (line == "<!-- linux -->" || line == "<!-- windows -->") {
            only = line.substr(5, line.size() - 9);
            continue;
        }
        if (line == "<!-- end -->") {
            only.clear();
            continue;
        }
        if (!only.empty() && only != platform) continue;
        lines.push_back(line);
        text += line + "\n";
    }
    if (lines.empty() || text.find(")help\"") != std::string::npos) {
        std::cerr << "make-help: cannot use " << argv[1] << "\n";
        return 1;
    }
    std::ofstream(argv[2]) << "// Made by make-help from res/help/vesk.md.\n#include \"res/Resources.h\"\n\n"
                           << "const char* const HelpText = R\"help(" << text << ")help\";\n";
    std::ofstream(argv[3]) << ManPage(lines, argv[4], argv[5]);
    return 0;
}
