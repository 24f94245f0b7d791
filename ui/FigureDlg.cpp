#include "ui/FigureDlg.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartData.h"
#include "cie/BuiltInCieData.h"
#include "jobs/ChartExport.h"
#include "jobs/FieldRule.h"
#include "jobs/FigureReading.h"
#include "jobs/Job.h"
#include "jobs/OutputName.h"
#include "optics/ScreenColours.h"
#include "optics/Transmission.h"
#include "platform/window/CDC.h"
#include "res/resource.h"
#include "ui/FocusRing.h"
#include "ui/ProgramIcon.h"
#include "ui/PictureLayout.h"
#include "ui/SaveName.h"
#include "text/NumberText.h"

namespace {

constexpr int Views = 3;
constexpr int ViewIds[Views] = {IDC_FIG_OPTIC_AXIS, IDC_FIG_BISECTRIX, IDC_FIG_OPTIC_NORMAL};
constexpr FigureView ViewOf[Views] = {FigureView::OpticAxis, FigureView::AcuteBisectrix, FigureView::OpticNormal};
constexpr int PlateIds[] = {IDC_FIG_NO_PLATE, IDC_FIG_RED_PLATE, IDC_FIG_QUARTER_PLATE};
constexpr double Plates[] = {0, RedPlate, QuarterWavePlate};
constexpr double Apertures[] = {0.65, 0.85, 0.95};
constexpr int Crystals = 4;

// The figure keeps at least this many pixels across however small the
// window, and at most what turns the stage without a wait.
constexpr int SmallestFigure = 64, LargestFigure = 400;
// Left and right turn the stage a degree, anticlockwise and clockwise as
// seen from above; up and down ten.
constexpr double StageStep = 1, StageLeap = 10;

// The stage's angle kept within a turn, as the field shows it.
double WithinTurn(double degrees)
{
    const double turned = std::fmod(degrees, 360);
    return turned < 0 ? turned + 360 : turned;
}

}  // namespace

CFigureDlg::CFigureDlg() : CDialog(IDD_FIGURE, nullptr), m_layout(SmallestFigure) {}

void CFigureDlg::Open(CWnd* parent, const MichelLevyChoice& choice)
{
    m_choice = choice;
    if (GetWidget()) {
        ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
        Recompute();
        return;
    }
    Create(IDD_FIGURE, parent);
}

const MessageMap* CFigureDlg::GetMessageMap() const
{
    static const MessageMap map = [] {
        MessageMap m{nullptr,
                     {
                         OnWmPaint(&CFigureDlg::OnPaint),
                         OnWmSize(&CFigureDlg::OnSize),
                         OnWmMouseMove(&CFigureDlg::OnMouseMove),
                         OnWmLButtonDown(&CFigureDlg::OnLButtonDown),
                         OnControlNotify(EN_KILLFOCUS, IDC_FIG_THICKNESS, &CFigureDlg::OnFieldDone),
                         OnControlNotify(EN_KILLFOCUS, IDC_FIG_STAGE, &CFigureDlg::OnFieldDone),
                         OnControlNotify(EN_KILLFOCUS, IDC_FIG_TWO_V, &CFigureDlg::OnFieldDone),
                         OnBnClicked(IDC_FIG_SAVE, &CFigureDlg::OnSave),
                         OnControlNotify(STN_SETFOCUS, IDC_FIG_FIGURE, &CFigureDlg::OnFigureFocus),
                         OnControlNotify(STN_KILLFOCUS, IDC_FIG_FIGURE, &CFigureDlg::OnFigureBlur),
                     }};
        for (int id = IDC_FIG_CRYSTAL; id <= IDC_FIG_NA + 2; ++id)
            m.entries.push_back(OnBnClicked(static_cast<UINT>(id), &CFigureDlg::OnChoice));
        return m;
    }();
    return &map;
}

BOOL CFigureDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A window opened again starts afresh: no refusal, no focus yet.
    m_notice.clear();
    m_figureFocused = false;
    ShowProgramIcon(*this);
    // The crystals' names as their data gives them.
    const std::vector<CrystalExample>& crystals = BuiltInCrystals();
    for (int i = 0; i < Crystals && i < static_cast<int>(crystals.size()); ++i)
        SetDlgItemText(IDC_FIG_CRYSTAL + i, crystals[static_cast<std::size_t>(i)].name.c_str());
    m_figure = {crystals.front().name, {crystals.front().crystal}, std::nullopt};
    CheckDlgButton(IDC_FIG_CRYSTAL, BST_CHECKED);
    CheckDlgButton(IDC_FIG_OPTIC_AXIS, BST_CHECKED);
    CheckDlgButton(IDC_FIG_NO_PLATE, BST_CHECKED);
    CheckDlgButton(IDC_FIG_NA + 1, BST_CHECKED);
    SetDlgItemText(IDC_FIG_THICKNESS, ShortestText(m_figure.settings.thickness).c_str());
    SetDlgItemText(IDC_FIG_STAGE, ShortestText(m_figure.settings.stageDegrees).c_str());
    ShowTwoVz();

    CRect client;
    GetClientRect(&client);
    m_layout.Start(*this, IDC_FIG_FIGURE, IDC_FIG_READOUT);
    m_layout.Resized(client.right, client.bottom);
    Recompute();
    return TRUE;
}

void CFigureDlg::OnSize(UINT, int cx, int cy)
{
    m_layout.Resized(cx, cy);
    Recompute();
}

void CFigureDlg::OnOK() { OnFieldDone(); }

void CFigureDlg::OnCancel() { DestroyWindow(); }

void CFigureDlg::OnChoice()
{
    const std::vector<CrystalExample>& crystals = BuiltInCrystals();
    FigureSettings& s = m_figure.settings;
    // Another crystal comes with its own 2Vz.
    for (int i = 0; i < Crystals && i < static_cast<int>(crystals.size()); ++i)
        if (IsDlgButtonChecked(IDC_FIG_CRYSTAL + i) == BST_CHECKED &&
            m_figure.crystal != crystals[static_cast<std::size_t>(i)].name) {
            m_figure.crystal = crystals[static_cast<std::size_t>(i)].name;
            s.crystal = crystals[static_cast<std::size_t>(i)].crystal;
            m_figure.twoVz.reset();
            ShowTwoVz();
        }
    for (int i = 0; i < Views; ++i)
        if (IsDlgButtonChecked(ViewIds[i]) == BST_CHECKED) s.view = ViewOf[i];
    for (std::size_t i = 0; i < std::size(PlateIds); ++i)
        if (IsDlgButtonChecked(PlateIds[i]) == BST_CHECKED) s.accessory = Plates[i];
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(IDC_FIG_NA + i) == BST_CHECKED) s.aperture = Apertures[i];
    m_notice.clear();
    Recompute();
}

// A field's text is taken when it is done with (Enter, or the focus leaving
// it); a refusal stays in the read-out until the next choice.
void CFigureDlg::OnFieldDone()
{
    FigureSettings& s = m_figure.settings;
    std::string thickness, stage, twoVz;
    GetDlgItemText(IDC_FIG_THICKNESS, thickness);
    GetDlgItemText(IDC_FIG_STAGE, stage);
    GetDlgItemText(IDC_FIG_TWO_V, twoVz);
    const std::optional<double> t = NumberWithin(ThicknessField, thickness);
    const std::optional<double> a = NumberWithin(StageField, stage);
    m_notice.clear();
    const auto refuse = [this](const std::string& text) {
        if (!text.empty()) m_notice += (m_notice.empty() ? "" : "\n") + text;
    };
    if (!t) refuse(RefusalText(ThicknessField, thickness, s.thickness));
    if (!a) refuse(RefusalText(StageField, stage, s.stageDegrees));
    const std::optional<double> twoVzBefore = m_figure.twoVz;
    refuse(TakeTwoVz(m_figure, twoVz));
    const bool changed = (t && *t != s.thickness) || (a && WithinTurn(*a) != s.stageDegrees) ||
                         m_figure.twoVz != twoVzBefore;
    if (t) s.thickness = *t;
    if (a) s.stageDegrees = WithinTurn(*a);
    SetDlgItemText(IDC_FIG_THICKNESS, ShortestText(s.thickness).c_str());
    SetDlgItemText(IDC_FIG_STAGE, ShortestText(s.stageDegrees).c_str());
    ShowTwoVz();
    if (changed) Recompute();
    else ShowReadout(m_reading);
}

void CFigureDlg::ShowTwoVz()
{
    const std::string text = m_figure.twoVz ? ShortestText(*m_figure.twoVz) : OwnTwoVzText(m_figure.settings.crystal);
    SetDlgItemText(IDC_FIG_TWO_V, text.c_str());
}

void CFigureDlg::TurnStage(double degrees)
{
    FigureSettings& s = m_figure.settings;
    s.stageDegrees = WithinTurn(s.stageDegrees + degrees);
    SetDlgItemText(IDC_FIG_STAGE, ShortestText(s.stageDegrees).c_str());
    Recompute();
}

MichelLevyChoice CFigureDlg::Light() const
{
    MichelLevyChoice light = m_choice;
    light.plate = 0;
    return light;
}

void CFigureDlg::Recompute()
{
    CWnd* frame = GetDlgItem(IDC_FIG_FIGURE);
    if (!frame || !frame->GetWidget()) return;
    CRect area;
    frame->GetClientRect(&area);
    // Inside the frame's outline and the focus ring.
    m_side = std::clamp(std::min(area.Width(), area.Height()) - 2 - 2 * FocusRingWidth, SmallestFigure, LargestFigure);
    m_corner = {(area.Width() - m_side) / 2, (area.Height() - m_side) / 2};
    FigureSettings shown = m_figure.settings;
    shown.size = m_side;
    const EngineSettings settings = EngineChoiceOf(Light()).settings;
    const std::vector<std::uint8_t> pixels = FigurePixels(shown, settings, BuiltInCieData());
    m_reading = RedPlateReading(shown, settings, pixels);
    const ScreenColours colours(settings);
    m_shown.resize(pixels.size());
    for (std::size_t p = 0; p + 2 < pixels.size(); p += 3) {
        const auto rgb = colours(pixels[p], pixels[p + 1], pixels[p + 2]);
        std::copy(rgb.begin(), rgb.end(), m_shown.begin() + static_cast<std::ptrdiff_t>(p));
    }
    DrawFigure();
    ShowReadout(m_reading);
}

void CFigureDlg::OnFigureFocus()
{
    m_figureFocused = true;
    DrawFigure();
}

void CFigureDlg::OnFigureBlur()
{
    m_figureFocused = false;
    DrawFigure();
}

void CFigureDlg::OnPaint()
{
    DrawFigure();
    Default();
}

void CFigureDlg::DrawFigure()
{
    CWnd* frame = GetDlgItem(IDC_FIG_FIGURE);
    if (!frame || !frame->GetWidget() || m_shown.empty()) return;
    CRect area;
    frame->GetClientRect(&area);
    CClientDC dc(frame);
    const CRect inside{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    dc.FillSolidRect(inside, RGB(0, 0, 0));
    dc.DrawPixels(m_corner.x, m_corner.y, m_side, m_side, m_shown.data());
    if (m_figureFocused) DrawFocusRing(dc, inside);
}

void CFigureDlg::ShowReadout(const std::string& text)
{
    SetDlgItemText(IDC_FIG_READOUT, (m_notice.empty() ? text : m_notice).c_str());
    // A read-out that needs more room takes it from the figure, drawn again smaller.
    if (m_layout.ReadoutChanged()) Recompute();
}

std::optional<std::pair<double, double>> CFigureDlg::FigureAt(CPoint point)
{
    CWnd* frame = GetDlgItem(IDC_FIG_FIGURE);
    if (!frame || !frame->GetWidget() || m_side == 0) return std::nullopt;
    MapWindowPoints(frame, &point, 1);
    const double half = m_side / 2.0;
    const double u = (point.x - m_corner.x + 0.5 - half) / half, v = (half - (point.y - m_corner.y) - 0.5) / half;
    if (u * u + v * v > 1) return std::nullopt;
    return std::pair{u, v};
}

void CFigureDlg::OnMouseMove(UINT, CPoint point)
{
    const std::optional<std::pair<double, double>> at = FigureAt(point);
    if (!at) return ShowReadout(m_reading);
    ShowReadout(FigurePointText(m_figure.settings, EngineChoiceOf(Light()).settings, at->first, at->second));
}

// A click on the figure gives it the keys that turn the stage.
void CFigureDlg::OnLButtonDown(UINT, CPoint point)
{
    if (!FigureAt(point)) return;
    if (CWnd* frame = GetDlgItem(IDC_FIG_FIGURE)) frame->SetFocus();
}

BOOL CFigureDlg::PreTranslateMessage(KeyMessage* message)
{
    if (message->message != WM_KEYDOWN) return FALSE;
    CWnd* frame = GetDlgItem(IDC_FIG_FIGURE);
    if (!frame || message->window != frame->GetWidget()) return FALSE;
    switch (message->key) {
    case VK_LEFT: TurnStage(StageStep); return TRUE;
    case VK_RIGHT: TurnStage(-StageStep); return TRUE;
    case VK_UP: TurnStage(StageLeap); return TRUE;
    case VK_DOWN: TurnStage(-StageLeap); return TRUE;
    default: return FALSE;
    }
}

void CFigureDlg::OnSave()
{
    const std::optional<OutputName> name =
        AskSaveName(this, OutputKind::Figure, m_figure.crystal + "-figure.png", "png",
                    "PNG (*.png)|*.png|PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg||", ".png, .pdf or .svg");
    if (!name) return;
    Job job = JobOf(Light(), name->extension);
    job.figure = m_figure;
    WriteOutputFile(name->path, JobFile(job));
}
