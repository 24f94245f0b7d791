#pragma once
// Resource and command identifiers.

// Dialog templates, strings, icon
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_CHART_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;

// System-menu command of the About entry
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Controls of the main dialog
inline constexpr int IDC_SRGB = 1000;
inline constexpr int IDC_CIERGB = 1001;
inline constexpr int IDC_EEW = 1002;
inline constexpr int IDC_D32 = 1003;
inline constexpr int IDC_D33 = 1004;
inline constexpr int IDC_D40 = 1005;
inline constexpr int IDC_D50 = 1006;
inline constexpr int IDC_D55 = 1007;
inline constexpr int IDC_D65 = 1008;
inline constexpr int IDC_D68 = 1009;
inline constexpr int IDC_D73 = 1010;
inline constexpr int IDC_D95 = 1011;
inline constexpr int IDC_CIEA = 1012;
inline constexpr int IDC_SHOW = 1014;
inline constexpr int IDC_SAVE = 1015;
inline constexpr int IDC_CHART = 1017;
