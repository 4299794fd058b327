// The switches of the local adjustments and the retouch stencils: the engine
// modes they set, what they recompute, and the preview mode an editor leaves.
#include "VX_settings.h"
#include "cselectivepainter.h"
#include "cstencilpainter.h"
#include "dockfixture.h"
#include "hdrimagepreview.h"
#include "options.h"
#include "testregistry.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{
// The constructor reads both engine modes and the destructor writes them back, so a QVERIFY that
// returns early from a test still restores them.
struct SEngineModes {
    int selective = VX_UI_GetPPSelectiveCalcMode();
    int stencil = VX_UI_GetPPStencilCopyMode();
    ~SEngineModes()
    {
        VX_UI_SetPPSelectiveCalcMode(selective);
        VX_UI_SetPPStencilCopyMode(stencil);
    }
};

} // namespace

class PainterSwitchesTest : public QObject
{
    Q_OBJECT

private slots:
    void switchesSetTheEngineModesAndRecompute()
    {
        // Declared before the dock so that it is destroyed after it and has the last word on both
        // modes.
        SEngineModes keep;
        // Starting from 0 makes the check for 1 below prove that building the dock sets the mode.
        VX_UI_SetPPSelectiveCalcMode(0);
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        // Built: local adjustments on in the engine, order switch off.
        QCOMPARE(VX_UI_GetPPSelectiveCalcMode(), 1);
        QVERIFY(d.m_pSelectivePainterActiveButton->isChecked() && !d.m_pSelectivePainterOptimizerButton->isChecked());
        QVERIFY(d.m_pStencilActiveButton->isChecked());
        CPostProcessing preset;
        d.SetCurrentPostProcessing(&preset);
        struct SCase {
            const char* what;
            std::function<void()> act;
            // Engine modes expected after the click; beforeOptimizer is the expected flag in the
            // dock's window state.
            int selective, stencil;
            bool beforeOptimizer;
        };
        // The rows build on one another, so their order matters: a click toggles the button from
        // where the previous row left it. Row one leaves the selective mode at 0, which is why row
        // two can show the order switch bringing it back to 1.
        const SCase cases[] = {
            {"local adjustments off", [&] { d.m_pSelectivePainterActiveButton->click(); }, 0, 1, false},
            {"order switch turns them on", [&] { d.m_pSelectivePainterOptimizerButton->click(); }, 1, 1, true},
            {"order switch back", [&] { d.m_pSelectivePainterOptimizerButton->click(); }, 1, 1, false},
            {"stencils off", [&] { d.m_pStencilActiveButton->click(); }, 1, 0, false},
            {"stencils on", [&] { d.m_pStencilActiveButton->click(); }, 1, 1, false},
        };
        for (SCase const& c : cases) {
            SRecordingHooks hooks;
            // Made anew for each row, so the count covers a single click and does not add up over
            // the table.
            QSignalSpy recompute(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
            c.act();
            // Exactly one recompute is wanted even in row two, where one click changes both the
            // order and the selective mode.
            QVERIFY2(recompute.count() == 1 && SRecordingHooks::fullRecompute == 1, c.what);
            QVERIFY2(VX_UI_GetPPSelectiveCalcMode() == c.selective, c.what);
            QVERIFY2(VX_UI_GetPPStencilCopyMode() == c.stencil, c.what);
            QVERIFY2(d.WindowState().m_bSelectivePainterBeforeOptimizer == c.beforeOptimizer, c.what);
        }
        // The project reset touches the buttons only.
        d.m_pSelectivePainterOptimizerButton->setChecked(true);
        // setChecked emits toggled but not clicked, unlike the click() calls in the table.
        d.m_pSelectivePainterActiveButton->setChecked(false);
        // The engine is put at 0 by hand, against what the reset does to the button, so a reset
        // that wrote to the engine would show up as 1.
        VX_UI_SetPPSelectiveCalcMode(0);
        // Created after the button changes above, so that it counts the reset alone.
        QSignalSpy recompute(dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
        d.ResetSelectivePainterArea();
        QVERIFY(d.m_pSelectivePainterActiveButton->isChecked() && !d.m_pSelectivePainterOptimizerButton->isChecked());
        QCOMPARE(VX_UI_GetPPSelectiveCalcMode(), 0);
        QCOMPARE(recompute.count(), 0);
    }

    void cancelledEditorsLeaveTheModeTheyNeeded()
    {
        SEngineModes keep;
        SMergedWindow w(true);
        HDRPostProcessingDockWidget* d = w.window->PostProcessingDockWidget();
        QVERIFY(w.window->ExposureSeries() && d);

        // The local adjustments open at full size, without themselves and without stencils.
        w.SetPreviewMode(true);
        d->m_pSelectivePainterActiveButton->setChecked(false);
        // The button was set without a click, so the engine is told separately. Starting with the
        // adjustments off lets the checks after closing show that opening the editor turned them
        // on.
        d->SetSelectiveCalcModefromButton();
        bool fullSize = false;
        // No mode has the value -1, so a callback that did not run cannot pass for stencils off.
        int stencilsWhileOpen = -1;
        CSelectivePainter* editor = w.window->SelectivePainter();
        {
            // The values have to be read while the editor is open: after closing, the stencil mode
            // is back at 1.
            SWhenOpen whenOpen(editor, [&] {
                fullSize = !w.PreviewMode();
                stencilsWhileOpen = VX_UI_GetPPStencilCopyMode();
                editor->CloseControlled();
            });
            StdoutCapture quiet;
            d->m_pSelectivePainterOpenButton->click();
            // Checked right after the click, so the editor must have opened and closed within it.
            QVERIFY(whenOpen.seen);
        }
        QVERIFY(fullSize);
        QCOMPARE(stencilsWhileOpen, 0);
        QVERIFY(!w.PreviewMode()); // cancelled: stays at full size
        // Cancelling does not undo the switch: the button was off before the editor opened.
        QVERIFY(d->m_pSelectivePainterActiveButton->isChecked());
        QCOMPARE(VX_UI_GetPPSelectiveCalcMode(), 1);
        QCOMPARE(VX_UI_GetPPStencilCopyMode(), 1);

        // The stencil painter opens on the preview-size picture.
        bool previewSize = false;
        CStencilPainter* painter = w.window->StencilPainter();
        {
            SWhenOpen whenOpen(painter, [&] {
                // Preview mode was off just before, so a true here comes from opening the painter.
                previewSize = w.PreviewMode();
                painter->CloseControlled();
            });
            StdoutCapture quiet;
            d->m_pStencilOpenButton->click();
            QVERIFY(whenOpen.seen);
        }
        QVERIFY(previewSize);
        // Closing the painter does not go back to full size.
        QVERIFY(w.PreviewMode());
        QCOMPARE(VX_UI_GetPPStencilCopyMode(), 1);
    }
};

ZO_REGISTER_TEST(PainterSwitchesTest)
#include "painterswitches_test.moc"
