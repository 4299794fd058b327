#include "options.h"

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
    QByteArray savedHome = qgetenv("HOME");
    QString folder;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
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
        const QString source = QStringLiteral(ZO_BUNDLE_TRANSLATIONS) +
                               COptions::TranslationFileName(from.isEmpty() ? as : from) + QStringLiteral(".qm");
        ASSERT_TRUE(QFileInfo::exists(source)) << qPrintable(source);
        ASSERT_TRUE(QFile::copy(source, folder + COptions::TranslationFileName(as) + QStringLiteral(".qm")));
    }
    QString iniPath() const { return home.filePath(QStringLiteral("Zarn Orvella 2/language.ini")); }
    void store(const QString& locale)
    {
        QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2"));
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
    for (const char* code : {"ja_JP", "de_de", "DE_DE", "", "en", "de_DE "})
        EXPECT_FALSE(COptions::CheckValidLocale(code)) << code;
}

TEST_F(OptionsTest, StoredLocaleChoosesTheTranslation)
{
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
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const char* l : c.available)
            provide(l);
        store(c.stored);
        COptions* options = COptions::getInstance();
        options->init(folder);
        EXPECT_EQ(options->m_strLocale, c.locale);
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
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = COptions::getInstance(); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(std::set<COptions*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen[0], COptions::getInstance());
    COptions::destroy();
    COptions* fresh = COptions::getInstance();
    EXPECT_TRUE(fresh->m_bPreviewMode);
}

// Without "language.ini" the system locale decides. The system locale is read
// once per process, so each case runs in a process of its own started with it.
TEST_F(OptionsTest, SystemLocaleFoldsRegionalVariants)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* code : LOCALES)
        provide(code, "en_GB");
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
        qputenv("LANG", c.system);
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
    for (auto [name, value] : {std::pair{"LC_ALL", savedAll}, std::pair{"LANG", savedLang}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}
