#pragma once
// What kind of control a template item makes, as the dialog manager asks.

#include "platform/DialogTemplate.h"
#include "platform/WindowStyles.h"

inline bool IsAutoRadio(const DialogItem& item)
{
    return item.cls == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

inline bool IsPushButton(const DialogItem& item)
{
    const DWORD type = item.style & BS_TYPEMASK;
    return item.cls == ControlClass::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}
