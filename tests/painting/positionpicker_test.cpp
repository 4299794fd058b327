// The position picker: series-dependent sizes, the corrections of user
// edits, hover and drag in the box, colours, and the drawing of the box.
#include "VX_init.h"
#include "exposureseries.h"
#include "hdrpositionpicker.h"

#include "../engine/picture_files.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
using P = HDRPositionPicker;

std::unique_ptr<P> Make(P::EMode mode, P::ESplineMode family = P::eSPLINE_GRADATION)
{
    return std::make_unique<P>(mode, QStringLiteral("Name"), nullptr, family);
}

// A series of the given full size without pictures.
struct SSeries {
    SSeries(int w, int h)
    {
        series.m_iWidth = w;
        series.m_iHeight = h;
    }
    CExposureSeries series;
};

TEST(PositionPicker, WidgetsOfEachMode)
{
    struct SCase {
        P::EMode mode;
        bool title, box, pipette, position, spins, combo, exchange;
    };
    const SCase cases[] = {
        {P::ePOSITION, true, true, false, true, true, false, false},
        {P::eLINE, true, true, false, false, false, false, false},
        {P::eTRIANGLE, true, true, false, false, false, false, false},
        {P::eSPLINE, true, true, false, false, false, true, true},
        {P::eCOLOR, true, true, true, false, true, false, false},
        {P::eGEOMETRY, false, false, false, false, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(int(c.mode));
        const auto picker = Make(c.mode);
        EXPECT_EQ(picker->Mode(), c.mode);
        EXPECT_EQ(picker->TitleLabel() != nullptr, c.title);
        EXPECT_EQ(picker->Box() != nullptr, c.box);
        EXPECT_EQ(picker->PipetteButton() && !picker->PipetteButton()->isHidden(), c.pipette);
        EXPECT_EQ(picker->PositionButton() && !picker->PositionButton()->isHidden(), c.position);
        EXPECT_EQ(picker->SpinBox(0) != nullptr, c.spins);
        EXPECT_EQ(picker->ComboBox(0) != nullptr, c.combo);
        EXPECT_EQ(picker->ExchangeButton(3) != nullptr, c.exchange);
        if (c.box) {
            EXPECT_EQ(picker->Box()->size(), QSize(262, 262));
        }
        float values[256];
        picker->GetValues(values);
        for (float v : values)
            ASSERT_EQ(v, 0.0f);
        EXPECT_EQ(picker->SelectedPoint(), -1);
    }
    // The position picker's third spin box is hidden; the colour picker shows all three.
    EXPECT_TRUE(Make(P::ePOSITION)->SpinBox(2)->isHidden());
    EXPECT_FALSE(Make(P::eCOLOR)->SpinBox(2)->isHidden());
    EXPECT_EQ(Make(P::ePOSITION)->SpinLabel(0)->text(), QStringLiteral(" X:"));
}

TEST(PositionPicker, SeriesSetsSpinMaximaAndBoxHeight)
{
    struct SCase {
        int w, h, boxHeight;
    };
    const SCase cases[] = {{4000, 3000, 196}, {2000, 500, 196}, {3000, 4000, 262}, {1000, 1000, 262}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        SSeries s(c.w, c.h);
        const auto picker = Make(P::ePOSITION);
        picker->UpdateExposureSeries();
        EXPECT_EQ(picker->SpinBox(0)->maximum(), c.w);
        EXPECT_EQ(picker->SpinBox(1)->maximum(), c.h);
        EXPECT_EQ(picker->Box()->size(), QSize(262, c.boxHeight));
    }
    {
        SSeries s(4000, 3000);
        const auto picker = Make(P::ePOSITION);
        picker->UpdateExposureSeries();
        picker->SetPos(0.5f, 0.25f, 0);
        EXPECT_EQ(picker->SpinBox(0)->value(), 2000);
        EXPECT_EQ(picker->SpinBox(1)->value(), 750);
        // The colour picker's boxes keep 0..255.
        const auto colour = Make(P::eCOLOR);
        colour->UpdateExposureSeries();
        EXPECT_EQ(colour->SpinBox(0)->maximum(), 255);
        EXPECT_EQ(colour->Box()->height(), 196);
    }
    // Without a series (or with an empty one) nothing changes.
    const auto picker = Make(P::ePOSITION);
    picker->UpdateExposureSeries();
    EXPECT_EQ(picker->SpinBox(0)->maximum(), 255);
    SSeries empty(0, 0);
    picker->UpdateExposureSeries();
    EXPECT_EQ(picker->Box()->height(), 262);
}

TEST(PositionPicker, UserEditsKeepTheirDistances)
{
    struct SCase {
        const char* what;
        P::EMode mode;
        unsigned n;
        float x, y;   // proposed
        float ex, ey; // stored
    };
    // Stored before every case: line (0.2, 0.2), (0.8, 0.8); triangle adds
    // (0.5, 0.1); curve the linear preset.
    const SCase cases[] = {
        {"line: far enough", P::eLINE, 1, 0.3f, 0.2f, 0.3f, 0.2f},
        {"line: within 0.05 refused", P::eLINE, 1, 0.23f, 0.23f, 0.8f, 0.8f},
        {"line: the first point near the second", P::eLINE, 0, 0.8f, 0.76f, 0.2f, 0.2f},
        {"triangle: near the third point", P::eTRIANGLE, 0, 0.52f, 0.12f, 0.2f, 0.2f},
        {"triangle: free", P::eTRIANGLE, 2, 0.5f, 0.5f, 0.5f, 0.5f},
        {"curve: inner point keeps its x", P::eSPLINE, 2, 0.23f, 0.9f, 0.4f, 0.9f},
        {"curve: inner point moves", P::eSPLINE, 2, 0.3f, 0.1f, 0.3f, 0.1f},
        {"curve: cannot reach the next", P::eSPLINE, 3, 0.78f, 0.5f, 0.6f, 0.5f},
        {"curve: first point stays at 0", P::eSPLINE, 0, 0.1f, 0.3f, 0.0f, 0.3f},
        {"curve: last point stays at 1", P::eSPLINE, 5, 0.9f, 0.3f, 1.0f, 0.3f},
        {"colour: on the rim unchanged", P::eCOLOR, 0, 1.0f, 0.5f, 1.0f, 0.5f},
        {"colour: below the disc onto its rim", P::eCOLOR, 0, 0.5f, 1.4f, 0.5f, 1.0f},
        {"colour: corner onto the rim", P::eCOLOR, 0, 1.0f, 1.0f, 0.5f + 0.5f / std::sqrt(2.0f),
         0.5f + 0.5f / std::sqrt(2.0f)},
        {"colour: inside unchanged", P::eCOLOR, 0, 0.6f, 0.3f, 0.6f, 0.3f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto picker = Make(c.mode);
        if (c.mode == P::eSPLINE) {
            picker->SetSplineMode(P::eSPLINE_GRADATION, 1);
        } else {
            picker->SetPos(0.2f, 0.2f, 0);
            picker->SetPos(0.8f, 0.8f, 1);
            picker->SetPos(0.5f, 0.1f, 2);
        }
        float x = c.x, y = c.y;
        picker->ClampMinDist(x, y, c.n);
        EXPECT_NEAR(x, c.ex, 1e-6f);
        EXPECT_NEAR(y, c.ey, 1e-6f);
    }
    // Colour picker: the box point, not the colour floats, is corrected.
    const auto colour = Make(P::eCOLOR);
    colour->setPos(1.0f, 0.5f, 0);
    float x, y;
    colour->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST(PositionPicker, HoverDragAndRelease)
{
    const auto picker = Make(P::eLINE);
    picker->SetPos(0.5f, 0.5f, 0);
    picker->SetPos(0.5f + 4.0f / 262.0f, 0.5f, 1); // 4 pixels to the right
    QSignalSpy updates(picker.get(), &P::valueUpdated);

    // Both within 6 pixels: the lower number wins.
    picker->mouseMove(0.5f + 2.0f / 262.0f, 0.5f);
    EXPECT_EQ(picker->SelectedPoint(), 0);
    picker->mouseMove(0.5f + 9.0f / 262.0f, 0.5f);
    EXPECT_EQ(picker->SelectedPoint(), 1);
    picker->mouseMove(0.5f + 10.5f / 262.0f, 0.5f);
    EXPECT_EQ(picker->SelectedPoint(), -1) << "6 pixels away is outside";

    // A release after hovering emits even without a drag; without a point it does not.
    picker->mouseMove(0.5f, 0.5f);
    picker->mouseRelease(0.5f, 0.5f);
    EXPECT_EQ(updates.count(), 1);
    picker->mouseMove(0.1f, 0.1f);
    picker->mouseRelease(0.1f, 0.1f);
    EXPECT_EQ(updates.count(), 1);

    // Dragging the second point onto the first stops at its last allowed place.
    picker->SetPos(0.9f, 0.5f, 1);
    picker->mouseMove(0.9f, 0.5f);
    ASSERT_EQ(picker->SelectedPoint(), 1);
    for (float x : {0.8f, 0.7f, 0.6f, 0.56f, 0.52f, 0.5f})
        picker->mouseDrag(x, 0.5f);
    float x, y;
    picker->GetPos(&x, &y, 1);
    EXPECT_FLOAT_EQ(x, 0.56f);
    EXPECT_EQ(updates.count(), 1) << "a drag emits only on release";

    // The curve box shows the output upward: hover compares 1 - y.
    const auto curve = Make(P::eSPLINE);
    curve->SetSplineMode(P::eSPLINE_GRADATION, 3); // under exposed: point 1 at (0.2, 0.08)
    curve->mouseMove(0.2f, 0.92f);
    EXPECT_EQ(curve->SelectedPoint(), 1);
    curve->mouseMove(0.2f, 0.08f);
    EXPECT_EQ(curve->SelectedPoint(), -1);
}

TEST(PositionPicker, RealMouseOnTheBox)
{
    const auto picker = Make(P::ePOSITION);
    picker->show();
    QSignalSpy updates(picker.get(), &P::valueUpdated);
    // A click anywhere places the point and emits once, on release.
    QTest::mousePress(picker->Box(), Qt::LeftButton, Qt::NoModifier, QPoint(131, 65));
    float x, y;
    picker->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 131.0f / 262.0f);
    EXPECT_FLOAT_EQ(y, 65.0f / 262.0f);
    EXPECT_EQ(updates.count(), 0);
    QTest::mouseRelease(picker->Box(), Qt::LeftButton, Qt::NoModifier, QPoint(131, 65));
    EXPECT_EQ(updates.count(), 1);
    // Lines are placed only by dragging a point: a press does nothing.
    const auto line = Make(P::eLINE);
    line->SetPos(0.2f, 0.2f, 0);
    QTest::mousePress(line->Box(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    line->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.2f);
}

TEST(PositionPicker, SpinBoxesAndSetters)
{
    SSeries s(4000, 3000);
    const auto picker = Make(P::ePOSITION);
    picker->UpdateExposureSeries();
    QSignalSpy updates(picker.get(), &P::valueUpdated);
    // Program-side setters stay silent.
    picker->SetPos(0.25f, 0.5f, 0);
    picker->ResetToDefaultValues(true);
    EXPECT_EQ(updates.count(), 0);
    // A user edit of the X box moves the point and emits.
    picker->SpinBox(0)->setValue(1000);
    EXPECT_EQ(updates.count(), 1);
    float x, y;
    picker->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.25f);
    picker->SpinBox(1)->setValue(1500);
    picker->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(updates.count(), 2);

    // Defaults: only the used points come back.
    const auto line = Make(P::eLINE);
    line->SetDefaultValue(0.1f, 0.2f, 0u);
    line->SetDefaultValue(0.3f, 0.4f, 1u);
    line->SetDefaultValue(0.7f, 0.7f, 2u);
    line->SetPos(0.9f, 0.9f, 2);
    line->ResetToDefaultValues(false);
    float v[256];
    line->GetValues(v);
    EXPECT_EQ((std::vector<float>(v, v + 6)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.9f, 0.9f}));

    // Region shapes: eight floats per shape, shape 31 the last.
    const auto shapes = Make(P::eGEOMETRY);
    shapes->SetGeometry(1, 2, 3, 4, 5, 6, 7, 8, 31);
    shapes->SetGeometry(9, 9, 9, 9, 9, 9, 9, 9, 32);
    shapes->GetValues(v);
    EXPECT_EQ((std::vector<float>(v + 248, v + 256)), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
    float g[8] = {};
    shapes->GetGeometry(&g[0], nullptr, &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], 31);
    EXPECT_EQ(g[7], 8.0f);
}

TEST(PositionPicker, ColoursAreBytesOnTheDisc)
{
    const auto picker = Make(P::eCOLOR);
    QSignalSpy updates(picker.get(), &P::valueUpdated);
    picker->SetColor(255, 0, 0);
    float v[256];
    picker->GetValues(v);
    EXPECT_EQ(v[2], 1.0f);
    EXPECT_EQ(v[3], 0.0f);
    EXPECT_EQ(v[4], 0.0f);
    EXPECT_EQ(picker->SpinBox(0)->value(), 255);
    // The stored position is the disc's best match for the colour: a red.
    int r, g, b;
    picker->PosToColor(v[0], v[1], r, g, b);
    EXPECT_GT(r, g + 40);
    EXPECT_LE(std::abs(g - b), 2);

    // A place on the disc gives whole bytes / 255.
    picker->SetPos(0.5f, 0.5f, 0);
    picker->GetValues(v);
    for (int i = 2; i <= 4; ++i)
        EXPECT_FLOAT_EQ(v[i] * 255.0f, std::round(v[i] * 255.0f));

    // Colours that are not numbers change nothing.
    picker->SetColor(0.2f, 0.4f, 0.6f);
    float before[256];
    picker->GetValues(before);
    EXPECT_EQ(picker->SpinBox(2)->value(), 153);
    picker->SetColor(std::nanf(""), 0.5f, 0.5f);
    picker->SetColor(0.5f, INFINITY, 0.5f);
    picker->SetDefaultValue(std::nanf(""), 0.0f, 0.0f);
    picker->GetValues(v);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(std::memcmp(&v[i], &before[i], sizeof(float)), 0) << i;
    picker->GetDefaultValues(v);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(v[i], 0.0f);
    // A non-finite place never gives a NaN colour either.
    picker->SetPos(std::nanf(""), 0.5f, 0);
    picker->GetValues(v);
    for (int i = 2; i <= 4; ++i)
        EXPECT_TRUE(std::isfinite(v[i]));

    // A spin-box edit is a user edit: it emits.
    picker->SpinBox(1)->setValue(10);
    EXPECT_EQ(updates.count(), 1);
    picker->GetValues(v);
    EXPECT_FLOAT_EQ(v[3], 10.0f / 255.0f);
}

TEST(PositionPicker, BoxIsGreyWithoutASeries)
{
    const auto picker = Make(P::ePOSITION);
    picker->SetPos(0.5f, 0.5f, 0);
    picker->UpdateDisplay();
    const QImage box = picker->Box()->pixmap().toImage();
    ASSERT_EQ(box.size(), QSize(262, 262));
    int grey = 0;
    for (int y = 0; y < 262; y += 2)
        for (int x = 0; x < 262; x += 2) {
            const QRgb p = box.pixel(x, y);
            grey += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && std::abs(qRed(p) - 46) <= 1;
        }
    EXPECT_GT(grey, 131 * 131 / 2);
    // The region-shape picker has no box and draws nothing.
    Make(P::eGEOMETRY)->UpdateDisplay();
}

// Every visible kind over the preview of a real picture. With
// ZO_SCREENSHOT_DIR set (a folder) they are written there as "position_pickers.png".
TEST(PositionPicker, KindsOverARealPicture)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        // As the program shows them: the engine's colour disc is drawn at its
        // start, the icons come from the program's theme. Only for the picture,
        // so that the suite's other tests keep their engine as they find it.
        VX_UI_StartEngine("", 4);
        QIcon::setThemeName(QStringLiteral("silk"));
    }
    int w = 0, h = 0;
    const std::vector<uint16_t> picture = testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/venice.exr", w, h);
    ASSERT_FALSE(picture.empty());
    CExposureSeries series;
    series.m_iWidth = series.m_iWidthPrev = w;
    series.m_iHeight = series.m_iHeightPrev = h;
    series.m_pBufferPrev = static_cast<unsigned short*>(std::malloc(picture.size() * sizeof(uint16_t)));
    ASSERT_TRUE(series.m_pBufferPrev);
    std::memcpy(series.m_pBufferPrev, picture.data(), picture.size() * sizeof(uint16_t));

    QWidget host;
    host.setStyleSheet(QStringLiteral("background-color: #3a3a3a; color: #e0e0e0;"));
    auto* grid = new QGridLayout(&host);
    std::vector<P*> pickers;
    const std::pair<P::EMode, P::ESplineMode> kinds[] = {
        {P::ePOSITION, P::eSPLINE_GRADATION}, {P::eLINE, P::eSPLINE_GRADATION}, {P::eTRIANGLE, P::eSPLINE_GRADATION},
        {P::eSPLINE, P::eSPLINE_GRADATION},   {P::eSPLINE, P::eSPLINE_EFFECT},  {P::eCOLOR, P::eSPLINE_GRADATION}};
    const char* names[] = {"Position", "Linie", "Dreieck", "Gradation", "Wirkung", "Farbe"};
    for (int i = 0; i < 6; ++i) {
        auto* picker = new P(kinds[i].first, QString::fromLatin1(names[i]), &host, kinds[i].second);
        grid->addWidget(picker, i / 3, i % 3, Qt::AlignTop);
        pickers.push_back(picker);
    }
    pickers[0]->SetPos(0.62f, 0.4f, 0);
    pickers[1]->SetPos(0.2f, 0.7f, 0);
    pickers[1]->SetPos(0.8f, 0.3f, 1);
    pickers[2]->SetPos(0.5f, 0.15f, 0);
    pickers[2]->SetPos(0.15f, 0.8f, 1);
    pickers[2]->SetPos(0.85f, 0.8f, 2);
    pickers[3]->SetSplineMode(P::eSPLINE_GRADATION, 4);
    pickers[4]->SetSplineMode(P::eSPLINE_EFFECT, 9);
    pickers[5]->SetColor(230, 140, 40);
    for (P* picker : pickers) {
        picker->UpdateExposureSeries();
        picker->UpdateDisplay();
    }
    host.show();
    QApplication::processEvents();

    // The picture shows behind a position: the box is not one flat grey.
    const QImage box = pickers[0]->Box()->pixmap().toImage();
    ASSERT_EQ(box.size(), QSize(262, std::clamp(int(262.0 * h / w), 196, 262)));
    int distinct = 0;
    const QRgb first = box.pixel(10, 10);
    for (int y = 0; y < box.height(); y += 8)
        for (int x = 0; x < box.width(); x += 8)
            distinct += box.pixel(x, y) != first;
    EXPECT_GT(distinct, 100);

    if (!folder.isEmpty()) {
        EXPECT_TRUE(host.grab().save(QDir(folder).filePath(QStringLiteral("position_pickers.png"))));
    }
}
} // namespace
