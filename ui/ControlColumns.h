#pragma once
// The choices beside a window's picture kept in view however short the
// window: the template's column of controls, in blocks that stay together
// (a group box and what it holds, or one row of a label and its field),
// flowed top to bottom into as many columns as the height needs.

#include <memory>
#include <vector>

#include "platform/window/CDialog.h"

// The left edge, in dialog units, of the template's item of this id: the
// picture the columns stand beside.
int FrameLeft(const DialogTemplate& dialogTemplate, int id);

class ControlColumns {
public:
    // The template's items that lie left of x, in dialog units.
    ControlColumns(const DialogTemplate& dialogTemplate, int leftOf);

    // Moves the controls of dialog (one window an item, in the template's
    // order) into columns that end above bottom, in pixels; returns the
    // right edge of the last column.
    int Flow(const CDialog& dialog, const std::vector<std::unique_ptr<CWnd>>& controls, int bottom) const;

private:
    struct Block {
        std::vector<int> items;  // indices into the template's items
        CRect units;             // the rectangle they cover, in dialog units
    };
    std::vector<Block> m_blocks;
    const DialogTemplate& m_template;
};
