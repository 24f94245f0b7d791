#include "ui/MichelLevyDlg.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "chart/MichelLevyReading.h"
#include "ui/FigureDlg.h"
#include "ui/PhotoDlg.h"
#include "ui/FocusRing.h"
#include "ui/ProgramIcon.h"
#include "ui/PictureLayout.h"
#include "ui/SaveName.h"
#include "ui/ScreenCanvas.h"
#include "jobs/FieldRule.h"
#include "jobs/SuggestedName.h"
#include "export/PdfText.h"
#include "optics/Transmission.h"
#include "platform/window/CDC.h"
#include "platform/window/CPen.h"
#include "res/resource.h"
#include "text/InputText.h"
#include "text/NumberText.h"

namespace {

constexpr int PlateIds[] = {IDC_ML_NO_PLATE, IDC_ML_RED_PLATE, IDC_ML_QUARTER_PLATE};
constexpr double Plates[] = {0, RedPlate, QuarterWavePlate};
// The field's widths the window offers, as the page does.
constexpr double Retardations[] = {ChartRetardation, 5000, 10000};

// The chart keeps at least this many pixels each way however small the window.
constexpr int SmallestChart = 50;
// The pin: a black cross of this reach and half width on a white one.
constexpr int PinReach = 7, PinHalfWidth = 1;
constexpr int PinRimReach = 9, PinRimHalfWidth = 2;
// Its label: 8 points of the page at the view's scale, never under 9
// pixels, this far from the cross; below it above this thickness.
constexpr double PinLabelPoints = 8;
constexpr int SmallestPinLabel = 9;
// The chart's smallest text at 96 dpi, in pixels.
constexpr double SmallestText = 9;
constexpr int PinLabelGap = 10;
constexpr double PinLabelBelowFrom = 40;  // um

// Where the page is drawn in the chart frame: all of it inside the outline.
CRect PageArea(const CWnd& frame)
{
    CRect area;
    frame.GetClientRect(&area);
    return {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
}

}  // namespace

CMichelLevyDlg::CMichelLevyDlg(CWnd* parent) : CDialog(IDD_MICHEL_LEVY, parent), m_layout(SmallestChart) {}
CMichelLevyDlg::~CMichelLevyDlg() = default;

BOOL CMichelLevyDlg::CreateAlone()
{
    m_start = AsSeenChoice();
    return Create(IDD_MICHEL_LEVY);
}

void CMichelLevyDlg::Open(CWnd* parent, const ClassicChart& start)
{
    m_start = ChoiceOf(start);
    if (GetWidget()) {
        ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
        return;
    }
    Create(IDD_MICHEL_LEVY, parent);
}

const MessageMap* CMichelLevyDlg::GetMessageMap() const
{
    static const MessageMap map = [] {
        MessageMap m{nullptr,
                     {
                         OnWmPaint(&CMichelLevyDlg::OnPaint),
                         OnWmSize(&CMichelLevyDlg::OnSize),
                         OnWmMouseMove(&CMichelLevyDlg::OnMouseMove),
                         OnWmLButtonDown(&CMichelLevyDlg::OnLButtonDown),
                         OnControlNotify(EN_KILLFOCUS, IDC_ML_THICKNESS, &CMichelLevyDlg::OnFieldDone),
                         OnControlNotify(EN_KILLFOCUS, IDC_ML_KELVIN, &CMichelLevyDlg::OnFieldDone),
                         OnBnClicked(IDC_ML_SAVE, &CMichelLevyDlg::OnSave),
                         OnBnClicked(IDC_ML_FIGURE, &CMichelLevyDlg::OnFigure),
                         OnBnClicked(IDC_ML_PHOTO, &CMichelLevyDlg::OnPhoto),
                         OnControlNotify(STN_SETFOCUS, IDC_ML_CHART, &CMichelLevyDlg::OnChartFocus),
                         OnControlNotify(STN_KILLFOCUS, IDC_ML_CHART, &CMichelLevyDlg::OnChartBlur),
                     }};
        for (int id = IDC_ML_EEW; id <= IDC_ML_BLACKBODY; ++id)
            m.entries.push_back(OnBnClicked(static_cast<UINT>(id), &CMichelLevyDlg::OnChoice));
        for (int id : {IDC_ML_CLASSIC, IDC_ML_AS_SEEN, IDC_ML_NO_PLATE, IDC_ML_RED_PLATE, IDC_ML_QUARTER_PLATE,
                       IDC_ML_CROSSED, IDC_ML_PARALLEL, IDC_ML_MINERALS, IDC_ML_ANOMALOUS, IDC_ML_MINERAL_LINES,
                       IDC_ML_RETARDATION, IDC_ML_RETARDATION + 1, IDC_ML_RETARDATION + 2})
            m.entries.push_back(OnBnClicked(static_cast<UINT>(id), &CMichelLevyDlg::OnChoice));
        return m;
    }();
    return &map;
}

BOOL CMichelLevyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowProgramIcon(*this);
    m_view = MichelLevyView(m_start);
    m_chartFocused = false;
    const MichelLevyChoice& choice = m_view.Choice();
    // Checking sends no click, so no handler runs.
    CheckDlgButton(IDC_ML_EEW + choice.illuminant - 1, BST_CHECKED);
    CheckDlgButton(choice.asSeen ? IDC_ML_AS_SEEN : IDC_ML_CLASSIC, BST_CHECKED);
    CheckDlgButton(IDC_ML_NO_PLATE, BST_CHECKED);
    CheckDlgButton(IDC_ML_CROSSED, BST_CHECKED);
    CheckDlgButton(IDC_ML_MINERALS, BST_CHECKED);
    CheckDlgButton(IDC_ML_RETARDATION, BST_CHECKED);
    StartSize();
    Show({true, true, false, false});
    return TRUE;
}

// The window opens as large as the chart needs for its labels to be read
// (about a pixel a point), or its template's size when that is larger, or
// as the screen's free area allows, which the window then keeps to.
void CMichelLevyDlg::StartSize()
{
    CRect client, outer;
    GetClientRect(&client);
    GetWindowRect(&outer);
    m_layout.Start(*this, IDC_ML_CHART, IDC_ML_READOUT);
    const PictureMargins& m = m_layout.Margins();
    CPoint corner{0, 0};
    GetDlgItem(IDC_ML_CHART)->MapWindowPoints(this, &corner, 1);
    const PageSize page = SizeOf(Paper::A4);
    const int width = corner.x + static_cast<int>(page.width) + 2 + m.right;
    const int height = corner.y + static_cast<int>(page.height) + 2 + m.gap + m.readout + m.bottom;
    SetWindowPos(nullptr, 0, 0, std::max(width, client.right) + outer.Width() - client.Width(),
                 std::max(height, client.bottom) + outer.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(&client);
    m_layout.Resized(client.right, client.bottom);
}

void CMichelLevyDlg::OnSize(UINT, int cx, int cy)
{
    m_layout.Resized(cx, cy);
    DrawChart();
}

void CMichelLevyDlg::OnOK() { OnFieldDone(); }

void CMichelLevyDlg::OnCancel() { DestroyWindow(); }

void CMichelLevyDlg::OnChoice()
{
    MichelLevyChoice choice = m_view.Choice();
    choice.blackbody = IsDlgButtonChecked(IDC_ML_BLACKBODY) == BST_CHECKED;
    for (Illuminant code = 1; code <= IlluminantCount; ++code)
        if (IsDlgButtonChecked(IDC_ML_EEW + code - 1) == BST_CHECKED) choice.illuminant = code;
    choice.asSeen = IsDlgButtonChecked(IDC_ML_AS_SEEN) == BST_CHECKED;
    for (std::size_t i = 0; i < std::size(PlateIds); ++i)
        if (IsDlgButtonChecked(PlateIds[i]) == BST_CHECKED) choice.plate = Plates[i];
    choice.parallel = IsDlgButtonChecked(IDC_ML_PARALLEL) == BST_CHECKED;
    choice.minerals = IsDlgButtonChecked(IDC_ML_MINERALS) == BST_CHECKED;
    choice.anomalous = IsDlgButtonChecked(IDC_ML_ANOMALOUS) == BST_CHECKED;
    choice.mineralLines = IsDlgButtonChecked(IDC_ML_MINERAL_LINES) == BST_CHECKED;
    for (std::size_t i = 0; i < std::size(Retardations); ++i)
        if (IsDlgButtonChecked(IDC_ML_RETARDATION + static_cast<int>(i)) == BST_CHECKED) choice.retardation = Retardations[i];
    Show(m_view.Choose(choice));
}

// A field's text is taken when it is done with (Enter, or the focus
// leaving it).
void CMichelLevyDlg::OnFieldDone()
{
    std::string thickness, kelvin;
    GetDlgItemText(IDC_ML_THICKNESS, thickness);
    GetDlgItemText(IDC_ML_KELVIN, kelvin);
    Show(m_view.FieldsDone(thickness, kelvin));
}

void CMichelLevyDlg::Show(const Redraw& redraw)
{
    if (redraw.thicknessField) SetDlgItemText(IDC_ML_THICKNESS, m_view.ThicknessText().c_str());
    if (redraw.kelvinField) SetDlgItemText(IDC_ML_KELVIN, m_view.KelvinText().c_str());
    if (redraw.chart) DrawChart();
    if (redraw.readout) {
        SetDlgItemText(IDC_ML_READOUT, m_view.Readout().c_str());
        if (m_layout.ReadoutChanged()) DrawChart();
    }
}

void CMichelLevyDlg::OnChartFocus()
{
    m_chartFocused = true;
    DrawChart();
}

void CMichelLevyDlg::OnChartBlur()
{
    m_chartFocused = false;
    DrawChart();
}

void CMichelLevyDlg::OnPaint()
{
    DrawChart();
    Default();
}

void CMichelLevyDlg::DrawChart()
{
    CWnd* frame = GetDlgItem(IDC_ML_CHART);
    if (!frame || !frame->GetWidget()) return;
    const CRect area = PageArea(*frame);
    CClientDC dc(frame);
    dc.FillSolidRect(area, RGB(255, 255, 255));
    // No text smaller than 9 pixels at 96 dpi, and in proportion above it.
    m_view.ShowIn(area.Width(), area.Height(), SmallestText * std::max(96, dc.GetDeviceCaps(LOGPIXELSY)) / 96.0);
    const MichelLevyPage& page = m_view.Page();
    const PageSize size = SizeOf(page);
    const PageView view = FitPage(size.width, size.height, area);
    {
        const ScreenColours colours(m_view.Light());
        ScreenCanvas canvas(dc, view, colours);
        m_view.Laid(DrawMichelLevy(canvas, page));
    }
    if (m_chartFocused) DrawFocusRing(dc, area);
    const std::optional<double> pin = m_view.Pin();
    if (!pin) return;
    // The pin: a cross where the section's thickness meets the retardation,
    // black on a white rim so that it shows on every colour, its values beside it.
    const MichelLevyField& field = m_view.Field();
    const double thickness = m_view.Thickness();
    // The cross stands in the middle of its row of the field shown.
    const double row = page.retardation / ColorTableRows;
    const CPoint at = view.ToScreen(field.X(*pin + row / 2), field.Y(std::min(thickness, ChartThickness)));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255)), black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* previous = dc.SelectObject(&white);
    for (const auto& [pen, reach, half] : {std::tuple{&white, PinRimReach, PinRimHalfWidth}, std::tuple{&black, PinReach, PinHalfWidth}}) {
        dc.SelectObject(pen);
        for (int d = -half; d <= half; ++d) {
            dc.MoveTo(at.x - reach, at.y + d);
            dc.LineTo(at.x + reach + 1, at.y + d);
            dc.MoveTo(at.x + d, at.y - reach);
            dc.LineTo(at.x + d, at.y + reach + 1);
        }
    }
    dc.SelectObject(previous);
    const int pixels = std::max(SmallestPinLabel, static_cast<int>(std::lround(PinLabelPoints * view.scale)));
    CFont font;
    font.CreateFont(-pixels, 0, 0, 0, FW_NORMAL, 0, 0, 0,
                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                    VARIABLE_PITCH | FF_SWISS, "Arial");
    CFont* previousFont = dc.SelectObject(&font);
    dc.SetTextAlign(TA_BASELINE);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 255, 255));
    const std::string label = m_view.PinLabel();
    // Left of the cross in the field's right half, below it near the top,
    // so that the label stays in the field; on the other side where a small
    // chart leaves it no room, and within the chart however small.
    const int width = dc.GetTextExtent(label).cx;
    const int leftOf = at.x - PinLabelGap - width, rightOf = at.x + PinLabelGap;
    const bool fitsLeft = leftOf >= area.left, fitsRight = rightOf + width <= area.right;
    const bool left = *pin > m_view.Choice().retardation / 2 ? fitsLeft || !fitsRight : !fitsRight && fitsLeft;
    const int x = std::clamp(left ? leftOf : rightOf, area.left, std::max(area.left, area.right - width));
    dc.TextOut(x, thickness > PinLabelBelowFrom ? at.y + PinLabelGap + pixels : at.y - PinLabelGap, label);
    dc.SelectObject(previousFont);
}

std::optional<PagePoint> CMichelLevyDlg::PageAt(CPoint point)
{
    CWnd* frame = GetDlgItem(IDC_ML_CHART);
    if (!frame || !frame->GetWidget()) return std::nullopt;
    MapWindowPoints(frame, &point, 1);
    const PageSize size = SizeOf(m_view.Page());
    const auto [x, y] = FitPage(size.width, size.height, PageArea(*frame)).ToPage(point);
    return PagePoint{x, y};
}

void CMichelLevyDlg::OnMouseMove(UINT, CPoint point) { Show(m_view.Point(PageAt(point))); }

void CMichelLevyDlg::OnLButtonDown(UINT, CPoint point)
{
    const std::optional<PagePoint> at = PageAt(point);
    if (!at || !m_view.Field().ColumnAt(at->x, at->y)) return;
    if (CWnd* frame = GetDlgItem(IDC_ML_CHART)) frame->SetFocus();
    Show(m_view.Tap(*at));
}

BOOL CMichelLevyDlg::PreTranslateMessage(KeyMessage* message)
{
    if (message->message != WM_KEYDOWN) return FALSE;
    // Escape drops a pin first, wherever the focus is; with none it closes.
    if (message->key == VK_ESCAPE) {
        const std::optional<Redraw> redraw = m_view.Key(ViewKey::Escape);
        if (redraw) Show(*redraw);
        return redraw ? TRUE : FALSE;
    }
    CWnd* frame = GetDlgItem(IDC_ML_CHART);
    if (!frame || message->window != frame->GetWidget()) return FALSE;
    std::optional<ViewKey> key;
    switch (message->key) {
    case VK_LEFT: key = ViewKey::Left; break;
    case VK_RIGHT: key = ViewKey::Right; break;
    case VK_UP: key = ViewKey::Up; break;
    case VK_DOWN: key = ViewKey::Down; break;
    default: return FALSE;
    }
    Show(*m_view.Key(*key));
    return TRUE;
}

void CMichelLevyDlg::OnSave()
{
    const MichelLevyChoice& choice = m_view.Choice();
    const std::optional<OutputName> name =
        AskSaveName(this, OutputKind::Chart, SuggestedName("michel-levy", EngineChoiceOf(choice), LabChartOf(choice), "pdf"),
                    "pdf", "PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg||", ".pdf or .svg");
    if (!name) return;
    ExportLabChart(ChartKind::MichelLevy, name->extension == "svg" ? ChartFormat::Svg : ChartFormat::Pdf,
                   EngineChoiceOf(choice), LabChartOf(choice), name->path);
}

void CMichelLevyDlg::OnFigure()
{
    if (!m_figure) m_figure = std::make_unique<CFigureDlg>();
    m_figure->Open(this, m_view.Choice());
}

void CMichelLevyDlg::OnPhoto()
{
    if (!m_photo) m_photo = std::make_unique<CPhotoDlg>();
    m_photo->Open(this, m_view.Choice());
}
