#pragma once
// A menu on Qt: the pop-up the layer shows for it.

#include <QMenu>

struct MenuObject {
    QMenu menu;
};
