// The loop behind every browser button: what it applies in which order, what the
// browser gets, and what is put back on each way out, including a failure.
#include "VX_settings.h"
#include "dockfixture.h"
#include "hdralgorithmbrowser.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrvariantrunner.h"
#include "modalhelpers.h"
#include "options.h"
#include "testregistry.h"

#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace
{
// What a run saw: the applied variants in order, the generation display during
// the renders and during browsing, the restores.
struct SRecord {
    QList<int> applied;
    // Each of these two lists gets one entry per recorded apply, including the one for a chosen
    // variant after browsing.
    QList<int> generationWhileApplying;
    QList<bool> previewModeWhileApplying;
    int restores = 0;
};

// The callbacks hold rec by reference, so it must outlive the returned run. The default throwAt of
// -1 matches no variant.
SVariantRun Run(SRecord& rec, int count, int reference, int throwAt = -1)
{
    SVariantRun run;
    run.iCount = count;
    run.iReference = reference;
    run.apply = [&rec, throwAt](int i) {
        // Thrown before anything is recorded, so the failing variant does not appear in applied.
        if (i == throwAt)
            throw std::runtime_error("render failed");
        rec.applied << i;
        rec.generationWhileApplying << VX_UI_GetShowPreviewGenerationMode();
        rec.previewModeWhileApplying << COptions::getInstance()->m_bPreviewMode;
        // Variant 1 is recorded although it reports failure; the loop goes on and the variant
        // keeps its slot in the browser.
        return i != 1; // variant 1 fails to render
    };
    // The empty caption of variant 2 must reach the browser as it is, without shifting the others.
    run.caption = [](int i) { return i == 2 ? QString() : QStringLiteral("Variante %1").arg(i); };
    run.restore = [&rec] { ++rec.restores; };
    return run;
}
} // namespace

class VariantRunnerTest : public QObject
{
    Q_OBJECT
private slots:
    void answersReachTheCaller()
    {
        SQuietWindow quiet;
        HDRAlgorithmBrowser* browser = quiet.window->AlgorithmBrowser();
        const struct {
            const char* what;
            std::function<void(HDRAlgorithmBrowser*)> answer;
            int result;
            // A choice is applied once more after the four renders, since the last one rendered
            // need not be the chosen one. It needs no restore; closing without a choice does.
            // Closing by the program does neither and returns -2.
            QList<int> applied; // after the four renders
            int restores;
        } cases[] = {
            {"choice",
             [](HDRAlgorithmBrowser* b) {
                 // Sets the selection directly in place of a click on a picture.
                 b->m_iSelectedImage = 3;
                 b->close();
             },
             3,
             {3},
             0},
            {"closed without a choice", [](HDRAlgorithmBrowser* b) { b->ExitButton()->click(); }, -1, {}, 1},
            {"closed by the program", [](HDRAlgorithmBrowser* b) { b->CloseControlled(); }, -2, {}, 0},
        };
        for (auto const& c : cases) {
            SRecord rec;
            // Start values that no run produces, so the checks below also prove that the callback
            // ran.
            int reference = -99, amount = -1, generationWhileBrowsing = -1;
            QStringList captions;
            auto poll = OnModal([&](QWidget* w) {
                auto* b = qobject_cast<HDRAlgorithmBrowser*>(w);
                // Other modal widgets are left alone; the poll waits for the browser.
                if (!b)
                    return;
                reference = b->m_iReferenceImage;
                amount = b->m_iImageAmount;
                generationWhileBrowsing = VX_UI_GetShowPreviewGenerationMode();
                for (int i = 0; i < amount; ++i)
                    captions << b->Caption(i);
                // Comes last because it closes the browser, after which its contents are gone.
                c.answer(b);
            });
            int result = 0;
            {
                StdoutCapture out;
                // Does not return until the poll has answered the browser.
                result = RunVariantBrowser(quiet.window->PostProcessingDockWidget(), Run(rec, 4, 2));
                QVERIFY(out.Text().contains(QLatin1String("Create Images: ")));
            }
            StopPoll(poll);
            QVERIFY2(result == c.result, c.what);
            QCOMPARE(rec.applied, (QList<int>{0, 1, 2, 3} + c.applied));
            // The generation display is on while rendering, and already off again when the browser
            // opens.
            QCOMPARE(rec.generationWhileApplying.first(), 1);
            QCOMPARE(generationWhileBrowsing, 0);
            QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
            QCOMPARE(reference, 2);
            QCOMPARE(amount, 4);
            QCOMPARE(captions, (QStringList{"Variante 0", "Variante 1", QString(), "Variante 3"}));
            QVERIFY2(rec.restores == c.restores, c.what);
            // Once the run is over the browser holds no picture of it.
            for (int i = 0; i < 4; ++i)
                QVERIFY(!browser->HasPicture(i));
        }
    }

    // A render that throws: the input is unlocked again, preview mode and the
    // state from before the run return, and no browser is shown.
    void failureMidLoopPutsEverythingBack()
    {
        SQuietWindow quiet;
        HDRImagePreview* preview = quiet.window->ImagePreview();
        QVERIFY(preview && preview->m_pPreviewModeButton);
        COptions* options = COptions::getInstance();
        // Starts from preview mode off, so that the renders in preview mode and the return to full
        // size can be told apart.
        if (options->m_bPreviewMode)
            preview->m_pPreviewModeButton->toggle();
        QVERIFY(!options->m_bPreviewMode);

        SRecord rec;
        bool browserShown = false;
        auto poll = OnModal([&](QWidget* w) {
            browserShown = true;
            w->close();
        });
        bool thrown = false;
        try {
            StdoutCapture quietOut;
            RunVariantBrowser(nullptr, Run(rec, 5, 0, 3));
        } catch (std::runtime_error const&) {
            thrown = true;
        }
        // A browser that came up late would still be found by the poll in this time.
        QTest::qWait(30);
        StopPoll(poll);
        QVERIFY(thrown);
        QVERIFY(!browserShown);
        // Variant 3 threw and variant 4 was not reached.
        QCOMPARE(rec.applied, (QList<int>{0, 1, 2}));
        // Rendered at preview size, and put back.
        QCOMPARE(rec.previewModeWhileApplying, (QList<bool>{true, true, true}));
        QVERIFY(!options->m_bPreviewMode);
        QCOMPARE(VX_UI_GetShowPreviewGenerationMode(), 0);
        QCOMPARE(rec.restores, 1);
        // The three pictures rendered before the failure are released as well.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!quiet.window->AlgorithmBrowser()->HasPicture(i));
        // Preview mode is off at this point, so the toggle leaves it on.
        preview->m_pPreviewModeButton->toggle();
    }

    void nothingToBrowse()
    {
        SQuietWindow quiet;
        SRecord rec;
        // An empty run gives the same -1 as closing without a choice, but calls no restore because
        // nothing was applied.
        QCOMPARE(RunVariantBrowser(nullptr, Run(rec, 0, 0)), -1);
        QVERIFY(rec.applied.isEmpty());
        QCOMPARE(rec.restores, 0);
    }
};
ZO_REGISTER_TEST(VariantRunnerTest)
#include "variantrunner_test.moc"
