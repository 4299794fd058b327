// The composite slider: step table, float view, the two reports (value
// changed, control finished) for programmatic sets, drags, keys, wheel,
// number-field entry and double click, quantisation, opacity and styles.
#include "../testclock.h"
#include "GUI_Opacity.h"
#include "GUI_Slider.h"
#include "GUI_SpinBox.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace ControlTest;

namespace
{
// Signals of one composite, counted.
struct Reports {
    // Both spies count from the moment they are constructed, so a test creates its Reports after
    // the setup sets whose signals must not count.
    QSignalSpy changed;
    QSignalSpy finished;
    explicit Reports(GUI::CSlider* s)
        : changed(s, &GUI::CSlider::SigValueChanged), finished(s, &GUI::CSlider::SigControlFinished)
    {
    }
    // The counts are totals since construction and are not reset between checks, so the expected
    // numbers in a test grow from one check to the next.
    bool Are(int c, int f) const { return changed.count() == c && finished.count() == f; }
    QByteArray Text() const { return QByteArray::number(changed.count()) + "/" + QByteArray::number(finished.count()); }
};

// This is a macro because QVERIFY2 returns from the enclosing function on failure. Inside a helper
// function it would leave only the helper, and the test would run on. The text shows the actual
// counts as changed/finished.
#define QCOMPARE_REPORTS(reports, c, f) QVERIFY2((reports).Are(c, f), (reports).Text().constData())

// Where the handle's centre lies when the slider shows v.
QPoint HandleCentre(QSlider* s, int v)
{
    // The option is filled by hand because QSlider::initStyleOption is protected, and because v
    // need not be the value shown now. That lets a drag aim at a value before the slider has
    // reached it.
    QStyleOptionSlider option;
    // Takes the rectangle and state from the widget as it is now, so the result holds only for the
    // current size. Call this after the window is shown and laid out.
    option.initFrom(s);
    option.orientation = s->orientation();
    option.minimum = s->minimum();
    option.maximum = s->maximum();
    option.sliderPosition = v;
    option.sliderValue = v;
    option.singleStep = s->singleStep();
    option.pageStep = s->pageStep();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s).center();
}

// Sends one mouse event straight to the widget. The buttons argument is the state after the event:
// the left button for press and move, none for release.
void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // By Qt's convention a move has no causing button, and what is held down shows only in
    // buttons. A drag needs both set this way.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    // Marks the event as coming from the window system, as real input would be. notify() then
    // delivers it synchronously, so the result can be checked on the next line.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);
}

// A window holding one composite, wide enough for one value per pixel or more.
struct Panel {
    // Owns the whole widget tree. The raw slider pointer stays valid as long as the Panel lives,
    // because the window deletes its children.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    GUI::CSlider* slider;
    explicit Panel(GUI::CSlider* s) : slider(s)
    {
        auto* layout = new QVBoxLayout(window.get());
        // Ownership passes to the window here, so a caller can hand over a freshly allocated
        // slider and need not delete it.
        s->setParent(window.get());
        layout->addWidget(s);
        window->resize(420, 80);
    }
    // Tests reach the parts through findChild, which returns null when there is no such child.
    // Field() is therefore usable only for a slider built with a number field.
    GUI::COpacitySlider* Inner() const { return slider->findChild<GUI::COpacitySlider*>(); }
    GUI::CSpinBoxExt* Field() const { return slider->findChild<GUI::CSpinBoxExt*>(); }
};

GUI::CSlider* WithField(int min, int max)
{
    // The last argument is the width of the number field, which labelsAndStyles checks, and "%"
    // becomes the text of a fourth label.
    return new GUI::CSlider(nullptr, QStringLiteral("Name"), QStringLiteral("low"), QStringLiteral("high"),
                            QStringLiteral("%"), min, max, 48);
}
} // namespace

// Each slot builds its own widgets, so the tests share no state and can run in any order. Because
// a Q_OBJECT class is defined in a .cpp file, the moc include at the end must stay.
class SliderTest : public QObject
{
    Q_OBJECT

private slots:
    void stepTableAndStartValues()
    {
        struct Case {
            int min, max, step, start;
        };
        // Most rows come in pairs around a threshold, such as 29 and 30, where the step goes from
        // 1 to 2. The step follows the span and not the maximum: -100 to 100 spans 200 and gives
        // 10, while 0 to 100 would give 5. The start is the mean without its fraction: (3 + 100) /
        // 2 = 51.5 becomes 51.
        const Case cases[] = {{0, 29, 1, 14},       {0, 30, 2, 15},       {0, 59, 2, 29},        {0, 60, 5, 30},
                              {0, 149, 5, 74},      {0, 150, 10, 75},     {0, 299, 10, 149},     {0, 300, 25, 150},
                              {0, 749, 25, 374},    {0, 750, 50, 375},    {0, 1500, 100, 750},   {0, 3000, 250, 1500},
                              {0, 7499, 250, 3749}, {0, 7500, 500, 3750}, {0, 14999, 500, 7499}, {0, 15000, 1000, 7500},
                              {-100, 100, 10, 0},   {5, 5, 1, 5},         {3, 100, 5, 51}};
        for (const Case& c : cases) {
            Panel panel(WithField(c.min, c.max));
            QCOMPARE(panel.slider->CalcSingleStep(), c.step);
            QCOMPARE(panel.Inner()->singleStep(), c.step);
            // With a page step of 0 the page keys leave the value alone, which
            // keysStepAndAreThrottled relies on.
            QCOMPARE(panel.Inner()->pageStep(), 0);
            QCOMPARE(panel.slider->GetValue(), c.start);
            QCOMPARE(panel.Inner()->GetValue(), c.start);
            QCOMPARE(panel.Field()->GetValue(), c.start);
        }
        // Built with the default arguments: no number field, and a range whose mean is 50 and
        // whose automatic step is 5. The drag, wheel and double click tests use the same form.
        GUI::CSlider plain(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r"));
        QCOMPARE(plain.GetValue(), 50);
        QCOMPARE(plain.CalcSingleStep(), 5);
        QVERIFY(!plain.findChild<GUI::CSpinBoxExt*>());

        plain.SetSingleStep(5000); // clamped to 1000
        QCOMPARE(plain.findChild<GUI::COpacitySlider*>()->singleStep(), 1000);
        plain.SetSingleStep(0); // automatic again
        QCOMPARE(plain.findChild<GUI::COpacitySlider*>()->singleStep(), 5);
    }

    void floatView()
    {
        Panel panel(WithField(-100, 100));
        Reports reports(panel.slider);
        // The float view is the position within the range: (0 - -100) / 200 = 0.5.
        QCOMPARE(panel.slider->GetValueFloat(), 0.5f);
        panel.slider->SetValueFloat(0.0f, false);
        QCOMPARE(panel.slider->GetValue(), -100);
        QCOMPARE(panel.slider->GetValueFloat(), 0.0f);
        panel.slider->SetValueFloat(0.5f, false);
        QCOMPARE(panel.slider->GetValue(), 0);
        panel.slider->SetValueFloat(7.0f, false); // stops at the end
        QCOMPARE(panel.slider->GetValue(), 100);
        // -100 + 0.2525 * 200 = -49.5. Cutting off the fraction would give -49 instead.
        panel.slider->SetValueFloat(0.2525f, true); // -49.5 rounds away from zero
        QCOMPARE(panel.slider->GetValue(), -50);
        // The three loud sets each changed the value and count once in both signals. The last set
        // was silent and adds nothing.
        QCOMPARE_REPORTS(reports, 3, 3);

        // Minimum and maximum are equal, so the span is 0 and the position cannot be found by
        // dividing by it; 0 is expected instead.
        GUI::CSlider flat(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r"), QString(), 7, 7, 0);
        QCOMPARE(flat.GetValueFloat(), 0.0f);
    }

    void programmaticSets()
    {
        Panel panel(WithField(0, 100));
        Reports reports(panel.slider);
        // Watches the inner slider separately, to show that a set on the composite does not come
        // back as a change from its part.
        QSignalSpy inner(panel.Inner(), &GUI::COpacitySlider::SigValueChanged);
        // The spies only count, so this list records which of the two signals arrives first.
        QStringList order;
        connect(panel.slider, &GUI::CSlider::SigValueChanged, this, [&] { order << "changed"; });
        connect(panel.slider, &GUI::CSlider::SigControlFinished, this, [&] { order << "finished"; });

        panel.slider->SetValue(50, false); // current value
        QCOMPARE_REPORTS(reports, 0, 0);
        panel.slider->SetValue(70, false);
        QCOMPARE_REPORTS(reports, 1, 1);
        QCOMPARE(order, (QStringList{"changed", "finished"}));
        QCOMPARE(panel.Inner()->GetValue(), 70);
        QCOMPARE(panel.Field()->GetValue(), 70);
        panel.slider->SetValue(500, false); // clamped
        QCOMPARE(panel.slider->GetValue(), 100);
        QCOMPARE_REPORTS(reports, 2, 2);
        panel.slider->SetValue(20, true);
        QCOMPARE_REPORTS(reports, 2, 2);
        QCOMPARE(inner.count(), 0); // the parts are always set silently

        // A user change back to the value before the silent set is reported.
        panel.slider->TriggerAction(QAbstractSlider::SliderToMaximum);
        // 100 was also the last value reported, before the silent set to 20. The silent set must
        // move the reference for comparison too, or this change would look like no change and be
        // lost.
        QCOMPARE(panel.slider->GetValue(), 100);
        QCOMPARE_REPORTS(reports, 3, 3);
    }

    // Qt Test calls this before the test and then runs the test once per row. Without smooth
    // update, the value at release is compared with the one at the press, so a drag there and back
    // reports nothing. With it, each move that changes the value reports at once, and the release
    // adds one finished signal even if the value is back at 10.
    void dragReportsAtRelease_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("finished");
        QTest::newRow("plain: 10 over 20 to 30") << false << QList<int>{20, 30} << 1 << 1;
        QTest::newRow("plain: 10 to 30 and back") << false << QList<int>{30, 10} << 0 << 0;
        QTest::newRow("smooth: 10 over 20 to 30") << true << QList<int>{20, 30} << 2 << 1;
        QTest::newRow("smooth: 10 to 30 and back") << true << QList<int>{30, 10} << 2 << 1;
    }
    void dragReportsAtRelease()
    {
        QFETCH(bool, smooth);
        QFETCH(QList<int>, path);
        QFETCH(int, changed);
        QFETCH(int, finished);
        Panel panel(new GUI::CSlider(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r")));
        QVERIFY(ShowActive(panel.window.get()));
        panel.slider->SetSmoothUpdate(smooth);
        // Silent and before the Reports, so the drag starts at a known 10 with both counts at
        // zero.
        panel.slider->SetValue(10, true);
        GUI::COpacitySlider* s = panel.Inner();
        Reports reports(panel.slider);
        QPoint pos = HandleCentre(s, 10);
        Mouse(s, QEvent::MouseButtonPress, pos, Qt::LeftButton);
        // Shows that the press hit the handle; otherwise the moves below would not drag anything.
        QVERIFY(s->isSliderDown());
        for (int v : path) {
            // Moving from handle centre to handle centre keeps the grab point, so the slider lands
            // exactly on v. pos is declared outside the loop because the release must happen where
            // the last move ended.
            pos = HandleCentre(s, v);
            Mouse(s, QEvent::MouseMove, pos, Qt::LeftButton);
            QCOMPARE(s->GetValue(), v);
            // Smooth update decides only when changes are reported. The composite's value follows
            // the handle in both modes.
            QCOMPARE(panel.slider->GetValue(), v); // committed while dragging
        }
        Mouse(s, QEvent::MouseButtonRelease, pos, Qt::NoButton);
        QCOMPARE(panel.slider->GetValue(), path.last());
        QCOMPARE_REPORTS(reports, changed, finished);
    }

    void fieldEntryMovesTheSliderAndTheFocus()
    {
        Panel panel(WithField(0, 100));
        QVERIFY(ShowActive(panel.window.get()));
        Reports reports(panel.slider);
        QSignalSpy inner(panel.Inner(), &GUI::COpacitySlider::SigValueChanged);
        GUI::CSpinBoxExt* field = panel.Field();
        QVERIFY(Focus(field));
        // Selects the old text so that the typed digits replace it and are not added to it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("42"));
        QCOMPARE_REPORTS(reports, 0, 0);
        // Must exist before the Return key, since the message checked below is written while the
        // entry is committed.
        CaptureCout log;
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(panel.slider->GetValue(), 42);
        QCOMPARE(panel.Inner()->GetValue(), 42);
        QCOMPARE(inner.count(), 0);
        QCOMPARE_REPORTS(reports, 1, 1);
        // After the commit the focus goes from the field to the inner slider, so the next arrow
        // key moves the slider and does not edit the text.
        QVERIFY(panel.Inner()->hasFocus());
        QVERIFY(log.Text().contains("GUI::CSlider::event() -> Focus of spinbox removed."));
    }

    void keysStepAndAreThrottled()
    {
        TestClock clock;                // the throttle counts on it; it stands still unless moved
        Panel panel(WithField(0, 100)); // step 5
        QVERIFY(ShowActive(panel.window.get()));
        GUI::COpacitySlider* s = panel.Inner();
        QVERIFY(Focus(s));
        Reports reports(panel.slider);

        for (int i = 0; i < 4; ++i)
            QTest::keyClick(s, Qt::Key_Right); // not throttled
        // 50 + 4 * 5 = 70, with the clock standing still throughout: Left and Right are free of
        // the input delay, unlike Up and Down.
        QCOMPARE(panel.slider->GetValue(), 70);
        QCOMPARE_REPORTS(reports, 4, 4);
        QTest::keyClick(s, Qt::Key_Left);
        QCOMPARE(panel.slider->GetValue(), 65);

        // The keys fall at 0, 19, 38, 57 and 76 ms. Only the first one steps, from 65 to 70,
        // because the rest come within the delay of 100 ms. The Left key just before did not start
        // a delay.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(s, Qt::Key_Up); // one step per input delay
            clock.Advance(19);
        }
        QCOMPARE(panel.slider->GetValue(), 70);
        // Four steps right, one left and one up make six; throttled keys report nothing.
        QCOMPARE_REPORTS(reports, 6, 6);
        // The loop ended at 95 ms, so this reaches exactly 100, which is already enough for the
        // next step.
        clock.Advance(5); // 100 ms after the last step
        QTest::keyClick(s, Qt::Key_Down);
        QCOMPARE(panel.slider->GetValue(), 65);
        clock.Advance(100);
        QTest::keyClick(s, Qt::Key_PageUp); // page step 0
        clock.Advance(100);
        QTest::keyClick(s, Qt::Key_PageDown);
        QCOMPARE(panel.slider->GetValue(), 65);

        s->SetInputDelay(5000); // clamped to one second
        QCOMPARE(s->GetInputDelay(), 1000);
        clock.Advance(1000);
        QTest::keyClick(s, Qt::Key_Up);
        // One millisecond short of the delay, so the second Up is dropped and the value stays 70.
        // The further millisecond below lets the third through.
        clock.Advance(999);
        QTest::keyClick(s, Qt::Key_Up);
        QCOMPARE(panel.slider->GetValue(), 70);
        clock.Advance(1);
        QTest::keyClick(s, Qt::Key_Up);
        QCOMPARE(panel.slider->GetValue(), 75);
        s->SetInputDelay(-5); // clamped to none: every key steps
        clock.Advance(1000);
        QTest::keyClick(s, Qt::Key_Down);
        QTest::keyClick(s, Qt::Key_Down);
        QCOMPARE(panel.slider->GetValue(), 65);

        // The panels' shortcuts step through the composite; the ends stop them.
        panel.slider->SetValue(97, true);
        // 97 plus the step of 5 would be 102, so the value stops at 100.
        panel.slider->SingleStepPlus();
        QCOMPARE(panel.slider->GetValue(), 100);
        panel.slider->SingleStepPlus();
        QCOMPARE(panel.slider->GetValue(), 100);
        panel.slider->SetEnabled(false);
        QVERIFY(!panel.slider->IsEnabled());
        panel.slider->SingleStepMinus(); // nothing while disabled
        QCOMPARE(panel.slider->GetValue(), 100);
    }

    void wheelOnlyWithFocus()
    {
        ScrollPanel panel;
        auto* slider =
            panel.Place(new GUI::CSlider(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r")));
        slider->resize(380, 50);
        QVERIFY(ShowActive(panel.window.get()));
        Reports reports(slider);
        GUI::COpacitySlider* s = slider->findChild<GUI::COpacitySlider*>();
        QScrollBar* bar = panel.Bar();

        // One wheel notch down without focus must pass through the slider to the scroll area,
        // leaving value and focus as they were.
        Wheel(s, -120);
        QVERIFY(bar->value() > 0);
        QCOMPARE(slider->GetValue(), 50);
        QVERIFY(!s->hasFocus());

        // A click on the handle gives the focus; then the wheel steps.
        QTest::mouseClick(s, Qt::LeftButton, {}, HandleCentre(s, 50));
        QVERIFY(s->hasFocus());
        // The policy changes with the focus: once focused, the slider accepts the wheel.
        QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        bar->setValue(0);
        Wheel(s, 120);
        QCOMPARE(slider->GetValue(), 55);
        QCOMPARE(bar->value(), 0);
        // The single pair comes from the last wheel step. Neither the unfocused wheel nor the
        // click on the handle was reported.
        QCOMPARE_REPORTS(reports, 1, 1);
    }

    void doubleClickOnTheHandleResets()
    {
        Panel panel(new GUI::CSlider(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r")));
        QVERIFY(ShowActive(panel.window.get()));
        panel.slider->SetResetValue(20);
        // Silent, so 20 as a reset value and 80 as the current one are set up before anything is
        // counted.
        panel.slider->SetValue(80, true);
        GUI::COpacitySlider* s = panel.Inner();
        Reports reports(panel.slider);

        // The handle stands at 80, so the place for 30 is bare groove. The presses that make up
        // the double click must not move the value either.
        QTest::mouseDClick(s, Qt::LeftButton, {}, HandleCentre(s, 30)); // beside the handle
        QCOMPARE(panel.slider->GetValue(), 80);
        QCOMPARE_REPORTS(reports, 0, 0);

        QTest::mouseDClick(s, Qt::LeftButton, {}, HandleCentre(s, 80));
        QCOMPARE(panel.slider->GetValue(), 20);
        QCOMPARE_REPORTS(reports, 1, 1);
        // The reset moves the handle away from the pointer, and the slider must not be left in a
        // drag afterwards.
        QVERIFY(!s->isSliderDown());
    }

    void quantisedFirstStep()
    {
        struct Case {
            bool quantise;
            int up1, down, up2;
        };
        // With quantisation, the step up from 3 lands on 5, a multiple of the step, and not on 8.
        // The step down from 5 would reach 0 and stops at the minimum 3. Without it the values are
        // 3, 8, 3, 8. A fresh panel per case keeps the two apart.
        for (const Case c : {Case{true, 5, 3, 5}, Case{false, 8, 3, 8}}) {
            Panel panel(WithField(3, 100)); // span 97: step 5
            panel.slider->SetQuantisationEnabled(c.quantise);
            panel.slider->SetValue(3, true);
            CaptureCout log;
            panel.slider->SingleStepPlus();
            QCOMPARE(panel.slider->GetValue(), c.up1);
            // The log is read after the first step only, the one that has to be quantised in the
            // first case.
            QCOMPARE(log.Text().contains("New value has been quantised."), c.quantise);
            QVERIFY(log.Text().contains(c.quantise ? "Quantisation: Enabled" : "Quantisation: Disabled"));
            panel.slider->SingleStepMinus();
            QCOMPARE(panel.slider->GetValue(), c.down);
            panel.slider->SingleStepPlus();
            QCOMPARE(panel.slider->GetValue(), c.up2);
            panel.slider->SingleStepPlus();
            // From a multiple of the step on, a full step is taken: 5 goes to 10, and without
            // quantisation 8 goes to 13.
            QCOMPARE(panel.slider->GetValue(), c.up2 + 5);
        }
    }

    void opacityFadesOnlyWithoutField()
    {
        for (bool field : {true, false}) {
            std::unique_ptr<GUI::CSlider> slider(
                field ? WithField(0, 100)
                      : new GUI::CSlider(nullptr, QStringLiteral("n"), QStringLiteral("l"), QStringLiteral("r")));
            slider->SetOpacity(0.25f);
            // With a number field the parts ignore the opacity and stay at 1; without one, labels
            // and slider all take it.
            const float expected = field ? 1.0f : 0.25f;
            const auto labels = slider->findChildren<GUI::COpacityLabel*>();
            // Name, low and high are always there; the unit label comes with the field.
            QCOMPARE(labels.size(), field ? 4 : 3);
            for (GUI::COpacityLabel* label : labels)
                QCOMPARE(label->GetOpacity(), expected);
            QCOMPARE(slider->findChild<GUI::COpacitySlider*>()->GetOpacity(), expected);
        }
    }

    void labelsAndStyles()
    {
        Panel panel(WithField(0, 100));
        GUI::COpacitySlider* s = panel.Inner();
        // Only the gradient stops are passed in. The composite wraps them into the groove rule
        // expected below.
        panel.slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        QVERIFY(s->styleSheet().isEmpty()); // hidden: styled at the show
        QVERIFY(ShowActive(panel.window.get()));
        const QString groove = QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                                              "x2:1, y2:0, stop:0 #3f3f3f, stop:1 #dfdfdf); }");
        QCOMPARE(s->styleSheet(), groove);

        panel.slider->SetNeutralValueEnabled(true);
        // 50 is also the start value, so the slider counts as neutral until the set to 60.
        panel.slider->SetNeutralValue(50);
        panel.slider->SetModifiedColor(QColor(200, 0, 0));
        QVERIFY(panel.slider->HasNeutralValue());
        panel.slider->SetValue(60, false);
        const QString handle = QStringLiteral("QSlider::handle:horizontal { background: #c80000; }"
                                              "QSlider::handle:horizontal:hover { background: %1; }")
                                   .arg(QColor(200, 0, 0).lighter(130).name());
        // The whole text is compared, so the order matters: groove rule first, then the rule for
        // the modified handle.
        QCOMPARE(s->styleSheet(), groove + handle);
        QVERIFY(!panel.slider->HasNeutralValue());
        // An empty style removes only the groove rule. The handle rule stays because 60 still
        // differs from the neutral 50.
        panel.slider->SetStyleSheet(QString());
        QCOMPARE(s->styleSheet(), handle);
        // 0.5 of 0 to 100 is 50, the neutral value, so the handle rule goes as well and nothing is
        // left.
        panel.slider->SetValueFloat(0.5f, false);
        QVERIFY(s->styleSheet().isEmpty());

        // Label texts and their small fonts.
        QStringList texts;
        for (GUI::COpacityLabel* label : panel.slider->findChildren<GUI::COpacityLabel*>())
            texts << label->text() + "=" + label->styleSheet();
        // Sorting makes the check independent of the order in which the labels were created. The
        // comparison is by character code, so "%" and the capital N come before the small letters.
        texts.sort();
        QCOMPARE(texts, (QStringList{"%=font: 10px;", "Name=font: 10px;", "high=font: 9px;", "low=font: 9px;"}));
        QCOMPARE(panel.Field()->width(), 48);
    }
};

ZO_REGISTER_TEST(SliderTest)
#include "slider_test.moc"
