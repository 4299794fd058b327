// Profile files in a temporary home: writing, reading, validation and names.
#include "rawmodulecontent.h"
#include "rawmoduleprofile.h"
#include "rawmoduleprofilecontrols.h"

#include "exposure.h"
#include "exposureseries.h"

#include "capturelog.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sys/stat.h>

namespace
{

using D = SRawModuleData;
using M = CRawModuleContentManagement;
using P = CRawModuleProfile;

// Profiles write and read only values registered as active, so the tests switch on every float and
// bool first. A test that needs an inactive value removes it again from the list.
void activateAll()
{
    // The lists are static and may still hold entries from elsewhere, so registration starts from
    // empty ones.
    M::sDeactivateContent();
    for (int i = 0; i < D::iFLOAT_COUNT; ++i)
        M::sSetValueActive(D::EValueFloat(i));
    for (int i = 0; i < D::iBOOL_COUNT; ++i)
        M::sSetValueActive(D::EValueBool(i));
}

// Points HOME to a temporary folder, so that the profile folders are created there and not in the
// real home. The active value lists and the environment belong to the whole process, which is why
// TearDown() puts both back.
class RawModuleProfile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        // Must be read before the next line overwrites it.
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_Home.path()));
        activateAll();
        // 0.25 and 0.5 are exact in binary, so the tests can compare a value that fell back to its
        // default with plain equality.
        m_Defaults.SetValue(D::eWHITEBALANCE_TEMPERATURE, 0.25f);
        m_Defaults.SetValue(D::eEXPOSE_CONTRAST, 0.5f);
        m_Defaults.SetValue(D::eDISTORTION_AUTOFIT, true);
    }
    void TearDown() override
    {
        qputenv("HOME", m_OldHome);
        M::sDeactivateContent();
    }

    // A profile as the panel makes it: file name, hash of that name, type.
    P makeProfile(const QString& fileName, int type, const QString& name)
    {
        // The order matters: the hash is taken from GetFullFilename(), so the name must be set
        // before. "Blocked" and "Blocked.prf" both end up with the hash of "Blocked.prf".
        P p;
        p.Data().iType = type;
        p.SetFilename(fileName);
        p.SetName(name);
        p.Data().strHash = CRawModuleProfileControls::HashFilename(p.GetFullFilename());
        return p;
    }

    // The folder scan's reading of one file.
    bool readBack(const QString& folder, const QString& fileName, int type, D& out, std::string* log = nullptr)
    {
        // Restore() fills the data first and IsValid() judges it afterwards, so out holds values
        // even when the result is false. The expected hash comes from the name on disk, not from
        // the file's contents, which is how a renamed file is noticed.
        CaptureLog capture;
        QSettings settings(folder + QLatin1Char('/') + fileName, QSettings::IniFormat);
        out.Restore(settings, m_Defaults);
        const bool valid = out.IsValid(CRawModuleProfileControls::HashFilename(fileName), type);
        if (log)
            *log = capture.Text();
        return valid;
    }

    // An ASSERT in here leaves only this helper; the calling test goes on with its next line.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        // QIODevice does not create missing folders, so the path is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Some bytes may still be buffered here. They reach the disk when f is destroyed at the
        // end of the helper, before a caller reads the file.
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Removes the folder with everything in it when the fixture is destroyed.
    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    D m_Defaults;
};

// The last line of a log.
std::string lastLine(const std::string& log)
{
    // For "a\nbc\n" end is 3 and the newline before it is at 1, so two characters from position 2
    // are returned: "bc". Only newlines are trimmed; a trailing blank stays. For an empty log end
    // is npos, the length wraps to 0 and the result is empty.
    const size_t end = log.find_last_not_of('\n');
    const size_t begin = log.rfind('\n', end);
    return log.substr(begin == std::string::npos ? 0 : begin + 1,
                      end - (begin == std::string::npos ? 0 : begin + 1) + 1);
}

} // namespace

// Type 0 leads to the camera folder and type 1 to the user folder. The type is also part of the
// identity, so equal file names in both folders stay distinct.
TEST_F(RawModuleProfile, FoldersAndNames)
{
    const QString base = m_Home.path() + QStringLiteral("/Orvella Series");
    EXPECT_EQ(P::sDirBaseName(), base);
    EXPECT_EQ(P::sDirName(), base + QStringLiteral("/Camera Profiles"));
    EXPECT_EQ(P::sUserDirName(), base + QStringLiteral("/User Camera Profiles"));
    EXPECT_EQ(P::sCreateUserFullFilename(0), QStringLiteral("UserProfile0.prf"));
    EXPECT_EQ(P::sCreateUserFullFilename(249), QStringLiteral("UserProfile249.prf"));
    EXPECT_EQ(P::sCreateId(QStringLiteral("Canon EOS 5D")), QStringLiteral("Canon_EOS_5D"));

    const struct {
        // Only the part from the last dot on is cut: "a.b.prf" keeps "a.b" and "x.prf.bak" keeps
        // "x.prf". A dot at the very start is not a suffix, so ".prf" stays whole.
        const char *in, *out;
    } names[] = {{"UserProfile12.prf", "UserProfile12"}, {"a.b.prf", "a.b"}, {".prf", ".prf"},      {"x.ab", "x"},
                 {"Canon EOS 5D", "Canon EOS 5D"},       {"", ""},           {"x.prf.bak", "x.prf"}};
    for (const auto& n : names) {
        P p;
        // An earlier name is set first, so an input that was ignored would show up as "old". This
        // matters most for the empty string, which has to clear it.
        p.SetFilename(QStringLiteral("old"));
        p.SetFilename(QString::fromUtf8(n.in));
        EXPECT_EQ(p.GetFilename(), QString::fromUtf8(n.out)) << n.in;
        EXPECT_EQ(p.IsSet(), *n.out != 0) << n.in;
    }

    P camera;
    camera.SetFilename(QStringLiteral("Canon EOS 5D.prf"));
    EXPECT_EQ(camera.GetDirName(), P::sDirName());
    EXPECT_EQ(camera.GetFullFilename(), QStringLiteral("Canon EOS 5D.prf"));
    // An identity made from the camera name alone has to match the one a loaded profile reports,
    // with blanks turned into underscores on both sides.
    const P::SDesc fromCamera{P::sCreateId(QStringLiteral("Canon EOS 5D")), 0};
    EXPECT_TRUE(camera.GetDesc() == fromCamera);
    P user;
    user.Data().iType = 1;
    user.SetFilename(QStringLiteral("Canon EOS 5D"));
    EXPECT_EQ(user.GetDirName(), P::sUserDirName());
    // Same file name, but type 1 instead of 0.
    EXPECT_FALSE(user.GetDesc() == fromCamera);
    EXPECT_FALSE(P::SDesc().IsSet());
    EXPECT_TRUE(fromCamera.IsSet());

    // The identity travels as combo-box item data.
    const QVariant carried = fromCamera;
    // Pins the registered type name as well as the value, since item data is looked up through the
    // meta type.
    EXPECT_STREQ(carried.metaType().name(), "CRawModuleProfile::SDesc");
    EXPECT_TRUE(carried.value<P::SDesc>() == fromCamera);

    // Profiles compare by header only.
    P a = makeProfile(QStringLiteral("A.prf"), 0, QStringLiteral("A"));
    P b = a;
    // Neither a changed value nor a changed file name counts in the comparison; the profile name
    // set two lines later does.
    b.Data().SetValue(D::eFX_AURA, 1.0f);
    b.SetFilename(QStringLiteral("B"));
    EXPECT_TRUE(a == b);
    b.SetName(QStringLiteral("B"));
    EXPECT_FALSE(a == b);
    // Clearing has to reset the data to a default-constructed state too, not just drop the file
    // name.
    a.Clr();
    EXPECT_FALSE(a.IsSet());
    EXPECT_TRUE(a.Data() == D());
}

// Recomputes the hash independently as MD5 over the file name followed by the salt. A different
// order or salt would make IsValid() reject the profiles already stored.
TEST_F(RawModuleProfile, HashOfTheFileName)
{
    const QString hash = CRawModuleProfileControls::HashFilename(QStringLiteral("UserProfile3.prf"));
    // MD5 gives 16 bytes, which are 32 hexadecimal digits.
    EXPECT_EQ(hash.size(), 32);
    EXPECT_EQ(hash, hash.toLower());
    const QByteArray expected =
        QCryptographicHash::hash(QByteArray("UserProfile3.prf") + CRawModuleProfileControls::pcFILENAME_SALT,
                                 QCryptographicHash::Md5)
            .toHex();
    EXPECT_EQ(hash, QString::fromLatin1(expected));
    EXPECT_NE(hash, CRawModuleProfileControls::HashFilename(QStringLiteral("UserProfile4.prf")));
    EXPECT_EQ(std::strlen(CRawModuleProfileControls::pcFILENAME_SALT), 8u);
}

// Writes a profile with Store(), reads it back the way the folder scan does and compares the value
// block byte by byte, so a loss in the last digit would already fail.
TEST_F(RawModuleProfile, RoundTripKeepsValuesAndFlagsBitExactly)
{
    P p = makeProfile(P::sCreateUserFullFilename(3), 1, QString::fromUtf8("Mein Profil ä"));
    // Gives each float a different value that has no short decimal form: 0 becomes 0.0000001 and
    // 84 about 0.98725. Text with too few digits could not bring these back exactly.
    for (int i = 0; i < D::iFLOAT_COUNT; ++i)
        p.Data().SetValue(D::EValueFloat(i), float(i) / 85.0f * 0.999f + 1.0e-7f);
    // The default for this flag is true, so reading false shows that it came from the file.
    p.Data().SetValue(D::eDISTORTION_AUTOFIT, false);
    p.Data().SetValue(D::ePANORAMA_MODE, true);
    CaptureLog log;
    ASSERT_TRUE(p.Store());
    // The keys go to the checked writer's file of its own, never straight into
    // the profile, which takes them only once they are on the disk.
    const std::string stored = "SRawModuleData::Store() -> File: ";
    const std::string text = log.Text();
    // The path is cut out of the log: from the end of the marker to the next newline.
    const size_t at = text.find(stored);
    ASSERT_NE(at, std::string::npos) << text;
    const size_t from = at + stored.size();
    EXPECT_NE(text.substr(from, text.find('\n', from) - from),
              (P::sUserDirName() + QStringLiteral("/UserProfile3.prf")).toStdString())
        << text;
    EXPECT_TRUE(QFileInfo::exists(P::sUserDirName() + QStringLiteral("/UserProfile3.prf")));

    D read;
    ASSERT_TRUE(readBack(P::sUserDirName(), QStringLiteral("UserProfile3.prf"), 1, read));
    // Stricter than comparing floats, for which 0.0 and -0.0 would be equal.
    EXPECT_EQ(std::memcmp(&read.block, &p.Data().block, sizeof read.block), 0);
    EXPECT_TRUE(read == p.Data());
    // The name contains a letter outside ASCII, so this also checks the text encoding in the file.
    EXPECT_EQ(read.strName, QString::fromUtf8("Mein Profil ä"));
    // No temporary file is left beside the profile.
    EXPECT_EQ(QDir(P::sUserDirName()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Uses three different contrast values to tell the sources apart: 0.125 is in the file, 0.9 is in
// memory and 0.5 is the default.
TEST_F(RawModuleProfile, InactiveValuesTakeTheDefaultAndKeepTheirOldKey)
{
    P p = makeProfile(QStringLiteral("Nikon D800"), 0, QStringLiteral("Nikon D800"));
    p.Data().SetValue(D::eWHITEBALANCE_TEMPERATURE, 0.75f);
    p.Data().SetValue(D::eEXPOSE_CONTRAST, 0.125f);
    ASSERT_TRUE(p.Store());

    // The contrast control is not usable for this series any more.
    M::vACTIVE_FLOAT_VALUES.removeAll(D::eEXPOSE_CONTRAST);
    // This value must not reach the file, because the control is inactive when Store() runs again.
    p.Data().SetValue(D::eEXPOSE_CONTRAST, 0.9f);
    CaptureLog log;
    ASSERT_TRUE(p.Store());
    EXPECT_NE(log.Text().find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eEXPOSE_CONTRAST'.\n"),
              std::string::npos);
    const QString path = P::sDirName() + QStringLiteral("/Nikon D800.prf");
    // The key from the first Store() has to survive the second one, so that the setting is still
    // there if the control becomes usable again.
    EXPECT_FLOAT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Param/eEXPOSE_CONTRAST")).toFloat(),
                    0.125f);

    D read;
    std::string lines;
    ASSERT_TRUE(readBack(P::sDirName(), QStringLiteral("Nikon D800.prf"), 0, read, &lines));
    // The file holds 0.125 for this key, yet an inactive value is read as the default.
    EXPECT_EQ(read.GetValue(D::eEXPOSE_CONTRAST), 0.5f);
    EXPECT_EQ(read.GetValue(D::eWHITEBALANCE_TEMPERATURE), 0.75f);
    EXPECT_NE(lines.find("  SRawModuleData::ReadFromSettings() -> Skipping unused value 'eEXPOSE_CONTRAST' -> "
                         "Using default.\n"),
              std::string::npos);

    // A missing key of an active value takes the default too.
    QSettings(path, QSettings::IniFormat).remove(QStringLiteral("Param/eWHITEBALANCE_TEMPERATURE"));
    // The temporary settings object above wrote its change when it was destroyed at the end of the
    // statement, so this read finds the key gone.
    ASSERT_TRUE(readBack(P::sDirName(), QStringLiteral("Nikon D800.prf"), 0, read));
    EXPECT_EQ(read.GetValue(D::eWHITEBALANCE_TEMPERATURE), 0.25f);
}

// Each case changes one thing in an otherwise complete header and expects the last log line to
// name the check that stopped it.
TEST_F(RawModuleProfile, ValidationRejectsForeignFiles)
{
    const QString folder = m_Home.path() + QStringLiteral("/scan");
    const QString name = QStringLiteral("Cam.prf");
    const QString hash = CRawModuleProfileControls::HashFilename(name);
    // A correctly formed hash, but of another file name, as a profile has after it was copied or
    // renamed.
    const QString otherHash = CRawModuleProfileControls::HashFilename(QStringLiteral("Other.prf"));
    const struct {
        const char* label;
        QString header;
        int folderType;
        // For the hash case only the fixed part is listed; the loop adds the hash that the file
        // carries. A missing hash is reported by the same line as a missing name, and "abc" as a
        // major version reads as 0.
        const char* line; // empty: valid
    } cases[] = {
        {"valid", "iVersionMajor=1\niVersionMinor=0\nstrName=Cam\nstrHash=" + hash + "\niType=0\n", 0, ""},
        {"minor is free", "iVersionMajor=1\niVersionMinor=-7\nstrName=Cam\nstrHash=" + hash + "\niType=0\n", 0, ""},
        {"blank name", "iVersionMajor=1\nstrName=\"   \"\nstrHash=" + hash + "\niType=0\n", 0, ""},
        {"no name", "iVersionMajor=1\nstrHash=" + hash + "\niType=0\n", 0, "strName isn't valid: "},
        {"no hash", "iVersionMajor=1\nstrName=Cam\niType=0\n", 0, "strName isn't valid: Cam"},
        {"camera file among users", "iVersionMajor=1\nstrName=Cam\nstrHash=" + hash + "\niType=0\n", 1,
         "iType isn't valid: 0 - Expected: 1"},
        {"user file among cameras", "iVersionMajor=1\nstrName=Cam\nstrHash=" + hash + "\niType=1\n", 0,
         "iType isn't valid: 1 - Expected: 0"},
        {"renamed or copied", "iVersionMajor=1\nstrName=Cam\nstrHash=" + otherHash + "\niType=0\n", 0,
         "strHash isn't valid: "},
        {"major 0", "iVersionMajor=0\nstrName=Cam\nstrHash=" + hash + "\niType=0\n", 0, "iVersionMajor isn't valid: 0"},
        {"major missing", "strName=Cam\nstrHash=" + hash + "\niType=0\n", 0, "iVersionMajor isn't valid: 0"},
        {"major not a number", "iVersionMajor=abc\nstrName=Cam\nstrHash=" + hash + "\niType=0\n", 0,
         "iVersionMajor isn't valid: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // One folder per case: the settings class caches what it read per path.
        const QString dir = folder + QLatin1Char('/') + QString::fromUtf8(c.label);
        writeFile(dir + QLatin1Char('/') + name, ("[Header]\n" + c.header + "[Param]\neEXPOSE_EV=0.5\n").toUtf8());
        D read;
        std::string log;
        const bool valid = readBack(dir, name, c.folderType, read, &log);
        // Validity is derived from the table: an empty expected line means that the file must be
        // accepted.
        EXPECT_EQ(valid, *c.line == 0);
        if (*c.line) {
            std::string expected = c.line;
            // The message shows the hash found in the file, not the one expected for its name.
            if (expected == "strHash isn't valid: ")
                expected += otherHash.toStdString();
            // Reading may log lines of its own before the check, so only the last line is
            // compared.
            EXPECT_EQ(lastLine(log), expected);
        }
    }
}

// Unusable values do not reject a profile; they are clamped or replaced. Without a complete
// header, on the other hand, the file as a whole is rejected.
TEST_F(RawModuleProfile, HostileFilesAreRejectedOrClamped)
{
    const QString folder = P::sDirName();
    const QString name = QStringLiteral("Cam.prf");
    // The header is valid for this name, so in the first loop only the parameter section differs.
    const QString header =
        "[Header]\niVersionMajor=1\nstrName=Cam\nstrHash=" + CRawModuleProfileControls::HashFilename(name) +
        "\niType=0\n";
    const struct {
        const char* label;
        QByteArray param;
        // Text and an empty value convert to 0, and finite values are clamped, so 1e9 becomes 1.
        // Only nan, inf and a missing key fall back to the default of 0.5.
        float contrast;
    } cases[] = {
        {"text", "eEXPOSE_CONTRAST=abc\n", 0.0f},
        {"plain decimal", "eEXPOSE_CONTRAST=0.75\n", 0.75f},
        {"huge", "eEXPOSE_CONTRAST=1e9\n", 1.0f},
        {"huge negative", "eEXPOSE_CONTRAST=-1e9\n", 0.0f},
        {"not a number", "eEXPOSE_CONTRAST=nan\n", 0.5f},
        {"infinite", "eEXPOSE_CONTRAST=inf\n", 0.5f},
        {"missing", "eEXPOSE_EV=0.5\n", 0.5f},
        {"empty", "eEXPOSE_CONTRAST=\n", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A folder for each case keeps the settings cache from returning the contents of the case
        // before.
        const QString dir = folder + QLatin1Char('/') + QString::fromUtf8(c.label);
        writeFile(dir + QLatin1Char('/') + name, header.toUtf8() + "[Param]\n" + c.param);
        D read;
        ASSERT_TRUE(readBack(dir, name, 0, read));
        EXPECT_EQ(read.GetValue(D::eEXPOSE_CONTRAST), c.contrast);
        for (int i = 0; i < D::iFLOAT_COUNT; ++i) {
            const float v = *read.GetValuePtr(D::EValueFloat(i));
            // Both comparisons are false for NaN, so this also catches a value that is not a
            // number.
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << i;
        }
    }

    // Files that are no profile at all: rejected, never a crash.
    QByteArray garbage(4096, '\0');
    // As 131 is odd, the pattern runs through all 256 byte values, 16 times in 4096 bytes, and so
    // includes newlines, brackets and zero bytes.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) & 0xff);
    // The cut at 30 bytes falls inside the key strName, leaving "strNa", so the version is present
    // but the name is not.
    const QByteArray files[] = {QByteArray(), garbage, "[Param]\neEXPOSE_EV=0.5\n", header.toUtf8().left(30),
                                QByteArray("[Header\nstrName=")};
    int n = 0;
    for (const QByteArray& bytes : files) {
        const QString dir = folder + QStringLiteral("/bad") + QString::number(n++);
        writeFile(dir + QLatin1Char('/') + name, bytes);
        D read;
        std::string log;
        EXPECT_FALSE(readBack(dir, name, 0, read, &log));
        // rfind() with position 0 can only match at the very start, so this tests for a prefix.
        EXPECT_EQ(lastLine(log).rfind("strName isn't valid: ", 0), 0u);
    }
    // A file that cannot be read at all.
    D read;
    std::string log;
    // A missing file reads like an empty one, so the name check is the one that reports it.
    EXPECT_FALSE(readBack(folder, QStringLiteral("Missing.prf"), 0, read, &log));
    EXPECT_EQ(lastLine(log), "strName isn't valid: ");
}

// First come the names that must be refused before anything is created, then three things already
// standing at the profile's path that Store() must neither replace nor wait for.
TEST_F(RawModuleProfile, StoreWritesOnlyNamedFilesInsideTheFolder)
{
    P nameless;
    EXPECT_FALSE(nameless.Store());
    // Even the base folder must not appear, which shows that the refusal comes before any folder
    // is made.
    EXPECT_FALSE(QFileInfo::exists(P::sDirBaseName()));

    // Names that would leave the folder or hide control characters are refused.
    for (const char* name : {"a/b", "..", "a\\b", "x\ny"}) {
        P outside = makeProfile(QString::fromUtf8(name), 0, QStringLiteral("x"));
        // The name must count as set, so that the refusal is due to its characters and not to an
        // empty name.
        ASSERT_TRUE(outside.IsSet()) << name;
        CaptureLog log;
        EXPECT_FALSE(outside.Store()) << name;
        // Built from GetFilename() and not from the raw input, because SetFilename() may have cut
        // a suffix. The whole log is compared, so no other line may appear.
        EXPECT_EQ(log.Text(),
                  "CRawModuleProfile::Store() -> Refusing file name '" + outside.GetFilename().toStdString() + "'.\n");
    }
    EXPECT_FALSE(QFileInfo::exists(P::sDirBaseName()));

    // A place that cannot take the file: reported, and what stands there stays.
    P blocked = makeProfile(QStringLiteral("Blocked"), 0, QStringLiteral("Blocked"));
    // A folder with something in it stands where the file should go. This call also creates the
    // camera folder, which the FIFO and the sparse file below need.
    ASSERT_TRUE(QDir().mkpath(blocked.GetFullPath() + QStringLiteral("/inside")));
    CaptureLog log;
    EXPECT_FALSE(blocked.Store());
    EXPECT_NE(
        log.Text().find("CRawModuleProfile::Store() -> " + blocked.GetFullPath().toStdString() + " not written\n"),
        std::string::npos);
    EXPECT_TRUE(QFileInfo(blocked.GetFullPath() + QStringLiteral("/inside")).isDir());

    // A FIFO in the profile's place (QSettings would wait on it for ever): reported, and it stays.
    P piped = makeProfile(QStringLiteral("Piped"), 0, QStringLiteral("Piped"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(piped.GetFullPath()).constData(), 0600), 0);
    CaptureLog fifoLog;
    EXPECT_FALSE(piped.Store());
    EXPECT_NE(
        fifoLog.Text().find("CRawModuleProfile::Store() -> " + piped.GetFullPath().toStdString() + " not written\n"),
        std::string::npos);
    // It still exists and is not a regular file, so it was not replaced by a stored profile.
    EXPECT_TRUE(QFileInfo::exists(piped.GetFullPath()) && !QFileInfo(piped.GetFullPath()).isFile());

    // A sparse file of gigabytes there (QSettings would read it whole first): reported, and it stays.
    P sparse = makeProfile(QStringLiteral("Sparse"), 0, QStringLiteral("Sparse"));
    {
        QFile f(sparse.GetFullPath());
        // resize() sets a length of 3221225472 bytes without writing them. The qint64 is needed
        // because 3 << 30 does not fit into a 32-bit int.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(3) << 30));
    }
    CaptureLog sparseLog;
    EXPECT_FALSE(sparse.Store());
    EXPECT_NE(
        sparseLog.Text().find("CRawModuleProfile::Store() -> " + sparse.GetFullPath().toStdString() + " not written\n"),
        std::string::npos);
    EXPECT_EQ(QFileInfo(sparse.GetFullPath()).size(), qint64(3) << 30);
}

// Unlike the names in the test before, these pass through GetProfileName(), which has to turn them
// into file names that Store() accepts.
TEST_F(RawModuleProfile, HostileCameraNamesStayInTheCameraFolder)
{
    const char* const names[] = {"../x",
                                 "a/b",
                                 "ev\x01il\tname",
                                 "..",
                                 "\\\\server\\share",
                                 "123456789012345678901234567890123456789012345678901234567890"};
    for (const char* model : names) {
        SCOPED_TRACE(model);
        CExposureSeries series;
        auto* e = new CExposure;
        e->SetFilePath(QStringLiteral("/pictures/a.jpg"));
        e->m_bMaster = true;
        // Repeating makes the last name 300 characters long, more than the 255 bytes that common
        // file systems allow for one name.
        e->m_strCameraMaker = QString::fromUtf8(model).repeated(5);
        e->m_strCameraModel = QString::fromUtf8(model).repeated(5);
        series.m_vecExposures.push_back(e);

        // true asks for the name used for the file, false for the one shown to the user.
        P p = makeProfile(series.GetProfileName(true), 0, series.GetProfileName(false));
        // The exposure is deleted by hand here, so its pointer has to leave the vector first;
        // otherwise the series would be destroyed with a dangling entry.
        series.m_vecExposures.clear();
        delete e;
        ASSERT_TRUE(p.IsSet());
        ASSERT_TRUE(p.Store());
        const QFileInfo written(p.GetFullPath());
        EXPECT_TRUE(written.exists());
        // The parent folder has to match exactly, so a name that led into a subfolder would fail
        // as well.
        EXPECT_EQ(written.absolutePath(), QFileInfo(P::sDirName()).absoluteFilePath());
    }
    // This is where "../x" would end up if it were used unchanged, one level above the camera
    // folder.
    EXPECT_FALSE(QFileInfo::exists(P::sDirBaseName() + QStringLiteral("/x.prf")));
}
