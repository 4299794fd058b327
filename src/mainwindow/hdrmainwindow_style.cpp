// Style-sheet token replacement for the default colour scheme; choosing and
// storing other schemes comes with the interface-style settings.
#include "hdrmainwindow.h"

#include <algorithm>

namespace
{
struct ColourToken {
    const char* token;
    float bright;
    float dark;
    bool grey;
};

// Stepped tokens come before their plain token so a plain one never swallows the start of a stepped one.
const ColourToken kColourTokens[] = {
    {"STYLE_BACKGROUND+9", 0.89f, 1.00f, false},  {"STYLE_BACKGROUND+6", 0.86f, 0.80f, false},
    {"STYLE_BACKGROUND+5", 0.85f, 0.65f, false},  {"STYLE_BACKGROUND+4", 0.84f, 0.60f, false},
    {"STYLE_BACKGROUND+3", 0.83f, 0.55f, false},  {"STYLE_BACKGROUND+2", 0.82f, 0.50f, false},
    {"STYLE_BACKGROUND+1", 0.81f, 0.45f, false},  {"STYLE_BACKGROUND", 0.80f, 0.40f, false},
    {"STYLE_BORDERCOLOR+3", 0.73f, 0.38f, false}, {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f, false},
    {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f, false}, {"STYLE_BORDERCOLOR", 0.70f, 0.25f, false},
    {"STYLE_BOXCOLOR+1", 0.91f, 0.51f, false},    {"STYLE_BOXCOLOR-1", 0.89f, 0.49f, false},
    {"STYLE_BOXCOLOR", 0.90f, 0.50f, false},      {"STYLE_TEXTCOLOR-9", 0.31f, 1.55f, true},
    {"STYLE_TEXTCOLOR-8", 0.32f, 1.60f, true},    {"STYLE_TEXTCOLOR-4", 0.36f, 1.80f, true},
    {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f, true},    {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f, true},
    {"STYLE_TEXTCOLOR+2", 0.42f, 2.10f, true},    {"STYLE_TEXTCOLOR", 0.40f, 2.00f, true},
    {"STYLE_MAINCOLOR-2", 0.98f, 0.78f, false},   {"STYLE_MAINCOLOR-1", 0.99f, 0.79f, false},
    {"STYLE_MAINCOLOR+1", 1.01f, 0.81f, false},   {"STYLE_MAINCOLOR+2", 1.02f, 0.82f, false},
    {"STYLE_MAINCOLOR+3", 1.03f, 0.83f, false},   {"STYLE_MAINCOLOR+5", 1.15f, 0.93f, false},
    {"STYLE_MAINCOLOR", 1.00f, 0.80f, false},
};

int Scaled(int channel, float factor)
{
    return std::clamp(static_cast<int>(static_cast<float>(channel) * factor), 0, 255);
}

QString Hex(int r, int g, int b, float factor)
{
    const int value = (Scaled(r, factor) << 16) + (Scaled(g, factor) << 8) + Scaled(b, factor);
    return QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0'));
}
} // namespace

QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int)
{
    const int r = 100, g = 84, b = 70;
    const int grey = (r + g + b) / 3;
    const bool bright = grey > 127;
    for (const ColourToken& t : kColourTokens) {
        const float f = bright ? t.bright : t.dark;
        text.replace(QLatin1String(t.token), t.grey ? Hex(grey, grey, grey, f) : Hex(r, g, b, f));
    }
    text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), bright ? QStringLiteral("212121") : QStringLiteral("f1e7df"));
    text.replace(QLatin1String("STYLE_SELECTCOLOR"), bright ? QStringLiteral("7fff7f") : QStringLiteral("57af57"));
    const char* radii[][2] = {{"STYLE_BORDERRADIUS-3", "0px"},
                              {"STYLE_BORDERRADIUS-2", "0px"},
                              {"STYLE_BORDERRADIUS-1", "1px"},
                              {"STYLE_BORDERRADIUS+1", "6px"},
                              {"STYLE_BORDERRADIUS", "1px"}};
    for (const auto& [token, px] : radii)
        text.replace(QLatin1String(token), QLatin1String(px));
    const char* fonts[][2] = {{"STYLE_FONTSIZEMENU", "11px"},
                              {"STYLE_FONTSIZETOOLTIP", "10px"},
                              {"STYLE_FONTSIZEHEADLINE", "10px"},
                              {"STYLE_FONTSIZESPINBOX", "11px"}};
    for (const auto& [token, px] : fonts)
        text.replace(QLatin1String(token), QLatin1String(px));
    return text;
}
