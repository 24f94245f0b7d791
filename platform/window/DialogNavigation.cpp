/*
 * Works out where the keyboard focus moves in a dialog from two parallel arrays, template items
 * and control states, where one index names the same control in both. NextTabStop searches the
 * whole dialog and asks IsTabStop, while NextInGroup stays inside the bounds of one group and asks
 * only CanTakeFocus. Nothing here changes any state.
 */
#include "platform/window/DialogNavigation.h"

#include "platform/window/DialogItemKinds.h"

bool CanTakeFocus(std::span<const ControlState> states, std::size_t i) { return states[i].visible && states[i].enabled; }

bool IsTabStop(std::span<const DialogItem> items, std::span<const ControlState> states, std::size_t i)
{
    if (!CanTakeFocus(states, i)) return false;
    if (items[i].style & WS_TABSTOP) return true;
    if (!IsAutoRadio(items[i])) return false;
    if (states[i].checked) return true;
    const auto [first, end] = GroupBounds(items, i);
    std::size_t firstRadio = end;
    for (std::size_t j = first; j < end; ++j) {
        if (!IsAutoRadio(items[j])) continue;
        if (states[j].checked) return false;
        if (firstRadio == end) firstRadio = j;
    }
    return firstRadio == i;
}

std::size_t NextTabStop(std::span<const DialogItem> items, std::span<const ControlState> states, std::size_t from,
                        bool backward)
{
    const std::size_t n = items.size();
    for (std::size_t step = 1; step <= n; ++step) {
        // Adding n before subtracting keeps the unsigned index from going below zero: with n = 5,
        // from = 0 and step = 1, backward gives (0 + 5 - 1) % 5 = 4.
        const std::size_t i = backward ? (from + n - step % n) % n : (from + step) % n;
        if (IsTabStop(items, states, i)) return i;
    }
    return from;
}

std::size_t NextInGroup(std::span<const DialogItem> items, std::span<const ControlState> states, std::size_t from,
                        bool backward)
{
    const auto [first, end] = GroupBounds(items, from);
    const std::size_t n = end - first, at = from - first;
    for (std::size_t step = 1; step < n; ++step) {
        const std::size_t i = first + (backward ? (at + n - step) % n : (at + step) % n);
        if (CanTakeFocus(states, i)) return i;
    }
    return from;
}
