#pragma once
// What the layer promises a modeless dialog with an edit field and a check
// box on every backend: Create shows it and returns, the controls' texts
// and notifications reach the message map, a static passes the pointer to
// the dialog beneath it, DestroyWindow lets the object go of its window,
// and the object can make its window again. Each backend's suite clicks,
// types and points its own way.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/CDialog.h"
#include "platform/system/WindowStyles.h"

namespace modeless {

constexpr int Edit = 201, Box = 202, Frame = 204;
constexpr DWORD Child = WS_CHILD | WS_VISIBLE;

inline const DialogItem Items[] = {
    {Edit, ControlClass::Edit, Child | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, "30", 5, 5, 60, 13},
    {Box, ControlClass::Button, Child | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, "names", 5, 22, 60, 10},
    {Frame, ControlClass::Static, Child | SS_BLACKFRAME | WS_GROUP, nullptr, 80, 5, 60, 40},
};
inline const DialogTemplate Template = {960, "Modeless", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_SETFONT,
                                        0, 0, 0, 150, 50, "MS Sans Serif", 12, Items};

// Writes down what reaches its handlers.
class NotesDialog : public CDialog {
public:
    NotesDialog() : CDialog(&modeless::Template) {}
    std::vector<std::string> heard;

protected:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{nullptr,
                                    {
                                        OnControlNotify(EN_CHANGE, Edit, &NotesDialog::OnChange),
                                        OnControlNotify(EN_KILLFOCUS, Edit, &NotesDialog::OnLeft),
                                        OnBnClicked(Box, &NotesDialog::OnBox),
                                        OnWmMouseMove(&NotesDialog::OnMove),
                                        OnWmLButtonDown(&NotesDialog::OnPress),
                                    }};
        return &map;
    }
    void OnChange()
    {
        std::string text;
        GetDlgItemText(Edit, text);
        heard.push_back("change " + text);
    }
    void OnLeft() { heard.push_back("left the field"); }
    void OnBox() { heard.push_back(IsDlgButtonChecked(Box) == BST_CHECKED ? "box on" : "box off"); }
    // Where the pointer is, as the frame's own point: the map's way back must give it again.
    void OnMove(UINT, CPoint p) { heard.push_back("move " + FramePoint(p)); }
    void OnPress(UINT, CPoint p) { heard.push_back("press " + FramePoint(p)); }
    std::string FramePoint(CPoint p)
    {
        MapWindowPoints(GetDlgItem(Frame), &p, 1);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
};

// What a backend's suite does as the user would.
struct UserActions {
    std::function<void()> clickBox, leaveField;
    // The pointer onto the frame's point (x, y), moving or pressing the left button.
    std::function<void(int x, int y)> pointAt, pressAt;
};

// The steps every backend takes alike on an open dialog; what went
// otherwise, as text. The dialog ends closed and made again.
inline std::vector<std::string> ModelessFaults(NotesDialog& d, const UserActions& user)
{
    std::vector<std::string> faults;
    const auto expect = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    };
    const auto last = [&d] { return d.heard.empty() ? std::string("nothing") : d.heard.back(); };
    expect(d.GetWidget() != nullptr, "Create makes the window");

    d.heard.clear();
    d.SetDlgItemText(Edit, "27,5 \u00B5m");
    std::string text;
    d.GetDlgItemText(Edit, text);
    expect(text == "27,5 \u00B5m", "the field gives back its UTF-8 text, not \"" + text + "\"");
    expect(d.heard == std::vector<std::string>{"change 27,5 \u00B5m"},
           "setting the text tells EN_CHANGE once, with the new text");

    user.clickBox();
    expect(last() == "box on", "a click checks the box and tells BN_CLICKED; heard " + last());
    user.leaveField();
    expect(last() == "left the field", "leaving the field tells EN_KILLFOCUS; heard " + last());
    user.pointAt(10, 7);
    expect(last() == "move 10 7", "the pointer over a static reaches the dialog, at its point; heard " + last());
    user.pressAt(12, 9);
    expect(last() == "press 12 9", "a press over a static reaches the dialog; heard " + last());
    expect(std::count(d.heard.begin(), d.heard.end(), "press 12 9") == 1, "a press is told once");

    expect(d.DestroyWindow() == TRUE, "DestroyWindow closes the window");
    expect(d.GetWidget() == nullptr, "and the object lets go of it");
    expect(d.DestroyWindow() == FALSE, "a window is destroyed once");
    expect(d.CreateIndirect(&modeless::Template) == TRUE && d.GetWidget() != nullptr, "the object makes its window again");
    d.heard.clear();
    d.SetDlgItemText(Edit, "31");
    expect(d.heard == std::vector<std::string>{"change 31"}, "the new window's field is told as the first was");
    return faults;
}

}  // namespace modeless
