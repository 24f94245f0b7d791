#pragma once
// Menus; the layer gives each dialog with WS_SYSMENU a system menu of its own.

#include <memory>

#include "platform/system/Types.h"

// The backend's menu, behind a pointer that reads the same on every platform.
struct MenuObject;

class CMenu {
public:
    CMenu();  // a new pop-up menu
    // A menu the platform made, such as a window's system menu.
    explicit CMenu(std::unique_ptr<MenuObject> menu);
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // MF_STRING with a command id and text, or MF_SEPARATOR.
    BOOL AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);

    // For the layer: the menu itself.
    MenuObject& Object() const { return *m_menu; }

private:
    std::unique_ptr<MenuObject> m_menu;
};
