#pragma once
// Message maps: static tables that bind a message, or a control's
// notification, to a member handler. The layer looks a message up in the
// table of the object's class, then in its base class's table.

#include <functional>
#include <string>
#include <vector>

#include "platform/system/Types.h"

// What the backend shows an icon as (HICON): each backend's folder holds its
// own backend/Icon.h, and the build puts it on the path.
#include "backend/Icon.h"

class CCmdTarget;
using HCURSOR = HICON;

struct MessageEntry {
    UINT message;  // WM_COMMAND or WM_NOTIFY for commands and notifications
    UINT code;     // the notification, BN_CLICKED, TTN_NEEDTEXT; 0 for a plain command
    UINT id;       // control or command id; 0 for window messages
    std::function<LRESULT(CCmdTarget*, WPARAM, LPARAM)> call;
};

struct MessageMap {
    const MessageMap* base;
    std::vector<MessageEntry> entries;

    const MessageEntry* Find(UINT message, UINT code, UINT id) const
    {
        for (const MessageMap* map = this; map; map = map->base)
            for (const MessageEntry& e : map->entries)
                if (e.message == message && e.code == code && e.id == id) return &e;
        return nullptr;
    }
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual const MessageMap* GetMessageMap() const { return nullptr; }
};

template <class T>
MessageEntry OnBnClicked(UINT id, void (T::*handler)())
{
    return {WM_COMMAND, BN_CLICKED, id, [handler](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T*>(t)->*handler)();
                return 0;
            }};
}

template <class T>
MessageEntry OnCommand(UINT id, void (T::*handler)())
{
    return {WM_COMMAND, 0, id, [handler](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T*>(t)->*handler)();
                return 0;
            }};
}

template <class T>
MessageEntry OnWmPaint(void (T::*handler)())
{
    return {WM_PAINT, 0, 0, [handler](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T*>(t)->*handler)();
                return 0;
            }};
}

// The window's client area took a new size.
template <class T>
MessageEntry OnWmSize(void (T::*handler)(UINT, int, int))
{
    return {WM_SIZE, 0, 0, [handler](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {
                (static_cast<T*>(t)->*handler)(static_cast<UINT>(w), static_cast<int>(l & 0xFFFF),
                                               static_cast<int>((l >> 16) & 0xFFFF));
                return 0;
            }};
}

template <class T>
MessageEntry OnWmSysCommand(void (T::*handler)(UINT, LPARAM))
{
    return {WM_SYSCOMMAND, 0, 0, [handler](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {
                (static_cast<T*>(t)->*handler)(static_cast<UINT>(w), l);
                return 0;
            }};
}

template <class T>
MessageEntry OnToolTipNeedText(UINT id, void (T::*handler)(ToolTipRequest*))
{
    return {WM_NOTIFY, TTN_NEEDTEXT, id, [handler](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {
                (static_cast<T*>(t)->*handler)(reinterpret_cast<ToolTipRequest*>(l));
                return 0;
            }};
}

template <class T>
MessageEntry OnWmQueryDragIcon(HCURSOR (T::*handler)())
{
    return {WM_QUERYDRAGICON, 0, 0, [handler](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                return reinterpret_cast<LRESULT>((static_cast<T*>(t)->*handler)());
            }};
}

// A control's notification: EN_CHANGE, EN_KILLFOCUS, STN_SETFOCUS, ...
template <class T>
MessageEntry OnControlNotify(UINT code, UINT id, void (T::*handler)())
{
    return {WM_COMMAND, code, id, [handler](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T*>(t)->*handler)();
                return 0;
            }};
}

// The pointer's messages carry its point in the window's client coordinates.
inline CPoint PointOf(LPARAM l)
{
    return {static_cast<short>(l & 0xFFFF), static_cast<short>((l >> 16) & 0xFFFF)};
}
constexpr LPARAM PointParam(int x, int y)
{
    return static_cast<LPARAM>((static_cast<unsigned>(x) & 0xFFFF) | (static_cast<unsigned>(y) & 0xFFFF) << 16);
}

template <class T>
MessageEntry OnWmMouseMove(void (T::*handler)(UINT, CPoint))
{
    return {WM_MOUSEMOVE, 0, 0, [handler](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {
                (static_cast<T*>(t)->*handler)(static_cast<UINT>(w), PointOf(l));
                return 0;
            }};
}

// Files dropped on the window, as UTF-8 paths.
template <class T>
MessageEntry OnWmDropFiles(void (T::*handler)(const std::vector<std::string>&))
{
    return {WM_DROPFILES, 0, 0, [handler](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {
                (static_cast<T*>(t)->*handler)(*reinterpret_cast<const std::vector<std::string>*>(l));
                return 0;
            }};
}

template <class T>
MessageEntry OnWmLButtonDown(void (T::*handler)(UINT, CPoint))
{
    return {WM_LBUTTONDOWN, 0, 0, [handler](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {
                (static_cast<T*>(t)->*handler)(static_cast<UINT>(w), PointOf(l));
                return 0;
            }};
}
