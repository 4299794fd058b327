// The optimisation assistant's panel: its start state, hand-backs of automatic
// values, the groove, switches, reset, batch keep/restore, the trend file it
// writes on save and its browser over the optimisation types.
#include "../strayrows.h"
#include "GUI_ComboBox.h"
#include "dockfixture.h"
#include "hdralgorithmbrowser.h"
#include "hdrslider.h"
#include "modalhelpers.h"
#include "testregistry.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
using Tool = HDRPostProcessingDockWidget::SOptimizerTool;

// A dock without main window in a home of its own.
struct SPanel {
    // Must stay above `dock`: members are built in order, and the dock reads the trend file from
    // this home while it is constructed. Destruction runs in reverse, so the home also outlasts
    // the dock.
    TemporaryHome home;
    std::unique_ptr<HDRPostProcessingDockWidget> dock = MakeQuietDock();
    Tool& tool(int i) { return dock->m_aOptimizerTools[i]; }
};
} // namespace

class OptimizerPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void freshStart()
    {
        SPanel p;
        // A home without a trend file gives zero offsets: each tool is on and its slider stands at
        // 50, the middle.
        for (int i = 0; i < eOPTIMIZE_STEPS; ++i) {
            QVERIFY(p.tool(i).pButton->isChecked());
            QCOMPARE(p.tool(i).fOffset, 0.0f);
            QCOMPARE(p.tool(i).pSlider->GetValueInt(), 50);
            QVERIFY(!p.tool(i).pSlider->isHidden());
        }
        // The slider counts in percent; the same opacity appears as 1.0 in the window state below.
        QCOMPARE(p.dock->m_pOptimizeOpacitySlider->GetValueInt(), 100);
        // With offsets of zero and full opacity there is nothing to reset.
        QVERIFY(!p.dock->m_pOptimizeResetButton->isEnabled());
        QVERIFY(p.dock->m_pOptimizeAllActiveButton->isChecked());
        QVERIFY(!p.dock->m_pOptimizeAllInActiveButton->isChecked());
        QCOMPARE(p.dock->m_pOptimizeTypComboBox->count(), 12);
        QVERIFY(p.dock->IsOptimizerPass1Active() && p.dock->IsOptimizerPass2Active());
        const SPostProcessingWindowState state = p.dock->WindowState();
        QCOMPARE(state.m_fOptimizerOpacity, 1.0f);
        QVERIFY(state.m_abOptimizerSteps[eOPTIMIZE_SHARPEN]);
    }

    void handBackMovesTheSliderSilently()
    {
        SPanel p;
        Tool& gamma = p.tool(eOPTIMIZE_GAMMA);
        // Set before the hand-back, as the slider's position is worked out from it: 50 + 0.5 * 100
        // = 100.
        gamma.fOffset = 0.5f;
        // The dock takes valueUpdated as a move by the user and derives the offset from it, so a
        // hand-back that sent it could overwrite the user's offset.
        QSignalSpy reports(gamma.pSlider, &HDRSlider::valueUpdated);
        p.dock->SetOptimizeGammaSliderValueF(0.7f);
        QCOMPARE(gamma.pSlider->GetValueInt(), 100);
        // The handed-back value becomes the slider's centre; the tolerance leaves room for the
        // slider's steps.
        QVERIFY(std::abs(gamma.pSlider->GetCenterValueF() - 0.7f) < 0.011f);
        QCOMPARE(gamma.fOffset, 0.5f);
        QCOMPARE(gamma.fValue, 0.7f);
        QCOMPARE(reports.count(), 0);
        QVERIFY(p.dock->m_pOptimizeResetButton->isEnabled()); // an offset of 0.5
    }

    void grooveAndOffsetFollowTheSlider()
    {
        // Arguments are the automatic value and the current one. When they are equal a narrow
        // bright mark remains at 0.5, with the groove's base colour resuming 0.001 to either side.
        QCOMPARE(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(0.5f, 0.5f),
                 QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, "
                                "stop:0.501000 #5f5f5f, stop:1 #5f5f5f"));
        // Above the automatic value the bright band runs from 0.5 up to 0.6.
        QCOMPARE(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(0.5f, 0.6f),
                 QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, "
                                "stop:0.600000 #bfbfbf, stop:0.601000 #5f5f5f, stop:1 #5f5f5f"));
        // Below it the band is darker and starts at the current value, 0.4, since the stops of a
        // gradient are listed in rising order.
        QCOMPARE(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(0.5f, 0.4f),
                 QStringLiteral("stop:0 #5f5f5f, stop:0.399000 #5f5f5f, stop:0.400000 #9f9f9f, "
                                "stop:0.500000 #9f9f9f, stop:0.501000 #5f5f5f, stop:1 #5f5f5f"));

        SPanel p;
        Tool& contrast = p.tool(eOPTIMIZE_CONTRAST);
        // Centres the slider on an automatic value first, so the positions below are offsets from
        // it.
        p.dock->SetOptimizeContrastSliderValueF(0.5f);
        // An offset is (position - 50) / 100, measured from the centre and not from the last
        // position: 40 after 60 gives -0.1, not -0.2.
        for (auto [position, offset] : {std::pair{50, 0.0f}, {60, 0.1f}, {40, -0.1f}}) {
            contrast.pSlider->SetValueInt(position);
            // Emitted by hand to stand for the user's move; this is what makes the dock take over
            // the offset.
            emit contrast.pSlider->valueUpdated();
            QVERIFY2(std::abs(contrast.fOffset - offset) < 1e-4f, qPrintable(QString::number(position)));
        }
    }

    void switchesAndResetButton()
    {
        SPanel p;
        Tool& colour = p.tool(eOPTIMIZE_COLOR);
        // Trend and offset differ on purpose, so that the check after switching on tells which of
        // the two was taken.
        colour.fTrend = 0.25f;
        colour.fOffset = -0.4f;
        // Off keeps the offset, on again takes the learned trend.
        colour.pButton->click();
        QCOMPARE(colour.fOffset, -0.4f);
        QVERIFY(colour.pSlider->isHidden());
        colour.pButton->click();
        QCOMPARE(colour.fOffset, 0.25f);

        // Switching everything off also hides the opacity slider and stops both passes.
        p.dock->optimizeAllInActiveButtonClicked();
        QVERIFY(p.dock->m_pOptimizeAllInActiveButton->isChecked());
        QVERIFY(!p.dock->m_pOptimizeAllActiveButton->isChecked());
        QVERIFY(p.dock->m_pOptimizeOpacitySlider->isHidden());
        QVERIFY(!p.dock->IsOptimizerPass1Active() && !p.dock->IsOptimizerPass2Active());
        // One tool is enough to start its pass: denoising belongs to pass 1, so pass 2 stays idle.
        // It also checks the "all active" button again, though the other tools are still off.
        p.tool(eOPTIMIZE_DENOISE).pButton->click();
        QVERIFY(p.dock->IsOptimizerPass1Active() && !p.dock->IsOptimizerPass2Active());
        QVERIFY(p.dock->m_pOptimizeAllActiveButton->isChecked());

        // The button is enabled from a magnitude of 0.01 in either direction, so 0.0099 is too
        // little. A learned trend counts even with a zero offset, and so does an opacity below 1.
        const struct {
            float trend, opacity;
            bool enabled;
        } cases[] = {
            {0.0f, 1.0f, false}, {0.0099f, 1.0f, false}, {0.01f, 1.0f, true}, {-0.01f, 1.0f, true}, {0.0f, 0.9f, true}};
        for (auto const& c : cases) {
            // Clears what the steps above left behind, such as the colour tool's 0.25, which would
            // enable the button in the first case.
            for (int i = 0; i < eOPTIMIZE_STEPS; ++i)
                p.tool(i).fOffset = p.tool(i).fTrend = 0.0f;
            p.tool(eOPTIMIZE_SHARPEN).fTrend = c.trend;
            p.dock->m_pOptimizeOpacitySlider->SetValueF(c.opacity);
            // Writing the fields directly updates no control, so the button's state is computed by
            // an explicit call.
            p.dock->EnableOptimizerResetButton();
            QCOMPARE(p.dock->m_pOptimizeResetButton->isEnabled(), c.enabled);
        }
    }

    void batchKeepsAndRestores()
    {
        SPanel p;
        // Switched off before its offset is written, so the kept state holds both an off switch
        // and an offset of 0.3.
        p.tool(eOPTIMIZE_GAMMA).pButton->click(); // off
        p.tool(eOPTIMIZE_GAMMA).fOffset = 0.3f;
        p.tool(eOPTIMIZE_SHARPEN).fTrend = -0.2f;
        p.dock->RememberOptimizerForBatchProcessing();
        // Changes the switches twice and one trend after the state was kept, so that the checks
        // below can pass only if the values were brought back.
        p.dock->SetAllOptimizerButtonsActive();
        p.tool(eOPTIMIZE_SHARPEN).fTrend = 0.6f;
        p.dock->SetAllOptimizerButtonsInActive();
        p.dock->RecoverOptimizerForBatchProcessing();
        // The kept state had gamma as the one tool off; the last call before the restore had
        // switched off all of them.
        for (int i = 0; i < eOPTIMIZE_STEPS; ++i)
            QCOMPARE(p.tool(i).pButton->isChecked(), i != eOPTIMIZE_GAMMA);
        QCOMPARE(p.tool(eOPTIMIZE_GAMMA).fOffset, 0.3f);
        QCOMPARE(p.tool(eOPTIMIZE_SHARPEN).fTrend, -0.2f);
        // The restore has to bring the sliders' visibility along with the switches.
        QVERIFY(p.tool(eOPTIMIZE_GAMMA).pSlider->isHidden());
        QVERIFY(p.dock->m_pOptimizeAllActiveButton->isChecked());
    }

    // Every save records the switched-on tools; the trends follow, the offsets do not.
    void savesTeachTheTrends()
    {
        SPanel p;
        p.tool(eOPTIMIZE_DENOISE).pButton->click(); // off: records nothing
        p.tool(eOPTIMIZE_GAMMA).fOffset = 0.2f;
        // Trends are stored as whole hundredths, cut towards zero: -0.019 is written as -1 and
        // read back as -0.01.
        p.tool(eOPTIMIZE_CONTRAST).fOffset = -0.019f;
        p.dock->OptimizerDataToSettings();
        p.tool(eOPTIMIZE_GAMMA).fOffset = 0.4f;
        // The second save adds a record and leaves the first: gamma then has the records 0 with
        // 0.2 and 1 with 0.4, and an amount of 2.
        p.dock->OptimizerDataToSettings();
        QSettings file(p.home.UserFile(QStringLiteral("optimizer.ini")), QSettings::IniFormat);
        QVERIFY(!file.contains(QStringLiteral("DeNoise/amount")));
        QCOMPARE(file.value(QStringLiteral("Gamma/amount")).toInt(), 2);
        QCOMPARE(file.value(QStringLiteral("Contrast/0/trend")).toInt(), -1);
        // The stamp is the clock in seconds; the bound rules out a missing or zero value.
        QVERIFY(file.value(QStringLiteral("Gamma/1/timestamp")).toUInt() > 1700000000u);
        // A save leaves the file's trend on the tool; the offset stays.
        QCOMPARE(p.tool(eOPTIMIZE_GAMMA).fTrend, p.dock->GetSingleTrendFromSettings(QStringLiteral("Gamma")));
        QCOMPARE(p.tool(eOPTIMIZE_GAMMA).fOffset, 0.4f);
        // Two saves in the same second weigh alike: the trend is their mean. The
        // stamps are made equal, as a busy machine may put the saves a second apart.
        {
            // The scope makes the QSettings object write its change back before the trend is read
            // again.
            QSettings same(p.home.UserFile(QStringLiteral("optimizer.ini")), QSettings::IniFormat);
            same.setValue(QStringLiteral("Gamma/1/timestamp"), same.value(QStringLiteral("Gamma/0/timestamp")));
        }
        // With equal stamps, (0.2 + 0.4) / 2 = 0.3. Contrast was saved twice with the same -0.01,
        // so its mean is that value whatever the weights.
        QVERIFY(std::abs(p.dock->GetSingleTrendFromSettings(QStringLiteral("Gamma")) - 0.3f) < 1e-5f);
        QCOMPARE(p.dock->GetSingleTrendFromSettings(QStringLiteral("Contrast")), -0.01f);

        // A new dock starts every tool from its trend.
        std::unique_ptr<HDRPostProcessingDockWidget> next = MakeQuietDock();
        // The new dock shares the home of `p`, so it finds the trends just saved; the learned
        // value becomes its starting offset.
        QVERIFY(std::abs(next->m_aOptimizerTools[eOPTIMIZE_GAMMA].fOffset - 0.3f) < 1e-5f);
        QVERIFY(next->m_pOptimizeResetButton->isEnabled());

        // The reset asks first: "Nein" keeps everything, "Ja" deletes the file and the trends.
        for (const char* answer : {"Nein", "Ja"}) {
            // The click further down blocks in the question, so the poll that answers it must
            // already be running.
            auto poll = OnModal([answer](QWidget* box) {
                if (QPushButton* b = ButtonWithText(box, QString::fromUtf8(answer)))
                    b->click();
            });
            next->m_pOptimizeResetButton->click();
            StopPoll(poll);
            const bool kept = QByteArray(answer) == "Nein";
            QCOMPARE(QFile::exists(p.home.UserFile(QStringLiteral("optimizer.ini"))), kept);
            QCOMPARE(next->m_aOptimizerTools[eOPTIMIZE_GAMMA].fTrend == 0.0f, !kept);
        }
        // Deleting the trends also clears the offset of 0.3 the dock started with, which puts the
        // slider back to 50.
        QVERIFY(!next->m_pOptimizeResetButton->isEnabled());
        QCOMPARE(next->m_aOptimizerTools[eOPTIMIZE_GAMMA].pSlider->GetValueInt(), 50);
    }

    // Anything but the program's own trend file is neither read (a FIFO would
    // block the dock's construction for ever) nor replaced by a save's record.
    void strayTrendFileIsLeftAlone_data() { AddStrayRows(); }
    void strayTrendFileIsLeftAlone()
    {
        QFETCH(EStray, kind);
        // SPanel is not used here, as it builds the dock together with the home and leaves no
        // moment to plant the stray in between.
        TemporaryHome home;
        const QString path = home.UserFile(QStringLiteral("optimizer.ini"));
        // The stray needs its parent folder, which a new home may not have yet.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(MakeStray(path, kind));
        // Construction is the read half of the test: it has to return and leave the trend at zero.
        std::unique_ptr<HDRPostProcessingDockWidget> dock = MakeQuietDock();
        QCOMPARE(dock->m_aOptimizerTools[eOPTIMIZE_GAMMA].fTrend, 0.0f);
        // A nonzero offset on a switched-on tool is what a save would record, so the call below
        // has something to write.
        dock->m_aOptimizerTools[eOPTIMIZE_GAMMA].fOffset = 0.4f;
        dock->OptimizerDataToSettings();
        QCOMPARE(dock->GetSingleTrendFromSettings(QStringLiteral("Gamma")), 0.0f);
        QVERIFY(IsStillStray(path, kind));
    }

    // A project keeps opacity, switches, offsets and type, but no learned trend.
    void projectKeepsThePanel()
    {
        SPanel p;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.ini"));
        p.dock->m_pOptimizeOpacitySlider->SetValueF(0.4f);
        p.tool(eOPTIMIZE_CONTRAST).fOffset = -0.3f;
        // Differs from the offset, so a loaded dock that took the trend by mistake would show 0.2
        // instead of 0.
        p.tool(eOPTIMIZE_CONTRAST).fTrend = 0.2f;
        p.tool(eOPTIMIZE_SHARPEN).pButton->click();
        p.dock->m_pOptimizeTypComboBox->SetCurrentIndex(7, true);
        {
            // The object is destroyed at the end of this scope, which writes the file before the
            // second dock loads it.
            QSettings s(path, QSettings::IniFormat);
            p.dock->SaveProject(s, QString());
        }
        std::unique_ptr<HDRPostProcessingDockWidget> next = MakeQuietDock();
        QSettings s(path, QSettings::IniFormat);
        next->LoadProject(s, QString());
        QCOMPARE(next->m_pOptimizeOpacitySlider->GetValueInt(), 40);
        // The offset was -0.3, so the sum has to be close to zero.
        QVERIFY(std::abs(next->m_aOptimizerTools[eOPTIMIZE_CONTRAST].fOffset + 0.3f) < 1e-6f);
        QCOMPARE(next->m_aOptimizerTools[eOPTIMIZE_CONTRAST].fTrend, 0.0f);
        QVERIFY(!next->m_aOptimizerTools[eOPTIMIZE_SHARPEN].pButton->isChecked());
        // Loading has to apply a switch in full: the tool is off and its slider hidden, as after a
        // click.
        QVERIFY(next->m_aOptimizerTools[eOPTIMIZE_SHARPEN].pSlider->isHidden());
        QCOMPARE(next->m_pOptimizeTypComboBox->currentIndex(), 7);
        QVERIFY(next->m_pOptimizeResetButton->isEnabled());
    }

    void typeBrowser()
    {
        // The browser test uses a dock that belongs to a main window, unlike SPanel's.
        SQuietWindow quiet;
        HDRPostProcessingDockWidget* dock = quiet.window->PostProcessingDockWidget();
        GUI::CComboBox* combo = dock->m_pOptimizeTypComboBox;
        // Type 2 is what the first case later expects the browser to mark as current.
        combo->SetCurrentIndex(2, true);

        // Tonal value off: the question comes; "Nein" leaves everything as it was.
        dock->m_aOptimizerTools[eOPTIMIZE_GAMMA].pButton->click();
        bool browserShown = false;
        // Runs for any modal widget, so it would also notice the browser opening. The flag stays
        // set once it has been seen.
        auto poll = OnModal([&](QWidget* w) {
            browserShown = browserShown || qobject_cast<HDRAlgorithmBrowser*>(w);
            if (QPushButton* no = ButtonWithText(w, QStringLiteral("Nein")))
                no->click();
        });
        // Returns after the question has been declined, so the poll can be stopped right after it.
        dock->optimizeTypBrowserButtonClicked();
        StopPoll(poll);
        QVERIFY(!browserShown);
        QVERIFY(!dock->m_aOptimizerTools[eOPTIMIZE_GAMMA].pButton->isChecked());

        // The cases build on each other: the first changes the type from 2 to 5, so the second
        // starts with 5 as reference and keeps it when the browser is rejected.
        const struct {
            const char* what;
            std::function<void(HDRAlgorithmBrowser*)> answer;
            int type;
            int reference; // the type current before
        } cases[] = {
            {"choice",
             [](HDRAlgorithmBrowser* b) {
                 // The choice is made by setting the image number and closing; 5 becomes the
                 // combo's index.
                 b->m_iSelectedImage = 5;
                 b->close();
             },
             5, 2},
            {"no choice", [](HDRAlgorithmBrowser* b) { b->reject(); }, 5, 5},
        };
        for (auto const& c : cases) {
            QStringList captions;
            // Both start values would fail the checks below, so a browser that never opened cannot
            // pass unnoticed.
            int reference = -1;
            bool pass1WhileBrowsing = true;
            // Answers "Ja" to the question (first case only) and then the browser.
            QTimer answer;
            // The lambda refers to the locals above; they are declared before the timer and so
            // outlive it.
            connect(&answer, &QTimer::timeout, [&] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w || !w->isVisible())
                    return;
                // The question and the browser appear one after the other, so they are handled on
                // different ticks. In the second case the tonal tool is already on and the browser
                // comes directly.
                if (QPushButton* yes = ButtonWithText(w, QStringLiteral("Ja"))) {
                    yes->click();
                } else if (auto* b = qobject_cast<HDRAlgorithmBrowser*>(w)) {
                    reference = b->m_iReferenceImage;
                    // Everything is read before the answer closes the browser. As that happens in
                    // the same tick, the captions are gathered once.
                    for (int i = 0; i < b->m_iImageAmount; ++i)
                        captions << b->Caption(i);
                    // The optimiser's pass 1 has to be suspended while the browser is open and to
                    // run again after it, which the checks below compare.
                    pass1WhileBrowsing = dock->IsOptimizerPass1Active();
                    c.answer(b);
                }
            });
            answer.start(10);
            {
                StdoutCapture out;
                dock->optimizeTypBrowserButtonClicked();
            }
            answer.stop();
            // One caption per entry of the type combo box, which freshStart counts as 12.
            QCOMPARE(captions.size(), 12);
            QCOMPARE(captions.first(), QStringLiteral("Optimierungstyp: natürlich"));
            QVERIFY2(combo->currentIndex() == c.type, c.what);
            QVERIFY(!pass1WhileBrowsing);
            QVERIFY(dock->IsOptimizerPass1Active());
            // Answering "Ja" switched the tonal tool on, and it stays on after the browser has
            // closed.
            QVERIFY(dock->m_aOptimizerTools[eOPTIMIZE_GAMMA].pButton->isChecked());
            QCOMPARE(reference, c.reference);
        }
    }
};
ZO_REGISTER_TEST(OptimizerPanelTest)
#include "optimizerpanel_test.moc"
