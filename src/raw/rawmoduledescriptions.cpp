/*
 * Fills the description containers from which the sliders, spin boxes and check boxes of the RAW
 * adjustment dialog are generated. Three constant tables hold one row per control; a container
 * walks its table once while it is constructed, translates the texts, expands the groove gradient
 * or border style and appends one description per row. A row ties an item number, by which
 * controls are found, to a value of the settings record. Ranges and defaults are in display units,
 * and GetDefaultRel converts a default into the record's 0..1 form. Translators have to be
 * installed before a container is built.
 */
#include "rawmoduledescriptions.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"

#include <QCoreApplication>
#include <QStringList>

// Turns the default from display units into its position within iMinimum..iMaximum, the form in
// which the settings record keeps values. For the temperature row that is (5700 - 1000) / (14500 -
// 1000), about 0.35; a range of -100 to 300 with default 0 gives 0.25, and one of 50 to 100 with
// default 100 gives 1. A position has no meaning in an empty range; the rows below keep iMinimum
// under iMaximum and iDefault within the two.
float SRawModuleValueFloatDesc::GetDefaultRel() const { return Helper::MathPos<int>(iMinimum, iMaximum, iDefault); }

namespace
{

// The unit constants are UTF-8 byte strings, which is why the slider constructor decodes pcUnit
// with fromUtf8; reading them as Latin-1 would give several wrong characters in place of one sign.
const char* const kPerMill = GUI::pcUTF8_PER_MILL;
// Used by the hue row alone; the rotation row counts in minutes with the unit ', so its limit of
// 1200 corresponds to 20 degrees.
const char* const kDegree = GUI::pcUTF8_DEGREE;

// Groove gradients; the short form "a-b" or "a-b-c" is spread evenly over the groove.
const char* const kG1 = "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002";
// Dark and light stripes that widen to the right: the first step is 0.05 of the groove, and the
// following ones grow to 0.18 at the end. Drawn for noise reduction, so the coarser stripes lie
// towards the strong end.
const char* const kG2 =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, "
    "stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f";
// Red, green and blue tints up to the middle, then grey and white, so colour runs out towards the
// strong end of the colour noise slider.
const char* const kG3 = "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff";
// The stops of kG2 mirrored, each position being 1 minus its counterpart (0.18 for 0.82, 0.32 for
// 0.68), so the stripes get finer to the right, towards strong sharpening.
const char* const kG4 =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
const char* const kG5 = "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, "
                        "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f";
// The same construction as kG5 with nine narrower bands, 0.11 wide except for the last, which
// takes the remaining 0.12 up to 1. The greys spread further, down to 3f and up to bf.
const char* const kG6 = "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, "
                        "stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 "
                        "#9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, "
                        "stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf";
// Colours fill the first half and neutral greys the second; the aberration slider uses it, whose
// right end stands for strong correction.
const char* const kG7 = "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff";
// kG8 to kG11 share their stop positions (0, 0.5, 0.75, 1) and the run from a neutral tone over
// blue and green to red; they differ in brightness and saturation. This one belongs to the colour
// dynamics slider.
const char* const kG8 = "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f";
// Like kG8 but with fuller blue, green and red, for the intensity slider, whose default of 100 in
// -100..300 sits at the middle, where the first colour is reached.
const char* const kG9 = "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000";
// The dark variant, for the shadows row among the colour sliders.
const char* const kG10 = "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f";
// The bright variant, starting from white, for the matching lights row.
const char* const kG11 = "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f";
// Seven muted tones about a sixth of the groove apart for the hue slider; each channel is either
// 5f or 9f.
const char* const kG12 = "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, "
                         "stop:0.83 #5f9f5f, stop:1.0 #5f5f9f";
// Stop positions of kG2, but the dark and light tones close in on each other to the right, from 3f
// and bf to a plain 7f at the end, so the stripes dissolve as blur increases.
const char* const kG13 =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, "
    "stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f";
// Counterpart to kG13 for the film grain row: positions of kG4, starting at an even 7f and moving
// apart to cf and 2f, so the stripes become both finer and stronger to the right.
const char* const kG14 =
    "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, "
    "stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f";

// Brings both notations of the tables to the long one, the stop list of a Qt style sheet gradient.
// The short notation has bare hex colours, because the # is added here: "1f9f1f-9f9f1f-9f1f1f"
// becomes "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f".
QString gradientStops(const char* stops)
{
    // The gradients are plain ASCII, so Latin-1 decoding is enough here, unlike for the units.
    const QString text = QString::fromLatin1(stops);
    if (text.startsWith(QLatin1String("stop:")))
        return text;
    // A hyphen is free to serve as separator, as hex colours contain none.
    const QStringList colours = text.split(QLatin1Char('-'));
    // Two colours blend over the whole groove, "3f3f3f-bfbfbf" giving "stop:0 #3f3f3f, stop:1
    // #bfbfbf".
    if (colours.size() == 2)
        return QStringLiteral("stop:0 #%1, stop:1 #%2").arg(colours[0], colours[1]);
    // What is left must have three colours, since index 2 is read without a further test; a single
    // colour has to be written as a pair, as in "7f7f7f-7f7f7f" for the aspect row. A fourth
    // colour would be ignored.
    return QStringLiteral("stop:0 #%1, stop:0.5 #%2, stop:1 #%3").arg(colours[0], colours[1], colours[2]);
}

// One slider as plain constants, before translation. Rows are filled by position, and the four
// ints from iMinimum to iMinimumSize stand side by side, so swapping two of them compiles without
// complaint; a member inserted in the middle shifts the values in toneRow and in the table.
struct SSliderRow {
    // Turned into CRawModuleGroupData::EItem by the constructor. The numbering is shared with spin
    // boxes and check boxes, so a number must not appear twice across the three tables: a lookup
    // such as FindControlPrivate returns only the first match.
    int iItem;
    // The value of the settings record that the slider edits. Its number is not the item number:
    // eEXPOSE_EV is item 24 but entry 23 of the record's name table, counted from 0.
    SRawModuleData::EValueFloat eValue;
    // Range and default are in the units shown to the user, not in the 0..1 of the record. With a
    // range of -100..100, a stored 0.75 corresponds to 50.
    int iMinimum;
    int iMaximum;
    int iDefault;
    // Smallest picture size for which the value can be used, the kind of number the panel's
    // IsValueUsable takes. No picture is smaller than -1, the entry for sliders without such a
    // demand.
    int iMinimumSize;
    // Title, end labels and tooltip are source texts for the translation lookup; pcUnit and
    // pcGradient are used untranslated.
    const char* pcTitle;
    const char* pcLeft;
    const char* pcRight;
    // May be the empty string, as in the quality and EV rows, whose numbers carry no unit.
    const char* pcUnit;
    // Either a kG constant with explicit stops or the short form with two or three colours;
    // gradientStops tells them apart.
    const char* pcGradient;
    // A key-like text rather than a finished sentence: the readable tooltip comes from the
    // translation, and without one the key itself is passed on, since translate returns its source
    // text.
    const char* pcTooltip;
};

// Clarity and micro detail each act on the same three tone ranges: these rows
// differ only in item, value, minimum size and tooltip.
enum EToneRange { eSHADOWS, eMIDTONES, eLIGHTS };
// Indexed by EToneRange, so titles and gradients have to keep the order shadows, midtones, lights.
// The texts are only marked for the translation tools here and looked up in the slider
// constructor, so their context has to be the one used there.
constexpr const char* kToneTitles[] = {QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
                                       QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"),
                                       QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter")};
// Each range blends within its own part of the grey scale, and neighbours meet: 1f to 3f, 3f to
// bf, bf to ef.
constexpr const char* kToneGradients[] = {"1f1f1f-3f3f3f", "3f3f3f-bfbfbf", "bfbfbf-efefef"};
// Used by the tone rows through toneRow; rows written out in full repeat the same literal. Both
// find the same translation, because context and text are equal.
constexpr const char* kWeak = QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach");
constexpr const char* kStrong = QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark");

// Builds a row for one tone range. The scale is 0 to 200 percent with 100 in the middle, so the
// default is 0.5 in the record and the slider can move equally far towards weak and strong.
// `range` is used as an index without a check and must be one of the three enumerators.
constexpr SSliderRow toneRow(int item, SRawModuleData::EValueFloat value, int minimumSize, EToneRange range,
                             const char* tooltip)
{
    // Filled by position in the order of SSliderRow's members; a change to that order has to be
    // repeated here.
    return {item,   value, 0, 200, 100, minimumSize, kToneTitles[range], kWeak, kStrong, "%", kToneGradients[range],
            tooltip};
}

// One row per slider; together with the three spin boxes the 83 rows cover the 86 float values
// once each. Rows are not indexed by item: item 5 is the second row and item 31 stands after 33,
// so a search has to compare iItem. The numbers 1 to 3, 79 and 90 belong to the other two tables,
// and 4, 64 and 68 occur in none of them. A default need not be zero: zoom has 1000 in a range of
// 500 to 1500, which is 0.5 in the record.
const SSliderRow kSliderRows[] = {
    {0, SRawModuleData::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"), "K", kG1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {5, SRawModuleData::eDENOISE_QUALITY, 1, 10, 3, 10, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "), "", "1f9f1f-9f9f1f-9f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {6, SRawModuleData::eDENOISE_NOISE, 0, 1000, 0, 10,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), kPerMill, kG2,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {7, SRawModuleData::eDENOISE_COLOR, 0, 100, 0, 50,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbrauschen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", kG3,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
    {8, SRawModuleData::eDENOISE_COLORCLOUDS, 0, 100, 0, 250,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "3f3f3f-bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {9, SRawModuleData::eDENOISE_BANDING, 0, 100, 0, 500, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "3f3f3f-bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {10, SRawModuleData::eDENOISE_SMOOTH, 0, 1000, 0, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"), kPerMill, "7f7f7f-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {11, SRawModuleData::eDENOISE_HOTPIXEL, 0, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), kPerMill, "efefef-7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {12, SRawModuleData::eDENOISE_SHARPEN, 0, 1000, 0, 10,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), kPerMill, kG4,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {13, SRawModuleData::eCOLORBALANCE_CR, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), "%", "00ffff-7f7f7f-ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {14, SRawModuleData::eCOLORBALANCE_MG, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), "%", "ff00ff-7f7f7f-00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {15, SRawModuleData::eCOLORBALANCE_YB, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"), "%", "ffff00-7f7f7f-0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {16, SRawModuleData::eCOLORBALANCE_WHITE, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "9f9f9f-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {17, SRawModuleData::eCOLORBALANCE_WHITE_CR, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "7fdfdf-df7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {18, SRawModuleData::eCOLORBALANCE_WHITE_MG, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "df7fdf-7fdf7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {19, SRawModuleData::eCOLORBALANCE_WHITE_YB, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "dfdf7f-7f7fdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {20, SRawModuleData::eCOLORBALANCE_BLACK, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "000000-5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {21, SRawModuleData::eCOLORBALANCE_BLACK_CR, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "1f5f5f-5f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {22, SRawModuleData::eCOLORBALANCE_BLACK_MG, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "5f1f5f-1f5f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {23, SRawModuleData::eCOLORBALANCE_BLACK_YB, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "5f5f1f-1f1f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {24, SRawModuleData::eEXPOSE_EV, -10, 10, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-10 EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "10 EV"), "", "0f0f0f-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV")},
    {25, SRawModuleData::eEXPOSE_EV_FINE, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "EV Feinheit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-1 EV"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "1 EV"), "%", "5f5f5f-9f9f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV Feinheit")},
    {26, SRawModuleData::eEXPOSE_BRILLIANCE, 0, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"), "%", "7f7f7f-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {27, SRawModuleData::eEXPOSE_GAMMA, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "0f0f0f-efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {28, SRawModuleData::eEXPOSE_DYN_BRIGHTNESS, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "2f2f2f-cfcfcf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {29, SRawModuleData::eEXPOSE_CONTRAST, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", "7f7f7f-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {30, SRawModuleData::eEXPOSE_SHADOWS, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%", "000000-bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {32, SRawModuleData::eEXPOSE_BALANCE_SHADOWS, 0, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", "3f3f3f-000000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
    {33, SRawModuleData::eEXPOSE_BALANCE_LIGHTS, 0, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter normalisieren"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", "c0c0c0-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
    {31, SRawModuleData::eEXPOSE_LIGHTS, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "%", "404040-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {34, SRawModuleData::eEXPOSE_BLACKPOINT, 0, 50, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), "%", "000000-7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {35, SRawModuleData::eEXPOSE_WHITEPOINT, 50, 100, 100, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"), "%", "808080-ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {36, SRawModuleData::eDETAIL_CLARITY, -100, 300, 0, 500,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"), "%", kG5,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    toneRow(37, SRawModuleData::eDETAIL_CLARITY_SHADOWS, 500, eSHADOWS,
            QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")),
    toneRow(38, SRawModuleData::eDETAIL_CLARITY_MIDTONES, 500, eMIDTONES,
            QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")),
    toneRow(39, SRawModuleData::eDETAIL_CLARITY_LIGHTS, 500, eLIGHTS,
            QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")),
    {40, SRawModuleData::eDETAIL_MICRODETAIL, -100, 300, 0, 50,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", kG6,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    toneRow(41, SRawModuleData::eDETAIL_MICRODETAIL_SHADOWS, 50, eSHADOWS,
            QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer",
                              "tooltip Raw Adjust Window Detail Mikrodetails Schatten")),
    toneRow(42, SRawModuleData::eDETAIL_MICRODETAIL_MIDTONES, 50, eMIDTONES,
            QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer",
                              "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")),
    toneRow(43, SRawModuleData::eDETAIL_MICRODETAIL_LIGHTS, 50, eLIGHTS,
            QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer",
                              "tooltip Raw Adjust Window Detail Mikrodetails Lichter")),
    {44, SRawModuleData::eCOLOR_CA_GREEN, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     kPerMill, "bf3fbf-7f7f7f-3fbf3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {45, SRawModuleData::eCOLOR_CA_BLUE, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     kPerMill, "bfbf3f-7f7f7f-3f3fbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {46, SRawModuleData::eCOLOR_CA_RED, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     kPerMill, "3fbfbf-7f7f7f-bf3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {47, SRawModuleData::eCOLOR_ABERRATION, 0, 100, 0, 30,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", kG7,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {48, SRawModuleData::eCOLOR_DYNAMIC, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", kG8,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {49, SRawModuleData::eCOLOR_INTENSITY, -100, 300, 100, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", kG9,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {50, SRawModuleData::eCOLOR_SHADOWS, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%", kG10,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {51, SRawModuleData::eCOLOR_LIGHTS, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "%", kG11,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {52, SRawModuleData::eCOLOR_GAMMA_RED, 0, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", "7f7f7f-ef3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Rot")},
    {53, SRawModuleData::eCOLOR_GAMMA_GREEN, 0, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", "7f7f7f-3fef3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Grün")},
    {54, SRawModuleData::eCOLOR_GAMMA_BLUE, 0, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gamma Blau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "max"), "%", "7f7f7f-3f3fef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Gamma Blau")},
    {55, SRawModuleData::eCOLOR_HUE, -180, 180, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwinkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-180"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "180"), kDegree, kG12,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbwinkel")},
    {56, SRawModuleData::ePALETTE_RED, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {57, SRawModuleData::ePALETTE_ORANGE, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-ff7f00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {58, SRawModuleData::ePALETTE_YELLOW, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-ffff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {59, SRawModuleData::ePALETTE_GREEN, -100, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {60, SRawModuleData::ePALETTE_CYAN, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-007fff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {61, SRawModuleData::ePALETTE_BLUE, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {62, SRawModuleData::ePALETTE_PURPLE, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-7f00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {63, SRawModuleData::ePALETTE_MAGENTA, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-ff00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {65, SRawModuleData::eDISTORTION_VIGNETTE, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), kPerMill, "0f0f0f-efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {66, SRawModuleData::eDISTORTION_LENS, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"), kPerMill, "bfbfbf-3f3f3f-bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {67, SRawModuleData::eDISTORTION_ROTATE, -1200, 1200, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "'", "7f7f7f-ffffff-7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {69, SRawModuleData::eDISTORTION_VERTICAL, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"), kPerMill, "3f3f3f-bfbfbf-3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {70, SRawModuleData::eDISTORTION_HORIZONTAL, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), kPerMill, "3f3f3f-bfbfbf-3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {71, SRawModuleData::eDISTORTION_ZOOM, 500, 1500, 1000, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"), kPerMill, "efefef-7f7f7f-efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {72, SRawModuleData::eDISTORTION_TRAPEZV, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), kPerMill, "3f3f3f-bfbfbf-3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {73, SRawModuleData::eDISTORTION_TRAPEZH, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), kPerMill, "3f3f3f-bfbfbf-3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {74, SRawModuleData::eDISTORTION_STRETCHH, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), kPerMill, "2f2f2f-dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {75, SRawModuleData::eDISTORTION_STRETCHV, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), kPerMill, "2f2f2f-dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {76, SRawModuleData::eDISTORTION_ASPECT, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"), kPerMill, "7f7f7f-7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {77, SRawModuleData::eDISTORTION_SCROLLH, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "), kPerMill, "bfbfbf-3f3f3f-bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {78, SRawModuleData::eDISTORTION_SCROLLV, -1000, 1000, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), kPerMill, "bfbfbf-3f3f3f-bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {80, SRawModuleData::eFX_FOG, 0, 100, 0, 250, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "%", "8f8f8f-5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {81, SRawModuleData::eFX_HIGHLIGHTS, 0, 100, 0, 20,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "dfdfdf-7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {82, SRawModuleData::eFX_GAUSS_BLUR, 0, 100, 0, 50,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gauss-Blur"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "aus"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", kG13,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Gauss-Blur")},
    {83, SRawModuleData::eFX_AURA, 0, 100, 0, 50, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aura"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "keine"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Aura")},
    {84, SRawModuleData::eFX_SEPIA, 0, 100, 0, -1, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", "7f7f7f-af976f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {85, SRawModuleData::eFX_GRAIN, 0, 100, 0, 20, QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "%", kG14,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {86, SRawModuleData::eFX_ND_TOP, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "1f1f1f-7f7f7f-dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {87, SRawModuleData::eFX_ND_BOTTOM, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "1f1f1f-7f7f7f-dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {88, SRawModuleData::eFX_ND_LEFT, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "1f1f1f-7f7f7f-dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {89, SRawModuleData::eFX_ND_RIGHT, -100, 100, 0, -1,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"),
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "%", "1f1f1f-7f7f7f-dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
};

// One spin box. It has no texts to translate, as the tooltip is shared and set in the constructor.
// As in SSliderRow, the neighbouring ints are told apart by position alone.
struct SSpinBoxRow {
    int iItem;
    SRawModuleData::EValueFloat eValue;
    int iMinimum;
    int iMaximum;
    // In the three rows the default is the upper limit 255, which is 1.0 in the record; a cleared
    // record holds 0.0, the other end of the range.
    int iDefault;
    int iMinimumSize;
    // Goes into the style sheet as it stands and therefore needs its leading #, unlike the colours
    // in the short gradient form.
    const char* pcBorderColour;
};

// The three channels of the white balance differ in item, value and border colour only. Their
// items 1 to 3 follow the temperature slider, which is item 0.
const SSpinBoxRow kSpinBoxRows[] = {
    {1, SRawModuleData::eWHITEBALANCE_RED, 0, 255, 255, -1, "#bf2f2f"},
    {2, SRawModuleData::eWHITEBALANCE_GREEN, 0, 255, 255, -1, "#1f6f1f"},
    {3, SRawModuleData::eWHITEBALANCE_BLUE, 0, 255, 255, -1, "#3f3fdf"},
};

// One check box. There is no range, since a switch is stored as 0 or 1 in its own slot, and there
// are no end labels or gradient.
struct SCheckBoxRow {
    int iItem;
    // Numbered apart from the float values: number 0 is eDISTORTION_AUTOFIT here and
    // eWHITEBALANCE_TEMPERATURE among the floats, so the two enumerations must not be mixed
    // through int.
    SRawModuleData::EValueBool eValue;
    // The default itself, needing no conversion such as GetDefaultRel.
    bool bDefault;
    // Same meaning as in SSliderRow; both rows have -1.
    int iMinimumSize;
    const char* pcTitle;
    const char* pcTooltip;
};

// Auto-fit is on by default although SRawModuleData::Clr switches it off, so a cleared record and
// a default record differ in this switch too. The texts are marked under the check box context and
// not the slider one, matching the constructor that looks them up.
const SCheckBoxRow kCheckBoxRows[] = {
    {79, SRawModuleData::eDISTORTION_AUTOFIT, true, -1,
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window DistortionAutofit")},
    {90, SRawModuleData::ePANORAMA_MODE, false, -1,
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode")},
};

// Looks a marked text up at run time. QT_TRANSLATE_NOOP leaves the literal as it is and only lets
// the translation tools collect it, so the context given here has to be the one in the macro.
// Context and text must match exactly: "hoch" and "hoch " with a trailing space are two entries.
// The source is read as UTF-8, which keeps the umlauts, and comes back unchanged when no
// translation is found.
QString translated(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

} // namespace

// Turns the slider table into descriptions in table order. The strings are finished at
// construction, and nothing here translates them again after a language change. The row for item
// 0, for example, becomes a description with range 1000..14500, default 5700, unit K and the stops
// of kG1.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer(QObject* parent)
    : CRawModuleDescContainer<SRawModuleSliderDesc>(parent)
{
    // Must equal the context in the QT_TRANSLATE_NOOP marks of kSliderRows, kToneTitles, kWeak and
    // kStrong; otherwise the lookup fails and the German source texts remain.
    const char* const context = "CRawModuleSliderDescContainer";
    for (const SSliderRow& row : kSliderRows) {
        // The part common to float descriptions. The minimum size comes before the value here, the
        // reverse of their order in the row. The item is a plain int in the table, so the cast is
        // unchecked and a number outside EItem would go through unnoticed.
        const SRawModuleValueFloatDescBase value(CRawModuleGroupData::EItem(row.iItem), row.iMinimumSize, row.eValue);
        // Range and default are handed on in display units. Four texts are translated, while the
        // unit is merely decoded and the gradient expanded.
        Append(SRawModuleSliderDesc(value, row.iMinimum, row.iMaximum, row.iDefault, translated(context, row.pcTitle),
                                    translated(context, row.pcLeft), translated(context, row.pcRight),
                                    QString::fromUtf8(row.pcUnit), gradientStops(row.pcGradient),
                                    translated(context, row.pcTooltip)));
    }
}

// Does for spin boxes what the slider constructor does, without labels and gradients: each
// description gets the value part, the range, a style sheet and the common tooltip.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer(QObject* parent)
    : CRawModuleDescContainer<SRawModuleSpinBoxDesc>(parent)
{
    // Looked up once before the loop, because the three boxes have the same text. Marking and
    // lookup stand together here, so the context appears twice and both have to agree.
    const QString tooltip =
        translated("CRawModuleSpinBoxDescContainer",
                   QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe"));
    for (const SSpinBoxRow& row : kSpinBoxRows) {
        const SRawModuleValueFloatDescBase value(CRawModuleGroupData::EItem(row.iItem), row.iMinimumSize, row.eValue);
        // For the red box this yields "QSpinBox { border-style: solid; border-width: 2px;
        // border-color: #bf2f2f; }". The selector limits the border to spin boxes, so widgets of
        // other kinds below the styled one are not affected.
        const QString style = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                  .arg(QLatin1String(row.pcBorderColour));
        Append(SRawModuleSpinBoxDesc(value, row.iMinimum, row.iMaximum, row.iDefault, style, tooltip));
    }
}

// Fills the container with the two switches. The value part is the bool variant, which ties an
// item to an EValueBool, and the default is passed on as it is.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer(QObject* parent)
    : CRawModuleDescContainer<SRawModuleCheckBoxDesc>(parent)
{
    // A context of its own: a text that also occurs under the slider context would need a separate
    // translation here.
    const char* const context = "CRawModuleCheckBoxDescContainer";
    for (const SCheckBoxRow& row : kCheckBoxRows) {
        const SRawModuleValueBoolDescBase value(CRawModuleGroupData::EItem(row.iItem), row.iMinimumSize, row.eValue);
        Append(SRawModuleCheckBoxDesc(value, row.bDefault, translated(context, row.pcTitle),
                                      translated(context, row.pcTooltip)));
    }
}

// Only hands the parent to QObject; a parent that is not null deletes this object along with
// itself, while without one the creator stays responsible.
CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent) : QObject(parent) {}
