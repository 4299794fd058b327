// Edits of the whole series in the main window: the crop bounds and the crop,
// flip, mirror and rotation (refused for rotations in filter plug-in mode),
// the exposure rows' edits with and without real-time merging, and the weight
// strokes of every tool on the hand-painted weight maps. With ZO_SCREENSHOT_DIR
// set, also a picture of the exposure stage in paint mode after a stroke.
#include "HDRCropData.h"
#include "HDRCropWindow.h"
#include "VX_settings.h"
#include "bracketfiles.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrslider.h"
#include "modalhelpers.h"
#include "options.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
// The edges are fractions of the picture size, not pixels: 0.25 to 0.75 on a series 1024 wide
// means columns 256 to 768. An aspect of -1 leaves the shape of the crop free.
SCropData Crop(float left, float top, float right, float bottom, float aspect)
{
    SCropData crop;
    crop.rRectCropRel.Set(left, top, right, bottom);
    crop.fAspectRatio = aspect;
    return crop;
}

// Answers the next message box with "Ok" and notes its text. Polls for the box
// itself: a progress window may be the modal widget while the box waits.
QPointer<QTimer> AnswerBox(QString* text)
{
    // The timer has no parent and deletes itself once a box is answered. Callers therefore hold it
    // in a QPointer, which turns null at that moment. The string must outlive the timer, since the
    // handler writes through the pointer.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, text] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible())
                continue;
            // Stopped before the click, so that a later tick cannot answer a second box. The timer
            // is deleted later and not at once because this code runs inside its own signal.
            poll->stop();
            poll->deleteLater();
            *text = box->text();
            if (QPushButton* ok = ButtonWithText(box, QStringLiteral("Ok")))
                ok->click();
            return;
        }
    });
    poll->start(10);
    return poll;
}

// Maps are stored row by row: (400, 200) in a map 1024 wide is index 200 x 1024 + 400 = 205200.
// There is no range check, so x and y must lie inside the map whose width is passed.
int16_t At(const short* map, int width, int x, int y) { return map[size_t(y) * size_t(width) + size_t(x)]; }

// Sets the full map and the preview map to the same value, so that a stroke's effect on either can
// be measured against one start value. Both maps must be allocated; the pointers are not checked
// here.
void Fill(CExposure* e, short value)
{
    std::fill_n(e->m_pManualWeightmap, size_t(e->m_iWidth) * size_t(e->m_iHeight), value);
    std::fill_n(e->m_pManualWeightmapPrev, size_t(e->m_iWidthPrev) * size_t(e->m_iHeightPrev), value);
}
} // namespace

// Each test gets a new main window with three exposures of 1024 x 512 from init(). Stroke tests go
// through PrepareStroke() to set up the tools, Fill() to give the maps a known value,
// weightDrawEnded() to apply the stroke and At() to read single weights back. Options live outside
// the window, so cleanup() puts them back for the next test.
class MainWindowSeriesEditsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryHome> m_home;
    // Declared after the temporary home, so that the window is destroyed first even without the
    // explicit resets in cleanup().
    std::unique_ptr<HDRMainWindow> m_window;
    // Values of the global settings as init() found them, written back by cleanup().
    int m_oldAsk = 0;
    bool m_oldRealTime = true;
    bool m_oldPreview = false;
    int m_oldPanorama = 0;

    HDRMainWindow& w() { return *m_window; }
    // Asks the window for its series at every call instead of keeping a pointer. It needs a loaded
    // series, which init() verifies.
    CExposureSeries& series() { return *m_window->ExposureSeries(); }

    // A stroke with the given tool on the exposure of the given weight colour (0: red, the second row).
    CExposure* PrepareStroke(QAction* tool, bool stamp, int colour = 0)
    {
        // Any value other than 0 and 1 means blue.
        QAction* colourAct = colour == 0   ? w().PaintColorRedAct()
                             : colour == 1 ? w().PaintColorGreenAct()
                                           : w().PaintColorBlueAct();
        // Has to run before GetExposureByWeightColor() below, which can find an exposure only if a
        // row holds the wanted colour.
        w().ExposureSeriesDock()->AutoSelectWeightColors();
        for (QAction* a :
             {w().PaintColorRedAct(), w().PaintColorGreenAct(), w().PaintColorBlueAct(), w().PaintBrushAct(),
              w().PaintSoftenAct(), w().PaintFlatAct(), w().PaintEraseAct(), w().PaintStampAct()}) {
            // With the signals blocked, the action takes exactly the state set here: no connected
            // slot runs and no exclusive group unchecks another action halfway through the loop.
            const QSignalBlocker block(a);
            // The stamp is checked in addition to a tool, not instead of one, so up to three
            // actions end up checked: tool, colour and stamp.
            a->setChecked(a == tool || a == colourAct || (stamp && a == w().PaintStampAct()));
        }
        // Zoom 100 %: label pixels are picture pixels.
        w().ImagePreview()->m_pZoomSlider->SetValueF((100.0f * float(VX_UI_GetImageSizeMode()) - 5.0f) / 995.0f);
        CExposure* target = w().ExposureSeriesDock()->GetExposureByWeightColor(colour);
        // All exposures are checked, not just the target, because a stamp stroke also changes the
        // others and the tests fill every map. A null result tells the caller that the maps are
        // not ready.
        for (CExposure* e : series().m_vecExposures)
            if (!e->m_pManualWeightmap || !e->m_pManualWeightmapPrev)
                return nullptr;
        return target;
    }

private slots:
    void init()
    {
        // Each setting is read before it is changed, as cleanup() writes these members back.
        m_oldAsk = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        m_oldRealTime = COptions::getInstance()->m_bRealTimeMode;
        // Saved but not set here: the stroke tests choose the preview mode themselves.
        m_oldPreview = COptions::getInstance()->m_bPreviewMode;
        m_oldPanorama = VX_UI_GetPainterPanoramaMode();
        COptions::getInstance()->m_bRealTimeMode = true;
        VX_UI_SetPainterPanoramaMode(0);
        // The home has to exist before the window is created, and it must outlive it; cleanup()
        // drops the two in the opposite order.
        m_home = std::make_unique<TemporaryHome>();
        QVERIFY(QDir().mkpath(m_home->Path() + QStringLiteral("/pictures")));
        const QStringList files = DoubledVeniceFiles(m_home->Path() + QStringLiteral("/pictures"));
        QCOMPARE(files.size(), 3);
        m_window = std::make_unique<HDRMainWindow>();
        w().loadExposureLatitude(files, true);
        QVERIFY(w().ExposureSeries() && series().Count() == 3);
        // The expected sizes and the sampled points of the tests rest on this size, for example a
        // crop of half the width giving 512, or the far point (900, 450) lying inside the map.
        QCOMPARE(QSize(series().m_iWidth, series().m_iHeight), QSize(1024, 512));
    }
    void cleanup()
    {
        // The hook is shared by all tests, and one of them captures a local variable by reference.
        // Left in place, it would refer to a variable that is gone.
        CCropWindow::ShowHook() = nullptr;
        // The window goes before its home directory and before the old settings return, so it is
        // destroyed under the settings it ran with.
        m_window.reset();
        m_home.reset();
        VX_UI_SetAskForSaveProjectMode(m_oldAsk);
        COptions::getInstance()->m_bRealTimeMode = m_oldRealTime;
        COptions::getInstance()->m_bPreviewMode = m_oldPreview;
        VX_UI_SetPainterPanoramaMode(m_oldPanorama);
    }

    // ---- crop bounds on a 4000 x 3000 series

    void cropBounds_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("right");
        QTest::addColumn<float>("bottom");
        QTest::addColumn<float>("aspect");
        QTest::addColumn<QRect>("expected"); // x1, y1 and x2, y2 as left/top and width/height
        QTest::addColumn<int>("result");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("free, whole picture") << 0.0f << 0.0f << 1.0f << 1.0f << -1.0f << QRect(0, 0, 4000, 3000) << 0;
        // With aspect 1 the height of 3000 is the limit: the width falls from 4000 to 3000, which
        // takes 500 pixels off each side.
        QTest::newRow("square keeps its centre")
            << 0.0f << 0.0f << 1.0f << 1.0f << 1.0f << QRect(500, 0, 3000, 3000) << 0;
        // The edges give 400 to 2000 by 300 to 900, so 1600 x 600. Twice the height is 1200, so
        // 200 pixels go on each side and the crop runs from 600 to 1800.
        QTest::newRow("aspect 2 shrinks the wide side")
            << 0.1f << 0.1f << 0.5f << 0.3f << 2.0f << QRect(600, 300, 1200, 600) << 0;
        // 250 x 750 pixels: one pixel more on each side per step up to 500.
        QTest::newRow("too narrow, widened around its centre")
            << 0.5f << 0.25f << 0.5625f << 0.5f << -1.0f << QRect(1875, 750, 500, 750) << -9;
        // 0.0625 x 4000 is 250 pixels. The left edge cannot go below 0, so the right edge takes
        // the whole growth up to 500.
        QTest::newRow("at the left edge, widened to the right")
            << 0.0f << 0.0f << 0.0625f << 1.0f << -1.0f << QRect(0, 0, 500, 3000) << -9;
        // Edges beyond the picture are limited to it, which gives the whole picture. That alone is
        // not reported as an adjustment: the result stays 0.
        QTest::newRow("edges outside 0..1") << -1.0f << -2.0f << 2.0f << 3.0f << -1.0f << QRect(0, 0, 4000, 3000) << 0;
        // A NaN left or top edge counts as 0 and a NaN aspect as a free shape; the valid edges
        // still apply: 0.5 x 4000 = 2000 and 0.5 x 3000 = 1500.
        QTest::newRow("NaN edges") << nan << nan << 0.5f << 0.5f << nan << QRect(0, 0, 2000, 1500) << 0;
        // The edges land at 3200 and 800 across, 2700 and 300 down. The middle is (2000, 1500),
        // and the smallest crop of 500 x 500 is laid around it: 1750 to 2250 and 1250 to 1750.
        QTest::newRow("reversed edges stay inside")
            << 0.8f << 0.9f << 0.2f << 0.1f << -1.0f << QRect(1750, 1250, 500, 500) << -9;
    }
    void cropBounds()
    {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(float, right);
        QFETCH(float, bottom);
        QFETCH(float, aspect);
        QFETCH(QRect, expected);
        QFETCH(int, result);
        // Only the series' size counts here.
        CExposureSeries* loaded = w().ExposureSeries();
        // The pixel buffers keep their real size of 1024 x 512; just the two size fields are
        // changed for the calculation. They must be right again before anything touches the
        // pictures.
        const QSize size(loaded->m_iWidth, loaded->m_iHeight);
        loaded->m_iWidth = 4000;
        loaded->m_iHeight = 3000;
        // A guard and not plain code at the end, because a failing QCOMPARE leaves the function at
        // once.
        const auto restore = qScopeGuard([&] {
            loaded->m_iWidth = size.width();
            loaded->m_iHeight = size.height();
        });
        SCropData crop = Crop(left, top, right, bottom, aspect);
        // -1 is no valid bound, so a value the call did not write would show up in the comparison.
        qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        // Mind the order of the outputs: both x bounds come first, then both y bounds.
        QCOMPARE(w().CalcCropRectCoordsFromCropData(&crop, &x1, &x2, &y1, &y2), result);
        QCOMPARE(QRect(x1, y1, x2 - x1, y2 - y1), expected);
    }

    void cropWithoutDataOrSeriesGivesDefaults()
    {
        qint32 x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        // A missing crop still fills the outputs, with a square of 500 x 500 at the origin, beside
        // the result -2.
        QCOMPARE(w().CalcCropRectCoordsFromCropData(nullptr, &x1, &x2, &y1, &y2), -2);
        QCOMPARE(QRect(x1, y1, x2 - x1, y2 - y1), QRect(0, 0, 500, 500));
        // A second window that never loaded a series; the one from init() stays untouched.
        HDRMainWindow empty;
        SCropData crop = Crop(0.1f, 0.1f, 0.2f, 0.2f, -1.0f);
        // With no series the outputs may be null as well.
        QCOMPARE(empty.CalcCropRectCoordsFromCropData(&crop, nullptr, nullptr, nullptr, nullptr), -2);
        int cw = -1, ch = -1;
        empty.CalcCropSizeInPixel(&crop, &cw, &ch);
        QCOMPARE(QSize(cw, ch), QSize(0, 0));
        empty.CropExposureSeriesFromCropData(&crop); // nothing to crop, no crash
    }

    // ---- the crop command

    void cropCommandCropsTheSeriesAndMergesOnce()
    {
        // Stands in for the crop dialog. It cancels in any mode but the one for the exposure
        // series, so a call with the wrong mode would leave the size unchanged and fail the test.
        CCropWindow::ShowHook() = [](CCropWindow::EMode mode) {
            SCropResult r;
            r.bCancel = mode != CCropWindow::eMODE_EXPOSURE_SERIES;
            r.sCropData = Crop(0.25f, 0.0f, 0.75f, 1.0f, -1.0f);
            return r;
        };
        const unsigned merges = w().GetMergeRunCount();
        w().OnImageCrop();
        QCOMPARE(QSize(series().m_iWidth, series().m_iHeight), QSize(512, 512));
        for (const CExposure* e : series().m_vecExposures)
            QCOMPARE(QSize(e->m_iWidth, e->m_iHeight), QSize(512, 512));
        // One merge for the whole series, not one for each of its three exposures.
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
    }

    void tooSmallCropIsWidenedAfterAWarning()
    {
        CCropWindow::ShowHook() = [](CCropWindow::EMode) {
            SCropResult r;
            r.bCancel = false;
            // A tenth of 1024 is about 102 pixels, below the minimum of 500. The height of 512 is
            // above it and stays as it is.
            r.sCropData = Crop(0.5f, 0.0f, 0.6f, 1.0f, -1.0f);
            return r;
        };
        QString text;
        // Must run before the crop command: the message box holds that call until the timer
        // presses the button.
        const QPointer<QTimer> poll = AnswerBox(&text);
        w().OnImageCrop();
        StopPoll(poll);
        QCOMPARE(text,
                 HDRMainWindow::tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst"));
        QCOMPARE(QSize(series().m_iWidth, series().m_iHeight), QSize(500, 512));
    }

    void cancelledOrFilterModeCropChangesNothing()
    {
        // Tells whether the crop dialog was asked for at all. The crop data below are valid, so in
        // the first half it is the cancel flag that keeps the series unchanged.
        bool asked = false;
        CCropWindow::ShowHook() = [&asked](CCropWindow::EMode) {
            asked = true;
            SCropResult r;
            r.bCancel = true;
            r.sCropData = Crop(0.25f, 0.0f, 0.75f, 1.0f, -1.0f);
            return r;
        };
        const unsigned merges = w().GetMergeRunCount();
        w().OnImageCrop();
        QVERIFY(asked);
        asked = false;
        // In filter mode the command ends in a message before the dialog opens, which is why the
        // flag must stay false this time.
        w().SetPluginType(QStringLiteral("FILTER"));
        QString text;
        const QPointer<QTimer> poll = AnswerBox(&text);
        w().OnImageCrop();
        StopPoll(poll);
        QVERIFY(!asked);
        QVERIFY(!text.isEmpty());
        QCOMPARE(QSize(series().m_iWidth, series().m_iHeight), QSize(1024, 512));
        QCOMPARE(w().GetMergeRunCount(), merges);
    }

    // ---- flip, mirror, rotate

    void rotationsSwapTheSizesAndMergeOnce()
    {
        CExposure* master = series().m_pMaster;
        QVERIFY(master);
        // The top-left pixel of the master ends at the top-right after a turn to the right.
        const unsigned short* p = master->m_pBuffer;
        // A copy of the three channel values, taken now because the rotation changes the buffer
        // contents.
        const std::array<unsigned short, 3> topLeft{p[0], p[1], p[2]};
        unsigned merges = w().GetMergeRunCount();
        w().RotateRight();
        QCOMPARE(QSize(series().m_iWidth, series().m_iHeight), QSize(512, 1024));
        for (const CExposure* e : series().m_vecExposures)
            QCOMPARE(QSize(e->m_iWidth, e->m_iHeight), QSize(512, 1024));
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
        // The turned picture is 512 wide, so its top-right pixel is number 511 and starts at value
        // 511 x 3 = 1533. The buffer pointer is read from the master again and not reused from
        // before the turn.
        const unsigned short* q = master->m_pBuffer + size_t(511) * 3;
        QCOMPARE((std::array<unsigned short, 3>{q[0], q[1], q[2]}), topLeft);
        merges = w().GetMergeRunCount();
        // Turning back restores size and corner, but it counts as an edit of its own and merges
        // again.
        w().RotateLeft();
        QCOMPARE(QSize(series().m_iWidth, series().m_iHeight), QSize(1024, 512));
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
        QCOMPARE((std::array<unsigned short, 3>{master->m_pBuffer[0], master->m_pBuffer[1], master->m_pBuffer[2]}),
                 topLeft);
    }

    void filterModeRefusesRotationButFlipsAndMirrors()
    {
        w().SetPluginType(QStringLiteral("FILTER"));
        const unsigned merges = w().GetMergeRunCount();
        QString text;
        const QPointer<QTimer> poll = AnswerBox(&text);
        w().RotateLeft();
        StopPoll(poll);
        QCOMPARE(text, HDRMainWindow::tr(
                           "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."));
        QCOMPARE(QSize(series().m_iWidth, series().m_iHeight), QSize(1024, 512));
        QCOMPARE(w().GetMergeRunCount(), merges);

        CExposure* master = series().m_pMaster;
        // Index of the first channel of the last pixel: (512 x 1024 - 1) x 3 = 1572861.
        const size_t last = (size_t(512) * 1024 - 1) * 3;
        const unsigned short bottomRight = master->m_pBuffer[last];
        const unsigned short topLeft = master->m_pBuffer[0];
        // Flip and mirror keep the picture size, so filter mode allows them. Each one merges,
        // hence the two merges expected below.
        w().Flip();
        w().Mirror();
        // Upside down and left to right: the corners trade places.
        QCOMPARE(master->m_pBuffer[0], bottomRight);
        QCOMPARE(master->m_pBuffer[last], topLeft);
        QCOMPARE(w().GetMergeRunCount(), merges + 2);
    }

    // ---- exposure rows

    void rowEditsWithoutRealTimeOfferTheRefresh()
    {
        // With real-time merging off, an edit enables the refresh button instead of merging. The
        // merge count taken below must therefore hold until the end of the test.
        COptions::getInstance()->m_bRealTimeMode = false;
        CExposure* e = series().m_vecExposures[1];
        // Switched off by hand before each edit, so that an enabled button afterwards can only
        // come from that edit.
        w().ImagePreview()->SetRefreshButtonEnabled(false);
        const unsigned merges = w().GetMergeRunCount();
        // The same weight again is no change.
        w().globalWeightChanged(e, e->m_fGlobalWeight);
        QVERIFY(!w().ImagePreview()->GetRefreshButtonEnabled());
        w().globalWeightChanged(e, 0.1f);
        QVERIFY(w().ImagePreview()->GetRefreshButtonEnabled());
        QCOMPARE(e->m_fGlobalWeight, 0.1f);

        w().ImagePreview()->SetRefreshButtonEnabled(false);
        // Called without a source exposure, it still adds a row: the series grows from three to
        // four.
        w().syntheticExposure(nullptr);
        QCOMPARE(series().Count(), 4);
        QVERIFY(w().ImagePreview()->GetRefreshButtonEnabled());
        QCOMPARE(w().GetMergeRunCount(), merges);
    }

    void exposureValueChangeMergesOnlyWhenItDiffers()
    {
        CExposure* e = series().m_vecExposures[2];
        unsigned merges = w().GetMergeRunCount();
        w().synExposureValueChanged(e, e->m_fExposureValue);
        QCOMPARE(w().GetMergeRunCount(), merges);
        // A null exposure is ignored and does not cause a merge.
        w().synExposureValueChanged(nullptr, 0.3f);
        QCOMPARE(w().GetMergeRunCount(), merges);
        w().synExposureValueChanged(e, e->m_fExposureValue + 0.25f);
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
    }

    // The stage's commands follow whether a series is loaded; an empty series also closes the paint tools.
    void stageActionsFollowTheSeries()
    {
        const QList<QAction*> stage{
            w().EditExposureLatitudeAct(), w().SaveResultImageAct(),   w().SendResultImageToAct(),
            w().CreateExposureSeriesAct(), w().PrintResultImageAct(),  w().ClipboardResultImageAct(),
            w().EditWeightMapsAct(),       w().PostProcessingAct(),    w().ShowExifAct(),
            w().ShowHistogramAct(),        w().ShowHistogramMenuAct(), w().ShowFullscreenAct()};
        // setChecked() does not emit triggered(), so the handler is called directly as well.
        w().EditWeightMapsAct()->setChecked(true);
        w().editWeightMaps(true);
        w().updateExposureDisplay(false, true, false);
        for (QAction* a : stage)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w().SequencePlayerAct()->isEnabled());
        // isHidden() and not isVisible(): this window is never shown, and a child of a hidden
        // window is not visible even when it is switched on.
        QVERIFY(!w().ToolBarPaint()->isHidden());

        // The pointers are only taken out of the list; the exposures stay alive and the guard puts
        // them back, also when a check fails.
        std::vector<CExposure*> all = series().m_vecExposures;
        series().m_vecExposures.clear();
        const auto restore = qScopeGuard([&] { series().m_vecExposures = all; });
        w().updateExposureDisplay(true, true, false);
        for (QAction* a : stage)
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(w().ToolBarPaint()->isHidden());
        QVERIFY(!w().DisplayedExposure());
    }

    void rowPicturesToggleByKind()
    {
        CExposure* e = series().m_vecExposures[1];
        w().displayExposureWeightmap(e);
        QCOMPARE(w().DisplayedExposure(), e);
        QVERIFY(!w().DisplayedExposureColour());
        // The colour picture of the same exposure is another picture, not the toggle.
        w().displayExposureColour(e);
        QCOMPARE(w().DisplayedExposure(), e);
        QVERIFY(w().DisplayedExposureColour());
        // The second request for the same kind of picture of the same exposure switches it off, so
        // no exposure is displayed any more.
        w().displayExposureColour(e);
        QCOMPARE(w().DisplayedExposure(), nullptr);
    }

    // ---- weight strokes

    void strokeToolsOnTheWeightMaps_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("targetSign"); // -1 lower, 0 equal, 1 higher at the dab; 2 exactly 0
        QTest::addColumn<int>("othersSign");
        QTest::newRow("paint") << "paint" << false << 0 << 1 << 0;
        // The start value is 0 and the other maps must end lower: weights are signed, and a
        // painting stamp pushes the other exposures below zero.
        QTest::newRow("paint as stamp") << "paint" << true << 0 << 1 << -1;
        QTest::newRow("flat") << "flat" << false << 5000 << 2 << 0;
        // Flat sets the weight to exactly 0, and with the stamp it does so on the other exposures
        // too.
        QTest::newRow("flat as stamp") << "flat" << true << 5000 << 2 << 2;
        QTest::newRow("erase") << "erase" << false << 5000 << -1 << 0;
        // The stamp has no effect on the eraser: the others keep 5000, just as in the row above.
        QTest::newRow("erase ignores stamp") << "erase" << true << 5000 << -1 << 0;
    }
    void strokeToolsOnTheWeightMaps()
    {
        QFETCH(QString, tool);
        QFETCH(bool, stamp);
        QFETCH(int, start);
        QFETCH(int, targetSign);
        QFETCH(int, othersSign);
        COptions::getInstance()->m_bPreviewMode = false;
        VX_UI_SetPainterPanoramaMode(0);
        QAction* action = tool == QLatin1String("paint")  ? w().PaintBrushAct()
                          : tool == QLatin1String("flat") ? w().PaintFlatAct()
                                                          : w().PaintEraseAct();
        CExposure* target = PrepareStroke(action, stamp);
        QVERIFY(target);
        for (CExposure* e : series().m_vecExposures)
            Fill(e, short(start));
        const float f = VX_UI_GetPreviewScalingFactor();
        // The same place in the preview map. The factor turns full-size into preview coordinates,
        // and int() cuts off the fraction.
        const int px = int(400.0f * f), py = int(200.0f * f);
        const unsigned merges = w().GetMergeRunCount();
        QVarLengthArray<QPoint> points{QPoint(400, 200)};
        // The size 40 is a diameter, so the dab reaches 20 pixels around (400, 200). The sample
        // point (900, 450) lies far outside it.
        w().weightDrawEnded(points, 40.0f, 1.0f);
        QCOMPARE(w().GetMergeRunCount(), merges + 1);

        // A failing check returns from the lambda alone: the test is marked as failed, but the
        // remaining exposures are still checked.
        const auto check = [&](CExposure* e, int sign) {
            const int full = At(e->m_pManualWeightmap, e->m_iWidth, 400, 200);
            const int preview = At(e->m_pManualWeightmapPrev, e->m_iWidthPrev, px, py);
            // Far from the dab nothing changes.
            QCOMPARE(int(At(e->m_pManualWeightmap, e->m_iWidth, 900, 450)), start);
            switch (sign) {
            case 2:
                QCOMPARE(full, 0);
                QCOMPARE(preview, 0);
                break;
            case 0:
                QCOMPARE(full, start);
                break;
            default:
                // One condition for both directions: with start 5000 and sign -1, a weight of 4000
                // gives (-1000) x (-1) = 1000, which is above 0. An unchanged weight gives 0 and
                // fails.
                QVERIFY2((full - start) * sign > 0, qPrintable(QString::number(full)));
                // The preview map follows the full one.
                QVERIFY2((preview - start) * sign > 0, qPrintable(QString::number(preview)));
            }
        };
        check(target, targetSign);
        for (CExposure* e : series().m_vecExposures)
            if (e != target)
                check(e, othersSign);
    }

    // Deleting rows down to one exposure leaves a stamp nothing to work against: only the target changes.
    void stampWithOneExposurePaintsTheTarget()
    {
        COptions::getInstance()->m_bPreviewMode = false;
        VX_UI_SetPainterPanoramaMode(0);
        // The master is never deleted and is chosen again after each removal.
        for (int removed = 0; removed < 2; ++removed) {
            // Looked up anew in each round, because deleting changes the list that the loop walks
            // over.
            CExposure* other = nullptr;
            for (CExposure* e : series().m_vecExposures)
                if (e != series().m_pMaster)
                    other = e;
            QVERIFY(other);
            w().deleteExposure(other);
        }
        QCOMPARE(series().Count(), 1);
        CExposure* only = series().m_vecExposures[0];
        QVERIFY(only && only->m_pManualWeightmap);
        // The only exposure is the master, which takes the green colour.
        CExposure* target = PrepareStroke(w().PaintBrushAct(), true, 1);
        QCOMPARE(target, only);
        // From 0, any positive weight at the dab proves that the stroke was applied although the
        // stamp had no other exposure to work on.
        Fill(only, 0);
        QVarLengthArray<QPoint> points{QPoint(400, 200)};
        w().weightDrawEnded(points, 40.0f, 1.0f);
        const int painted = At(only->m_pManualWeightmap, only->m_iWidth, 400, 200);
        QVERIFY2(painted > 0, qPrintable(QString::number(painted)));
        QCOMPARE(int(At(only->m_pManualWeightmap, only->m_iWidth, 900, 450)), 0);
    }

    // A row giving up the checked colour makes the paint tools pick the first colour still held.
    void colourIsChosenAgainWhenItsRowLosesIt()
    {
        HDRExposureDockWidget* dock = w().ExposureSeriesDock();
        dock->AutoSelectWeightColors();
        // Brings the colour actions in line with the colours the rows now hold; the same call
        // follows further down after the colours are cleared.
        w().weightColorSelected(false);
        // Acts like a click by the user: unlike setChecked(), it also emits triggered().
        w().PaintColorBlueAct()->activate(QAction::Trigger);
        QVERIFY(w().PaintColorBlueAct()->isChecked());
        HDRExposureGroupBox* blueRow = nullptr;
        for (HDRExposureGroupBox* row : dock->m_pExposureGroupBoxes)
            if (row && row->GetWeightColor() == EWeightColor::eWC_BLUE)
                blueRow = row;
        QVERIFY(blueRow);

        emit blueRow->selectWeightColor(); // the row's colour button: blue is given up
        QVERIFY(!dock->GetExposureByWeightColor(2));
        QVERIFY(!w().PaintColorBlueAct()->isEnabled());
        QVERIFY(!w().PaintColorBlueAct()->isChecked());
        // Red and green are still held; red comes first and is checked, green is merely enabled.
        QVERIFY(w().PaintColorRedAct()->isChecked());
        QVERIFY(w().PaintColorGreenAct()->isEnabled() && !w().PaintColorGreenAct()->isChecked());
        // Choosing a colour from a row enters the painting mode.
        QVERIFY(w().EditWeightMapsAct()->isChecked());

        emit blueRow->selectWeightColor(); // taken again: the first free colour is blue
        QCOMPARE(int(blueRow->GetWeightColor()), int(EWeightColor::eWC_BLUE));
        QVERIFY(w().PaintColorBlueAct()->isEnabled());
        // Getting blue back makes it available again but does not take the choice away from red.
        QVERIFY(w().PaintColorRedAct()->isChecked());

        // Every colour gone: the tools are switched off.
        dock->ClearAllWeightColors();
        w().weightColorSelected(false);
        for (QAction* a : {w().PaintColorRedAct(), w().PaintColorGreenAct(), w().PaintColorBlueAct(),
                           w().PaintBrushAct(), w().PaintEraseAct()})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    }

    void softenBlendsAStep()
    {
        COptions::getInstance()->m_bPreviewMode = false;
        CExposure* target = PrepareStroke(w().PaintSoftenAct(), false);
        QVERIFY(target);
        Fill(target, 0);
        // Builds a hard vertical edge in the full map: columns 0 to 399 hold 0, columns from 400
        // on hold 20000.
        for (int y = 0; y < target->m_iHeight; ++y)
            std::fill_n(target->m_pManualWeightmap + size_t(y) * size_t(target->m_iWidth) + 400, target->m_iWidth - 400,
                        short(20000));
        w().weightDrawEnded(QVarLengthArray<QPoint>{QPoint(400, 200)}, 40.0f, 1.0f);
        // Both samples lie two pixels from the edge and well inside the dab's radius of 20.
        // Blending must raise the left one above 0 and pull the right one below 20000.
        const int left = At(target->m_pManualWeightmap, target->m_iWidth, 398, 200);
        const int right = At(target->m_pManualWeightmap, target->m_iWidth, 402, 200);
        QVERIFY2(left > 0 && right < 20000, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    }

    void closePointsAreThinnedExceptForPaint()
    {
        COptions::getInstance()->m_bPreviewMode = false;
        const QVarLengthArray<QPoint> one{QPoint(300, 200)};
        // The points are one pixel or little more apart, very close for a dab 40 wide.
        const QVarLengthArray<QPoint> close{QPoint(300, 200), QPoint(301, 200), QPoint(302, 201)};
        // Prepares and fills the map before each stroke, so that the results compare single
        // strokes and do not add up. The start of 10000 leaves room to go down with the eraser and
        // up with the brush.
        const auto centreAfter = [&](QAction* tool, const QVarLengthArray<QPoint>& points) {
            CExposure* target = PrepareStroke(tool, false);
            Fill(target, 10000);
            w().weightDrawEnded(points, 40.0f, 1.0f);
            return int(At(target->m_pManualWeightmap, target->m_iWidth, 300, 200));
        };
        // The eraser drops points too close together, so three of them erase as much as one.
        QCOMPARE(centreAfter(w().PaintEraseAct(), close), centreAfter(w().PaintEraseAct(), one));
        // The brush applies them all, and their effects add up at the shared centre.
        QVERIFY(centreAfter(w().PaintBrushAct(), close) > centreAfter(w().PaintBrushAct(), one));
    }

    void panoramaRepeatsTheDabAcrossTheEdges()
    {
        COptions::getInstance()->m_bPreviewMode = false;
        CExposure* target = PrepareStroke(w().PaintFlatAct(), false);
        // Off first, then on, with the map refilled in each round: the same stroke must leave the
        // right edge alone once and reach it once.
        for (int panorama : {0, 1}) {
            VX_UI_SetPainterPanoramaMode(panorama);
            Fill(target, 5000);
            w().weightDrawEnded(QVarLengthArray<QPoint>{QPoint(2, 200)}, 20.0f, 1.0f);
            QCOMPARE(int(At(target->m_pManualWeightmap, target->m_iWidth, 2, 200)), 0);
            // The copy at x + width reaches back in at the right edge.
            QCOMPARE(int(At(target->m_pManualWeightmap, target->m_iWidth, target->m_iWidth - 3, 200)),
                     panorama ? 0 : 5000);
        }
    }

    void strokeMapsThroughThePreviewScaling_data()
    {
        QTest::addColumn<bool>("previewShown");
        QTest::addColumn<QPoint>("full");
        QTest::addColumn<QPoint>("preview");
        // The label shows the preview: full = point / f; else preview = point x f.
        QTest::newRow("preview shown, f = 0.5") << true << QPoint(200, 100) << QPoint(100, 50);
        // 100 x 0.25 = 25, and 50 x 0.25 = 12.5 is cut to 12.
        QTest::newRow("full size shown, f = 0.25") << false << QPoint(100, 50) << QPoint(25, 12);
    }
    void strokeMapsThroughThePreviewScaling()
    {
        QFETCH(bool, previewShown);
        QFETCH(QPoint, full);
        QFETCH(QPoint, preview);
        COptions::getInstance()->m_bPreviewMode = previewShown;
        CExposure* target = PrepareStroke(w().PaintFlatAct(), false);
        QVERIFY(target);
        // The test pictures are small enough to have a preview of full size; only the factor is set.
        const float oldFactor = VX_UI_GetPreviewScalingFactor();
        // Covers an early return between here and the direct reset below the stroke; setting the
        // old value twice does no harm.
        const auto restore = qScopeGuard([oldFactor] { VX_UI_SetPreviewScalingFactor(oldFactor); });
        VX_UI_SetPreviewScalingFactor(previewShown ? 0.5f : 0.25f);
        Fill(target, 5000);
        // The point is given in label pixels. With the preview shown at factor 0.5 it means (200,
        // 100) on the full map; with the full size shown it is already the full position.
        w().weightDrawEnded(QVarLengthArray<QPoint>{QPoint(100, 50)}, 8.0f, 1.0f);
        VX_UI_SetPreviewScalingFactor(oldFactor);
        QCOMPARE(int(At(target->m_pManualWeightmap, target->m_iWidth, full.x(), full.y())), 0);
        QCOMPARE(int(At(target->m_pManualWeightmapPrev, target->m_iWidthPrev, preview.x(), preview.y())), 0);
        // Radius 4 on the full map: a point 10 pixels away keeps its weight.
        QCOMPARE(int(At(target->m_pManualWeightmap, target->m_iWidth, full.x() + 10, full.y())), 5000);
        // The preview radius is f x r: at most 2 pixels.
        QCOMPARE(int(At(target->m_pManualWeightmapPrev, target->m_iWidthPrev, preview.x() + 3, preview.y())), 5000);
    }

    void strokeWithoutTargetOrWithBadValuesIsSafe()
    {
        COptions::getInstance()->m_bPreviewMode = false;
        CExposure* target = PrepareStroke(w().PaintBrushAct(), true);
        unsigned merges = w().GetMergeRunCount();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Two points far outside the picture and one inside it, so every stroke mixes points to be
        // skipped with one that can be painted.
        const QVarLengthArray<QPoint> far{QPoint(-100000, 5), QPoint(100000, 100000), QPoint(500, 250)};
        for (QAction* tool : {w().PaintBrushAct(), w().PaintSoftenAct(), w().PaintFlatAct(), w().PaintEraseAct()}) {
            PrepareStroke(tool, true);
            // The three calls cover a size of 0 with a NaN strength, a size far beyond the
            // picture, and a list without points combined with a NaN size.
            w().weightDrawEnded(far, 0.0f, nan);
            w().weightDrawEnded(far, 1.0e9f, 1.0f);
            w().weightDrawEnded(QVarLengthArray<QPoint>(), nan, 1.0f);
        }
        // One merge per stroke, also when no point was applied.
        QCOMPARE(w().GetMergeRunCount(), merges + 12);
        QVERIFY(target->m_pManualWeightmap);
        // Without a checked colour there is no target: nothing merges.
        for (QAction* a : {w().PaintColorRedAct(), w().PaintColorGreenAct(), w().PaintColorBlueAct()})
            a->setChecked(false);
        merges = w().GetMergeRunCount();
        w().weightDrawEnded(far, 40.0f, 1.0f);
        QCOMPARE(w().GetMergeRunCount(), merges);
    }

    // ---- de-ghosting from the merge panel

    void deGhostingReplacesOrClearsThePaintedWeights()
    {
        for (CExposure* e : series().m_vecExposures)
            QVERIFY(e->m_pManualWeightmap);
        // 7000 is a marker: a weight still at this value later shows that the call did not touch
        // the map.
        const auto paintAll = [&] {
            for (CExposure* e : series().m_vecExposures)
                Fill(e, 7000);
        };
        CExposure* e = series().m_vecExposures[0];
        unsigned merges = w().GetMergeRunCount();
        paintAll();
        // The flag decides about the merge, not about the erasing: the weights go to 0 either way,
        // but false leaves the merge count as it was.
        w().DeGhostErase(false);
        QCOMPARE(int(At(e->m_pManualWeightmap, e->m_iWidth, 10, 10)), 0);
        QCOMPARE(w().GetMergeRunCount(), merges);
        paintAll();
        w().DeGhostErase(true);
        QCOMPARE(int(At(e->m_pManualWeightmap, e->m_iWidth, 10, 10)), 0);
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
        merges = w().GetMergeRunCount();
        paintAll();
        w().DeGhostFull(true);
        // Full de-ghosting writes weights of its own, so the test asks just that the marker is
        // gone and does not expect a certain value.
        QVERIFY(At(e->m_pManualWeightmap, e->m_iWidth, 10, 10) != 7000);
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
        merges = w().GetMergeRunCount();
        w().DeGhostHDROnly();
        QCOMPARE(w().GetMergeRunCount(), merges + 1);
    }

    void fullDeGhostingShowsTheProgressWindow()
    {
        // The de-ghosting reports progress, which turns the event loop: the timer sees the running window.
        int seenDelay = -1;
        // With an interval of 0 the timer fires whenever the event loop turns, so it can look at
        // the progress window while DeGhostFull() is still running.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&seenDelay] {
            // The instance exists just while progress is being shown, and its window may not be
            // there yet, so both are checked before the delay is read.
            if (HDRProgressThread* p = HDRProgressThread::s_pInstance)
                if (p->GetWindow())
                    seenDelay = int(p->GetDelay());
        });
        watch.start(0);
        w().DeGhostFull(false);
        watch.stop();
        QCOMPARE(seenDelay, 0);
        QVERIFY(!HDRProgressThread::s_pInstance);
        // Without a series there is nothing to correct and no window.
        seenDelay = -1;
        w().newProject();
        watch.start(0);
        w().DeGhostFull(true);
        // Gives the timer a turn of the event loop. Without it, the -1 below could simply mean
        // that the timer never fired.
        QCoreApplication::processEvents();
        watch.stop();
        QCOMPARE(seenDelay, -1);
    }

    // With ZO_SCREENSHOT_DIR set: the exposure stage in paint mode after a painted stroke.
    void screenshotOfPaintModeAfterAStroke()
    {
        const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        // Skipped, not failed, in runs that do not ask for a picture.
        if (folder.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        QVERIFY(QDir().mkpath(folder));
        COptions::getInstance()->m_bPreviewMode = false;
        w().resize(1600, 1000);
        w().show();
        // The picture is taken from the window itself, so it has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        // The user's road: the command opens the paint tool bar and the weighted picture.
        if (!w().EditWeightMapsAct()->isChecked())
            w().EditWeightMapsAct()->trigger();
        QVERIFY(w().ToolBarPaint()->isVisible());
        CExposure* target = PrepareStroke(w().PaintBrushAct(), true);
        QVERIFY(target);
        QVarLengthArray<QPoint> stroke;
        // Forty points, 18 pixels apart, form a wave from x = 150 to 150 + 39 x 18 = 852, swinging
        // up to 80 pixels around y = 260.
        for (int i = 0; i < 40; ++i)
            stroke.append(QPoint(150 + i * 18, 260 + int(80.0 * std::sin(i * 0.3))));
        w().weightDrawEnded(stroke, 120.0f, 1.0f);
        w().ImagePreview()->FitToScreen();
        // Lets the event loop run for a moment, so that pending repaints are done before the
        // window is grabbed.
        QTest::qWait(300);
        QVERIFY(w().grab().save(QDir(folder).filePath(QStringLiteral("exposure_stage_paint_stroke.png"))));
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below, after the class.
ZO_REGISTER_TEST(MainWindowSeriesEditsTest)
#include "mainwindow_seriesedits_test.moc"
