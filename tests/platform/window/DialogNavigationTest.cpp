// The dialog manager's rules as functions, on the table every backend's
// dialogs are tested with too.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/window/DialogItemKinds.h"
#include "platform/window/DialogNavigation.h"
#include "platform/window/NavigationCases.h"

namespace {

using namespace navigation;

std::size_t IndexOf(int id)
{
    return static_cast<std::size_t>(
        std::find_if(std::begin(Items), std::end(Items), [id](const DialogItem& i) { return i.id == id; }) -
        std::begin(Items));
}

TEST(DialogNavigationTest, TabAndArrowsFollowTheTable)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        std::vector<ControlState> states(std::size(Items));
        if (c.checked) states[IndexOf(c.checked)].checked = true;
        if (c.disabled) states[IndexOf(c.disabled)].enabled = false;
        if (c.hidden) states[IndexOf(c.hidden)].visible = false;
        std::size_t at = IndexOf(c.from);
        std::array<int, 4> visits{};
        for (int& visit : visits) {
            const bool backward = c.key == Backtab || c.key == Up;
            at = c.key == Tab || c.key == Backtab ? NextTabStop(Items, states, at, backward)
                                                   : NextInGroup(Items, states, at, backward);
            // An arrow that reaches an automatic radio button checks it, alone in its group.
            if ((c.key == Down || c.key == Up) && IsAutoRadio(Items[at])) {
                const auto [first, end] = GroupBounds(Items, at);
                for (std::size_t i = first; i < end; ++i) states[i].checked = i == at;
            }
            visit = Items[at].id;
        }
        EXPECT_EQ(c.visits, visits);
    }
}

}  // namespace
