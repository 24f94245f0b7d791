#include "jobs/FieldRule.h"

#include <algorithm>

#include "jobs/FigureFile.h"
#include "optics/Light.h"
#include "text/InputText.h"
#include "text/NumberText.h"

const FieldRule ThicknessField{0.1, 1000, "The thickness", "micrometres", "\u00B5m"};
const FieldRule KelvinField{BlackbodyLowest, BlackbodyHighest, "A blackbody's temperature", "kelvin", "K"};
const FieldRule StageField{-360, 360, "The stage's angle", "degrees", "degrees"};
// A disc of one pixel (0) to 100, as vesk-export's --spot takes; the
// windows round it to whole pixels.
const FieldRule SpotRadiusField{0, 100, "The spot's radius", "pixels", "px"};
const FieldRule TwoVzField{0, LargestTwoVz, "2Vz", "degrees", "degrees"};

std::optional<double> NumberWithin(const FieldRule& rule, const std::string& text)
{
    // Spaces around the number, as a phone's keyboard adds them, are no part of it.
    const std::size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    std::string number = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // A decimal comma, as a German or French keypad types it, is a point.
    if (std::count(number.begin(), number.end(), ',') == 1 && number.find('.') == std::string::npos)
        number[number.find(',')] = '.';
    const std::optional<double> value = ParseNumber(number);
    if (!value || !(*value >= rule.low && *value <= rule.high)) return std::nullopt;
    return value;
}

std::string RefusalText(const FieldRule& rule, const std::string& text, double current)
{
    return std::string(rule.what) + " is a number of " + rule.units + " from " + ShortestText(rule.low) + " to " +
           ShortestText(rule.high) + ": " + QuotedInput(text) + " is not; " + ShortestText(current) + " " +
           rule.symbol + " stays.";
}
