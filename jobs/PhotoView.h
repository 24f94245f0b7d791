#pragma once
// The photograph's view without a screen: the photo, the lamp it is read
// in, what a tap does, the spot, the white, the quartz grains tapped, the
// section's thickness, the spot's radius and a refused field's notice. It
// takes a photo, a tap, a key and the fields' text, and gives the read-out
// and what to draw again. The window and the page are shells round it.

#include <optional>
#include <string>
#include <vector>

#include "export/PngReader.h"
#include "jobs/MichelLevyChoice.h"
#include "jobs/PhotoReading.h"

// What a tap on the photo does: reads the colour there, sets the white
// (once: the next tap reads), or takes a quartz grain's highest colour for
// the section's thickness.
enum class PhotoMode { Read, White, Quartz };

enum class PhotoKey { Left, Right, Up, Down, Enter };

// What an event changed, for the shell to show again.
struct PhotoRedraw {
    bool photo = false;   // the photo, and the spot on it
    bool readout = false;
    bool mode = false;    // the choice of what a tap does: Mode()
    bool fields = false;  // ThicknessText() and RadiusText()
};

class PhotoView {
public:
    // The lamp of a Michel-Levy choice, its strips' plate left out: a spot
    // read is read again in a new one.
    PhotoRedraw Light(const MichelLevyChoice& choice);
    // A photo opened from the named file: its spot, white and grains start afresh.
    PhotoRedraw Open(Picture photo, const std::string& name);
    // Quartz chosen from another mode starts its grains afresh.
    void Choose(PhotoMode mode);
    // A tap or a click on a pixel of the photo.
    PhotoRedraw Tap(PhotoPoint at);
    // The arrows move the spot by step pixels of the photo, and Enter taps
    // it; nothing without a photo focused.
    std::optional<PhotoRedraw> Key(PhotoKey key, int step);
    // A focused photo takes the keys at a spot in its middle.
    PhotoRedraw Focus(bool focused);
    // The fields' text once done with: a value that is no number within
    // its rule is refused, its field shows the last good one again and the
    // read-out says why above what it says. A decimal comma is a point.
    PhotoRedraw FieldsDone(const std::string& thickness, const std::string& radius);
    // The hint speaks of a finger's taps, or of a mouse's clicks.
    void UseTouch(bool touch) { m_touch = touch; }

    const Picture& Photo() const { return m_photo; }
    std::optional<PhotoPoint> Spot() const { return m_spot; }
    PhotoMode Mode() const { return m_mode; }
    double Thickness() const { return m_thickness; }
    int Radius() const { return m_radius; }
    bool Focused() const { return m_focused; }
    std::string Readout() const;
    std::string ThicknessText() const;
    std::string RadiusText() const;

    // Why the named file shows no photo; the one shown stays.
    static std::string CannotOpen(const std::string& name, const std::string& why);

private:
    const PhotoChart& Chart();
    PhotoSpot SpotAt(PhotoPoint at) const;
    PhotoRedraw Say(std::string text, bool reading = false);
    PhotoRedraw Read();
    const char* Tapping() const { return m_touch ? "tap" : "click"; }

    MichelLevyChoice m_light;
    std::optional<PhotoChart> m_chart;  // for m_light, made when first read
    Picture m_photo;
    PhotoMode m_mode = PhotoMode::Read;
    std::optional<PhotoPoint> m_spot;   // the spot last tapped or moved to
    std::optional<PhotoPoint> m_white;  // the neutral spot, once set
    std::vector<KnownGrain> m_quartz;   // quartz grains tapped in this photo
    double m_thickness = 30;
    int m_radius = 5;
    bool m_focused = false;
    bool m_touch = false;
    std::string m_text;    // what the last event said
    bool m_read = false;   // m_text is the spot's reading
    std::string m_notice;  // a refused field's text, until the fields are taken
};
