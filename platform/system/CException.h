#pragma once

#include <string>

// A failure the platform raises inside a command; the dispatcher shows its
// message to the user. Thrown by value, caught by reference.
class CException {
public:
    virtual ~CException() = default;
    virtual std::string GetErrorMessage() const = 0;
};
