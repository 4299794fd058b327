// A run on a worker thread (as the batch processor runs presets) reads the
// windows' state taken on the GUI thread, touches no widget and reaches the
// windows only through queued signals.
#include "postprocessing_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPointer>

#include <atomic>

namespace
{

// Watches every event the application delivers: one for a widget on another thread is a wrong-thread access.
class WidgetAccessWatch : public QObject
{
public:
    // Installed on the application object, this filter sees an event before its receiver does and
    // runs in the thread that sends it, so the current thread tells who is touching the widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && QThread::currentThread() != qApp->thread())
            ++m_wrongThread;
        (void)event;
        // False lets the event go on to its receiver; the watch counts and never swallows.
        return false;
    }
    // Atomic because the filter may run on the worker while the test's own thread is also
    // delivering events.
    std::atomic<int> m_wrongThread{0};
};

// At namespace scope because a Qt message handler is a plain function and cannot capture; atomic
// because it runs on whichever thread logs.
std::atomic<int> s_threadWarnings{0};
QtMessageHandler s_previousHandler = nullptr;

void watchThreadWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Debug and info output is left out, so ordinary logging that mentions a thread does not
    // count; warnings and worse do, in any letter case.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (text.contains(QLatin1String("thread"), Qt::CaseInsensitive) ||
         text.contains(QLatin1String("GUI"), Qt::CaseInsensitive)))
        ++s_threadWarnings;
    // Passes the message on so it still shows up in the output. The pointer is null until the
    // installing call has returned.
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}

class ProcessOnAThread : public PostProcessingTest
{
};

TEST_F(ProcessOnAThread, TouchesNoWidgetAndSignalsTheGuiThread)
{
    const SPicture picture = loadMergedPicture("hdr/park.exr");
    CPostProcessing::InitBuffer(const_cast<uint16_t*>(picture.rgb.data()), QSize(picture.width, picture.height),
                                QSize(), false);

    // The dock's switches and the options' luminance conversion, as the windows would give them.
    QCheckBox sca;
    sca.setChecked(false);
    sca.show();
    std::atomic<int> providerOffGui{0}, providerCalls{0};
    // Counts its calls and notes the calling thread: a call from inside the run would raise
    // providerCalls to 2 and, coming from the worker, providerOffGui to 1.
    CPostProcessing::SetWindowStateProvider([&] {
        ++providerCalls;
        if (QThread::currentThread() != qApp->thread())
            ++providerOffGui;
        SPostProcessingWindowState state;
        state.m_bDockPresent = true;
        state.m_iFilmType = 4;
        state.m_fFilmIntensity = 0.25f;
        state.m_bSCA = sca.isChecked();
        state.m_afLuminanceSliders[0] = 0.3f;
        state.m_afLuminanceSliders[1] = 0.6f;
        state.m_afLuminanceSliders[2] = 0.1f;
        return state;
    });
    CPostProcessing::TakeWindowState(); // the batch run takes it before it starts
    ASSERT_EQ(providerCalls, 1);

    KernelRecorder recorder({"VX_calcPixelColorVibrance"});
    CPostProcessing preset;
    SOperator op = makeOperator("VX_calcPixelColorVibrance", {SParameter::eSLIDER, SParameter::eGEO});
    op.vecParameters[0].pfValues[0] = 0.6f;
    preset.m_vecOperators = {op};

    // The connections below use the default type, which compares the emitting thread with the
    // receiver's: emitted on the worker, the signal is queued to this thread.
    QObject receiver; // lives on the GUI thread, as the main window does
    std::vector<QThread*> delivered;
    auto note = [&] { delivered.push_back(QThread::currentThread()); };
    QObject::connect(CPostProcessingNotifier::Instance(), &CPostProcessingNotifier::fullCalculationStarted, &receiver,
                     note);
    QObject::connect(CPostProcessingNotifier::Instance(), &CPostProcessingNotifier::calculationTime, &receiver,
                     [&](int) { note(); });

    WidgetAccessWatch watch;
    qApp->installEventFilter(&watch);
    // Reset before the handler goes in, since the counter outlives a single test.
    s_threadWarnings = 0;
    s_previousHandler = qInstallMessageHandler(watchThreadWarnings);

    // The lambda holds references to locals of this test, so the thread must have finished before
    // the test leaves this scope.
    QThread* worker = QThread::create([&] {
        testing::internal::CaptureStdout();
        preset.Process(unsigned(picture.width), unsigned(picture.height), false);
        testing::internal::GetCapturedStdout();
    });
    worker->start();
    // wait(10) returns false after 10 ms if the worker is still running, so queued signals are
    // delivered between the waits instead of piling up behind a blocking one.
    while (!worker->wait(10))
        QCoreApplication::processEvents();
    // Signals posted after the last pass of the loop are still in the queue; without this call the
    // count of 2 below could fall short.
    QCoreApplication::processEvents();

    // Handler and filter come off before the checks, because a failing ASSERT returns from the
    // test at once.
    qInstallMessageHandler(s_previousHandler);
    qApp->removeEventFilter(&watch);

    EXPECT_EQ(watch.m_wrongThread, 0);
    EXPECT_EQ(s_threadWarnings, 0);
    EXPECT_EQ(providerOffGui, 0);
    EXPECT_EQ(providerCalls, 1) << "the run on the worker uses the state taken before";
    ASSERT_EQ(recorder.Runs().size(), 1u);
    // The recorded thread is compared by pointer, so the worker is deleted only at the end.
    EXPECT_EQ(recorder.Runs()[0].thread, worker);
    // The options' sliders were taken as the luminance weights; the dock's film type reached the preset.
    EXPECT_FLOAT_EQ(recorder.Runs()[0].params->lumr, 0.3f);
    EXPECT_FLOAT_EQ(recorder.Runs()[0].params->lumg, 0.6f);
    EXPECT_EQ(preset.m_iFilmType, 4);
    EXPECT_FLOAT_EQ(preset.m_fFilmIntensity, 0.25f);
    // One delivery for each of the two connected signals.
    ASSERT_EQ(delivered.size(), 2u);
    for (QThread* t : delivered)
        EXPECT_EQ(t, qApp->thread());
    delete worker;
}

TEST_F(ProcessOnAThread, OnTheGuiThreadTheStateIsTakenFreshAndSignalsArriveAtOnce)
{
    std::vector<uint16_t> picture = solidPicture(64, 48, 30000, 20000, 10000);
    CPostProcessing::InitBuffer(picture.data(), QSize(64, 48), QSize(), false);
    CPostProcessing::InitBuffer(picture.data(), QSize(64, 48), QSize(32, 24), true);
    int calls = 0;
    CPostProcessing::SetWindowStateProvider([&] {
        ++calls;
        SPostProcessingWindowState state;
        state.m_bSCA = false;
        // Makes each state tell which call produced it: 0.1 for the first, 0.2 for the second.
        state.m_afLuminanceSliders[0] = 0.1f * float(calls);
        return state;
    });
    QObject receiver;
    int started = 0, consumed = 0;
    QObject::connect(CPostProcessingNotifier::Instance(), &CPostProcessingNotifier::fullCalculationStarted, &receiver,
                     [&] { ++started; });
    QObject::connect(CPostProcessingNotifier::Instance(), &CPostProcessingNotifier::cancelRequestConsumed, &receiver,
                     [&] { ++consumed; });
    CPostProcessing preset;
    preset.Process(64, 48, false);
    preset.Process(64, 48, true);
    // Emitter and receiver share a thread here, so the slots have already run when Process returns
    // and no event processing is needed. Each of the two runs asked the provider once, but only
    // one announced a full calculation.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(consumed, 0);
    // 0.2 is the second call's value, so the later run replaced the state kept from the first.
    EXPECT_FLOAT_EQ(CPostProcessing::GetWindowState().m_afLuminanceSliders[0], 0.2f);
}

} // namespace
