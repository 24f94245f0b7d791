/*
 * Bundles the resource tables by position, so their order must match ProgramResources.
 */
#include "res/Resources.h"

ProgramResources VeskResources()
{
    return {StringTable, DialogTemplates, IconTable, IconPalette, HelpText, &Version};
}
