// The result leaves the program: the save-result command in every format of
// its dialog, a failed or cancelled save, the clipboard, printing to PDF and
// the curve file dialogs.
#include "HDRCropWindow.h"
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "modalhelpers.h"
#include "options.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace DocumentsTest;

namespace
{
// Filled in by the hook from SaveAnswer. The strings are overwritten on each call while calls
// keeps adding up, so a record used for two saves shows the texts of the latest one.
struct SSaveCall {
    QString caption;
    QString path;
    QString filter;
    QString preselected;
    int calls = 0;
};
} // namespace

// The slots share one window, one loaded series and one settings file, and Qt Test runs them in
// the order they are declared. The first save has to come first, because it expects that no format
// has been remembered yet; later slots start from whatever format and folder the earlier ones left
// behind.
class MainWindowSaveResultTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
    float m_oldPreviewSize = 0.0f;

    HDRMainWindow& w() { return *m_window; }
    QString Path(const QString& name) const { return m_home.filePath(name); }
    // Opens the settings file anew for each call. The temporary object writes its changes out when
    // it is destroyed at the end of the statement. QSettings can't be copied, so returning it by
    // value relies on the guaranteed copy elision of C++17.
    QSettings FormatSettings() const
    {
        return QSettings(m_home.filePath(QStringLiteral("Zarn Orvella 2/lastsaveformat.ini")), QSettings::IniFormat);
    }
    QVariant Remembered(const char* key) const { return FormatSettings().value(QString::fromLatin1(key)); }

    // A save dialog that answers `answer` and notes how it was asked.
    static SFileDialogHooks SaveAnswer(SSaveCall* call, const QString& answer)
    {
        SFileDialogHooks hooks;
        // The answer is captured by copy but the record by pointer, so the SSaveCall must outlive
        // the installed hooks. The tests declare it before their DialogHooks for that reason.
        hooks.saveFileName = [call, answer](QWidget*, const QString& caption, const QString& path,
                                            const QString& filter, QString* selected) {
            ++call->calls;
            call->caption = caption;
            call->path = path;
            call->filter = filter;
            // Only read here: the preselected type stays the chosen one, so a save through this
            // hook shows what the program makes of the path's own ending.
            call->preselected = selected ? *selected : QString();
            return answer;
        };
        return hooks;
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // Must happen before the window is built, so that the settings it keeps under the home
        // folder land in the temporary one, where FormatSettings looks for them.
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_window = std::make_unique<HDRMainWindow>();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The merge stage: the merged picture is the result, shown reduced.
        g_pOptionsWindow->m_pAutoFirstImageComboBox->setCurrentIndex(0);
        m_oldPreviewSize = VX_UI_GetPreviewSize();
        VX_UI_SetPreviewSize(0.2f);
        const QStringList bracket = Bracket(m_home.path());
        QCOMPARE(bracket.size(), 3);
        w().loadExposureLatitude(bracket, true);
        // A failed check in this function makes Qt Test skip the test slots, which dereference
        // ExposureSeries() without checking it again.
        QVERIFY(w().ExposureSeries());
        QVERIFY(w().ExposureSeriesDock()->isVisible());
    }
    void cleanupTestCase()
    {
        HDRFileDialogs::SetHooks(SFileDialogHooks());
        // The window goes while HOME still names the temporary folder, so anything it stores on
        // closing stays out of the real home.
        m_window.reset();
        VX_UI_SetPreviewSize(m_oldPreviewSize);
        qputenv("HOME", m_oldHome);
    }

    void firstSavePreselectsJpegAndRemembersTheEnding()
    {
        SSaveCall call;
        {
            // The inner block ends these hooks before the second set is made further down; the
            // record lives outside it because both sets fill it.
            DialogHooks hooks(SaveAnswer(&call, Path(QStringLiteral("first.tif32"))));
            QVERIFY(w().SaveResultImageAct()->isEnabled());
            w().SaveResultImageAct()->trigger();
        }
        QCOMPARE(call.caption, QStringLiteral("Ergebnisbild speichern"));
        // With nothing remembered the dialog comes up with the 8-bit Jpeg type.
        QCOMPARE(call.preselected, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
        QCOMPARE(call.filter, w().SaveFilter());
        QVERIFY(call.path.endsWith(QLatin1Char('/') + w().ExposureSeries()->GetMergedFilename(30, true)));
        // The ending typed in the path decides, not the preselected type: Jpeg was selected, yet
        // first.tif32 is stored as code 5, the TIFF 32-Bit row of the format table below.
        QCOMPARE(Remembered("lastSavedFormat").toUInt(), 5u);
        QCOMPARE(Remembered("lastDialogPath").toString(), m_home.path());
        // The ending .tif32 only selects the 32-bit variant; the file on disk gets the plain .tif
        // ending.
        QVERIFY(QFileInfo::exists(Path(QStringLiteral("first.tif"))));
        // An empty answer stands for a cancelled dialog. The save then returns false and the
        // remembered code stays 5, while the preselected entry shows that the code of the first
        // save was read back.
        DialogHooks hooks(SaveAnswer(&call, QString()));
        QVERIFY(!w().saveResultImage());
        QCOMPARE(call.preselected, QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)"));
        QCOMPARE(Remembered("lastSavedFormat").toUInt(), 5u);
    }

    // Every entry of the dialog's filter list writes a file that loads back at full size.
    void everyDialogFormatLoadsBack_data()
    {
        // The ending is what gets typed, written is what the file on disk ends with, type and bits
        // are what FreeImage reports after loading, and code is the number kept as
        // lastSavedFormat. The first two differ only for .tif32.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("code");
        // The row name doubles as the label in the dialog's filter list, so it must match that
        // text exactly. The bits are three channels times the depth: 3 x 8 = 24, 3 x 16 = 48 and 3
        // x 32 = 96.
        QTest::newRow("TIF 8-Bit") << ".tif"
                                   << ".tif" << int(FIT_BITMAP) << 24 << 0;
        QTest::newRow("Jpeg 8-Bit") << ".jpg"
                                    << ".jpg" << int(FIT_BITMAP) << 24 << 1;
        QTest::newRow("TIFF 16-Bit") << ".tiff"
                                     << ".tiff" << int(FIT_RGB16) << 48 << 2;
        QTest::newRow("PNG 16-Bit") << ".png"
                                    << ".png" << int(FIT_RGB16) << 48 << 7;
        QTest::newRow("PPM 16-Bit") << ".ppm"
                                    << ".ppm" << int(FIT_RGB16) << 48 << 9;
        QTest::newRow("Jpeg 16-Bit") << ".jp2"
                                     << ".jp2" << int(FIT_RGB16) << 48 << 8;
        QTest::newRow("Radiance RGBE") << ".hdr"
                                       << ".hdr" << int(FIT_RGBF) << 96 << 3;
        QTest::newRow("Open EXR") << ".exr"
                                  << ".exr" << int(FIT_RGBF) << 96 << 4;
        QTest::newRow("TIFF 32-Bit") << ".tif32"
                                     << ".tif" << int(FIT_RGBF) << 96 << 5;
        QTest::newRow("Portable Floatmap 32-Bit") << ".pfm"
                                                  << ".pfm" << int(FIT_RGBF) << 96 << 6;
    }
    void everyDialogFormatLoadsBack()
    {
        QFETCH(QString, ending);
        QFETCH(QString, written);
        QFETCH(int, type);
        QFETCH(int, bits);
        QFETCH(int, code);
        // Rebuilds the filter entry from the row name, for example "PNG 16-Bit (*.png)". The
        // 32-bit TIFF entry lists two patterns and becomes "TIFF 32-Bit (*.tif32 *.tif)".
        const QString entry = QString(QTest::currentDataTag()) + QStringLiteral(" (*") + ending +
                              (ending == QLatin1String(".tif32") ? QStringLiteral(" *.tif)") : QStringLiteral(")"));
        QVERIFY(w().SaveFilter().split(QStringLiteral(";;")).contains(entry));
        // The code in the name keeps the rows apart: the 8-bit and the 32-bit TIFF both end in
        // .tif on disk, but become format_0.tif and format_5.tif.
        const QString base = Path(QStringLiteral("format_%1").arg(code));
        SSaveCall call;
        DialogHooks hooks(SaveAnswer(&call, base + ending));
        ProgressWatcher progress;
        // The writer may use the result's own memory, but leaves it as it was.
        const CExposureSeries* s = w().ExposureSeries();
        QVERIFY(s->m_pBuffer);
        // Copies three values per pixel to compare after the save. The casts to size_t come before
        // the multiplication, so the product isn't computed in int.
        const std::vector<unsigned short> before(s->m_pBuffer,
                                                 s->m_pBuffer + size_t(s->m_iWidth) * size_t(s->m_iHeight) * 3);
        QVERIFY2(w().saveResultImage(), qPrintable(progress.Log()));
        QVERIFY(std::equal(before.begin(), before.end(), s->m_pBuffer));
        QCOMPARE(Remembered("lastSavedFormat").toInt(), code);

        const QByteArray file = (base + written).toLocal8Bit();
        // FreeImage tells the type from the file's content, so a file with the right ending but
        // the wrong format inside is noticed.
        const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
        QVERIFY(format != FIF_UNKNOWN);
        FIBITMAP* dib = FreeImage_Load(format, file.constData(), 0);
        QVERIFY(dib);
        // The check macros return from the function when they fail, so the bitmap is released by a
        // guard and not by a call at the end.
        const auto unload = qScopeGuard([&] { FreeImage_Unload(dib); });
        QCOMPARE(int(FreeImage_GetWidth(dib)), w().ExposureSeries()->m_iWidth);
        QCOMPARE(int(FreeImage_GetHeight(dib)), w().ExposureSeries()->m_iHeight);
        QCOMPARE(int(FreeImage_GetImageType(dib)), type);
        QCOMPARE(int(FreeImage_GetBPP(dib)), bits);

        // A name typed without an ending, with this type chosen in the dialog's
        // list: the type's ending is added and the same type is written.
        const QString plain = Path(QStringLiteral("plain_%1").arg(code));
        // Unlike SaveAnswer, this hook also changes the selected type, since a bare name has no
        // ending that could decide the format.
        SFileDialogHooks chosenType;
        chosenType.saveFileName = [&](QWidget*, const QString&, const QString&, const QString&, QString* selected) {
            *selected = entry;
            return plain;
        };
        {
            DialogHooks typed(chosenType);
            QVERIFY2(w().saveResultImage(), qPrintable(progress.Log()));
        }
        // Nothing may exist under the bare name: the ending has to be added before the file is
        // written. For code 5, plain_5 gets .tif32 and ends up on disk as plain_5.tif.
        QVERIFY(!QFileInfo::exists(plain));
        QCOMPARE(FreeImage_GetFileType((plain + written).toLocal8Bit().constData(), 0), format);
        QCOMPARE(Remembered("lastSavedFormat").toInt(), code);
    }

    // A name keeps its ending only when one of the dialog's types offers it;
    // otherwise the chosen type's ending is added (the first type's with an
    // ending when the chosen one has none).
    void filterEndingIsAddedUnlessTheDialogOffersTheNamesOwn()
    {
        const QString save = w().SaveFilter();
        // The rows pin down the finer points. Case is ignored and any offered type counts, so
        // x.JPG stays although TIFF is chosen. A dot in a folder name is no ending, so /p.d/x gets
        // .jpg. Of several patterns the first is taken, giving x.tif32. With nothing selected an
        // empty first entry is passed over, giving x.mov, and an empty list leaves the path alone.
        const struct {
            const char* path;
            const char* filters; // null: the result's save list
            const char* selected;
            const char* result;
        } cases[] = {
            {"/p/Ausgewogen", "ini (*.ini)", "ini (*.ini)", "/p/Ausgewogen.ini"},
            {"/p/Ausgewogen 1.5", "ini (*.ini)", "ini (*.ini)", "/p/Ausgewogen 1.5.ini"},
            {"/p/Dr. No", "ini (*.ini)", "ini (*.ini)", "/p/Dr. No.ini"},
            {"/p/Place St.Marc", "pfp (*.pfp)", "pfp (*.pfp)", "/p/Place St.Marc.pfp"},
            {"/p/Place St.Marc.pfp", "pfp (*.pfp)", "pfp (*.pfp)", "/p/Place St.Marc.pfp"},
            {"/p/old.PFP", "pfp (*.pfp)", "pfp (*.pfp)", "/p/old.PFP"},
            {"/p/my.pfp.bak", "pfp (*.pfp)", "pfp (*.pfp)", "/p/my.pfp.bak.pfp"},
            {"/p.d/x", nullptr, "Jpeg 8-Bit (*.jpg)", "/p.d/x.jpg"},
            {"/p/x", nullptr, "TIFF 32-Bit (*.tif32 *.tif)", "/p/x.tif32"},
            {"/p/x.tif", nullptr, "PNG 16-Bit (*.png)", "/p/x.tif"},
            {"/p/x.JPG", nullptr, "TIFF 16-Bit (*.tiff)", "/p/x.JPG"},
            {"/p/x.jpeg", nullptr, "Jpeg 8-Bit (*.jpg)", "/p/x.jpeg.jpg"},
            {"/p/aube.2024", nullptr, "Jpeg 8-Bit (*.jpg)", "/p/aube.2024.jpg"},
            {"/p/x", nullptr, "", "/p/x.tif"},
            {"/p/x", ";;Quicktime (*.mov)", "", "/p/x.mov"},
            {"/p/x", "", "", "/p/x"},
        };
        for (const auto& c : cases)
            QCOMPARE(HDRFileDialogs::WithFilterEnding(QString::fromUtf8(c.path),
                                                      c.filters ? QString::fromUtf8(c.filters) : save,
                                                      QString::fromUtf8(c.selected)),
                     QString::fromUtf8(c.result));
    }

    void failedWriteSaysSoAndReportsIt()
    {
        SSaveCall call;
        // The folder is not created beforehand, so the writer can't open the file.
        DialogHooks hooks(SaveAnswer(&call, Path(QStringLiteral("missing/folder/result.tiff"))));
        ProgressWatcher progress;
        QVERIFY(!w().saveResultImage());
        // A cancelled save returns false as well; the logged text is what shows a write error.
        // QTRY_VERIFY keeps the event loop running until the message turns up or the wait times
        // out.
        QTRY_VERIFY(progress.Log().contains(QStringLiteral("Dateifehler:")));
    }

    // A path passed in takes the place of the dialog. The hook is installed only to prove that it
    // isn't asked, and both remembered values are compared with what they were before the call.
    void sendToSavesWithoutDialogOrMemory()
    {
        const QVariant code = Remembered("lastSavedFormat");
        const QVariant folder = Remembered("lastDialogPath");
        SSaveCall call;
        DialogHooks hooks(SaveAnswer(&call, Path(QStringLiteral("never.jpg"))));
        QVERIFY(w().saveResultImage(Path(QStringLiteral("send.jpg")), true));
        QCOMPARE(call.calls, 0);
        QVERIFY(QFileInfo::exists(Path(QStringLiteral("send.jpg"))));
        QCOMPARE(Remembered("lastSavedFormat"), code);
        QCOMPARE(Remembered("lastDialogPath"), folder);
    }

    void resultsFolderOfTheOptionsWins()
    {
        QVERIFY(QDir().mkpath(Path(QStringLiteral("results"))));
        // A different remembered folder is planted first, so the check on the dialog's start path
        // can tell which of the two folders was used.
        FormatSettings().setValue(QStringLiteral("lastDialogPath"), Path(QStringLiteral("elsewhere")));
        g_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->setText(Path(QStringLiteral("results")));
        const auto reset =
            qScopeGuard([] { g_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::ePATH_RESULTS]->clear(); });
        SSaveCall call;
        DialogHooks hooks(SaveAnswer(&call, Path(QStringLiteral("results/r.tiff"))));
        QVERIFY(w().saveResultImage());
        QVERIFY(call.path.startsWith(Path(QStringLiteral("results/"))));
        // While a results folder is set in the options, saving leaves the remembered folder
        // untouched.
        QCOMPARE(Remembered("lastDialogPath").toString(), Path(QStringLiteral("elsewhere")));
    }

    void cancelledCropSavesNothing()
    {
        w().PostProcessingDockWidget()->show();
        // Stands in for the crop window and answers with a default SCropResult, which the save
        // takes as cancelled. It then stops before the file dialog, hence zero calls.
        CCropWindow::ShowHook() = [](CCropWindow::EMode) { return SCropResult(); };
        const auto reset = qScopeGuard([this] {
            CCropWindow::ShowHook() = nullptr;
            // Brings the docks back to the exposure series for the slots that follow; the print
            // test checks that its dock is visible.
            w().updateDockWidgets(HDRMainWindow::eEXPOSURE_SERIES);
        });
        SSaveCall call;
        DialogHooks hooks(SaveAnswer(&call, Path(QStringLiteral("cropped.tiff"))));
        QVERIFY(!w().saveResultImage());
        QCOMPARE(call.calls, 0);
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("cropped.tiff"))));
    }

    void previewQuestionNoKeepsThePreviewSize()
    {
        CExposureSeries* s = w().ExposureSeries();
        // The set-up asks for a reduced preview; without it this case would prove nothing.
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
        QVERIFY2(VX_UI_GetPreviewScalingFactor() < 1.0f, "the series is not shown reduced");
        QVERIFY(s->m_iWidthPrev < s->m_iWidth);
        // With this box unchecked the save asks before it writes a reduced picture. The guard
        // checks it again, because the options window is shared by the slots.
        g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(false);
        const auto reset = qScopeGuard([] { g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true); });
        QString question;
        // Has to be set up before the save, which blocks inside the message box until a button is
        // clicked. The text is copied here because the box is gone once the save returns.
        OnModal([&](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            ButtonWithText(box, QStringLiteral("Nein"))->click();
        });
        SSaveCall call;
        DialogHooks hooks(SaveAnswer(&call, Path(QStringLiteral("preview.tiff"))));
        QVERIFY(w().saveResultImage());
        QCOMPARE(question, QStringLiteral("Preview-Modus! Neu berechnen?"));
        FIBITMAP* dib = FreeImage_Load(FIF_TIFF, Path(QStringLiteral("preview.tiff")).toLocal8Bit().constData(), 0);
        QVERIFY(dib);
        // Answering no still saves, but at the width of the preview and not at that of the full
        // result.
        QCOMPARE(int(FreeImage_GetWidth(dib)), s->m_iWidthPrev);
        FreeImage_Unload(dib);
        QVERIFY(COptions::getInstance()->m_bPreviewMode);
    }

    void clipboardTakesThePreviewAsShown()
    {
        QVERIFY(g_pPreviewImage);
        const QPixmap shown = g_pPreviewImage->pixmap();
        QVERIFY(!shown.isNull());
        QApplication::clipboard()->clear();
        // Triggering a disabled QAction does nothing, so it is enabled by hand first.
        w().ClipboardResultImageAct()->setEnabled(true);
        w().ClipboardResultImageAct()->trigger();
        QCOMPARE(QApplication::clipboard()->pixmap().size(), shown.size());
    }

    void printGoesToPdfScaledToThePage()
    {
        QVERIFY(w().ExposureSeriesDock()->isVisible());
        const QString pdf = Path(QStringLiteral("print.pdf"));
        // Starts as portrait, so landscape can only have come from the printer passed to the hook.
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        SFileDialogHooks print;
        // Takes the place of the print dialog: it notes the orientation the program has already
        // set, then sends the output to a PDF file. Returning true accepts the dialog.
        print.printDialog = [&](QPrinter* printer) {
            orientation = printer->pageLayout().orientation();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        };
        {
            DialogHooks hooks(print);
            w().printResultImage();
        }
        // 1024 x 512: wider than high.
        QCOMPARE(orientation, QPageLayout::Landscape);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == QByteArray("%PDF-"));
        QVERIFY(file.size() > 10000);

        // A cancelled dialog prints nothing and leaves the preview mode as it was.
        const bool previewMode = COptions::getInstance()->m_bPreviewMode;
        print.printDialog = [&](QPrinter* printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            // The file name is set even though the dialog is refused; if printing went on
            // regardless, the file would appear and the check below would fail.
            printer->setOutputFileName(Path(QStringLiteral("cancelled.pdf")));
            return false;
        };
        DialogHooks hooks(print);
        w().printResultImage();
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("cancelled.pdf"))));
        QCOMPARE(COptions::getInstance()->m_bPreviewMode, previewMode);
    }

    void curveDialogsStartInTheRightFolder()
    {
        // Earlier slots leave a remembered folder behind; without this the dialog wouldn't fall
        // back to the user folder.
        FormatSettings().remove(QStringLiteral("lastDialogPath"));
        QString folder;
        QString caption;
        QString filter;
        QString answer;
        SFileDialogHooks hooks;
        // All locals are captured by reference, so a new value for answer takes effect without
        // installing the hooks again. The path argument is a folder when loading, but a folder
        // plus a suggested name when saving.
        hooks.saveFileName = [&](QWidget*, const QString& c, const QString& p, const QString& f, QString*) {
            caption = c;
            folder = p;
            filter = f;
            return answer;
        };
        hooks.openFileName = hooks.saveFileName;
        DialogHooks install(hooks);

        // Nothing remembered: the user folder; cancelling answers empty.
        QCOMPARE(w().SplineLoadFileDialog(), QString());
        QCOMPARE(caption, QStringLiteral("Kurvendatei einladen"));
        QCOMPARE(folder, w().GetUserFolder());
        QCOMPARE(filter, QStringLiteral("Kuvendatei (*.ini)"));
        answer = Path(QStringLiteral("curves/soft.ini"));
        QCOMPARE(w().SplineSaveFileDialog(), answer);
        QCOMPARE(caption, QStringLiteral("Kurvendatei speichern"));
        // Still the user folder, so the cancelled load before it left nothing remembered.
        QCOMPARE(folder, w().GetUserFolder() + QStringLiteral("/My Curve"));
        // The folder part of the chosen file is remembered. These dialogs only return a path, so
        // neither curves nor soft.ini has to exist.
        QCOMPARE(Remembered("lastDialogPath").toString(), Path(QStringLiteral("curves")));
        w().SplineLoadFileDialog();
        QCOMPARE(folder, Path(QStringLiteral("curves")));

        // A presets folder wins and the remembered one stays.
        QVERIFY(QDir().mkpath(Path(QStringLiteral("presets"))));
        g_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::ePATH_PRESETS]->setText(Path(QStringLiteral("presets")));
        const auto reset =
            qScopeGuard([] { g_pOptionsWindow->m_pPathLineEdit[HDROptionsWindow::ePATH_PRESETS]->clear(); });
        // Chosen outside the presets folder on purpose: had this answer been remembered, the last
        // check would find "other" and not "curves".
        answer = Path(QStringLiteral("other/hard.ini"));
        w().SplineLoadFileDialog();
        QCOMPARE(folder, Path(QStringLiteral("presets")));
        QCOMPARE(Remembered("lastDialogPath").toString(), Path(QStringLiteral("curves")));
    }
};

// The .moc include after it is needed because a class with Q_OBJECT is defined in a .cpp file, and
// it must come after that class.
ZO_REGISTER_TEST(MainWindowSaveResultTest)
#include "mainwindow_saveresult_test.moc"
