#include "platform/ResourceStrings.h"

#include "platform/StringTable.h"

std::string LoadResourceString(int id)
{
    for (const StringResource& s : StringTable)
        if (s.id == id) return s.text;
    return {};
}
