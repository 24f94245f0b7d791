#pragma once
// vesk-export's option reference: the one source of --help and of the
// manual page vesk-export(1), which tools/MakeExportManual.cpp makes at
// build time. Each option has its line for --help and its paragraph for
// the manual, in roff; CommandOptions.h has how each is read.

#include <string_view>

enum class OptionGroup {
    Main,    // what to write and where
    Chart,   // what a lab chart shows
    Engine,  // how the optics engine computes the colours
    Figure,  // an interference figure and what it shows
    Photo,   // a photograph read at a spot
    Answer,  // answered at once: in the manual alone
};

struct OptionHelp {
    OptionGroup group;
    std::string_view usage;    // the option and its value as --help shows them
    std::string_view summary;  // --help's text beside it, its lines joined by '\n'; none for
                               // an option --help leaves to the manual
    std::string_view term;     // the manual's term
    std::string_view manual;   // the manual's paragraph
};

// The synopsis and description --help starts with.
inline constexpr std::string_view HelpIntro =
    "Usage: vesk-export [--color-space NAME] [--illuminant NAME] [ENGINE OPTION...] -o FILE.tif|FILE.png\n"
    "       vesk-export --table [--color-space NAME] [--illuminant NAME] [ENGINE OPTION...] -o FILE.csv\n"
    "       vesk-export --all DIR\n"
    "       vesk-export --michel-levy [CHART OPTION...] [--color-space NAME] [--illuminant NAME]\n"
    "                   [ENGINE OPTION...] -o FILE.pdf|FILE.svg\n"
    "       vesk-export --birefringence-chart [CHART OPTION...] [--color-space NAME] [--illuminant NAME]\n"
    "                   [ENGINE OPTION...] -o FILE.pdf|FILE.svg\n"
    "       vesk-export --michel-levy [--paper a4|letter] [--minerals none|FILE.csv] --all DIR\n"
    "       vesk-export --interference-figure [FIGURE OPTION...] [--color-space NAME] [--illuminant NAME]\n"
    "                   [ENGINE OPTION...] -o FILE.png|FILE.pdf|FILE.svg\n"
    "       vesk-export --read-photo FILE.png|FILE.jpg --at X,Y [--white X,Y] [--spot R] [--thickness UM] [--illuminant NAME]\n"
    "       vesk-export --help | --version\n"
    "\n"
    "Writes the interference colour chart as a TIFF file with an embedded ICC\n"
    "profile, the same bytes that vesk saves, or as PNG; the Michel-Levy chart\n"
    "or the birefringence-thickness chart as a colour-managed PDF or SVG; or the\n"
    "computed table as CSV. The file's extension says the format; a new name\n"
    "without one gets the output's own. Defaults: sRGB, D65 and A4.\n";

// The headings of the groups in --help (the Main group has none).
inline constexpr std::string_view ChartHeading = "Chart options:\n";
inline constexpr std::string_view EngineHeading =
    "Engine options, computing the colours for other lamps, polars, plates and eyes\n"
    "(the strip's ImageDescription and the chart's title then name them):\n";
inline constexpr std::string_view FigureHeading = "Interference figure options:\n";
inline constexpr std::string_view PhotoHeading = "Reading a photograph:\n";
inline constexpr std::string_view HelpEnd = "Names are matched without regard to case, spaces or hyphens.\n";

inline constexpr OptionHelp OptionReference[] = {
    {OptionGroup::Main, "--color-space NAME",
     "sRGB, CIE RGB or Display P3",
     R"man(\fB\-\-color\-space\fR \fINAME\fR)man",
     R"man(\fBsRGB\fR (the default), \fBCIE RGB\fR (linear CIE 1931 RGB) or \fBDisplay P3\fR
(through the optics engine).)man"},
    {OptionGroup::Main, "--illuminant NAME",
     "EEW, D32, D33, D40, D50, D55, D65, D68, D73, D95 or CIE A\n"
     "(D50, D65: CIE daylight at 5000 K, 6500 K); blackbody:K or\n"
     "daylight:K for a temperature in kelvin; cie:NAME for the\n"
     "CIE's tables of A, D50, D55, D65, D75 and F1 to F12",
     R"man(\fB\-\-illuminant\fR \fINAME\fR)man",
     R"man(\fBEEW\fR, \fBD32\fR, \fBD33\fR, \fBD40\fR, \fBD50\fR, \fBD55\fR, \fBD65\fR (the default),
\fBD68\fR, \fBD73\fR, \fBD95\fR or \fBCIE A\fR; or, through the optics engine,
\fBblackbody:\fR\fIK\fR (1000 to 25000 K), \fBdaylight:\fR\fIK\fR (3200 to 25000 K) or
\fBcie:\fR\fINAME\fR, one of the CIE's tabulated illuminants (CIE 15:2004): \fBA\fR,
\fBD50\fR, \fBD55\fR, \fBD65\fR, \fBD75\fR, \fBF1\fR to \fBF12\fR. The classic
\fBD50\fR and \fBD65\fR are CIE daylight computed at 5000 K and 6500 K, as the
classic tables need them, not the CIE's tables (about 5003 K and 6504 K):
\fBcie:d65\fR is the CIE's own.)man"},
    {OptionGroup::Main, "-o FILE",
     "the file to write; - for standard output (TIFF, CSV or PDF)",
     R"man(\fB\-o\fR, \fB\-\-output\fR \fIFILE\fR)man",
     R"man(The file to write. Its extension says the format: \fB.tif\fR (or \fB.tiff\fR) or
\fB.png\fR for the strip, \fB.pdf\fR or \fB.svg\fR for a chart, \fB.csv\fR for the
table. A new name without an extension gets the output's own (\fB.tif\fR,
\fB.pdf\fR, \fB.csv\fR); an existing file is written as it is named, in the
output's own format. An extension that does not fit the output, a folder, a
device or a pipe is a usage error, and nothing is written. \fB\-o \-\fR writes
the output's own format to standard output, unless that is a terminal. The
PNG holds the strip's pixels and its ICC profile, compressed, and its
settings in a tEXt Description.)man"},
    {OptionGroup::Main, "--all DIR",
     "write all 22 charts into DIR, named after space and illuminant",
     R"man(\fB\-\-all\fR \fIDIR\fR)man",
     R"man(Write all 22 charts into the folder \fIDIR\fR, named after colour space and
illuminant, such as \fIsrgb\-d65.tif\fR and \fIcie\-rgb\-cie\-a.tif\fR. A missing
folder is made, with its parents. All or nothing: every chart is on disk
before any replaces its file, so after a failure the folder is as it was.)man"},
    {OptionGroup::Main, "--michel-levy",
     "the Michel-Levy chart instead of the strip",
     R"man(\fB\-\-michel\-levy\fR)man",
     R"man(Write the Michel\-L\('evy chart instead of the strip: a one\-page PDF with
retardation (0 to 2500 nm) along the bottom, section thickness (0 to 50
\(mcm) up the side, the chosen table's colours as 1000 vertical bands in the
colour space's ICC profile, the interference orders, a dashed line at 30
\(mcm and lines of equal birefringence from 0.001 to 0.20, and the minerals'
names at the ends of their lines. The title says what it shows, a footer
names every setting in effect, and the PDF's document information holds a
title, a subject and the creator, but no date. As \fB.svg\fR it is the same
drawing, its colour field an embedded PNG with the profile. With \fB\-\-all\fR,
the 22 charts are named like the TIFF files, ending in \fI.pdf\fR.)man"},
    {OptionGroup::Main, "--birefringence-chart",
     "birefringence (0 to 0.2) against thickness (0 to 50 um)",
     R"man(\fB\-\-birefringence\-chart\fR)man",
     R"man(Write the birefringence\(enthickness chart: thickness 0 to 50 \(mcm across,
birefringence 0 to 0.2 up (linear axes), each point in the colour of its
retardation, beside it \(*Dn 0 to 0.05 on a larger scale, each mineral's
name beside its bar at its largest birefringence, and the 30 \(mcm line.)man"},
    {OptionGroup::Main, "--table",
     "the computed table as CSV: retardation, XYZ, linear RGB, bytes",
     R"man(\fB\-\-table\fR)man",
     R"man(Write the computed table as CSV instead of a chart: a first line, starting
with \fB#\fR, naming every setting in effect, a header line
\fBretardation_nm,X,Y,Z,r,g,b,R,G,B\fR and one line per retardation (XYZ
scaled as the RGB values are, \fBr g b\fR linear, \fBR G B\fR the bytes a chart
draws).)man"},
    {OptionGroup::Chart, "--paper SIZE",
     "a4 or letter, landscape",
     R"man(\fB\-\-paper\fR \fBa4\fR|\fBletter\fR)man",
     R"man(The paper of a chart, in landscape; A4 unless told.)man"},
    {OptionGroup::Chart, "--minerals LIST",
     "none, or a CSV file of name,min,max,source lines; the\n"
     "built-in list of common minerals otherwise",
     R"man(\fB\-\-minerals\fR \fBnone\fR|\fIFILE.csv\fR)man",
     R"man(The minerals a chart names: none, or a list of one's own with the columns
\fBname,min,max,source\fR, or \fBname,min,max,source,common\fR with \fByes\fR in
the last for a common mineral, set larger (a header line first; blank lines
and lines starting with \fB#\fR skipped; a field may be in double quotes). Without it, the
built\-in list of common rock\-forming minerals, each value with its source.)man"},
    {OptionGroup::Chart, "--mineral-lines",
     "each mineral's own line from the origin, dotted, to its name",
     R"man(\fB\-\-mineral\-lines\fR)man",
     R"man(With \fB\-\-michel\-levy\fR: each mineral's own line from the origin at its largest
birefringence, dotted, to where it leaves the field and its name stands, as printed charts draw them.)man"},
    {OptionGroup::Chart, "--retardation NM",
     "the Michel-Levy chart's field from 0 to NM nm (2500; up to 20000)",
     R"man(\fB\-\-retardation\fR \fINM\fR)man",
     R"man(With \fB\-\-michel\-levy\fR: the field's retardation from 0 to \fINM\fR nm, 500 to 20000
(2500 unless told), its 1000 bands then computed by the engine across it, so that higher orders, and
calcite and dolomite at 30 \(mcm, fall inside the field.)man"},
    {OptionGroup::Chart, "--compensator C",
     "strips below the Michel-Levy chart with the plate C\n"
     "(red, quarter or nm) added and subtracted",
     R"man(\fB\-\-compensator\fR \fBred\fR|\fBquarter\fR|\fINM\fR)man",
     R"man(With \fB\-\-michel\-levy\fR: two strips below the field show the colours with
that plate added and subtracted. (For the strip and the table it is an engine
option, below.))man"},
    {OptionGroup::Engine, "--spectrum FILE.csv",
     "a measured lamp: wavelength,power lines, 380 to 780 nm",
     R"man(\fB\-\-spectrum\fR \fIFILE.csv\fR)man",
     R"man(The lamp as measured: lines of \fIwavelength\fR,\fIpower\fR (nm, any unit of
power) rising in wavelength and covering 380 to 780 nm; a first line of
names, blank lines and lines starting with \fB#\fR are skipped. Not with
\fB\-\-illuminant\fR. The spectrum is taken as straight between its points
and integrated over each 1 nm band from 380 to 780 nm; the colours are then
summed every 1 nm, with the observer interpolated from its 5 nm tables by
Sprague's method (CIE 15:2004), so that a narrow line counts at its own
wavelength with its whole power.)man"},
    {OptionGroup::Engine, "--observer 2|10",
     "the CIE 1931 2-degree or CIE 1964 10-degree observer",
     R"man(\fB\-\-observer\fR \fB2\fR|\fB10\fR)man",
     R"man(The CIE 1931 2\-degree (default) or CIE 1964 10\-degree observer.)man"},
    {OptionGroup::Engine, "--polars P",
     "crossed, parallel, or the analyser's angle in degrees;\n"
     "both on a Michel-Levy chart: parallel in a strip below\n"
     "the crossed field",
     R"man(\fB\-\-polars\fR \fBcrossed\fR|\fBparallel\fR|\fIDEGREES\fR|\fBboth\fR)man",
     R"man(The analyser's angle to the polariser, the plate at 45 degrees to the
polariser; crossed by default. \fBboth\fR, on a Michel\-L\('evy chart only,
draws the field between crossed polars and a strip between parallel ones
right below it, at the field's scale.)man"},
    {OptionGroup::Engine, "--compensator C",
     "for the strip and the table: red (551 nm), quarter\n"
     "(147 nm) or a retardation in nm, added to the plate's",
     R"man(\fB\-\-compensator\fR \fBred\fR|\fBquarter\fR|\fINM\fR)man",
     R"man(A compensator plate: the first\-order red plate (551 nm), the quarter\-wave
plate (147 nm) or any retardation from 0 (none) to 10000 nm, added to the
plate's.)man"},
    {OptionGroup::Engine, "--subtract",
     "the compensator's slow direction across the plate's",
     R"man(\fB\-\-subtract\fR)man",
     R"man(The compensator's slow direction across the plate's: its retardation is
subtracted.)man"},
    {OptionGroup::Engine, "--adapt A",
     "none (the CIE RGB chart's equal-energy white, in every\n"
     "space), bradford or cat16: the eye adapted to the lamp",
     R"man(\fB\-\-adapt\fR \fBnone\fR|\fBbradford\fR|\fBcat16\fR)man",
     R"man(Adapt the eye to the lamp, so that the lamp's white shows as white, by the
Bradford transform or CAT16. With \fBnone\fR (default) the chart's white is
the CIE RGB chart's, equal energy, and every space shows it as the classic
CIE RGB profile carries it: XYZ scaling from E to D50, then Bradford from
D50 to D65. Each option then changes only what it names. CIE RGB files
adapted by Bradford or CAT16 embed a profile that carries E to D50 as the
engine does, so a colour\-managed viewer shows them as the sRGB file.)man"},
    {OptionGroup::Engine, "--gamut G",
     "clip, or hue: keep lightness and hue, reduce chroma",
     R"man(\fB\-\-gamut\fR \fBclip\fR|\fBhue\fR)man",
     R"man(Colours outside the output space: each channel clipped (default), or
Oklab lightness and hue kept and chroma reduced by CSS Color 4's gamut
mapping, to within 0.02 of the space's boundary.)man"},
    {OptionGroup::Engine, "--normalise N",
     "max (the largest value from 0 to 2497.5 nm is 1, whatever\n"
     "--range says) or white (the lamp's)",
     R"man(\fB\-\-normalise\fR \fBmax\fR|\fBwhite\fR)man",
     R"man(Scale the table so that the largest value of the chart's range, 0 to
2497.5 nm, is 1 (default), whatever \fB\-\-range\fR asks for, so that a row's
colour never depends on which other rows are asked for; or so that the
lamp's white is 1.)man"},
    {OptionGroup::Engine, "--range A:B:S",
     "retardations from A to B nm (at most 20000) in steps of S,\n"
     "for --table",
     R"man(\fB\-\-range\fR \fISTART\fR:\fISTOP\fR:\fISTEP\fR)man",
     R"man(The retardations of \fB\-\-table\fR, in nm; 0:2497.5:2.5 by default. At
most 100000 steps, each row named by the shortest decimal within a
billionth of a step of it; plate and compensator together reach at most
20000 nm, as far as the engine's 5 nm sums follow the colours.)man"},
    {OptionGroup::Engine, "--as-seen",
     "short for --adapt bradford --gamut hue --normalise white",
     R"man(\fB\-\-as\-seen\fR)man",
     R"man(Short for \fB\-\-adapt bradford \-\-gamut hue \-\-normalise white\fR: the chart
as an eye adapted to its lamp sees it.)man"},
    {OptionGroup::Engine, "--dispersion D",
     "a birefringence that changes with the wavelength: F,D,C\n"
     "(its values at 486.1, 589.3 and 656.3 nm, joined by\n"
     "A + B/l^2 + C/l^4), a file of nm,dn lines, or an\n"
     "illustrative example:zero-near-550 or example:larger-in-blue;\n"
     "the strip and the table show sections of it, a Michel-Levy\n"
     "chart a strip \"anomalous\" below its field",
     R"man(\fB\-\-dispersion\fR \fIF\fR,\fID\fR,\fIC\fR|\fIFILE.csv\fR|\fBexample:zero-near-550\fR|\fBexample:larger-in-blue\fR)man",
     R"man(A birefringence that changes with the wavelength, the cause of anomalous
interference colours (chlorite, zoisite, vesuvianite, melilite): its values
at the Fraunhofer F, D and C lines (486.1, 589.3, 656.3 nm), joined by the
Cauchy\-type form A + B/\(*l^2 + C/\(*l^4; a file of
\fIwavelength\fR,\fIbirefringence\fR lines, straight between them; or one of
two illustrative examples, no measured mineral: a birefringence through 0
near 550 nm (first\-order grey turns ink blue) and one larger in the blue
than in the red. The strip and the table then show sections from 0 to
\fB\-\-thickness\fR, the table's first column their thickness in um; a
Michel\-L\('evy chart shows them in a strip "anomalous" below its field.)man"},
    {OptionGroup::Engine, "--thickness T",
     "the sections' largest thickness in um (default 50);\n"
     "a figure's section, 0.1 to 1000 um (default 30)",
     R"man(\fB\-\-thickness\fR \fIUM\fR)man",
     R"man(The thickest section of \fB\-\-dispersion\fR, 50 um by default; its
retardation stays within 20000 nm at every wavelength. With
\fB\-\-interference\-figure\fR, the section's thickness, 0.1 to 1000 \(mcm, 30 by default.)man"},
    {OptionGroup::Figure, "--interference-figure",
     "a crystal's figure in convergent light instead of the strip",
     R"man(\fB\-\-interference\-figure\fR)man",
     R"man(Write an interference (conoscopic) figure: a section of a crystal in the cone of light
an objective gathers, between the polars, as the Bertrand lens shows it. Each point is one
direction of light, its distance from the centre the sine of its angle to the microscope's
axis over the aperture; the two waves of each direction come from the crystal's indicatrix
(Snell's law from air with n\(*b), their retardation from the path through the section, and
their colour from the engine as the Michel\-L\('evy chart's. As \fB.png\fR the figure alone
with its profile; as \fB.pdf\fR or \fB.svg\fR on an A4 page with its title and settings.)man"},
    {OptionGroup::Figure, "--crystal NAME",
     "quartz (the default), calcite, muscovite or olivine",
     R"man(\fB\-\-crystal\fR \fINAME\fR)man",
     R"man(\fBquartz\fR (uniaxial positive, the default), \fBcalcite\fR (uniaxial negative),
\fBmuscovite\fR (biaxial negative, 2V 37\(de) or \fBolivine\fR (forsterite, biaxial positive,
2V 86\(de), with the refractive indices of \fIdata/crystals.csv\fR and their sources.)man"},
    {OptionGroup::Figure, "--two-v DEG",
     "the crystal's 2Vz in place of its own, 0 to 179 degrees",
     R"man(\fB\-\-two\-v\fR \fIDEG\fR)man",
     R"man(The crystal's optic angle 2Vz, measured across Z, in place of its own: 0 to 179 degrees,
under 90 for a positive crystal, 0 uniaxial positive. Its n\(*b and its birefringence
n\(*g \- n\(*a stay, and n\(*a and n\(*g follow from tan^2 Vz = (1/n\(*a^2 \- 1/n\(*b^2) /
(1/n\(*b^2 \- 1/n\(*g^2) (Nesse, eq. 8.1).)man"},
    {OptionGroup::Figure, "--view V",
     "optic-axis (the default), acute-bisectrix or optic-normal",
     R"man(\fB\-\-view\fR \fBoptic\-axis\fR|\fBacute\-bisectrix\fR|\fBoptic\-normal\fR)man",
     R"man(The direction of the crystal along the microscope's axis: an optic axis, the acute
bisectrix with the optic axial plane east\(enwest, or the optic normal (a flash figure).)man"},
    {OptionGroup::Figure, "--aperture NA",
     "the objective's numerical aperture, 0.05 to 0.95 (0.85)",
     R"man(\fB\-\-aperture\fR \fINA\fR)man",
     R"man(The objective's numerical aperture, 0.05 to 0.95; 0.85 unless told.)man"},
    {OptionGroup::Figure, "--plate P",
     "none, red, quarter or nm: an accessory at 45, slow NE-SW",
     R"man(\fB\-\-plate\fR \fBnone\fR|\fBred\fR|\fBquarter\fR|\fINM\fR)man",
     R"man(An accessory plate in at 45\(de, its slow direction north\-east\(ensouth\-west: the red
plate (551 nm), the quarter\-wave plate (147 nm) or a retardation in nm; none unless told.)man"},
    {OptionGroup::Figure, "--stage DEG",
     "the stage turned anticlockwise by so many degrees",
     R"man(\fB\-\-stage\fR \fIDEG\fR)man",
     R"man(The stage turned anticlockwise, as seen from above, by so many degrees (\-360 to 360).)man"},
    {OptionGroup::Figure, "--tilt DEG",
     "the section tilted about north-south, -60 to 60 degrees",
     R"man(\fB\-\-tilt\fR \fIDEG\fR)man",
     R"man(The section tilted about the north\(ensouth line by \-60 to 60 degrees, the centred direction
leaning east: an off\-centred figure, its melatope or bisectrix moved east by Snell's law.)man"},
    {OptionGroup::Figure, "--size N",
     "the figure's pixels across, 64 to 2048 (512)",
     R"man(\fB\-\-size\fR \fIN\fR)man",
     R"man(The figure's pixels across, 64 to 2048; 512 unless told.)man"},
    {OptionGroup::Photo, "--read-photo FILE",
     "a PNG or JPEG photo through the microscope: its candidates as CSV",
     R"man(\fB\-\-read\-photo\fR \fIFILE.png\fR|\fIFILE.jpg\fR)man",
     R"man(Read the colour of a spot of a photograph taken through the microscope (PNG of 8 bits a
sample, or JPEG; an embedded RGB matrix profile, as cameras and phones write, is converted to
sRGB, and a photo without one is taken as sRGB) and print, as CSV on standard output, the best retardation in each of the
first four orders, nearest first, with its CIEDE2000 distance (lightness weighed half, since the
camera's exposure is unknown), the birefringence at the section's thickness and the minerals that
have it; a last line says how sure the reading is. The chart's colours are the lamp's as the eye
sees them. Without \fB\-\-white\fR the photo is balanced as a camera's automatic white balance
does it (a grey world over its brighter half). Only a model of a camera: real photos may read worse.)man"},
    {OptionGroup::Photo, "--at X,Y",
     "the spot to read, in pixels from the top left",
     R"man(\fB\-\-at\fR \fIX\fR,\fIY\fR)man",
     R"man(The spot to read, in pixels from the photo's top left as it is shown: a JPEG turned upright by its EXIF
orientation, as viewers and the page show it.)man"},
    {OptionGroup::Photo, "--white X,Y",
     "a neutral spot that sets the white balance",
     R"man(\fB\-\-white\fR \fIX\fR,\fIY\fR)man",
     R"man(A neutral spot, such as the background between parallel polars or a high\-order white
grain, that sets the white balance and the white's level.)man"},
    {OptionGroup::Photo, "--spot R",
     "the radius of the disc averaged, 0 to 100 pixels (5)",
     R"man(\fB\-\-spot\fR \fIR\fR)man",
     R"man(The radius of the disc whose colour is averaged at each spot, 0 to 100 pixels; 5 unless told.)man"},
    {OptionGroup::Photo, "--known X,Y:MINERAL",
     "grains of a known mineral at their highest colour,\n"
     "separated by ';': they set the section's thickness",
     R"man(\fB\-\-known\fR \fIX\fR,\fIY\fR:\fIMINERAL\fR[;...])man",
     R"man(Grains of one known mineral, such as \fBquartz\fR, tapped at their highest colour: each one's
first\-order retardation over the mineral's largest birefringence is the section's thickness, as a
practical's "thickness from quartz"; their mean (and spread) is printed and the spot read at it.
Not with \fB\-\-thickness\fR.)man"},
    {OptionGroup::Answer, "--help", "",
     R"man(\fB\-\-help\fR)man",
     R"man(Show a short summary of the options.)man"},
    {OptionGroup::Answer, "--version", "",
     R"man(\fB\-\-version\fR)man",
     R"man(Show the version.)man"},
};
