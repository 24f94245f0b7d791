#pragma once
// What kind of control a template item makes, as the dialog manager asks.

#include <cstddef>
#include <span>
#include <utility>

#include "platform/system/DialogTemplate.h"
#include "platform/system/WindowStyles.h"

inline bool IsAutoRadio(const DialogItem& item)
{
    return item.cls == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

inline bool IsPushButton(const DialogItem& item)
{
    const DWORD type = item.style & BS_TYPEMASK;
    return item.cls == ControlClass::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The group that holds item index, as [first, end) in template order: from a
// WS_GROUP control up to the next one.
inline std::pair<std::size_t, std::size_t> GroupBounds(std::span<const DialogItem> items, std::size_t index)
{
    std::size_t first = index, end = index + 1;
    while (first > 0 && !(items[first].style & WS_GROUP)) --first;
    while (end < items.size() && !(items[end].style & WS_GROUP)) ++end;
    return {first, end};
}

// A static without SS_NOTIFY is transparent to the pointer: the dialog
// beneath it gets the pointer's messages.
inline bool PassesPointer(const DialogItem& item)
{
    return item.cls == ControlClass::Static && !(item.style & SS_NOTIFY);
}

inline bool IsEdit(const DialogItem& item) { return item.cls == ControlClass::Edit; }
