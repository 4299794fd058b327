// The older labelled slider: value maps, value step, centre on a second
// press, reports while dragging and at release, groove clicks, key throttle,
// wheel handling, empty ranges and the radius mode.
#include "../testclock.h"
#include "VX_settings.h"
#include "controltesthelpers.h"
#include "hdrimagepreview.h"
#include "hdrslider.h"
#include "testregistry.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>
#include <memory>

namespace
{
// Builds the long form with fixed texts, a single space for no gradient and no centred layout, so
// a test names only what matters to it. There is no parent: the unique_ptr is the sole owner and
// the slider is a window of its own when shown.
std::unique_ptr<HDRSlider> MakeSlider(int minimum, int maximum, unsigned int valueStep = 1, bool live = false,
                                      int singleStep = 5)
{
    return std::make_unique<HDRSlider>(nullptr, QStringLiteral("Stärke"), QStringLiteral("niedrig"),
                                       QStringLiteral("hoch"), QStringLiteral("%"), minimum, maximum, singleStep,
                                       valueStep, live, QStringLiteral(" "), false);
}

// findChild looks at descendants and never at s itself, so this is the inner slider on screen. The
// tests compare it with what s reports about itself.
QSlider* VisibleSlider(HDRSlider& s) { return s.findChild<QSlider*>(); }
QSpinBox* SpinBox(HDRSlider& s) { return s.findChild<QSpinBox*>(); }

// The place of the handle depends on the style, the size and the value, so the style is asked for
// it. The option is filled by hand because the slider's own initStyleOption is protected and
// cannot be called from here.
QPoint HandleCentre(QSlider* s)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    opt.subControls = QStyle::SC_All;
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
}

// The handle is looked up anew on each call, as the value may have moved it since the last one.
// Press and release share one point, so this is neither a drag nor a click into the groove.
void PressHandle(QSlider* s)
{
    const QPoint at = HandleCentre(s);
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, at);
}

// The three holders of the value agree.
bool Agrees(HDRSlider& s, int value)
{
    return s.GetValueInt() == value && VisibleSlider(s)->value() == value && SpinBox(s)->value() == value;
}

// Counts from the moment it is built, so a test creates it after its set-up and sees just the
// signals of the step under test.
struct Spies {
    explicit Spies(HDRSlider& s)
        : updated(&s, &HDRSlider::valueUpdated), dragging(&s, &HDRSlider::controlUpdated),
          finished(&s, &HDRSlider::controlFinished)
    {
    }
    QSignalSpy updated;
    QSignalSpy dragging;
    QSignalSpy finished;
    // The arguments are the totals for updated, dragging and finished since the spies were made,
    // not the change since the last check.
    bool Counts(int u, int d, int f) const
    {
        return updated.count() == u && dragging.count() == d && finished.count() == f;
    }
};
} // namespace

// The slots treat the slider from outside: they move the inner slider or the number box, then ask
// whether the values agree and which signals were sent. Slots that depend on time put a TestClock
// in place first, so no real waiting is needed.
class HDRSliderTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks what a new slider starts with, for the long form as well as the short ones.
    void construction()
    {
        struct Case {
            int minimum, maximum, singleStep, expected;
        };
        // In most rows the given step acts as a percentage of the range, with 1 as the least: 5 on
        // 0 to 1000 gives 50, and on 0 to 10 it gives 0.5, which becomes 1. The widest range stays
        // below that rule, with 8000 where five percent would be 20000.
        const Case cases[] = {{0, 100, 5, 5}, {0, 1000, 5, 50},     {0, 10, 5, 1},    {0, 5000, 5, 250},
                              {0, 40, 5, 2},  {0, 400000, 5, 8000}, {0, 100, 10, 10}, {-50, 50, 1, 1}};
        for (const Case& c : cases) {
            auto s = MakeSlider(c.minimum, c.maximum, 1, false, c.singleStep);
            QCOMPARE(s->singleStep(), c.expected);
            QCOMPARE(VisibleSlider(*s)->singleStep(), c.expected);
            // With a page step of 0 Qt's own paging moves nothing; clicks into the groove are
            // covered by a slot of their own.
            QCOMPARE(s->pageStep(), 0);
            QCOMPARE(VisibleSlider(*s)->pageStep(), 0);
            QCOMPARE(SpinBox(*s)->minimum(), c.minimum);
            QCOMPARE(SpinBox(*s)->maximum(), c.maximum);
        }
        auto s = MakeSlider(0, 100);
        // Without a call to set it, the centre is the middle of the range.
        QCOMPARE(s->GetCenterValueInt(), 50);
        QVERIFY(s->m_bCenterOnSecondClick);
        QVERIFY(!s->m_bLiveUpdate);
        QVERIFY(!s->m_bRadius);
        QCOMPARE(VisibleSlider(*s)->height(), 14);
        QCOMPARE(SpinBox(*s)->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // With tracking off, a half-typed number is not reported; the box waits for Enter or the
        // loss of focus.
        QVERIFY(!SpinBox(*s)->keyboardTracking());

        // The short form hides its middle area; the named form shows it with the unit "%".
        HDRSlider bare(nullptr, QStringLiteral("links"), QStringLiteral("rechts"));
        QVERIFY(SpinBox(bare)->isHidden());
        QCOMPARE(bare.maximum(), 100);
        HDRSlider named(nullptr, QStringLiteral("Kontrast"), QStringLiteral("weich"), QStringLiteral("hart"), true);
        QVERIFY(!SpinBox(named)->isHidden());
        bool hasUnit = false;
        // One label with the unit is enough, wherever it stands among the children.
        for (QLabel* l : named.findChildren<QLabel*>())
            hasUnit |= l->text() == QStringLiteral("%");
        QVERIFY(hasUnit);
        // The centred form's spacers beside the number close when the number hides.
        auto spacerWidths = [](HDRSlider& s) {
            // Takes only spacers with a fixed horizontal policy; stretching ones have no width
            // worth comparing.
            QList<int> widths;
            for (QLayout* l : s.findChildren<QLayout*>())
                for (int i = 0; i < l->count(); ++i)
                    if (QSpacerItem* sp = l->itemAt(i)->spacerItem();
                        sp && sp->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
                        widths.append(sp->sizeHint().width());
            return widths;
        };
        QCOMPARE(spacerWidths(named), (QList<int>{4, 4}));
        named.SetValueVisible(false);
        QCOMPARE(spacerWidths(named), (QList<int>{0, 0}));
        QVERIFY(SpinBox(named)->isHidden());
        named.SetValueVisible(true);
        QCOMPARE(spacerWidths(named), (QList<int>{4, 4}));

        // Gradient stops go into the groove's style; a single space means none.
        HDRSlider gradient(nullptr, QStringLiteral("Farbe"), QStringLiteral("kalt"), QStringLiteral("warm"),
                           QStringLiteral("K"), 0, 100, 5, 1, false, QStringLiteral("stop:0 #bfbfbf, stop:1 #3f3f3f"),
                           true);
        QCOMPARE(VisibleSlider(gradient)->styleSheet(),
                 QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                "stop:0 #bfbfbf, stop:1 #3f3f3f); }"));
        QVERIFY(VisibleSlider(*s)->styleSheet().isEmpty());
    }

    void valueMapsAtTheEndsAndTheMiddle()
    {
        struct Case {
            int minimum, maximum;
            float x;
            int byF;     // SetValueF: truncating, x = 1 reaches the maximum
            int byFloat; // SetValueFloat: rounding
        };
        // The row 0 to 2 with 0.7 shows the difference: truncating over range + 1 gives 3 * 0.7 =
        // 2.1, so 2, while rounding over the range gives 2 * 0.7 = 1.4, so 1. Fractions below 0 or
        // above 1 end at the limits, and NAN gives the minimum.
        const Case cases[] = {
            {0, 100, 0.0f, 0, 0},     {0, 100, 0.5f, 50, 50}, {0, 100, 1.0f, 100, 100}, {0, 100, -3.0f, 0, 0},
            {0, 100, 7.0f, 100, 100}, {0, 2, 0.7f, 2, 1},     {-40, 60, 0.5f, 10, 10},  {-40, 60, 1.0f, 60, 60},
            {10, 30, 0.0f, 10, 10},   {0, 100, NAN, 0, 0},
        };
        for (const Case& c : cases) {
            auto s = MakeSlider(c.minimum, c.maximum);
            s->SetValueF(c.x);
            QVERIFY(Agrees(*s, c.byF));
            s->SetValueFloat(c.x);
            QVERIFY(Agrees(*s, c.byFloat));
        }
        auto s = MakeSlider(-40, 60);
        s->SetValueInt(-40);
        QCOMPARE(s->GetValueF(), 0.0f);
        s->SetValueInt(10);
        // The fraction is the distance from the minimum over the range: (10 + 40) / 100 = 0.5.
        QCOMPARE(s->GetValueF(), 0.5f);
        QCOMPARE(s->GetValueFloat(), 0.5f);
        s->SetValueInt(60);
        QCOMPARE(s->GetValueF(), 1.0f);
        s->SetValueInt(1000);
        QVERIFY(Agrees(*s, 60));

        // Every value of a range survives the way through its fraction.
        for (auto [minimum, maximum] : {std::pair{0, 100}, {-50, 37}, {0, 1}, {0, 4096}}) {
            auto r = MakeSlider(minimum, maximum);
            // The map back truncates over range + 1, which leaves room for float error: in 0 to
            // 100 the value 99 gives 0.99 * 101 = 99.99 and comes back as 99. Over the plain
            // range, a product just below 99 would fall to 98.
            for (int v = minimum; v <= maximum; ++v) {
                r->SetValueInt(v);
                r->SetValueF(r->GetValueF());
                QVERIFY2(r->GetValueInt() == v, qPrintable(QString::number(v)));
            }
        }
    }

    void valueStepAndCentre()
    {
        auto s = MakeSlider(0, 100, 5);
        // With a step of 5 the value goes to the nearest multiple: 12 is closer to 10, 13 closer
        // to 15. The ends of the range stay reachable.
        for (auto [in, out] : {std::pair{12, 10}, {13, 15}, {97, 95}, {98, 100}, {0, 0}, {100, 100}}) {
            s->SetValueInt(in);
            QVERIFY2(Agrees(*s, out), qPrintable(QString::number(in)));
        }
        auto c = MakeSlider(0, 100);
        QCOMPARE(c->GetCenterValueF(), 0.5f);
        c->SetCenterValueInt(-5);
        QCOMPARE(c->GetCenterValueInt(), 0);
        c->SetCenterValueInt(500);
        QCOMPARE(c->GetCenterValueInt(), 100);
        c->SetCenterValueF(0.999f); // no + 1 here: truncates to 99
        QCOMPARE(c->GetCenterValueInt(), 99);
        // Rounds where the call above truncates: 99.9 becomes 100.
        c->SetCenterValueFloat(0.999f);
        QCOMPARE(c->GetCenterValueInt(), 100);
        c->SetCenterValueF(-2.0f);
        QCOMPARE(c->GetCenterValueInt(), 0);
        QCOMPARE(c->GetCenterValueFloat(), 0.0f);
    }

    // With minimum equal to maximum the range is 0 and a plain division would give NaN. The value
    // and centre must stay at 7, and the fractions are expected as 0, whatever goes in.
    void emptyRangeGivesNoNaN()
    {
        auto s = MakeSlider(7, 7);
        for (float x : {0.0f, 0.5f, 1.0f, NAN, INFINITY}) {
            s->SetValueF(x);
            s->SetValueFloat(x);
            s->SetCenterValueF(x);
            s->SetCenterValueFloat(x);
            QVERIFY(Agrees(*s, 7));
            QCOMPARE(s->GetCenterValueInt(), 7);
            QCOMPARE(s->GetValueF(), 0.0f);
            QCOMPARE(s->GetValueFloat(), 0.0f);
            QCOMPARE(s->GetCenterValueF(), 0.0f);
            QCOMPARE(s->GetCenterValueFloat(), 0.0f);
        }
        // The radius mode hands the engine a real number as well.
        s->m_bRadius = true;
        ControlTest::CaptureCout log;
        // Painting is what hands the radius on, and grab() paints without showing a window.
        s->grab();
        QVERIFY(std::isfinite(VX_UI_GetActualRadiusSize()));
    }

    // Between the scenes the clock moves on by 250 ms, past the limit of 200, so that the first
    // press of a scene does not pair up with the last press of the scene before.
    void centreOnSecondPress()
    {
        TestClock clock; // the presses are timed on it; it stands still unless moved
        auto s = MakeSlider(0, 100);
        s->resize(300, s->sizeHint().height());
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        QSlider* slider = VisibleSlider(*s);

        // Already at the centre and reported: the quick second press reports it again at its release.
        s->SetResetToValueF(0.5f);
        {
            Spies spies(*s);
            PressHandle(slider);
            // The value was already known as reported, so the first press and release send just
            // the finish. The second press makes the centre count as new, which brings one update
            // along with its finish.
            QVERIFY(spies.Counts(0, 0, 1));
            PressHandle(slider);
            QVERIFY(Agrees(*s, 50));
            QVERIFY(spies.Counts(1, 0, 2));
        }
        // Away from the centre, a quick second press returns to it.
        clock.Advance(250);
        s->SetValueInt(80);
        {
            Spies spies(*s);
            PressHandle(slider);
            QVERIFY(Agrees(*s, 80));
            PressHandle(slider);
            QVERIFY(Agrees(*s, 50));
            // Setting 80 in the program sent no report by itself. The first release reports 80 and
            // the second press ends in a report of 50, which makes two.
            QCOMPARE(spies.updated.count(), 2);
        }
        // Presses more than 200 ms apart keep the value; 200 ms apart is still quick.
        clock.Advance(250);
        s->SetValueInt(80);
        PressHandle(slider);
        clock.Advance(201);
        PressHandle(slider);
        QVERIFY(Agrees(*s, 80));
        // Measured from the late press just before, which kept the value but started the timing
        // afresh.
        clock.Advance(200);
        PressHandle(slider);
        QVERIFY(Agrees(*s, 50));
        // Quick presses with the feature off keep the value.
        clock.Advance(250);
        s->SetValueInt(80);
        s->m_bCenterOnSecondClick = false;
        PressHandle(slider);
        PressHandle(slider);
        QVERIFY(Agrees(*s, 80));
    }

    // Without live updates the outer value waits for the release; with them it follows each move.
    // The number box follows the drag in both modes.
    void dragReportsByMode()
    {
        for (bool live : {false, true}) {
            auto s = MakeSlider(0, 100, 1, live);
            s->SetValueInt(20);
            QSlider* slider = VisibleSlider(*s);
            Spies spies(*s);
            // Marks the handle as held, so the position changes below count as dragging without
            // any mouse events.
            slider->setSliderDown(true);
            slider->setSliderPosition(30);
            slider->setSliderPosition(40);
            QCOMPARE(SpinBox(*s)->value(), 40);
            if (live) {
                // Two moves give two updates and two dragging reports, but no finish while the
                // handle is still held.
                QVERIFY(spies.Counts(2, 2, 0));
                QCOMPARE(s->GetValueInt(), 40);
            } else {
                QVERIFY(spies.Counts(0, 0, 0));
                QCOMPARE(s->GetValueInt(), 20);
            }
            slider->setSliderDown(false);
            QVERIFY(Agrees(*s, 40));
            // In live mode 40 was reported during the drag, so the release adds no update and the
            // count stays at 2. Otherwise the release sends the single one.
            QCOMPARE(spies.updated.count(), live ? 2 : 1);
            QCOMPARE(spies.finished.count(), 1);
        }
        // A value set as the reset value counts as reported: releasing there only finishes.
        auto s = MakeSlider(0, 100);
        s->SetResetToValueF(0.3f);
        Spies spies(*s);
        VisibleSlider(*s)->setSliderDown(true);
        VisibleSlider(*s)->setSliderDown(false);
        QVERIFY(spies.Counts(0, 0, 1));
        // SetToCenterValue makes the next report fire although the value stays.
        s->SetCenterValueInt(30);
        s->SetToCenterValue();
        VisibleSlider(*s)->setSliderDown(true);
        VisibleSlider(*s)->setSliderDown(false);
        // The totals run on from the release before: the second finish joins the first, and the
        // one update is the forced report.
        QVERIFY(spies.Counts(1, 0, 2));
    }

    // A typed number goes through the same value step as any other and counts as a change and its
    // end in one.
    void spinBoxEntryIsAFinishedChange()
    {
        auto s = MakeSlider(0, 100, 5);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        Spies spies(*s);
        QSpinBox* box = SpinBox(*s);
        box->setFocus();
        // Selects the old number so that the typed digits replace it and are not added to it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("37"));
        QVERIFY(spies.Counts(0, 0, 0)); // nothing until Enter
        QTest::keyClick(box, Qt::Key_Return);
        // 37 is not a multiple of the step 5; the nearest one is 35, and the box has to show the
        // corrected number too.
        QVERIFY(Agrees(*s, 35));
        QVERIFY(spies.Counts(1, 0, 1));
    }

    void grooveClickJumpsToThePosition()
    {
        auto s = MakeSlider(0, 100);
        s->resize(300, s->sizeHint().height());
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        QSlider* slider = VisibleSlider(*s);
        const int w = slider->width();
        const int y = slider->height() / 2;
        // For a groove 200 pixels wide, x = 50 gives -1 + 102 * 50 / 200 = 24.5, so 24. At x = 0
        // the result -1 is raised to 0, and x = 199 gives 100.49, so 100.
        struct Case {
            int x, expected;
        };
        // v = trunc(-1 + 102 * x / w), bounded: the outermost pixels give the ends.
        const Case cases[] = {{0, 0}, {w - 1, 100}, {w / 4, int(-1 + 102.0 * (w / 4) / w)}};
        // The clicks follow each other quickly and would otherwise be taken as second presses that
        // go back to the centre.
        s->m_bCenterOnSecondClick = false;
        for (const Case& c : cases) {
            // Starts away from each expected value, so that every click is a real change and has
            // an update to report.
            s->SetValueInt(50);
            Spies spies(*s);
            QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, y));
            QVERIFY2(Agrees(*s, c.expected), qPrintable(QString::number(c.x)));
            QCOMPARE(spies.updated.count(), 1);
            QVERIFY(spies.finished.count() >= 1);
        }
    }

    // The step is 1 on a range of 100, so the value counts the key presses that got through.
    void heldKeyMovesAtMostTenTimesASecond()
    {
        TestClock clock; // the keys are timed on it; it stands still unless moved
        auto s = MakeSlider(0, 100, 1, false, 1);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        QSlider* slider = VisibleSlider(*s);
        slider->setFocus();
        s->SetValueInt(10);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        // The clock stands still, so the five presses share one moment and just the first of them
        // moves the value from 10 to 11.
        QCOMPARE(s->GetValueInt(), 11);
        clock.Advance(99);
        // One millisecond short of the limit is still refused, and the refused press does not
        // start a new wait: the next one gets through 1 ms later.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(s->GetValueInt(), 11);
        clock.Advance(1); // 100 ms after the step
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(s->GetValueInt(), 12);
    }

    void wheelScrollsTheAreaUnlessFocused()
    {
        QScrollArea area;
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        std::vector<HDRSlider*> sliders;
        // Twenty sliders are far higher than the 150 pixels of the area, so there is something to
        // scroll.
        for (int i = 0; i < 20; ++i) {
            auto* s = new HDRSlider(content, QStringLiteral("Wert"), QStringLiteral("a"), QStringLiteral("b"), false);
            layout->addWidget(s);
            sliders.push_back(s);
        }
        area.setWidget(content);
        area.resize(300, 150);
        QVERIFY(ControlTest::ShowActive(&area));
        HDRSlider* target = sliders[1];
        target->SetValueInt(50);
        QSlider* slider = VisibleSlider(*target);
        const int before = area.verticalScrollBar()->value();
        // The slider under the pointer has to leave the event unaccepted; it then travels up
        // through the parents to the scroll area, which moves instead of the value.
        ControlTest::Wheel(slider, -120);
        QVERIFY(Agrees(*target, 50));
        QVERIFY(area.verticalScrollBar()->value() > before);
    }

    // The number is hidden by a text colour added to the style of the box, not by hiding the box,
    // so the layout does not shift.
    void disabledHidesTheNumber()
    {
        auto s = MakeSlider(0, 100);
        s->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        const QString buttons =
            QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; "
                           "height: 0px; }");
        QCOMPARE(SpinBox(*s)->styleSheet(), buttons);
        s->SetEnabled(false);
        QVERIFY(!s->isEnabled());
        // Compares just the start of the text; the numbers inside rgba( are left open.
        QVERIFY(SpinBox(*s)->styleSheet().startsWith(buttons + QStringLiteral(" QSpinBox { color : rgba( ")));
        s->SetEnabled(true);
        // The added rule must be gone completely, or switching on and off would make the style
        // grow.
        QCOMPARE(SpinBox(*s)->styleSheet(), buttons);
    }

    void radiusModeFollowsTheQuality()
    {
        // The quality is global to the program, so it is put back even when a check fails.
        const float quality = VX_UI_GetCalculationQuality();
        const auto restore = qScopeGuard([&] { VX_UI_SetCalculationQuality(quality); });
        // No call connects it to the slider, yet it has to exist to receive the name of the radius
        // that is being shown.
        HDRImagePreview preview;
        auto s = MakeSlider(0, 100);
        s->m_bRadius = true;
        s->SetValueInt(40);
        s->SetCenterValueInt(50);

        VX_UI_SetCalculationQuality(0.5f);
        {
            ControlTest::CaptureCout log;
            // In radius mode the quality is looked at while painting, so a grab stands for the
            // next repaint.
            s->grab();
            QVERIFY(log.Text().isEmpty()); // range stays as constructed
        }
        QCOMPARE(s->maximum(), 100);
        QCOMPARE(VX_UI_GetActualRadiusSize(), 40.0f);
        QCOMPARE(preview.GetRadiusText(), QStringLiteral("Stärke"));

        // Half of the quality before halves the range: the maximum goes from 100 to 50.
        VX_UI_SetCalculationQuality(0.25f);
        Spies spies(*s);
        {
            ControlTest::CaptureCout log;
            s->grab();
            QCOMPARE(log.Text(), QStringLiteral("SliderMax from 100 to 50\n"));
        }
        QCOMPARE(s->maximum(), 50);
        QCOMPARE(VisibleSlider(*s)->maximum(), 50);
        QCOMPARE(SpinBox(*s)->maximum(), 50);
        // Value and centre shrink with the range, 40 to 20 and 50 to 25, so the handle keeps its
        // relative place.
        QVERIFY(Agrees(*s, 20));
        QCOMPARE(s->GetCenterValueInt(), 25);
        QCOMPARE(VX_UI_GetActualRadiusSize(), 20.0f);
        // The user changed nothing, so the new scale must not send any of the three signals.
        QVERIFY(spies.Counts(0, 0, 0));
    }
};

ZO_REGISTER_TEST(HDRSliderTest)
#include "hdrslider_test.moc"
