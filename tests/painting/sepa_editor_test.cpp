// The editor window: its size, how an opening ends, the Escape rule, the
// series' geometry reaching the masks, the record for the RAW adjustment and
// the key bindings.
#include "sepa_editor_fixture.h"

#include "SePa_MainControls.h"
#include "SePa_MaskControls.h"
#include "cshortcuthelper.h"
#include "exposureseries.h"

#include <QDir>
#include <QIcon>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace
{
using namespace sepatest;

TEST(SePaEditorSize, NineTenthsOfTheScreenTruncated)
{
    struct SCase {
        QRect screen;
        QSize window;
    };
    const SCase cases[] = {{QRect(0, 0, 1920, 1200), QSize(1728, 1080)},
                           {QRect(0, 0, 1366, 768), QSize(1229, 691)},
                           {QRect(1920, 0, 1280, 1024), QSize(1152, 921)}};
    for (SCase const& c : cases)
        EXPECT_EQ(CSelectivePainter::CalcWindowSize(c.screen), c.window)
            << c.screen.width() << "x" << c.screen.height();
}

class SePaEditor : public SePaEditorFixture
{
};

TEST_F(SePaEditor, WindowIsAFixedModalDialog)
{
    // The platform may add hints of its own (the system menu); ours are all there.
    EXPECT_EQ(int(m_pEditor->windowFlags()) & 0x0A001103, 0x0A001103);
    EXPECT_EQ(m_pEditor->windowModality(), Qt::WindowModal);
    EXPECT_EQ(m_pEditor->minimumSize(), m_pEditor->maximumSize());
    EXPECT_EQ(m_pEditor->minimumSize(), QSize(m_pEditor->GetWidth(), m_pEditor->GetHeight()));
    EXPECT_EQ(m_pEditor->windowTitle(), QStringLiteral("Selective Painter Window"));
    // Never opened: nothing exists, and clearing again is harmless.
    EXPECT_FALSE(Masks()->IsCreated());
    m_pEditor->Clear();
    EXPECT_EQ(m_pEditor->GetData()->iMaskWidth, 0);
}

// How each way of ending an opening reaches Show()'s answer.
TEST_F(SePaEditor, ShowAnswersByHowTheWindowClosed)
{
    struct SCase {
        const char* name;
        std::function<void(CSelectivePainter&)> end;
        bool expected;
    };
    const SCase cases[] = {
        {"close button", [](CSelectivePainter& e) { e.GetPageControls()->CloseButton()->click(); }, true},
        {"escape", [](CSelectivePainter& e) { e.reject(); }, true},
        {"program", [](CSelectivePainter& e) { e.CloseControlled(); }, false},
        {"program over the selector",
         [](CSelectivePainter& e) {
             e.GetCentralControls()->OnOpenSelector(0);
             e.CloseControlled();
         },
         false}};
    for (SCase const& c : cases) {
        bool seen = false;
        QTimer::singleShot(20, m_pEditor.get(), [&] {
            seen = m_pEditor->isVisible();
            c.end(*m_pEditor);
        });
        EXPECT_EQ(m_pEditor->Show(), c.expected) << c.name;
        EXPECT_TRUE(seen) << c.name;
        // The masks outlive the opening; the record is ready for the pipeline.
        EXPECT_TRUE(Masks()->IsCreated()) << c.name;
        EXPECT_EQ(m_pEditor->GetData()->iMaskWidth, kW) << c.name;
        EXPECT_EQ(m_pEditor->GetData()->pSourceImage, nullptr) << c.name;
    }
}

TEST_F(SePaEditor, ShowWithoutAPictureSaysSoAndClears)
{
    Open();
    m_pEditor->hide();
    m_pEditor->Exit();
    ASSERT_TRUE(Masks()->IsCreated());
    m_bNoPicture = true;
    CBoxAnswerer boxes;
    EXPECT_FALSE(m_pEditor->Show());
    EXPECT_EQ(boxes.Boxes(), 1);
    EXPECT_FALSE(m_pEditor->isVisible());
    EXPECT_FALSE(Masks()->IsCreated());
}

TEST_F(SePaEditor, EscapeClosesOnlyFromTheCanvas)
{
    Open();
    m_pEditor->GetCentralControls()->OnOpenSelector(2);
    EXPECT_TRUE(m_pEditor->GetCentralControls()->CloseShortcut()->isEnabled());
    m_pEditor->reject();
    EXPECT_TRUE(m_pEditor->isVisible()) << "the selector is shown: the window stays";
    m_pEditor->GetCentralControls()->OnCloseCentralControls();
    EXPECT_FALSE(m_pEditor->GetCentralControls()->CloseShortcut()->isEnabled());
    m_pEditor->reject();
    EXPECT_FALSE(m_pEditor->isVisible());
}

TEST_F(SePaEditor, SidePanelsFollowTheCentralArea)
{
    Open();
    EXPECT_TRUE(m_pEditor->GetMainControls()->isEnabled());
    m_pEditor->GetCentralControls()->OnOpenColorWheel(0, Qt::red);
    EXPECT_FALSE(m_pEditor->GetMainControls()->isEnabled());
    EXPECT_FALSE(m_pEditor->GetPageControls()->isEnabled());
    EXPECT_FALSE(m_pEditor->GetMaskControls()->isEnabled());
    EXPECT_TRUE(m_pEditor->GetMaskDisplayControls()->isEnabled()) << "the display panel keeps its own rule";
    m_pEditor->GetCentralControls()->OnCloseCentralControls();
    EXPECT_TRUE(m_pEditor->GetMainControls()->isEnabled());
    Painter()->SetActive(CSePa_Painter::ePICK_MASK, -1);
    m_pEditor->Update(0);
    EXPECT_FALSE(m_pEditor->GetPageControls()->isEnabled());
}

// Rotations swap the stored size; the record follows with no picture pointers.
TEST_F(SePaEditor, TurnsReachMasksPicturesAndRecord)
{
    Open();
    const D mask(D::eTYPE_STANDARD, 3u);
    SelectMask(mask);
    CSePa_MaskBuffer& buffer = Masks()->AccessMaskBuffer(mask);
    buffer.GetData()[0] = 1234; // top-left
    Masks()->GetBufferParam(mask).bOccupied = true;
    m_pEditor->hide();
    m_pEditor->Exit();
    m_pEditor->RotateRight();
    EXPECT_EQ(Masks()->GetSize(), Helper::CSize(kH, kW));
    EXPECT_EQ(m_pEditor->GetImageContainer()->GetSize(), Helper::CSize(kH, kW));
    SSePa_Data const& d = *m_pEditor->GetData();
    EXPECT_EQ(d.iMaskWidth, kH);
    EXPECT_EQ(d.iMaskHeight, kW);
    EXPECT_EQ(d.pHDRImage, nullptr);
    EXPECT_EQ(d.pSourceImage, nullptr);
    EXPECT_EQ(d.pDestImage, nullptr);
    // Top-left of a turn to the right is the old bottom-left's neighbour column: the value moved to the top-right.
    EXPECT_EQ(Masks()->AccessMaskBuffer(mask).GetData()[kH - 1], 1234);
    m_pEditor->Crop(Helper::CRect(QPoint(10, 20), QPoint(60, 100)));
    EXPECT_EQ(Masks()->GetSize(), Helper::CSize(50, 80));
    EXPECT_EQ(m_pEditor->GetData()->iMaskWidth, 50);
}

// Closing gives back the clipboard, undo and overlay buffers; the painted masks
// stay for the pipeline and come back with their content at the next opening,
// which makes the three again.
TEST_F(SePaEditor, ClosingKeepsOnlyTheMasks)
{
    Open();
    EXPECT_EQ(Masks()->ServiceBuffersHeld(), 3);
    const D mask(D::eTYPE_STANDARD, 2u);
    SelectMask(mask);
    Masks()->AccessMaskBuffer(mask).GetData()[7] = 4321;
    Masks()->GetBufferParam(mask).bOccupied = true;
    Masks()->CopySelectedMaskToClipboard();
    EXPECT_TRUE(Masks()->IsClipboardAvailable());
    m_pEditor->hide();
    m_pEditor->Exit();
    EXPECT_EQ(Masks()->ServiceBuffersHeld(), 0);
    EXPECT_TRUE(Masks()->IsCreated());
    EXPECT_EQ(m_pEditor->GetData()->pStandardMask[2], Masks()->AccessMaskBuffer(mask).GetData());
    EXPECT_EQ(Masks()->AccessMaskBuffer(mask).GetData()[7], 4321);
    EXPECT_EQ(Masks()->ReleaseServiceBuffers(), 0); // nothing twice

    Open();
    EXPECT_EQ(Masks()->ServiceBuffersHeld(), 3);
    EXPECT_EQ(Masks()->AccessOverlayMaskBuffer().GetSize(), Helper::CSize(kW, kH));
    EXPECT_EQ(Masks()->AccessMaskBuffer(mask).GetData()[7], 4321);
    SelectMask(mask);
    EXPECT_FALSE(Masks()->IsClipboardAvailable());
    // A save and a load into the closed editor keep no service buffer either.
    m_pEditor->hide();
    m_pEditor->Exit();
    QTemporaryDir dir;
    QSettings project(dir.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
    m_pEditor->SaveProject(project, dir.path());
    m_pEditor->LoadProject(project, dir.path());
    EXPECT_EQ(Masks()->ServiceBuffersHeld(), 0);
    EXPECT_EQ(Masks()->AccessMaskBuffer(mask).GetData()[7], 4321);
}

// The RAW adjustment's lens correction reaches the masks through the series' hook.
TEST_F(SePaEditor, RawAdjustmentSeesTheMasks)
{
    ASSERT_NE(CExposureSeries::sm_pfnSelectivePainterMasks, nullptr);
    CExposureSeries::SRAWAdjustMasks empty;
    EXPECT_FALSE(CExposureSeries::sm_pfnSelectivePainterMasks(&empty)) << "no masks yet";
    Open();
    m_pEditor->hide();
    m_pEditor->Exit();
    CExposureSeries::SRAWAdjustMasks masks;
    ASSERT_TRUE(CExposureSeries::sm_pfnSelectivePainterMasks(&masks));
    EXPECT_EQ(masks.iMaskWidth, kW);
    EXPECT_EQ(masks.iMaskHeight, kH);
    EXPECT_EQ(masks.pStandardMask[3], Masks()->AccessMaskBuffer(D(D::eTYPE_STANDARD, 3u)).GetData());
    EXPECT_EQ(masks.pCompositeImage[0], m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(0).GetData());
    m_pEditor.reset();
    EXPECT_EQ(CExposureSeries::sm_pfnSelectivePainterMasks, nullptr) << "no dangling editor";
}

// Every action under the editor's category; a key the file leaves out creates nothing.
TEST_F(SePaEditor, KeyBindingsUnderTheEditorsCategory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QTextStream out(&file);
        out << "[SelectivePainter]\n"
            << "zoomIn=Ctrl++\nzoom1To1=Ctrl+1\npaintModeAdd=1\npaintModeFill=7\nbrushSizePlusA=]\n"
            << "brushOpacityMinus=O\ntoggleMaskOpacity=M\nundo=Ctrl+Z\n";
    }
    CShortcutHelper helper(path);
    m_pEditor->CreateShortcuts(nullptr);
    EXPECT_TRUE(m_pEditor->findChildren<QShortcut*>(QString(), Qt::FindChildrenRecursively).size() == 2)
        << "only the two Escape keys exist without a registry";
    m_pEditor->CreateShortcuts(&helper);
    EXPECT_EQ(helper.GetCategory(), QStringLiteral("SelectivePainter"));
    const QString category = QStringLiteral("SelectivePainter");
    for (const char* key :
         {"zoomIn", "zoom1To1", "paintModeAdd", "paintModeFill", "brushSizePlusA", "brushOpacityMinus", "undo"})
        EXPECT_EQ(helper.GetNumberOfShortcuts(category, QString::fromLatin1(key)), 1) << key;
    EXPECT_EQ(helper.GetNumberOfShortcuts(category, QStringLiteral("toggleMaskOpacity")), 2) << "M and Shift+M";
    // 8 bound keys, the opacity key also with Shift, and the two Escape keys.
    EXPECT_EQ(m_pEditor->findChildren<QShortcut*>(QString(), Qt::FindChildrenRecursively).size(), 11);

    // With a mask selected the edit buttons work: the fill button switches the painter to filling.
    Open();
    SelectMask(D(D::eTYPE_STANDARD, 2u));
    m_pEditor->Update(0);
    Panel()->EditButton(6)->click();
    EXPECT_TRUE(Painter()->IsFillMode());
}
} // namespace

// The program's icon theme, as the main window sets it up.
static void UseProgramIcons()
{
    Q_INIT_RESOURCE(icons);
    QIcon::setThemeName(QStringLiteral("silk"));
}

namespace
{
using namespace sepatest;

// The window over a whole real picture with a painted mask shown at opacity 0.5 and the
// brush under the mouse. With ZO_SCREENSHOT_DIR set (a folder) the window is written
// there as "selective_painter.png".
TEST(SePaEditorPicture, PaintedMaskAndBrushOverARealPicture)
{
    int w = 0, h = 0;
    std::vector<unsigned short> picture = testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/venice.exr", w, h);
    ASSERT_GT(w, 0);
    const QString theme = QIcon::themeName();
    UseProgramIcons();
    const auto restoreTheme = qScopeGuard([&theme] { QIcon::setThemeName(theme); });
    CSelectivePainter editor(nullptr);
    const auto metric = [&] { return Helper::SImageMetric(picture.data(), Helper::CSize(w, h)); };
    editor.SetImageSources(metric, metric);
    ASSERT_TRUE(editor.Init());
    editor.show();
    QApplication::processEvents();
    const D mask(D::eTYPE_STANDARD, 2u);
    editor.GetMaskControls()->SelectMask(mask);
    editor.Update(0x03);
    EXPECT_FLOAT_EQ(editor.GetMaskDisplayControls()->GetMaskOpacity(), 0.5f);
    editor.GetPaintControls()->EditButton(0)->click();
    editor.GetPaintControls()->SizeSlider()->SetValue(20, false);
    editor.GetPaintControls()->OpacitySlider()->SetValue(100, false);
    editor.GetPaintControls()->EdgeDetectSlider()->SetValue(0, false);
    CSePa_Image* canvas = editor.GetCentralControls()->GetImage();
    const QRect r = canvas->GetPaintingRect();
    const auto move = [canvas](QPoint const& p, Qt::MouseButtons b) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(canvas->mapToGlobal(p)), Qt::NoButton, b, Qt::NoModifier);
        QApplication::sendEvent(canvas, &e);
    };
    const QPoint from(r.left() + r.width() / 5, r.top() + r.height() * 2 / 3);
    move(from, Qt::NoButton);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 160; ++i)
        move(from + QPoint(i * r.width() / 320, -i * r.height() / 640), Qt::LeftButton);
    const QPoint to = from + QPoint(r.width() / 2, -r.height() / 4);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    const QPoint brush(r.left() + r.width() * 3 / 4, r.top() + r.height() / 3);
    move(brush, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_TRUE(editor.GetMaskContainer()->GetBufferParam(mask).bOccupied);
    EXPECT_TRUE(editor.GetPainter()->GetBrush().IsValid());

    const QImage shot = editor.grab().toImage();
    const QImage view = canvas->grab().toImage();
    // Along the stroke the picture is tinted with the mask colour (yellow: red and green well above blue).
    int tinted = 0;
    for (int i = 20; i <= 140; i += 10) {
        const QColor c = view.pixelColor(from + QPoint(i * r.width() / 320, -i * r.height() / 640));
        tinted += c.red() + c.green() > 2 * c.blue() + 40;
    }
    EXPECT_GE(tinted, 10);
    const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("selective_painter.png"))));
    }
    editor.hide();
    editor.Exit();
}
} // namespace
