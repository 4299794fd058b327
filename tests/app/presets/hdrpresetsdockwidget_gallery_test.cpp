// The HTML gallery: folder and file names, the page's tables and camera line,
// escaping of preset names, the preview-size and cancel questions, and what
// is restored on every way out.
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrurlopener.h"
#include "modalhelpers.h"
#include "options.h"
#include "postprocessing.h"
#include "presetfixtures.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using namespace DocumentsTest;

namespace
{
// Answers every message box titled `title` with the button `answer` while it lives; counts them.
class CBoxAnswer
{
public:
    // The timer polls because the box opens inside the call under test, where the test itself
    // cannot act. A modal box runs its own event loop, and that loop delivers the timeouts, so the
    // answer comes while the caller is still waiting.
    CBoxAnswer(QString title, QString answer) : m_title(std::move(title)), m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible() && box->windowTitle() == m_title) {
                    // A box with the right title but without the wanted button is neither clicked
                    // nor counted. The test then stays in the box instead of passing on a wrong
                    // answer.
                    if (QPushButton* b = ButtonWithText(box, m_answer)) {
                        ++count;
                        b->click();
                    }
                }
            }
        });
        m_timer.start(5);
    }
    int count = 0;

private:
    QString m_title;
    QString m_answer;
    // Declared last and so destroyed first: no timeout can reach the lambda once the strings it
    // reads are gone.
    QTimer m_timer;
};

// Sets just the folder question. The lambda holds its own copy of `folder`, so the hooks may
// outlive the caller's string.
SFileDialogHooks folderAnswer(const QString& folder)
{
    SFileDialogHooks hooks;
    hooks.existingDirectory = [folder](QWidget*, const QString&, const QString&) { return folder; };
    return hooks;
}

// Gives the path of the single subfolder of `folder`, or a null string when there is none or more
// than one. Timers use the empty result as "not created yet"; the tests use it to prove that a run
// made exactly one gallery. This is why each run needs a chosen folder of its own.
QString madeFolder(const QString& folder)
{
    const QStringList made = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return made.size() == 1 ? folder + QLatin1Char('/') + made.first() : QString();
}

QString readText(const QString& path) { return QString::fromUtf8(ReadBytes(path)); }
} // namespace

// One home, one window and one loaded series serve the whole class, as building them for each test
// would be slow. Qt Test runs the slots in the order they are declared, so a test that changes a
// preset, a label or the series must put it back or come after those that need it.
class HDRPresetsGalleryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryHome> m_home;
    QTemporaryDir m_system;
    std::unique_ptr<PresetFolderHooks> m_hooks;
    // Held by pointer so that cleanupTestCase() can destroy the window while the folder hooks and
    // the temporary home still exist.
    std::unique_ptr<HDRMainWindow> m_window;
    float m_oldPreviewSize = 0.0f;
    int m_oldAskForSave = 1;

    HDRMainWindow& w() { return *m_window; }
    HDRPresetsDockWidget& dock() { return *w().PresetsDockWidget(); }
    QString Path(const QString& name) const { return m_home->Path() + QLatin1Char('/') + name; }
    // A folder that is already there is kept with its contents, so two runs sharing a name would
    // leave two galleries in it and madeFolder() would return nothing.
    QString NewFolder(const QString& name)
    {
        const QString folder = Path(name);
        QDir().mkpath(folder);
        return folder;
    }
    // init() switches this off. cancelledFolderDialogWritesNothing() switches it on and then
    // expects the question about the preview mode.
    void SetAutoSafeBox(bool on) { g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on); }
    bool PreviewMode() const { return COptions::getInstance()->m_bPreviewMode; }
    // Goes through the window's button instead of writing the option, so button and option stay in
    // step. toggle() flips the state, hence the test for a difference first.
    void SetPreviewMode(bool on)
    {
        if (PreviewMode() != on)
            w().ImagePreview()->m_pPreviewModeButton->toggle();
        QCOMPARE(PreviewMode(), on);
    }
    // Shows category button `index` (1 = "Benutzer", 2 = "Natürlich", 3 = "Farben").
    void ShowCategory(int index) { dock().SelectFilterButton(index); }

private slots:
    // Presets, hooks and settings have to be in place before the window is built, because the dock
    // is expected to hold the fixture presets as soon as the window is shown.
    void initTestCase()
    {
        m_home = std::make_unique<TemporaryHome>();
        QVERIFY(QDir().mkpath(m_home->UserFile(QString())));
        // Eight natural presets with two colour presets between them, which the natural filter hides.
        const QStringList names{"Sanft", "Klar", "Warm", "Kalt", "Hell", "Dunkel", "Weit", "Nah"};
        // Counts files, not natural presets, since the colour presets take numbers too: Sanft,
        // Klar and Warm get 000 to 002, Bunt2 gets 003 and Kalt 004. The tile indexes used in the
        // tests below follow this order.
        int file = 0;
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(
                WritePreset(m_system.filePath(QStringLiteral("brovapp_v2_%1.ini").arg(file++, 3, 10, QLatin1Char('0'))),
                            names[i], QStringLiteral("natural")));
            if (i == 2 || i == 5)
                QVERIFY(WritePreset(
                    m_system.filePath(QStringLiteral("brovapp_v2_%1.ini").arg(file++, 3, 10, QLatin1Char('0'))),
                    QStringLiteral("Bunt%1").arg(i), QStringLiteral("color")));
        }
        m_hooks = std::make_unique<PresetFolderHooks>(m_system.path());
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        // The old value is read first, as cleanupTestCase() has to put it back; the same goes for
        // the preview size below.
        VX_UI_SetAskForSaveProjectMode(0);
        m_oldPreviewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(0.2f);
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Eight natural and two colour presets. Tiles hidden by a filter stay in this list, so an
        // index into it does not depend on the category shown.
        QCOMPARE(dock().m_vecPresetGroupBoxes.size(), 10);
        const QStringList bracket = Bracket(NewFolder(QStringLiteral("bracket")));
        QCOMPARE(bracket.size(), 3);
        w().loadExposureLatitude(bracket, true);
        // The next lines write through this pointer. A failed check leaves the function here
        // instead of crashing there.
        QVERIFY(g_pExposureSeries && g_pExposureSeries->m_pMaster);
        // The model carries characters that HTML reserves, so the camera line of a real run shows
        // whether it is escaped.
        g_pExposureSeries->m_pMaster->m_strCameraModel = QStringLiteral("Kamera <X> & Co");
        g_pExposureSeries->m_pMaster->m_iISOSpeedRatings = 200;
    }
    // Takes things down in reverse: the window goes first, while its preset folders are still
    // hooked, and the home goes last because the paths handed out by Path() lie in it.
    void cleanupTestCase()
    {
        HDRFileDialogs::SetHooks(SFileDialogHooks());
        m_window.reset();
        m_hooks.reset();
        VX_UI_SetPreviewSize(m_oldPreviewSize);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
        m_home.reset();
    }
    // Runs before each test and each data row, so a test may leave these four settings changed.
    // Category 2 is the natural one, with eight visible presets.
    void init()
    {
        SetAutoSafeBox(false);
        SetPreviewMode(true);
        ShowCategory(2);
        // escapeAsksWhetherToStop() sets this to 1. Clearing it keeps a leftover key press from
        // stopping the next run.
        VX_UI_SetKeyPressedMode(0);
    }

    void galleryOfTheShownPresets()
    {
        // Tile 4 is "Kalt", since tile 3 is a hidden colour preset. It is selected before the run
        // so that the last check can tell whether the selection came back.
        HDRPresetGroupBox* selected = dock().m_vecPresetGroupBoxes[4];
        dock().LabelClicked(selected);
        const QString chosen = NewFolder(QStringLiteral("full"));
        COpenRecorder opener;
        ProgressWatcher watcher;
        {
            DialogHooks answer(folderAnswer(chosen));
            dock().m_pGalleryButton->click();
        }
        const QString gallery = madeFolder(chosen);
        // The name must end in eight digits, an underscore and six digits. An empty path from
        // madeFolder() fails here as well, so this also proves that one folder was made.
        QVERIFY2(QRegularExpression(QStringLiteral(" Gallery \\d{8}_\\d{6}$")).match(gallery).hasMatch(),
                 qPrintable(gallery));
        const QString images = gallery + QStringLiteral("/images/Natürlich/");
        const QStringList files = QDir(images).entryList(QDir::Files, QDir::Name);
        // One picture numbered 000 and one for each of the eight natural presets.
        QCOMPARE(files.size(), 9);
        QVERIFY(files[0].startsWith(QLatin1String("000_")));
        // Numbered over the shown presets only: the colour presets leave no gap.
        QStringList expected;
        // The number comes from the length of the list built so far: "Warm" is the third natural
        // preset, finds two entries and becomes 003.
        for (HDRPresetGroupBox* tile : dock().m_vecPresetGroupBoxes)
            if (tile->m_pPostProcessing->m_strCategory == QLatin1String("natural"))
                expected << QStringLiteral("%1_%2.jpg")
                                .arg(expected.size() + 1, 3, 10, QLatin1Char('0'))
                                .arg(tile->m_pPostProcessing->GetDisplayNameWithCategory());
        QCOMPARE(expected.size(), 8);
        QVERIFY(expected[2].endsWith(QLatin1String(" Warm.jpg")));
        // mid(1) leaves out the 000 picture. Comparing in name order works because the padded
        // numbers sort in the order of the tiles.
        QCOMPARE(files.mid(1), expected);
        // The size limit tells a real picture from an empty or barely begun file.
        for (const QString& f : files)
            QVERIFY(QFileInfo(images + f).size() > 1000);

        const QString page = gallery + QStringLiteral("/Natürlich.html");
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        const QString html = readText(page);
        QCOMPARE(html.count(QStringLiteral("<table ")), 3);
        // The piece before the first table lands at index 0, so the tables are 1 to 3. Nine
        // pictures at four to a row give 4, 4 and 1 cells.
        const QStringList tables = html.split(QStringLiteral("<table "));
        QCOMPARE(tables[1].count(QStringLiteral("<td ")), 4);
        QCOMPARE(tables[2].count(QStringLiteral("<td ")), 4);
        QCOMPARE(tables[3].count(QStringLiteral("<td ")), 1);
        QVERIFY(html.contains(QStringLiteral("<p align=\"center\">Kamera: Kamera &lt;X&gt; &amp; Co - ISO 200</p>")));
        const QString warm = expected[2];
        // Folder and file name are percent-encoded as UTF-8, so the "ü" of the folder appears as
        // %C3%BC.
        QVERIFY(html.contains(QStringLiteral("src=\"images/Nat%C3%BCrlich/") +
                              QString::fromLatin1(QUrl::toPercentEncoding(warm)) + QLatin1Char('"')));
        // The caption is the file name without its number and ending: four characters at the front
        // ("003_") and four at the back (".jpg"), together the 8 taken off the length.
        QVERIFY(html.contains(QLatin1Char('>') + warm.mid(4, warm.size() - 8) + QStringLiteral("</a>")));

        // Everything the run changed is back.
        QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
        QVERIFY(PreviewMode());
        QCOMPARE(dock().GetSelectedPresetGroupBox(), selected);
    }

    // Gives four shown presets names that would climb out of a folder or break the page, runs a
    // gallery and looks at both the disk and the HTML.
    void namesStayInsideTheImageFolderAndOutOfTheMarkup()
    {
        const QStringList hostile{"../../x", "a/b", "<script>", "&\"'"};
        // The first four shown presets (the fourth tile is a hidden colour preset).
        const int tiles[] = {0, 1, 2, 4};
        // The presets belong to the window that later tests share, so the old names are kept for
        // putting back.
        QVector<QString> kept;
        for (int i = 0; i < hostile.size(); ++i) {
            CPostProcessing* preset = dock().m_vecPresetGroupBoxes[tiles[i]]->m_pPostProcessing;
            kept << preset->m_strDisplayName;
            preset->m_strDisplayName = hostile[i];
        }
        const QString chosen = NewFolder(QStringLiteral("names"));
        COpenRecorder opener;
        {
            ProgressWatcher watcher;
            DialogHooks answer(folderAnswer(chosen));
            dock().galleryButtonClicked();
        }
        // Done before the first check, because a failing check returns at once and would leave the
        // odd names to the tests that follow.
        for (int i = 0; i < hostile.size(); ++i)
            dock().m_vecPresetGroupBoxes[tiles[i]]->m_pPostProcessing->m_strDisplayName = kept[i];

        const QString gallery = madeFolder(chosen);
        QVERIFY(!gallery.isEmpty());
        // Nothing was written beside the gallery folder or above the image folder.
        QCOMPARE(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
        QStringList top = QDir(gallery).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Sorted again because QDir ignores case by default. Here capitals come first, which puts
        // "Natürlich.html" before "images".
        top.sort();
        QCOMPARE(top, (QStringList{"Natürlich.html", "images"}));
        QCOMPARE(QDir(gallery + QStringLiteral("/images")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Natürlich"});
        const QStringList files =
            QDir(gallery + QStringLiteral("/images/Natürlich")).entryList(QDir::Files, QDir::Name);
        // The usual nine: no picture was lost, written elsewhere or overwritten by another of the
        // same name.
        QCOMPARE(files.size(), 9);
        for (const QString& f : files)
            QVERIFY2(!f.contains(QLatin1String("..")) && !f.contains(QLatin1Char('/')), qPrintable(f));

        const QString html = readText(gallery + QStringLiteral("/Natürlich.html"));
        // The raw tag must be missing and its escaped form present. Together they show that the
        // name was escaped and not simply dropped.
        QVERIFY(!html.contains(QLatin1String("<script>")));
        QVERIFY(html.contains(QLatin1String("&lt;script&gt;")));
        QVERIFY(!html.contains(QLatin1String("&\"'")));
        // The apostrophe is expected unchanged, while the ampersand and the double quote become
        // entities.
        QVERIFY(html.contains(QLatin1String("&amp;&quot;'")));
        // Links are percent-encoded: no quote or blank ends an attribute early.
        const QRegularExpression href(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // Other links are passed over. The pattern allows one folder and one file below
            // images/, so a further slash from a preset name would fail it.
            if (target.startsWith(QLatin1String("images/")))
                QVERIFY2(QRegularExpression(QStringLiteral("^images/[A-Za-z0-9%._~-]+/[A-Za-z0-9%._~-]+$"))
                             .match(target)
                             .hasMatch(),
                         qPrintable(target));
        }
        QCOMPARE(opener.opened.size(), 1);
    }

    // Starts with preview mode off and the box on, so the run first asks about the mode. The
    // folder dialog that follows is cancelled, and the mode must then be off again.
    void cancelledFolderDialogWritesNothing()
    {
        SetAutoSafeBox(true);
        SetPreviewMode(false);
        const QString chosen = NewFolder(QStringLiteral("cancelled"));
        COpenRecorder opener;
        int asked = 0;
        bool previewWhenAsked = false;
        SFileDialogHooks hooks;
        hooks.existingDirectory = [&](QWidget*, const QString&, const QString&) {
            ++asked;
            // Noted inside the dialog, because by the time the run returns the mode has been
            // switched back.
            previewWhenAsked = PreviewMode();
            // An empty string is what Qt's folder dialog returns when it is cancelled.
            return QString();
        };
        {
            CBoxAnswer yes(QStringLiteral("Vorschaumodus?"), QStringLiteral("Ja"));
            DialogHooks answer(hooks);
            dock().galleryButtonClicked();
            // Checked inside the block, as `yes` is gone after it.
            QCOMPARE(yes.count, 1);
        }
        QCOMPARE(asked, 1);
        // The question switched preview mode on for the run; the cancel switched it off again.
        QVERIFY(previewWhenAsked);
        QVERIFY(!PreviewMode());
        QVERIFY(QDir(chosen).isEmpty());
        QVERIFY(opener.opened.isEmpty());
        SetPreviewMode(true);
    }

    // Escape during the run: "Nein" goes on with every preset, "Ja" keeps what is done.
    void escapeAsksWhetherToStop_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("files");
        QTest::newRow("Nein") << "Nein" << 9;
        // Escape comes after the picture 001, so stopping leaves that one and the picture 000.
        QTest::newRow("Ja") << "Ja" << 2;
    }
    void escapeAsksWhetherToStop()
    {
        QFETCH(QString, answer);
        QFETCH(int, files);
        // The answer is part of the name, which gives each data row its own folder and
        // madeFolder() a single gallery to find.
        const QString chosen = NewFolder(QStringLiteral("escape") + answer);
        COpenRecorder opener;
        // Presses Escape once the first preset's picture is on disk.
        bool pressed = false;
        // Fires while the run is still going, which works because the run lets events through
        // between its steps.
        QTimer escape;
        connect(&escape, &QTimer::timeout, [&] {
            const QString gallery = madeFolder(chosen);
            // One press is enough: a second one would bring the question up again and spoil the
            // count below.
            if (pressed || gallery.isEmpty())
                return;
            // The picture 000 does not match the pattern, so the key is not pressed before a
            // preset has been written.
            const QStringList written =
                QDir(gallery + QStringLiteral("/images/Natürlich")).entryList({QStringLiteral("001_*")}, QDir::Files);
            if (!written.isEmpty()) {
                // A failed comparison leaves just this lambda. `pressed` then stays false and the
                // check after the run fails too.
                QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 2);
                VX_UI_SetKeyPressedMode(1);
                pressed = true;
            }
        });
        escape.start(1);
        CBoxAnswer reply(QStringLiteral("Berechnung abbrechen?"), answer);
        {
            ProgressWatcher watcher;
            DialogHooks hooks(folderAnswer(chosen));
            dock().galleryButtonClicked();
        }
        // Without a press the "Nein" row would still find nine files, so the press has to be
        // proved separately.
        QVERIFY(pressed);
        QCOMPARE(reply.count, 1);
        const QString gallery = madeFolder(chosen);
        QCOMPARE(QDir(gallery + QStringLiteral("/images/Natürlich")).entryList(QDir::Files).size(), files);
        const QString html = readText(gallery + QStringLiteral("/Natürlich.html"));
        // The page lists exactly the pictures on disk. A stopped run still writes its page and
        // opens it.
        QCOMPARE(html.count(QStringLiteral("<td ")), files);
        QCOMPARE(opener.opened.size(), 1);
        QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
    }

    void unwritableFolderOpensNothing()
    {
        COpenRecorder opener;
        ProgressWatcher watcher;
        {
            // Linux lets nobody create a folder directly in /proc, not even root, so this failure
            // does not depend on the rights of the user running the test.
            DialogHooks answer(folderAnswer(QStringLiteral("/proc/no-such-folder")));
            dock().galleryButtonClicked();
        }
        QVERIFY(watcher.Log().contains(QLatin1String("/proc/no-such-folder")));
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
    }

    void pictureFolderLostAfterTheFirstPictureOpensNothing()
    {
        const QString chosen = NewFolder(QStringLiteral("lost"));
        COpenRecorder opener;
        ProgressWatcher watcher;
        // Gives the breaker the picture folder as soon as there is one. Until the gallery exists
        // the empty string tells it to wait.
        CFolderBreaker breaker([&chosen] {
            const QString gallery = madeFolder(chosen);
            return gallery.isEmpty() ? QString() : gallery + QStringLiteral("/images/Natürlich");
        });
        {
            DialogHooks answer(folderAnswer(chosen));
            dock().galleryButtonClicked();
        }
        // If the folder was never broken, the checks below would say nothing about a failed write.
        QVERIFY(breaker.broken);
        const QString gallery = madeFolder(chosen);
        // The first picture that could not be written is reported as an error, and nothing opens.
        QVERIFY2(
            watcher.Log().contains(QStringLiteral("Dateifehler: ") + gallery + QStringLiteral("/images/Natürlich/")),
            qPrintable(watcher.Log()));
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(!QFileInfo::exists(gallery + QStringLiteral("/Natürlich.html")));
        QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
    }

    // A category label of a single letter is not used for names: page and picture folder are both
    // called "gallery" instead.
    void shortCategoryLabelNamesTheGallery()
    {
        // The button of the natural category, which init() has just selected.
        _QPushButton* active = dock().m_vecCategoryButtons[2];
        const QString label = active->m_strLabel;
        active->m_strLabel = QStringLiteral("N");
        const QString chosen = NewFolder(QStringLiteral("short"));
        COpenRecorder opener;
        {
            ProgressWatcher watcher;
            DialogHooks answer(folderAnswer(chosen));
            dock().galleryButtonClicked();
        }
        // Put back before the checks, so that a failure cannot leave the short label to later
        // tests.
        active->m_strLabel = label;
        const QString gallery = madeFolder(chosen);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(gallery + QStringLiteral("/gallery.html"))});
        QCOMPARE(QDir(gallery + QStringLiteral("/images/gallery")).entryList(QDir::Files).size(), 9);
    }

    // With ZO_SCREENSHOT_DIR set (a folder): a gallery's page as a text browser shows it.
    void pageScreenshot()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        const QString chosen = NewFolder(QStringLiteral("shot"));
        COpenRecorder opener;
        {
            ProgressWatcher watcher;
            DialogHooks answer(folderAnswer(chosen));
            dock().galleryButtonClicked();
        }
        QCOMPARE(opener.opened.size(), 1);
        const QString page = opener.opened.front().toLocalFile();
        QTextBrowser browser;
        // The page names its pictures relative to itself ("images/..."), so the browser needs the
        // page's folder to find them.
        browser.setSearchPaths({QFileInfo(page).absolutePath()});
        browser.setSource(QUrl::fromLocalFile(page));
        browser.resize(1760, 1000);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QVERIFY(browser.grab().save(target + QStringLiteral("/gallery_page.png")));
    }

    // Runs last among the runs: it closes the series.
    void withoutASeriesNothingIsAskedOrWritten()
    {
        w().newProject();
        QVERIFY(!g_pExposureSeries || !g_pExposureSeries->m_pMaster);
        int asked = 0;
        SFileDialogHooks hooks;
        // Returns a path that does not exist yet. If the run did ask and went on, both the counter
        // and the last check would show it.
        hooks.existingDirectory = [&](QWidget*, const QString&, const QString&) {
            ++asked;
            return Path(QStringLiteral("none"));
        };
        COpenRecorder opener;
        QString text;
        {
            DialogHooks answer(hooks);
            // The refusal comes in a message box that would otherwise block the test. The poll
            // presses its button and keeps the text, which proves that a message was shown.
            auto poll = AnswerOk(&text);
            dock().galleryButtonClicked();
            StopPoll(poll);
        }
        QVERIFY(!text.isEmpty());
        QCOMPARE(asked, 0);
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("none"))));
    }

    // ---- the page alone

    void cameraLine_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("iso");
        QTest::addColumn<QString>("line");
        QTest::newRow("model and ISO") << "EOS" << 100 << "    <p align=\"center\">Kamera: EOS - ISO 100</p>";
        QTest::newRow("model only") << "EOS" << 0 << "    <p align=\"center\">Kamera: EOS</p>";
        // A model of one letter counts as unknown, so just the ISO value is printed. With ISO 0 as
        // well, two rows below, the whole line goes.
        QTest::newRow("ISO only") << "X" << 400 << "    <p align=\"center\">Kamera: ISO 400</p>";
        QTest::newRow("neither") << "" << 0 << "";
        QTest::newRow("one letter, ISO 0") << "X" << 0 << "";
        // A negative ISO value is treated like 0 and must not be printed.
        QTest::newRow("unknown ISO") << "" << -1 << "";
    }
    void cameraLine()
    {
        QFETCH(QString, model);
        QFETCH(int, iso);
        QFETCH(QString, line);
        HDRPresetsDockWidget::SGalleryPage page;
        page.title = QStringLiteral("Prog Ed");
        page.category = QStringLiteral("Alle");
        page.cameraModel = model;
        page.iso = iso;
        page.images = QStringList{"000_Fusion.jpg"};
        // The checks go by line index, so adding or removing a line in the page head means
        // changing the numbers here.
        const QStringList lines = QString::fromUtf8(HDRPresetsDockWidget::GalleryPageText(page)).split('\n');
        QCOMPARE(lines[5], QStringLiteral("        <title>Prog Ed - Gallery</title>"));
        QCOMPARE(lines[8], QStringLiteral("    <h1 align=\"center\">Prog Ed - Gallery 'Alle'</h1>"));
        // Without a camera line the body tag moves up to index 11. With one, the line and the
        // blank after it push the tag to 13.
        if (line.isEmpty()) {
            QCOMPARE(lines[11], QStringLiteral("    <body bgcolor=\"#bebebe\">"));
        } else {
            QCOMPARE(lines[11], line);
            QCOMPARE(lines[12], QString());
            QCOMPARE(lines[13], QStringLiteral("    <body bgcolor=\"#bebebe\">"));
        }
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "Natürlich Warm"
                               << "Natürlich Warm";
        // Each ".." becomes one underscore and so does each slash: two of both give the four in
        // front of the x.
        QTest::newRow("parent") << "../../x"
                                << "____x";
        QTest::newRow("slash") << "a/b"
                               << "a_b";
        QTest::newRow("backslash") << "a\\b"
                                   << "a_b";
        QTest::newRow("control") << QStringLiteral("a\nb\tc") << "a_b_c";
        // Four dots are two pairs, so two underscores remain.
        QTest::newRow("dots") << "...."
                              << "__";
        // Names are cut to 60 characters.
        QTest::newRow("long") << QString(200, QLatin1Char('x')) << QString(60, QLatin1Char('x'));
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(HDRPresetsDockWidget::GallerySafeName(name), safe);
    }
};

ZO_REGISTER_TEST(HDRPresetsGalleryTest)
#include "hdrpresetsdockwidget_gallery_test.moc"
