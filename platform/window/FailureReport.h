#pragma once

#include <string>

class CWnd;

// One modal message box over owner: stop icon, one OK button, the
// application's name as caption.
void ReportFailure(CWnd* owner, const std::string& text);
