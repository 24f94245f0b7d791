#include "ui/ChartDlg.h"

#include <algorithm>

#include "ui/ChartPainter.h"
#include "colour/ChoiceLabels.h"
#include "colour/ColorSelection.h"
#include "export/TiffImage.h"
#include "jobs/ClassicOk.h"
#include "platform/window/CDC.h"
#include "platform/window/CMenu.h"
#include "platform/window/CWinApp.h"
#include "platform/system/ResourceStrings.h"
#include "platform/window/SystemMetrics.h"
#include "res/resource.h"
#include "ui/AboutDlg.h"
#include "ui/AppState.h"
#include "ui/ChartTip.h"
#include "ui/FigureDlg.h"
#include "ui/PhotoDlg.h"
#include "ui/MichelLevyDlg.h"

CChartDlg::CChartDlg(CWnd* parent)
    : CDialog(IDD_CHART_DIALOG, parent), m_hIcon(AfxGetApp() ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr)
{
}

CChartDlg::~CChartDlg() = default;

void CChartDlg::DoDataExchange(CDataExchange* dx) { CDialog::DoDataExchange(dx); }

const MessageMap* CChartDlg::GetMessageMap() const
{
    static const MessageMap map{nullptr,
                                {
                                    OnWmSysCommand(&CChartDlg::OnSysCommand),
                                    OnWmPaint(&CChartDlg::OnPaint),
                                    OnWmQueryDragIcon(&CChartDlg::OnQueryDragIcon),
                                    OnBnClicked(IDC_SRGB, &CChartDlg::OnSrgb),
                                    OnBnClicked(IDC_CIERGB, &CChartDlg::OnCieRgb),
                                    OnBnClicked(IDC_EEW, &CChartDlg::OnEew),
                                    OnBnClicked(IDC_D32, &CChartDlg::OnD32),
                                    OnBnClicked(IDC_D33, &CChartDlg::OnD33),
                                    OnBnClicked(IDC_D40, &CChartDlg::OnD40),
                                    OnBnClicked(IDC_D50, &CChartDlg::OnD50),
                                    OnBnClicked(IDC_D55, &CChartDlg::OnD55),
                                    OnBnClicked(IDC_D65, &CChartDlg::OnD65),
                                    OnBnClicked(IDC_D68, &CChartDlg::OnD68),
                                    OnBnClicked(IDC_D73, &CChartDlg::OnD73),
                                    OnBnClicked(IDC_D95, &CChartDlg::OnD95),
                                    OnBnClicked(IDC_CIEA, &CChartDlg::OnCieA),
                                    OnBnClicked(IDC_CHART, &CChartDlg::OnChartFrame),
                                    OnBnClicked(IDC_SHOW, &CChartDlg::OnShowChart),
                                    OnBnClicked(IDC_SAVE, &CChartDlg::OnSave),
                                    OnToolTipNeedText(IDC_CHART, &CChartDlg::OnChartTip),
                                }};
    return &map;
}

BOOL CChartDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        const std::string about = LoadResourceString(IDS_ABOUTBOX);
        if (!about.empty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_MICHEL_LEVY, LoadResourceString(IDS_MICHEL_LEVY).c_str());
            systemMenu->AppendMenu(MF_STRING, IDM_FIGURE, LoadResourceString(IDS_FIGURE).c_str());
            systemMenu->AppendMenu(MF_STRING, IDM_PHOTO, LoadResourceString(IDS_PHOTO).c_str());
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about.c_str());
        }
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    g_chartFrame = GetDlgItem(IDC_CHART);
    EnableToolTips(TRUE);
    // Checking sends no click, so no handler runs.
    CheckDlgButton(IDC_SRGB, BST_CHECKED);
    CheckDlgButton(IDC_D65, BST_CHECKED);
    g_colorSpace = Srgb;
    g_illuminant = D65;
    InitTiffImage();
    return TRUE;
}

void CChartDlg::OnSysCommand(UINT id, LPARAM)
{
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if ((id & 0xFFF0) == IDM_MICHEL_LEVY) {
        OpenMichelLevy();
    } else if ((id & 0xFFF0) == IDM_FIGURE) {
        OpenFigure();
    } else if ((id & 0xFFF0) == IDM_PHOTO) {
        OpenPhoto();
    } else {
        Default();
    }
}

void CChartDlg::OnPaint()
{
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        dc.DrawIcon((rect.Width() - cxIcon + 1) / 2, (rect.Height() - cyIcon + 1) / 2, m_hIcon);
        return;
    }
    // A repaint shows the chart of the last "OK", whatever the buttons show now.
    if (g_chartDrawn == 1) PaintChart(g_chartFrame, *g_currentTable);
    Default();
}

void CChartDlg::OpenMichelLevy()
{
    if (!m_michelLevy) m_michelLevy = std::make_unique<CMichelLevyDlg>();
    m_michelLevy->Open(this, m_shown);
}

void CChartDlg::OpenFigure()
{
    if (!m_figure) m_figure = std::make_unique<CFigureDlg>();
    m_figure->Open(this, ChoiceOf(m_shown));
}

void CChartDlg::OpenPhoto()
{
    if (!m_photo) m_photo = std::make_unique<CPhotoDlg>();
    m_photo->Open(this, ChoiceOf(m_shown));
}

BOOL CChartDlg::PreTranslateMessage(KeyMessage* message)
{
    if (message->message != WM_KEYDOWN || !message->control) return FALSE;
    if (message->key == 'M') OpenMichelLevy();
    else if (message->key == 'I') OpenFigure();
    else if (message->key == 'R') OpenPhoto();
    else return FALSE;
    return TRUE;
}

HCURSOR CChartDlg::OnQueryDragIcon() { return m_hIcon; }

// The two colour-space buttons are groups of their own: each unchecks the other.
void CChartDlg::OnSrgb()
{
    CheckDlgButton(IDC_CIERGB, BST_UNCHECKED);
    g_colorSpace = Srgb;
}

void CChartDlg::OnCieRgb()
{
    CheckDlgButton(IDC_SRGB, BST_UNCHECKED);
    g_colorSpace = CieRgb;
}

void CChartDlg::OnEew() { g_illuminant = Eew; }
void CChartDlg::OnD32() { g_illuminant = D32; }
void CChartDlg::OnD33() { g_illuminant = D33; }
void CChartDlg::OnD40() { g_illuminant = D40; }
void CChartDlg::OnD50() { g_illuminant = D50; }
void CChartDlg::OnD55() { g_illuminant = D55; }
void CChartDlg::OnD65() { g_illuminant = D65; }
void CChartDlg::OnD68() { g_illuminant = D68; }
void CChartDlg::OnD73() { g_illuminant = D73; }
void CChartDlg::OnD95() { g_illuminant = D95; }
void CChartDlg::OnCieA() { g_illuminant = CieA; }

// The frame sends no clicks; the entry is never reached.
void CChartDlg::OnChartFrame() {}

void CChartDlg::OnChartTip(ToolTipRequest* tip)
{
    const std::string text = ChartTipText(tip->point);
    text.copy(tip->szText, sizeof tip->szText - 1);
    tip->szText[std::min(text.size(), sizeof tip->szText - 1)] = '\0';
}

void CChartDlg::OnShowChart()
{
    RunOk([](const ColorTable& table) { PaintChart(g_chartFrame, table); });
    g_chartDrawn = 1;
    m_shown = {g_colorSpace, g_illuminant};
    // The title names the chart shown, which "SAVE" writes, whatever the buttons show later.
    const std::string title = std::string(Template().caption) + " - " + std::string(ColorSpaceLabel(g_colorSpace)) +
                              ", " + std::string(IlluminantLabels[g_illuminant - 1]);
    SetWindowText(title.c_str());
}
