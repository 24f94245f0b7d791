#pragma once
// What the layer's modal dialogs promise on every backend, as one table:
// clicks on radio buttons follow their WS_GROUP groups, the arrow keys move
// and check within a group, Enter presses the focused push button or ends
// with IDOK, Escape and the close button end with IDCANCEL, the system menu
// holds the window commands and an appended entry that reaches its
// handler, and a failure in a command handler is one stop message while a
// failure in a paint says nothing. Each backend's suite acts its own way.

#include <string>
#include <vector>

#include "platform/window/CDialog.h"
#include "platform/system/CFileException.h"
#include "platform/window/CMenu.h"
#include "platform/window/NavigationCases.h"
#include "platform/system/WindowStyles.h"

namespace dialogs {

constexpr UINT ExtraCommand = 0x0020;

// The navigation table's controls in a dialog that can also be minimised.
inline constexpr DialogTemplate Template = {
    900, "Test", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT, 0, 0, 0, 170, 70,
    "MS Sans Serif", 12, navigation::Items};

// Writes down what reaches its handlers; "Fail" throws, and so does a
// paint while failInPaint is set.
class LoggingDialog : public CDialog {
public:
    LoggingDialog() : CDialog(&dialogs::Template) {}

    std::vector<std::string> log;
    bool failInPaint = false;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        GetSystemMenu(FALSE)->AppendMenu(MF_SEPARATOR);
        GetSystemMenu(FALSE)->AppendMenu(MF_STRING, ExtraCommand, "Extra");
        return TRUE;
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{nullptr,
                                    {
                                        OnBnClicked(101, &LoggingDialog::OnA1),
                                        OnBnClicked(102, &LoggingDialog::OnA2),
                                        OnBnClicked(104, &LoggingDialog::OnB1),
                                        OnBnClicked(201, &LoggingDialog::OnRun),
                                        OnBnClicked(202, &LoggingDialog::OnFail),
                                        OnWmSysCommand(&LoggingDialog::OnSysCommand),
                                        OnWmPaint(&LoggingDialog::OnPaint),
                                    }};
        return &map;
    }

private:
    void OnA1() { log.push_back("A1"); }
    void OnA2() { log.push_back("A2"); }
    void OnB1() { log.push_back("B1"); }
    void OnRun() { log.push_back("Run"); }
    void OnFail() { throw CFileException(CFileException::accessDenied, "/data/chart.tif"); }
    void OnPaint()
    {
        if (failInPaint) {
            failInPaint = false;
            log.push_back("paint failed");
            throw CFileException(CFileException::genericException, "paint");
        }
        Default();
    }
    void OnSysCommand(UINT id, LPARAM)
    {
        log.push_back("sys " + std::to_string(id));
        if ((id & 0xFFF0) != ExtraCommand) Default();
    }
};

// What the user does: a click on a control, a key to the control with the
// focus, the caption's close button, the system menu's "Extra", a repaint
// that fails.
enum class Act { Click, Return, Escape, Down, Up, CloseButton, Extra, FailingPaint };
struct Step {
    Act act;
    int control = 0;  // for Click
};

constexpr INT_PTR StillOpen = -7;

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> log;  // what the handlers heard, in order
    std::vector<int> checked;      // the radio buttons checked at the end, of a dialog still open
    int focus;                     // the control with the focus then, 0 for any
    int messages;                  // message boxes shown (each answered with OK)
    INT_PTR result;                // how the dialog ended, or StillOpen
};

inline const std::vector<Case> Cases = {
    {"the first tab stop has the focus at first", {}, {}, {}, 201, 0, StillOpen},
    {"clicks check within their WS_GROUP group, across the group box, and never uncheck",
     {{Act::Click, 104}, {Act::Click, 101}, {Act::Click, 103}, {Act::Click, 103}},
     {"B1", "A1"}, {103, 104}, 103, 0, StillOpen},
    {"arrows move within the radio group, check and wrap",
     {{Act::Click, 101}, {Act::Down}, {Act::Up}, {Act::Up}},
     {"A1", "A2", "A1"}, {103}, 103, 0, StillOpen},
    {"Enter presses the focused push button", {{Act::Click, 201}, {Act::Return}}, {"Run", "Run"}, {}, 201, 0, StillOpen},
    {"Enter on a radio button ends with OK", {{Act::Click, 104}, {Act::Return}}, {"B1"}, {}, 0, 0, IDOK},
    {"Escape ends with Cancel", {{Act::Escape}}, {}, {}, 0, 0, IDCANCEL},
    {"the close button ends with Cancel through SC_CLOSE", {{Act::CloseButton}}, {"sys " + std::to_string(SC_CLOSE)},
     {}, 0, 0, IDCANCEL},
    {"the system menu's appended entry reaches the handler and the dialog goes on", {{Act::Extra}},
     {"sys " + std::to_string(ExtraCommand)}, {}, 0, 0, StillOpen},
    {"a failure in a command handler is one message and the dialog goes on",
     {{Act::Click, 202}, {Act::Click, 201}}, {"Run"}, {}, 0, 1, StillOpen},
    {"a failure in a paint ends the paint without a message",
     {{Act::FailingPaint}, {Act::Click, 201}}, {"paint failed", "Run"}, {}, 0, 0, StillOpen},
};

// The message a failure in a command handler shows, with the program's
// name as its caption.
inline const std::string FailureMessage = "Access to /data/chart.tif was denied.";

// The system menu: the window commands as the dialog's style allows, then
// the appended entry.
struct MenuItem {
    std::string text;  // "" for a separator
    bool enabled;
};
inline const std::vector<MenuItem> SystemMenu = {
    {"&Restore", false}, {"&Move", true}, {"&Size", false}, {"Mi&nimize", true}, {"Ma&ximize", false},
    {"", true},          {"&Close", true}, {"", true},      {"Extra", true},
};

}  // namespace dialogs
