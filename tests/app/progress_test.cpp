/*
 * Drives long-operation progress reporting from the reporting calls through to the window. A test
 * builds an HDRProgressThread on the GUI thread, opens categories, reports through the static
 * functions or C_AddMessage, and then serves events, because the window receives the reports
 * queued. The current object is shared through s_pInstance, so a progress has to be destroyed
 * before its test returns; cleanup() checks this. The selected display mode is shared too and is
 * set back before each test. Timing tests replace real time with a TestClock that the engine bands
 * advance, so g_pClock must be set before a band runs.
 */
#include "../widgets/testclock.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "kernelthreads.h"
#include "testregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Long enough that the window never appears during a test that does not wait for it.
constexpr unsigned kNoShow = 100000;

// Counts show events of a window.
class ShowWatcher : public QObject
{
public:
    // Show events sent before this point are not counted, so a test installs the watcher before
    // the window can appear.
    explicit ShowWatcher(QWidget* w) { w->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter sees the event before the window does. Returning false below passes it on, so
        // watching does not change how the window behaves.
        if (e->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// Empty blocks are skipped because a text document without content still holds one block. An
// untouched log therefore gives an empty list.
QStringList LogLines(QTextEdit* log)
{
    QStringList lines;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            lines << b.text();
    return lines;
}

// Takes the colour from the first fragment of the first block whose plain text equals the
// argument. Without such a line the result is an invalid QColor, which equals none of the expected
// colours, so a missing line fails the comparison too.
QColor LineColour(QTextEdit* log, const QString& text)
{
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        if (b.text() == text)
            return b.begin().fragment().charFormat().foreground().color();
    return {};
}

// Engine bands of the slow operation below: each takes 20 ms on the test's
// clock and reports a text line and a fraction of category 6 from the pool
// thread it runs on.
std::atomic<int> g_bandsDone{0};
// A plain int is enough: it is written before the bands are dispatched and the bands just read it.
int g_bandsTotal = 1;
TestClock* g_pClock = nullptr;
void SlowBand(TaskFuncParams)
{
    // The clock moves before the progress thread is woken. In the reverse order the thread could
    // read the old time and go back to waiting.
    g_pClock->Advance(20);
    if (HDRProgressThread* progress = HDRProgressThread::s_pInstance)
        progress->ClockAdvanced();
    // The atomic increment gives each band its own count. With 160 bands the reported fractions
    // are 1/160, 2/160 and so on up to 1. Bands may still report out of order, which the category
    // has to absorb because its fraction does not go back.
    const int done = ++g_bandsDone;
    HDRProgressThread::AddMessage(6, QStringLiteral("band"), 0, float(done) / float(g_bandsTotal));
}

// A long engine operation: row bands on the task pool, progress of category 5
// through C_AddMessage after every block.
void RunSlowEngineOperation(int blocks)
{
    // Held until the function returns, so the globals set below and the whole dispatch lie under
    // one lock.
    const VX_EngineLock entryPoint(VX_EngineMutex()); // as an engine entry point holds it
    const int tasksPerBlock = 4;
    g_bandsDone = 0;
    // Must be set before the dispatch, as the bands divide by it. 40 blocks of 4 tasks make 160
    // bands, 2 blocks make 8.
    g_bandsTotal = blocks * tasksPerBlock;
    // These three globals steer the block reports: they go to category 5 and cover its whole
    // range, starting at 0 with a span of 1.
    category = 5;
    progressstart = 0.0f;
    progressdelta = 1.0f;
    TaskFuncParams tp{};
    tp.x1 = 1;
    // The row count grows with the thread count, while the number of bands stays blocks *
    // tasksPerBlock on any machine. The tests rely on exactly that number.
    VX_DispatchBlocked(&SlowBand, tp, blocks * VX_idealThreadCount * 64, tasksPerBlock);
}
} // namespace

class ProgressTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRMainWindow> m_main;
    // Built with a pointer to the main window, so it has to be destroyed first, as
    // cleanupTestCase() does.
    std::unique_ptr<HDROptionsWindow> m_options;

    // Goes through the combo box, as a user's choice would. Index 0 turns the display off, 1 and 2
    // stand for fixed delays of 500 and 1000 ms, and 3 uses the delay the caller passes.
    void SetDisplay(int index) { m_options->m_pProgressBarComboBox->setCurrentIndex(index); }

private slots:
    void initTestCase()
    {
        m_main = std::make_unique<HDRMainWindow>();
        m_options = std::make_unique<HDROptionsWindow>(m_main.get());
    }
    // Several tests leave another mode selected, so the one that honours the caller's delay is put
    // back before each test.
    void init() { SetDisplay(3); }
    void cleanup() { QVERIFY(HDRProgressThread::s_pInstance == nullptr); }
    void cleanupTestCase()
    {
        m_options.reset();
        m_main.reset();
    }

    // Engine threads learn the display mode from an atomic, never from the widget.
    void displayModeReachesOtherThreads()
    {
        for (int mode : {0, 1, 2, 3}) {
            SetDisplay(mode);
            // Both variables start with values that cannot pass: the opposite of the GUI thread's
            // answer, and a mode that does not exist. A thread that wrote nothing would fail the
            // checks.
            bool off = !HDRProgressThread::IsProgressDisplayOff();
            int seen = -2;
            std::thread engine([&] {
                off = HDRProgressThread::IsProgressDisplayOff();
                seen = HDROptionsWindow::ProgressDisplayMode();
            });
            // Joining orders the thread's writes before the reads below, so plain variables
            // suffice.
            engine.join();
            QCOMPARE(off, mode == 0);
            QCOMPARE(seen, mode);
        }
    }

    void categoryWeights()
    {
        // Runs past 34, the highest id with a weight of its own, to show that other ids fall back
        // to 1.
        for (unsigned id = 0; id <= 40; ++id) {
            float expected = 1.0f;
            if (id == 3 || id == 12 || id == 32)
                expected = 0.5f;
            else if (id == 33)
                expected = 1.5f;
            else if (id == 34)
                expected = 3.0f;
            QCOMPARE(HDRProgressThread::GetCategoryWeight(id), expected);
        }
    }

    void overallFraction()
    {
        struct Report {
            unsigned category;
            float fraction;
        };
        struct Case {
            const char* name;
            unsigned expected;
            std::vector<unsigned> open;
            std::vector<Report> reports;
            float overall;
        };
        // The overall value is the weighted sum of the fractions divided by the total weight,
        // where an expected but unopened category adds weight 1. Category 3 complete beside one
        // unopened gives 0.5 / (0.5 + 1) = 1/3. Categories 34 and 5 give 3 * 1 / (3 + 1) = 0.75.
        // If more categories are open than expected, the open ones count: 1 / (1 + 1) = 0.5.
        const Case cases[] = {
            {"expected category not opened counts as empty", 1, {}, {}, 0.0f},
            {"nothing expected, nothing open", 0, {}, {}, 0.0f},
            {"half-weight category beside an unopened one", 2, {3}, {{3, 1.0f}}, 0.5f / 1.5f},
            {"two categories half done", 2, {5, 13}, {{5, 0.5f}, {13, 0.5f}}, 0.5f},
            {"weights 3 and 1", 1, {34, 5}, {{34, 1.0f}}, 0.75f},
            {"fraction above one is clamped", 1, {5}, {{5, 2.0f}}, 1.0f},
            {"more opened than expected", 1, {5, 6}, {{5, 1.0f}}, 0.5f},
        };
        for (const Case& c : cases) {
            // Lives for one pass of the loop, so the next case can become the current progress.
            HDRProgressThread progress(c.expected, kNoShow);
            for (unsigned id : c.open)
                HDRProgressThread::OpenCategory(id, false);
            for (const Report& r : c.reports)
                HDRProgressThread::AddMessage(r.category, r.fraction);
            QVERIFY2(qAbs(progress.OverallFraction() - c.overall) < 1e-5f, c.name);
            QCoreApplication::processEvents();
            // The bar moves on received reports, so cases without one have nothing to check. The
            // value is cut, not rounded: 1/3 shows as 33.
            if (!c.reports.empty())
                QVERIFY2(progress.GetWindow()->ProgressBar()->value() == int(c.overall * 100.0f), c.name);
        }
    }

    void categoryFractionsNeverGoBack()
    {
        HDRProgressThread progress(1, kNoShow);
        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::AddMessage(5, QStringLiteral("first"), 0, 0.6f);
        // A lower fraction is ignored but its text is still logged. The call without a fraction
        // and the NaN below leave the 0.6 alone as well; a stored NaN would spoil every later
        // comparison.
        HDRProgressThread::AddMessage(5, QStringLiteral("second"), 0, 0.4f);
        HDRProgressThread::AddMessage(5, QStringLiteral("third"), 0);
        HDRProgressThread::AddMessage(5, std::numeric_limits<float>::quiet_NaN());
        QCOMPARE(progress.GetCategory(5)->fraction, 0.6f);

        // A category that is not open: no line, no fraction, no level.
        HDRProgressThread::AddMessage(20, QStringLiteral("lost"), 1, 1.0f);
        QVERIFY(progress.GetCategory(20) == nullptr);
        QCoreApplication::processEvents();
        HDRProgressWindow* w = progress.GetWindow();
        QCOMPARE(LogLines(w->Log()), (QStringList{"first", "second", "third"}));
        // The lost message had level 1, so a maximum of 0 shows that it did not reach the window
        // by another way.
        QCOMPARE(w->GetMaxLevel(), 0u);
        QCOMPARE(w->ProgressBar()->value(), 60);
    }

    void lockedCategoryKeepsInnerOnesOut()
    {
        HDRProgressThread progress(1, kNoShow);
        // The second argument locks the progress to this category: the later OpenCategory(3)
        // creates nothing, so inner operations cannot add their own share to the total.
        HDRProgressThread::OpenCategory(11, true);
        HDRProgressThread::OpenCategory(3, false);
        QVERIFY(progress.GetCategory(11) != nullptr);
        QVERIFY(progress.GetCategory(3) == nullptr);
    }

    void generalNoticesReachTheLog()
    {
        QTimer clicker; // outlives the progress: its end waits for Continue after the error
        HDRProgressThread progress(1, kNoShow);
        // The level 2 message below makes the destructor wait for Continue. Without these repeated
        // clicks the test would hang at its closing brace.
        connect(&clicker, &QTimer::timeout, progress.GetWindow()->ContinueButton(), &QPushButton::click);
        clicker.start(20);
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::AddMessage(1, 0.5f);
        // Category 0 was not opened, yet the text is logged. It must not create a category either,
        // since a further one would change the weights and pull the overall value away from 0.5.
        HDRProgressThread::AddMessage(0, QStringLiteral("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
        QVERIFY(progress.GetCategory(0) == nullptr);
        QCOMPARE(progress.OverallFraction(), 0.5f);
        QCoreApplication::processEvents();
        QCOMPARE(LogLines(progress.GetWindow()->Log()),
                 QStringList{"Es steht nicht genügend Arbeitsspeicher zur Verfügung."});
        QCOMPARE(progress.GetWindow()->ProgressBar()->value(), 50);
        // An error of a category the operation did not open (a writer's own) is
        // logged too, still without a fraction or a category of its own.
        HDRProgressThread::AddMessage(9, QStringLiteral("Dateifehler: x.jpg"), 2, 1.0f);
        QVERIFY(progress.GetCategory(9) == nullptr);
        QCOMPARE(progress.OverallFraction(), 0.5f);
        QCoreApplication::processEvents();
        QCOMPARE(LogLines(progress.GetWindow()->Log()).value(1), QStringLiteral("Dateifehler: x.jpg"));
        // Compare categoryFractionsNeverGoBack(), where a level 1 message of an unopened category
        // is dropped: here level 2 gets the message through and raises the maximum.
        QCOMPARE(progress.GetWindow()->GetMaxLevel(), 2u);
    }

    void displayOffCreatesNothingButEngineProgressMoves()
    {
        SetDisplay(0);
        // Clears what earlier tests left behind, so that the 0.42 read below can come just from
        // this test's report.
        VX_UI_ResetGlobalCalculationProgress();
        {
            // Delay 0 would show the window at once in mode 3, so the null window here results
            // from the display mode.
            HDRProgressThread progress(1, 0);
            QVERIFY(HDRProgressThread::s_pInstance == nullptr);
            QVERIFY(progress.GetWindow() == nullptr);
            QVERIFY(!progress.isRunning());
            HDRProgressThread::OpenCategory(5, false);
            // An error, but with no progress running there is nothing to keep open: the block ends
            // without anyone pressing Continue.
            HDRProgressThread::AddMessage(5, QStringLiteral("x"), 2, 0.5f);
            HDRProgressThread::SetTitle(QStringLiteral("t"));
            C_AddMessage(5, 0.42f);
            QCOMPARE(VX_UI_GetGlobalCalculationProgress(), 0.42f);
        }
        QVERIFY(HDRProgressThread::s_pInstance == nullptr);
    }

    void displaySwitchedOffDuringOperationStillEnds()
    {
        // Created with new so that the moment of destruction is explicit and falls after the mode
        // change.
        auto* progress = new HDRProgressThread(1, kNoShow);
        QVERIFY(progress->isRunning());
        // From here on the mode says off while a thread is still running. The destructor has to
        // stop that thread regardless of the current mode.
        SetDisplay(0);
        delete progress; // must neither hang nor leave a dangling current object
        QVERIFY(HDRProgressThread::s_pInstance == nullptr);
    }

    void engineReportsFollowTheirCategory()
    {
        HDRProgressThread progress(1, kNoShow);
        HDRProgressThread::OpenCategory(5, false);
        VX_UI_ResetGlobalCalculationProgress();
        // Category -1 moves the engine's global value but no category, so category 5 stays at 0.
        // Naming category 5 afterwards moves that one.
        C_AddMessage(-1, 0.9f);
        QCOMPARE(progress.GetCategory(5)->fraction, 0.0f);
        QCOMPARE(VX_UI_GetGlobalCalculationProgress(), 0.9f);
        C_AddMessage(5, 0.3f);
        QCOMPARE(progress.GetCategory(5)->fraction, 0.3f);
    }

    void secondProgressStaysInert()
    {
        HDRProgressThread first(1, kNoShow);
        HDRProgressThread::OpenCategory(5, false);
        // A QPointer turns null when its object is deleted, so the check after the block proves
        // that ending the second progress left the first one's window alone.
        QPointer<HDRProgressWindow> window = first.GetWindow();
        {
            HDRProgressThread second(1, 0);
            QVERIFY(HDRProgressThread::s_pInstance == &first);
            QVERIFY(second.GetWindow() == nullptr);
            QVERIFY(!second.isRunning());
            // Reported while the second object exists. The fraction must arrive in the first,
            // which is still the current one.
            HDRProgressThread::AddMessage(5, 0.25f);
        }
        QVERIFY(HDRProgressThread::s_pInstance == &first);
        QVERIFY(first.isRunning());
        QVERIFY(window);
        QCOMPARE(first.GetCategory(5)->fraction, 0.25f);
    }

    void delayFromSetting()
    {
        struct Case {
            int index;
            unsigned callerDelay;
            unsigned delay;
        };
        // Modes 1 and 2 override the caller's 0 with 500 and 1000 ms. Mode 3 passes the caller's
        // value through, even the very long one.
        const Case cases[] = {{1, 0, 500}, {2, 0, 1000}, {3, 1000, 1000}, {3, kNoShow, kNoShow}};
        for (const Case& c : cases) {
            SetDisplay(c.index);
            HDRProgressThread progress(1, c.callerDelay);
            QCOMPARE(progress.GetDelay(), c.delay);
        }
    }

    void zeroDelayShowsWindowAtOnce()
    {
        HDRProgressThread progress(1, QStringLiteral("Fortschritt"), 0);
        // Checked without serving events first: with delay 0 the constructor itself shows the
        // window instead of leaving that to the thread.
        QVERIFY(progress.GetWindow()->isVisible());
        QVERIFY(!progress.GetWindow()->WaitLabel()->isHidden());
        HDRProgressThread::SetTitle(QStringLiteral("Bildausrichtung"));
        QCoreApplication::processEvents();
        // The title set later is appended to the constructor's title after a space; it does not
        // replace it.
        QCOMPARE(progress.GetWindow()->windowTitle(), QStringLiteral("Fortschritt Bildausrichtung"));
    }

    // A worker runs an engine operation whose bands report from the pool
    // threads; the window appears only after the chosen delay and goes at the end.
    void engineOperationOnWorkerShowsDelayedWindow()
    {
        SetDisplay(1);
        TestClock clock;
        g_pClock = &clock;
        // Also runs when a failed check returns early. The clock and this guard are declared
        // before the progress, so the progress is destroyed first and the clock outlives the
        // thread that reads it.
        const auto unset = qScopeGuard([] { g_pClock = nullptr; });
        const double start = clock.NowMs();
        auto progress = std::make_unique<HDRProgressThread>(2, 0);
        QCOMPARE(progress->GetDelay(), 500u);
        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::OpenCategory(6, false);
        QPointer<HDRProgressWindow> window = progress->GetWindow();
        ShowWatcher watcher(window);
        // When the thread decides to show the window, on the test's clock.
        std::atomic<double> showAsked{-1.0};
        // The direct connection runs the lambda on the emitting thread at the moment of the
        // decision. Queued to the GUI thread, it would read the clock later, when the bands may
        // have moved it on. This is why showAsked is atomic.
        connect(
            progress.get(), &HDRProgressThread::showWindow, this, [&] { showAsked = clock.NowMs() - start; },
            Qt::DirectConnection);

        // Direct connections run on the thread that emits, and reports come from several pool
        // threads, so the vector needs a lock.
        std::mutex recordLock;
        std::vector<float> overall;
        connect(
            progress.get(), &HDRProgressThread::sendMessage, this,
            [&](SMessage, f32 f) {
                std::lock_guard<std::mutex> l(recordLock);
                overall.push_back(f);
            },
            Qt::DirectConnection);

        std::atomic<bool> done{false};
        std::thread worker([&] {
            RunSlowEngineOperation(40);
            done = true;
        });
        // The GUI thread keeps serving events while the worker runs, so queued show requests and
        // reports can arrive. A bare join would hold them back until the end.
        while (!done)
            QTest::qWait(10);
        worker.join();
        QCOMPARE(clock.NowMs() - start, 160 * 20.0); // far past the delay

        QTRY_COMPARE_WITH_TIMEOUT(watcher.shows, 1, 60000);
        QVERIFY2(showAsked >= 500.0, qPrintable(QString::number(showAsked.load())));
        QVERIFY(window->isVisible());
        QCOMPARE(progress->GetCategory(5)->fraction, 1.0f);
        QCOMPARE(progress->GetCategory(6)->fraction, 1.0f);
        // The reports reach the window queued: the last ones may still be on their way when it shows.
        QTRY_COMPARE_WITH_TIMEOUT(window->ProgressBar()->value(), 100, 10000);
        // One line per band; the block reports of category 5 carry no text and add none.
        QTRY_COMPARE_WITH_TIMEOUT(LogLines(window->Log()).size(), 160, 10000);
        {
            std::lock_guard<std::mutex> l(recordLock);
            // 160 band reports and 40 block reports, one signal each. Their order between threads
            // is open, but the overall value must not drop from one signal to the next.
            QCOMPARE(int(overall.size()), 160 + 40);
            for (size_t i = 1; i < overall.size(); ++i)
                QVERIFY2(overall[i] >= overall[i - 1], "overall progress went back");
        }

        progress.reset();
        // Ending the progress hides the window at once and deletes it a little later, so the
        // pointer is given time to clear.
        QVERIFY(!window || window->isHidden());
        QTRY_VERIFY(!window);
        QCOMPARE(watcher.shows, 1);
    }

    // The run asks for its window from its own thread, queued; when it does so
    // while the run is being ended, the show arrives after the window was
    // hidden. It must not put an empty application-modal window in front of
    // the next window (the history browser stayed blocked behind one).
    void showQueuedJustBeforeTheEndStaysHidden()
    {
        auto progress = std::make_unique<HDRProgressThread>(1, kNoShow);
        QPointer<HDRProgressWindow> window = progress->GetWindow();
        QVERIFY(window);
        progress.reset();
        // The window must still exist here, hidden and awaiting its deletion, or the late show
        // below would have no target.
        QVERIFY(window);
        // Posts the same kind of queued show request that the run would have left behind;
        // processEvents() then delivers it to the ended window.
        QMetaObject::invokeMethod(window, qOverload<>(&QWidget::show), Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(!window || window->isHidden());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_VERIFY(!window);
    }

    void shortOperationNeverShowsWindow()
    {
        SetDisplay(1);
        TestClock clock;
        g_pClock = &clock;
        const auto unset = qScopeGuard([] { g_pClock = nullptr; });
        auto progress = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressThread::OpenCategory(5, false);
        ShowWatcher watcher(progress->GetWindow());
        // Counts the requests apart from the show events. A request made just before the end is
        // suppressed on the window, so the watcher alone would not notice it.
        std::atomic<int> showAsked{0};
        connect(
            progress.get(), &HDRProgressThread::showWindow, this, [&] { ++showAsked; }, Qt::DirectConnection);
        std::thread worker([] { RunSlowEngineOperation(2); });
        worker.join();
        // 8 bands of 20 ms: the operation ends 160 ms into the 500 ms delay.
        QCOMPARE(g_bandsDone.load(), 8);
        // The waiting thread reads the clock again when woken, and has not
        // decided to show the window meanwhile.
        const int reads = clock.Reads();
        // The comma expression wakes the thread on each attempt and then checks whether it has
        // read the clock since. A new read proves that it saw the final 160 ms and chose to go on
        // waiting.
        QTRY_VERIFY_WITH_TIMEOUT((progress->ClockAdvanced(), clock.Reads() > reads), 60000);
        QCoreApplication::processEvents();
        progress.reset();
        // Serves events once more after the end, so a show still in the queue would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(showAsked.load(), 0);
        QCOMPARE(watcher.shows, 0);
    }

    // Errors keep the window with its log until Continue; warnings do not.
    void endWaitsForContinueOnlyAfterErrors()
    {
        struct Case {
            unsigned level;
            bool waits;
        };
        // The cases put the limit at level 2: a higher level such as 7 waits as well.
        const Case cases[] = {{0, false}, {1, false}, {2, true}, {7, true}};
        for (const Case& c : cases) {
            auto progress = std::make_unique<HDRProgressThread>(1, kNoShow);
            HDRProgressThread::OpenCategory(5, false);
            HDRProgressThread::AddMessage(5, QStringLiteral("A"), 0);
            // Reported from another thread right before the end: must still count.
            std::thread([&] { HDRProgressThread::AddMessage(5, QStringLiteral("B"), c.level, 1.0f); }).join();
            HDRProgressWindow* w = progress->GetWindow();

            bool clicked = false;
            bool windowShown = false;
            bool logShown = false;
            // Copied at the moment of the click, because the window and its log do not outlast the
            // progress for long.
            QStringList logAtClick;
            QElapsedTimer sinceStart;
            sinceStart.start();
            QTimer clicker;
            // Runs inside progress.reset(), whose wait for Continue serves events. If the end does
            // not wait, the button is not offered and clicked stays false.
            connect(&clicker, &QTimer::timeout, w, [&] {
                const bool offered = w->ContinueButton()->isVisible();
                // Give up after a while so a wrong wait fails instead of hanging.
                if (!offered && sinceStart.elapsed() < 60000)
                    return;
                windowShown = w->isVisible();
                logShown = w->Log()->isVisible() && w->WaitLabel()->isHidden();
                logAtClick = LogLines(w->Log());
                clicked = true;
                w->ContinueButton()->click();
                clicker.stop();
            });
            clicker.start(20);
            progress.reset();
            QCOMPARE(clicked, c.waits);
            if (c.waits) {
                QVERIFY(windowShown);
                QVERIFY(logShown);
                // The third line is added by the end itself when it offers Continue. Seeing "B"
                // before it shows that the worker's late message was handled first.
                QCOMPARE(logAtClick,
                         (QStringList{"A", "B", "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"}));
            }
        }
    }

    // A worker that ends the operation while the GUI thread waits for that
    // worker finishes: the end never waits for the GUI thread.
    void workerEndsTheOperationWhileTheGuiThreadWaits()
    {
        auto progress = std::make_unique<HDRProgressThread>(1, kNoShow);
        HDRProgressThread::OpenCategory(5, false);
        std::unique_ptr<QThread> worker(QThread::create([] {
            HDRProgressThread::AddMessage(5, QStringLiteral("fertig"), 0, 1.0f);
            // Ends the operation from the worker. If this waited for the GUI thread, both would
            // block, as that thread is sitting in wait() below.
            HDRProgressThread::ForcedQuit();
        }));
        worker->start();
        // The GUI thread serves no events while it waits; the bound only keeps
        // a failing run from hanging, the events are served afterwards.
        const bool finished = worker->wait(QDeadlineTimer(30000));
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 60000);
        QVERIFY(finished);
        QVERIFY(progress->isFinished());
        progress.reset();
        QVERIFY(!HDRProgressThread::s_pInstance);
    }

    void inputElsewhereIsSwallowedWhileWaitingForContinue()
    {
        QPushButton other(QStringLiteral("Zusammenfügen"));
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        int otherClicks = 0;
        connect(&other, &QPushButton::clicked, this, [&] { ++otherClicks; });
        // Sends the events straight to the button inside the application. Blocking by the window
        // system does not apply on this path, so the progress itself has to swallow them.
        auto clickOther = [&] {
            const QPointF at(5, 5);
            QMouseEvent press(QEvent::MouseButtonPress, at, other.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // The button state of a release event lists what is still held, hence NoButton here
            // and LeftButton in the press.
            QMouseEvent release(QEvent::MouseButtonRelease, at, other.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(&other, &press);
            QApplication::sendEvent(&other, &release);
        };

        QTimer clicker;
        auto progress = std::make_unique<HDRProgressThread>(1, kNoShow);
        HDRProgressThread::OpenCategory(5, false);
        HDRProgressThread::AddMessage(5, QStringLiteral("B"), 2);
        HDRProgressWindow* w = progress->GetWindow();
        QElapsedTimer sinceStart;
        sinceStart.start();
        connect(&clicker, &QTimer::timeout, w, [&] {
            if (!w->ContinueButton()->isVisible() && sinceStart.elapsed() < 60000)
                return;
            // Clicks the other button first, while the wait is on; the click on Continue then ends
            // the wait.
            clickOther();
            QTest::mouseClick(w->ContinueButton(), Qt::LeftButton);
            clicker.stop();
        });
        clicker.start(20);
        progress.reset();
        QCOMPARE(otherClicks, 0);
        // The same click works again after the end. This also proves that clickOther() can cause a
        // click at all, so the 0 above means something.
        clickOther();
        QCOMPARE(otherClicks, 1);
    }

    void windowLogColoursAndLevels()
    {
        HDRProgressWindow w;
        struct Case {
            const char* text;
            unsigned level;
            QColor colour;
        };
        // Level 7 gets the colour of plain information although it still raises the maximum level.
        // The markup line must be found by its literal text, tags included.
        const Case cases[] = {{"info", 0, QColor(128, 255, 128)},
                              {"warning", 1, QColor(255, 255, 128)},
                              {"error", 2, QColor(255, 128, 128)},
                              {"odd level", 7, QColor(128, 255, 128)},
                              {"<b>not markup</b>", 2, QColor(255, 128, 128)}};
        for (const Case& c : cases)
            w.receiveMessage(SMessage{0, QString::fromUtf8(c.text), c.level, -1.0f}, 0.0f);
        for (const Case& c : cases)
            QCOMPARE(LineColour(w.Log(), QString::fromUtf8(c.text)), c.colour);
        QCOMPARE(w.GetMaxLevel(), 7u);
        // Bare progress reports count for the level as well.
        w.receiveMessage(SMessage{0, QString(), 9, 0.1f}, 0.1f);
        QCOMPARE(w.GetMaxLevel(), 9u);
        QCOMPARE(LogLines(w.Log()).size(), 5);
    }

    // The window as the user sees it at the end of an operation with errors:
    // the bar and the log with a line of each level in its colour. With
    // ZO_SCREENSHOT set, the screen is also saved there.
    void renderedWindowShowsLevelColours()
    {
        QTimer clicker;
        auto progress = std::make_unique<HDRProgressThread>(1, QStringLiteral("Fortschritt"), 0);
        HDRProgressWindow* w = progress->GetWindow();
        HDRProgressThread::OpenCategory(6, false);
        HDRProgressThread::SetTitle(QStringLiteral("Bildausrichtung"));
        HDRProgressThread::AddMessage(6, QStringLiteral("Bild 1 von 3 ausgerichtet"), 0, 0.33f);
        HDRProgressThread::AddMessage(6, QStringLiteral("Bild 2: wenig Struktur, Ausrichtung ungenau"), 1, 0.66f);
        HDRProgressThread::AddMessage(6, QStringLiteral("Bild 3 konnte nicht gelesen werden"), 2, 0.9f);
        QImage shot;
        connect(&clicker, &QTimer::timeout, w, [&] {
            if (!w->ContinueButton()->isVisible())
                return;
            // Must come before qWait(), which serves events: a running timer would fire again and
            // enter this lambda a second time.
            clicker.stop();
            QTest::qWait(200);
            // Taken before the click, since the window is gone once reset() returns.
            shot = w->grab().toImage();
            const QByteArray path = qgetenv("ZO_SCREENSHOT");
            if (!path.isEmpty() && w->screen())
                w->screen()->grabWindow(0).save(QString::fromLocal8Bit(path));
            w->ContinueButton()->click();
        });
        clicker.start(20);
        progress.reset();
        QVERIFY(!shot.isNull());

        // Counts pixels whose red, green and blue differences add up to less than 40, because
        // smoothed text has few pixels of the exact colour. A pixel of (120, 250, 120) is 8 + 5 +
        // 8 = 21 away from the green and counts. The three colours lie at least 127 apart, so no
        // pixel counts for two of them.
        auto countNear = [&](QColor c) {
            int n = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor p = shot.pixelColor(x, y);
                    n += qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 40;
                }
            return n;
        };
        QVERIFY(countNear(QColor(128, 255, 128)) > 10);
        QVERIFY(countNear(QColor(255, 255, 128)) > 10);
        QVERIFY(countNear(QColor(255, 128, 128)) > 10);
    }

    void windowBarTruncates()
    {
        HDRProgressWindow w;
        // The order matters, as the window keeps its bar between cases. 0.995 shows 99 because the
        // value is cut. An overall value of 0 leaves the 99 standing. The step from 1.0 to 0.3
        // does move the bar back, so the rule against going back is kept by the categories and not
        // by the window.
        const std::pair<float, int> cases[] = {{0.57f, 57}, {0.995f, 99}, {0.0f, 99}, {1.0f, 100}, {0.3f, 30}};
        for (auto [overall, bar] : cases) {
            w.receiveMessage(SMessage{}, overall);
            QCOMPARE(w.ProgressBar()->value(), bar);
        }
    }

    void windowCannotBeClosedAndKeepsItsPlace()
    {
        // Both places are static and outlive a window. Clearing them keeps positions from earlier
        // tests out of this one.
        HDRProgressWindow::ProgressInitialPosition = QRect(-1, -1, -1, -1);
        HDRProgressWindow::ProgressScreenPosition = QRect(-1, -1, -1, -1);
        {
            HDRProgressWindow w;
            QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(w.windowModality(), Qt::ApplicationModal);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            w.move(w.pos() + QPoint(37, 23));
            // The move is recorded when its event arrives, which may take a moment. A positive
            // width marks the place as stored, in contrast to the -1 set above.
            QTRY_VERIFY(HDRProgressWindow::ProgressScreenPosition.width() > 0);
        }
        HDRProgressWindow next;
        QCOMPARE(next.frameGeometry().topLeft(), HDRProgressWindow::ProgressScreenPosition.topLeft());
        // The log grows the window rather than squeezing the bar row.
        const int before = next.height();
        next.EnableCancelButton(true);
        // Enabling Cancel brings up the log, which must add at least 200 pixels to the window's
        // height.
        QVERIFY(next.height() >= before + 200);
        QVERIFY(next.CancelButton()->isEnabled());
        QVERIFY(!next.CancelButton()->isHidden());
        QVERIFY(next.ContinueButton()->isHidden());
        // Forgets the place again so that windows created later do not open there.
        HDRProgressWindow::ProgressScreenPosition = QRect(-1, -1, -1, -1);
    }
};

ZO_REGISTER_TEST(ProgressTest)
#include "progress_test.moc"
