// "SAVE": writes the export image, as the last "OK" composed it, to the file
// the user names. File errors leave the handler and reach the user as the
// platform's message box; an earlier file of that name survives them.

#include "export/WriteTiffImage.h"
#include "platform/window/CFileDialog.h"
#include "ui/AppState.h"
#include "ui/ChartDlg.h"

void CChartDlg::OnSave()
{
    if (!g_chartDrawn) return;
    CFileDialog dialog(FALSE, "tif", "*.tif", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "TIFF(*.tif)|*.tif||");
    if (dialog.DoModal() != IDOK) return;
    WriteTiffImage(dialog.GetPathName());
}
