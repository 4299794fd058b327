// The colour element: silent display of a colour in RGB or HSL fields, a
// report for every edited component, the colour field (only with a main
// window) and the field styles.
#include "GUI_ColorElement.h"
#include "GUI_SpinBox.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace ControlTest;

namespace
{
// The fields come in child order, which the tests rely on: red, green, blue or hue, saturation,
// lightness.
QList<int> Values(GUI::CColorElement& e)
{
    QList<int> v;
    for (auto* field : e.findChildren<GUI::CSpinBoxExt*>())
        v << field->GetValue();
    return v;
}

// Reads a pixel just inside the corner of the first label. It needs an element that has its colour
// field, since the label is not checked for null.
QColor FieldColour(GUI::CColorElement& e) { return e.findChild<QLabel*>()->pixmap().toImage().pixelColor(1, 1); }
} // namespace

class ColorElementTest : public QObject
{
    Q_OBJECT

private slots:
    void setShowsWithoutReporting()
    {
        GUI::CColorElement rgb(GUI::CColorElement::eRGB, true, nullptr);
        QVERIFY(!rgb.findChild<QLabel*>()); // no main window: no colour field
        QCOMPARE(Values(rgb), (QList<int>{0, 0, 0}));
        QSignalSpy report(&rgb, &GUI::CColorElement::SigValueChanged);
        rgb.Set(QColor(255, 0, 0), false);
        QCOMPARE(Values(rgb), (QList<int>{255, 0, 0}));
        QCOMPARE(report.count(), 0);

        GUI::CColorElement hsl(GUI::CColorElement::eHSL, false, nullptr);
        // QColor gives a grey the hue -1, which is outside the field's range.
        hsl.Set(QColor(128, 128, 128), true);
        QCOMPARE(Values(hsl), (QList<int>{0, 0, 128})); // a grey has no hue: shown as 0
        const QColor c = QColor::fromHsl(200, 100, 60);
        hsl.Set(c, false);
        // Compared with what QColor itself returns for c, so rounding inside QColor cannot make a
        // difference.
        QCOMPARE(Values(hsl), (QList<int>{c.hue(), c.saturation(), c.lightness()}));
        const auto fields = hsl.findChildren<GUI::CSpinBoxExt*>();
        // Hue is an angle from 0 to 359, while saturation goes up to 255 like the RGB parts.
        QCOMPARE(fields[0]->maximum(), 359);
        QCOMPARE(fields[1]->maximum(), 255);
    }

    void editedComponentsReportAndPaintTheField()
    {
        // Has to exist before the element is built, as the colour field is only made with a main
        // window. Declared first, it is also destroyed after the window that holds the element.
        MainWindowInTempHome main;

        QWidget window;
        auto* element = new GUI::CColorElement(GUI::CColorElement::eRGB, true, &window);
        QVERIFY(ShowActive(&window));
        auto* field = element->findChild<QLabel*>();
        QVERIFY(field);
        QCOMPARE(field->size(), QSize(20, 20));
        QVERIFY(field->styleSheet().startsWith("border: 2px solid; border-color: #"));
        // No token may be left over: the border colour has to arrive as a real hexadecimal value.
        QVERIFY(!field->styleSheet().contains("STYLE_"));
        QCOMPARE(FieldColour(*element), QColor(Qt::black));

        element->Set(QColor(10, 20, 30), false);
        QCOMPARE(FieldColour(*element), QColor(10, 20, 30));

        QSignalSpy report(element, &GUI::CColorElement::SigValueChanged);
        auto* green = element->findChildren<GUI::CSpinBoxExt*>().at(1);
        QVERIFY(Focus(green));
        // Selects the shown 20, so that the typed digits replace it instead of being added to it.
        green->selectAll();
        // Catches std::cout from here until the end of the function, so only the output of the
        // edit and what follows is looked at.
        CaptureCout log;
        QTest::keyClicks(green, QStringLiteral("200"));
        QTest::keyClick(green, Qt::Key_Return);
        // Three digits and Return give a single report, not one for each key.
        QCOMPARE(report.count(), 1);
        // Red and blue keep the values from Set(); only the edited component is replaced.
        QCOMPARE(element->Get(), QColor(10, 200, 30));
        QCOMPARE(FieldColour(*element), QColor(10, 200, 30));
        QVERIFY(log.Text().contains("GUI::CColorElement::OnComponentChanged()"));

        // Read-only and disabled elements pass that on to their fields.
        element->SetReadOnly(true);
        QVERIFY(green->isReadOnly());
        // Disabling reaches the colour field as well as the number fields.
        element->SetEnabled(false);
        QVERIFY(!green->isEnabled());
        QVERIFY(!field->isEnabled());
        element->SetEnabled(true);
        QVERIFY(green->isEnabled());
    }

    void fieldStyles()
    {
        // The style sheets are compared as whole strings, so even a changed space in the element's
        // style has to be repeated here.
        const QString common = QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; }"
                                              "QSpinBox::down-button { width: 0px; height: 0px; }"
                                              "QSpinBox { border-style: solid; border-width: 2px; }");
        GUI::CColorElement rgb(GUI::CColorElement::eRGB, false, nullptr);
        // Shown so that the layout has been applied before the widths are read.
        rgb.show();
        const auto fields = rgb.findChildren<GUI::CSpinBoxExt*>();
        QCOMPARE(fields.size(), 3);
        // In the order of the fields: red, green, blue.
        const char* colours[] = {"#bf2f2f", "#1f6f1f", "#3f3fdf"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(fields[i]->styleSheet(),
                     common + QStringLiteral("QSpinBox:enabled { border-color: %1; }").arg(colours[i]));
            QCOMPARE(fields[i]->width(), 40);
            QCOMPARE(fields[i]->alignment(), Qt::AlignRight);
            QCOMPARE(fields[i]->maximum(), 255);
        }
        QCOMPARE(rgb.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(rgb.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
};

ZO_REGISTER_TEST(ColorElementTest)
#include "colorelement_test.moc"
