// The post-processing dock's slider sweep, driven by a fake frame clock, and
// its region-shape buttons: copy, paste and delete with and without questions.
#include "VX_settings.h"
#include "VX_system.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "modalhelpers.h"
#include "options.h"
#include "postprocessing.h"
#include "testregistry.h"

#include <QBuffer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Two operators with a slider (default 0.3) and a region-shape picker each.
const QByteArray kCatalogue =
    "<operators>"
    "<operator visible=\"1\" name=\"Sweep\" kernel=\"K_sweep\" type=\"enhance\">"
    "<geometry visible=\"1\" name=\"g\" tooltip=\"t\"/>"
    "<slider visible=\"1\" name=\"Stärke\" low=\"a\" high=\"b\" tooltip=\"t\" style=\" \" unit=\"%\" min=\"0\" "
    "max=\"100\" grating=\"1\" default=\"0.3\"/>"
    "</operator>"
    "<operator visible=\"1\" name=\"Other\" kernel=\"K_other\" type=\"color\">"
    "<geometry visible=\"1\" name=\"g\" tooltip=\"t\"/>"
    "<slider visible=\"1\" name=\"x\" low=\"a\" high=\"b\" tooltip=\"t\" style=\" \" unit=\"%\" min=\"0\" "
    "max=\"100\" grating=\"1\" default=\"0.5\"/>"
    "</operator>"
    "</operators>";

// A clock that moves by `step` milliseconds on every second reading, so each
// rendered frame appears to take `step`.
struct SFakeClock {
    // The clock's state is static because the dock takes the clock as a plain function pointer,
    // which carries no object.
    static inline double now = 0.0;
    static inline double step = 0.0;
    static inline int readings = 0;
    // With step 10 the readings give 0, 10, 10, 20, 20, 30: taken in pairs, before and after a
    // frame, each pair lies 10 ms apart and no time passes between pairs.
    static double Read()
    {
        // The count is tested before it grows, so the first reading (0) leaves the time alone and
        // the second (1) moves it.
        if (readings++ % 2 == 1)
            now += step;
        return now;
    }
};
} // namespace

// Each test gets a fresh dock without main window, to which init() adds two small operators behind
// the built-in ones. Select() puts one of them on the stack, Sweep() clicks its slider button and
// returns once the sweep is over, and the preset's stored value is compared with the slider and
// the engine settings. The fake clock decides how many steps are rendered, so frame counts do not
// depend on the machine. cleanup() destroys the dock and then resets the process-wide engine
// state.
class PostProcessingSweepTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<HDRPostProcessingDockWidget> m_dock;
    // The dock edits this object through the pointer that Select() hands it; cleanup() destroys
    // the dock while the preset still exists.
    CPostProcessing m_preset;
    // Catalogue index of the test operator "Sweep"; "Other" follows at m_first + 1. It equals the
    // number of operators the dock had before the test catalogue was added.
    int m_first = 0;
    float m_rate = 0.0f, m_exponent = 0.0f;

    // Shows catalogue operator `which` (0 or 1) as the selected stack row.
    void Select(int which, bool active)
    {
        // Replaces the operator list with a fresh copy from the catalogue, so values left by an
        // earlier sweep or paste are gone.
        m_preset.m_vecOperators = {m_dock->CreateOperatorFromCatalogue(m_first + which)};
        m_preset.m_vecOperators[0].bActive = active;
        // The order matters: the list is filled from the current preset, and a row can only be
        // selected once the list holds it. The sweep then works on the selected row.
        m_dock->SetCurrentPostProcessing(&m_preset);
        m_dock->FillChosenFilterList();
        m_dock->m_pChosenFilterList->setCurrentRow(0);
    }
    HDRPostProcessingDockWidget::SParameterSet& Page(int which) { return m_dock->ParameterPage(m_first + which); }
    // The slider is parameter 0 although the catalogue names the geometry element first, because
    // parameters are sorted by kind; the geometry is parameter 1.
    float Stored() const { return m_preset.m_vecOperators[0].vecParameters[0].pfValues[0]; }

    // Sweeps operator 0's slider; `frame` sees the value every rendered frame hands the preset.
    int Sweep(std::function<void(float)> frame = {})
    {
        // The signal stands for one rendered frame. The click returns only when the sweep has
        // ended, so the count is complete by then. The connection refers to locals of this
        // function and is therefore cut before returning.
        int frames = 0;
        const auto c = connect(m_dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this, [&] {
            ++frames;
            // Without an argument the function object is empty, and calling it would throw.
            if (frame)
                frame(Stored());
        });
        QTest::mouseClick(Page(0).vecSliderButton[0], Qt::LeftButton);
        disconnect(c);
        return frames;
    }

private slots:
    void init()
    {
        m_rate = VX_UI_GetKernelSampleRate();
        m_exponent = VX_UI_GetKernelExponent();
        // Both settings start at 1, which differs from the 0.45 and 3.5 used during a sweep, so a
        // test can see them change and come back.
        VX_UI_SetKernelSampleRate(1.0f);
        VX_UI_SetKernelExponent(1.0f);
        SFakeClock::now = 0.0;
        SFakeClock::step = 0.0;
        // The reading count has to restart as well: an odd count left over would move the time on
        // the first reading of a pair instead of the second.
        SFakeClock::readings = 0;
        HDRPostProcessingDockWidget::sm_pfnSweepClock = &SFakeClock::Read;
        m_dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
        // Taken before the test catalogue is added; afterwards the size would point behind the two
        // new operators.
        m_first = int(m_dock->m_CatalogueOperators.size());
        QBuffer buffer;
        // setData() has no effect on an open buffer, so it comes before open().
        buffer.setData(kCatalogue);
        buffer.open(QIODevice::ReadOnly);
        SPPCatalogueDocument doc;
        QString error;
        qint64 line = 0, column = 0;
        QVERIFY(HDRPostProcessingDockWidget::ReadCatalogueDocument(buffer, doc, error, line, column));
        m_dock->AddToStackedWidgetFromDoc(doc);
    }
    void cleanup()
    {
        // The dock goes first, while the fake clock and the test's settings are still in place;
        // the real clock and the user's values follow. Key and animation mode are cleared so that
        // the Escape test cannot stop the next sweep.
        m_dock.reset();
        HDRPostProcessingDockWidget::sm_pfnSweepClock = &VX_UI_GetActualTime;
        VX_UI_SetKernelSampleRate(m_rate);
        VX_UI_SetKernelExponent(m_exponent);
        VX_UI_SetKeyPressedMode(0);
        VX_UI_SetAnimMode(0);
    }

    void sweepRunsUpDownAndBackToTheStartValue()
    {
        Select(0, true);
        // The default 0.3 on a slider from 0 to 100 shows as 30.
        QCOMPARE(Page(0).vecSlider[0]->GetValueInt(), 30);
        std::vector<float> seen;
        float rateDuring = 0.0f, exponentDuring = 0.0f;
        int animDuring = 0;
        const int frames = Sweep([&](float v) {
            // The settings are read inside the first frame because the sweep puts them back before
            // it returns.
            if (seen.empty()) {
                rateDuring = VX_UI_GetKernelSampleRate();
                exponentDuring = VX_UI_GetKernelExponent();
                animDuring = VX_UI_GetAnimMode();
            }
            seen.push_back(v);
        });
        // Frames that take no time: every step renders.
        QCOMPARE(frames, 1500);
        QCOMPARE(rateDuring, 0.45f);
        QCOMPARE(exponentDuring, 3.5f);
        QCOMPARE(animDuring, 1);
        const auto top = std::max_element(seen.begin(), seen.end());
        // The search for the lowest value starts at the highest one, so the pair proves the order,
        // first up and then down; a minimum taken over all frames would not.
        const auto bottom = std::min_element(top, seen.end());
        QVERIFY(*top >= 0.99f);
        QVERIFY(*bottom <= 0.01f);
        // The first frame already lies near the start value 0.3, so the sweep does not jump to an
        // end of the range first.
        QVERIFY(seen.front() > 0.29f && seen.front() < 0.32f);
        // It ends where it began, in the slider and the preset, with the user's settings back.
        QCOMPARE(seen.back(), 0.3f);
        QCOMPARE(Stored(), 0.3f);
        QCOMPARE(Page(0).vecSlider[0]->GetValueInt(), 30);
        QCOMPARE(VX_UI_GetKernelSampleRate(), 1.0f);
        QCOMPARE(VX_UI_GetKernelExponent(), 1.0f);
        QCOMPARE(VX_UI_GetAnimMode(), 0);
    }

    void slowFramesSkipStepsByTheirDebt()
    {
        Select(0, true);
        // Each step works off 3.5 ms of the 10 ms a frame cost, so every third step renders. Of
        // the 1500 steps 0 to 1499, steps 0, 3, ... 1497 make 500 frames, and step 1499 renders as
        // the last one: 501.
        SFakeClock::step = 10.0;
        // 10 ms frames: render, skip (6.5 left), skip (3 left), render ...; the last step always renders.
        QCOMPARE(Sweep(), 501);
        QCOMPARE(Stored(), 0.3f);
    }

    void escapeKeepsTheValueReached()
    {
        Select(0, true);
        // Tells the way down from the way up. The sweep starts at 0.3, already below 0.6, so
        // without this flag the stop would be asked for on the first frame.
        bool wasUp = false;
        // -1 means not pressed yet; slider values are not negative, so the request goes out once
        // and the value at that moment is kept.
        float pressedAt = -1.0f;
        float rateAtEnd = 0.0f;
        std::vector<float> seen;
        Sweep([&](float v) {
            seen.push_back(v);
            // Overwritten on each frame, so the last frame's rate remains. It has to be the user's
            // 1.0 and not the sweep's 0.45.
            rateAtEnd = VX_UI_GetKernelSampleRate();
            wasUp = wasUp || v >= 0.99f;
            if (wasUp && v <= 0.6f && pressedAt < 0.0f) {
                pressedAt = v;
                VX_UI_SetKeyPressedMode(1);
            }
        });
        QVERIFY(pressedAt > 0.0f);
        // One more step is taken and rendered with the user's own settings.
        QVERIFY(seen.back() <= pressedAt && pressedAt - seen.back() < 0.02f);
        QCOMPARE(rateAtEnd, 1.0f);
        // Last frame, preset and slider have to agree, or the picture would show a value other
        // than the one kept.
        QCOMPARE(Stored(), seen.back());
        QCOMPARE(Page(0).vecSlider[0]->GetValueF(), seen.back());
        QCOMPARE(VX_UI_GetAnimMode(), 0);
    }

    void inactiveOperatorSweepsWithoutProcessing()
    {
        Select(0, false);
        // No frame is asked for when the operator is switched off, yet the sweep has to end with
        // the old value and settings.
        QCOMPARE(Sweep(), 0);
        QCOMPARE(Stored(), 0.3f);
        QCOMPARE(VX_UI_GetKernelSampleRate(), 1.0f);
    }

    void declinedPreviewModeQuestionChangesNothing()
    {
        Select(0, true);
        COptions* options = COptions::getInstance();
        const bool preview = options->m_bPreviewMode;
        // With preview mode off the sweep asks before it starts. The options object is shared by
        // the whole process, so a guard restores the flag even when a check fails.
        options->m_bPreviewMode = false;
        const auto restore = qScopeGuard([&] { options->m_bPreviewMode = preview; });
        QString title;
        // The poll has to run before the click, since the click does not return while the box is
        // open. The QPointer turns null if the timer is deleted in the meantime.
        const QPointer<QTimer> poll = OnModal([&](QWidget* box) {
            title = box->windowTitle();
            if (QPushButton* no = ButtonWithText(box, QStringLiteral("Nein")))
                no->click();
        });
        QCOMPARE(Sweep(), 0);
        StopPoll(poll);
        // The title proves that the intended question was answered; a different box with a "Nein"
        // button would also have been closed.
        QCOMPARE(title, HDRPostProcessingDockWidget::tr("Titel Echtzeit-Wiedergabe"));
        QCOMPARE(VX_UI_GetKernelSampleRate(), 1.0f);
        QCOMPARE(VX_UI_GetAnimMode(), 0);
        QCOMPARE(Stored(), 0.3f);
    }

    void foreignSenderSweepsNothing()
    {
        Select(0, true);
        // The other page's button is not the selected operator's.
        int frames = 0;
        connect(m_dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this, [&] { ++frames; });
        // Sweep() clicks page 0, so this test counts frames itself and clicks the button on page 1
        // while operator 0 is selected.
        QTest::mouseClick(Page(1).vecSliderButton[0], Qt::LeftButton);
        QCOMPARE(frames, 0);
        QCOMPARE(VX_UI_GetKernelSampleRate(), 1.0f);
        QCOMPARE(VX_UI_GetKernelExponent(), 1.0f);
        QCOMPARE(VX_UI_GetAnimMode(), 0);
    }

    // A request delivered by the sweep's event turns (a queued removal of the
    // swept operator, another preset made current) stops the sweep: the
    // operator that then stands at the row keeps its value.
    void queuedChangeOfTheSweptOperatorStopsTheSweep_data()
    {
        QTest::addColumn<bool>("removal");
        QTest::newRow("remove operator") << true;
        QTest::newRow("other preset tile") << false;
    }
    void queuedChangeOfTheSweptOperatorStopsTheSweep()
    {
        QFETCH(bool, removal);
        Select(0, true);
        // Once row 0 is removed, "Other" moves up to it. Its default 0.5 differs from the swept
        // 0.3, so a sweep that went on writing to row 0 would show up in it.
        m_preset.m_vecOperators.push_back(m_dock->CreateOperatorFromCatalogue(m_first + 1));
        m_dock->FillChosenFilterList();
        m_dock->m_pChosenFilterList->setCurrentRow(0);
        CPostProcessing other;
        // The second preset holds the operators in reverse order: "Other" with 0.5 stands at the
        // swept row, and "Sweep" gets 0.7 so that a stray write to row 1 is seen too.
        other.m_vecOperators = {m_dock->CreateOperatorFromCatalogue(m_first + 1),
                                m_dock->CreateOperatorFromCatalogue(m_first)};
        other.m_vecOperators[1].vecParameters[0].pfValues[0] = 0.7f;
        // Answers the question that removing an operator raises; StopPoll() ends the polling after
        // the sweep.
        const QPointer<QTimer> poll = OnModal([](QWidget* box) {
            if (QPushButton* yes = ButtonWithText(box, QStringLiteral("Ja")))
                yes->click();
        });
        bool queued = false;
        const int frames = Sweep([&](float) {
            // The request is posted once, from the first frame; without the flag each frame would
            // queue another removal.
            if (queued)
                return;
            queued = true;
            // The queued connection puts the call off to a later event turn. A direct call would
            // change the preset inside the frame's own signal, which is not the case under test.
            QMetaObject::invokeMethod(
                m_dock.get(),
                [&] {
                    if (removal)
                        m_dock->removeOperator(m_dock->m_pChosenFilterList->item(0));
                    else
                        m_dock->SetCurrentPostProcessing(&other);
                },
                Qt::QueuedConnection);
        });
        StopPoll(poll);
        QVERIFY(queued);
        // A full sweep gives 1500 frames here, so fewer than 10 shows that the change ended it
        // early.
        QVERIFY2(frames < 10, qPrintable(QString::number(frames)));
        if (removal) {
            QCOMPARE(m_preset.m_vecOperators.size(), size_t(1));
            QCOMPARE(m_preset.m_vecOperators[0].vecParameters[0].pfValues[0], 0.5f);
        } else {
            QCOMPARE(other.m_vecOperators[0].vecParameters[0].pfValues[0], 0.5f);
            QCOMPARE(other.m_vecOperators[1].vecParameters[0].pfValues[0], 0.7f);
            // The preset that was replaced is checked as well: its second operator still has the
            // default 0.5.
            QCOMPARE(m_preset.m_vecOperators[1].vecParameters[0].pfValues[0], 0.5f);
        }
        QCOMPARE(VX_UI_GetAnimMode(), 0);
        QCOMPARE(VX_UI_GetKernelSampleRate(), 1.0f);
    }

    void regionShapesCopyPasteAndDelete()
    {
        Select(0, true);
        HDRPositionPicker* source = Page(0).vecGeometryPicker[0];
        QVERIFY(!Page(0).vecGeometryPasteButton[0]->isEnabled());
        QVERIFY(!Page(1).vecGeometryPasteButton[0]->isEnabled());
        // Shape 3 gets eight values. The clipboard holds eight per shape, so they land at 3 * 8 =
        // 24 up to 31, the first being 1.0 and the last 0.75.
        source->SetGeometry(1.0f, 0.2f, 0.1f, 0.5f, 2.0f, 1.0f, 0.25f, 0.75f, 3);
        QTest::mouseClick(Page(0).vecGeometryCopyButton[0], Qt::LeftButton);
        QCOMPARE(m_dock->m_afGeometryClipboard[24], 1.0f);
        QCOMPARE(m_dock->m_afGeometryClipboard[31], 0.75f);
        // The first copy enables pasting on every page.
        QVERIFY(Page(1).vecGeometryPasteButton[0]->isEnabled());

        // Paste on another operator asks first (no main window: questions on); "Nein" keeps its shapes.
        Select(1, true);
        HDRPositionPicker* target = Page(1).vecGeometryPicker[0];
        // The target's own shape is kept for comparison: after "Nein" its first value has to be
        // unchanged, after "Ja" it has to be the copied 1.0.
        float before[8] = {};
        target->GetGeometry(before, before + 1, before + 2, before + 3, before + 4, before + 5, before + 6, before + 7,
                            3);
        // Arms an answer for the next question. It is called before each click because the click
        // blocks until its box is closed.
        const auto answer = [](const char* button) {
            return OnModal([button](QWidget* box) {
                if (QPushButton* b = ButtonWithText(box, QString::fromUtf8(button)))
                    b->click();
            });
        };
        answer("Nein");
        QTest::mouseClick(Page(1).vecGeometryPasteButton[0], Qt::LeftButton);
        float after[8] = {};
        target->GetGeometry(after, after + 1, after + 2, after + 3, after + 4, after + 5, after + 6, after + 7, 3);
        QCOMPARE(after[0], before[0]);
        answer("Ja");
        QTest::mouseClick(Page(1).vecGeometryPasteButton[0], Qt::LeftButton);
        target->GetGeometry(after, after + 1, after + 2, after + 3, after + 4, after + 5, after + 6, after + 7, 3);
        QCOMPARE(after[0], 1.0f);
        QCOMPARE(after[7], 0.75f);
        // The picker hands the pasted shapes to the preset's geometry row (shape 3 at 24..31).
        QCOMPARE(m_preset.m_vecOperators[0].vecParameters[1].pfValues[24], 1.0f);

        // Delete: "Nein" keeps the shapes, "Ja" resets them.
        answer("Nein");
        QTest::mouseClick(Page(1).vecGeometryDeleteButton[0], Qt::LeftButton);
        QCOMPARE(m_preset.m_vecOperators[0].vecParameters[1].pfValues[24], 1.0f);
        answer("Ja");
        QTest::mouseClick(Page(1).vecGeometryDeleteButton[0], Qt::LeftButton);
        target->GetGeometry(after, after + 1, after + 2, after + 3, after + 4, after + 5, after + 6, after + 7, 3);
        // The check asks only that the pasted 1.0 is gone, from the picker and from the preset,
        // and does not fix the value a reset gives.
        QVERIFY(after[0] != 1.0f);
        QVERIFY(m_preset.m_vecOperators[0].vecParameters[1].pfValues[24] != 1.0f);
    }
};

ZO_REGISTER_TEST(PostProcessingSweepTest)
#include "hdrpostprocessingdockwidget_sweep_test.moc"
