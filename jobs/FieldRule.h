#pragma once
// The numbers the windows and the page take in their fields: a section's
// thickness, a blackbody's temperature, the stage's angle, a crystal's
// optic angle and the radius of a photo's spot, each within limits.
// Other text is refused in words that say why and what stays.

#include <optional>
#include <string>

struct FieldRule {
    double low, high;
    const char* what;    // "The thickness"
    const char* units;   // "micrometres"
    const char* symbol;  // "µm"
};
extern const FieldRule ThicknessField, KelvinField, StageField, TwoVzField, SpotRadiusField;

// The number the text is, with a decimal point or comma, when it is one
// within the rule.
std::optional<double> NumberWithin(const FieldRule& rule, const std::string& text);

// "The thickness is a number of micrometres from 0.1 to 1000: "abc" is not;
// 30 µm stays."
std::string RefusalText(const FieldRule& rule, const std::string& text, double current);
