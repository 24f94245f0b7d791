#include "ui/SaveName.h"

#include "platform/system/PathKind.h"
#include "platform/window/CFileDialog.h"
#include "platform/window/FailureReport.h"
#include "text/InputText.h"

std::optional<OutputName> AskSaveName(CWnd* owner, OutputKind kind, std::string suggested, const char* defaultExtension,
                                      const char* filter, const char* extensions)
{
    for (;;) {
        CFileDialog dialog(FALSE, defaultExtension, suggested.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                           owner);
        if (dialog.DoModal() != IDOK) return std::nullopt;
        const std::string chosen = dialog.GetPathName();
        OutputName name = CheckOutputName(chosen, kind, KindOfPath(chosen));
        // The dialog asked about replacing the name it was given, not another one.
        if (name.error.empty() && name.path != chosen)
            name.error = QuotedInput(chosen) + " ends in no extension: name the file with " + extensions + ".";
        if (name.error.empty()) return name;
        ReportFailure(owner, name.error);
        suggested = chosen;
    }
}
