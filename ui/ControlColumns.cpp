/*
 * Rearranges a dialog's column of controls to fit the window's height. The constructor groups the
 * template's items into blocks once, in dialog units; Flow converts them to pixels and moves the
 * controls. Each call starts from the template, not from where the controls stand, so repeated
 * resizing does not add up shifts.
 */
#include "ui/ControlColumns.h"

#include <algorithm>

#include "platform/system/WindowStyles.h"

namespace {

CRect UnitsOf(const DialogItem& item) { return {item.x, item.y, item.x + item.cx, item.y + item.cy}; }

bool IsGroupBox(const DialogItem& item)
{
    return item.cls == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Holds(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

}  // namespace

int FrameLeft(const DialogTemplate& dialogTemplate, int id)
{
    for (const DialogItem& item : dialogTemplate.items)
        if (item.id == id) return item.x;
    // With no such item the dialog's full width is used, so controls within that width all count
    // as left of it.
    return dialogTemplate.cx;
}

// Keeps a reference to the template, which must outlive this object. Items are compared with the
// latest block only, so a group box must come directly before its contents in the template.
ControlColumns::ControlColumns(const DialogTemplate& dialogTemplate, int leftOf) : m_template(dialogTemplate)
{
    for (std::size_t i = 0; i < dialogTemplate.items.size(); ++i) {
        const DialogItem& item = dialogTemplate.items[i];
        const CRect r = UnitsOf(item);
        if (r.right > leftOf) continue;
        Block* last = m_blocks.empty() ? nullptr : &m_blocks.back();
        const bool inBox = last && IsGroupBox(dialogTemplate.items[static_cast<std::size_t>(last->items.front())]) &&
                           Holds(last->units, r);
        // Rows match when their heights overlap: a label at 10 to 18 joins a field at 8 to 20, but
        // one starting at 20 opens a new block.
        const bool sameRow = last && !IsGroupBox(item) &&
                             !IsGroupBox(dialogTemplate.items[static_cast<std::size_t>(last->items.front())]) &&
                             r.top < last->units.bottom && r.bottom > last->units.top;
        if (inBox || sameRow) {
            last->items.push_back(static_cast<int>(i));
            last->units = {std::min(last->units.left, r.left), std::min(last->units.top, r.top),
                           std::max(last->units.right, r.right), std::max(last->units.bottom, r.bottom)};
        } else {
            m_blocks.push_back({{static_cast<int>(i)}, r});
        }
    }
}

int ControlColumns::Flow(const CDialog& dialog, const std::vector<std::unique_ptr<CWnd>>& controls, int bottom) const
{
    if (m_blocks.empty()) return 0;
    const auto pixels = [&dialog](CRect r) {
        dialog.MapDialogRect(&r);
        return r;
    };
    int left = pixels(m_blocks.front().units).left, right = left;
    for (const Block& b : m_blocks) right = std::max(right, static_cast<int>(pixels(b.units).right));
    const int top = pixels(m_blocks.front().units).top, width = right - left, gap = left;
    int column = 0, y = top, rightmost = right;
    for (std::size_t k = 0; k < m_blocks.size(); ++k) {
        const CRect at = pixels(m_blocks[k].units);
        // The space the template leaves above the block, as it stands.
        const int above = k == 0 ? 0 : at.top - pixels(m_blocks[k - 1].units).bottom;
        // With y 100, a space of 8, a height of 40 and bottom 140, the block would end at 148 and
        // so starts a new column. The test of y > top prevents an empty column when a block is too
        // tall for any.
        if (k > 0 && y + above + at.Height() > bottom && y > top) {
            ++column;
            y = top;
        } else if (k > 0) {
            y += above;
        }
        // The template's left margin also serves as the gap: with width 120 and gap 10, column 2
        // shifts by 260.
        const int dx = column * (width + gap), dy = y - at.top;
        for (int i : m_blocks[k].items) {
            CRect r = pixels(UnitsOf(m_template.items[static_cast<std::size_t>(i)]));
            // Indexed by template position, so controls must hold one window for each item, in the
            // same order.
            controls[static_cast<std::size_t>(i)]->MoveWindow({r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
        }
        y += at.Height();
        rightmost = right + dx;
    }
    return rightmost;
}
