#include "platform/window/CommandLineAnswer.h"

#include "platform/system/ProgramResources.h"

std::optional<std::string> CommandLineAnswer(const std::string& name, const std::vector<std::string>& arguments)
{
    const VersionInfo& version = *ProgramResourcesInUse().version;
    for (const std::string& argument : arguments) {
        if (argument == "--version") return name + " " + version.productVersionText + "\n";
        if (argument == "--help" || argument == "-h")
            return "Usage: " + name + " [--help | --version | --michel-levy]\n" + version.fileDescription +
                   ".\nWithout options, opens the program's window.\n"
                   "  --help         show this help and exit\n"
                   "  --version      show the version and exit\n"
                   "  --michel-levy  open the Michel-L\u00E9vy chart's window alone\n";
    }
    return std::nullopt;
}
