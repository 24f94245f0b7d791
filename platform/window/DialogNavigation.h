#pragma once
// The dialog manager's rules for Tab and the arrow keys, as plain functions
// of the template and the controls' states, so that both backends follow
// one rule and a table can test it.

#include <cstddef>
#include <span>

#include "platform/system/DialogTemplate.h"

// What the rules ask of a control besides its template item.
struct ControlState {
    bool visible = true;
    bool enabled = true;
    bool checked = false;  // radio buttons
};

// Whether control i can take the focus at all.
bool CanTakeFocus(std::span<const ControlState> states, std::size_t i);

// Whether Tab stops at control i: a WS_TABSTOP control that can take the
// focus, or one button of each radio group, its checked one or, while none
// is checked, its first one, so that every group can be reached.
bool IsTabStop(std::span<const DialogItem> items, std::span<const ControlState> states, std::size_t i);

// Where Tab (Shift+Tab when backward) moves from control from, wrapping
// around; from itself when nothing else stops it.
std::size_t NextTabStop(std::span<const DialogItem> items, std::span<const ControlState> states, std::size_t from,
                        bool backward);

// Where an arrow key moves from control from: the next control of its group
// that can take the focus, whatever its kind, wrapping around within the
// group; from itself when there is none.
std::size_t NextInGroup(std::span<const DialogItem> items, std::span<const ControlState> states, std::size_t from,
                        bool backward);
