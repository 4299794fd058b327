/*
 * Checks how the options choose, store and load the program's language, together with the
 * toolkit's own catalogue for it. Each test gets a temporary home folder and an empty translation
 * folder, fills them with store() and provide(), runs init() on the single COptions instance and
 * looks at the chosen locale, the translators and the rewritten settings file. The instance is
 * shared by the whole process, so it is destroyed after each test, and between cases where a case
 * must start afresh.
 */
#include "options.h"

#include "../strayfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace
{

// A home folder and a translation folder of the test's own; the translations
// are copies of the built ones, `available` naming the locales that get one.
class OptionsTest : public ::testing::Test
{
protected:
    QTemporaryDir home;
    // Read when the fixture is constructed, before SetUp() puts the temporary folder in its place.
    QByteArray savedHome = qgetenv("HOME");
    QString folder;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        // The closing slash matters: file names are appended to this string directly.
        folder = home.filePath(QStringLiteral("translations/"));
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        COptions::destroy();
        qputenv("HOME", savedHome);
    }

    // Translation `from` (a built one) installed as the translation of `as`.
    void provide(const QString& as, const QString& from = QString())
    {
        // Without `from` the locale gets its own translation; with it, a locale can be given
        // another one's texts under its own file name.
        const QString source = QStringLiteral(ZO_BUNDLE_TRANSLATIONS) +
                               COptions::TranslationFileName(from.isEmpty() ? as : from) + QStringLiteral(".qm");
        ASSERT_TRUE(QFileInfo::exists(source)) << qPrintable(source);
        // QFile::copy() does not overwrite, so a locale can be provided only once until the folder
        // is emptied. A failed assertion here leaves only this helper; the test goes on with a
        // failure recorded.
        ASSERT_TRUE(QFile::copy(source, folder + COptions::TranslationFileName(as) + QStringLiteral(".qm")));
    }
    // Qt's catalogue `name` (e.g. "qtbase_fr"), the bundle's copy, beside the translations.
    void provideToolkit(const QString& name)
    {
        const QString source = QStringLiteral(ZO_BUNDLE_TRANSLATIONS) + name + QStringLiteral(".qm");
        ASSERT_TRUE(QFileInfo::exists(source)) << qPrintable(source);
        ASSERT_TRUE(QFile::copy(source, folder + name + QStringLiteral(".qm")));
    }
    QString iniPath() const { return home.filePath(QStringLiteral("Zarn Orvella 2/language.ini")); }
    void store(const QString& locale)
    {
        QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2"));
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement, so the value is on disk before init() reads it.
        QSettings(iniPath(), QSettings::IniFormat).setValue("locale", locale);
    }
    QString stored() const { return QSettings(iniPath(), QSettings::IniFormat).value("locale").toString(); }
};

} // namespace

TEST_F(OptionsTest, LocaleTable)
{
    ASSERT_EQ(LOCALE_COUNT, 8);
    EXPECT_STREQ(LOCALES[6], "jp_JP");
    EXPECT_STREQ(LOCALE_NAMES[5], "Espanol");
    for (const char* code : LOCALES)
        EXPECT_TRUE(COptions::CheckValidLocale(code)) << code;
    // The comparison is exact: other letter case, a language without its region, a trailing blank
    // and the empty string are all refused.
    for (const char* code : {"ja_JP", "de_de", "DE_DE", "", "en", "de_DE "})
        EXPECT_FALSE(COptions::CheckValidLocale(code)) << code;
}

TEST_F(OptionsTest, StoredLocaleChoosesTheTranslation)
{
    // `available` lists the translations installed for the case, and `locale` is expected both in
    // the options and in the file afterwards. With en_GB stored and only fr_FR installed, fr_FR is
    // chosen and replaces en_GB in the file.
    struct Case {
        const char* stored;
        std::vector<const char*> available;
        const char* locale;
        const char* name; // the program's name in that translation
    } cases[] = {
        {"fr_FR", {"de_DE", "en_GB", "fr_FR"}, "fr_FR", "Zarn Orvella 2"},
        {"ja_JP", {"de_DE", "en_GB", "fr_FR"}, "en_GB", "Zarn Orvella 2"}, // outside the table
        {"en_GB", {"fr_FR"}, "fr_FR", "Zarn Orvella 2"},                   // first usable in table order
        {"it_IT", {"en_GB", "fr_FR"}, "en_GB", "Zarn Orvella 2"},
        {"de_DE", {}, "de_DE", ""}, // nothing usable: the choice stays, German sources show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Emptied for each case, otherwise translations of the case before would still count as
        // available.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const char* l : c.available)
            provide(l);
        store(c.stored);
        COptions* options = COptions::getInstance();
        options->init(folder);
        EXPECT_EQ(options->m_strLocale, c.locale);
        // QTranslator returns an empty string for a text it does not have, which is what the case
        // without translations expects.
        EXPECT_EQ(options->m_Translator.translate("Program", "VERSION_NAME BROVA"), c.name);
        EXPECT_EQ(stored(), c.locale) << "written back";
        COptions::destroy();
    }
}

TEST_F(OptionsTest, TranslationWithoutTheProgramNameIsNotUsable)
{
    provide("fr_FR");
    // A file that loads but holds nothing.
    QFile empty(folder + COptions::TranslationFileName("it_IT") + ".qm");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    const unsigned char magic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                     0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
    empty.write(reinterpret_cast<const char*>(magic), sizeof(magic));
    empty.close();
    store("it_IT");
    COptions* options = COptions::getInstance();
    // The stored it_IT has a file but no program name in it, so the choice moves on to fr_FR.
    // ru_RU below is refused for the other reason: it has no file.
    options->init(folder);
    EXPECT_TRUE(options->IsLocaleAvailable("fr_FR"));
    EXPECT_FALSE(options->IsLocaleAvailable("it_IT"));
    EXPECT_FALSE(options->IsLocaleAvailable("ru_RU"));
    EXPECT_EQ(options->m_strLocale, "fr_FR");
}

TEST_F(OptionsTest, InitResetsTheModesAndKeepsTheLocale)
{
    provide("en_GB");
    store("en_GB");
    COptions* options = COptions::getInstance();
    options->init(folder);
    // Both modes are switched off first, so finding them on again shows that the second init() on
    // the same instance set them.
    options->m_bPreviewMode = false;
    options->m_bRealTimeMode = false;
    options->init(folder);
    EXPECT_TRUE(options->m_bPreviewMode);
    EXPECT_TRUE(options->m_bRealTimeMode);
    EXPECT_EQ(options->m_strLocale, "en_GB");
}

TEST_F(OptionsTest, SetLocaleStoresOnlyTableCodes)
{
    COptions* options = COptions::getInstance();
    // A refused code changes neither the file nor the locale in memory. The accepted codes below
    // need no installed translation: this test provides none and never calls init().
    options->SetLocale("ja_JP");
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
    EXPECT_TRUE(options->m_strLocale.isEmpty());
    options->SetLocale("jp_JP");
    EXPECT_EQ(stored(), "jp_JP");
    EXPECT_EQ(options->m_strLocale, "jp_JP");
    options->SetLocale("ru_RU");
    EXPECT_EQ(stored(), "ru_RU");
}

TEST_F(OptionsTest, OneInstanceForEveryThread)
{
    std::vector<COptions*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own element of a vector that is already full size, so no lock is
    // needed; the results are read after the joins.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = COptions::getInstance(); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(std::set<COptions*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen[0], COptions::getInstance());
    COptions::destroy();
    // The new object may get the old address, so the test looks at a default value instead of
    // comparing pointers.
    COptions* fresh = COptions::getInstance();
    EXPECT_TRUE(fresh->m_bPreviewMode);
}

// Without "language.ini" the system locale decides. The system locale is read
// once per process, so each case runs in a process of its own started with it.
TEST_F(OptionsTest, SystemLocaleFoldsRegionalVariants)
{
    // In this style the child starts the test program anew and so reads its locale from the
    // changed environment. A plain fork would inherit what the parent had already read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Every locale gets a usable file, so only the system locale can decide the outcome.
    for (const char* code : LOCALES)
        provide(code, "en_GB");
    // A regional variant goes to the table's locale of its language: de_AT to de_DE, fr_CA to
    // fr_FR. en_US stays itself while en_NZ becomes en_GB, and it_CH also ends at en_GB.
    struct Case {
        const char* system;
        const char* locale;
    } cases[] = {{"de_AT.UTF-8", "de_DE"}, {"en_US.UTF-8", "en_US"}, {"it_CH.UTF-8", "en_GB"},
                 {"fr_CA.UTF-8", "fr_FR"}, {"en_NZ.UTF-8", "en_GB"}, {"ru_RU.UTF-8", "ru_RU"}};
    const QByteArray savedAll = qgetenv("LC_ALL"), savedLang = qgetenv("LANG");
    for (const Case& c : cases) {
        const QByteArray expected = QByteArray("chosen=") + c.locale + "\n";
        // The child process starts with this environment.
        qputenv("LC_ALL", c.system);
        // LC_ALL overrides LANG; setting both leaves no trace of the caller's language.
        qputenv("LANG", c.system);
        // The child must both exit with 0 and print the expected line. _Exit() skips destructors
        // and exit handlers, so the text is flushed before it.
        EXPECT_EXIT(
            {
                COptions::getInstance()->init(folder);
                std::fprintf(stderr, "chosen=%s\n", qPrintable(COptions::getInstance()->m_strLocale));
                std::fflush(stderr);
                std::_Exit(COptions::getInstance()->m_strLocale == c.locale ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), expected.constData())
            << c.system;
    }
    // A null value means the variable was not set, and it is removed again instead of being left
    // empty.
    for (auto [name, value] : {std::pair{"LC_ALL", savedAll}, std::pair{"LANG", savedLang}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

// Qt's catalogue of the chosen language comes from the same folder as the
// program's and follows each later choice; English has none.
TEST_F(OptionsTest, ToolkitCatalogueFollowsTheLanguage)
{
    for (const char* l : {"de_DE", "en_GB", "en_US", "fr_FR"})
        provide(l);
    provideToolkit("qtbase_de");
    provideToolkit("qtbase_fr");
    // French comes twice, with English between, so one instance has to load a catalogue, drop it
    // and load it again. An empty text means that the translator has nothing and Qt shows its
    // English source.
    const struct {
        const char* locale;
        const char* catalogue;
        const char* lookIn;
    } cases[] = {
        {"fr_FR", "qtbase_fr", "Voir dans :"},
        {"de_DE", "qtbase_de", "Suchen in:"},
        {"en_GB", "", ""},
        {"fr_FR", "qtbase_fr", "Voir dans :"},
        {"en_US", "", ""},
    };
    COptions* options = COptions::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        store(c.locale);
        options->init(folder);
        EXPECT_EQ(options->m_strLocale, c.locale);
        EXPECT_EQ(COptions::ToolkitTranslationFileName(c.locale), c.catalogue);
        const QTranslator* toolkit = options->GetToolkitTranslator();
        EXPECT_EQ(toolkit->translate("QFileDialog", "Look in:"), QString::fromUtf8(c.lookIn));
        // A translator with nothing loaded has an empty path, expected where the catalogue name is
        // empty.
        EXPECT_EQ(toolkit->filePath(), *c.catalogue ? folder + c.catalogue + QStringLiteral(".qm") : QString());
    }
}

// A toolkit catalogue that is missing, not a catalogue, or not a regular file
// of a catalogue's length leaves the toolkit's texts English, drops the former
// language's, is never opened when it could block, and keeps the program's own.
TEST_F(OptionsTest, UnusableToolkitCatalogueLeavesTheToolkitEnglish)
{
    enum class EKind { Missing, Noise, Fifo, ZeroLink, Sparse };
    for (const EKind kind : {EKind::Missing, EKind::Noise, EKind::Fifo, EKind::ZeroLink, EKind::Sparse}) {
        SCOPED_TRACE(int(kind));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        provide("de_DE");
        provide("fr_FR");
        provideToolkit("qtbase_de");
        const QString french = folder + QStringLiteral("qtbase_fr.qm");
        QStringList fifos;
        switch (kind) {
        case EKind::Missing:
            break;
        case EKind::Noise: {
            QFile f(french);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            QByteArray noise(4096, '\0');
            // A fixed pattern, so each run sees the same bytes: it starts 13, 252, 235 and repeats
            // after 256.
            for (int i = 0; i < noise.size(); ++i)
                noise[i] = char((i * 7919 + 13) & 0xff);
            ASSERT_EQ(f.write(noise), noise.size());
            break;
        }
        case EKind::Fifo:
            ASSERT_TRUE(MakeStray(french, EStray::Fifo));
            // Only this kind puts a path on the watch list; for the others the list stays empty.
            fifos << french;
            break;
        case EKind::ZeroLink:
            ASSERT_TRUE(MakeStray(french, EStray::ZeroLink));
            break;
        case EKind::Sparse:
            ASSERT_TRUE(MakeStray(french, EStray::Sparse));
            break;
        }
        COptions* options = COptions::getInstance();
        store("de_DE");
        options->init(folder);
        // German must really be loaded here, or the empty translator after the switch to French
        // would not prove that it was dropped.
        ASSERT_FALSE(options->GetToolkitTranslator()->isEmpty());

        // The watch starts before the switch to French, the step that could open the pipe. Opening
        // a pipe for reading can block until a writer appears, so Opened() has to stay empty.
        CStrayFifoWatch watch(fifos);
        store("fr_FR");
        options->init(folder);
        EXPECT_EQ(options->m_strLocale, "fr_FR");
        EXPECT_EQ(options->m_Translator.translate("Program", "VERSION_NAME BROVA"), "Zarn Orvella 2");
        EXPECT_TRUE(options->GetToolkitTranslator()->isEmpty());
        EXPECT_TRUE(options->GetToolkitTranslator()->translate("QFileDialog", "Look in:").isEmpty());
        EXPECT_TRUE(watch.Opened().isEmpty());
        COptions::destroy();
    }
}
