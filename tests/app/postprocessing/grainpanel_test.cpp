// The film grain panel of the post-processing dock: its start state, the
// random sequence, when its reset buttons count a change, which clicks
// recompute the picture, and what a run reads from it.
#include "VX_math.h"
#include "dockfixture.h"
#include "hdrslider.h"
#include "testregistry.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>

namespace
{
// Constructing it zeroes the static counters of the hooks, so the flags and the signals are
// counted from the same moment. Two living at once would share those counters. While it lives, the
// two flag setters only count and do not touch the preset.
struct SRecompute {
    SRecordingHooks hooks;
    QSignalSpy spy;
    explicit SRecompute(HDRPostProcessingDockWidget* dock)
        : spy(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing)
    {
    }
    int Count() const { return int(spy.count()); }
};

// A slider change as the user finishes it.
void finishChange(HDRSlider* slider, int value)
{
    // Moving the slider and emitting the signal must add up to one recompute, as the cases with
    // "finished" expect. A slider that is only moved with SetValueInt stands for a drag still
    // under way.
    slider->SetValueInt(value);
    emit slider->valueUpdated();
}
} // namespace

class GrainPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void startsOffAtTheCentres()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        QVERIFY(!d.m_pGrainAnalogButton->isChecked() && !d.m_pGrainFraktalButton->isChecked());
        QCOMPARE(d.m_pGrainAnalogISOSlider->GetValueInt(), 100);
        QCOMPARE(d.m_pGrainAnalogSizeSlider->GetValueInt(), 10);
        QCOMPARE(d.m_pGrainFraktalISOSlider->GetValueInt(), 200);
        QCOMPARE(d.m_pGrainFraktalIterationSlider->GetValueInt(), 50);
        QCOMPARE(d.m_pGrainAnalogRandomValue, 0.5f);
        QCOMPARE(d.m_pGrainFraktalRandomValue, 0.5f);
        for (QPushButton* b : {d.m_pGrainAnalogResetButton, d.m_pGrainAnalogRandomButton, d.m_pGrainFraktalResetButton,
                               d.m_pGrainFraktalRandomButton})
            QVERIFY(!b->isEnabled());
        // Index 0 is the start choice of both rows. The next check uses isHidden() and not
        // isVisible(), since the dock is never shown and isVisible() would be false for each of
        // its children anyway.
        QVERIFY(d.m_apGrainAnalogFormButtons[0]->isChecked() && d.m_apGrainAnalogMaskButtons[0]->isChecked());
        QVERIFY(d.m_apGrainAnalogFormButtons[0]->isHidden() && d.m_pGrainAnalogISOSlider->isHidden() &&
                d.m_pGrainFraktalISOSlider->isHidden());
        // Keys on the sliders repeat slower than on other sliders.
        for (HDRSlider* s : {d.m_pGrainAnalogISOSlider, d.m_pGrainAnalogSizeSlider, d.m_pGrainFraktalISOSlider,
                             d.m_pGrainFraktalIterationSlider})
            QCOMPARE(s->findChild<_QSlider*>()->m_dKeyInterval, 400.0);
    }

    void isoGrooveIsTwentyGreyBands()
    {
        // Twenty bands of 0.05 with two stops of the same grey each give 40 stops. Stops lie 0.001
        // inside the band's edges, as in 0.051 to 0.099, so the colour changes sharply within
        // 0.002 instead of blending. Only the first band starts right on its edge, at 0.
        const QString stops = HDRPostProcessingDockWidget::GrainISOGrooveStops();
        QVERIFY(stops.startsWith(
            QStringLiteral("stop:0 #7f7f7f, stop:0.049 #7f7f7f, stop:0.051 #7b7b7b, stop:0.099 #7b7b7b, ")));
        QVERIFY(stops.contains(QStringLiteral("stop:0.101 #848484, stop:0.149 #848484")));
        QVERIFY(stops.endsWith(QStringLiteral("stop:0.951 #575757, stop:0.999 #575757")));
        QCOMPARE(stops.count(QStringLiteral("stop:")), 40);
    }

    void randomButtonsFollowTheFixedSequence()
    {
        auto dock = MakeQuietDock();
        CPostProcessing preset;
        dock->SetCurrentPostProcessing(&preset);
        // Starting from 0.5 the values are about 0.879, 0.262 and 0.233. Both parts start from the
        // same 0.5 and step on their own value, so their buttons yield the same sequence even when
        // clicked in turn.
        const float expected[3] = {28798.0f / 32767.0f, 8578.0f / 32767.0f, 7636.0f / 32767.0f};
        // Disabled while the part is off: a click draws nothing.
        dock->m_pGrainAnalogRandomButton->click();
        QCOMPARE(dock->m_pGrainAnalogRandomValue, 0.5f);
        dock->m_pGrainAnalogButton->click();
        dock->m_pGrainFraktalButton->click();
        // Made after both parts are switched on, so those clicks are not counted. Three rounds
        // with two buttons then give 6.
        SRecompute recompute(dock.get());
        for (float value : expected) {
            dock->m_pGrainAnalogRandomButton->click();
            dock->m_pGrainFraktalRandomButton->click();
            QCOMPARE(dock->m_pGrainAnalogRandomValue, value);
            QCOMPARE(dock->m_pGrainFraktalRandomValue, value);
        }
        QCOMPARE(recompute.Count(), 6);
        // The engine's generator is left where the last draw put it.
        VX_UI_SetRandomSeed(0);
        // The next value follows from the argument alone: although the seed was just changed, the
        // second value leads to the third again.
        QCOMPARE(HDRPostProcessingDockWidget::NextGrainRandomValue(expected[1]), expected[2]);
        // Values outside 0..1 (from a project file) stay in the formula's range.
        const float high = HDRPostProcessingDockWidget::NextGrainRandomValue(1e30f);
        // Comparisons with NaN are false, so the range check would also catch a NaN that is merely
        // passed through.
        const float none = HDRPostProcessingDockWidget::NextGrainRandomValue(std::nanf(""));
        QVERIFY(high >= 0.0f && high <= 1.0f && none >= 0.0f && none <= 1.0f);
    }

    void resetButtonsCountChangesOutsideTheTolerance()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        struct SCase {
            const char* what;
            std::function<void()> change;
            bool analogReset, fractalReset;
        };
        // The ISO tolerance is 6 either way: 94 and 106 around 100 pass as unchanged, 93 and 107
        // do not, and for the fractal part 206 passes while 207 does not. Size and quality have no
        // tolerance, so one step counts. Mask and random value are not looked at, but the part
        // being on is.
        const SCase cases[] = {
            {"ISO 94", [&] { d.m_pGrainAnalogISOSlider->SetValueInt(94); }, false, false},
            {"ISO 106", [&] { d.m_pGrainAnalogISOSlider->SetValueInt(106); }, false, false},
            {"ISO 93", [&] { d.m_pGrainAnalogISOSlider->SetValueInt(93); }, true, false},
            {"ISO 107", [&] { d.m_pGrainAnalogISOSlider->SetValueInt(107); }, true, false},
            {"size 11", [&] { d.m_pGrainAnalogSizeSlider->SetValueInt(11); }, true, false},
            {"form 2", [&] { d.m_apGrainAnalogFormButtons[1]->click(); }, true, false},
            {"mask 3 only", [&] { d.m_apGrainAnalogMaskButtons[2]->click(); }, false, false},
            {"random only", [&] { d.m_pGrainAnalogRandomValue = 0.1f; }, false, false},
            {"analog on", [&] { d.m_pGrainAnalogButton->setChecked(true); }, true, false},
            {"fractal ISO 207", [&] { d.m_pGrainFraktalISOSlider->SetValueInt(207); }, false, true},
            {"fractal ISO 206", [&] { d.m_pGrainFraktalISOSlider->SetValueInt(206); }, false, false},
            {"quality 51", [&] { d.m_pGrainFraktalIterationSlider->SetValueInt(51); }, false, true},
            {"fractal on", [&] { d.m_pGrainFraktalButton->setChecked(true); }, false, true},
        };
        for (SCase const& c : cases) {
            // Resetting both parts makes the cases independent of their order. It also switches a
            // part off: after "analog on", the fractal cases expect the analog reset button to be
            // disabled again.
            d.GrainAnalogReset();
            d.GrainFraktalReset();
            c.change();
            // Called by hand because moving a slider in code or assigning the random value does
            // not go through a finished user action. It brings the enabled state of the reset
            // buttons up to date.
            d.GrainAreaUpdate();
            QVERIFY2(d.m_pGrainAnalogResetButton->isEnabled() == c.analogReset, c.what);
            QVERIFY2(d.m_pGrainFraktalResetButton->isEnabled() == c.fractalReset, c.what);
        }
        // The resets themselves bring every control back.
        d.GrainAnalogReset();
        // Form 2, mask 3 and the random value 0.1 were set by cases above. Mask and random value
        // do not enable the reset button, yet a reset has to restore them too.
        QVERIFY(d.m_apGrainAnalogFormButtons[0]->isChecked() && !d.m_apGrainAnalogFormButtons[1]->isChecked());
        QVERIFY(d.m_apGrainAnalogMaskButtons[0]->isChecked() && !d.m_apGrainAnalogMaskButtons[2]->isChecked());
        QCOMPARE(d.m_pGrainAnalogRandomValue, 0.5f);
    }

    void onlyRealChangesRecompute()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        CPostProcessing preset;
        d.SetCurrentPostProcessing(&preset);
        struct SCase {
            const char* what;
            std::function<void()> act;
            int recomputes;
        };
        // The order matters here, since each case goes on from the state the one before left: the
        // analog part must be on before its forms are clicked, and its reset counts only while it
        // is on.
        const SCase cases[] = {
            {"resets run no slot",
             [&] {
                 d.GrainAnalogReset();
                 d.GrainFraktalReset();
             },
             0},
            {"reset of a part that is off",
             [&] {
                 // setChecked() does not emit clicked(), so the form changes without a recompute.
                 // The update then enables the reset button, which would otherwise ignore the
                 // click. A failing check inside the lambda leaves only the lambda, but is still
                 // recorded.
                 d.m_apGrainAnalogFormButtons[0]->setChecked(false);
                 d.m_apGrainAnalogFormButtons[2]->setChecked(true);
                 d.GrainAreaUpdate();
                 d.m_pGrainAnalogResetButton->click();
                 QVERIFY(d.m_apGrainAnalogFormButtons[0]->isChecked());
             },
             0},
            {"analog switch", [&] { d.m_pGrainAnalogButton->click(); }, 1},
            {"the chosen form again", [&] { d.m_apGrainAnalogFormButtons[0]->click(); }, 0},
            {"another form", [&] { d.m_apGrainAnalogFormButtons[3]->click(); }, 1},
            {"the chosen mask again", [&] { d.m_apGrainAnalogMaskButtons[0]->click(); }, 0},
            {"another mask", [&] { d.m_apGrainAnalogMaskButtons[1]->click(); }, 1},
            {"ISO finished", [&] { finishChange(d.m_pGrainAnalogISOSlider, 800); }, 1},
            {"size finished", [&] { finishChange(d.m_pGrainAnalogSizeSlider, 40); }, 1},
            {"reset of a part that is on", [&] { d.m_pGrainAnalogResetButton->click(); }, 1},
            {"fractal switch", [&] { d.m_pGrainFraktalButton->click(); }, 1},
            {"fractal ISO finished", [&] { finishChange(d.m_pGrainFraktalISOSlider, 400); }, 1},
            {"quality finished", [&] { finishChange(d.m_pGrainFraktalIterationSlider, 80); }, 1},
        };
        for (SCase const& c : cases) {
            // A new recorder per case starts at zero, so an expected 1 also rules out a second,
            // superfluous recompute.
            SRecompute recompute(dock.get());
            c.act();
            QVERIFY2(recompute.Count() == c.recomputes, c.what);
            // Both flags must be set exactly as often as the signal is sent: a signal without
            // flags, or flags without a signal, fails.
            QVERIFY2(SRecordingHooks::changed == c.recomputes && SRecordingHooks::fullRecompute == c.recomputes,
                     c.what);
        }
        // Form and mask rows keep exactly one button checked.
        int forms = 0, masks = 0;
        // Clicking a checked button toggles it off unless the row prevents it. The cases that
        // click the chosen form or mask again would then leave none checked, and a row that did
        // not clear the old choice would leave two.
        for (QPushButton* b : d.m_apGrainAnalogFormButtons)
            forms += b->isChecked() ? 1 : 0;
        for (QPushButton* b : d.m_apGrainAnalogMaskButtons)
            masks += b->isChecked() ? 1 : 0;
        QCOMPARE(forms, 1);
        QCOMPARE(masks, 1);
    }

    void runsReadTheHighestFormAndMask()
    {
        auto dock = MakeQuietDock();
        HDRPostProcessingDockWidget& d = *dock;
        // A project may leave several checked.
        d.m_pGrainAnalogButton->setChecked(true);
        // Button 0 is still checked from the start, so forms 0, 1 and 4 are now on together, as
        // are masks 0, 1 and 2 after the next lines. The highest index wins: 4 and 2.
        d.m_apGrainAnalogFormButtons[1]->setChecked(true);
        d.m_apGrainAnalogFormButtons[4]->setChecked(true);
        d.m_apGrainAnalogMaskButtons[1]->setChecked(true);
        d.m_apGrainAnalogMaskButtons[2]->setChecked(true);
        d.m_pGrainAnalogISOSlider->SetValueInt(3200);
        d.m_pGrainFraktalIterationSlider->SetValueInt(25);
        d.m_pGrainFraktalRandomValue = 0.25f;
        SPostProcessingWindowState s = d.WindowState();
        QVERIFY(s.m_bAnalogGrain && !s.m_bFractalGrain);
        QCOMPARE(s.m_iGrainForm, 4);
        QCOMPARE(s.m_iGrainMask, 2);
        // The state carries fractions instead of slider positions: ISO 3200 becomes 0.5, the
        // untouched size 10 becomes 0.1 and quality 25 becomes 0.25. The random value is passed on
        // as it is. The fractal values are filled in although that part is off.
        QCOMPARE(s.m_fGrainISO, 0.5f);
        QCOMPARE(s.m_fGrainSize, 0.1f);
        QCOMPARE(s.m_fFractalGrainQuality, 0.25f);
        QCOMPARE(s.m_fFractalGrainRandom, 0.25f);
        // The state taken above is a snapshot, so the new mask shows only in a fresh call. With 0
        // to 3 all checked, the result moves from 2 to 3.
        d.m_apGrainAnalogMaskButtons[3]->setChecked(true);
        QCOMPARE(d.WindowState().m_iGrainMask, 3);
    }
};

ZO_REGISTER_TEST(GrainPanelTest)
#include "grainpanel_test.moc"
