#include "ui/PhotoDlg.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "export/PictureFile.h"
#include "jobs/DataFile.h"
#include "jobs/FieldRule.h"
#include "platform/window/CDC.h"
#include "platform/window/CFileDialog.h"
#include "platform/window/FailureReport.h"
#include "res/resource.h"
#include "text/InputText.h"
#include "text/NumberText.h"
#include "ui/FocusRing.h"
#include "ui/ProgramIcon.h"

namespace {

// The photo keeps at least this many pixels across however small the window.
constexpr int SmallestPhoto = 64;
constexpr int Modes[] = {IDC_PH_READ, IDC_PH_WHITE, IDC_PH_QUARTZ};

const char Waiting[] = "Open a photograph taken through the microscope (JPEG or PNG), or drop one here.";

}  // namespace

CPhotoDlg::CPhotoDlg() : CDialog(IDD_PHOTO, nullptr) {}

void CPhotoDlg::Open(CWnd* parent, const MichelLevyChoice& choice)
{
    m_choice = choice;
    if (GetWidget()) {
        ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
        if (m_spot) ReadSpot();
        return;
    }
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
    // A window opened again starts afresh.
    m_photo = {};
    m_shown = {};
    m_spot.reset();
    m_white.reset();
    m_quartz.clear();
    m_notice.clear();
    m_photoFocused = false;
    SetDlgItemText(IDC_PH_THICKNESS, ShortestText(m_thickness).c_str());
    SetDlgItemText(IDC_PH_RADIUS, std::to_string(m_radius).c_str());
    CheckDlgButton(IDC_PH_READ, BST_CHECKED);
    DragAcceptFiles();

    CRect client;
    GetClientRect(&client);
    m_margins = PictureMarginsOf(*this, *GetDlgItem(IDC_PH_PHOTO), *GetDlgItem(IDC_PH_READOUT));
    LayOut(client.right, client.bottom);
    ShowReadout(Waiting);
    return TRUE;
}

void CPhotoDlg::OnSize(UINT, int cx, int cy)
{
    LayOut(cx, cy);
    Rescale();
}

void CPhotoDlg::LayOut(int cx, int cy)
{
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    CWnd* readout = GetDlgItem(IDC_PH_READOUT);
    if (m_margins && frame && readout) LayOutPicture(*this, *frame, *readout, *m_margins, SmallestPhoto, cx, cy);
}

void CPhotoDlg::OnCancel() { DestroyWindow(); }

void CPhotoDlg::OnOK()
{
    OnFieldDone();
    if (m_photoFocused && m_spot) Click(*m_spot);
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
    if (!error.empty()) {
        ReportFailure(this, QuotedInput(name) + " cannot be opened as a photograph: " + error + ".");
        return;
    }
    m_photo = std::move(photo);
    // A photo focused already takes the keys at its middle.
    m_spot.reset();
    if (m_photoFocused) m_spot = PhotoPoint{m_photo.width / 2, m_photo.height / 2};
    m_white.reset();
    m_quartz.clear();
    Rescale();
    ShowReadout(QuotedInput(name) + ", " + std::to_string(m_photo.width) + " x " + std::to_string(m_photo.height) +
                " pixels: click a grain at its highest colour to read it.");
}

void CPhotoDlg::OnFieldDone()
{
    std::string thickness, radius;
    GetDlgItemText(IDC_PH_THICKNESS, thickness);
    GetDlgItemText(IDC_PH_RADIUS, radius);
    const std::optional<double> t = NumberWithin(ThicknessField, thickness);
    const std::optional<double> r = NumberWithin(SpotRadiusField, radius);
    std::string refusals;
    if (!t) refusals += RefusalText(ThicknessField, thickness, m_thickness);
    if (!r) refusals += (refusals.empty() ? "" : "\n") + RefusalText(SpotRadiusField, radius, m_radius);
    m_notice = refusals;
    const bool changed = (t && *t != m_thickness) || (r && static_cast<int>(std::lround(*r)) != m_radius);
    if (t) m_thickness = *t;
    if (r) m_radius = static_cast<int>(std::lround(*r));
    SetDlgItemText(IDC_PH_THICKNESS, ShortestText(m_thickness).c_str());
    SetDlgItemText(IDC_PH_RADIUS, std::to_string(m_radius).c_str());
    if (!refusals.empty()) return ShowReadout({});
    if (changed && m_spot && IsDlgButtonChecked(IDC_PH_READ) == BST_CHECKED) {
        DrawPhoto();
        ReadSpot();
    }
}

const PhotoChart& CPhotoDlg::Chart()
{
    // The lamp of the window the photo was opened from, without its strips' plate.
    MichelLevyChoice light = m_choice;
    light.plate = 0;
    if (!m_chart || !(m_chartChoice == light)) {
        m_chart = PhotoChartOf(EngineChoiceOf(light).settings);
        m_chartChoice = light;
    }
    return *m_chart;
}

PhotoSpot CPhotoDlg::SpotAt(PhotoPoint at) const { return {at, m_radius, m_white, m_thickness}; }

void CPhotoDlg::Click(PhotoPoint at)
{
    m_spot = at;
    if (IsDlgButtonChecked(IDC_PH_WHITE) == BST_CHECKED) {
        m_white = at;
        // The white is set once; the next click reads.
        for (int id : Modes) CheckDlgButton(id, id == IDC_PH_READ ? BST_CHECKED : BST_UNCHECKED);
        DrawPhoto();
        return ShowReadout("White set at " + std::to_string(at.x) + ", " + std::to_string(at.y) +
                           ": click a spot to read it.");
    }
    if (IsDlgButtonChecked(IDC_PH_QUARTZ) == BST_CHECKED) {
        std::vector<KnownGrain> grains = m_quartz;
        grains.push_back(QuartzGrainAt(at));
        ThicknessEstimate t;
        try {
            t = ThicknessFromGrains(m_photo, grains, SpotAt(at), Chart());
        } catch (const PictureError& e) {
            DrawPhoto();
            return ShowReadout(std::string(e.what()) + ".");
        }
        m_quartz = grains;
        m_thickness = std::round(t.mean * 10) / 10;
        SetDlgItemText(IDC_PH_THICKNESS, ShortestText(m_thickness).c_str());
        DrawPhoto();
        return ShowReadout("Set " + t.Text("quartz") + ".");
    }
    DrawPhoto();
    ReadSpot();
}

void CPhotoDlg::ReadSpot()
{
    if (!m_spot || m_photo.rgb.empty()) return;
    ShowReadout(PhotoReadingText(ReadPhotoSpot(m_photo, SpotAt(*m_spot), Chart()), m_thickness));
}

void CPhotoDlg::Rescale()
{
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    if (!frame || !frame->GetWidget()) return;
    CRect area;
    frame->GetClientRect(&area);
    // Inside the frame's outline and the focus ring.
    const int margin = 2 + 2 * FocusRingWidth;
    m_shown = ShowPhoto(m_photo, area.Width() - margin, area.Height() - margin);
    m_corner = {(area.Width() - m_shown.width) / 2, (area.Height() - m_shown.height) / 2};
    DrawPhoto();
}

void CPhotoDlg::OnPhotoFocus()
{
    m_photoFocused = true;
    // The keys move a spot that starts at the photo's middle.
    if (!m_spot && !m_photo.rgb.empty()) m_spot = PhotoPoint{m_photo.width / 2, m_photo.height / 2};
    DrawPhoto();
}

void CPhotoDlg::OnPhotoBlur()
{
    m_photoFocused = false;
    DrawPhoto();
}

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
        if (m_spot) {
            const PhotoPoint c = m_shown.ShownPixel(*m_spot);
            const double r = std::max(3.0, m_radius * static_cast<double>(m_shown.width) / m_shown.photoWidth);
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
    if (m_photoFocused) DrawFocusRing(dc, inside);
}

// A refusal stands above what a click says, until a field is taken.
void CPhotoDlg::ShowReadout(const std::string& text)
{
    const std::string shown = m_notice.empty() ? text : text.empty() ? m_notice : m_notice + "\n" + text;
    SetDlgItemText(IDC_PH_READOUT, shown.c_str());
}

void CPhotoDlg::OnLButtonDown(UINT, CPoint point)
{
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    if (!frame || m_photo.rgb.empty()) return;
    MapWindowPoints(frame, &point, 1);
    const std::optional<PhotoPoint> at = m_shown.PhotoPixel(point.x - m_corner.x, point.y - m_corner.y);
    if (!at) return;
    frame->SetFocus();
    Click(*at);
}

BOOL CPhotoDlg::PreTranslateMessage(KeyMessage* message)
{
    if (message->message != WM_KEYDOWN || !m_spot || m_shown.rgb.empty()) return FALSE;
    CWnd* frame = GetDlgItem(IDC_PH_PHOTO);
    if (!frame || message->window != frame->GetWidget()) return FALSE;
    // A shown pixel a press, or a photo's pixel where the photo is shown larger.
    const int step = std::max(1, static_cast<int>(std::lround(static_cast<double>(m_shown.photoWidth) / m_shown.width)));
    PhotoPoint& at = *m_spot;
    switch (message->key) {
    case VK_LEFT: at.x = std::max(0, at.x - step); break;
    case VK_RIGHT: at.x = std::min(m_photo.width - 1, at.x + step); break;
    case VK_UP: at.y = std::max(0, at.y - step); break;
    case VK_DOWN: at.y = std::min(m_photo.height - 1, at.y + step); break;
    default: return FALSE;
    }
    DrawPhoto();
    if (IsDlgButtonChecked(IDC_PH_READ) == BST_CHECKED) ReadSpot();
    else ShowReadout("Press Enter to " + std::string(IsDlgButtonChecked(IDC_PH_WHITE) == BST_CHECKED ? "set the white" : "take the quartz grain") + " here.");
    return TRUE;
}
