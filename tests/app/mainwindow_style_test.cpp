// Style tokens of the colour schemes: values, steps, brightness rule, radii,
// font sizes and the interface colours handed to the engine.
#include "VX_settings.h"
#include "hdrmainwindow.h"
#include "testregistry.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Checks how the main window turns STYLE_ tokens in style sheet text into colours, radii and font
// sizes, and which colours reach the engine on the way. One window, built in a temporary home,
// serves all tests, and its scheme, colour, round flag and font size stay set from one test to the
// next. Tests therefore go through replace(), which sets all four before it replaces, or pass the
// colour directly to ReplaceStyleSheetCodefromColor(). engineColours() reads the engine's side
// after such a call, because the replacement also sets those colours.
struct SEngineColours {
    int buttonBackground, buttonHover, background, highlight, line, fill, border;
    float highlightOpacity;
};

SEngineColours engineColours()
{
    return {VX_UI_GetButtonBackgroundColor(), VX_UI_GetButtonHoverColor(), VX_UI_GetBackgroundColor(),
            VX_UI_GetHighlightColor(),        VX_UI_GetLineColor(1),       VX_UI_GetFillColor(1),
            VX_UI_GetBorderColor(1),          VX_UI_GetHighlightOpacity()};
}
} // namespace

class MainWindowStyleTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;

    // Replaces one text under a scheme, round-design flag and font size.
    QString replace(const QString& text, int code, int colour = 0, bool border = false, int fontSize = 0)
    {
        m_window->SetStyleCode(code);
        m_window->SetStyleColor(colour);
        m_window->SetStyleBorder(border);
        m_window->SetStyleFontSize(fontSize);
        // 0x7FFFFFFF has all 31 low bits set, so no token group is left out; the groups test below
        // shows what narrower masks do.
        return m_window->ReplaceStyleSheetCodes(text, 0x7FFFFFFF);
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // Has to come before the window is built: its constructor reads the stored style, which
        // would otherwise come from the real user's home.
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
    }
    void cleanupTestCase()
    {
        // Destroyed while HOME still names the temporary folder, so nothing the destructor may
        // store ends up in the real home.
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }

    // Each row holds a scheme code, an own colour (0 where the scheme brings its own), a token and
    // the text expected in its place. Where a value comes from the base colour, it is multiplied
    // by a factor and truncated: dark text is 101 * 2.0 = 202, hex ca.
    void tokenValues_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("value");
        // Scheme 2 (101, 101, 101) is dark, scheme 3 (191, 191, 191) the bright one.
        QTest::newRow("dark background") << 2 << 0 << "STYLE_BACKGROUND"
                                         << "282828";
        QTest::newRow("dark background +3") << 2 << 0 << "STYLE_BACKGROUND+3"
                                            << "373737";
        QTest::newRow("dark border") << 2 << 0 << "STYLE_BORDERCOLOR"
                                     << "191919";
        QTest::newRow("dark box") << 2 << 0 << "STYLE_BOXCOLOR"
                                  << "323232";
        QTest::newRow("dark main") << 2 << 0 << "STYLE_MAINCOLOR"
                                   << "505050";
        QTest::newRow("dark text") << 2 << 0 << "STYLE_TEXTCOLOR"
                                   << "cacaca";
        QTest::newRow("dark text as decimals") << 2 << 0 << "STYLE_TEXTRGBCOLOR"
                                               << "202,202,202";
        QTest::newRow("dark progress text") << 2 << 0 << "STYLE_PROBARTEXTCOL"
                                            << "f1e7df";
        QTest::newRow("dark selection") << 2 << 0 << "STYLE_SELECTCOLOR"
                                        << "57af57";
        QTest::newRow("bright background") << 3 << 0 << "STYLE_BACKGROUND"
                                           << "989898";
        QTest::newRow("bright text") << 3 << 0 << "STYLE_TEXTCOLOR"
                                     << "4c4c4c";
        QTest::newRow("bright progress text") << 3 << 0 << "STYLE_PROBARTEXTCOL"
                                              << "212121";
        QTest::newRow("bright selection") << 3 << 0 << "STYLE_SELECTCOLOR"
                                          << "7fff7f";
        // Text tokens use the grey average of the base colour.
        QTest::newRow("text from the grey average") << 0 << 0 << "STYLE_TEXTCOLOR-1"
                                                    << "b1b1b1";
        // Code 42 belongs to no scheme, yet the tokens still get a colour: 100, 84 and 70 times
        // 0.8 give 80, 67 and 56, hex 50, 43 and 38.
        QTest::newRow("unknown code draws 100, 84, 70") << 42 << 0 << "STYLE_MAINCOLOR"
                                                        << "504338";
        // Own colour: average 127 is dark, 128 bright.
        QTest::newRow("own colour, average 127") << 99 << 0x7f7f7f << "STYLE_BACKGROUND"
                                                 << "323232";
        // One grey level moves the background from 50 to 102, because the bright side uses twice
        // the factor: 127 * 0.4 is 50.8 and 128 * 0.8 is 102.4, both truncated.
        QTest::newRow("own colour, average 128") << 99 << 0x808080 << "STYLE_BACKGROUND"
                                                 << "666666";
        // Factors above 1 saturate: grey 122 and more give white, grey 100 gives 209 (single precision).
        QTest::newRow("text +2 clamps") << 99 << 0x7a7a7a << "STYLE_TEXTCOLOR+2"
                                        << "ffffff";
        QTest::newRow("text +2 at grey 100") << 99 << 0x646464 << "STYLE_TEXTCOLOR+2"
                                             << "d1d1d1";
        // An unlisted step leaves its characters behind the plain value.
        QTest::newRow("unlisted step") << 2 << 0 << "#STYLE_BACKGROUND+7"
                                       << "#282828+7";
        QTest::newRow("in rgba()") << 2 << 0 << "rgba(STYLE_TEXTRGBCOLOR,102)"
                                   << "rgba(202,202,202,102)";
    }
    void tokenValues()
    {
        QFETCH(int, code);
        QFETCH(int, colour);
        QFETCH(QString, token);
        QFETCH(QString, value);
        QCOMPARE(replace(token, code, colour), value);
    }

    void everyStepIsLighterOrDarkerThanItsPlainToken()
    {
        const char* const families[] = {"STYLE_BACKGROUND", "STYLE_BORDERCOLOR", "STYLE_BOXCOLOR", "STYLE_TEXTCOLOR",
                                        "STYLE_MAINCOLOR"};
        const char* const steps[] = {"+9", "+6", "+5", "+4", "+3", "+2", "+1", "-1", "-2", "-4", "-8", "-9"};
        for (int code : {3, 99}) { // bright, and a dark own colour that keeps text below white
            for (const char* family : families) {
                const QString plain = replace(QString::fromLatin1(family), code, 0x707070);
                for (const char* step : steps) {
                    const QString token = QString::fromLatin1(family) + QString::fromLatin1(step);
                    const QString value = replace(token, code, 0x707070);
                    // An unlisted step keeps its two characters, as in 282828+7, which makes eight
                    // instead of six.
                    if (value.size() != 6)
                        continue; // a step this family does not have
                    // Both texts are six lower-case hex digits of a grey, and 0-9 sort before a-f,
                    // so text order is the order of brightness.
                    const int cmp = QString::compare(value, plain);
                    QVERIFY2(step[0] == '+' ? cmp > 0 : cmp < 0, qPrintable(token + " " + value + " " + plain));
                }
            }
        }
    }

    void radiiFollowTheRoundDesignOnlyForTheOwnColour()
    {
        // The plain token is the beginning of all the others, so the longer ones have to be
        // replaced first; otherwise STYLE_BORDERRADIUS-3 would become 6px-3.
        const QString radii = QStringLiteral("STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 "
                                             "STYLE_BORDERRADIUS+1 STYLE_BORDERRADIUS");
        QCOMPARE(replace(radii, 99, 0x605f63, true), QStringLiteral("4px 5px 5px 6px 6px"));
        QCOMPARE(replace(radii, 99, 0x605f63, false), QStringLiteral("0px 0px 1px 6px 1px"));
        // Codes 0 to 6 get the square radii even with the flag set, so the flag may stay on when
        // the user changes from the own colour to a scheme.
        for (int code = 0; code <= 6; ++code)
            QCOMPARE(replace(radii, code, 0, true), QStringLiteral("0px 0px 1px 6px 1px"));
    }

    void fontSizes()
    {
        const QString fonts =
            QStringLiteral("STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX");
        QCOMPARE(replace(fonts, 2, 0, false, 0), QStringLiteral("11px 10px 10px 11px"));
        QCOMPARE(replace(fonts, 2, 0, false, 1), QStringLiteral("14px 11px 12px 12px"));
        QCOMPARE(replace(fonts, 2, 0, false, 2), QStringLiteral("16px 12px 14px 13px"));
        QCOMPARE(replace(fonts, 2, 0, false, 3), fonts);
        // The colour-only form leaves font sizes alone.
        QCOMPARE(m_window->ReplaceStyleSheetCodefromColor(fonts, 101, 101, 101, false, 0x7FFFFFFF), fonts);
    }

    void groupsSelectWhatTheColourFormReplaces()
    {
        const QString text = QStringLiteral("STYLE_BACKGROUND STYLE_MAINCOLOR STYLE_BORDERRADIUS");
        // Unlike the scheme codes, this form takes the round flag as given, so 101, 101, 101 gets
        // 6px here although it is the colour of scheme 2.
        QCOMPARE(m_window->ReplaceStyleSheetCodefromColor(text, 101, 101, 101, true, 0x1 | 0x8),
                 QStringLiteral("282828 STYLE_MAINCOLOR 6px"));
        QCOMPARE(m_window->ReplaceStyleSheetCodefromColor(text, 101, 101, 101, true, 0x20),
                 QStringLiteral("STYLE_BACKGROUND 505050 STYLE_BORDERRADIUS"));
    }

    // The engine colours are set as a side effect of the replacement. If text without tokens were
    // skipped early, the engine would keep the colours of the previous scheme.
    void textWithoutTokensStillSetsTheEngineColours()
    {
        const QString text = QStringLiteral("QLabel { color: red; }");
        QCOMPARE(replace(text, 2), text);
        const SEngineColours dark = engineColours();
        // 0x37, 0x50 and 0x28 are also the values of STYLE_BACKGROUND+3, STYLE_MAINCOLOR and
        // STYLE_BACKGROUND in this scheme, so the engine's buttons match the style sheets.
        QCOMPARE(dark.buttonBackground, 0x373737);
        QCOMPARE(dark.buttonHover, 0x505050);
        QCOMPARE(dark.background, 0x282828);
        QCOMPARE(dark.highlight, 0xFFFFFF);
        QCOMPARE(dark.line, 0xAFAFAF);
        QCOMPARE(dark.fill, 0x9F9F9F);
        QCOMPARE(dark.border, 0x2F2F2F);
        QCOMPARE(dark.highlightOpacity, 0.09f);
        replace(text, 3);
        const SEngineColours bright = engineColours();
        QCOMPARE(bright.buttonBackground, 0x9e9e9e); // 191 * 0.83 truncated
        QCOMPARE(bright.buttonHover, 0xbfbfbf);
        QCOMPARE(bright.background, 0x989898);
        QCOMPARE(bright.line, 0x5F5F5F);
        QCOMPARE(bright.fill, 0x7F7F7F);
        QCOMPARE(bright.border, 0x4F4F4F);
    }

    void colourTexts()
    {
        QCOMPARE(HDRMainWindow::RGBToHexString(0, 0, 5, 1.0f), QStringLiteral("000005"));
        QCOMPARE(HDRMainWindow::RGBToHexString(255, 255, 255, 2.0f), QStringLiteral("ffffff"));
        // 100 x 0.83 in single precision is exactly 83; 100 x 2.1 lies just below 210.
        QCOMPARE(HDRMainWindow::RGBToHexString(100, 100, 100, 0.83f), QStringLiteral("535353"));
        // Truncation turns 209.99 into 209, hex d1; rounding would give 210, hex d2.
        QCOMPARE(HDRMainWindow::RGBToHexString(100, 0, 0, 2.1f), QStringLiteral("d10000"));
        QCOMPARE(HDRMainWindow::RGBToString(101, 101, 101, 2.0f), QStringLiteral("202,202,202"));
        QCOMPARE(HDRMainWindow::RGBToString(200, 10, 0, 1.5f), QStringLiteral("255,15,0"));
    }

    void mainTemplateAndButtonsLeaveNoToken()
    {
        replace(QString(), 99, 0x605f63, true, 1);
        m_window->setStyleSheetFromCSS();
        const QString sheet = m_window->styleSheet();
        // An empty sheet has no token either, so the next check means something only once the
        // template is known to be loaded.
        QVERIFY(sheet.contains(QStringLiteral("QMainWindow")));
        QVERIFY2(!sheet.contains(QStringLiteral("STYLE_")), qPrintable(sheet));
        QPushButton button;
        m_window->SetButtonStyleCancel(nullptr); // ignored
        const auto styles = {&HDRMainWindow::SetButtonStyleCancel, &HDRMainWindow::SetButtonStyleApply,
                             &HDRMainWindow::SetButtonStyleRed, &HDRMainWindow::SetButtonStyleGreen,
                             &HDRMainWindow::SetButtonStyleSelectColor};
        // unique_ptr has no ->* operator, hence the raw pointer from get() for the call through
        // the member pointer.
        for (auto style : styles) {
            (m_window.get()->*style)(&button);
            QVERIFY(button.styleSheet().contains(QStringLiteral("QPushButton:pressed")));
            QVERIFY2(!button.styleSheet().contains(QStringLiteral("STYLE_")), qPrintable(button.styleSheet()));
        }
        m_window->SetButtonStyleRGB(&button, 1, 2, 3);
        QVERIFY(button.styleSheet().contains(QStringLiteral("rgb(1, 2, 3)")));
        // Cancel and apply look the same in every scheme at rest.
        m_window->SetButtonStyleCancel(&button);
        // The expected colour is a fixed one; the own colour 0x605f63 set at the start of the test
        // does not show in it.
        QVERIFY(button.styleSheet().contains(QStringLiteral("#8f6f6f")));
    }
};

ZO_REGISTER_TEST(MainWindowStyleTest)
#include "mainwindow_style_test.moc"
