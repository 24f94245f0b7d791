/*
 * Builds menus on the Qt menu inside a MenuObject and enables the system menu's items to suit the
 * window's state. AppendMenu stores the command id as the action's data, and UpdateSystemMenu
 * finds items by that id, so their order and text can change freely.
 */
#include "platform/window/CMenu.h"

#include <QAction>

#include "platform/system/WindowStyles.h"
#include "platform/window/qt/MenuObject.h"
#include "platform/window/qt/SystemMenu.h"

CMenu::CMenu() : m_menu(std::make_unique<MenuObject>()) {}

CMenu::CMenu(std::unique_ptr<MenuObject> menu) : m_menu(std::move(menu)) {}

CMenu::~CMenu() = default;

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    // Tested before the text, because a separator comes without one.
    if (flags & MF_SEPARATOR) {
        m_menu->menu.addSeparator();
        return TRUE;
    }
    if (!text) return FALSE;
    // "\t" separates an item's text from its shortcut.
    const QStringList parts = QString::fromUtf8(text).split(QLatin1Char('\t'));
    QAction* action = m_menu->menu.addAction(parts.front());
    // "&Close\tAlt+F4" becomes the text "&Close" with the shortcut Alt+F4.
    if (parts.size() > 1) action->setShortcut(QKeySequence(parts[1]));
    action->setData(id);
    return TRUE;
}


std::unique_ptr<CMenu> MakeSystemMenu()
{
    auto menu = std::make_unique<CMenu>();
    menu->AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu->AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu->AppendMenu(MF_STRING, SC_SIZE, "&Size");
    menu->AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    menu->AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    return menu;
}

void UpdateSystemMenu(CMenu& menu, DWORD style, bool minimized, bool maximized)
{
    for (QAction* action : menu.Object().menu.actions()) {
        // A separator carries no data and reads as 0, which falls to the default case. For a
        // maximized window Restore is enabled, while Move, Size and Maximize are disabled.
        switch (action->data().toUInt()) {
        case SC_RESTORE: action->setEnabled(minimized || maximized); break;
        case SC_MOVE: action->setEnabled(!maximized); break;
        case SC_SIZE: action->setEnabled((style & WS_THICKFRAME) && !maximized); break;
        case SC_MINIMIZE: action->setEnabled((style & WS_MINIMIZEBOX) && !minimized); break;
        case SC_MAXIMIZE: action->setEnabled((style & WS_MAXIMIZEBOX) && !maximized); break;
        default: break;
        }
    }
}
