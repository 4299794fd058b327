/*
 * Runs the options singleton through program starts against temporary home folders and checks
 * which locale it picks, which translation it loads and what ends up in language.ini. HOME is the
 * shared state: a test points it at a fresh folder, prepares the file there and then calls init,
 * so the file has to exist before init runs. The refusal and stray file tests first do a start in
 * an empty home to learn the default locale, then destroy the instance and start again in a second
 * home, comparing the two results.
 */
#include "driveseams.h"
#include "options.h"
#include "refusalrows.h"
#include "strayrows.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

class OptionsLanguageTest : public QObject
{
    Q_OBJECT
    QByteArray m_oldHome;

    // The translations lie beside the program's own folder, so the path is built from ZO_PROGRAM
    // and not from the working directory. The trailing slash matters, because file names are
    // appended to it directly.
    static QString bundleTranslations()
    {
        return QFileInfo(QString::fromLocal8Bit(ZO_PROGRAM)).absolutePath() + QStringLiteral("/../translations/");
    }

private slots:
    void initTestCase() { m_oldHome = qgetenv("HOME"); }
    void cleanupTestCase() { qputenv("HOME", m_oldHome); }
    // Qt Test calls this after every data row as well, so a row does not inherit the locale or
    // translator of the row before.
    void cleanup() { COptions::destroy(); }

    void choosesLocaleAndLoadsItsTranslation_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("available"); // translation files present; "*" = all of the bundle
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clientVersion"); // translation of "Client Version"

        QTest::newRow("stored French") << "fr_FR" << QStringList{"*"} << "fr_FR"
                                       << "Version du client";
        // The first usable locale of the table stands in for one without a translation.
        QTest::newRow("stored without translation") << "it_IT" << QStringList{"*"} << "de_DE"
                                                    << "Client Version";
        QTest::newRow("no English either") << "es_ES" << QStringList{"fr_FR"} << "fr_FR"
                                           << "Version du client";
        // Nothing usable: the stored locale stays and the German source texts show.
        QTest::newRow("no translations at all") << "de_DE" << QStringList{} << "de_DE"
                                                << "";
    }
    void choosesLocaleAndLoadsItsTranslation()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, available);
        QFETCH(QString, locale);
        QFETCH(QString, clientVersion);

        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        const QString languageIni = home.filePath(QStringLiteral("Zarn Orvella 2/language.ini"));
        QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2"));
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value to disk before init reads it.
        QSettings(languageIni, QSettings::IniFormat).setValue("locale", stored);

        QString folder = bundleTranslations();
        // Without the "*" entry the row gets a folder of its own holding just the listed files. An
        // empty list leaves that folder empty, which is the case with no translations at all.
        if (available != QStringList{"*"}) {
            folder = home.filePath(QStringLiteral("translations/"));
            QDir().mkpath(folder);
            for (const QString& l : available)
                QVERIFY(QFile::copy(bundleTranslations() + COptions::TranslationFileName(l) + ".qm",
                                    folder + COptions::TranslationFileName(l) + ".qm"));
        }

        COptions* options = COptions::getInstance();
        options->init(folder);
        QCOMPARE(options->GetLocale(), locale);
        // A translator with nothing loaded returns a null string, and that compares equal to the
        // empty string the last row expects.
        QCOMPARE(options->GetTranslator()->translate("HDRApplication", "Client Version"), clientVersion);
        // A new QSettings reads the file again, so this checks that a replaced choice was also
        // stored: "it_IT" on disk has become "de_DE".
        QCOMPARE(QSettings(languageIni, QSettings::IniFormat).value("locale").toString(), locale);
    }

    void firstStartCreatesLanguageFile()
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        COptions::getInstance()->init(bundleTranslations());
        const QString chosen = COptions::getInstance()->GetLocale();
        QVERIFY(COptions::CheckValidLocale(chosen));
        QCOMPARE(QSettings(home.filePath(QStringLiteral("Zarn Orvella 2/language.ini")), QSettings::IniFormat)
                     .value("locale")
                     .toString(),
                 chosen);
    }

    // A stored choice the drive refuses to show or hand over: asked again, it
    // is read; refused still, it is not known, and the language that stands
    // in for it this run is not stored over it, not even when the options
    // window stores the language it shows. Another choice of the user is.
    void refusedChoiceIsNotWrittenOver_data() { RefusalRows::Add(); }
    void refusedChoiceIsNotWrittenOver()
    {
        QFETCH(bool, read);
        QFETCH(int, times);
        QFETCH(bool, known);
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        QTemporaryDir firstHome;
        qputenv("HOME", firstHome.path().toLocal8Bit());
        COptions::getInstance()->init(bundleTranslations());
        const QString firstStart = COptions::getInstance()->GetLocale();
        COptions::destroy();
        // The stored choice must differ from the default, or the checks below could not tell a
        // choice that was read from one that was replaced.
        QVERIFY(firstStart != QStringLiteral("fr_FR"));

        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        const QString folder = home.filePath(QStringLiteral("Zarn Orvella 2"));
        QVERIFY(QDir().mkpath(folder));
        const QString languageIni = folder + QStringLiteral("/language.ini");
        const QByteArray stored = "[General]\nlocale=fr_FR\n";
        const auto reset = [&] {
            QFile f(languageIni);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(stored) == stored.size());
        };
        const auto bytes = [&] {
            QFile f(languageIni);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        reset();
        // The first look at, or read of, the file in a start the drive answers.
        int k = 0;
        {
            // This start injects no failure; it only records the calls, so that the later start
            // can fail exactly the one that concerns the file.
            const DriveSeams::CFailingLooks looks(folder, 0, 0);
            const WriteFaults::CArmed reads(folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            COptions::getInstance()->init(bundleTranslations());
            const QStringList calls = read ? WriteFaults::Calls() : DriveSeams::Looks();
            // The position is counted from 1, and 0 means not found: if calls[2] is the first
            // entry ending in the path, k becomes 3. The leading space makes the whole path match,
            // not just the tail of a longer one.
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls[i].endsWith(QLatin1Char(' ') + languageIni))
                    k = i + 1;
        }
        QVERIFY(k > 0);
        QCOMPARE(COptions::getInstance()->GetLocale(), QStringLiteral("fr_FR"));
        COptions::destroy();
        // The counted start ran on this file too. Putting the same bytes back and starting with a
        // new instance keeps k pointing at the same call in the next start.
        reset();

        {
            // Declared outside the if so that whichever one is created lives through init. Both
            // are gone at the end of the block, so the SetLocale calls and the reads in bytes()
            // below run without the injected failure.
            std::unique_ptr<DriveSeams::CFailingLooks> looks;
            std::unique_ptr<WriteFaults::CArmed> reads;
            if (read)
                reads = std::make_unique<WriteFaults::CArmed>(folder, WriteFaults::EMode::FailOne, k,
                                                              WriteFaults::ECalls::Reads, times);
            else
                looks = std::make_unique<DriveSeams::CFailingLooks>(folder, k, EIO, times);
            COptions::getInstance()->init(bundleTranslations());
        }
        COptions* options = COptions::getInstance();
        QCOMPARE(options->GetLocale(), known ? QStringLiteral("fr_FR") : firstStart);
        QString failed;
        // Stores the language already shown, as the options window would. With an unknown stored
        // choice this has to be refused, leaving the bytes alone and naming the file in the
        // message.
        QCOMPARE(options->SetLocale(options->GetLocale(), &failed), known);
        if (!known) {
            QCOMPARE(bytes(), stored);
            QVERIFY2(failed.startsWith(QDir::toNativeSeparators(languageIni) + QStringLiteral(" (")),
                     qPrintable(failed));
        }
        // Picks a locale that differs from the one now shown, so that it counts as a new choice.
        // If the choice was known, fr_FR is shown and de_DE will do; if it was not and the default
        // is de_DE, en_GB is taken instead.
        const QString other =
            known || firstStart != QStringLiteral("de_DE") ? QStringLiteral("de_DE") : QStringLiteral("en_GB");
        QVERIFY(options->SetLocale(other));
        QVERIFY2(bytes().contains("locale=" + other.toLatin1()), bytes().constData());
    }

    // Anything but a short regular file at "language.ini" is neither read nor
    // replaced: the start chooses as on a first start and does not wait on it.
    void strayLanguageFileIsLeftAlone_data() { AddStrayRows(); }
    void strayLanguageFileIsLeftAlone()
    {
        QFETCH(EStray, kind);
        QTemporaryDir firstHome;
        qputenv("HOME", firstHome.path().toLocal8Bit());
        COptions::getInstance()->init(bundleTranslations());
        // The default from a home without any language file is the yardstick: a stray file must
        // lead to the same locale.
        const QString firstStart = COptions::getInstance()->GetLocale();
        COptions::destroy();

        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2")));
        const QString languageIni = home.filePath(QStringLiteral("Zarn Orvella 2/language.ini"));
        QVERIFY(MakeStray(languageIni, kind));
        COptions::getInstance()->init(bundleTranslations());
        QCOMPARE(COptions::getInstance()->GetLocale(), firstStart);
        // The result is not checked, since what matters is that even an explicit choice leaves the
        // stray entry in place.
        COptions::getInstance()->SetLocale(QStringLiteral("fr_FR"));
        QVERIFY(IsStillStray(languageIni, kind));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
ZO_REGISTER_TEST(OptionsLanguageTest)
#include "options_test.moc"
