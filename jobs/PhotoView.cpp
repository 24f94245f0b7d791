/*
 * Keeps the state of a photo reading session and turns each event into new text and a set of
 * redraw flags. Taps, and Enter through the same path, set the white, add a quartz grain or read
 * the spot, according to the mode. Everything that reads a colour goes through SpotAt and Chart,
 * so it uses the current radius, white, thickness and lamp. Say replaces the text and records
 * whether it is a reading, which decides if a new lamp reads the spot again. Errors from the
 * reading code are caught here and become text.
 */
#include "jobs/PhotoView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "jobs/EngineChoice.h"
#include "jobs/FieldRule.h"
#include "text/InputText.h"
#include "text/NumberText.h"

namespace {

// A reader's refusal, "the spot ... lies outside ...", as a sentence of its own.
std::string Sentence(std::string why)
{
    // Only ASCII a to z is raised, so text starting with a quote or a digit keeps its first
    // character.
    if (!why.empty() && why[0] >= 'a' && why[0] <= 'z') why[0] = static_cast<char>(why[0] - 'a' + 'A');
    return why + ".";
}

std::string Where(PhotoPoint at) { return std::to_string(at.x) + ", " + std::to_string(at.y); }

}  // namespace

PhotoRedraw PhotoView::Light(const MichelLevyChoice& choice)
{
    MichelLevyChoice light = choice;
    // The plate is cleared before the comparison, so a choice that differs in its plate alone
    // keeps the chart and the reading.
    light.plate = 0;
    if (light == m_light) return {};
    m_light = light;
    m_chart.reset();
    // Only a shown reading is made again; a hint or a refusal stays as it is.
    return m_read ? Read() : PhotoRedraw{};
}

PhotoRedraw PhotoView::Open(Picture photo, const std::string& name)
{
    m_photo = std::move(photo);
    m_spot.reset();
    // The keys need a spot to move, and a photo that already has the focus gets no new Focus call
    // to place one.
    if (m_focused) m_spot = PhotoPoint{m_photo.width / 2, m_photo.height / 2};
    m_white.reset();
    m_quartz.clear();
    PhotoRedraw redraw = Say(QuotedInput(name) + ", " + std::to_string(m_photo.width) + " x " +
                             std::to_string(m_photo.height) + " pixels: " + Tapping() +
                             " a grain at its highest colour to read it.");
    redraw.photo = true;
    return redraw;
}

void PhotoView::Choose(PhotoMode mode)
{
    // Quartz chosen anew starts a new estimate: a grain tapped amiss before does not count.
    if (mode == PhotoMode::Quartz && m_mode != PhotoMode::Quartz) m_quartz.clear();
    m_mode = mode;
}

const PhotoChart& PhotoView::Chart()
{
    // Built on first use, as the table is costly. A lamp the engine refuses throws here and leaves
    // the chart empty, so callers ask for it inside their try. The reference holds until Light
    // changes the lamp.
    if (!m_chart) m_chart = PhotoChartOf(EngineChoiceOf(m_light).settings);
    return *m_chart;
}

PhotoSpot PhotoView::SpotAt(PhotoPoint at) const { return {at, m_radius, m_white, m_thickness}; }

// Gives a fresh set of flags with just the read-out on. A caller that assigns it must set its
// other flags afterwards, or they are lost.
PhotoRedraw PhotoView::Say(std::string text, bool reading)
{
    m_text = std::move(text);
    m_read = reading;
    PhotoRedraw redraw;
    redraw.readout = true;
    return redraw;
}

PhotoRedraw PhotoView::Read()
{
    if (!m_spot || m_photo.rgb.empty()) return {};
    try {
        // The reading is finished before Say runs, so a throw goes to the handler with the old
        // text still in place.
        return Say(PhotoReadingText(ReadPhotoSpot(m_photo, SpotAt(*m_spot), Chart()), m_thickness), true);
    } catch (const std::exception& e) {
        // A spot outside the photo, or a lamp the engine refuses.
        return Say(Sentence(e.what()));
    }
}

PhotoRedraw PhotoView::Tap(PhotoPoint at)
{
    if (m_photo.rgb.empty()) return {};
    // The spot moves even if the tap is then refused, so the photo is drawn again in each mode.
    m_spot = at;
    PhotoRedraw redraw;
    if (m_mode == PhotoMode::White) {
        try {
            // This throws before the white or the mode is touched.
            CheckWhiteSpot(m_photo, at, m_radius);
            m_white = at;
            m_mode = PhotoMode::Read;
            redraw = Say("White set at " + Where(at) + ": " + Tapping() + " a spot to read it.");
            redraw.mode = true;
        } catch (const std::exception& e) {
            // The white stays as it was, and the next tap tries again.
            redraw = Say(Sentence(e.what()));
        }
    } else if (m_mode == PhotoMode::Quartz) {
        // Worked on as a copy, so a refused grain leaves the accepted ones alone. Every tap reads
        // all the grains again, so they share the present white, radius and lamp.
        std::vector<KnownGrain> grains = m_quartz;
        grains.push_back(QuartzGrainAt(at));
        try {
            const ThicknessEstimate t = ThicknessFromGrains(m_photo, grains, SpotAt(at), Chart());
            m_quartz = grains;
            // Rounded to a tenth, as the text shows it: 28.73 becomes 28.7.
            m_thickness = std::round(t.mean * 10) / 10;
            // Grains of one section that differ by a tenth are not all quartz at their highest colour.
            const bool disagree = t.spread > 0.1 * t.mean;
            // The thickness is set even when the grains disagree. Grains of 25 and 35 um have a
            // mean of 30 and a spread of 7.1, above the limit of 3.
            redraw = Say("Set " + t.Text("quartz") + "." +
                         (disagree ? " The grains disagree: check that each is quartz at its highest colour, or choose "
                                     "\"is a quartz grain\" again to start afresh."
                                   : ""));
            redraw.fields = true;
        } catch (const std::exception& e) {
            redraw = Say(Sentence(e.what()));
        }
    } else {
        redraw = Read();
    }
    redraw.photo = true;
    return redraw;
}

std::optional<PhotoRedraw> PhotoView::Key(PhotoKey key, int step)
{
    // An empty result says that the view did not take the key.
    if (!m_focused || !m_spot || m_photo.rgb.empty()) return std::nullopt;
    if (key == PhotoKey::Enter) return Tap(*m_spot);
    PhotoPoint& at = *m_spot;
    // A step of zero or less still moves the spot by one pixel, in the key's own direction.
    step = std::max(1, step);
    switch (key) {
    case PhotoKey::Left: at.x = std::max(0, at.x - step); break;
    // Stops at the last pixel: from 98 in a photo 100 wide, a step of 5 goes to 99.
    case PhotoKey::Right: at.x = std::min(m_photo.width - 1, at.x + step); break;
    case PhotoKey::Up: at.y = std::max(0, at.y - step); break;
    case PhotoKey::Down: at.y = std::min(m_photo.height - 1, at.y + step); break;
    // Handled above by the return; it stands here so that the switch names each key.
    case PhotoKey::Enter: break;
    }
    // In the other two modes an arrow just aims. Acting on each step would set a white or add a
    // grain at every pixel passed.
    PhotoRedraw redraw = m_mode == PhotoMode::Read ? Read()
                         : Say(std::string("Press Enter to ") +
                               (m_mode == PhotoMode::White ? "set the white" : "take the quartz grain") + " here.");
    redraw.photo = true;
    return redraw;
}

PhotoRedraw PhotoView::Focus(bool focused)
{
    m_focused = focused;
    // A spot already there is kept, and losing the focus does not remove it. The new spot is not
    // read until a key or a tap asks for it.
    if (focused && !m_spot && !m_photo.rgb.empty()) m_spot = PhotoPoint{m_photo.width / 2, m_photo.height / 2};
    PhotoRedraw redraw;
    redraw.photo = true;
    return redraw;
}

PhotoRedraw PhotoView::FieldsDone(const std::string& thickness, const std::string& radius)
{
    // Each field is judged by itself: a good radius is taken even when the thickness is refused.
    const std::optional<double> t = NumberWithin(ThicknessField, thickness);
    const std::optional<double> r = NumberWithin(SpotRadiusField, radius);
    std::string refusals;
    if (!t) refusals += RefusalText(ThicknessField, thickness, m_thickness);
    if (!r) {
        if (!refusals.empty()) refusals += '\n';
        refusals += RefusalText(SpotRadiusField, radius, m_radius);
    }
    // Compared before the new values are stored. The radius is compared as rounded, so 5.4 against
    // 5 is no change.
    const bool changed = (t && *t != m_thickness) || (r && static_cast<int>(std::lround(*r)) != m_radius);
    PhotoRedraw redraw;
    // Set even when nothing changed, so that refused text gives way to the last good value and
    // accepted text is shown in its stored form.
    redraw.fields = true;
    // Must come before the notice is replaced below, to see whether it differs.
    redraw.readout = m_notice != refusals;
    // A new radius draws the spot's ring again.
    redraw.photo = r && static_cast<int>(std::lround(*r)) != m_radius;
    if (t) m_thickness = *t;
    if (r) m_radius = static_cast<int>(std::lround(*r));
    m_notice = refusals;
    // Only the read-out flag is merged. Without a spot or a photo Read gives no flags, and a
    // changed notice must still be shown.
    if (changed && m_mode == PhotoMode::Read) redraw.readout = Read().readout || redraw.readout;
    return redraw;
}

// A refusal stands above what a tap says, until the fields are taken.
std::string PhotoView::Readout() const
{
    if (m_photo.rgb.empty() && m_text.empty() && m_notice.empty())
        return "Open a photograph taken through the microscope (JPEG or PNG), or drop one here.";
    // With a notice and a text, both are shown, the notice on the line above.
    if (m_notice.empty()) return m_text;
    return m_text.empty() ? m_notice : m_notice + "\n" + m_text;
}

std::string PhotoView::ThicknessText() const { return ShortestText(m_thickness); }
std::string PhotoView::RadiusText() const { return std::to_string(m_radius); }

std::string PhotoView::CannotOpen(const std::string& name, const std::string& why)
{
    // The reason is given without its full stop, which is added here. Nothing in the view changes,
    // so showing this text is up to the caller.
    return QuotedInput(name) + " cannot be opened as a photograph: " + why + ".";
}
