// The program in each of its languages, window by window: every text a user
// sees must be translated (in German: no lookup key may show) and fit into
// its label or button. The failure lists every offender for the translators;
// with ZO_TRANSLATION_WALK_DIR set, each language's list is also written
// there as walk_<language>.txt.
#include "bracketfiles.h"
#include "hdrcollapsible.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocesslistwidget.h"
#include "hdrrawdevelopmentwindow.h"
#include "languagestart.h"
#include "options.h"
#include "testregistry.h"
#include "translationwalk.h"
#include "windowtesthelpers.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

namespace
{
// The variable is read anew at each call. When it is unset the result is empty, and
// everyWindowIsTranslated then writes no list file.
QString OutputFolder() { return qEnvironmentVariable("ZO_TRANSLATION_WALK_DIR"); }
} // namespace

// m_Sources is filled once in initTestCase and shared by the tests. The tests that ask it for a
// verdict first call Choose with the language of their row, since it still holds the language of
// the test before. The window tests build a CLanguageStart first and compare the locale with the
// row's language, and only then create the main window, so that its texts are looked up in that
// language.
class TranslationsWalkTest : public QObject
{
    Q_OBJECT
    CTranslationSources m_Sources;

private slots:
    // Qt Test skips the other test functions when a check fails here, so a missing .ts file or
    // catalogue shows up once and not as a long list of wrong verdicts.
    void initTestCase()
    {
        QString error;
        // A failed read passes on its reason, the file name and the error, as the message of the
        // check.
        QVERIFY2(m_Sources.Read(QStringLiteral(ZO_TRANSLATION_SOURCES), &error), qPrintable(error));
        for (const QString& language : CTranslationSources::Languages()) {
            // A file that parses but holds no messages would leave the judge without sources and
            // translations of that language, and it would accept far too much.
            QVERIFY2(m_Sources.MessageCount(language) > 0, qPrintable(language));
            QVERIFY2(QFileInfo::exists(CLanguageStart::Catalogue(language)), qPrintable(language));
        }
    }

    // The judge itself, on texts whose verdict is known.
    void faultsOfTexts_data()
    {
        // Each row gives a language, a text as a widget might show it and the verdict Fault must
        // return. An empty verdict means the text is accepted.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("key in English") << "en_GB"
                                        << "tooltip SaveSpline"
                                        << "key";
        // Keys are wrong in German as well: Fault tests for a key before it lets German texts
        // through.
        QTest::newRow("key in German") << "de_DE"
                                       << "tooltip SaveSpline"
                                       << "key";
        QTest::newRow("menu key") << "de_DE"
                                  << "[Menu]helpAct"
                                  << "key";
        // Two of the patterns in LooksLikeKey match this text, so it is found even in a language
        // whose file lacks the message.
        QTest::newRow("program name key") << "fr_FR"
                                          << "VERSION_NAME BROVA"
                                          << "key";
        QTest::newRow("German source in English") << "en_GB"
                                                  << "Betriebssystem"
                                                  << "German";
        // Normal turns this into "Betriebssystem" before the comparison, so the shortcut mark and
        // the colon do not hide the source text.
        QTest::newRow("German source with mnemonic and colon") << "en_US"
                                                               << "&Betriebssystem:"
                                                               << "German";
        QTest::newRow("German source in German") << "de_DE"
                                                 << "Betriebssystem"
                                                 << "";
        QTest::newRow("English translation") << "en_GB"
                                             << "Operating system"
                                             << "";
        // The question mark sets a guess apart from a certain finding: the text is in none of the
        // files, but its umlauts give it away.
        QTest::newRow("umlaut outside the files") << "fr_FR"
                                                  << "Zwölf Äpfel"
                                                  << "German?";
        // No umlaut here; the words "Alle" and "Dateien" are both in the word list of Fault.
        QTest::newRow("German word outside the files") << "en_GB"
                                                       << "Alle Dateien zeigen"
                                                       << "German?";
        // Neither an umlaut nor a listed word, only the ending: "Entrausch" has at least three
        // letters and "ung" follows.
        QTest::newRow("German ending outside the files") << "en_US"
                                                         << "Entrauschung"
                                                         << "German?";
        // Accents that are not German umlauts must not raise a suspicion, else French texts would
        // be reported in great number.
        QTest::newRow("French text unknown to the files") << "fr_FR"
                                                          << "Paramètres de l'exposition"
                                                          << "";
        QTest::newRow("English text with a number") << "en_GB"
                                                    << "Strength 100 %"
                                                    << "";
        // "Samsung" would match the ending "ung" and "*ist" the word "ist". The row holds only
        // because Fault takes both names out before it guesses.
        QTest::newRow("camera maker") << "en_GB"
                                      << "Samsung (35) NX1 NX mini Pentax (41) *ist D"
                                      << "";
        QTest::newRow("format name") << "fr_FR"
                                     << "JPEG"
                                     << "";
        QTest::newRow("number and unit") << "en_GB"
                                         << "-1.5 EV"
                                         << "";
        // Accepted as a file name because of its ending. Without ".png" the rest, "exp_0", has the
        // letters, underscore and word form that LooksLikeKey takes for a key.
        QTest::newRow("file name") << "en_GB"
                                   << "exp_0.png"
                                   << "";
        // A text known to no file and without any German sign is accepted; the judge cannot tell
        // that it lacks a translation.
        QTest::newRow("English text unknown to the files") << "en_GB"
                                                           << "Something else"
                                                           << "";
    }
    void faultsOfTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, fault);
        // Must come before Fault, which answers for the language chosen last.
        m_Sources.Choose(language);
        QCOMPARE(m_Sources.Fault(text), fault);
    }

    void everyWindowIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en_GB", "fr_FR", "en_US", "de_DE"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // The walk goes through the start page, the loaded bracket, each of the openers and at last
    // the windows nobody opened. Two results are judged after the main window is gone: the lookups
    // the catalogue did not answer and the offenders the walk collected.
    void everyWindowIsTranslated()
    {
        QFETCH(QString, language);
        const CLanguageStart start(language);
        // Else the file of the language is not usable and another one runs.
        QCOMPARE(COptions::getInstance()->GetLocale(), language);
        // The walk keeps a reference to m_Sources and judges by the language chosen in it, so the
        // choice has to stand before the first window is walked.
        m_Sources.Choose(language);
        CTranslationWalk walk(m_Sources);
        // Every message the windows look up is one the language's catalogue answers.
        CLookupRecorder unanswered(CLanguageStart::Catalogue(language));
        QVERIFY(unanswered.Loaded());
        // Qt asks the translator installed last first, so the recorder meets the lookups of the
        // windows before the translators installed earlier do.
        QVERIFY(QCoreApplication::installTranslator(&unanswered));
        // A failing check returns from the function at once. The guard then takes the recorder out
        // while it still exists, as it is declared after the recorder and destroyed before it.
        auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&unanswered); });

        // Top-level widgets that existed before this row, perhaps left by another test, are not
        // this window's and are left out of the last sweep.
        QSet<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            before.insert(t);
        // Filled by walkWindow for windows and modal dialogs alike, so the last sweep passes over
        // what has been walked. The pointers are only compared, since a dialog may be gone by
        // then.
        QSet<QWidget*> walked;
        const auto walkWindow = [&](QWidget* window) {
            walked.insert(window);
            walk.Walk(window);
        };
        {
            // The inner block ends the main window's life before the verdict, so lookups made
            // while it closes still reach the recorder.
            HDRMainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            walkWindow(&w); // the start page

            const QStringList files = DoubledVeniceFiles(start.Home().Path());
            QCOMPARE(files.size(), 3);
            {
                // A modal dialog holds up the call that runs it, so it can only be walked from
                // within that call. The walker therefore lives around the load alone and gets the
                // same function as the other windows.
                const CModalWalker modals(walkWindow);
                w.loadExposureLatitudeFromAction(files);
            }
            CLanguageStart::KeepTranslation();
            // The steps below work on a loaded bracket; without one they would have little to
            // show.
            QVERIFY(w.ExposureSeries());
            walkWindow(&w); // the exposure stage

            // Every window and dock, opened the way the menus and tool bars open them.
            const QList<std::pair<const char*, std::function<void()>>> openers{
                {"exif dock",
                 [&] {
                     // An action can be disabled or unchecked in the present state, so it is first
                     // put into the state a user's click would leave. setChecked does not send the
                     // triggered signal, hence the slot is called by hand.
                     w.ShowExifAct()->setEnabled(true);
                     w.ShowExifAct()->setChecked(true);
                     w.showExifClicked();
                 }},
                {"histogram dock",
                 [&] {
                     w.ShowHistogramAct()->setEnabled(true);
                     // Triggering a checkable action flips it. Were the dock open already, a
                     // second trigger would close it instead of showing it.
                     if (!w.ShowHistogramAct()->isChecked())
                         w.ShowHistogramAct()->trigger();
                 }},
                {"compare dock",
                 [&] {
                     w.CompareWindowAct()->setEnabled(true);
                     w.CompareWindowAct()->setChecked(true);
                     w.OnCompareWindowAct();
                 }},
                {"info dock",
                 [&] {
                     w.ShowInfoAction()->setEnabled(true);
                     w.SetShowInfoActChecked(true);
                 }},
                {"timeline", [&] { w.OnTimelineWindowAct(); }},
                {"merge stage", [&] { emit w.HDROperatorDock()->operatorUpdated(); }},
                {"load options", [&] { w.rawDevelopmentActionClicked(); }},
                {"raw module", [&] { w.rawModule(); }},
                {"geometry", [&] { w.geometryClicked(); }},
                {"crop", [&] { w.OnImageCrop(); }},
                {"options", [&] { w.properties(); }},
                {"about", [&] { w.about(); }},
                {"shortcuts", [&] { w.shortcut(); }},
                {"statistic", [&] { w.statistic(); }},
                {"benchmark", [&] { w.benchmark(); }},
                {"cameras", [&] { w.rawformat(); }},
                {"styles", [&] { w.styleSheetActClicked(); }},
                {"panorama", [&] { w.panoramaView(); }},
                {"sequence player", [&] { w.sequencePlayer(); }},
                {"history", [&] { w.historyShow(); }},
                {"preset combiner", [&] { w.presetCombineClicked(); }},
                {"welcome", [&] { w.showWelcomeWindow(); }},
                {"post-processing stage",
                 [&] {
                     w.PostProcessingAct()->setEnabled(true);
                     // Triggered only when unchecked, as a trigger would otherwise leave the stage
                     // again.
                     if (!w.PostProcessingAct()->isChecked())
                         w.PostProcessingAct()->trigger();
                 }},
                // Hidden in the program's own layout; a project brings the mode back.
                {"expert mode", [&] { w.PostProcessingDockWidget()->m_pExpertModeButton->click(); }},
                {"weights", [&] { w.editWeightMapsAction(); }},
                {"exposure stage", [&] { w.editExposureLatitude(); }},
            };
            // The order counts: a step starts from the state the one before left, such as the
            // expert mode after the post-processing stage.
            for (const auto& [name, open] : openers) {
                // Taken anew for each step, so that only windows which became visible in this step
                // are walked and hidden below.
                QSet<QWidget*> shown;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->isVisible())
                        shown.insert(t);
                {
                    const CModalWalker modals(walkWindow);
                    open();
                    // Gives queued calls and delayed openings 50 ms to run while the modal walker
                    // is still there to meet a dialog.
                    QTest::qWait(50);
                }
                CLanguageStart::KeepTranslation();
                // The steps capture w by reference, so it has to remain the program's main window.
                // The step's name is the message and tells which one broke this.
                QVERIFY2(g_pHDRMainWindow == &w, name);
                // What the step opened beside the main window, and the main window itself in its new state.
                walkWindow(&w);
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t != &w && t->isVisible() && !shown.contains(t) && !qobject_cast<QMenu*>(t)) {
                        // Walked before it is hidden, while its content is in the state the step
                        // produced.
                        walkWindow(t);
                        // Hidden so that it does not stand in the way of later steps. If one of
                        // them shows it again it counts as new and is walked again; repeated
                        // offenders are dropped by the walk.
                        t->hide();
                    }
            }
            // The windows no step opened, as they are built.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (!before.contains(t) && !walked.contains(t) && !qobject_cast<QMenu*>(t) &&
                    !t->inherits("QComboBoxPrivateContainer") && !t->inherits("QTipLabel"))
                    walkWindow(t);
        }

        remove.dismiss();
        // Removed by hand once the windows are gone, so what is looked up from here on does not
        // count. The guard is dismissed because its work is done.
        QCoreApplication::removeTranslator(&unanswered);
        const QStringList missing = unanswered.Unanswered();
        // This check comes first: if it fails the function ends here, before the list of offenders
        // is written or judged.
        QVERIFY2(
            missing.isEmpty(),
            qPrintable(
                QStringLiteral("%1 lookups the %2 catalogue does not answer:\n").arg(missing.size()).arg(language) +
                missing.join(QLatin1Char('\n'))));
        const QString list = walk.Offenders().join(QLatin1Char('\n'));
        if (!OutputFolder().isEmpty()) {
            QDir().mkpath(OutputFolder());
            QFile out(OutputFolder() + QStringLiteral("/walk_") + language + QStringLiteral(".txt"));
            // Truncate replaces the list of an earlier run, so the file holds this run's offenders
            // only.
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(QStringLiteral("%1 offenders in %2\n").arg(walk.Count()).arg(language).toUtf8());
            out.write(list.toUtf8() + "\n");
        }
        // Judged after the file is written, so the list is in the folder also when this check
        // fails.
        QVERIFY2(
            walk.Count() == 0,
            qPrintable(QStringLiteral("%1 texts to translate or fit in %2:\n").arg(walk.Count()).arg(language) + list));
    }

    // The weight painting tool bar in the window's size on a 1920 x 1080
    // screen: every control has its place in the bar (none went into its
    // overflow menu), every caption is as wide as its text needs and no
    // control covers another.
    void paintToolBarShowsItsCaptionsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : CTranslationSources::Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void paintToolBarShowsItsCaptionsWhole()
    {
        QFETCH(QString, language);
        const CLanguageStart start(language);
        QCOMPARE(COptions::getInstance()->GetLocale(), language);
        HDRMainWindow w;
        // Four fifths of 1920 x 1080 each way: 1920 x 0.8 = 1536 and 1080 x 0.8 = 864.
        w.resize(1536, 864);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList files = DoubledVeniceFiles(start.Home().Path());
        QCOMPARE(files.size(), 3);
        w.loadExposureLatitudeFromAction(files);
        CLanguageStart::KeepTranslation();
        QVERIFY(w.ExposureSeries());
        // The user's road: the command opens the paint tool bar.
        if (!w.EditWeightMapsAct()->isChecked())
            w.EditWeightMapsAct()->trigger();
        QToolBar* bar = w.ToolBarPaint();
        QVERIFY(bar && bar->isVisible());
        // Handles the waiting layout requests of all objects now. Without this the positions and
        // widths read below could still be those from before the bar was shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        QStringList faults;
        // Describes a widget for the failure message; a text is given only for labels, the other
        // classes show empty quotes.
        const auto name = [](const QWidget* widget) {
            const auto* label = qobject_cast<const QLabel*>(widget);
            return QStringLiteral("%1 \"%2\" at %3,%4 %5 px")
                .arg(QString::fromLatin1(widget->metaObject()->className()), label ? label->text() : QString())
                .arg(widget->x())
                .arg(widget->y())
                .arg(widget->width());
        };
        // A tool bar hides the widgets it has no room for while their actions stay visible. An
        // action that is visible with a hidden widget is thus one that went into the overflow
        // menu.
        for (QAction* action : bar->actions())
            if (QWidget* item = bar->widgetForAction(action); item && action->isVisible() && !item->isVisible())
                faults << QStringLiteral("not in the bar: ") + name(item);
        // Compares the visible children of one parent and then goes into each of them. Only
        // siblings are compared because geometry() is relative to the parent; rectangles from
        // different parents would not share an origin.
        const std::function<void(QWidget*)> check = [&](QWidget* parent) {
            QList<QWidget*> shown;
            for (QObject* child : parent->children())
                if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isVisible() && !widget->isWindow())
                    shown << widget;
            for (qsizetype i = 0; i < shown.size(); ++i) {
                // Starting at i + 1 takes each pair once and no widget with itself. Neighbours
                // that merely touch do not intersect: one at x 0 with width 50 ends at 49, the
                // next may start at 50.
                for (qsizetype j = i + 1; j < shown.size(); ++j)
                    if (shown[i]->geometry().intersects(shown[j]->geometry()))
                        faults << name(shown[i]) + QStringLiteral(" covers ") + name(shown[j]);
                // The size hint is the room the label asks for. With a hint of 90 px and a width
                // of 80 px the fault reads "cut, needs 90 px".
                if (auto* label = qobject_cast<QLabel*>(shown[i]);
                    label && !label->text().isEmpty() && label->width() < label->sizeHint().width())
                    faults << name(label) + QStringLiteral(" cut, needs %1 px").arg(label->sizeHint().width());
                check(shown[i]);
            }
        };
        check(bar);
        // The faults are gathered and reported together, so one run shows all captions to shorten
        // in the language.
        QVERIFY2(faults.isEmpty(), qPrintable(language + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // The headers of the operator lists in expert mode, in each language and
    // font size: the list's name and its counts "(shown/all)" are drawn whole.
    void operatorListHeadersShowTheirCounts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("fontSize");
        // Four languages with the font sizes 0, 1 and 2 give twelve rows.
        for (const QString& language : CTranslationSources::Languages())
            for (int size = 0; size < 3; ++size)
                QTest::newRow(qPrintable(QStringLiteral("%1 font %2").arg(language).arg(size))) << language << size;
    }
    void operatorListHeadersShowTheirCounts()
    {
        QFETCH(QString, language);
        QFETCH(int, fontSize);
        const CLanguageStart start(language);
        QCOMPARE(COptions::getInstance()->GetLocale(), language);
        {
            // Written before the main window is built, as the font size has to be there when the
            // window starts. QSettings writes its values at the latest when it is destroyed, hence
            // the block around it.
            QSettings style(start.Home().UserFile(QStringLiteral("stylecode.ini")), QSettings::IniFormat);
            style.setValue(QStringLiteral("stylecode"), 99);
            style.setValue(QStringLiteral("stylecolor"), 0x605F63);
            style.setValue(QStringLiteral("styleborder"), false);
            style.setValue(QStringLiteral("stylefontsize"), fontSize);
        }
        HDRMainWindow w;
        // Proves that the window took the size from the file; otherwise the rows of one language
        // would all measure the same font.
        QCOMPARE(w.StyleFontSize(), fontSize);
        w.resize(1536, 864);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList files = DoubledVeniceFiles(start.Home().Path());
        QCOMPARE(files.size(), 3);
        w.loadExposureLatitudeFromAction(files);
        CLanguageStart::KeepTranslation();
        QVERIFY(w.ExposureSeries());
        if (!w.PostProcessingAct()->isChecked())
            w.PostProcessingAct()->trigger();
        HDRPostProcessingDockWidget* dock = w.PostProcessingDockWidget();
        QVERIFY(dock);
        // The expert button is hidden in the program; a project brings the mode back, a click here.
        dock->m_pExpertModeButton->click();
        // Makes sure the click switched the mode on and not off.
        QVERIFY(dock->m_pExpertModeButton->isChecked());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QLabel* title = dock->m_pPostProcessCollapsible->Title();
        QVERIFY(title->isVisible());
        const int all = dock->m_pPostProcessList->count();
        QVERIFY(all > 0);
        // Both places take the same number because the whole list is expected to be shown: 120
        // entries give " (120/120)".
        const QString counts = QStringLiteral(" (%1/%1)").arg(all);
        // What the label draws of its text in its place, wrapped where it wraps.
        const QRect place = title->contentsRect();
        const int flags = int(title->alignment()) | (title->wordWrap() ? int(Qt::TextWordWrap) : 0);
        // Measured with the label's own alignment and wrapping, so a name that wraps onto a second
        // line counts with the height it then needs.
        const QRect drawn = title->fontMetrics().boundingRect(place, flags, title->text());
        QVERIFY2(title->text().endsWith(counts), qPrintable(title->text()));
        // The text must fit in both directions. One that wraps into more lines than the label is
        // high fails just as one that is too wide.
        QVERIFY2(place.contains(drawn), qPrintable(QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5 px")
                                                       .arg(title->text())
                                                       .arg(drawn.width())
                                                       .arg(drawn.height())
                                                       .arg(place.width())
                                                       .arg(place.height())));
    }

    // The main window with a bracket and the load options, in English and in
    // French; with ZO_SCREENSHOT_DIR set, kept there to be looked at.
    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_GB") << "en_GB";
        QTest::newRow("fr_FR") << "fr_FR";
    }
    void screenshots()
    {
        QFETCH(QString, language);
        const CLanguageStart start(language);
        QCOMPARE(COptions::getInstance()->GetLocale(), language);
        HDRMainWindow w;
        w.resize(1400, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList files = DoubledVeniceFiles(start.Home().Path());
        QCOMPARE(files.size(), 3);
        w.loadExposureLatitudeFromAction(files);
        CLanguageStart::KeepTranslation();
        QVERIFY(w.ExposureSeries());
        // Leaves the window time to finish drawing after the load before it is grabbed.
        QTest::qWait(200);

        HDRRAWDevelopmentWindow* load = w.RAWDevelopmentWindow();
        QVERIFY(load);
        // Shown beside the main window without blocking it; the test only needs its picture and
        // waits for no answer.
        load->setModal(false);
        load->show();
        QVERIFY(QTest::qWaitForWindowExposed(load));
        QTest::qWait(100);
        const QList<std::pair<QString, QImage>> shots{{QStringLiteral("mainwindow"), w.grab().toImage()},
                                                      {QStringLiteral("loadoptions"), load->grab().toImage()}};
        load->hide();
        const QString folder = qEnvironmentVariable("ZO_SCREENSHOT_DIR");
        for (const auto& [name, image] : shots) {
            QVERIFY2(!image.isNull() && image.width() > 100 && image.height() > 100, qPrintable(name));
            // Not one flat colour: the window drew its content.
            const QImage small = image.scaled(32, 32);
            // The picture is shrunk to 32 x 32, so at most 1024 pixels are counted. Five different
            // colours are enough to pass; an empty window of one colour is not.
            QSet<QRgb> colours;
            for (int y = 0; y < small.height(); ++y)
                for (int x = 0; x < small.width(); ++x)
                    colours.insert(small.pixel(x, y));
            QVERIFY2(colours.size() > 4, qPrintable(name));
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                // Window and language are both in the name, as in
                // "translations-mainwindow-en_GB.png", so the rows do not overwrite each other's
                // pictures.
                const QString path = folder + QStringLiteral("/translations-") + name + QLatin1Char('-') + language +
                                     QStringLiteral(".png");
                QVERIFY2(image.save(path), qPrintable(path));
            }
        }
    }
};

ZO_REGISTER_TEST(TranslationsWalkTest)
#include "translations_walk_test.moc"
