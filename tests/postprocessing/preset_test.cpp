// The preset record: defaults, names, icon code, region-shape helpers and the shared result buffers.
#include "postprocessing_fixture.h"

#include "exposure.h"
#include "options.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include <cstring>

namespace
{

// Checks CPostProcessing at its edges: presets and operators are built by hand and read back, and
// the static buffer functions are called on small synthetic pictures whose results can be worked
// out. The full-size and preview buffers, the background colour, the options and the installed
// translator are shared by the whole process, so a test that changes the locale or installs a
// translator puts things back before it ends. InitBuffer has to fill a buffer before CreatePixmap
// or CreateHistogram can return anything but a null pixmap.
class PresetRecord : public PostProcessingTest
{
};

TEST_F(PresetRecord, NewPresetStartsEmptyWithItsDefaults)
{
    const CPostProcessing preset;
    EXPECT_TRUE(preset.m_vecOperators.empty());
    // Null and empty are different states of a QString: the display name starts as never set,
    // while the translated search tag below must be set but empty.
    EXPECT_TRUE(preset.m_strDisplayName.isNull());
    EXPECT_NE(preset.m_strCategory, QStringLiteral("user"));
    EXPECT_FALSE(preset.m_bAppendOnRead || preset.m_bForceRecalculation || preset.m_bParametersChanged ||
                 preset.m_bFullUpdate || preset.m_bShowStructure);
    EXPECT_EQ(preset.m_uiTimeStamp, 0u);
    EXPECT_EQ(preset.m_iFilmType, 0);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(preset.m_fStructureValues[i], 1.0f);
    for (int v : preset.m_iStructureInts)
        EXPECT_EQ(v, 0xFFFFFF);
    EXPECT_EQ(preset.m_pAccordingExposureSeries, nullptr);
    EXPECT_TRUE(preset.m_strSearchTagTranslated.isEmpty() && !preset.m_strSearchTagTranslated.isNull());

    const SOperator op;
    EXPECT_TRUE(op.bActive);
    EXPECT_FALSE(op.bReadBWPoint || op.bCalcBW || op.bCalcGradation || op.bPano);
}

TEST_F(PresetRecord, StructureDataKeepsItsOrder)
{
    CPostProcessing preset;
    preset.SetStructureData(3, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, true, 7, 8, 9, 10);
    EXPECT_EQ(preset.m_iStructureType, 3);
    // The bytes are compared exactly, which works because both sides come from the same float
    // literals.
    const float values[5] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    EXPECT_EQ(std::memcmp(preset.m_fStructureValues, values, sizeof(values)), 0);
    EXPECT_TRUE(preset.m_bShowStructure);
    EXPECT_EQ(preset.m_iStructureInts[0], 7);
    EXPECT_EQ(preset.m_iStructureInts[3], 10);
}

TEST_F(PresetRecord, GroupNamesByIndex)
{
    // Indices 0 to 15 end in one lower-case hex digit, so 10 gives a and 15 gives f; 16, -1 and
    // 100 lie outside that range.
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "Parameter_0"}, {9, "Parameter_9"}, {10, "Parameter_a"}, {15, "Parameter_f"}, {16, ""},
                 {-1, ""},           {100, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(c.index), QString::fromLatin1(c.name)) << c.index;
}

// A translation of one preset name and one category for an English interface.
class EnglishNames : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("PPPreset") && QLatin1String(source) == QLatin1String("Herbst"))
            return QStringLiteral("Autumn");
        if (QLatin1String(context) == QLatin1String("PPPresetCategory") &&
            QLatin1String(source) == QLatin1String("Natur"))
            return QStringLiteral("Nature");
        // A null string tells Qt that this translator has no entry, so the lookup falls back to
        // the source text. That is how "Mein Herbst" comes back unchanged.
        return QString();
    }
    // installTranslator asks this, and a translator without a loaded file would otherwise call
    // itself empty, so the install would report failure and send no language change event.
    bool isEmpty() const override { return false; }
};

TEST_F(PresetRecord, DisplayNamesAreTranslatedExceptOwnNamesAndGerman)
{
    EnglishNames english;
    QCoreApplication::installTranslator(&english);
    COptions* options = COptions::getInstance();
    // The options object is a singleton, so its locale is kept here and put back at the end. The
    // checks in between use EXPECT, which goes on after a failure, so the restore is still
    // reached.
    const QString locale = options->m_strLocale;

    CPostProcessing preset;
    preset.SetDisplayName(QStringLiteral("Herbst"));
    preset.SetCategory(QStringLiteral("Natur"));
    options->m_strLocale = QStringLiteral("en_GB");
    EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Autumn"));
    EXPECT_EQ(preset.GetDisplayNameWithCategory(), QStringLiteral("Nature Autumn"));
    options->m_strLocale = QStringLiteral("de_DE");
    EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Herbst"));
    // Only the name looks at the locale. The category still goes through the installed English
    // translator, which gives the mixed "Nature Herbst".
    EXPECT_EQ(preset.GetDisplayNameWithCategory(), QStringLiteral("Nature Herbst"));
    options->m_strLocale = QStringLiteral("en_GB");
    // A built-in preset exported and imported again is a user preset with the built-in name.
    preset.SetCategory(QStringLiteral("user"));
    EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Autumn"));
    options->m_strLocale = QStringLiteral("de_DE");
    EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Herbst"));
    options->m_strLocale = QStringLiteral("en_GB");
    // A name the user gave has no translation and stays as typed.
    preset.SetDisplayName(QStringLiteral("Mein Herbst"));
    EXPECT_EQ(preset.GetDisplayName(), QStringLiteral("Mein Herbst"));
    preset.SetDisplayName(QStringLiteral("Herbst"));
    // Without a category the separating space must go too: the result is "Autumn", with nothing in
    // front.
    preset.SetCategory(QString());
    EXPECT_EQ(preset.GetDisplayNameWithCategory(), QStringLiteral("Autumn"));

    options->m_strLocale = locale;
    QCoreApplication::removeTranslator(&english);
}

TEST_F(PresetRecord, LayerIconCodeFollowsBlendModeAndRegionShapes)
{
    // Bit 0x80 says that the operator has a region shape, and the low bits follow the blend mode:
    // 0 gives 0, 12 gives 1, and 37 to 39 give 2 to 4. Mode 38 with a shape is therefore 0x80 + 3
    // = 0x83.
    const struct {
        float mode;
        bool shape;
        int code;
    } cases[] = {{0, false, 0}, {38, true, 0x83}, {37, false, 2}, {39, true, 0x84}, {12, false, 1}, {0, true, 0x80}};
    for (const auto& c : cases) {
        CPostProcessing preset;
        SOperator op =
            makeOperator("VX_calcPixelColorVibrance", {SParameter::eSLIDER, SParameter::eCOMBO, SParameter::eGEO});
        op.vecParameters[1].pfValues[0] = c.mode;
        op.vecParameters[1].pfValues[1] = 100;
        // A shape takes 8 values, so a row of 256 holds 32 and index 8 * 31 = 248 starts the last.
        // The slots before it are unused, so a scan that stopped at the first unused one would
        // miss this shape.
        if (c.shape)
            op.vecParameters[2].pfValues[8 * 31] = 2; // the last shape, subtractive
        preset.m_vecOperators.push_back(op);
        EXPECT_EQ(preset.GetLayerIconIndex(0), c.code) << c.mode;
    }

    CPostProcessing preset;
    preset.m_vecOperators.push_back(makeOperator("VX_calcPixelColorVibrance", {}));
    SOperator shapeOnly = makeOperator("VX_calcPixelColorVibrance", {SParameter::eGEO});
    shapeOnly.vecParameters[0].pfValues[0] = 1;
    preset.m_vecOperators.push_back(shapeOnly);
    EXPECT_EQ(preset.GetLayerIconIndex(0), 0xFFFF); // no sets
    EXPECT_EQ(preset.GetLayerIconIndex(1), 0xFFFF); // shapes without a blend row
    // Two operators are present, so 2 is one past the end and -1 lies before the start; both get
    // the same answer as an operator without a usable blend row.
    EXPECT_EQ(preset.GetLayerIconIndex(2), 0xFFFF);
    EXPECT_EQ(preset.GetLayerIconIndex(-1), 0xFFFF);
}

TEST_F(PresetRecord, GeometryModesWriteOneShapeIntoAClearedRow)
{
    // The products follow the 0.5f passed as last argument: mode 1 expects 0.38 * 0.5 = 0.19 in
    // values 1 and 2. Modes 0 and 8 name no shape, and their empty braces expect eight zeros, so
    // the row is cleared even then.
    const struct {
        int mode;
        float shape[8];
    } cases[] = {
        {1, {1, 0.38f * 0.5f, 0.38f * 0.5f, 1, 0, 1, 0.5f, 0.5f}},
        {2, {1, 0.3f * 0.5f, 0.3f * 0.5f, 1, 0.5f, 1, 0.5f, 0.5f}},
        {3, {1, 0.25f * 0.5f, 0.25f * 0.5f, 1, 1, 1, 0.5f, 0.5f}},
        {4, {1, 0.5f * 0.5f, 0.75f, 1, 1, 1, 0, 0.5f}},
        {5, {1, 0.5f * 0.5f, 0.75f, 1, 1, 1, 1, 0.5f}},
        {6, {1, 0.75f, 0.25f * 0.5f, 1, 1, 1, 0.5f, 0.5f}},
        {7, {1, 0.25f * 0.5f, 0.75f, 1, 1, 1, 0.5f, 0.5f}},
        {0, {}},
        {8, {}},
    };
    auto params = std::make_unique<VX_Params>();
    for (const auto& c : cases) {
        // No expected value is 9, so whatever the call fails to overwrite shows up.
        for (float& v : params->p[4])
            v = 9.0f;
        params->p[5][0] = 7.0f;
        CPostProcessing::SetGeometryModeToParams(params.get(), 4, c.mode, 0.5f);
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(params->p[4][i], c.shape[i]) << "mode " << c.mode << " value " << i;
        for (int i = 8; i < 256; ++i)
            ASSERT_EQ(params->p[4][i], 0.0f) << "mode " << c.mode;
        EXPECT_EQ(params->p[5][0], 7.0f); // the next row is left alone
    }
    CPostProcessing::SetGeometryModeToParams(params.get(), 11, 1, 1.0f); // beyond the table: nothing
}

TEST_F(PresetRecord, InitBufferFitsTheTargetToThePicture)
{
    const auto picture = pattern(400, 200);
    // The picture is shrunk to fit inside the target with its proportions kept: for 400 x 50 the
    // smaller of 400/400 and 50/200 is 0.25, giving 100 x 50. It is never enlarged: 800 x 100 is
    // wider than the picture and gives the full 400 x 200, as does an empty target.
    const struct {
        QSize target;
        QSize expected;
    } cases[] = {
        {QSize(0, 0), QSize(400, 200)},    {QSize(800, 100), QSize(400, 200)}, {QSize(200, 200), QSize(200, 100)},
        {QSize(100, 100), QSize(100, 50)}, {QSize(400, 50), QSize(100, 50)},   {QSize(400, 200), QSize(400, 200)},
    };
    for (const auto& c : cases) {
        CPostProcessing::InitBuffer(const_cast<uint16_t*>(picture.data()), QSize(400, 200), c.target, true);
        EXPECT_EQ(CPostProcessing::_s_PreviewSize, c.expected) << c.target.width() << "x" << c.target.height();
    }
    // Equal sizes copy the picture; the full-size buffer is its own.
    CPostProcessing::InitBuffer(const_cast<uint16_t*>(picture.data()), QSize(400, 200), QSize(), false);
    ASSERT_NE(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(400, 200));
    EXPECT_NE(CPostProcessing::GetBuffer(), CPostProcessing::_s_pusPreviewBuffer);
    EXPECT_EQ(std::memcmp(CPostProcessing::GetBuffer(), picture.data(), picture.size() * 2), 0);
    // A second call with an unchanged size must reuse the allocation, so a pointer taken earlier
    // stays valid.
    unsigned short* kept = CPostProcessing::GetBuffer();
    CPostProcessing::InitBuffer(const_cast<uint16_t*>(picture.data()), QSize(400, 200), QSize(400, 200), false);
    EXPECT_EQ(CPostProcessing::GetBuffer(), kept);

    // Freeing twice is harmless; the sizes stay.
    CPostProcessing::DeleteBuffer();
    CPostProcessing::DeleteBuffer();
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::_s_pusPreviewBuffer, nullptr);
    // A size that is not empty therefore does not prove that a buffer exists; the pointer has to
    // be checked.
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(400, 200));
}

// Result buffers that cannot be had end the program after a critical message (answered here by a timer).
// No memory for the result buffer: the buffer stays empty, the log says so
// and the window's handler is asked to answer; the pipeline never ends the
// program itself.
TEST(PresetResultBuffer, MissingMemoryIsHandedToTheWindow)
{
    uint16_t pixel[3] = {1, 2, 3};
    int answers = 0;
    CPostProcessing::SetOutOfMemoryHandler([&answers] { ++answers; });
    // 2^21 x 2^21 pixels of 6 bytes come to 24 TiB. The pixel count, 2^42, would wrap to 0 in 32
    // bits, so the size needs 64-bit arithmetic for the allocation to fail. The source holds a
    // single pixel, so no copy may start.
    CPostProcessing::InitBuffer(pixel, QSize(1 << 21, 1 << 21), QSize(), false);
    // The handler refers to the local counter and must be gone before this test returns.
    CPostProcessing::SetOutOfMemoryHandler(nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_TRUE(CPostProcessing::GetBufferSize().isEmpty());
    EXPECT_TRUE(CPostProcessing::CreatePixmap(false, false).isNull());
}

TEST_F(PresetRecord, PixmapsAndHistogramOfTheResult)
{
    // The buffers are static, so both null results depend on none being left from an earlier test.
    EXPECT_TRUE(CPostProcessing::CreatePixmap(false, false).isNull());
    EXPECT_TRUE(CPostProcessing::CreateHistogram(256, 100, true, true, true, true, false).isNull());

    // A grey picture with a white frame: the border colour is light, without it (46, 46, 46).
    const int w = 120, h = 80;
    auto picture = solidPicture(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 6 || y < 6 || x >= w - 6 || y >= h - 6)
                for (int c = 0; c < 3; ++c)
                    picture[(size_t(y) * w + x) * 3 + c] = 65535;
    CPostProcessing::InitBuffer(picture.data(), QSize(w, h), QSize(), false);
    CPostProcessing::InitBuffer(picture.data(), QSize(w, h), QSize(60, 40), true);

    const QPixmap full = CPostProcessing::CreatePixmap(true, false);
    EXPECT_EQ(full.size(), QSize(w, h));
    // CreatePixmap sets this shared colour as a side effect, so it is read before the next call
    // replaces it.
    EXPECT_GT(IExposure::sm_pbBackgroundColor[0], 200);
    const QPixmap preview = CPostProcessing::CreatePixmap(false, true);
    EXPECT_EQ(preview.size(), QSize(60, 40));
    for (unsigned char c : IExposure::sm_pbBackgroundColor)
        EXPECT_EQ(c, 46);
    EXPECT_FALSE(CPostProcessing::CreateHistogram(256, 100, true, true, true, true, false).isNull());
}

TEST_F(PresetRecord, CancelMarkShowsTheStopPictureAndTheText)
{
    const int w = 400, h = 800;
    auto picture = solidPicture(w, h, 1000, 1000, 1000);
    const auto before = picture;
    CPostProcessing::AddCancelRequestToBuffer(picture.data(), w, h);
    const size_t row = size_t(w) * 3;
    // The text strip starts at row h/2 + 14: white text lightens some pixels there.
    const size_t textStart = size_t(h / 2 + 14) * row;
    bool lightened = false;
    // Glyph shapes depend on the fonts at hand, so one value above the background of 1000 within
    // these 100 rows is enough.
    for (size_t i = textStart; i < size_t(h / 2 + 114) * row && !lightened; ++i)
        lightened = picture[i] > 1000;
    EXPECT_TRUE(lightened);
    // The stop picture is mixed in half and half, centred on row h/2 - 64: its white bar, then red above it.
    const uint16_t* bar = picture.data() + (size_t(h / 2 - 64) * w + w / 2) * 3;
    // (65280 + 1000) / 2 = 33140. The sum, 66280, does not fit in 16 bits, so the mixing needs a
    // wider type.
    EXPECT_EQ(bar[0], (255 * 256 + 1000) / 2);
    EXPECT_EQ(bar[2], (255 * 256 + 1000) / 2);
    const uint16_t* red = picture.data() + (size_t(h / 2 - 64 - 80) * w + w / 2) * 3;
    EXPECT_GT(red[0], 20000);
    EXPECT_LT(red[1], 5000);
    // Nothing above the stop picture's reach changes.
    EXPECT_EQ(std::memcmp(picture.data(), before.data(), size_t(h / 2 - 64 - 128) * row * 2), 0);
    // With h = 3 the text would start at row 1 + 14 = 15 and the stop picture would be centred on
    // row 1 - 64 = -63, so both have to be limited to the picture.
    CPostProcessing::AddCancelRequestToBuffer(picture.data(), 10, 3); // smaller than the strip: no crash
    CPostProcessing::AddCancelRequestToBuffer(nullptr, w, h);
}

} // namespace
