// The value model on its smallest member, the check box (silent sets, one
// report per distinct state, modified indicator style), and the opacity
// widgets: deferred label style, text-only label painting, fading group box.
#include "GUI_CheckBox.h"
#include "GUI_Opacity.h"
#include "controltesthelpers.h"
#include "testregistry.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace ControlTest;

namespace
{
const QString kIndicatorRed = QStringLiteral("QCheckBox::indicator:checked { background: #ff0000; }"
                                             "QCheckBox::indicator:unchecked { background: #ff0000; }");

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The widget painted (without its window background) over white.
QImage RenderOnWhite(QWidget* w)
{
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    w->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Bounding box of the pixels darker than `below` (grey level) inside `area`.
QRect DarkArea(QImage const& image, int below, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < below)
                box |= QRect(x, y, 1, 1);
    return box;
}

int Darkest(QImage const& image, QRect const& area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}
} // namespace

class ValueModelTest : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxReportsDistinctStatesOnce()
    {
        QWidget window;
        auto* box = new GUI::CCheckBox(&window);
        box->setText(QStringLiteral("Option"));
        box->resize(120, 24);
        QVERIFY(ShowActive(&window));
        QSignalSpy report(box, &GUI::CCheckBox::SigValueChanged);
        QSignalSpy qtToggle(box, &QCheckBox::toggled);
        QVERIFY(!box->GetValue());

        box->SetValue(false, false); // equals the last reported state
        QCOMPARE(report.count(), 0);
        box->SetValue(true, true); // silent: shown, not reported
        QVERIFY(box->GetValue());
        QCOMPARE(report.count(), 0);
        QCOMPARE(qtToggle.count(), 0);

        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(!box->GetValue());
        QCOMPARE(report.count(), 1); // back to the old state after a silent set counts

        QVERIFY(Focus(box));
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->GetValue());
        QCOMPARE(report.count(), 2);
        box->SetValue(false, false);
        QCOMPARE(report.count(), 3);
    }

    void checkBoxShowsTheModifiedIndicator()
    {
        GUI::CCheckBox box(nullptr);
        QVERIFY(box.styleSheet().isEmpty());

        // Neutral check off: never modified, whatever the neutral value.
        box.SetNeutralValue(true);
        box.SetValue(false, false);
        box.SetValue(true, false);
        QVERIFY(box.styleSheet().isEmpty());
        QVERIFY(!box.HasNeutralValue());

        box.SetNeutralValueEnabled(true);
        box.SetNeutralValue(false);
        QVERIFY(box.styleSheet().isEmpty()); // storing alone does not restyle
        box.SetValue(false, true);
        QVERIFY(box.HasNeutralValue());
        box.click(); // a user toggle restyles
        QCOMPARE(box.styleSheet(), kIndicatorRed);
        QCOMPARE(box.GetModifiedStyle(), kIndicatorRed);
        box.click();
        QVERIFY(box.styleSheet().isEmpty());

        box.SetModifiedColor(QColor(0x10, 0x80, 0xfe));
        box.SetValue(true, false);
        QCOMPARE(box.styleSheet(), QStringLiteral("QCheckBox::indicator:checked { background: #1080fe; }"
                                                  "QCheckBox::indicator:unchecked { background: #1080fe; }"));
        box.SetNeutralValue(true); // the display follows only at the next set
        QVERIFY(!box.styleSheet().isEmpty());
        box.SetValue(true, false);
        QVERIFY(box.styleSheet().isEmpty());
    }

    void labelStyleIsAppliedAtShow()
    {
        QWidget window;
        auto* plain = new GUI::COpacityLabel(QStringLiteral("a"), &window);
        auto* deferred = new GUI::COpacityLabel(QStringLiteral("b"), &window);
        plain->setStyleSheet(QStringLiteral("color: #123456;"));
        deferred->setStyleSheet(QStringLiteral("color: #123456;"));
        deferred->SetStyleSheet(QStringLiteral("font: 9px;"));
        QCOMPARE(deferred->styleSheet(), QStringLiteral("color: #123456;")); // not before the show
        window.show();
        QCOMPARE(plain->styleSheet(), QStringLiteral("color: #123456;")); // empty deferred style keeps it
        QCOMPARE(deferred->styleSheet(), QStringLiteral("font: 9px;"));
        deferred->setStyleSheet(QString());
        deferred->hide();
        deferred->show();
        QCOMPARE(deferred->styleSheet(), QStringLiteral("font: 9px;")); // again at the next show
    }

    void labelPaintsOnlyItsTextTopLeftWithOpacity()
    {
        GUI::COpacityLabel label(QStringLiteral("MMMM"), nullptr);
        label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
        label.setStyleSheet(QStringLiteral("color: #000000;"));
        label.resize(200, 60);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QRect text = DarkArea(RenderOnWhite(&label), 128);
        QVERIFY(!text.isNull());
        QVERIFY2(text.left() < 10 && text.top() < 10, "the label's own alignment is not used");
        QCOMPARE(Darkest(RenderOnWhite(&label), text), 0);

        PaintCounter paints(&label);
        label.SetOpacity(1.0f); // unchanged: no repaint
        QCOMPARE(paints.count, 0);
        label.SetOpacity(0.25f); // repainted at once
        QCOMPARE(paints.count, 1);
        QCOMPARE(label.GetOpacity(), 0.25f);
        const int faded = Darkest(RenderOnWhite(&label), text);
        QVERIFY2(faded > 180 && faded < 200, qPrintable(QString::number(faded)));
        paints.count = 0; // rendering paints too
        label.SetOpacity(0.25f);
        QCOMPARE(paints.count, 0);
        label.SetOpacity(std::numeric_limits<float>::quiet_NaN()); // counts as a change
        QCOMPARE(paints.count, 1);
    }

    void groupBoxFadesFrameAndTitleNotChildren()
    {
        GUI::COpacityGroupBox box(nullptr);
        box.setTitle(QStringLiteral("MMMMMMMM"));
        box.setStyleSheet(QStringLiteral("QGroupBox { color: #000000; }"));
        box.resize(200, 100);
        auto* child = new QWidget(&box);
        child->setGeometry(60, 50, 40, 30);
        child->setAutoFillBackground(true);
        QPalette palette = child->palette();
        palette.setColor(QPalette::Window, Qt::black);
        child->setPalette(palette);
        box.show();

        const QRect title(0, 0, 200, 20);
        QCOMPARE(Darkest(RenderOnWhite(&box), title), 0);
        box.SetOpacity(0.25f);
        const QImage faded = RenderOnWhite(&box);
        const int titleGrey = Darkest(faded, title);
        QVERIFY2(titleGrey > 180, qPrintable(QString::number(titleGrey)));
        QCOMPARE(qGray(faded.pixel(80, 65)), 0); // the child paints itself, opaque
    }
};

ZO_REGISTER_TEST(ValueModelTest)
#include "valuemodel_test.moc"
