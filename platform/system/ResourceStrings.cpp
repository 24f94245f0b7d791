#include "platform/system/ResourceStrings.h"

#include "platform/system/ProgramResources.h"

std::string LoadResourceString(int id)
{
    for (const StringResource& s : ProgramResourcesInUse().strings)
        if (s.id == id) return s.text;
    return {};
}
