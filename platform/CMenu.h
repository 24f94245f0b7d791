#pragma once
// Menus; the layer gives each dialog with WS_SYSMENU a system menu of its own.

#include <memory>

#include "platform/Types.h"

#ifdef _WIN32
struct HMENU__;
#else
class QMenu;
#endif

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // MF_STRING with a command id and text, or MF_SEPARATOR.
    BOOL AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    int GetMenuItemCount() const;

#ifdef _WIN32
    // A menu that Windows owns, such as a window's system menu.
    explicit CMenu(HMENU__* menu) : m_menu(menu) {}

private:
    HMENU__* m_menu;
};
#else
    QMenu* GetQMenu() const { return m_menu.get(); }

private:
    std::unique_ptr<QMenu> m_menu;
};

// The usual window commands, Restore to Close.
std::unique_ptr<CMenu> MakeSystemMenu();
// Enables each window command as the window's style and state allow.
void UpdateSystemMenu(CMenu& menu, DWORD style, bool minimized, bool maximized);
#endif
