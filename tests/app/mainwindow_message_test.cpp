// Documents from outside: the message grammar, the host interchange file, the
// command line's start message and what the main window opens or refuses.
#include "../strayfiles.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrapplication.h"
#include "hdrinterchangefile.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstatistic.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DocumentsTest;

// Lets the enum travel in a QVariant, which the "kind" column and its QFETCH need. It has to stand
// at global scope and before the first use.
Q_DECLARE_METATYPE(SReceivedMessage::EKind)

namespace
{
// A null series gives an empty list, so "nothing was loaded" can be compared in the same way as a
// list of names. The names come in the order of the series, which the comparisons therefore check
// too.
QStringList fileNames(const CExposureSeries* series)
{
    QStringList names;
    if (series)
        for (const CExposure* e : series->m_vecExposures)
            names << e->m_strFileName;
    return names;
}

// Replaces an existing file. A file that cannot be opened or a short write gives false, which
// Write turns into an empty path.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
} // namespace

// All tests share one window, created in initTestCase, so a test inherits what the previous one
// left open. That is why tests that load pictures begin with newProject().
class MainWindowMessageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The state of the process from before the run, put back in cleanupTestCase so that tests
    // registered elsewhere are not affected.
    QByteArray m_oldHome;
    int m_oldAskForSave = 1;
    // A pointer, because the window may only be constructed after HOME has been redirected, which
    // is later than the construction of this test object.
    std::unique_ptr<HDRMainWindow> m_window;
    QStringList m_bracket;

    HDRMainWindow& w() { return *m_window; }
    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = m_home.filePath(name);
        return writeFile(path, content) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        // Must happen before the window is made, so that it finds its settings below the temporary
        // folder and not in the real home.
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_bracket = Bracket(m_home.path());
        QCOMPARE(m_bracket.size(), 3);
        // The middle picture under an upper-case suffix, for the messages that name a single
        // picture. QFile::copy does not overwrite, so the target must not exist yet.
        QVERIFY(QFile::copy(m_bracket[1], m_home.filePath(QStringLiteral("single.TIF"))));
        QVERIFY(QFile::copy(QStringLiteral(ZO_TESTDATA_DIR "/hdr/venice.exr"), m_home.filePath("venice.exr")));
    }
    void cleanupTestCase()
    {
        // The window goes first, while HOME still points to the temporary folder, so that whatever
        // it saves on the way out lands there.
        m_window.reset();
        qputenv("HOME", m_oldHome);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
    }
    // Qt Test runs this before every test function and every data row. Without it, the "FILTER"
    // set by filterModeRefusesMessages would stay and cause later messages to be refused.
    void init() { w().SetPluginType({}); }

    void grammar_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<SReceivedMessage::EKind>("kind");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("rawDevelopment");
        // The position in the parser's suffix table, -1 for a message that names no picture. The
        // numbers are fixed here, so reordering that table breaks these rows.
        QTest::addColumn<int>("suffixIndex");
        using M = SReceivedMessage;
        QTest::newRow("empty") << "" << M::None << QStringList() << false << -1;
        QTest::newRow("unknown text") << "hello world" << M::None << QStringList() << false << -1;
        QTest::newRow("project with backslashes")
            << "C:\\pics\\p.zarnProject" << M::Project << QStringList{"C:/pics/p.zarnProject"} << false << -1;
        // Project and interchange suffixes must match exactly, while picture suffixes ignore case:
        // "/p/a.JPG" below gets index 2, the same as the lower-case names in the list rows.
        QTest::newRow("project suffix is case-sensitive") << "p.ZARNPROJECT" << M::None << QStringList() << false << -1;
        QTest::newRow("interchange") << "/tmp/h/x.lif" << M::Interchange << QStringList{"/tmp/h/x.lif"} << false << -1;
        QTest::newRow("upper-case LIF is nothing") << "/tmp/h/x.LIF" << M::None << QStringList() << false << -1;
        QTest::newRow("upper-case JPG") << "/p/a.JPG" << M::Picture << QStringList{"/p/a.JPG"} << false << 2;
        QTest::newRow("prefix and RAW") << "-rawdevelopment /Users/a/b.CR2" << M::Picture
                                        << QStringList{"/Users/a/b.CR2"} << true << 16;
        // The prefix is removed wherever it stands, together with its blank:
        // "/p/x.exr-rawdevelopment " leaves "/p/x.exr" and sets the flag.
        QTest::newRow("prefix anywhere") << "/p/x.exr-rawdevelopment " << M::Picture << QStringList{"/p/x.exr"} << true
                                         << 14;
        QTest::newRow("srw backslashes") << "c:\\a\\x.Srw" << M::Picture << QStringList{"c:/a/x.Srw"} << false << 33;
        // The whole suffix has to be matched, not just its beginning: "jpeg" has index 4 and must
        // not be taken for the shorter "jpe".
        QTest::newRow("jpeg is not jpe") << "/p/a.jpeg" << M::Picture << QStringList{"/p/a.jpeg"} << false << 4;
        QTest::newRow("plug-in ppm") << "/p/a.ppm" << M::Picture << QStringList{"/p/a.ppm"} << false << 0;
        QTest::newRow("plug-in pfm") << "/p/a.PFM" << M::Picture << QStringList{"/p/a.PFM"} << false << 1;
        QTest::newRow("list") << "p/a.jpg p/b.jpg p/c.jpg" << M::PictureList
                              << QStringList{"p/a.jpg", "p/b.jpg", "p/c.jpg"} << false << 2;
        // A blank alone cannot separate two names, since folders may contain blanks too. This
        // message has three blanks but gives two paths, split at the one that follows a suffix.
        QTest::newRow("list mixed case, blanks in folders")
            << "my pics\\a.JPG my pics\\b.jpg" << M::PictureList << QStringList{"my pics/a.JPG", "my pics/b.jpg"}
            << false << 2;
        QTest::newRow("list of jpeg") << "a.jpeg b.jpeg" << M::PictureList << QStringList{"a.jpeg", "b.jpeg"} << false
                                      << 4;
        QTest::newRow("list of tif32") << "a.tif32 b.tif32" << M::PictureList << QStringList{"a.tif32", "b.tif32"}
                                       << false << 8;
        QTest::newRow("list of ppm") << "a.ppm b.ppm" << M::PictureList << QStringList{"a.ppm", "b.ppm"} << false << 0;
        // With different suffixes the text is not split: the complete string stays one path, blank
        // included, and its ending ".jpg" gives index 2.
        QTest::newRow("mixed suffixes are one picture")
            << "p/a.tif p/b.jpg" << M::Picture << QStringList{"p/a.tif p/b.jpg"} << false << 2;
    }
    void grammar()
    {
        QFETCH(QString, message);
        QFETCH(SReceivedMessage::EKind, kind);
        QFETCH(QStringList, paths);
        QFETCH(bool, rawDevelopment);
        QFETCH(int, suffixIndex);
        // Purely a matter of text: none of the pictures named in the rows has to exist.
        const SReceivedMessage m = ParseReceivedMessage(message);
        QCOMPARE(m.kind, kind);
        QCOMPARE(m.paths, paths);
        QCOMPARE(m.rawDevelopment, rawDevelopment);
        QCOMPARE(m.suffixIndex, suffixIndex);
    }

    void startMessageFromCommandLine_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"/p/x.exr"} << "/p/x.exr";
        // Suffixes that differ just in case still count as one series. The names are joined with
        // blanks, which is the form that ParseReceivedMessage reads as a list.
        QTest::newRow("series") << QStringList{"/p/a.jpg", "/p/b.JPG", "/p/c.jpg"} << "/p/a.jpg /p/b.JPG /p/c.jpg";
        // Files of different types make no series, so the last one named wins. Names without a
        // suffix, as in the next row, are treated in the same way.
        QTest::newRow("mixed: the last") << QStringList{"/p/a.jpg", "/p/b.tif"} << "/p/b.tif";
        QTest::newRow("no suffix: the last") << QStringList{"/p/a", "/p/b"} << "/p/b";
    }
    void startMessageFromCommandLine()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        QCOMPARE(HDRApplication::StartMessageFromFiles(files), message);
    }

    void interchangeFileElements()
    {
        // No fixed root, nesting does not matter; images before the count use 30;
        // values are HTML fragments.
        const QString path = Write(QStringLiteral("a.lif"), R"(<?xml version="1.0"?>
<Hand><Image0001>before.tif</Image0001><Outer>
<SourceApplication>Photoshop &amp;amp; Co</SourceApplication>
<ImportPath>/in</ImportPath><ImageCount>2</ImageCount>
<Image0000>a.tif</Image0000><Image0002>skipped.tif</Image0002><Image0035>late.tif</Image0035>
<ExportPath>/out</ExportPath><PluginType>FILTER</PluginType><ExportImage>r.tif</ExportImage>
<SourcePath>/src</SourcePath></Outer></Hand>)");
        const SInterchangeFile f = ReadInterchangeFile(path);
        QVERIFY2(f.error.isEmpty(), qPrintable(f.error));
        // Decoded twice: the XML reader turns "&amp;amp;" into "&amp;", and reading that as an
        // HTML fragment gives "&".
        QCOMPARE(f.sourceApplication, QStringLiteral("Photoshop & Co"));
        QCOMPARE(f.imageCount, 2);
        // The elements take effect in file order. "before.tif" comes ahead of ImportPath and so
        // gets an empty folder and a slash; Image0001 is accepted as the count is still 30. After
        // ImageCount 2, index 0 passes, while 2 and 35 are dropped.
        QCOMPARE(f.pictures, (QStringList{"/before.tif", "/in/a.tif"}));
        QCOMPARE(f.exportPath, QStringLiteral("/out"));
        QCOMPARE(f.pluginType, QStringLiteral("FILTER"));
        QCOMPARE(f.exportImage, QStringLiteral("r.tif"));
        // The source folder gets a closing slash, whereas the export path above is kept as
        // written.
        QCOMPARE(f.sourcePath, QStringLiteral("/src/"));

        // Without a count, indexes 0..29; "NA" is no source folder; no count text gives 0.
        QByteArray many = "<r><SourcePath>NA</SourcePath><ImportPath>/i</ImportPath>";
        // Builds 32 elements, <Image0000>0.jpg</Image0000> up to index 31. The marker %1 is padded
        // to four digits and filled into both tags; %2 is the plain number. With the limit of 30,
        // index 29 is the last one kept.
        for (int i = 0; i < 32; ++i)
            many += QStringLiteral("<Image%1>%2.jpg</Image%1>").arg(i, 4, 10, QLatin1Char('0')).arg(i).toUtf8();
        many += "</r>";
        const SInterchangeFile g = ReadInterchangeFile(Write(QStringLiteral("b.lif"), many));
        QCOMPARE(g.pictures.size(), 30);
        QCOMPARE(g.pictures.back(), QStringLiteral("/i/29.jpg"));
        QCOMPARE(g.sourcePath, QString());
        // A count that is present but not a number becomes 0, unlike an absent one, which leaves
        // the default of 30.
        QCOMPARE(ReadInterchangeFile(Write(QStringLiteral("c.lif"), "<r><ImageCount>x</ImageCount></r>")).imageCount,
                 0);
    }
    void interchangeFileIsUntrusted()
    {
        // Truncated: the values read before the fault are kept, with a message.
        const SInterchangeFile cut = ReadInterchangeFile(
            Write(QStringLiteral("cut.lif"), "<r><ImportPath>/i</ImportPath><Image0000>a.jpg</Image0000><Export"));
        // The text breaks off inside the tag "<Export", so a message is expected as well as the
        // picture read before it. Callers therefore cannot take an error to mean that the lists
        // are empty.
        QVERIFY(!cut.error.isEmpty());
        QCOMPARE(cut.pictures, QStringList{"/i/a.jpg"});
        // Declared entities are not expanded.
        QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                          "<r><SourceApplication>&c;&c;&c;&c;&c;</SourceApplication></r>";
        const SInterchangeFile b = ReadInterchangeFile(Write(QStringLiteral("bomb.lif"), bomb));
        // Expanded, the text would hold 5 * 8 * 10 = 400 copies of entity a. Looking for just four
        // letters in a row catches a partial expansion too.
        QVERIFY(!b.sourceApplication.contains(QStringLiteral("aaaa")));
        // Missing file: defaults.
        const SInterchangeFile none = ReadInterchangeFile(m_home.filePath(QStringLiteral("missing.lif")));
        QVERIFY(!none.error.isEmpty());
        QCOMPARE(none.imageCount, 30);
        QVERIFY(none.pictures.isEmpty());
    }

    // A plug-in's file that is no file it could have written: refused at
    // once with the defaults, the reader never waits on it nor reads it whole.
    void interchangeFileThatIsNoPlugInFileIsRefused_data()
    {
        // The kind travels as a plain int and is cast back to EStray where it is used.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("error");
        // Opening a FIFO for reading normally waits until a writer appears, and /dev/zero never
        // ends, so both have to be refused by their type before any reading.
        QTest::newRow("fifo") << int(EStray::Fifo) << QStringLiteral("not a regular file");
        QTest::newRow("link to /dev/zero") << int(EStray::ZeroLink) << QStringLiteral("not a regular file");
        // A regular file, so it passes the check of the type and has to be stopped by its size.
        // Being sparse, it needs hardly any disk space.
        QTest::newRow("sparse 3 GiB") << int(EStray::Sparse) << QStringLiteral("the file is too large");
    }
    void interchangeFileThatIsNoPlugInFileIsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, error);
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stray.lif"));
        QVERIFY(MakeStray(path, EStray(kind)));
        // In place before the reader runs. An open FIFO is thus reported by the check at the end
        // instead of blocking the test.
        CStrayFifoWatch watch(kind == int(EStray::Fifo) ? QStringList{path} : QStringList());
        const SInterchangeFile f = ReadInterchangeFile(path);
        QCOMPARE(f.error, error);
        QCOMPARE(f.imageCount, 30);
        QVERIFY(f.pictures.isEmpty() && f.importPath.isEmpty() && f.pluginType.isEmpty());
        QVERIFY2(watch.Opened().isEmpty(), qPrintable(path));
    }

    void pictureListOpensOneSeriesAndRestoresModes()
    {
        w().newProject();
        // Both modes start from a known 0, so that the comparisons at the end show whether the
        // call put them back.
        VX_UI_SetRawDevOnLoadMode(0);
        VX_UI_SetAskForSaveProjectMode(0);
        w().InterpretReceivedMessage(m_bracket.join(QLatin1Char(' ')), false);
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        QCOMPARE(w().WelcomeShown(), 1);
        QCOMPARE(VX_UI_GetRawDevOnLoadMode(), 0);
        QCOMPARE(VX_UI_GetAskForSaveProjectMode(), 0);
    }
    // What each message opens, and how: with the load options' preparation
    // (the engine's develop-on-load mode on, which brings up the load-options
    // window) or without; with the user's preparation groups (white balance
    // on here) or with all of them off.
    void interpretOpensWhatTheMessageNames_data()
    {
        QTest::addColumn<QString>("message"); // %1 is the folder of the pictures
        QTest::addColumn<bool>("option");     // "Bildvorbereitung bei Import anzeigen"
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<bool>("developed");
        // Whether the user's preparation groups apply, which is seen from the white balance in the
        // progress log.
        QTest::addColumn<bool>("userGroups");
        const QStringList series{"exp_0.tif", "exp_1.tif", "exp_2.tif"};
        const QString list = QStringLiteral("%1/exp_0.tif %1/exp_1.tif %1/exp_2.tif");
        QTest::newRow("list, option on") << list << true << series << true << true;
        // With the option off, a list still uses the user's groups, while the single picture in
        // the next row is opened with all of them off.
        QTest::newRow("list, option off: user's groups") << list << false << series << false << true;
        QTest::newRow("upper-case suffix, option off: groups off")
            << "%1/single.TIF" << false << QStringList{"single.TIF"} << false << false;
        QTest::newRow("picture, option on") << "%1/single.TIF" << true << QStringList{"single.TIF"} << true << true;
        QTest::newRow("prefix overrides the option")
            << "-rawdevelopment %1/single.TIF" << false << QStringList{"single.TIF"} << true << true;
        QTest::newRow("backslashes") << "%1\\single.TIF" << false << QStringList{"single.TIF"} << false << false;
        QTest::newRow("HDR picture") << "%1/venice.exr" << false << QStringList{"venice.exr"} << false << false;
        // The option is on here, yet no load-options window may appear: "tifx" is no picture
        // suffix, so there is nothing to prepare.
        QTest::newRow("unknown text") << "%1/exp_0.tifx" << true << QStringList() << false << false;
        QTest::newRow("upper-case LIF") << "%1/hand.LIF" << false << QStringList() << false << false;
    }
    void interpretOpensWhatTheMessageNames()
    {
        QFETCH(QString, message);
        QFETCH(bool, option);
        QFETCH(QStringList, loaded);
        QFETCH(bool, developed);
        QFETCH(bool, userGroups);
        w().newProject();
        HDROptionsWindow* options = w().OptionsWindow();
        QVERIFY(options && options->m_pAutoRawDevOnImportCheckBox && g_pRAWDevelopment);
        QCOMPARE(options->findChild<QCheckBox*>(QStringLiteral("automatics/m_pAutoRawDevOnImportCheckBox")),
                 options->m_pAutoRawDevOnImportCheckBox);
        options->m_pAutoRawDevOnImportCheckBox->setChecked(option);
        // The load-options window comes up before a series is made while the mode is on.
        g_pRAWDevelopment->m_pShowAgainCheckBox->setChecked(true);
        // The user's groups are the load options window's; the loaders read them from the exposures' options.
        HDRRAWDevelopmentWindow* const load = g_pRAWDevelopment;
        // A reference to the static options, not a copy, so that the checks after the call see
        // their current values.
        const SExposurePrepareOptions& prepare = CExposure::sm_PrepareOptions;
        const bool savedWhiteBalance = load->m_pWhiteBalanceGroupBox->isChecked();
        const bool savedAlignment = load->m_pAlignmentGroupBox->isChecked();
        load->m_pWhiteBalanceGroupBox->setChecked(true);
        load->m_pAlignmentGroupBox->setChecked(true); // nothing to align: no correction is chosen
        // Confirms that the ticks have reached the loaders' options; otherwise the result for the
        // white balance would prove nothing.
        QVERIFY(prepare.m_bWhiteBalance && prepare.m_bAlignment);
        // A failed comparison returns from the function at once, so the clean-up sits in a guard
        // and the next row starts from the same state. The group boxes return to their saved
        // values, the other two boxes to fixed ones.
        const auto restore = qScopeGuard([&] {
            load->m_pWhiteBalanceGroupBox->setChecked(savedWhiteBalance);
            load->m_pAlignmentGroupBox->setChecked(savedAlignment);
            g_pRAWDevelopment->m_pShowAgainCheckBox->setChecked(false);
            options->m_pAutoRawDevOnImportCheckBox->setChecked(true);
        });
        VX_UI_SetRawDevOnLoadMode(0);
        VX_UI_SetAskForSaveProjectMode(0);
        // Reset so that the value at the end shows whether this message changed it.
        w().SetWelcomeShown(0);

        // Only the load-options window counts; other boxes are answered.
        bool dialogShown = false;
        // Keeps -1 if the load-options window does not come up, which is neither of the two modes.
        int modeAtDialog = -1;
        QTimer answer;
        // The call below blocks while a dialog is open, but the dialog runs its own event loop, in
        // which this timer still fires. That is how the test can press a button during the call.
        connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (modal == g_pRAWDevelopment) {
                dialogShown = true;
                // Has to be read while the window is open, since the mode is back to 0 when the
                // call returns.
                modeAtDialog = VX_UI_GetRawDevOnLoadMode();
                g_pRAWDevelopment->m_pConfirmButton->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->buttons().value(0)->click();
            }
        });
        answer.start(10);
        // Must exist before the call, as it collects the progress texts while the pictures are
        // being loaded.
        ProgressWatcher progress;
        // arg() replaces every "%1" in the message at once, so the three folders in the list rows
        // are filled in by one call.
        w().InterpretReceivedMessage(message.arg(m_home.path()), false);
        answer.stop();

        QCOMPARE(fileNames(w().ExposureSeries()), loaded);
        QCOMPARE(dialogShown, developed);
        if (developed)
            QCOMPARE(modeAtDialog, 1);
        // Skipped when nothing was loaded, as there was then no preparation to log. For "list,
        // option off" the white balance must appear in the log, for "%1/single.TIF" with the
        // option off it must not.
        if (!loaded.isEmpty())
            QVERIFY2(progress.Log().contains(QStringLiteral("Weißabgleich wird berechnet")) == userGroups,
                     qPrintable(progress.Log()));
        // Modes and groups are the user's again.
        QCOMPARE(VX_UI_GetRawDevOnLoadMode(), 0);
        QCOMPARE(VX_UI_GetAskForSaveProjectMode(), 0);
        QVERIFY(prepare.m_bWhiteBalance && prepare.m_bAlignment);
        // Groups the test did not tick must not have been switched on by the restoring either.
        QVERIFY(!prepare.m_bDenoise && !prepare.m_bColorspace);
        // A message that opens nothing leaves the value at the 0 set above.
        QCOMPARE(w().WelcomeShown(), loaded.isEmpty() ? 0 : 1);
    }

    void projectMessageWithBackslashesOpensAfterAsking()
    {
        // The question before open work is dropped is noted and answered "Nein";
        // other boxes (a short series) are answered with their first button.
        QString asked;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The save question is told from other boxes by its "Nein" button, so this depends on
            // the German text.
            if (QPushButton* no = ButtonWithText(box, QStringLiteral("Nein"))) {
                // The text is taken before the click, because the click closes the box.
                asked = box->informativeText();
                no->click();
            } else {
                box->buttons().value(0)->click();
            }
        });
        answer.start(10);

        w().newProject();
        w().InterpretReceivedMessage(m_bracket.join(QLatin1Char(' ')), false);
        const QString project = m_home.filePath(QStringLiteral("scene.zarnProject"));
        QVERIFY(w().SaveProjectFromFilePath(project));
        w().newProject();
        // Two pictures, not saved: this is the open work the question is about, and the different
        // number lets the last check tell it from the project's three.
        w().InterpretReceivedMessage(m_bracket.mid(0, 2).join(QLatin1Char(' ')), false);
        QCOMPARE(fileNames(w().ExposureSeries()).size(), 2);
        // Up to here nothing unsaved was dropped, so the question must not have come. This also
        // makes sure that the text checked later belongs to the project message.
        QVERIFY(asked.isEmpty());

        QString message = project;
        // Turns just the last slash into a backslash. The path of the opened project is compared
        // with the original spelling below, so it must have been converted back.
        message[message.lastIndexOf(QLatin1Char('/'))] = QLatin1Char('\\');
        w().InterpretReceivedMessage(message, false);
        answer.stop();
        // The question comes although this run has set the ask mode to 0, and the mode has to be 0
        // again after the call.
        QCOMPARE(asked, QStringLiteral("Projekt nicht gespeichert. Speichern?"));
        QCOMPARE(w().GetProjectPath(), project);
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        QCOMPARE(VX_UI_GetAskForSaveProjectMode(), 0);
    }
    void onlyASinglePlugInPictureIsCounted()
    {
        // The bracket's middle picture as the portable pixmap a plug-in hands over.
        FIBITMAP* picture = FreeImage_Load(FIF_TIFF, m_bracket[1].toLocal8Bit().constData(), 0);
        QVERIFY(picture);
        const QString a = m_home.filePath(QStringLiteral("a.ppm")), b = m_home.filePath(QStringLiteral("b.PPM"));
        const bool saved = FreeImage_Save(FIF_PPM, picture, a.toLocal8Bit().constData(), PNM_SAVE_RAW) &&
                           FreeImage_Save(FIF_PPM, picture, b.toLocal8Bit().constData(), PNM_SAVE_RAW);
        // Released before the result is checked, since a failed QVERIFY returns and would leave
        // the picture allocated.
        FreeImage_Unload(picture);
        QVERIFY(saved);
        QVERIFY(w().Statistic());
        QTimer answer; // a single picture brings a note
        connect(&answer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible())
                box->buttons().value(0)->click();
        });
        answer.start(10);
        // A single pixmap counts in either spelling of the suffix. The two together form a list
        // and count 0, and a single TIFF counts 0 because it is no pixmap.
        const struct {
            QString message;
            int counted;
        } cases[] = {{a, 1}, {b, 1}, {a + QLatin1Char(' ') + b, 0}, {m_home.filePath("single.TIF"), 0}};
        for (const auto& c : cases) {
            w().newProject();
            // The counter is not assumed to start at 0, so each case compares the difference made
            // by its own message.
            const int before = w().Statistic()->Value(QStringLiteral("m_iImagesFromPlugin"));
            w().InterpretReceivedMessage(c.message, false);
            QVERIFY2(w().ExposureSeries(), qPrintable(c.message));
            QCOMPARE(w().Statistic()->Value(QStringLiteral("m_iImagesFromPlugin")) - before, c.counted);
        }
    }
    void emptyAndUnknownMessagesLoadNothing()
    {
        w().newProject();
        // One newProject() before the loop is enough, as no round may leave a series behind.
        for (const QString& message : {QString(), QStringLiteral("x.LIF"), QStringLiteral("just text")}) {
            w().InterpretReceivedMessage(message, false);
            QVERIFY(!w().ExposureSeries());
        }
    }
    void refusedDuringACalculation()
    {
        w().newProject();
        // Merely existing makes this object the running calculation. It has to stay alive until
        // after the message, which is why it is a named local.
        HDRProgressThread progress(1, 100000);
        QVERIFY(HDRProgressThread::s_pInstance);
        QString text, title;
        // Arranged before the message, because the call does not return until the box has been
        // answered.
        AnswerOk(&text, &title);
        w().InterpretReceivedMessage(m_bracket.join(QLatin1Char(' ')), false);
        QCOMPARE(title, QStringLiteral("Ladevorgang abgelehnt"));
        QCOMPARE(text, QStringLiteral("Während einer Berechnung können keine neue Bilddaten geladen werden."));
        QVERIFY(!w().ExposureSeries());
    }
    void filterModeRefusesMessages()
    {
        w().newProject();
        w().SetPluginType(QStringLiteral("FILTER"));
        QString text;
        AnswerOk(&text);
        w().InterpretReceivedMessage(m_bracket.join(QLatin1Char(' ')), false);
        // The exact text shows that the refusal came from filter mode and not from a running
        // calculation, which has its own wording.
        QCOMPARE(text, QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
        QVERIFY(!w().ExposureSeries());
    }
    void interchangeHandOverSetsTheHostContext()
    {
        w().newProject();
        // ImportPath stands ahead of the images on purpose: a picture gets the folder read up to
        // then, so the reverse order would give paths that do not exist.
        QByteArray xml = "<h><SourceApplication>Lightroom</SourceApplication><ImageCount>3</ImageCount>"
                         "<ImportPath>" +
                         m_home.path().toUtf8() +
                         "</ImportPath><ExportPath>/out</ExportPath><PluginType>NORMAL</PluginType>"
                         "<ExportImage>r.tif</ExportImage><SourcePath>/src</SourcePath>"
                         "<Image0000>exp_0.tif</Image0000><Image0001>exp_1.tif</Image0001>"
                         "<Image0002>exp_2.tif</Image0002></h>";
        w().InterpretReceivedMessage(Write(QStringLiteral("hand.lif"), xml), false);
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        QCOMPARE(w().GetImportApplication(), QStringLiteral("Lightroom"));
        QCOMPARE(w().PluginType(), QStringLiteral("NORMAL"));
        QCOMPARE(w().SourcePath(), QStringLiteral("/src/"));
        QCOMPARE(w().ExportPath(), QStringLiteral("/out"));
        QCOMPARE(w().ExportImage(), QStringLiteral("r.tif"));
        // Both docks offer the send-back to the host, no cancel for a plain hand-over.
        const auto shown = [](QWidget* button) { return button && button->isVisibleTo(button->parentWidget()); };
        HDRPostProcessingDockWidget* post = w().PostProcessingDockWidget();
        QVERIFY(post);
        QVERIFY(shown(post->m_pExportLRButton));
        // The host is Lightroom, so the Photoshop buttons stay hidden, and with the type "NORMAL"
        // there is no cancel button.
        QVERIFY(!shown(post->m_pExportPSButton) && !shown(post->m_pExportPSEButton) &&
                !shown(post->m_pExportCancelButton));
        QVERIFY(shown(w().HDROperatorDock()->m_pExportLRButton));

        // A filter plug-in's file while running: refused, series and context stay.
        QString text;
        AnswerOk(&text);
        // The same file with just the plug-in type exchanged, done on a copy so that xml keeps
        // "NORMAL". The type alone must lead to the refusal.
        w().InterpretReceivedMessage(Write(QStringLiteral("filter.lif"), QByteArray(xml).replace("NORMAL", "FILTER")),
                                     false);
        QVERIFY(text.startsWith(QStringLiteral("Bilddaten aus dem Filter-Plugin können nicht")));
        // The refusal has to come before any value from the file is taken over; otherwise the
        // window would keep the old series with the new host's settings.
        QCOMPARE(fileNames(w().ExposureSeries()), (QStringList{"exp_0.tif", "exp_1.tif", "exp_2.tif"}));
        QCOMPARE(w().GetImportApplication(), QStringLiteral("Lightroom"));
        QCOMPARE(w().PluginType(), QStringLiteral("NORMAL"));
    }
    void exportAreaFollowsTheHost()
    {
        HDRPostProcessingDockWidget* post = w().PostProcessingDockWidget();
        QVERIFY(post);
        // Asks for the button's own flag relative to its parent, so the answer is right even while
        // the dock itself is hidden.
        const auto shown = [](QWidget* button) { return button->isVisibleTo(button->parentWidget()); };
        // The order is Lightroom, Photoshop, Photoshop Elements, cancel; the lists compared below
        // depend on it.
        const auto state = [&] {
            return QList<bool>{shown(post->m_pExportLRButton), shown(post->m_pExportPSButton),
                               shown(post->m_pExportPSEButton), shown(post->m_pExportCancelButton)};
        };
        w().SetImportApplication(QStringLiteral("Photoshop Elements"), QStringLiteral("FILTER"));
        // "Photoshop Elements" begins with "Photoshop", so a comparison by prefix would show the
        // wrong button. Cancel appears here because the type is "FILTER".
        QCOMPARE(state(), (QList<bool>{false, false, true, true}));
        w().SetImportApplication(QStringLiteral("Photoshop"), QString());
        // The empty type takes the cancel button away again, and the Elements button has to give
        // way to the Photoshop one.
        QCOMPARE(state(), (QList<bool>{false, true, false, false}));
        QCOMPARE(w().GetImportApplication(), QStringLiteral("Photoshop"));
        // A project reset names no host: nothing is offered.
        w().newProject();
        QCOMPARE(state(), (QList<bool>{false, false, false, false}));
    }
};

ZO_REGISTER_TEST(MainWindowMessageTest)
#include "mainwindow_message_test.moc"
