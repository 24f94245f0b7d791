#include "platform/window/CMenu.h"

#include "platform/window/win32/MenuObject.h"
#include "platform/system/win32/WidePath.h"

CMenu::CMenu() : m_menu(std::make_unique<MenuObject>(MenuObject{CreatePopupMenu()})) {}

CMenu::CMenu(std::unique_ptr<MenuObject> menu) : m_menu(std::move(menu)) {}

CMenu::~CMenu() = default;  // a system menu belongs to its window

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    return AppendMenuW(m_menu->menu, flags, id,
                       (flags & MF_SEPARATOR) ? nullptr : Widen(text ? text : "").c_str());
}

