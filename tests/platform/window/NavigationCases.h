#pragma once
// Tab and the arrow keys on a small template, one table for the rules'
// own functions and for each backend's dialogs: radio groups with and
// without a checked button, a group box inside a group, a disabled push
// button, a hidden radio button and a static frame.

#include <array>

#include "platform/system/DialogTemplate.h"
#include "platform/system/WindowStyles.h"

namespace navigation {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;

inline constexpr DialogItem Items[] = {
    {101, ControlClass::Button, Child | BS_AUTORADIOBUTTON | WS_GROUP, "A1", 5, 5, 40, 10},
    {102, ControlClass::Button, Child | BS_AUTORADIOBUTTON, "A2", 5, 15, 40, 10},
    {-1, ControlClass::Button, Child | BS_GROUPBOX, "Box", 0, 0, 60, 40},
    {103, ControlClass::Button, Child | BS_AUTORADIOBUTTON, "A3", 5, 25, 40, 10},
    {104, ControlClass::Button, Child | BS_AUTORADIOBUTTON | WS_GROUP, "B1", 5, 45, 40, 10},
    {105, ControlClass::Button, Child | BS_AUTORADIOBUTTON, "B2", 5, 55, 40, 10},
    {201, ControlClass::Button, Child | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, "Run", 70, 5, 40, 14},
    {202, ControlClass::Button, Child | BS_PUSHBUTTON | WS_TABSTOP, "Fail", 70, 25, 40, 14},
    {301, ControlClass::Static, Child | SS_BLACKFRAME, nullptr, 120, 0, 40, 30},
};

inline constexpr DialogTemplate Template = {
    900, "Test", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 170, 70,
    "MS Sans Serif", 12, Items};

enum Key { Tab, Backtab, Down, Up };

struct Case {
    const char* what;
    int checked, disabled, hidden;  // control ids, 0 for none
    int from;                       // the control with the focus
    Key key;
    std::array<int, 4> visits;      // the focus after each of four presses
};

inline constexpr Case Cases[] = {
    {"no radio checked: each group offers its first", 0, 0, 0, 201, Tab, {202, 101, 104, 201}},
    {"a checked radio is its group's stop", 103, 0, 0, 201, Tab, {202, 103, 104, 201}},
    {"backwards", 103, 0, 0, 201, Backtab, {104, 103, 202, 201}},
    {"a disabled push button is passed", 0, 202, 0, 201, Tab, {101, 104, 201, 101}},
    {"a hidden first radio leaves its group out", 0, 0, 104, 201, Tab, {202, 101, 201, 202}},
    {"arrows go round the group, past a hidden button", 0, 0, 105, 104, Down, {104, 104, 104, 104}},
    {"arrows reach every control of the group", 0, 0, 0, 201, Down, {202, 301, 201, 202}},
    {"arrows backwards, past a disabled one", 0, 202, 0, 201, Up, {301, 201, 301, 201}},
    {"arrows in a group that holds a group box", 0, 0, 0, 101, Down, {102, -1, 103, 101}},
};

}  // namespace navigation
