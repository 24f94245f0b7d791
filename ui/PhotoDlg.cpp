#include "ui/PhotoDlg.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "export/PictureFile.h"
#include "jobs/DataFile.h"
#include "platform/window/CDC.h"
#include "platform/window/CFileDialog.h"
#include "platform/window/FailureReport.h"
#include "res/resource.h"
#include "ui/FocusRing.h"
#include "ui/ProgramIcon.h"

namespace {

// The photo keeps at least this many pixels across however small the window.
constexpr int SmallestPhoto = 64;
constexpr int Modes[] = {IDC_PH_READ, IDC_PH_WHITE, IDC_PH_QUARTZ};

}  // namespace

CPhotoDlg::CPhotoDlg() : CDialog(IDD_PHOTO, nullptr), m_layout(SmallestPhoto) {}

void CPhotoDlg::Open(CWnd* parent, const MichelLevyChoice& choice)
{
    if (GetWidget()) {
        ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
        Show(m_view.Light(choice));
        return;
    }
    m_view = {};
    m_view.Light(choice);
    Create(IDD_PHOTO, parent);
}

const MessageMap* CPhotoDlg::GetMessageMap() const
{
    static const MessageMap map{nullptr,
                                {
                                    OnWmPaint(&CPhotoDlg::OnPaint),
                                    OnWmSize(&CPhotoDlg::OnSize),
                                    OnWmLButtonDown(&CPhotoDlg::OnLButtonDown),
                                    OnWmDropFiles(&CPhotoDlg::OnDropFiles),
                                    OnBnClicked(IDC_PH_OPEN, &CPhotoDlg::OnOpen),
                                    OnControlNotify(EN_KILLFOCUS, IDC_PH_THICKNESS, &CPhotoDlg::OnFieldDone),
                                    OnControlNotify(EN_KILLFOCUS, IDC_PH_RADIUS, &CPhotoDlg::OnFieldDone),
                                    OnControlNotify(STN_SETFOCUS, IDC_PH_PHOTO, &CPhotoDlg::OnPhotoFocus),
                                    OnControlNotify(STN_KILLFOCUS, IDC_PH_PHOTO, &CPhotoDlg::OnPhotoBlur),
                                }};
    return &map;
}

BOOL CPhotoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowProgramIcon(*this);
    m_shown = {};
    DragAcceptFiles();

    CRect client;
    GetClientRect(&client);
    m_layout.Start(*this, IDC_PH_PHOTO, IDC_PH_READOUT);
    m_layout.Resized(client.right, client.bottom);
    Show({false, true, true, true});
    return TRUE;
}

void CPhotoDlg::OnSize(UINT, int cx, int cy)
{
    m_layout.Resized(cx, cy);
    Rescale();
}

void CPhotoDlg::OnCancel() { DestroyWindow(); }

void CPhotoDlg::OnOK()
{
    OnFieldDone();
    TakeMode();
    if (const auto redraw = m_view.Key(PhotoKey::Enter, 1)) Show(*redraw);
}

void CPhotoDlg::OnOpen()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                       "Photographs (*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|All files (*.*)|*.*||", this);
    if (dialog.DoModal() == IDOK) OpenPhoto(dialog.GetPathName());
}

void CPhotoDlg::OnDropFiles(const std::vector<std::string>& paths)
{
    if (!paths.empty()) OpenPhoto(paths.front());
}

void CPhotoDlg::OpenPhoto(const std::string& path)
{
    const FileBytes file = ReadPhotoFile(path);
    std::string error = file.error;
    Picture photo;
    if (error.empty()) {
        try {
            photo = ReadPicture(file.bytes);
        } catch (const PictureError& e) {
            error = e.what();
        } catch (const std::bad_alloc&) {
            error = "there is not memory enough for its pixels";
        }
    }
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (!error.empty()) return ReportFailure(this, PhotoView::CannotOpen(name, error));
    m_view.Open(std::move(photo), name);
    Rescale();
    Show({false, true, false, false});
}

void CPhotoDlg::OnFieldDone()
{
    std::string thickness, radius;
    GetDlgItemText(IDC_PH_THICKNESS, thickness);
    GetDlgItemText(IDC_PH_RADIUS, radius);
    TakeMode();
    Show(m_view.FieldsDone(thickness, radius));
}

void CPhotoDlg::TakeMode()
{
    m_view.Choose(IsDlgButtonChecked(IDC_PH_WHITE) == BST_CHECKED    ? PhotoMode::White
                  : IsDlgButtonChecked(IDC_PH_QUARTZ) == BST_CHECKED ? PhotoMode::Quartz
                                                                     : PhotoMode::Read);
}

void CPhotoDlg::Show(const PhotoRedraw& redraw)
{
    if (redraw.photo) DrawPhoto();
    if (redraw.readout) {
        SetDlgItemText(IDC_PH_READOUT, m_view.Readout().c_str());
        if (m_layout.ReadoutChanged()) Rescale();
    }
    if (redraw.mode) {
        const int checked = m_view.Mode() == PhotoMode::White    ? IDC_PH_WHITE
                            : m_view.Mode() == PhotoMode::Quartz ? IDC_PH_QUARTZ
                                                                 : IDC_PH_READ;
        for (int id : Modes) CheckDlgButton(id, id == checked ? BST_CHECKED : BST_UNCHECKED);
    }
    if (redraw.fields) {
        SetDlgItemText(IDC_PH_THICKNESS, m_view.ThicknessText().c_str());
        SetDlgItemText(IDC_PH_RADIUS, m_view.RadiusText().c_str());
    }
}

void CPhotoDlg::Rescale()
{
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    if (!frame || !frame->GetWidget()) return;
    CRect area;
    frame->GetClientRect(&area);
    // Inside the frame's outline and the focus ring.
    const int margin = 2 + 2 * FocusRingWidth;
    m_shown = ShowPhoto(m_view.Photo(), area.Width() - margin, area.Height() - margin);
    m_corner = {(area.Width() - m_shown.width) / 2, (area.Height() - m_shown.height) / 2};
    DrawPhoto();
}

void CPhotoDlg::OnPhotoFocus() { Show(m_view.Focus(true)); }

void CPhotoDlg::OnPhotoBlur() { Show(m_view.Focus(false)); }

void CPhotoDlg::OnPaint()
{
    DrawPhoto();
    Default();
}

void CPhotoDlg::DrawPhoto()
{
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    if (!frame || !frame->GetWidget()) return;
    CRect area;
    frame->GetClientRect(&area);
    CClientDC dc(frame);
    const CRect inside{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    dc.FillSolidRect(inside, RGB(0, 0, 0));
    if (!m_shown.rgb.empty()) {
        std::vector<std::uint8_t> pixels = m_shown.rgb;
        // The spot as a disc's outline, black within white, to show on any colour.
        if (const std::optional<PhotoPoint> spot = m_view.Spot()) {
            const PhotoPoint c = m_shown.ShownPixel(*spot);
            const double r = std::max(3.0, m_view.Radius() * static_cast<double>(m_shown.width) / m_shown.photoWidth);
            for (int y = std::max(0, static_cast<int>(c.y - r - 2)); y <= std::min(m_shown.height - 1, static_cast<int>(c.y + r + 2)); ++y)
                for (int x = std::max(0, static_cast<int>(c.x - r - 2)); x <= std::min(m_shown.width - 1, static_cast<int>(c.x + r + 2)); ++x) {
                    const double d = std::hypot(x - c.x, y - c.y) - r;
                    if (d < -0.5 || d >= 1.5) continue;
                    const std::uint8_t level = d < 0.5 ? 0 : 255;
                    std::fill_n(pixels.begin() + 3 * (static_cast<std::ptrdiff_t>(y) * m_shown.width + x), 3, level);
                }
        }
        dc.DrawPixels(m_corner.x, m_corner.y, m_shown.width, m_shown.height, pixels.data());
    }
    if (m_view.Focused()) DrawFocusRing(dc, inside);
}

void CPhotoDlg::OnLButtonDown(UINT, CPoint point)
{
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    if (!frame || m_view.Photo().rgb.empty()) return;
    MapWindowPoints(frame, &point, 1);
    const std::optional<PhotoPoint> at = m_shown.PhotoPixel(point.x - m_corner.x, point.y - m_corner.y);
    if (!at) return;
    frame->SetFocus();
    TakeMode();
    Show(m_view.Tap(*at));
}

BOOL CPhotoDlg::PreTranslateMessage(KeyMessage* message)
{
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    if (message->message != WM_KEYDOWN || m_shown.rgb.empty() || !frame || message->window != frame->GetWidget())
        return FALSE;
    PhotoKey key;
    switch (message->key) {
    case VK_LEFT: key = PhotoKey::Left; break;
    case VK_RIGHT: key = PhotoKey::Right; break;
    case VK_UP: key = PhotoKey::Up; break;
    case VK_DOWN: key = PhotoKey::Down; break;
    default: return FALSE;
    }
    // A shown pixel a press, or a photo's pixel where the photo is shown larger.
    const int step = static_cast<int>(std::lround(static_cast<double>(m_shown.photoWidth) / m_shown.width));
    TakeMode();
    const std::optional<PhotoRedraw> redraw = m_view.Key(key, step);
    if (!redraw) return FALSE;
    Show(*redraw);
    return TRUE;
}
