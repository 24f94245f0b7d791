#include "platform/CMenu.h"

#include "platform/win32/Win32.h"
#include "platform/win32/WidePath.h"

CMenu::CMenu() : m_menu(CreatePopupMenu()) {}

CMenu::~CMenu() = default;  // a system menu belongs to its window

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    return AppendMenuW(m_menu, flags, id, (flags & MF_SEPARATOR) ? nullptr : Widen(text ? text : "").c_str());
}

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_menu); }
