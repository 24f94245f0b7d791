#pragma once
// vesk's version resource, which the files it writes name.

#include "platform/system/VersionInfo.h"

extern const VersionInfo Version;
