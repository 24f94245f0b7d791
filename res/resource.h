#pragma once
// Resource and command identifiers.

// Dialog templates, strings, icon
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_CHART_DIALOG = 102;
inline constexpr int IDD_MICHEL_LEVY = 103;
inline constexpr int IDS_MICHEL_LEVY = 104;
inline constexpr int IDD_FIGURE = 105;
inline constexpr int IDS_FIGURE = 106;
inline constexpr int IDD_PHOTO = 107;
inline constexpr int IDS_PHOTO = 108;
inline constexpr int IDR_MAINFRAME = 128;

// System-menu commands of the About entry, the Michel-Levy chart, the
// interference figure and the photograph
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr unsigned IDM_MICHEL_LEVY = 0x0020;
inline constexpr unsigned IDM_FIGURE = 0x0030;
inline constexpr unsigned IDM_PHOTO = 0x0040;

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

// Controls of the Michel-Levy window
inline constexpr int IDC_ML_THICKNESS = 1100;
inline constexpr int IDC_ML_EEW = 1101;  // the eleven illuminants in order, to IDC_ML_EEW + 10
inline constexpr int IDC_ML_BLACKBODY = 1112;
inline constexpr int IDC_ML_KELVIN = 1113;
inline constexpr int IDC_ML_CLASSIC = 1114;
inline constexpr int IDC_ML_AS_SEEN = 1115;
inline constexpr int IDC_ML_NO_PLATE = 1116;
inline constexpr int IDC_ML_RED_PLATE = 1117;
inline constexpr int IDC_ML_QUARTER_PLATE = 1118;
inline constexpr int IDC_ML_CROSSED = 1119;
inline constexpr int IDC_ML_PARALLEL = 1120;
inline constexpr int IDC_ML_MINERALS = 1121;
inline constexpr int IDC_ML_SAVE = 1122;
inline constexpr int IDC_ML_CHART = 1123;
inline constexpr int IDC_ML_READOUT = 1124;
inline constexpr int IDC_ML_ANOMALOUS = 1125;
inline constexpr int IDC_ML_FIGURE = 1126;
inline constexpr int IDC_ML_MINERAL_LINES = 1127;
inline constexpr int IDC_ML_RETARDATION = 1128;  // 2500, 5000 and 10000 nm, to IDC_ML_RETARDATION + 2
inline constexpr int IDC_ML_PHOTO = 1131;

// Controls of the interference figure's window
inline constexpr int IDC_FIG_THICKNESS = 1200;
inline constexpr int IDC_FIG_STAGE = 1201;
inline constexpr int IDC_FIG_CRYSTAL = 1202;  // the four built-in crystals in order, to IDC_FIG_CRYSTAL + 3
inline constexpr int IDC_FIG_OPTIC_AXIS = 1206;
inline constexpr int IDC_FIG_BISECTRIX = 1207;
inline constexpr int IDC_FIG_OPTIC_NORMAL = 1208;
inline constexpr int IDC_FIG_NO_PLATE = 1209;
inline constexpr int IDC_FIG_RED_PLATE = 1210;
inline constexpr int IDC_FIG_QUARTER_PLATE = 1211;
inline constexpr int IDC_FIG_NA = 1212;  // NA 0.65, 0.85 and 0.95, to IDC_FIG_NA + 2
inline constexpr int IDC_FIG_SAVE = 1215;
inline constexpr int IDC_FIG_FIGURE = 1216;
inline constexpr int IDC_FIG_READOUT = 1217;
inline constexpr int IDC_FIG_TWO_V = 1218;

// Controls of the photograph's window
inline constexpr int IDC_PH_OPEN = 1300;
inline constexpr int IDC_PH_THICKNESS = 1301;
inline constexpr int IDC_PH_RADIUS = 1302;
inline constexpr int IDC_PH_READ = 1303;
inline constexpr int IDC_PH_WHITE = 1304;
inline constexpr int IDC_PH_QUARTZ = 1305;
inline constexpr int IDC_PH_PHOTO = 1306;
inline constexpr int IDC_PH_READOUT = 1307;
