#pragma once
// Reading a photograph taken through the microscope: the colour of a small
// disc, white-balanced, matched with the chart's colours for the lamp as the
// eye sees them, in CIELAB by CIEDE2000 with lightness weighed half (a
// camera's exposure is unknown): the best retardation in each of the first
// four orders, the birefringence at the section's thickness, the minerals
// that have it, and how sure the reading is.

#include <optional>
#include <string>
#include <vector>

#include "export/PngReader.h"
#include "optics/Cielab.h"
#include "optics/Engine.h"

struct PhotoPoint {
    int x, y;  // pixels from the top left
};

struct PhotoSpot {
    PhotoPoint at;
    int radius = 5;                   // the disc's, in pixels
    std::optional<PhotoPoint> white;  // a neutral spot; otherwise a grey world over the photo's bright half
    double thickness = 30;            // um
};

struct PhotoCandidate {
    int order;
    double retardation;  // nm
    std::string colour;  // the chart's colour there by name: "2nd-order blue"
    double deltaE;       // CIEDE2000, lightness weighed half
    double birefringence;
    std::vector<std::string> minerals;
};

struct PhotoReading {
    std::vector<PhotoCandidate> candidates;  // one an order, the nearest first
    std::string certainty;                   // a sentence on how sure it is
    bool greyWorld = false;                  // balanced without a white spot
};

// The chart's colours in CIELAB every nanometre of the first four orders,
// as an eye adapted to the lamp sees them: worked out once for many spots.
struct PhotoChart {
    EngineSettings lamp;
    std::vector<double> retardation;
    std::vector<Lab> lab;
};
PhotoChart PhotoChartOf(const EngineSettings& lamp);

// Throws PictureError for a spot outside the photo, or a white spot too dark to set the white.
PhotoReading ReadPhotoSpot(const Picture& photo, const PhotoSpot& spot, const PhotoChart& chart);

// A white spot sets gains for every colour read: one whose brightest
// channel is darker than this (linear light, about level 63) would blow
// noise up twenty times. A coloured one is taken: it undoes a lamp's cast.
inline constexpr double DarkestWhite = 0.05;
// Throws PictureError for a spot outside the photo or too dark to be the white.
void CheckWhiteSpot(const Picture& photo, PhotoPoint at, int radius);

// Grains of a known mineral tapped at their highest colour: the section's
// thickness from each one's first-order retardation over the mineral's
// largest birefringence (the "thickness from quartz" of a practical), their
// mean and spread.
struct KnownGrain {
    PhotoPoint at;
    double birefringence;
};
// Quartz, whose highest first-order colour a practical reads the thickness by.
KnownGrain QuartzGrainAt(PhotoPoint at);
struct ThicknessEstimate {
    std::vector<double> each;  // um, one a grain
    double mean = 0, spread = 0;  // the spread: the standard deviation, 0 for one grain
    std::string Text(const std::string& mineral) const;
};
// Throws PictureError for a grain too dark to give a thickness the fields
// take, or one whose colour is clearly not of the first order.
ThicknessEstimate ThicknessFromGrains(const Picture& photo, const std::vector<KnownGrain>& grains, const PhotoSpot& spot,
                                      const PhotoChart& chart);

// The reading in words: the first two candidates, their colours named,
// with their birefringence and minerals, the other orders' best in brief,
// and how sure it is.
std::string PhotoReadingText(const PhotoReading& reading, double thickness);

// The candidates as CSV: a header, one line each, and the sentence as a
// last line starting with '#'.
std::string PhotoReadingCsv(const PhotoReading& reading, const PhotoSpot& spot);
