#include "platform/system/ProgramResources.h"

#include <stdexcept>

namespace {

const ProgramResources* g_resources = nullptr;

}  // namespace

void UseProgramResources(const ProgramResources& resources)
{
    static ProgramResources kept;
    kept = resources;
    g_resources = &kept;
}

const ProgramResources& ProgramResourcesInUse()
{
    // A program that forgot them would show empty texts; say so instead.
    if (!g_resources) throw std::logic_error("the program has not handed its resources to the layer");
    return *g_resources;
}

const DialogTemplate* FindDialogTemplate(unsigned id)
{
    for (const DialogTemplate& t : ProgramResourcesInUse().dialogs)
        if (static_cast<unsigned>(t.id) == id) return &t;
    return nullptr;
}
