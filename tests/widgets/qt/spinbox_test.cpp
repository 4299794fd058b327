// Number fields: value model of CSpinBoxExt (silent sets, one report per
// distinct committed value, neutral and reset value, modified text colour) and
// the focus and wheel rules that all spin boxes share.
#include "GUI_SpinBox.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace ControlTest;

namespace
{
const QString kBase = QStringLiteral(
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }");

// A window with a scroll area whose contents are taller than the view, the
// field in the middle of the contents.
struct ScrollPanel {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QScrollArea* area = nullptr;
    QWidget* contents = nullptr;

    ScrollPanel()
    {
        window->resize(240, 200);
        auto* layout = new QVBoxLayout(window.get());
        area = new QScrollArea(window.get());
        layout->addWidget(area);
        contents = new QWidget;
        contents->setMinimumSize(200, 1000);
        area->setWidget(contents);
    }
    template <typename W> W* Place(W* w)
    {
        w->setParent(contents);
        w->move(20, 20);
        w->show();
        return w;
    }
};
} // namespace

class SpinBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void startsAtTheMeanWithoutButtons()
    {
        struct Case {
            int min, max, mean;
        };
        for (const Case c : {Case{0, 255, 127}, Case{-5, 0, -2}, Case{-100, 100, 0}}) {
            GUI::CSpinBoxExt box(nullptr, c.min, c.max);
            QCOMPARE(box.GetValue(), c.mean);
            QVERIFY(box.HasResetValue());
            QVERIFY(!box.HasNeutralValue()); // the check is off
            box.SetNeutralValueEnabled(true);
            QVERIFY(box.HasNeutralValue());
        }
        GUI::CSpinBoxExt box(nullptr, 0, 255);
        QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(box.contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(box.correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
        QVERIFY(!box.keyboardTracking());
        QCOMPARE(box.focusPolicy(), Qt::StrongFocus);
        QVERIFY(box.styleSheet().isEmpty()); // styled at the first show
    }

    void setValueReportsEachDistinctValueOnce()
    {
        GUI::CSpinBoxExt box(nullptr, 0, 255);
        QSignalSpy report(&box, &GUI::CSpinBoxExt::SigValueChanged);
        QSignalSpy qtChange(&box, &QSpinBox::valueChanged);
        struct Step {
            int value;
            bool silent;
            bool changed;
            int shown;
            int reports;
        };
        const Step steps[] = {
            {300, false, true, 255, 1},  // clamped into the range, reported
            {300, false, false, 255, 1}, // same value: nothing
            {-7, true, true, 0, 1},      // silent: shown, not reported
            {0, false, false, 0, 1},     // equal again
            {255, false, true, 255, 2},  // back to the old value: the silent set moved the reference
        };
        for (const Step& s : steps) {
            QCOMPARE(box.SetValue(s.value, s.silent), s.changed);
            QCOMPARE(box.GetValue(), s.shown);
            QCOMPARE(report.count(), s.reports);
        }
        QCOMPARE(qtChange.count(), 0); // Qt's own signal never leaks out of a programmatic set
    }

    void typedTextCountsOnlyWhenCommitted()
    {
        QWidget window;
        auto* box = new GUI::CSpinBoxExt(&window, 0, 255);
        auto* other = new QLineEdit(&window);
        other->move(0, 40);
        QVERIFY(ShowActive(&window));
        QVERIFY(Focus(box));
        QSignalSpy report(box, &GUI::CSpinBoxExt::SigValueChanged);

        QVERIFY(box->SetValue(10, true));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("127"));
        QCOMPARE(report.count(), 0); // typing alone commits nothing
        QCOMPARE(box->GetValue(), 10);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->GetValue(), 127);
        QCOMPARE(report.count(), 1); // the old value after a silent set is a change

        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("42"));
        QVERIFY(Focus(other)); // losing the focus commits
        QCOMPARE(box->GetValue(), 42);
        QCOMPARE(report.count(), 2);

        QVERIFY(Focus(box));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(box->GetValue(), 42); // no number: back to the previous value
        QCOMPARE(report.count(), 2);

        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->GetValue(), 43);
        QCOMPARE(report.count(), 3);
    }

    void resetReturnsToTheResetValue()
    {
        GUI::CSpinBoxExt box(nullptr, 0, 100);
        QSignalSpy report(&box, &GUI::CSpinBoxExt::SigValueChanged);
        box.Reset(false);
        QCOMPARE(report.count(), 0);
        box.SetResetValue(500); // clamped
        QVERIFY(!box.HasResetValue());
        box.Reset(false);
        QCOMPARE(box.GetValue(), 100);
        QCOMPARE(report.count(), 1);
        box.SetResetValue(20);
        box.Reset(true);
        QCOMPARE(box.GetValue(), 20);
        QCOMPARE(report.count(), 1);
    }

    void modifiedTextColourFollowsTheNeutralValue()
    {
        QWidget window;
        auto* box = new GUI::CSpinBoxExt(&window, 0, 255);
        box->SetNeutralValueEnabled(true);
        box->SetNeutralValue(127);
        QVERIFY(ShowActive(&window));
        QCOMPARE(box->styleSheet(), kBase); // first show styles it

        box->SetValue(100, false);
        QCOMPARE(box->styleSheet(), kBase + QStringLiteral("QSpinBox { color: #ff0000; }"));
        QVERIFY(!box->HasNeutralValue());
        box->SetValue(127, true);
        QCOMPARE(box->styleSheet(), kBase);
        QVERIFY(box->HasNeutralValue());

        // Colour and neutral value alone do not restyle; the next change does.
        box->SetModifiedColor(QColor(0x12, 0xab, 0xef));
        box->SetNeutralValue(300); // clamped to 255
        QCOMPARE(box->styleSheet(), kBase);
        box->SetValue(128, false);
        QCOMPARE(box->styleSheet(), kBase + QStringLiteral("QSpinBox { color: #12abef; }"));
        box->SetValue(255, false);
        QCOMPARE(box->styleSheet(), kBase);

        // A hidden box restyles when it is shown again.
        box->hide();
        box->SetValue(3, true);
        QCOMPARE(box->styleSheet(), kBase);
        box->show();
        QCOMPARE(box->styleSheet(), kBase + QStringLiteral("QSpinBox { color: #12abef; }"));

        // Without the button rules the box still has no arrow buttons.
        box->SetStyleSheet(QString());
        box->SetValue(255, true);
        QVERIFY(box->styleSheet().isEmpty());
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }

    void wheelOnlyWithFocus()
    {
        ScrollPanel panel;
        auto* ext = panel.Place(new GUI::CSpinBoxExt(nullptr, 0, 255));
        auto* plain = panel.Place(new GUI::CSpinBox(nullptr));
        auto* dbl = panel.Place(new GUI::CDoubleSpinBox(nullptr));
        plain->setRange(0, 100);
        plain->setValue(50);
        dbl->setRange(0.0, 10.0);
        dbl->setValue(5.0);
        QVERIFY(ShowActive(panel.window.get()));
        QSignalSpy report(ext, &GUI::CSpinBoxExt::SigValueChanged);
        QScrollBar* bar = panel.area->verticalScrollBar();

        // Unfocused: the value stays, the area scrolls, no field takes the focus.
        for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(ext), static_cast<QAbstractSpinBox*>(plain),
                                      static_cast<QAbstractSpinBox*>(dbl)}) {
            bar->setValue(0);
            Wheel(box, -120);
            QVERIFY(bar->value() > 0);
            QVERIFY(!box->hasFocus());
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        }
        QCOMPARE(ext->GetValue(), 127);
        QCOMPARE(plain->value(), 50);
        QCOMPARE(dbl->value(), 5.0);
        QCOMPARE(report.count(), 0);

        // Focused: the wheel steps the value and the area stays.
        QVERIFY(Focus(ext));
        QCOMPARE(ext->focusPolicy(), Qt::WheelFocus);
        bar->setValue(0);
        Wheel(ext, 120);
        QCOMPARE(ext->GetValue(), 128);
        QCOMPARE(report.count(), 1);
        QCOMPARE(bar->value(), 0);

        QVERIFY(Focus(plain));
        QCOMPARE(ext->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(plain->focusPolicy(), Qt::WheelFocus);
        Wheel(plain, 120);
        QCOMPARE(plain->value(), 51);
        QVERIFY(Focus(dbl));
        Wheel(dbl, -120);
        QCOMPARE(dbl->value(), 4.0);
        QCOMPARE(plain->focusPolicy(), Qt::StrongFocus);
    }

    void plainSpinBoxesShareTheConstructionSettings()
    {
        GUI::CSpinBox plain(nullptr);
        GUI::CDoubleSpinBox dbl(nullptr);
        for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(&plain), static_cast<QAbstractSpinBox*>(&dbl)}) {
            QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
            QCOMPARE(box->correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
            QVERIFY(!box->keyboardTracking());
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        }
        QVERIFY(qobject_cast<GUI::CSpinBox*>(&plain));
        QVERIFY(qobject_cast<GUI::CDoubleSpinBox*>(&dbl));
    }
};

ZO_REGISTER_TEST(SpinBoxTest)
#include "spinbox_test.moc"
