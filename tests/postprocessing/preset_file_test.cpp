// The preset's INI file: round trip, the stored form, gaps, limits and the values read back clamped.
#include "postprocessing_fixture.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace
{

// Each test writes into a directory of its own. The base class takes away a kernel catalogue set
// by a test.
class PresetFile : public PostProcessingTest
{
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Writes an INI text as it stands.
    QString Write(const char* name, const char* text) const
    {
        // The file is closed when it goes out of scope at the return, so the text is on disk
        // before the caller opens the path.
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return Path(name);
    }

    QTemporaryDir m_dir;
};

// A preset of three operators with every kind of set and values that keep or lose digits.
CPostProcessing makePreset()
{
    CPostProcessing preset;
    preset.SetDisplayName(QStringLiteral("Herbstlaub"));
    preset.SetCategory(QStringLiteral("Natur"));
    preset.m_strSearchTag = QStringLiteral("Herbst Farbe");
    preset.m_uiTimeStamp = 1234567;

    // The first operator carries the values that need most of the format: a full curve, a blend
    // row and a set whose last value is used.
    SOperator a =
        makeOperator("VX_calcPixelLocalContrast", {SParameter::eSLIDER, SParameter::eSLIDER, SParameter::eSPLINE,
                                                   SParameter::eCOMBO, SParameter::eGEO});
    a.eType = SOperator::eENHANCE;
    a.iprecalcSmooth = 1;
    a.bCalcBW = true;
    a.vecParameters[0].pfValues[0] = 0.5f;
    // As a float 0.29 is slightly below 0.29, yet times 1000 in float arithmetic it rounds to
    // exactly 290. A product in double would be 289.99999 and be cut to 289.
    a.vecParameters[1].pfValues[0] = 0.29f;
    for (int i = 0; i < 12; ++i)
        a.vecParameters[2].pfValues[i] = float(i) / 11.0f;
    // A blend mode and its opacity in percent; both are stored in thousandths like other values,
    // so 100 becomes 100000.
    a.vecParameters[3].pfValues[0] = 38;
    a.vecParameters[3].pfValues[1] = 100;
    a.vecParameters[4].pfValues[0] = 1;
    a.vecParameters[4].pfValues[1] = 0.25f;
    // The last of the 256 values, which forces the stored array to its full length though nearly
    // all values before it are zero.
    a.vecParameters[4].pfValues[255] = 0.75f;

    SOperator b = makeOperator("VX_calcPixelColorVibrance",
                               {SParameter::ePOS, SParameter::eCOLOR, SParameter::eLINE, SParameter::eGEO});
    b.eType = SOperator::eCOLOR;
    b.bActive = false;
    b.bReadBWPoint = true;
    b.bCalcGradation = true;
    // These lose digits by being cut, not rounded: 0.1234 is stored as 123 and 0.9999 as 999.
    b.vecParameters[0].pfValues[0] = 0.1234f;
    b.vecParameters[0].pfValues[1] = 0.9999f;
    for (int i = 0; i < 5; ++i)
        b.vecParameters[1].pfValues[i] = 0.2f * float(i);
    // Not zero, but 0.5 thousandths are cut to 0. This tells a value that is zero from one that is
    // merely stored as zero.
    b.vecParameters[2].pfValues[3] = 0.0005f;

    // This operator keeps all its values at zero, for the case of an empty array.
    SOperator c = makeOperator("VX_calcPixelTMfattal", {SParameter::eSLIDER, SParameter::eGEO});
    c.eType = SOperator::eTONEMAPPING;

    preset.m_vecOperators = {a, b, c};
    return preset;
}

// The expected result of storing and reading a value: cut to whole thousandths, then scaled back.
// The arithmetic has to stay in float, or exact comparisons with values read back would fail in
// the last digit. Only values from 0 up to the 32-bit range may be passed, since the cast is
// undefined outside it.
float thousandths(float v) { return float(uint32_t(v * 1000.0f)) * 0.001f; }

TEST_F(PresetFile, RoundTripKeepsEverythingStoredToThreeDecimals)
{
    CPostProcessing written = makePreset();
    ASSERT_TRUE(written.ToSettings(Path("a.ini"), false));
    EXPECT_TRUE(written.m_strSettingsPath.isNull()); // its own path is put back

    CPostProcessing read;
    read.SetSettingsPath(Path("a.ini"));
    // Nothing may be printed: each operator of the preset already has its geometry set, so none is
    // added with a message.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(read.FromSettings());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ(read.m_strDisplayName, written.m_strDisplayName);
    EXPECT_EQ(read.m_strCategory, written.m_strCategory);
    EXPECT_EQ(read.m_strSearchTag, written.m_strSearchTag);
    EXPECT_EQ(read.m_strSearchTagTranslated, written.m_strSearchTag);
    EXPECT_EQ(read.m_uiTimeStamp, 1234567u);
    // An ASSERT and not an EXPECT, because the loop indexes three operators in both presets.
    ASSERT_EQ(read.m_vecOperators.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const SOperator& w = written.m_vecOperators[i];
        const SOperator& r = read.m_vecOperators[i];
        EXPECT_EQ(r.strKernel, w.strKernel);
        EXPECT_EQ(r.uiKernelHash, SOperator::KernelHash(w.strKernel));
        // The name is not part of the file, so it comes back empty although makeOperator had set
        // one.
        EXPECT_TRUE(r.strName.isEmpty());
        EXPECT_EQ(r.eType, w.eType);
        EXPECT_EQ(r.bActive, w.bActive);
        EXPECT_EQ(r.iprecalcSmooth, w.iprecalcSmooth);
        EXPECT_EQ(r.bReadBWPoint, w.bReadBWPoint);
        EXPECT_EQ(r.bCalcBW, w.bCalcBW);
        EXPECT_EQ(r.bCalcGradation, w.bCalcGradation);
        ASSERT_EQ(r.vecParameters.size(), w.vecParameters.size()) << i;
        for (size_t j = 0; j < w.vecParameters.size(); ++j) {
            EXPECT_EQ(r.vecParameters[j].eType, w.vecParameters[j].eType);
            // A blend row reads back within 0..47 and 0..100 percent.
            const float high = w.vecParameters[j].eType == SParameter::eCOMBO ? 100.0f : 1.0e9f;
            // All 256 values are compared, so those without an entry have to read as zero. The
            // upper limit matters for the opacity: 100000 * 0.001f gives 100.00001 in float, which
            // is held to 100.
            for (int v = 0; v < 256; ++v)
                ASSERT_EQ(r.vecParameters[j].pfValues[v], std::min(thousandths(w.vecParameters[j].pfValues[v]), high))
                    << "operator " << i << " set " << j << " value " << v;
        }
    }
    EXPECT_FLOAT_EQ(read.m_vecOperators[0].vecParameters[1].pfValues[0], 0.29f); // 290, not 289
    EXPECT_FLOAT_EQ(read.m_vecOperators[1].vecParameters[0].pfValues[0], 0.123f);
}

TEST_F(PresetFile, StoredFormOfHeaderOperatorsAndValues)
{
    CPostProcessing preset = makePreset();
    ASSERT_TRUE(preset.ToSettings(Path("b.ini"), false));
    QSettings s(Path("b.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value("VersionMajor").toInt(), 2);
    EXPECT_EQ(s.value("VersionMinor").toInt(), 24);
    EXPECT_EQ(s.value("VersionBuild").toInt(), 2872);
    EXPECT_EQ(s.value("VersionFamily").toInt(), 10);
    EXPECT_EQ(s.value("Category").toString(), QStringLiteral("Natur"));
    // Six digits with leading zeros keep the sorted group names in the order of the stack; without
    // them 10 would sort before 2.
    EXPECT_EQ(s.childGroups(), QStringList({"Operator_000000", "Operator_000001", "Operator_000002"}));
    EXPECT_EQ(s.value("Operator_000000/Kernel").toString(), QStringLiteral("VX_calcPixelLocalContrast"));
    // QSettings numbers array entries from 1, so pfValues[0] is found under key 1, here as 0.5 *
    // 1000 = 500.
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 500u);
    EXPECT_EQ(s.value("Operator_000000/Parameter_3/pfValues/2/uiValue").toUInt(), 100000u); // opacity 100
    // Only the last of 256 values set apart from the kind: size 256, the zero entries have no key.
    EXPECT_EQ(s.value("Operator_000000/Parameter_4/pfValues/size").toInt(), 256);
    EXPECT_EQ(s.value("Operator_000000/Parameter_4/pfValues/256/uiValue").toUInt(), 750u);
    EXPECT_FALSE(s.contains("Operator_000000/Parameter_4/pfValues/3/uiValue"));
    // 0.0005 is not 0: its entry is there, with 0.
    EXPECT_EQ(s.value("Operator_000001/Parameter_2/pfValues/size").toInt(), 4);
    // The key itself has to be checked, because a missing one would also read as 0 in the next
    // line.
    EXPECT_TRUE(s.contains("Operator_000001/Parameter_2/pfValues/4/uiValue"));
    EXPECT_EQ(s.value("Operator_000001/Parameter_2/pfValues/4/uiValue").toUInt(), 0u);
    // A set of zeros is an empty array.
    EXPECT_EQ(s.value("Operator_000002/Parameter_0/pfValues/size").toInt(), 0);
    EXPECT_FALSE(s.contains("Operator_000001/strName"));
}

TEST_F(PresetFile, SavingASystemPresetAsUserStampsTheFileNotThePreset)
{
    CPostProcessing preset = makePreset();
    // Taken before saving, so the stamp in the file can be equal or later but not earlier.
    const qint64 before = QDateTime::currentDateTimeUtc().toSecsSinceEpoch();
    // The second argument saves the preset as the user's. Category and time change in the file
    // alone; the preset in memory keeps both, as checked below.
    ASSERT_TRUE(preset.ToSettings(Path("user.ini"), true));
    QSettings s(Path("user.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Category").toString(), QStringLiteral("user"));
    EXPECT_GE(s.value("TimeStamp").toLongLong(), before);
    EXPECT_EQ(preset.m_strCategory, QStringLiteral("Natur"));
    EXPECT_EQ(preset.m_uiTimeStamp, 1234567u);

    // A user preset saved again keeps its stamp.
    preset.SetCategory(QStringLiteral("user"));
    ASSERT_TRUE(preset.ToSettings(Path("user2.ini"), true));
    EXPECT_EQ(QSettings(Path("user2.ini"), QSettings::IniFormat).value("TimeStamp").toUInt(), 1234567u);
}

TEST_F(PresetFile, RewritingRemovesWhatTheFileHeldBefore)
{
    CPostProcessing preset = makePreset();
    preset.SetSettingsPath(Path("c.ini"));
    ASSERT_TRUE(preset.ToSettings(false));
    // From three operators to one: groups left in the file by the first save would come back as
    // operators on the next read.
    preset.m_vecOperators.resize(1);
    ASSERT_TRUE(preset.ToSettings(false));
    EXPECT_EQ(QSettings(Path("c.ini"), QSettings::IniFormat).childGroups(), QStringList({"Operator_000000"}));
}

TEST_F(PresetFile, AFileThatCannotBeWrittenIsReported)
{
    CPostProcessing preset = makePreset();
    // A path below a plain file cannot be created whoever runs the test, whereas a write-protected
    // folder would not stop root.
    const QString blocker = Write("blocker", "a file where a folder should be");
    testing::internal::CaptureStdout();
    const bool written = preset.ToSettings(blocker + "/d.ini", false);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(written);
    EXPECT_NE(log.find("not written"), std::string::npos);
    EXPECT_FALSE(preset.ToSettings(false)); // no path at all
}

TEST_F(PresetFile, GapsEndOperatorsAndSetsAndMissingGeometryIsAdded)
{
    // The double backslash yields the single one that separates subgroups in an INI key.
    // Parameter_2 and Operator_000002 are left out to make the gaps, and neither operator has a
    // geometry set. The spline claims 14 values and the slider 3, more than these kinds hold.
    const QString path = Write("gaps.ini", "[Operator_000000]\n"
                                           "Kernel=VX_calcPixelColorVibrance\nbActive=true\n"
                                           "Parameter_0\\eType=2\nParameter_0\\pfValues\\size=14\n"
                                           "Parameter_0\\pfValues\\12\\uiValue=700\n"
                                           "Parameter_0\\pfValues\\13\\uiValue=800\n"
                                           "Parameter_1\\eType=0\nParameter_1\\pfValues\\size=3\n"
                                           "Parameter_1\\pfValues\\1\\uiValue=250\n"
                                           "Parameter_1\\pfValues\\2\\uiValue=999\n"
                                           "Parameter_3\\eType=0\n"
                                           "[Operator_000001]\nKernel=VX_calcPixelLocalContrast\n"
                                           "[Operator_000003]\nKernel=VX_calcPixelTMfattal\n");
    CPostProcessing preset;
    preset.SetSettingsPath(path);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(preset.FromSettings());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("VX_calcPixelColorVibrance - added missing eGEO Param"), std::string::npos);
    EXPECT_NE(log.find("VX_calcPixelLocalContrast - added missing eGEO Param"), std::string::npos);

    // Operator_000003 is not reached, because reading ends at the missing Operator_000002.
    ASSERT_EQ(preset.m_vecOperators.size(), 2u);
    const SOperator& op = preset.m_vecOperators[0];
    EXPECT_TRUE(op.bActive);
    ASSERT_EQ(op.vecParameters.size(), 3u); // spline, slider, the added geometry; Parameter_3 after the gap is not read
    EXPECT_EQ(op.vecParameters[0].eType, SParameter::eSPLINE);
    // Key 12 is index 11, the last of the twelve values that make six points of a curve.
    EXPECT_FLOAT_EQ(op.vecParameters[0].pfValues[11], 0.7f);
    EXPECT_EQ(op.vecParameters[0].pfValues[12], 0.0f); // the 13th and 14th entries are beyond a spline
    EXPECT_FLOAT_EQ(op.vecParameters[1].pfValues[0], 0.25f);
    // A slider has a single value, so the stored 999 under key 2 is dropped.
    EXPECT_EQ(op.vecParameters[1].pfValues[1], 0.0f);
    EXPECT_EQ(op.vecParameters[2].eType, SParameter::eGEO);
    const SOperator& bare = preset.m_vecOperators[1];
    EXPECT_FALSE(bare.bActive); // a missing key reads as false
    ASSERT_EQ(bare.vecParameters.size(), 1u);
    EXPECT_EQ(bare.vecParameters[0].eType, SParameter::eGEO);
}

TEST_F(PresetFile, HandMadeValuesOutOfRangeLoadClamped)
{
    // Three sets with values their kinds do not allow: a blend row with mode 60 and opacity 250, a
    // set of the unknown kind 9 and a slider with a negative number.
    std::string text = "[Operator_000000]\nKernel=VX_calcPixelColorVibrance\nbActive=true\n"
                       "Parameter_0\\eType=5\nParameter_0\\pfValues\\size=2\n"
                       "Parameter_0\\pfValues\\1\\uiValue=60000\nParameter_0\\pfValues\\2\\uiValue=250000\n"
                       "Parameter_1\\eType=9\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=5\n"
                       "Parameter_2\\eType=0\nParameter_2\\pfValues\\size=1\nParameter_2\\pfValues\\1\\uiValue=-7\n";
    // Twelve more slider sets: the parameter table has eleven rows.
    for (int k = 3; k < 16; ++k) {
        // Set numbers are written in hexadecimal: set 10 is Parameter_a and set 15 is Parameter_f.
        const std::string group = "Parameter_" + QString::number(k, 16).toStdString();
        text += group + "\\eType=0\n" + group + "\\pfValues\\size=1\n" + group +
                "\\pfValues\\1\\uiValue=" + std::to_string(k * 10) + "\n";
    }
    const QString path = Write("clamp.ini", text.c_str());
    CPostProcessing preset;
    preset.SetSettingsPath(path);
    // The capture only keeps messages of the load out of the test output; their text is not
    // checked here.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(preset.FromSettings());
    testing::internal::GetCapturedStdout();

    ASSERT_EQ(preset.m_vecOperators.size(), 1u);
    const SOperator& op = preset.m_vecOperators[0];
    ASSERT_FALSE(op.vecParameters.empty());
    EXPECT_EQ(op.vecParameters[0].eType, SParameter::eCOMBO);
    EXPECT_EQ(op.vecParameters[0].pfValues[0], 47.0f); // blend modes end at 47
    EXPECT_EQ(op.vecParameters[0].pfValues[1], 100.0f);
    // Unlike a gap, an unknown kind does not end the reading: Parameter_2 moves up to index 1.
    EXPECT_EQ(op.vecParameters[1].eType, SParameter::eSLIDER); // kind 9 is dropped
    EXPECT_EQ(op.vecParameters[1].pfValues[0], 0.0f);          // a negative stored value is none
    EXPECT_LE(op.vecParameters.size(), size_t(VX_MAX_PARAMETER));
    EXPECT_EQ(op.vecParameters.back().eType, SParameter::eSLIDER); // no room left for an added geometry set
}

// Values beyond what the controls offer (a slider's fraction drives loop
// counts, radii and particle counts) are read back as the control's end.
TEST_F(PresetFile, ValuesBeyondTheirControlsAreHeldToThem)
{
    // The numbers are thousandths: 4294967295 is the largest 32-bit value and means about 4.3
    // million, 3000 means 3. The second slider's number does not fit into 32 bits at all.
    const char* text = "[Operator_000000]\nKernel=VX_calcPixelDeNoiseLumIterHD\nbActive=true\n"
                       "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\n"
                       "Parameter_0\\pfValues\\1\\uiValue=4294967295\n"
                       "Parameter_1\\eType=0\nParameter_1\\pfValues\\size=1\n"
                       "Parameter_1\\pfValues\\1\\uiValue=1000000000000\n"
                       "Parameter_2\\eType=1\nParameter_2\\pfValues\\size=2\n"
                       "Parameter_2\\pfValues\\1\\uiValue=1500\n"
                       "Parameter_3\\eType=2\nParameter_3\\pfValues\\size=2\n"
                       "Parameter_3\\pfValues\\1\\uiValue=250\nParameter_3\\pfValues\\2\\uiValue=3000\n"
                       "Parameter_4\\eType=3\nParameter_4\\pfValues\\size=3\n"
                       "Parameter_4\\pfValues\\3\\uiValue=2000\n";
    CPostProcessing preset;
    preset.SetSettingsPath(Write("beyond.ini", text));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(preset.FromSettings());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(preset.m_vecOperators.size(), 1u);
    const std::vector<SParameter>& sets = preset.m_vecOperators[0].vecParameters;
    // At least five, because a geometry set may be added behind those of the file.
    ASSERT_GE(sets.size(), 5u);
    EXPECT_EQ(sets[0].pfValues[0], 1.0f) << "the largest stored value";
    // For a number beyond 32 bits the test leaves open which value comes out, as long as it lies
    // within the slider's range.
    EXPECT_GE(sets[1].pfValues[0], 0.0f) << "a value beyond the format";
    EXPECT_LE(sets[1].pfValues[0], 1.0f) << "a value beyond the format";
    // Positions are the exception: 1500 comes back as 1.5 and not as 1.
    EXPECT_FLOAT_EQ(sets[2].pfValues[0], 1.5f) << "positions are not held";
    EXPECT_FLOAT_EQ(sets[3].pfValues[0], 0.25f);
    EXPECT_EQ(sets[3].pfValues[1], 1.0f);
    // Key 3 alone is present, so this also shows that a value lands at its own index when the keys
    // before it are missing.
    EXPECT_EQ(sets[4].pfValues[2], 1.0f);
}

TEST_F(PresetFile, MissingFileReadsAsEmpty)
{
    // Starts from a full preset, so that the checks show the old contents being removed and not
    // merely nothing being added.
    CPostProcessing preset = makePreset();
    preset.SetSettingsPath(Path("none.ini"));
    // A missing file counts as success, unlike the FIFO in the next test, which fails and leaves
    // the preset untouched.
    EXPECT_TRUE(preset.FromSettings());
    EXPECT_TRUE(preset.m_vecOperators.empty());
    EXPECT_TRUE(preset.m_strDisplayName.isEmpty());
    EXPECT_TRUE(preset.m_strSearchTag.isEmpty());
    EXPECT_EQ(preset.m_uiTimeStamp, 0u);
}

// A FIFO in a preset's place (an open would wait for a writer for ever) is
// neither read nor written: the preset stays as it was, and both say so.
TEST_F(PresetFile, AFifoIsNeitherReadNorWritten)
{
    const QString fifo = Path("fifo.ini");
    // Made first and asserted, since without the FIFO the calls below would meet a missing file
    // and prove nothing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    CPostProcessing preset = makePreset();
    preset.SetSettingsPath(fifo);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(preset.FromSettings());
    // The overload with a path appends to the stack and has to refuse the FIFO as well.
    EXPECT_FALSE(preset.FromSettings(fifo));
    EXPECT_FALSE(preset.ToSettings(false));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("not read"), std::string::npos) << log;
    EXPECT_NE(log.find("not written"), std::string::npos) << log;
    EXPECT_EQ(preset.m_vecOperators.size(), 3u);
    EXPECT_EQ(preset.m_strDisplayName, QStringLiteral("Herbstlaub"));
}

TEST_F(PresetFile, AppendingKeepsHeaderAndStack)
{
    CPostProcessing other = makePreset();
    // Two operators against the three of the receiving preset, so the total tells appending (5)
    // from replacing (2).
    other.m_vecOperators.resize(2);
    ASSERT_TRUE(other.ToSettings(Path("two.ini"), false));

    CPostProcessing preset = makePreset();
    // Both presets come from makePreset with the same name; without this change a header
    // overwritten by the file would go unnoticed.
    preset.SetDisplayName(QStringLiteral("Eigen"));
    preset.SetSettingsPath(Path("own.ini"));
    // Names are not stored in the file, so this one survives only if the existing operators are
    // left as they are.
    preset.m_vecOperators[0].strName = QStringLiteral("Kontrast");
    EXPECT_TRUE(preset.FromSettings(Path("two.ini")));
    EXPECT_FALSE(preset.m_bAppendOnRead);
    // The path of the appended file must not become the preset's own, or the next save would
    // overwrite that file.
    EXPECT_EQ(preset.m_strSettingsPath, Path("own.ini"));
    EXPECT_EQ(preset.m_strDisplayName, QStringLiteral("Eigen"));
    ASSERT_EQ(preset.m_vecOperators.size(), 5u);
    EXPECT_EQ(preset.m_vecOperators[0].strName, QStringLiteral("Kontrast"));
    // The appended operators stand behind the old ones in the order of their file, at indices 3
    // and 4.
    EXPECT_EQ(preset.m_vecOperators[3].strKernel, QStringLiteral("VX_calcPixelLocalContrast"));
    EXPECT_EQ(preset.m_vecOperators[4].strKernel, QStringLiteral("VX_calcPixelColorVibrance"));
}

TEST_F(PresetFile, KernelsMissingFromTheCatalogueAreLeftOut)
{
    CPostProcessing written = makePreset();
    ASSERT_TRUE(written.ToSettings(Path("cat.ini"), false));
    // Returns false for a single kernel, the last of the preset, and ignores case, so it does not
    // matter in which spelling the reader asks.
    CPostProcessing::SetKernelCatalogue(
        [](const QString& kernel) { return kernel.compare("vx_calcpixeltmfattal", Qt::CaseInsensitive) != 0; });
    CPostProcessing preset;
    preset.SetSettingsPath(Path("cat.ini"));
    testing::internal::CaptureStdout();
    // False does not mean that nothing was loaded here: the two known operators are in the stack,
    // and the message names the one left out.
    EXPECT_FALSE(preset.FromSettings());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find((Path("cat.ini") + " - Missing Effect: VX_calcPixelTMfattal").toStdString()), std::string::npos);
    ASSERT_EQ(preset.m_vecOperators.size(), 2u);
    EXPECT_EQ(preset.m_vecOperators[1].strKernel, QStringLiteral("VX_calcPixelColorVibrance"));
}

TEST_F(PresetFile, NegativeAndHugeValuesAreStoredWithinTheFormat)
{
    CPostProcessing preset;
    SOperator op = makeOperator("VX_calcPixelColorVibrance", {SParameter::eLINE, SParameter::eGEO});
    // In C++ the conversion of a negative number below -1, a too large one or NaN to an unsigned
    // integer is undefined, so such values need a limit before the cast. 1e9 times 1000 is 1e12,
    // far above the largest 32-bit value.
    op.vecParameters[0].pfValues[0] = -0.5f;
    op.vecParameters[0].pfValues[1] = 1.0e9f;
    op.vecParameters[0].pfValues[2] = std::nanf("");
    op.vecParameters[0].pfValues[3] = 0.25f;
    preset.m_vecOperators.push_back(op);
    ASSERT_TRUE(preset.ToSettings(Path("neg.ini"), false));
    QSettings s(Path("neg.ini"), QSettings::IniFormat);
    // toUInt also gives 0 for a missing key, so this leaves open whether a negative value gets an
    // entry; the same goes for NaN.
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 0u);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/2/uiValue").toUInt(), 4294967295u);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/3/uiValue").toUInt(), 0u);
    // An ordinary value behind the odd ones still has its own place: index 3 is key 4, and 0.25 is
    // stored as 250.
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/4/uiValue").toUInt(), 250u);
}

} // namespace
