#pragma once
// A string resource, as the program hands its string table to the layer
// (ProgramResources.h).

struct StringResource {
    int id;
    const char* text;
};
