// Style-sheet templates: token replacement for the colour schemes, the main
// template and the shared button styles.
#include "hdrmainwindow.h"

#include "VX_settings.h"

#include <QFile>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace
{
// Token groups, as callers name them in their bit mask.
enum EGroup : int {
    // The values are single bits, so a caller can combine groups with a bitwise or. A group whose
    // bit is missing from the mask keeps its tokens in the text.
    eBACKGROUND = 0x1,
    eBORDERCOLOR = 0x2,
    eBOXCOLOR = 0x4,
    eBORDERRADIUS = 0x8,
    eTEXTCOLOR = 0x10,
    eMAINCOLOR = 0x20,
    ePROBARTEXT = 0x40,
    eSELECTCOLOR = 0x80,
    // This bit changes no text. It makes ReplaceStyleSheetCodefromColor hand colours to the engine
    // through SetEngineColours, and since 0x7FFFFFFF contains it, a call with that mask recolours
    // the engine too.
    eENGINECOLORS = 0x8000000,
};

// One placeholder and the two factors by which the scheme colour is multiplied: `bright` when the
// mean of the channels is above 127, `dark` otherwise.
struct SColourToken {
    const char* token;
    int group;
    float bright;
    float dark;
};

// Within a group the stepped tokens come before their plain token, so that a
// plain token never swallows the start of a stepped one.
const SColourToken kColourTokens[] = {
    {"STYLE_BACKGROUND+9", eBACKGROUND, 0.89f, 1.00f},   {"STYLE_BACKGROUND+6", eBACKGROUND, 0.86f, 0.80f},
    {"STYLE_BACKGROUND+5", eBACKGROUND, 0.85f, 0.65f},   {"STYLE_BACKGROUND+4", eBACKGROUND, 0.84f, 0.60f},
    {"STYLE_BACKGROUND+3", eBACKGROUND, 0.83f, 0.55f},   {"STYLE_BACKGROUND+2", eBACKGROUND, 0.82f, 0.50f},
    {"STYLE_BACKGROUND+1", eBACKGROUND, 0.81f, 0.45f},   {"STYLE_BACKGROUND", eBACKGROUND, 0.80f, 0.40f},
    {"STYLE_BORDERCOLOR+3", eBORDERCOLOR, 0.73f, 0.38f}, {"STYLE_BORDERCOLOR+2", eBORDERCOLOR, 0.72f, 0.37f},
    {"STYLE_BORDERCOLOR+1", eBORDERCOLOR, 0.71f, 0.36f}, {"STYLE_BORDERCOLOR", eBORDERCOLOR, 0.70f, 0.25f},
    {"STYLE_BOXCOLOR+1", eBOXCOLOR, 0.91f, 0.51f},       {"STYLE_BOXCOLOR-1", eBOXCOLOR, 0.89f, 0.49f},
    {"STYLE_BOXCOLOR", eBOXCOLOR, 0.90f, 0.50f},         {"STYLE_TEXTCOLOR-9", eTEXTCOLOR, 0.31f, 1.55f},
    {"STYLE_TEXTCOLOR-8", eTEXTCOLOR, 0.32f, 1.60f},     {"STYLE_TEXTCOLOR-4", eTEXTCOLOR, 0.36f, 1.80f},
    {"STYLE_TEXTCOLOR-1", eTEXTCOLOR, 0.39f, 1.95f},     {"STYLE_TEXTCOLOR+1", eTEXTCOLOR, 0.41f, 2.05f},
    {"STYLE_TEXTCOLOR+2", eTEXTCOLOR, 0.42f, 2.10f},     {"STYLE_TEXTCOLOR", eTEXTCOLOR, 0.40f, 2.00f},
    {"STYLE_MAINCOLOR-2", eMAINCOLOR, 0.98f, 0.78f},     {"STYLE_MAINCOLOR-1", eMAINCOLOR, 0.99f, 0.79f},
    {"STYLE_MAINCOLOR+1", eMAINCOLOR, 1.01f, 0.81f},     {"STYLE_MAINCOLOR+2", eMAINCOLOR, 1.02f, 0.82f},
    {"STYLE_MAINCOLOR+3", eMAINCOLOR, 1.03f, 0.83f},     {"STYLE_MAINCOLOR+5", eMAINCOLOR, 1.15f, 0.93f},
    {"STYLE_MAINCOLOR", eMAINCOLOR, 1.00f, 0.80f},
};

// Corner radii: round design, square.
const char* const kRadiusTokens[][3] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Font sizes for the indices 0, 1 and 2.
const char* const kFontTokens[][4] = {
    {"STYLE_FONTSIZEMENU", "11px", "14px", "16px"},
    {"STYLE_FONTSIZETOOLTIP", "10px", "11px", "12px"},
    {"STYLE_FONTSIZEHEADLINE", "10px", "12px", "14px"},
    {"STYLE_FONTSIZESPINBOX", "11px", "12px", "13px"},
};

// Channels in the range 0 to 255.
struct SScheme {
    int red, green, blue;
};
// The index is the style code, so the order must match the codes stored by the settings. Of these
// seven, {191, 191, 191} alone has a mean above 127 and takes the bright factors.
const SScheme kSchemes[] = {{88, 85, 101}, {100, 97, 75}, {101, 101, 101}, {191, 191, 191},
                            {79, 79, 100}, {100, 69, 69}, {100, 84, 70}};
// Stands in for a style code that is neither an index of kSchemes nor 99. It has the same values
// as the last entry above.
const SScheme kOtherScheme = {100, 84, 70};

// Single-precision product, truncated toward zero, clamped to a byte.
int ScaledChannel(int channel, float factor)
{
    // The clamp keeps a bright result inside its own byte: 127 * 2.10 gives 266 and becomes 255.
    // Unclamped, it would carry into the neighbouring channel when RGBToHexString packs the three.
    return std::clamp(static_cast<int>(static_cast<float>(channel) * factor), 0, 255);
}

// The engine's colours take the product unclamped; their factors never exceed 1.
int EngineColour(int red, int green, int blue, float factor)
{
    // Channels must already lie in 0 to 255, as nothing here stops a larger one from spilling
    // over. For {101, 101, 101} and 0.8 each channel is 80.8, cut to 80, which gives 0x505050.
    const auto c = [factor](int v) { return static_cast<int>(static_cast<float>(v) * factor); };
    return (c(red) << 16) + (c(green) << 8) + c(blue);
}

// Replaces each occurrence, matching case. Colour tokens are written without the leading hash
// sign, which stays in the template, so `value` has to be bare hex digits.
void ReplaceToken(QString& text, const char* token, const QString& value) { text.replace(QLatin1String(token), value); }

// Walks the whole table and replaces the tokens of one group. The table order has to be kept while
// doing so, because the replacements run one after another on the same text.
void ReplaceColourGroup(QString& text, int group, int red, int green, int blue, bool bright)
{
    // Integer mean, used for text so that it stays neutral whatever the scheme's hue. {88, 85,
    // 101} gives 274 / 3 = 91, and the dark factor 2.00 turns that into 182, or b6b6b6.
    const int grey = (red + green + blue) / 3;
    for (const SColourToken& t : kColourTokens) {
        if (t.group != group)
            continue;
        // Dark text factors lie above 1 and bright ones below, so text moves away from the
        // background in both cases.
        const float f = bright ? t.bright : t.dark;
        ReplaceToken(text, t.token,
                     group == eTEXTCOLOR ? HDRMainWindow::RGBToHexString(grey, grey, grey, f)
                                         : HDRMainWindow::RGBToHexString(red, green, blue, f));
    }
}

// Passes the scheme to the engine as packed 0xRRGGBB numbers, for what is not drawn through style
// sheets. It affects the whole engine, not one widget.
void SetEngineColours(int red, int green, int blue, bool bright)
{
    // These three factor pairs repeat the table's STYLE_BACKGROUND+3, STYLE_MAINCOLOR and
    // STYLE_BACKGROUND. Change them together, or engine-drawn parts no longer match the style
    // sheets.
    VX_UI_SetButtonBackgroundColor(EngineColour(red, green, blue, bright ? 0.83f : 0.55f));
    VX_UI_SetButtonHoverColor(EngineColour(red, green, blue, bright ? 1.0f : 0.8f));
    VX_UI_SetBackgroundColor(EngineColour(red, green, blue, bright ? 0.8f : 0.4f));
    VX_UI_SetHighlightColor(0xFFFFFF);
    VX_UI_SetHighlightOpacity(0.09f);
    // Line, fill and border are fixed greys that depend on brightness alone, not on the scheme's
    // hue.
    VX_UI_SetLineColor(bright ? 0x5F5F5F : 0xAFAFAF);
    VX_UI_SetFillColor(bright ? 0x7F7F7F : 0x9F9F9F);
    VX_UI_SetBorderColor(bright ? 0x4F4F4F : 0x2F2F2F);
}

// One push-button template of six states; `normal` is the state at rest.
QString ButtonTemplate(const QString& normal, const QString& disabled, const QString& hover,
                       const QString& hoverChecked, const QString& checked, const QString& pressed)
{
    // Appended directly to each state's declarations, so each argument must end with a semicolon.
    // The token is resolved later, to 5px for the round design or 1px for the square one.
    const QString radius = QStringLiteral("border-radius: STYLE_BORDERRADIUS-1; ");
    // The order of the rules matters: between selectors of equal weight the later one wins, so
    // pressed, coming last, overrides hover and checked. The hover:checked rule names two states
    // and therefore outweighs the single-state rules wherever it stands.
    return QStringLiteral("QPushButton { ") + normal + radius + QStringLiteral("} ") +
           QStringLiteral("QPushButton:disabled { ") + disabled + radius + QStringLiteral("} ") +
           QStringLiteral("QPushButton:hover { ") + hover + radius + QStringLiteral("} ") +
           QStringLiteral("QPushButton:hover:checked { ") + hoverChecked + radius + QStringLiteral("} ") +
           QStringLiteral("QPushButton:checked { ") + checked + radius + QStringLiteral("} ") +
           QStringLiteral("QPushButton:pressed { ") + pressed + radius + QStringLiteral("} ");
}

// A vertical gradient from `top` to `bottom`. Both may be fixed colours or tokens with their hash
// sign; tokens stay in the text until ReplaceStyleSheetCodes runs over the finished template.
QString Gradient(const char* top, const char* bottom)
{
    return QStringLiteral("background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); ")
        .arg(QLatin1String(top), QLatin1String(bottom));
}

// The border shorthand must precede border-color, because in CSS a shorthand that follows would
// reset the colour.
QString BorderGradient(const char* top, const char* bottom)
{
    return QStringLiteral("border: 1px solid; border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                          "stop:1 %2); ")
        .arg(QLatin1String(top), QLatin1String(bottom));
}

const QString kTextPlus1 = QStringLiteral("color: #STYLE_TEXTCOLOR+1; ");

// The cancel/red and apply/green styles: fixed faces at rest, scheme colours otherwise.
QString FixedFaceButton(const char* faceTop, const char* faceBottom)
{
    // Arguments follow ButtonTemplate's order: rest, disabled, hover, hover and checked, checked,
    // pressed. At rest just the text colour and the corner radius depend on the scheme, so the red
    // or green face looks the same in all of them.
    return ButtonTemplate(Gradient(faceTop, faceBottom) + BorderGradient("#1f1f1f", "#3f3f3f") + kTextPlus1,
                          Gradient("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5") +
                              BorderGradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3") +
                              QStringLiteral("color: #STYLE_TEXTCOLOR-4; "),
                          Gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1") +
                              QStringLiteral("border: 1px solid #STYLE_MAINCOLOR+3; ") + kTextPlus1,
                          Gradient("#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3") +
                              QStringLiteral("border: 1px solid #STYLE_MAINCOLOR+3; ") + kTextPlus1,
                          Gradient("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1") +
                              QStringLiteral("border: 1px solid #STYLE_MAINCOLOR; ") + kTextPlus1,
                          Gradient("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1") +
                              BorderGradient("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3") + kTextPlus1);
}

// The RGB and select-colour styles: a plain face at rest.
QString PlainFaceButton(const QString& face)
{
    // `face` appears in the rest state alone; the other five use scheme colours. It may be a
    // literal colour or a token, since it is inserted before any token is replaced.
    return ButtonTemplate(QStringLiteral("background-color: %1; border: 1px solid #STYLE_BACKGROUND+5; ").arg(face) +
                              kTextPlus1,
                          QStringLiteral("background-color: #STYLE_BACKGROUND+6; border: 1px solid "
                                         "#STYLE_BACKGROUND+6; color: #STYLE_TEXTCOLOR-4; "),
                          QStringLiteral("background-color: #STYLE_MAINCOLOR+1; border: 1px solid "
                                         "#STYLE_MAINCOLOR+1; ") +
                              kTextPlus1,
                          QStringLiteral("background-color: #STYLE_MAINCOLOR+3; border: 1px solid "
                                         "#STYLE_MAINCOLOR+1; ") +
                              kTextPlus1,
                          QStringLiteral("background-color: #STYLE_MAINCOLOR+1; border: 1px solid "
                                         "#STYLE_MAINCOLOR; ") +
                              kTextPlus1,
                          QStringLiteral("background-color: #STYLE_MAINCOLOR-1; border: 1px solid "
                                         "#STYLE_MAINCOLOR-1; ") +
                              kTextPlus1);
}
} // namespace

// Scales the colour and returns six lower-case hex digits without a hash sign.
QString HDRMainWindow::RGBToHexString(int red, int green, int blue, float factor)
{
    // {88, 85, 101} with factor 0.40 gives 35, 34 and 40, packed as 0x232228.
    const int value =
        (ScaledChannel(red, factor) << 16) + (ScaledChannel(green, factor) << 8) + ScaledChannel(blue, factor);
    // Padding with zeros to six digits is needed for colours with little or no red: 0x0000ff would
    // otherwise come out as "ff", which is no valid colour.
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
}

// The same scaling as RGBToHexString, but as a decimal list such as "202,202,202". There is no
// rgb() around it; the template has to supply that.
QString HDRMainWindow::RGBToString(int red, int green, int blue, float factor)
{
    return QString::asprintf("%d,%d,%d", ScaledChannel(red, factor), ScaledChannel(green, factor),
                             ScaledChannel(blue, factor));
}

// Works on its own copy of the text and replaces the tokens of the groups named in the mask. No
// group's token occurs inside another group's, and the inserted values contain no tokens, so the
// order of the groups is free.
QString HDRMainWindow::ReplaceStyleSheetCodefromColor(QString text, int red, int green, int blue, bool roundDesign,
                                                      int groups)
{
    const int grey = (red + green + blue) / 3;
    // Decides between the two factor columns for all groups: a mean of 127 is still dark, 128 is
    // bright.
    const bool bright = grey > 127;
    if (groups & eBACKGROUND)
        ReplaceColourGroup(text, eBACKGROUND, red, green, blue, bright);
    if (groups & eBORDERCOLOR)
        ReplaceColourGroup(text, eBORDERCOLOR, red, green, blue, bright);
    // A side effect on the engine rather than on the text. A caller that wants nothing but the
    // text converted must leave this bit out.
    if (groups & eENGINECOLORS)
        SetEngineColours(red, green, blue, bright);
    if (groups & eBOXCOLOR)
        ReplaceColourGroup(text, eBOXCOLOR, red, green, blue, bright);
    if (groups & ePROBARTEXT)
        ReplaceToken(text, "STYLE_PROBARTEXTCOL", bright ? QStringLiteral("212121") : QStringLiteral("f1e7df"));
    if (groups & eTEXTCOLOR) {
        ReplaceColourGroup(text, eTEXTCOLOR, red, green, blue, bright);
        // Uses the same factors as the plain STYLE_TEXTCOLOR, so both notations yield one colour;
        // for {191, 191, 191} that is 76,76,76.
        ReplaceToken(text, "STYLE_TEXTRGBCOLOR", RGBToString(grey, grey, grey, bright ? 0.40f : 2.00f));
    }
    if (groups & eSELECTCOLOR)
        ReplaceToken(text, "STYLE_SELECTCOLOR", bright ? QStringLiteral("7fff7f") : QStringLiteral("57af57"));
    if (groups & eMAINCOLOR)
        ReplaceColourGroup(text, eMAINCOLOR, red, green, blue, bright);
    // The inserted radius already carries its unit, so a template must not add px after the token.
    if (groups & eBORDERRADIUS)
        for (const auto& radius : kRadiusTokens)
            ReplaceToken(text, radius[0], QLatin1String(roundDesign ? radius[1] : radius[2]));
    return text;
}

// Returns a template, not a finished style sheet: its STYLE_ tokens must still go through
// ReplaceStyleSheetCodes. The two sizes are in pixels.
QString HDRMainWindow::MessageBoxStyleTemplate(int buttonMinWidth, int buttonMinHeight)
{
    return QStringLiteral(
               "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton "
               "{ min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
               "stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, "
               "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
               "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); "
               "border-radius: STYLE_BORDERRADIUS-1; border: 1px solid #STYLE_MAINCOLOR+3; }")
        .arg(buttonMinWidth)
        .arg(buttonMinHeight);
}

// Resolves every known token for the current style members, so these must be set before the call.
// The result is a snapshot; text converted earlier does not follow a later change of scheme.
QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int groups)
{
    // Every group runs whatever the caller names: the result is the same text.
    Q_UNUSED(groups);
    SScheme scheme = kOtherScheme;
    bool roundDesign = false;
    // Built-in codes take their colour from kSchemes and ignore m_iStyleColor and m_bStyleBorder,
    // so they keep square corners.
    if (m_iStyleCode >= 0 && m_iStyleCode < int(std::size(kSchemes))) {
        scheme = kSchemes[m_iStyleCode];
    } else if (m_iStyleCode == 99) {
        // Code 99 is the user's own colour, unpacked from 0xRRGGBB: 0x635F67 becomes 99, 95 and
        // 103.
        scheme = {(m_iStyleColor >> 16) & 0xFF, (m_iStyleColor >> 8) & 0xFF, m_iStyleColor & 0xFF};
        roundDesign = m_bStyleBorder;
    }
    text = ReplaceStyleSheetCodefromColor(text, scheme.red, scheme.green, scheme.blue, roundDesign, 0x7FFFFFFF);
    // Column 0 holds the token, hence the offset of one: index 1 gives the menu 14px. With an
    // index outside 0 to 2 the font tokens stay in the text.
    if (m_iStyleFontSize >= 0 && m_iStyleFontSize <= 2)
        for (const auto& font : kFontTokens)
            ReplaceToken(text, font[0], QLatin1String(font[1 + m_iStyleFontSize]));
    return text;
}

// The style template lives in the library's resources.
static void RegisterStyleTemplate() { Q_INIT_RESOURCE(styles); }

// Loads the main template, resolves it and applies it to the window. The engine's colours are
// updated on the way, as part of ReplaceStyleSheetCodes.
void HDRMainWindow::setStyleSheetFromCSS()
{
    // Must come before the file is opened, because resources linked in from a static library are
    // not found under ":/" until they are registered.
    RegisterStyleTemplate();
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    // On failure the window keeps its present style sheet and the engine its present colours.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString text = QString::fromLatin1(file.readAll());
    file.close();
    // The text was read as Latin-1 and the inserted values are ASCII, so the way through toLatin1
    // loses no character.
    setStyleSheet(QString::fromLatin1(ReplaceStyleSheetCodes(text, 0x7FFFFFFF).toLatin1()));
}

// Gives the menu a style sheet of its own with the colours filled in, which is why
// RefreshInterfaceStyle calls this again after a change of scheme.
void HDRMainWindow::SetStylesheetSendResultImageToMenu()
{
    QMenu* menu = m_pSendResultImageToMenu;
    if (!menu)
        return;
    const QString style = QStringLiteral(
        "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
        "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
        "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; background: transparent; border: 1px solid "
        "transparent; color: #STYLE_TEXTCOLOR; } "
        "QMenu::item:selected { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#STYLE_MAINCOLOR-1, stop:1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }");
    menu->setStyleSheet(ReplaceStyleSheetCodes(style, 0x7FFFFFFF));
}

// The given colour is used as it is, without the scheme's factors, and shows while the button is
// at rest.
void HDRMainWindow::SetButtonStyleRGB(QPushButton* button, int red, int green, int blue)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(
            PlainFaceButton(QString::asprintf("rgb(%d, %d, %d)", red, green, blue)), 0x7FFFFFFF));
}

// Like the other button styles, this accepts null and has to be called again after a change of
// scheme, because the colours are fixed in the button's own style sheet.
void HDRMainWindow::SetButtonStyleCancel(QPushButton* button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(FixedFaceButton("#8f6f6f", "#7f5f5f"), 0x7FFFFFFF));
}

void HDRMainWindow::SetButtonStyleApply(QPushButton* button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(FixedFaceButton("#6f8f6f", "#5f7f5f"), 0x7FFFFFFF));
}

void HDRMainWindow::SetButtonStyleRed(QPushButton* button) { SetButtonStyleCancel(button); }

void HDRMainWindow::SetButtonStyleGreen(QPushButton* button) { SetButtonStyleApply(button); }

void HDRMainWindow::SetButtonStyleSelectColor(QPushButton* button)
{
    // The face is itself a token, resolved in the same pass as the rest: 57af57 in a dark scheme,
    // 7fff7f in a bright one.
    if (button)
        button->setStyleSheet(
            ReplaceStyleSheetCodes(PlainFaceButton(QStringLiteral("#STYLE_SELECTCOLOR")), 0x7FFFFFFF));
}
