#include "options.h"
#include "strayrows.h"
#include "testregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class OptionsLanguageTest : public QObject
{
    Q_OBJECT
    QByteArray m_oldHome;

    static QString bundleTranslations()
    {
        return QFileInfo(QString::fromLocal8Bit(ZO_PROGRAM)).absolutePath() + QStringLiteral("/../translations/");
    }

private slots:
    void initTestCase() { m_oldHome = qgetenv("HOME"); }
    void cleanupTestCase() { qputenv("HOME", m_oldHome); }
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
        QSettings(languageIni, QSettings::IniFormat).setValue("locale", stored);

        QString folder = bundleTranslations();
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
        QCOMPARE(options->GetTranslator()->translate("HDRApplication", "Client Version"), clientVersion);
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

    // Anything but a short regular file at "language.ini" is neither read nor
    // replaced: the start chooses as on a first start and does not wait on it.
    void strayLanguageFileIsLeftAlone_data() { AddStrayRows(); }
    void strayLanguageFileIsLeftAlone()
    {
        QFETCH(EStray, kind);
        QTemporaryDir firstHome;
        qputenv("HOME", firstHome.path().toLocal8Bit());
        COptions::getInstance()->init(bundleTranslations());
        const QString firstStart = COptions::getInstance()->GetLocale();
        COptions::destroy();

        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Zarn Orvella 2")));
        const QString languageIni = home.filePath(QStringLiteral("Zarn Orvella 2/language.ini"));
        QVERIFY(MakeStray(languageIni, kind));
        COptions::getInstance()->init(bundleTranslations());
        QCOMPARE(COptions::getInstance()->GetLocale(), firstStart);
        COptions::getInstance()->SetLocale(QStringLiteral("fr_FR"));
        QVERIFY(IsStillStray(languageIni, kind));
    }
};

ZO_REGISTER_TEST(OptionsLanguageTest)
#include "options_test.moc"
