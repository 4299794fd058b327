// The post-processing dock's export area after a host hand-over (the files it
// writes, the filter plug-in's cancel) and the hidden web-animation panel.
#include "GUI_LineEdit.h"
#include "HDRCropWindow.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "hdrurlopener.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DocumentsTest;

// One main window, built in initTestCase() with HOME pointing at a temporary folder, serves the
// whole run, so each test works on the dock as the one before left it. The filter test hands a
// bracket over through HandOver(), clicks send and cancel, and then puts the host back to none.
// The slider test restores the old quality because the last test expects 80. That last test loads
// the bracket itself if no series is open, so it can also run alone.
class PostProcessingExportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The HOME, ask-for-save and preview-size values found at the start belong to the whole
    // process; cleanupTestCase() puts them back for the test classes that follow.
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
    QStringList m_bracket;
    int m_oldAskForSave = 1;
    float m_oldPreviewSize = 0.0f;

    HDRMainWindow& w() { return *m_window; }
    HDRPostProcessingDockWidget& dock() { return *w().PostProcessingDockWidget(); }
    QString Path(const QString& name) const { return m_home.filePath(name); }
    // Asks whether the widget would show once its parent does. The class calls no show() on the
    // window, so a plain isVisible() could not tell a hidden button from a shown one.
    static bool shown(QWidget* widget) { return widget->isVisibleTo(widget->parentWidget()); }

    // Hands the bracket over as a host's exchange file would, as at a start.
    void HandOver(const QString& host, const QString& type, const QString& exportFolder)
    {
        // ImageCount has to agree with the three ImageNNNN elements. ExportPath and ExportImage
        // together name the file the filter test later looks for, result.tif in exportFolder.
        QByteArray xml = "<h><SourceApplication>" + host.toUtf8() + "</SourceApplication><ImageCount>3</ImageCount>" +
                         "<ImportPath>" + Path(QStringLiteral("pictures")).toUtf8() + "</ImportPath><ExportPath>" +
                         exportFolder.toUtf8() + "</ExportPath><PluginType>" + type.toUtf8() +
                         "</PluginType><ExportImage>result.tif</ExportImage>"
                         "<Image0000>exp_0.tif</Image0000><Image0001>exp_1.tif</Image0001>"
                         "<Image0002>exp_2.tif</Image0002></h>";
        // The exchange folder is deleted when this function returns, so the file has to be read
        // within OpenInterchangeFile().
        QTemporaryDir exchange;
        const QString file = exchange.filePath(QStringLiteral("hand.lif"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
        // Closing flushes the buffered text; the window opens the file by name and would otherwise
        // find it empty or cut short.
        f.close();
        w().OpenInterchangeFile(file, true);
        QVERIFY(w().ExposureSeries());
    }

private slots:
    // The order counts: HOME, the ask-for-save mode and the preview size are in place before the
    // window is built, so its construction already runs under them.
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        m_oldPreviewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(0.2f);
        m_window = std::make_unique<HDRMainWindow>();
        QDir().mkpath(Path(QStringLiteral("pictures")));
        m_bracket = Bracket(Path(QStringLiteral("pictures")));
        // HandOver() names three images, so a bracket of another size would make the later tests
        // fail in less obvious places.
        QCOMPARE(m_bracket.size(), 3);
    }
    // The hooks are cleared first because a failed check leaves a test early and could leave them
    // installed. The window goes before the settings return, so its destruction still runs under
    // the test's values and HOME.
    void cleanupTestCase()
    {
        HDRFileDialogs::SetHooks(SFileDialogHooks());
        CCropWindow::ShowHook() = {};
        m_window.reset();
        VX_UI_SetPreviewSize(m_oldPreviewSize);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
        qputenv("HOME", m_oldHome);
    }

    // The rows run in turn on the same dock, so a row also checks that buttons shown by an earlier
    // one are hidden again: "Elements filter" shows two, the next row expects none.
    void buttonsFollowTheHost_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<bool>>("shownButtons"); // Lightroom, Photoshop, Elements, cancel
        QTest::newRow("Lightroom") << "Lightroom"
                                   << "NORMAL" << QList<bool>{true, false, false, false};
        QTest::newRow("Elements filter") << "Photoshop Elements"
                                         << "FILTER" << QList<bool>{false, false, true, true};
        // Lower-case "photoshop" and "filter" bring up no button, which pins the comparison of
        // both names as case-sensitive.
        QTest::newRow("other case") << "photoshop"
                                    << "filter" << QList<bool>{false, false, false, false};
        QTest::newRow("none") << "none"
                              << "" << QList<bool>{false, false, false, false};
    }
    void buttonsFollowTheHost()
    {
        QFETCH(QString, application);
        QFETCH(QString, mode);
        QFETCH(QList<bool>, shownButtons);
        dock().SetExportAreaByImportApplication(application, mode);
        QCOMPARE((QList<bool>{shown(dock().m_pExportLRButton), shown(dock().m_pExportPSButton),
                              shown(dock().m_pExportPSEButton), shown(dock().m_pExportCancelButton)}),
                 shownButtons);
        QCOMPARE(dock().m_pExportLRButton->text(), QStringLiteral("  Export -> Lightroom"));
        QCOMPARE(dock().m_pExportCancelButton->height(), 36);
    }

    // A filter plug-in's hand-over: the send button writes the result where the
    // exchange file asks and ends the program; the cancel button writes nothing.
    void filterHandOverWritesTheAskedFile()
    {
        const QString host = Path(QStringLiteral("host"));
        QVERIFY(QDir().mkpath(host));
        HandOver(QStringLiteral("Photoshop"), QStringLiteral("FILTER"), host);
        QVERIFY(shown(dock().m_pExportPSButton));
        QVERIFY(shown(dock().m_pExportCancelButton));

        // Counts the close requests that reach the window; the count runs on over both clicks,
        // hence 1 after sending and 2 after cancelling.
        CCloseCounter counter;
        w().installEventFilter(&counter);
        {
            BoxCloser closer;
            // Set to 1 so that the 0 found after the click can only come from the send button's
            // own code.
            VX_UI_SetAskForSaveProjectMode(1);
            dock().m_pExportPSButton->click();
        }
        // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
        // missing and a nearly empty result.
        QVERIFY(QFileInfo(host + QStringLiteral("/result.tif")).size() > 1000);
        QCOMPARE(VX_UI_GetAskForSaveProjectMode(), 0);
        QCOMPARE(counter.closes, 1);

        // The sent file has to go first; otherwise the empty-folder check after the cancel could
        // not show that cancelling wrote nothing.
        QVERIFY(QFile::remove(host + QStringLiteral("/result.tif")));
        VX_UI_SetAskForSaveProjectMode(1);
        {
            BoxCloser closer;
            dock().m_pExportCancelButton->click();
        }
        QCOMPARE(VX_UI_GetAskForSaveProjectMode(), 0);
        QCOMPARE(counter.closes, 2);
        QVERIFY(QDir(host).entryList(QDir::Files).isEmpty());
        w().removeEventFilter(&counter);
        // Takes the shared window out of its plug-in role, so the tests that follow do not run as
        // part of a filter hand-over.
        w().SetPluginType({});
        w().SetImportApplication(QStringLiteral("none"), QString());
        VX_UI_SetAskForSaveProjectMode(0);
    }

    void webAnimationPanelStaysHidden()
    {
        // Tries the panel in both layouts and ends on the finish button, the mode the dock also
        // starts in.
        for (QPushButton* mode : {dock().m_pExpertModeButton, dock().m_pFinishModeButton}) {
            mode->click();
            QVERIFY(!shown(dock().m_pWebAnimGroupBox));
        }
        QCOMPARE(dock().m_pWebAnimGroupBox->title(), QStringLiteral("Web-Animationen"));
    }

    void qualityFollowsTheSlider_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("low end") << 10;
        QTest::newRow("middle") << 55;
        QTest::newRow("high end") << 100;
    }
    void qualityFollowsTheSlider()
    {
        QFETCH(int, value);
        HDRSlider* slider = dock().m_pWebAnimJpgQualitySlider;
        const int old = slider->GetValueInt();
        slider->SetValueInt(value);
        QCOMPARE(dock().WebAnimQuality(), value);
        // Puts the quality back; webAnimationWithTheSliderUntouched() reads the same slider and
        // expects its initial 80.
        slider->SetValueInt(old);
    }

    void webAnimationWithTheSliderUntouched()
    {
        // In a full run the filter test has already opened a series; run alone, this test has to
        // load the bracket itself.
        if (!w().ExposureSeries())
            w().loadExposureLatitude(m_bracket, true);
        QCOMPARE(dock().m_pWebAnimJpgQualitySlider->GetValueInt(), 80);
        QCOMPARE(dock().WebAnimQuality(), 80);
        QVERIFY(dock().m_pWebAnimTitleLineEdit->text().isEmpty());
        QVERIFY(dock().m_pWebAnimAuthorLineEdit->text().isEmpty());

        const QString folder = Path(QStringLiteral("web"));
        QVERIFY(QDir().mkpath(folder));
        QList<QUrl> opened;
        // The recorder refers to the local list. No check stands between setting and clearing it,
        // so an early return cannot leave it behind with a dead reference.
        HDRUrlOpener::SetRecorder([&](const QUrl& url) { opened << url; });
        CCropWindow::ShowHook() = [](CCropWindow::EMode) {
            SCropResult r;
            // The result must say "not cancelled" for the save to go on; the other fields keep
            // their defaults.
            r.bCancel = false;
            return r;
        };
        SFileDialogHooks hooks;
        hooks.existingDirectory = [folder](QWidget*, const QString&, const QString&) { return folder; };
        {
            ProgressWatcher watcher;
            DialogHooks answer(hooks);
            dock().m_pWebAnimSaveButton->click();
        }
        CCropWindow::ShowHook() = {};
        HDRUrlOpener::SetRecorder({});
        // The dock picks the name of the subfolder, so the test reads it from disk and only
        // demands that there is exactly one.
        const QStringList made = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(made.size(), 1);
        const QString target = folder + QLatin1Char('/') + made.first();
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/Web.html")));
        QVERIFY(!QDir(target + QStringLiteral("/ImageSequence")).entryList(QDir::Files).isEmpty());
        // Comparing the whole list also fails if the page is opened twice or not at all.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(target + QStringLiteral("/Web.html"))});
    }
};

ZO_REGISTER_TEST(PostProcessingExportTest)
#include "hdrpostprocessingdockwidget_export_test.moc"
