// make-export-manual: writes the manual page vesk-export(1) from its
// template (man/vesk-export.1.in) and the option reference, which --help
// is made from too.
// Usage: make-export-manual TEMPLATE OUTPUT VERSION DATE

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/OptionReference.h"

namespace {

std::string Entries(bool engine)
{
    std::string text;
    for (const OptionHelp& option : OptionReference)
        if ((option.group == OptionGroup::Engine) == engine)
            text += ".TP\n" + std::string(option.term) + "\n" + std::string(option.manual) + "\n";
    return text;
}

void Replace(std::string& text, const std::string& mark, const std::string& by)
{
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), by);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: make-export-manual TEMPLATE OUTPUT VERSION DATE\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    if (!in || text.find("@MAIN OPTIONS@\n") == std::string::npos ||
        text.find("@ENGINE OPTIONS@\n") == std::string::npos) {
        std::cerr << "make-export-manual: cannot use " << argv[1] << "\n";
        return 1;
    }
    Replace(text, "@MAIN OPTIONS@\n", Entries(false));
    Replace(text, "@ENGINE OPTIONS@\n", Entries(true));
    Replace(text, "@VERSION@", argv[3]);
    Replace(text, "@DATE@", argv[4]);
    std::ofstream(argv[2]) << text;
    return 0;
}
