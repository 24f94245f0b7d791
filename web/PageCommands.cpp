#include "web/PageCommands.h"

#include <cmath>
#include <cstdlib>

#include "text/Utf8.h"
#include "web/ScreenPixels.h"

namespace {

// A number of points to the hundredth, trailing zeros dropped, as the SVG
// has them: counted in whole hundredths, since the page draws some
// thousand numbers and a formatted double costs ten times as much here.
void AppendPoints(std::string& out, double v)
{
    const long long hundredths = std::llround(v * 100);
    if (hundredths < 0) out += '-';
    const long long whole = std::llabs(hundredths) / 100, part = std::llabs(hundredths) % 100;
    out += std::to_string(whole);
    if (part == 0) return;
    out += '.';
    out += static_cast<char>('0' + part / 10);
    if (part % 10) out += static_cast<char>('0' + part % 10);
}

}  // namespace

PageCommands::PageCommands(const ScreenColours& colours) : m_colours(colours) { StrokeChanged(StrokeChange::Set); }

void PageCommands::Start(char letter, std::initializer_list<double> numbers)
{
    m_commands += letter;
    for (double v : numbers) {
        m_commands += ' ';
        AppendPoints(m_commands, v);
    }
}

void PageCommands::Command(char letter, std::initializer_list<double> numbers)
{
    Start(letter, numbers);
    m_commands += '\n';
}

// Each stroke, set or come back, is one command.
void PageCommands::StrokeChanged(StrokeChange)
{
    const Stroke& s = CurrentStroke();
    Command('P', {s.width, s.on, s.off});
}

void PageCommands::Line(double x0, double y0, double x1, double y1)
{
    Command('L', {x0, y0, x1, y1});
}

void PageCommands::Rectangle(double x, double y, double width, double height)
{
    Command('R', {x, y, width, height});
}

void PageCommands::Text(std::string_view text, double size, double x, double y, bool upwards)
{
    Start('T', {size, x, y, upwards ? 1.0 : 0.0, TextWidth(text, size)});
    m_commands += ' ';
    // One line a command: what is not a printable letter shows as "?".
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t size = PrintableLetter(text, i);
        m_commands.append(size ? text.substr(i, size) : "?");
        i += size ? size : 1;
    }
    m_commands += '\n';
}

void PageCommands::Image(const Samples& samples, double x, double y, double width, double height)
{
    Command('I', {x, y, width, height, static_cast<double>(samples.width), static_cast<double>(samples.height),
                  static_cast<double>(m_pixels.size())});
    AppendScreenRgba(m_colours, samples.rgb.data(), samples.rgb.size() / 3, m_pixels);
}
