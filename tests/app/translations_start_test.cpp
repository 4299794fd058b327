// The language a start shows: the installer's choice at the next start, the
// languages the options offer, and a broken translation file that must not
// leave the program without a language.
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "options.h"
#include "testregistry.h"
#include "translationwalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The trailing slash matters: callers append a file name directly to this path.
QString BundleTranslations()
{
    return QFileInfo(QString::fromLocal8Bit(ZO_PROGRAM)).absolutePath() + QStringLiteral("/../translations/");
}

const QString kUser = QStringLiteral("Zarn Orvella 2/");

// Entries in the order of the box, so comparing with a list checks their order and number as well
// as their names.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
} // namespace

class TranslationsStartTest : public QObject
{
    Q_OBJECT
    QByteArray m_OldHome;
    // Held by pointer so that each data row gets a new folder in init() and cleanup() can delete
    // it at a chosen moment.
    std::unique_ptr<QTemporaryDir> m_Home;

    // Leaves the choice an earlier start would have stored, so it has to run before
    // COptions::init(). The temporary QSettings writes its file when it is destroyed at the end of
    // the statement.
    void store(const QString& locale)
    {
        QDir(m_Home->path()).mkpath(kUser);
        QSettings(m_Home->filePath(kUser + "language.ini"), QSettings::IniFormat).setValue("locale", locale);
    }
    QString stored() const
    {
        return QSettings(m_Home->filePath(kUser + "language.ini"), QSettings::IniFormat).value("locale").toString();
    }

private slots:
    void initTestCase() { m_OldHome = qgetenv("HOME"); }
    void init()
    {
        m_Home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_Home->path().toLocal8Bit());
    }
    // Runs after each row, a failed one included. The translators are removed through the
    // instance, so that comes before destroy(), and HOME points back to the old folder before the
    // temporary one is deleted.
    void cleanup()
    {
        COptions::getInstance()->RemoveTranslators();
        COptions::destroy();
        qputenv("HOME", m_OldHome);
        m_Home.reset();
    }

    // The installer's set-up run chooses the language; the next start shows
    // its menus in it, not in German and not as keys.
    void setupLanguageShowsAtTheNextStart_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "-Lang_EN"
                                 << "en_GB";
        QTest::newRow("French") << "-Lang_FR"
                                << "fr_FR";
    }
    // The set-up runs as a separate process and shares nothing with this one but the temporary
    // HOME. The language found afterwards can therefore have come only through what that run
    // stored there.
    void setupLanguageShowsAtTheNextStart()
    {
        QFETCH(QString, option);
        QFETCH(QString, locale);
        QProcess setup;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_Home->path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        setup.setProcessEnvironment(env);
        setup.start(QString::fromLocal8Bit(ZO_PROGRAM), {QStringLiteral("-InitializeAndExit"), option});
        QVERIFY(setup.waitForFinished(60000));
        QCOMPARE(setup.exitCode(), 0);

        // The next start, as the program makes it: the options' init, then their translators.
        COptions::getInstance()->init(BundleTranslations());
        // Has to precede the main window below, whose texts are looked up while it is built.
        COptions::getInstance()->InstallTranslators();
        QCOMPARE(COptions::getInstance()->GetLocale(), locale);
        QCOMPARE(stored(), locale);

        CTranslationSources sources;
        QString error;
        QVERIFY2(sources.Read(QStringLiteral(ZO_TRANSLATION_SOURCES), &error), qPrintable(error));
        sources.Choose(locale);
        HDRMainWindow w;
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Zarn Orvella 2 ")));
        CTranslationWalk walk(sources);
        walk.Walk(w.menuBar());
        QVERIFY2(walk.Count() == 0, qPrintable(walk.Offenders().join(QLatin1Char('\n'))));
    }

    // With the four translations of the bundle, the options offer exactly these.
    void optionsOfferTheFourLanguagesOfTheBundle()
    {
        // English GB is the second entry of the list, so the check of the current text cannot pass
        // merely because the box stands at its first entry.
        store(QStringLiteral("en_GB"));
        COptions::getInstance()->init(BundleTranslations());
        HDROptionsWindow w;
        QCOMPARE(Items(w.m_pLanguageComboBox), (QStringList{"Deutsch", "English GB", "English US", "French"}));
        QCOMPARE(w.m_pLanguageComboBox->currentText(), QStringLiteral("English GB"));
    }

    // A French file that is not a translation: the start takes the first
    // usable language of the table, stores it, and never offers French.
    void brokenTranslationFallsBackToTheFirstUsable_data()
    {
        QTest::addColumn<QByteArray>("content"); // "-" for no file at all
        QFile french(BundleTranslations() + COptions::TranslationFileName(QStringLiteral("fr_FR")) + ".qm");
        QVERIFY(french.open(QIODevice::ReadOnly));
        const QByteArray whole = french.readAll();
        QTest::newRow("missing") << QByteArray("-");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a translation") << QByteArray("<TS>no compiled translation</TS>\n");
        QTest::newRow("cut off after its header") << whole.left(24);
        QByteArray noise(4096, '\0');
        // A formula instead of random numbers gives the same bytes in each run: 13, 252, 235 and
        // so on. The step is odd, so all 256 values occur before the sequence repeats, 16 times in
        // the 4096 bytes.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) & 0xff);
        QTest::newRow("noise") << noise;
    }
    void brokenTranslationFallsBackToTheFirstUsable()
    {
        QFETCH(QByteArray, content);
        const QString folder = m_Home->filePath(QStringLiteral("translations/"));
        QVERIFY(QDir().mkpath(folder));
        for (const char* l : {"de_DE", "en_GB", "en_US"})
            QVERIFY(QFile::copy(BundleTranslations() + COptions::TranslationFileName(l) + ".qm",
                                folder + COptions::TranslationFileName(l) + ".qm"));
        // Empty content still creates a file of no bytes, whereas "-" leaves the folder with just
        // the three copies above. The block's end closes the file, so its bytes are on disk before
        // init() looks for them.
        if (content != "-") {
            QFile broken(folder + COptions::TranslationFileName(QStringLiteral("fr_FR")) + ".qm");
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(content);
        }
        // Asks for the very language whose file is broken or absent, which forces init() to choose
        // another.
        store(QStringLiteral("fr_FR"));

        COptions::getInstance()->init(folder);
        QCOMPARE(COptions::getInstance()->GetLocale(), QStringLiteral("de_DE"));
        // The replacement must also reach the settings file, or the next start would ask for
        // French again.
        QCOMPARE(stored(), QStringLiteral("de_DE"));
        // GetLocale() gives just a name; an answered key shows that the German catalogue was
        // really loaded.
        QCOMPARE(COptions::getInstance()->GetTranslator()->translate("Program", "VERSION_NAME BROVA"),
                 QStringLiteral("Zarn Orvella 2"));
        QVERIFY(!COptions::getInstance()->IsLocaleAvailable(QStringLiteral("fr_FR")));
        HDROptionsWindow w;
        QCOMPARE(Items(w.m_pLanguageComboBox), (QStringList{"Deutsch", "English GB", "English US"}));
        QCOMPARE(w.m_pLanguageComboBox->currentText(), QStringLiteral("Deutsch"));
    }
};

ZO_REGISTER_TEST(TranslationsStartTest)
#include "translations_start_test.moc"
