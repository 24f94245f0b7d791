#pragma once

#include "platform/system/CException.h"

// A drawing surface or other system resource could not be had.
class CResourceException : public CException {
public:
    std::string GetErrorMessage() const override { return "A required resource was not available."; }
};
