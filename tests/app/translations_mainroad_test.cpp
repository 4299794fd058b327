// The road every user takes, in each language: a bracket opened, merged,
// tone-mapped and post-processed, the result saved, the project saved, opened
// and saved again. Every message looked up on the way must be answered by the
// language's catalogue (a text that reaches the lookup unmarked never gets
// into it), and no box and no line of the progress window may show German.
#include "bracketfiles.h"
#include "documents_helpers.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "languagestart.h"
#include "options.h"
#include "testregistry.h"
#include "translationwalk.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

class TranslationsMainRoadTest : public QObject
{
    Q_OBJECT
    CTranslationSources m_Sources;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_Sources.Read(QStringLiteral(ZO_TRANSLATION_SOURCES), &error), qPrintable(error));
    }

    // The recorder itself: what the catalogue answers is not noted, what it
    // does not answer is, the program's keys included.
    void recorderNotesWhatTheCatalogueDoesNotAnswer()
    {
        CLookupRecorder unanswered(CLanguageStart::Catalogue(QStringLiteral("fr_FR")));
        QVERIFY(unanswered.Loaded());
        QVERIFY(QCoreApplication::installTranslator(&unanswered));
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&unanswered); });
        QCoreApplication::translate("HDRApplication", "Betriebssystem");
        QCoreApplication::translate("Program", "VERSION_NAME BROVA");
        QCoreApplication::translate("CImageLoader", "Ladevorgang");
        QCoreApplication::translate("CImageLoader", "Nirgends übersetzt");
        QCoreApplication::translate("Program", "VERSION_NAME NIRGENDS");
        QCoreApplication::translate("QDialogButtonBox", "&Yes");
        QCoreApplication::translate("PPOperators.xml", "stop:0 #000000, stop:1 #ffffff");
        QCOMPARE(unanswered.Unanswered(),
                 (QStringList{"[CImageLoader] Nirgends übersetzt", "[Program] VERSION_NAME NIRGENDS"}));
    }

    void mainRoadIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : CTranslationSources::Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void mainRoadIsTranslated()
    {
        QFETCH(QString, language);
        const CLanguageStart start(language);
        QCOMPARE(COptions::getInstance()->GetLocale(), language);
        CLookupRecorder unanswered(CLanguageStart::Catalogue(language));
        QVERIFY(unanswered.Loaded());
        QVERIFY(QCoreApplication::installTranslator(&unanswered));
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&unanswered); });
        m_Sources.Choose(language);
        CTranslationWalk walk(m_Sources);
        DocumentsTest::ProgressWatcher progress;
        const QString folder = start.Home().Path();
        QStringList asked;
        {
            HDRMainWindow w;
            w.resize(1200, 800);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // Work left unsaved is dropped when the project opens.
            const CModalWalker boxes(
                [&](QWidget* box) {
                    walk.Walk(box);
                    if (auto* m = qobject_cast<QMessageBox*>(box))
                        asked << m->informativeText();
                },
                {QCoreApplication::translate("HDRMainWindow", "Nein")});

            const QStringList files = DoubledVeniceFiles(folder);
            QCOMPARE(files.size(), 3);
            // Loaded, merged, and tone-mapped as the post-processing stage is entered.
            w.loadExposureLatitudeFromAction(files);
            CLanguageStart::KeepTranslation();
            QVERIFY(w.ExposureSeries());
            QVERIFY(w.PostProcessingAct()->isChecked());
            w.PostProcessingDockWidget()->UpdatePostProcessing(true, false);
            for (const char* suffix : {"jpg", "tif"}) {
                const QString result = folder + QStringLiteral("/result.") + QLatin1String(suffix);
                QVERIFY2(w.saveResultImage(result, true), qPrintable(progress.Log()));
                QVERIFY(QFileInfo(result).size() > 0);
            }

            const QString project = folder + QStringLiteral("/scene.zarnProject");
            QVERIFY2(w.SaveProjectFromFilePath(project), qPrintable(progress.Log()));
            // Merged and tone-mapped once more: work the open then asks about.
            emit w.HDROperatorDock()->operatorUpdatedForced();
            w.openProject(project);
            CLanguageStart::KeepTranslation();
            QVERIFY(w.ExposureSeries());
            QCOMPARE(w.GetProjectPath(), project);
            QVERIFY2(w.SaveProjectFromFilePath(project), qPrintable(progress.Log()));
        }
        // The edit after the save was unsaved work: the open asked first.
        QCOMPARE(asked,
                 QStringList{QCoreApplication::translate("HDRMainWindow", "Projekt nicht gespeichert. Speichern?")});

        // Each line also on its own: the test framework cuts long failure messages.
        const QStringList missing = unanswered.Unanswered();
        for (const QString& m : missing)
            qInfo().noquote() << "unanswered:" << m;
        QVERIFY2(
            missing.isEmpty(),
            qPrintable(
                QStringLiteral("%1 lookups the %2 catalogue does not answer:\n").arg(missing.size()).arg(language) +
                missing.join(QLatin1Char('\n'))));
        // What the progress window said, line by line, as the user read it.
        QStringList said;
        for (const QString& line : progress.Log().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (const QString fault = m_Sources.Fault(line); !fault.isEmpty())
                said << line + QStringLiteral("  [") + fault + QLatin1Char(']');
        said.removeDuplicates();
        const QStringList shown = walk.Offenders() + said;
        for (const QString& m : shown)
            qInfo().noquote() << "shown:" << m;
        QVERIFY2(shown.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts to translate in %2:\n").arg(shown.size()).arg(language) +
                            shown.join(QLatin1Char('\n'))));
    }
};

ZO_REGISTER_TEST(TranslationsMainRoadTest)
#include "translations_mainroad_test.moc"
