#pragma once

class CWnd;

// Opens the help window beside owner, or brings it to the front.
void ShowHelpWindow(CWnd* owner);
