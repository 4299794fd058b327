// The batch window and its sequence boxes, on their own: modes and sizes, what
// opening and leaving change in the engine, the reset, the format list, the
// boxes' refreshes, titles, editing menu and previews.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "exposure.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchpreviewqueue.h"
#include "hdrbatchwindow.h"
#include "hdrfiledialogs.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrslider.h"
#include "modalhelpers.h"
#include "options.h"
#include "postprocessing.h"
#include "testregistry.h"

#include <FreeImage.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace
{
// A decoded batch picture of one colour; batch pictures are at least 500 x 500.
CExposureBatch* Picture(const QString& path, int width = 500, int height = 500, int grey = 128)
{
    // With 24 bits a pixel takes three bytes, hence the inner loop over width * 3. Rows are
    // fetched one by one through FreeImage_GetScanLine, so the fill does not depend on how rows
    // are padded.
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width * 3; ++x)
            row[x] = BYTE(grey);
    }
    // The caller owns the returned picture until a box accepts it through AddExposureBatch or the
    // window takes it as the start of a new series.
    auto* picture = new CExposureBatch();
    // Prepare runs only when Load succeeded. The bitmap stays the property of this helper and is
    // released below on both outcomes, before the failure branch returns.
    const bool ok = picture->Load(path, bitmap) && picture->Prepare(bitmap, -1.0f);
    FreeImage_Unload(bitmap);
    if (!ok) {
        delete picture;
        return nullptr;
    }
    return picture;
}

// A test bracket picture at twice its size (the brackets are 512 x 256).
CExposureBatch* BracketPicture(const QString& path)
{
    // FreeImage_Load takes a narrow file name, hence the conversion to the local 8-bit encoding.
    FIBITMAP* loaded = FreeImage_Load(FIF_JPEG, path.toLocal8Bit().constData(), JPEG_ACCURATE);
    if (!loaded)
        return nullptr;
    // A 512 x 256 bracket becomes 1024 x 512, which brings the shorter side over the 500 pixels a
    // batch picture needs.
    FIBITMAP* doubled = FreeImage_Rescale(loaded, int(FreeImage_GetWidth(loaded)) * 2,
                                          int(FreeImage_GetHeight(loaded)) * 2, FILTER_BILINEAR);
    FreeImage_Unload(loaded);
    auto* picture = new CExposureBatch();
    // The rescale may yield null, so doubled is tested first and the short circuit keeps a null
    // bitmap away from Load and Prepare.
    const bool ok = doubled && picture->Load(path, doubled) && picture->Prepare(doubled, -1.0f);
    if (doubled)
        FreeImage_Unload(doubled);
    if (!ok) {
        delete picture;
        return nullptr;
    }
    return picture;
}

// The bounding box of the pixels of one colour.
QRect Painted(const QImage& image, QRgb colour)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other one. The
    // box therefore starts at the first match, and stays null if no pixel matches.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The engine settings the window changes while it is open.
struct SEngineState {
    // The order of the fields counts: Now() and the expected value in
    // everyWayOutRestoresTheEngineOnce() both fill the struct by position, five ints first and
    // then the two pass flags.
    int batch, kernelOutput, panorama, tonemappingMultiple, structure;
    bool pass1, pass2;
    static SEngineState Now()
    {
        return {VX_UI_GetIsBatchMode(),
                VX_UI_GetShowExecuteKernelOutput(),
                VX_UI_GetPanoramaMode(),
                VX_UI_GetTonemappingMultipleMode(),
                g_pHDRPostProcessingDockWidget->getStructureType(),
                g_pHDRPostProcessingDockWidget->m_bOptimizerPass1,
                g_pHDRPostProcessingDockWidget->m_bOptimizerPass2};
    }
    // The defaulted comparison goes member by member, so a field added above is compared without
    // further work, provided Now() fills it too.
    bool operator==(const SEngineState&) const = default;
};
} // namespace

// Each test function gets fresh docks and a fresh window from init(), and cleanup() takes them
// down again. What outlives a window, such as the static members of HDRBatchWindow, the engine
// settings and the icon theme, has to be reset or put back by hand in these functions.
class HDRBatchWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_user;
    // Handed to the window as its first argument; its height also decides how tall the sequence
    // list becomes.
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<HDROperatorDockWidget> m_operators;
    std::unique_ptr<HDRPresetsDockWidget> m_presets;
    std::unique_ptr<HDRPostProcessingDockWidget> m_postProcessing;
    std::unique_ptr<HDRInfoDockWidget> m_info;
    // The preset boxes are created from raw pointers to these objects, so cleanup() clears the
    // vector only after the presets dock is gone.
    std::vector<std::unique_ptr<CPostProcessing>> m_presetObjects;
    // A raw pointer, valid from init() to cleanup(). cleanup() deletes it before m_main, which was
    // passed to its constructor.
    HDRBatchWindow* m_window = nullptr;
    // The kernel output setting and the theme name belong to the process and not to a window, so
    // they are saved once in initTestCase() and put back in cleanupTestCase().
    int m_savedKernelOutput = 0;
    QString m_savedTheme;

    HDRBatchWindow& w() { return *m_window; }

    // A box of `count` pictures named name_0.jpg ... in the window, with its menu enabled.
    HDRBatchExposureWidget* AddBox(const QString& name, int count, int width = 500)
    {
        // The first picture creates the box through the window, the others are added to the box
        // itself. The count must be at least 1, or there is no box to enable the menu on.
        HDRBatchExposureWidget* box = nullptr;
        for (int i = 0; i < count; ++i) {
            // The grey rises with the index: three pictures get 60, 120 and 180. From a fifth
            // picture on the value passes 255 and wraps in the BYTE cast (300 becomes 44), so
            // brightness would no longer grow with the index.
            CExposureBatch* p = Picture(QStringLiteral("/shots/%1_%2.jpg").arg(name).arg(i), width, 500, 60 + 60 * i);
            if (!box)
                box = w().addBatchExposureSeries(p);
            else
                box->AddExposureBatch(p);
        }
        // A box offers its editing menu only after this call; contextMenuEditsTheSequences() also
        // looks at a box that never got it.
        w().SetContextMenuEnabledAndConnect(box);
        return box;
    }

    void ShowWindow()
    {
        w().show();
        // A failing check returns from this helper only. The calling test is marked as failed but
        // goes on with its next line.
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
    }

    void PreviewAll()
    {
        // The pair -1, -1 asks for the whole list instead of two single slots.
        w().startPreviewCalculation(-1, -1, true);
        WaitForPreviews();
    }

    void WaitForPreviews()
    {
        // The previews arrive through the event loop, which this macro keeps turning while it
        // evaluates the condition again and again. The queue pointer is read anew each time
        // because it may be null, and both conditions are needed: previews ready and the queue at
        // its end.
        QTRY_VERIFY_WITH_TIMEOUT(w().PreviewsReady() && (!w().m_pPreviewQueue || w().m_pPreviewQueue->IsFinished()),
                                 20000);
    }

private slots:
    // Qt Test runs this once before the first test and cleanupTestCase() once after the last,
    // while init() and cleanup() surround each single test.
    void initTestCase()
    {
        // This must be set before init() builds the docks, so that they find the temporary folder
        // and not the user's own. QTemporaryDir::path() has no trailing slash, so one is added.
        HDROperatorDockWidget::sm_strUserFolder = m_user.path() + "/";
        m_savedKernelOutput = VX_UI_GetShowExecuteKernelOutput();
        m_savedTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("silk"));
    }

    void cleanupTestCase()
    {
        // The temporary folder disappears together with this test object, so the static must not
        // go on naming it.
        HDROperatorDockWidget::sm_strUserFolder.clear();
        VX_UI_SetShowExecuteKernelOutput(m_savedKernelOutput);
        QIcon::setThemeName(m_savedTheme);
    }

    void init()
    {
        // The parent and the docks come first because the window's constructor takes pointers to
        // them.
        m_main = std::make_unique<QWidget>();
        // Large enough for the tall list; listHeightFollowsMainWindowAndScreen() changes the
        // height itself.
        m_main->setGeometry(0, 0, 1200, 1000);
        m_operators = std::make_unique<HDROperatorDockWidget>(QStringLiteral("Merge"), nullptr);
        m_presets = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Presets"), nullptr);
        // Three presets give the indexes 0 to 2. resetRestoresTheDefaults() relies on there being
        // at least three, as it marks the boxes 1 and 2.
        for (const char* name : {"Natur", "Stadt", "Nacht"}) {
            m_presetObjects.push_back(std::make_unique<CPostProcessing>());
            m_presets->AddPresetGroupBox(m_presetObjects.back().get())->setTitle(QLatin1String(name));
        }
        // This dock is not passed to the window. The tests reach its settings through the global
        // g_pHDRPostProcessingDockWidget.
        m_postProcessing = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("PP"), nullptr);
        m_info = std::make_unique<HDRInfoDockWidget>();
        m_window = new HDRBatchWindow(m_main.get(), m_operators.get(), m_presets.get());
        // These are static and survive the window, so a value left by one test would reach the
        // next. previewRangeComputesOnlyItsSlots(), for one, ends with a preset index of 99.
        HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
        HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
    }

    void cleanup()
    {
        // A test that stops at a failed check can leave the window open and batch mode on. The
        // engine settings are put back here while the docks still exist, since some of those
        // settings live in them.
        if (VX_UI_GetIsBatchMode())
            w().DoLeaveBatchWindowActions();
        // The window goes before the docks it was given pointers to; after that the presets dock
        // goes before the objects its boxes show.
        delete m_window;
        m_window = nullptr;
        m_info.reset();
        m_postProcessing.reset();
        m_presets.reset();
        m_presetObjects.clear();
        m_operators.reset();
        m_main.reset();
    }

    // ---------------------------------------------------------------- layout

    void modesShowTheirControls()
    {
        // Mode 0 is batch processing and mode 1 the sequence browser. Both are set on the same
        // window, so the second pass also shows that controls hidden or shown by the first are
        // switched over.
        for (int mode : {0, 1}) {
            w().setWindowMode(mode);
            const bool batch = mode == 0;
            QCOMPARE(w().windowTitle(),
                     batch ? QStringLiteral("Stapelverarbeitung") : QStringLiteral("Bildsequenz-Browser"));
            QCOMPARE(w().m_pSourceLineEdit->width(), batch ? 200 : 627);
            QCOMPARE(w().m_pListLayout->spacing(), batch ? 12 : 19);
            // The window is never shown in this test, so isVisible() would be false for all of
            // these. isHidden() reports the state set on the control itself. The casts give the
            // braced list a single element type.
            for (QWidget* c :
                 {static_cast<QWidget*>(w().m_pProcessingGroupBox), static_cast<QWidget*>(w().m_pOutputGroupBox),
                  static_cast<QWidget*>(w().m_pAllActiveButton), static_cast<QWidget*>(w().m_pAllInactiveButton),
                  static_cast<QWidget*>(w().m_pOnePicButton), static_cast<QWidget*>(w().m_pDefaultButton),
                  static_cast<QWidget*>(w().m_pCancelButton), static_cast<QWidget*>(w().m_pStartButton)})
                QVERIFY2(c->isHidden() == !batch, qPrintable(c->toolTip()));
            for (QWidget* c :
                 {static_cast<QWidget*>(w().m_pLoadSelectedButton), static_cast<QWidget*>(w().m_pEndButton)})
                QVERIFY2(c->isHidden() == batch, qPrintable(c->toolTip()));
            for (QWidget* c :
                 {static_cast<QWidget*>(w().m_pStatusLabel), static_cast<QWidget*>(w().m_pProgressBar),
                  static_cast<QWidget*>(w().m_pFilterGroupBox), static_cast<QWidget*>(w().m_pSourceGroupBox)})
                QVERIFY(!c->isHidden());
        }
        // The 32-bit output comes first and the tone-mapped one second, so the three controls have
        // to vanish and then come back.
        for (int hdr : {1, 0}) {
            w().setHDRMode(hdr);
            QCOMPARE(w().GetHDRMode(), hdr);
            for (QWidget* c : {static_cast<QWidget*>(w().m_pPresetLabel), static_cast<QWidget*>(w().m_pPresetComboBox),
                               static_cast<QWidget*>(w().m_pOptimizerCheckBox)})
                QCOMPARE(c->isHidden(), hdr != 0);
        }
        // The merge dock's own-settings entry is not offered.
        QComboBox* dock = m_operators->m_pPresetComboBox;
        // Entry i of the window's list is therefore entry i + 1 of the dock's. The other tests use
        // the same shift when they look up HDRpresets[entry + 1].
        QCOMPARE(w().m_pOperatorComboBox->count(), dock->count() - 1);
        QCOMPARE(w().m_pOperatorComboBox->itemText(0), dock->itemText(1));
        QVERIFY(w().m_pOperatorComboBox->findText(dock->itemText(0)) < 0);
    }

    void listHeightFollowsMainWindowAndScreen()
    {
        // For a main window 700 high the browser's list gets 265 and the batch list 120; at 1000
        // they get 500 and 410. Batch mode comes out smaller both times, as its processing and
        // output groups also need room.
        struct {
            int mainHeight, mode, height;
        } const cases[] = {{700, 1, 265}, {700, 0, 120}, {1000, 1, 500}, {1000, 0, 410}};
        for (auto c : cases) {
            // The geometry is set before the mode, because the height is expected to follow the
            // main window as it is when setWindowMode() runs.
            m_main->setGeometry(0, 0, 1200, c.mainHeight);
            w().setWindowMode(c.mode);
            QCOMPARE(w().m_pScrollArea->height(), c.height);
        }
        // The jump lies exactly at 900: one pixel less still gives the small list.
        QCOMPARE(HDRBatchWindow::InitialListHeight(899), 120);
        QCOMPARE(HDRBatchWindow::InitialListHeight(900), 405);
    }

    // ---------------------------------------------------------------- opening and leaving

    void everyWayOutRestoresTheEngineOnce()
    {
        // The position in this array matters below: even positions run with the optimizer box
        // checked and 32-bit output, odd ones with neither, and position 3 needs browser mode.
        const std::function<void()> ways[] = {
            [this] { w().reject(); },
            [this] { w().close(); },
            [this] { QTest::keyClick(&w(), Qt::Key_Escape); },
            [this] { w().m_pEndButton->click(); },
            [this] { w().m_pCancelButton->click(); },
        };
        for (int way = 0; way < int(std::size(ways)); ++way) {
            // The values set here differ from those expected while the window is open (1, 2 and 5
            // against 0), so neither a missing change on opening nor a missing restore can go
            // unnoticed.
            VX_UI_SetShowExecuteKernelOutput(1);
            VX_UI_SetPanoramaMode(1);
            VX_UI_SetTonemappingMultipleMode(2);
            g_pHDRPostProcessingDockWidget->setStructureType(5);
            // Denoise alone on: pass 1 runs, pass 2 does not.
            g_pHDRPostProcessingDockWidget->SetAllOptimizerButtonsInActive();
            g_pHDRPostProcessingDockWidget->m_aOptimizerTools[eOPTIMIZE_DENOISE].pButton->setChecked(true);
            // Brings the pass flags in line with the buttons before the snapshot is taken. With
            // pass 1 on and pass 2 off, the open window, which sets both alike, must change one of
            // them in every round.
            g_pHDRPostProcessingDockWidget->SetupOptimizeSlidersByButtons();
            // The snapshot has to come before the window is shown, since showing it is what
            // changes the engine.
            const SEngineState before = SEngineState::Now();
            w().m_pOptimizerCheckBox->setChecked(way % 2 == 0);
            // The check box counts also where the 32-bit output hides it.
            w().setHDRMode(way % 2 == 0 ? 1 : 0);
            w().setWindowMode(way == 3 ? 1 : 0); // the end button belongs to the browser
            ShowWindow();
            const bool on = way % 2 == 0;
            // In field order: batch mode on, then kernel output, panorama, multiple tone mapping
            // and structure at 0, and both optimizer passes as the check box says.
            QVERIFY(SEngineState::Now() == (SEngineState{1, 0, 0, 0, 0, on, on}));
            ways[way]();
            // The wait turns the event loop, so a way out that closes the window with a delay
            // passes as well.
            QTRY_VERIFY(w().isHidden());
            QVERIFY2(SEngineState::Now() == before, qPrintable(QString::number(way)));
            // A second leave puts nothing back.
            VX_UI_SetPanoramaMode(0);
            // The first leave had put panorama back to 1 and the line above set it to 0. If the
            // saved values were applied again, it would read 1.
            w().DoLeaveBatchWindowActions();
            QCOMPARE(VX_UI_GetPanoramaMode(), 0);
        }
    }

    void showingTakesOverTheInfoDockAndLeavingGivesItBack()
    {
        m_info->UpdateText(QStringLiteral("vorher"));
        ShowWindow();
        // Only the change is checked here, not what the window writes into the dock.
        QVERIFY(m_info->GetText() != QStringLiteral("vorher"));
        w().reject();
        QCOMPARE(m_info->GetText(), QStringLiteral("vorher"));
    }

    void droppedFolderIsScannedOnceAndValidatesTheSource()
    {
        QTemporaryDir folder;
        // Setting the folder is done before showing; the field is filled when the window opens.
        w().setDragDropFolder(folder.path());
        ShowWindow();
        QCOMPARE(w().m_pSourceLineEdit->text(), folder.path());
        QCOMPARE(w().m_strScannedSourceFolder, folder.path());
        // The dropped folder is used up by the first opening, which is why the field is empty
        // after the window is left and shown again.
        QVERIFY(w().m_strDragDropFolder.isEmpty());
        w().reject();
        ShowWindow();
        QVERIFY(w().m_pSourceLineEdit->text().isEmpty());
        // Vanished, relative and missing folders stop everything and ask for valid folders.
        const QString vanished = folder.path() + QStringLiteral("/gone");
        // The valid folder stands before the last vanished one, so the final round shows that an
        // earlier good scan is forgotten. Neighbouring entries differ because setText() with an
        // unchanged text emits no textChanged, and nothing would be examined.
        for (const QString& source : {vanished, QStringLiteral("relative/folder"), folder.path(), vanished}) {
            w().m_pSourceLineEdit->setText(source);
            const bool valid = source == folder.path();
            QCOMPARE(w().m_strScannedSourceFolder, valid ? source : QString());
            if (!valid)
                QCOMPARE(w().m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
        }
        // Set while the window is still open; it takes effect at the next showing, after the
        // reject().
        w().setDragDropFolder(vanished);
        w().reject();
        ShowWindow();
        QVERIFY(w().m_strScannedSourceFolder.isEmpty());
        QCOMPARE(w().m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
        w().reject();
    }

    void folderDialogsFillTheirFields()
    {
        QTemporaryDir folder;
        QStringList captions;
        QString answer = folder.path();
        // Only the fourth hook, the one that asks for a folder, is filled. It records the caption
        // and returns whatever answer holds at that moment, so the test changes the reply by
        // changing the variable.
        HDRFileDialogs::SetHooks({{},
                                  {},
                                  {},
                                  [&](QWidget*, const QString& caption, const QString&) {
                                      captions << caption;
                                      return answer;
                                  },
                                  {}});
        // Counts the real changes of the source field, which is how the emptying in between
        // becomes visible.
        QSignalSpy edits(w().m_pSourceLineEdit, &QLineEdit::textChanged);
        w().selectSource();
        QCOMPARE(w().m_strScannedSourceFolder, folder.path());
        // The folder already in the field is chosen again: emptied first, it is scanned again.
        w().selectSource();
        // One change for the first choice and two for the second: to empty and back to the path.
        // Without the emptying the second would add none, as the text stays the same.
        QCOMPARE(edits.count(), 3);
        QCOMPARE(w().m_strScannedSourceFolder, folder.path());
        w().selectTarget();
        QCOMPARE(w().m_pTargetLineEdit->text(), folder.path());
        // Cancelled dialogs change nothing.
        answer.clear();
        w().selectSource();
        w().selectTarget();
        QCOMPARE(w().m_pSourceLineEdit->text(), folder.path());
        QCOMPARE(w().m_pTargetLineEdit->text(), folder.path());
        // The hook refers to captions and answer by reference, so it is taken out before these
        // locals go.
        HDRFileDialogs::SetHooks({});
        // Five dialogs were opened, the two cancelled ones included, in the order source, source,
        // target, source, target.
        QCOMPARE(captions, (QStringList{"Quellpfad auswählen", "Quellpfad auswählen", "Zielpfad auswählen",
                                        "Quellpfad auswählen", "Zielpfad auswählen"}));
    }

    // ---------------------------------------------------------------- the reset and the lists

    void resetRestoresTheDefaults()
    {
        ShowWindow();
        QTemporaryDir folder;
        w().m_pSourceLineEdit->setText(folder.path());
        w().m_pTargetLineEdit->setText(folder.path());
        // Entry 3 of the list stands for three pictures per sequence, which the static counter
        // shows at once. This and the following lines move the controls away from their defaults
        // so that the reset has something to undo.
        w().m_pMatchModeComboBox->setCurrentIndex(3);
        QCOMPARE(HDRBatchWindow::s_uiNumExposuresPerSeries, 3u);
        w().m_pOperatorComboBox->setCurrentIndex(4);
        w().m_pExtensionComboBox->setCurrentIndex(2);
        // Imitates a run that was requested: the start button is locked and the request flag is
        // set. The reset must undo both.
        w().m_pStartButton->setEnabled(false);
        w().m_bStartRequested = true;
        // The preset the main window applied last is chosen; with two marks the last.
        m_presets->m_lstPresetGroupBoxes[1]->m_bCalculated = true;
        m_presets->m_lstPresetGroupBoxes[2]->m_bCalculated = true;
        // Entry 0 is the dock's own-settings entry, which the window does not offer, so the reset
        // must move the dock away from it.
        m_operators->m_pPresetComboBox->setCurrentIndex(0);

        w().defaultClicked();
        QVERIFY(w().m_pSourceLineEdit->text().isEmpty());
        QVERIFY(w().m_pTargetLineEdit->text().isEmpty());
        QVERIFY(w().m_strScannedSourceFolder.isEmpty());
        QCOMPARE(w().m_pMatchModeComboBox->currentIndex(), 0);
        QCOMPARE(HDRBatchWindow::s_uiNumExposuresPerSeries, 0u);
        QCOMPARE(w().m_pFormatComboBox->currentIndex(), 1);
        QCOMPARE(w().m_pOperatorComboBox->currentIndex(), 1);
        // Window entry 1 is dock entry 2 because of the left-out first entry, and element 0 of a
        // preset row is its algorithm index.
        QCOMPARE(m_operators->GetCurrentHDRAlgorithmIndex(), int(HDROperatorDockWidget::HDRpresets[2][0]));
        QCOMPARE(w().m_pPresetComboBox->currentIndex(), 2);
        QCOMPARE(HDRBatchWindow::s_uiCurrentPPPresetIdx, 2u);
        QCOMPARE(w().m_pStatusLabel->text(), QStringLiteral("Bitte gültigen Quell & Zielordner wählen..."));
        QCOMPARE(w().m_pStartButton->text(), QStringLiteral("Starten"));
        QVERIFY(w().m_pStartButton->isEnabled());
        // The reset leaves no sequences to act on, so the buttons that work on them are disabled,
        // while start is enabled again.
        for (QPushButton* b :
             {w().m_pAllActiveButton, w().m_pAllInactiveButton, w().m_pOnePicButton, w().m_pLoadSelectedButton})
            QVERIFY(!b->isEnabled());
        QVERIFY(!w().m_bStartRequested);
        // A size of 1 x 1 is the label's state when no picture is shown, the same as after the
        // mouse leaves a thumbnail.
        QCOMPARE(HDRBatchWindow::s_pPreviewLabel->size(), QSize(1, 1));
        QCOMPARE(w().m_pExtensionComboBox->currentIndex(), 2); // not the reset's

        for (auto* tile : m_presets->m_lstPresetGroupBoxes)
            tile->m_bCalculated = false;
        // Without any mark the choice falls back to the first preset. The list stood at 2 before,
        // so the 0 is a real change.
        w().defaultClicked();
        QCOMPARE(w().m_pPresetComboBox->currentIndex(), 0);
        w().reject();
    }

    void algorithmChoiceAppliesThePresetInTheDockOnly()
    {
        // The count must stay 0: the dock takes the new algorithm over without announcing it, so
        // listeners of operatorUpdated are not set off by a choice in the batch window.
        QSignalSpy updated(m_operators.get(), &HDROperatorDockWidget::operatorUpdated);
        // The first batch entry whose algorithm is not the dock's current one.
        int entry = 1;
        // Skips entries that would leave the dock unchanged, as the check below would then pass
        // even if nothing had been applied. The + 1 again makes up for the dock's extra first
        // entry.
        while (int(HDROperatorDockWidget::HDRpresets[entry + 1][0]) == m_operators->GetCurrentHDRAlgorithmIndex())
            ++entry;
        const float* preset = HDROperatorDockWidget::HDRpresets[entry + 1];
        w().m_pOperatorComboBox->setCurrentIndex(entry);
        QCOMPARE(m_operators->GetCurrentHDRAlgorithmIndex(), int(preset[0]));
        QCOMPARE(updated.count(), 0);
        // A text the dock does not list leaves the dock as it is.
        const QString kernel = m_operators->GetKernelName();
        const int index = m_operators->m_pPresetComboBox->currentIndex();
        w().m_pOperatorComboBox->addItem(QStringLiteral("kein Algorithmus"));
        w().m_pOperatorComboBox->setCurrentIndex(w().m_pOperatorComboBox->count() - 1);
        QCOMPARE(m_operators->m_pPresetComboBox->currentIndex(), index);
        QCOMPARE(m_operators->GetKernelName(), kernel);
    }

    void formatListsFollowTheOutputMode()
    {
        // The order matters as well, since the position decides what the defaults below select.
        const QStringList tonemapped = {".tif", ".jpg", ".tiff", ".png", ".jp2", ".hdr", ".exr", ".tif32", ".pfm"};
        const QStringList hdr = {".hdr", ".exr", ".tif32", ".pfm"};
        for (int mode : {0, 1}) {
            // The output mode is set before showing; the list is read after the window has opened.
            w().setHDRMode(mode);
            ShowWindow();
            QComboBox* formats = w().m_pFormatComboBox;
            QStringList extensions;
            // The extension is read from the item data, apart from the visible text, because
            // CurrentFormatExtension() must return this bare form.
            for (int i = 0; i < formats->count(); ++i)
                extensions << formats->itemData(i).toString();
            QCOMPARE(extensions, mode == 0 ? tonemapped : hdr);
            // Opening selects the first entry, while the reset further down selects the second:
            // .jpg after .tif in one list and .exr after .hdr in the other.
            QCOMPARE(formats->currentIndex(), 0);
            QCOMPARE(formats->currentText(),
                     mode == 0 ? QStringLiteral("TIF 8-Bit (*.tif)") : QStringLiteral("Radiance RGBE (*.hdr)"));
            w().defaultClicked();
            QCOMPARE(formats->currentText(),
                     mode == 0 ? QStringLiteral("Jpeg 8-Bit (*.jpg)") : QStringLiteral("Open EXR (*.exr)"));
            QCOMPARE(w().CurrentFormatExtension(), mode == 0 ? QStringLiteral(".jpg") : QStringLiteral(".exr"));
            // Position 7 exists only in the tone-mapped list of nine; the 32-bit list has just
            // four entries.
            if (mode == 0)
                QCOMPARE(formats->itemText(7), QStringLiteral("TIFF 32-Bit (*.tif32)"));
            w().reject();
        }
    }

    // ---------------------------------------------------------------- the boxes

    void boxRefreshesAtItsCadence()
    {
        // A box works without a window here; the argument 0 makes it a batch box, 1 a browser box.
        HDRBatchExposureWidget box(0);
        QList<int> refreshed;
        for (int n = 1; n <= 30; ++n) {
            // The newest thumbnail is looked at right after adding its picture. A later refresh
            // fills in thumbnails that were skipped, so checking at the end would find them all
            // filled.
            QVERIFY(box.AddExposureBatch(Picture(QStringLiteral("/s/p%1.jpg").arg(n))));
            if (!box.m_apThumbnails[n - 1]->pixmap().isNull())
                refreshed << n;
        }
        // The first ten pictures show at once. After that refreshes come at 15, 21 and 28, and at
        // 30, where the box is full. Picture 11, for example, stays blank until the refresh at 15.
        QCOMPARE(refreshed, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 21, 28, 30}));
        // A 31st picture is refused and stays the caller's.
        std::unique_ptr<CExposureBatch> extra(Picture(QStringLiteral("/s/p31.jpg")));
        QVERIFY(!box.AddExposureBatch(extra.get()));
        QCOMPARE(box.NumExposures(), 30);
        // A box holds at most 30 pictures, so larger counts are asked directly from the static
        // function.
        for (auto [n, due] : {std::pair{50, false},
                              {60, true},
                              {75, true},
                              {100, true},
                              {110, false},
                              {120, true},
                              {150, true},
                              {160, false}})
            QCOMPARE(HDRBatchExposureWidget::IsRefreshDue(n, false), due);
    }

    void boxShowsItsPicturesFramedInTwoRows()
    {
        HDRBatchExposureWidget box(0);
        for (int i = 0; i < 3; ++i)
            box.AddExposureBatch(Picture(QStringLiteral("/s/p%1.jpg").arg(i)));
        // The 30 thumbnails exist from the start, filled or not, and the empty ones are not
        // hidden, as the loop below checks.
        QCOMPARE(box.m_apThumbnails.size(), 30);
        int framed = 0;
        for (HDRExposureLabel* t : box.m_apThumbnails) {
            QVERIFY(!t->isHidden());
            // Counts the thumbnails that have both a frame of width 2 and a picture; with three
            // pictures added, exactly three must qualify.
            framed += t->lineWidth() == 2 && !t->pixmap().isNull();
            QVERIFY(!t->m_bCheckable);
        }
        QCOMPARE(framed, 3);
        // What can be ticked differs by mode: in a batch box it is the whole sequence, in a
        // browser box the single pictures.
        QVERIFY(box.isCheckable() && box.isChecked());
        HDRBatchExposureWidget browser(1);
        browser.AddExposureBatch(Picture(QStringLiteral("/s/b.jpg")));
        QVERIFY(!browser.isCheckable());
        QVERIFY(browser.m_apThumbnails[0]->m_bCheckable);
        QTest::mouseClick(browser.m_apThumbnails[0], Qt::LeftButton);
        QVERIFY(browser.ExposureLabelIsChecked(0));
        // Index 30 lies just past the last thumbnail and must answer false.
        QVERIFY(!browser.ExposureLabelIsChecked(30));
    }

    void picturesAreFittedOnePixelInside()
    {
        QPixmap picture(300, 200);
        // One flat colour stays the same when scaled, so Painted() can look for exactly this red.
        picture.fill(Qt::red);
        struct {
            QSize label;
            QRect drawn;
        } const cases[] = {{{44, 34}, {1, 3, 42, 28}}, {{84, 68}, {1, 7, 82, 54}}};
        // For the 44 x 34 label 42 x 32 remain inside the border. The 300 x 200 picture is limited
        // by the width: 42 wide gives 28 high, centred at (34 - 28) / 2 = 3. In the 84 x 68 label
        // 82 wide gives 54.67, cut to 54, starting at (68 - 54) / 2 = 7.
        for (auto c : cases) {
            QCOMPARE(_HDRExposureLabel::PictureRect(picture.size(), c.label), c.drawn);
            HDRPreviewLabel label;
            label.setFixedSize(c.label);
            label.setPixmap(picture);
            // The calculated rectangle alone is not enough; the label must also paint exactly
            // there.
            QCOMPARE(Painted(label.grab().toImage(), qRgb(255, 0, 0)), c.drawn);
        }
    }

    void titlesNameTheSequence()
    {
        // The title starts with the first file's name, and later files add only the digit that
        // differs. The extension follows after an underscore only when no fixed number per
        // sequence is set (0). In the five-picture case the third and fourth are left out, giving
        // 0001, 2, a gap of underscores and 5.
        struct {
            QStringList files;
            unsigned perSeries;
            QString title;
        } const cases[] = {
            {{"IMG_1001.CR2", "IMG_1002.CR2", "IMG_1003.CR2"}, 0, "IMG_1001_2_3_CR2"},
            {{"IMG_1001.CR2", "IMG_1002.CR2", "IMG_1003.CR2"}, 3, "IMG_1001_2_3"},
            {{"IMG_1001.CR2"}, 0, "IMG_1001_CR2"},
            {{"IMG_1001.CR2"}, 1, "IMG_1001"},
            {{"Sonnenuntergang_Hafen_0001.jpg", "Sonnenuntergang_Hafen_0002.jpg", "Sonnenuntergang_Hafen_0003.jpg",
              "Sonnenuntergang_Hafen_0004.jpg", "Sonnenuntergang_Hafen_0005.jpg"},
             0,
             "Sonnenuntergang_Hafen_0001_2___5_jpg"},
        };
        for (const auto& c : cases) {
            // The title depends on this static, so it is set before the box gets its pictures.
            HDRBatchWindow::s_uiNumExposuresPerSeries = c.perSeries;
            HDRBatchExposureWidget box(0);
            for (const QString& f : c.files)
                box.AddExposureBatch(Picture(QStringLiteral("/raw/") + f));
            QCOMPARE(box.title(), c.title);
        }
    }

    void contextMenuEditsTheSequences()
    {
        w().setWindowMode(0);
        ShowWindow();
        // These become the slots 0, 1 and 2. Box c is 600 wide instead of 500, so that its size
        // keeps it from accepting a picture of a.
        HDRBatchExposureWidget* a = AddBox("a", 2);
        HDRBatchExposureWidget* b = AddBox("b", 1);
        HDRBatchExposureWidget* c = AddBox("c", 1, 600);
        PreviewAll();
        QCOMPARE(w().m_pSequenceGroupBox->title(), QStringLiteral("Bildsequenzen: 3"));
        // PrepareContextMenu() notes the thumbnail under the position and enables the actions to
        // suit it; a negative index stands for a spot beside the thumbnails. The menu belongs to
        // the returned pointer and is mostly dropped at once, but the actions belong to the box
        // and can still be triggered afterwards.
        const auto menuAt = [](HDRBatchExposureWidget* box, int thumbnail) {
            const QPoint pos = thumbnail < 0 ? QPoint(1, 1) : box->m_apThumbnails[thumbnail]->geometry().center();
            return std::unique_ptr<QMenu>(box->PrepareContextMenu(pos));
        };
        // What each box offers before anything is cut.
        struct {
            // Moving needs a box with more than one picture, so b, with a single one, may cut and
            // remove but not move. Beside the thumbnails there is no target and the four actions
            // are off.
            HDRBatchExposureWidget* box;
            int thumbnail;
            bool move, cut, paste, remove;
        } const before[] = {
            {a, 0, true, true, false, true}, {a, -1, false, false, false, false}, {b, 0, false, true, false, true}};
        for (auto e : before) {
            auto menu = menuAt(e.box, e.thumbnail);
            QCOMPARE(e.box->m_pMoveAction->isEnabled(), e.move);
            QCOMPARE(e.box->m_pCutAction->isEnabled(), e.cut);
            QCOMPARE(e.box->m_pPasteAction->isEnabled(), e.paste);
            QCOMPARE(e.box->m_pRemoveExposureAction->isEnabled(), e.remove);
            QCOMPARE(menu->actions().contains(e.box->m_pDeactivateAction), true);
        }
        // Right-clicking an inactive box activates it.
        a->setChecked(false);
        menuAt(a, 0);
        QVERIFY(a->isChecked());

        // Cut from a: the thumbnail shows as cut, paste is offered only in a box of the same size.
        menuAt(a, 0);
        // The label is remembered because later calls of menuAt() may choose another target.
        HDRExposureLabel* cut = a->m_pTargetLabel;
        a->m_pCutAction->trigger();
        QVERIFY(!cut->isEnabled());
        // The cut is kept in a static shared by the boxes, which is how b can offer to paste a
        // picture of a.
        QCOMPARE(HDRBatchWindow::s_pCurrentlyCutBatchExposure, a);
        // Box a is refused because the picture already is in it, and c because 600 x 500 does not
        // match 500 x 500.
        for (auto [box, paste] : {std::pair{a, false}, {b, true}, {c, false}}) {
            menuAt(box, 0);
            QCOMPARE(box->m_pPasteAction->isEnabled(), paste);
        }
        // Paste into b: only the two boxes concerned are previewed.
        menuAt(b, 0);
        b->m_pPasteAction->trigger();
        QCOMPARE(a->NumExposures(), 1);
        QCOMPARE(b->NumExposures(), 2);
        QVERIFY(cut->isEnabled());
        QVERIFY(!HDRBatchWindow::s_pCurrentlyCutBatchExposure);
        // The two slots are read before WaitForPreviews(), as the range returns to -1 once the
        // calculation has ended.
        QCOMPARE(w().m_aiPreviewRange[0], w().SlotOf(a));
        QCOMPARE(w().m_aiPreviewRange[1], w().SlotOf(b));
        WaitForPreviews();

        // Move b's second picture into a new box, shown at the top of the list.
        menuAt(b, 1);
        b->m_pMoveAction->trigger();
        QCOMPARE(b->NumExposures(), 1);
        // The new box stands at the top of the list on screen, but its slot is appended: it is
        // number 3, after a, b and c. Slot numbers say nothing about the order shown.
        QCOMPARE(w().NumBatchExposureSlots(), 4);
        HDRBatchExposureWidget* moved = w().BatchExposure(3);
        QCOMPARE(moved->NumExposures(), 1);
        // The test did not enable this menu; moving a picture out must do so itself.
        QVERIFY(moved->m_bContextMenuEnabled);
        WaitForPreviews();

        // Removing the cut picture forgets the cut; removing a box's last picture hides the box.
        menuAt(c, 0);
        c->m_pCutAction->trigger();
        // The menu is prepared again so that the remove action works on the thumbnail that was
        // just cut.
        menuAt(c, 0);
        HDRExposureLabel* cThumb = c->m_pTargetLabel;
        c->m_pRemoveExposureAction->trigger();
        QVERIFY(!HDRBatchWindow::s_pCurrentlyCutBatchExposure);
        QVERIFY(!cThumb->testAttribute(Qt::WA_ForceDisabled)); // its box, unchecked, disables it as a whole
        QVERIFY(c->isHidden());
        QVERIFY(!c->m_pExposureSeries);
        // Four slots exist, but the emptied box c is hidden and not counted.
        QCOMPARE(w().m_pSequenceGroupBox->title(), QStringLiteral("Bildsequenzen: 3"));
        // Its slot stays, and a preview request for it does nothing.
        w().calculatePreview(quint32(w().SlotOf(c)));
        // A slot number beyond the list must be ignored in the same way as the emptied slot.
        w().calculatePreview(99);

        // One-picture sequences go; the all-active button checks what is left.
        w().allInactiveClicked();
        QVERIFY(!b->isChecked());
        AddBox("d", 3);
        PreviewAll();
        // By now a, b and the moved box hold one picture each, so only d with its three remains
        // visible.
        w().onepicSeriesClicked();
        QCOMPARE(w().getNumVisibleBatchExposures(), 1);
        w().allActiveClicked();
        // Slot 4 is d: slots of hidden boxes keep their numbers, so it comes after a, b, c and the
        // moved box.
        QVERIFY(w().BatchExposure(4)->isChecked());

        // A box whose menu is not enabled yet offers only deactivation.
        auto* loading = w().addBatchExposureSeries(Picture(QStringLiteral("/shots/e.jpg")));
        auto menu = menuAt(loading, 0);
        QCOMPARE(menu->actions(), (QList<QAction*>{loading->m_pDeactivateAction}));
        w().reject();
    }

    void hoverShowsThePictureInTheInformationColumn()
    {
        ShowWindow();
        HDRBatchExposureWidget* box = AddBox("h", 2);
        PreviewAll();
        HDRExposureLabel* thumb = box->m_apThumbnails[1];
        // The signals are emitted directly, so the test does not depend on where the mouse pointer
        // is.
        emit thumb->entered();
        QCOMPARE(HDRBatchWindow::s_pPreviewLabel->size(), thumb->pixmap().size());
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, thumb);
        // When the mouse goes from one thumbnail to the next, a leave of the old one may not wipe
        // the picture of the new one. Only the label currently shown may clear the preview.
        emit box->m_apThumbnails[0]->left(); // not the shown one
        QCOMPARE(HDRBatchWindow::s_pCurrentExposureLabel, thumb);
        emit thumb->left();
        QCOMPARE(HDRBatchWindow::s_pPreviewLabel->size(), QSize(1, 1));
        QVERIFY(!HDRBatchWindow::s_pCurrentExposureLabel);
        // An empty thumbnail shows nothing.
        emit box->m_apThumbnails[5]->entered();
        QVERIFY(!HDRBatchWindow::s_pCurrentExposureLabel);
        w().reject();
    }

    void browserPicksFillTheChoice()
    {
        w().setWindowMode(1);
        ShowWindow();
        HDRBatchExposureWidget* a = AddBox("a", 2);
        HDRBatchExposureWidget* b = AddBox("b", 3);
        PreviewAll();
        // Nothing chosen: a warning with its one button, and the window stays open.
        QString text, title;
        QStringList buttons;
        // The warning blocks loadSelectedClicked() until its button is pressed, so the handler
        // that reads it and clicks must be in place before the call.
        auto poll = OnModal([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            QVERIFY(message);
            text = message->text();
            title = message->windowTitle();
            for (QAbstractButton* button : message->buttons())
                buttons << button->text();
            ButtonWithText(box, QStringLiteral("Ok"))->click();
        });
        w().loadSelectedClicked();
        StopPoll(poll);
        QCOMPARE(title, QStringLiteral("Warnung"));
        QCOMPARE(text, QStringLiteral("Bitte wählen Sie eine oder mehrere Dateien aus."));
        QCOMPARE(buttons, QStringList{QStringLiteral("Ok")});
        QVERIFY(w().isVisible());

        // Picks are made in two boxes, and the result lists them box by box and, within a box,
        // picture by picture.
        QTest::mouseClick(a->m_apThumbnails[1], Qt::LeftButton);
        QTest::mouseClick(b->m_apThumbnails[0], Qt::LeftButton);
        QTest::mouseClick(b->m_apThumbnails[2], Qt::LeftButton);
        w().loadSelectedClicked();
        QCOMPARE(w().m_lstResultFiles, (QStringList{"/shots/a_1.jpg", "/shots/b_0.jpg", "/shots/b_2.jpg"}));
        QTRY_VERIFY(w().isHidden());
        QCOMPARE(VX_UI_GetIsBatchMode(), 0);

        // Opening one sequence hands over its files, sorted.
        ShowWindow();
        HDRBatchExposureWidget* c = AddBox("c", 3);
        PreviewAll();
        emit c->m_pPreviewLabel->SigDoubleClicked();
        QTRY_VERIFY(w().isHidden());
        // This second result goes into a list of its own, with file paths per entry, and not into
        // the m_lstResultFiles used for single picks.
        QCOMPARE(w().m_vecResultSeries.size(), 3);
        QCOMPARE(w().m_vecResultSeries[2].strFilePath, QStringLiteral("/shots/c_2.jpg"));
    }

    void previewRangeComputesOnlyItsSlots()
    {
        ShowWindow();
        for (int i = 0; i < 10; ++i)
            AddBox(QStringLiteral("r%1").arg(i), 1);
        PreviewAll();
        // Emptying the preview labels makes it visible which slots are computed again.
        for (int i = 0; i < 10; ++i)
            w().BatchExposure(i)->m_pPreviewLabel->clear();
        QList<int> bar;
        connect(w().m_pProgressBar, &QProgressBar::valueChanged, this, [&bar](int v) { bar << v; });
        // The two numbers name two single slots, not a span: 3 to 6 stay empty, as the check below
        // shows.
        w().startPreviewCalculation(2, 7, true);
        WaitForPreviews();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w().BatchExposure(i)->m_pPreviewLabel->pixmap().isNull(), i != 2 && i != 7);
        // All ten slots move the bar, though only two are computed. The sequence part covers the
        // last 20 percent, so each slot adds 20 / 10 = 2, from 82 to 100.
        QCOMPARE(bar, (QList<int>{82, 84, 86, 88, 90, 92, 94, 96, 98, 100}));
        QCOMPARE(w().m_aiPreviewRange[0], -1);
        QCOMPARE(w().m_pStatusLabel->text(), QStringLiteral("Bildsequenzen anpassen oder Berechnung starten"));
        // A preset index beyond the dock still gives previews.
        HDRBatchWindow::s_uiCurrentPPPresetIdx = 99;
        w().startPreviewCalculation(-1, -1, false);
        WaitForPreviews();
        w().reject();
    }

    void previewRequestsComeInOrderAndStopFromInsideOne()
    {
        ShowWindow();
        for (int i = 0; i < 4; ++i)
            AddBox(QStringLiteral("s%1").arg(i), 1);
        PreviewAll();

        // One request per pass of the event loop, in slot order, then the end.
        w().startPreviewCalculation(-1, -1, true);
        QStringList seen;
        connect(w().m_pPreviewQueue, &HDRBatchPreviewQueue::calculatePreview, this,
                [&seen](quint32 index) { seen << QString::number(index); });
        connect(w().m_pPreviewQueue, &HDRBatchPreviewQueue::finished, this, [&seen] { seen << "end"; });
        QCOMPARE(seen, QStringList());
        WaitForPreviews();
        QCOMPARE(seen, QStringList({"0", "1", "2", "3", "end"}));

        // Stopped from inside its first request: neither the other requests nor the end run.
        w().startPreviewCalculation(-1, -1, true);
        // Held in a QPointer, which turns null when the queue is deleted, so the end of its life
        // can be awaited without touching a dead object.
        const QPointer<HDRBatchPreviewQueue> queue = w().m_pPreviewQueue;
        int requests = 0;
        connect(queue, &HDRBatchPreviewQueue::calculatePreview, this, [this, &requests] {
            ++requests;
            w().stopPreviewCalculation();
        });
        QTRY_VERIFY_WITH_TIMEOUT(requests > 0, 60000);
        // Bar and text are emptied after the stop, so anything the stopped queue still wrote would
        // be seen in the checks below.
        w().m_pProgressBar->setValue(0);
        w().m_pStatusLabel->clear();
        QTRY_VERIFY(queue.isNull());
        // Leaves time for a stray second request to arrive before the count is compared.
        QTest::qWait(50);
        QCOMPARE(requests, 1);
        QCOMPARE(w().m_pProgressBar->value(), 0);
        QVERIFY(w().m_pStatusLabel->text().isEmpty());
        QVERIFY(!w().PreviewsReady());
        w().reject();
    }

    // A computation of the GUI thread turns the event loop from its progress
    // reports; a preview merges on the GUI thread too and waits for its end,
    // as it would otherwise run in the middle of the computation's engine work.
    void previewsWaitWhileTheGuiThreadComputes()
    {
        ShowWindow();
        for (int i = 0; i < 2; ++i)
            AddBox(QStringLiteral("s%1").arg(i), 1);
        w().startPreviewCalculation(-1, -1, true);
        QStringList seen;
        connect(w().m_pPreviewQueue, &HDRBatchPreviewQueue::calculatePreview, this,
                [&seen](quint32 index) { seen << QString::number(index); });
        connect(w().m_pPreviewQueue, &HDRBatchPreviewQueue::finished, this, [&seen] { seen << "end"; });
        // These 25 turns with 2 ms each give the queue about 50 ms of event processing, in which
        // requests would come if the computation did not hold them back.
        for (int turn = 0; turn < 25; ++turn) {
            HDRProgressThread::ProcessEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(2);
        }
        QCOMPARE(seen, QStringList());
        QVERIFY(!w().PreviewsReady());
        // This wait turns the event loop directly and not through
        // HDRProgressThread::ProcessEvents(), so the held-back requests now come, in their usual
        // order.
        WaitForPreviews();
        QCOMPARE(seen, QStringList({"0", "1", "end"}));
        w().reject();

        // Opened from inside a computation (a menu chosen while a progress
        // window waits for its continue button), the window works inside it.
        bool ready = false;
        // The timer fires inside the ProcessEvents() call below, so the window is opened and
        // waited for in a nested event loop, as in the case described.
        QTimer::singleShot(0, this, [&] {
            ShowWindow();
            w().startPreviewCalculation(-1, -1, true);
            ready = QTest::qWaitFor([this] { return w().PreviewsReady(); }, 20000);
            w().reject();
        });
        // The lambda is called on the spot, so each evaluation by the macro is one turn of the
        // simulated computation. The 30 seconds here exceed the 20 of the inner wait, so the inner
        // one can run out first.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                HDRProgressThread::ProcessEvents(QEventLoop::ExcludeUserInputEvents);
                return ready;
            }(),
            30000);
    }

    // The window with three sequences of the test brackets; saved when ZO_SCREENSHOT names a file.
    void screenshotOfThreeSequences()
    {
        // Serves for looking at the window by eye; without the variable the test is skipped and
        // not failed.
        const QString target = qEnvironmentVariable("ZO_SCREENSHOT");
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT not set");
        w().setWindowMode(0);
        ShowWindow();
        for (const char* bracket : {"venice-aligned", "park-ghost", "studio-shifted"}) {
            HDRBatchExposureWidget* box = nullptr;
            for (int i = 0; i < 5; ++i) {
                const QString path = QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.jpg").arg(bracket).arg(i);
                // A bracket may have fewer than five pictures; the first missing number ends it.
                if (!QFile::exists(path))
                    break;
                CExposureBatch* p = BracketPicture(path);
                QVERIFY(p);
                if (!box)
                    box = w().addBatchExposureSeries(p);
                else
                    box->AddExposureBatch(p);
            }
            w().SetContextMenuEnabledAndConnect(box);
        }
        PreviewAll();
        // Gives pending layout and paint events time to finish before the picture is taken.
        QTest::qWait(200);
        QVERIFY(w().grab().save(target));
        w().reject();
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output must be included here, after the class
// definition.
ZO_REGISTER_TEST(HDRBatchWindowTest)
#include "hdrbatchwindow_test.moc"
