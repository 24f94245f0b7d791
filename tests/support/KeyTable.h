#pragma once
// The main dialog's keys, one table for both backends: the rules of the
// templates' own dialog manager (observed under Wine for this very
// template: the illuminants' group runs from the "Select color space" box to
// the chart frame, "OK" and "SAVE" included, so the arrows from "OK" go
// through them to the illuminants), plus the layer's one addition: a radio
// group with no checked button offers its first one to Tab. Each row starts
// on "OK" with sRGB and D65 checked; names of more than one word are set off
// by bars, the chart frame is "chart".

struct KeyCase {
    const char* keys;     // Down, Up, Right, Tab, Backtab, Space
    const char* foci;     // the focus after each key
    const char* checked;  // at the end
};

inline constexpr KeyCase KeyCases[] = {
    {"Down Down Down Down Down", "SAVE chart |Select color space| EEW D32", "sRGB, D32"},
    {"Up Up", "|CIE A| D95", "sRGB, D95"},
    {"Down Down Down Down Up Up Up", "SAVE chart |Select color space| EEW |Select color space| chart SAVE",
     "sRGB, EEW"},
    {"Tab Tab Tab Tab Tab", "SAVE sRGB |CIE RGB| D65 OK", "sRGB, D65"},
    {"Backtab Backtab Backtab Backtab Backtab", "D65 |CIE RGB| sRGB SAVE OK", "sRGB, D65"},
    {"Tab Tab Down Right Up", "SAVE sRGB sRGB sRGB sRGB", "sRGB, D65"},
    {"Tab Tab Tab Space Tab Backtab Backtab", "SAVE sRGB |CIE RGB| |CIE RGB| D65 |CIE RGB| sRGB", "CIE RGB, D65"},
};

// The radio buttons' captions, in template order.
inline constexpr const char* RadioCaptions[] = {"sRGB", "CIE RGB", "EEW", "D32", "D33", "D40", "D50",
                                                "D55",  "D65",     "D68", "D73", "D95", "CIE A"};
