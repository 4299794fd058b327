// The composite page of the mask panel: which controls work before a picture
// is chosen, loading a picture file (and files that cannot be loaded), the
// sliders, toggles, mirror, flip and the defaults.
#include "sepa_editor_fixture.h"

#include "SePa_MaskControls.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"

#include "../app/modalhelpers.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
using namespace sepatest;

// Adds to the editor fixture a main window, a temporary home folder and a scripted file dialog,
// and starts each test on the composite page with an active mask that has no picture yet.
class SePaCompositePage : public SePaEditorFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        m_OldHome = qgetenv("HOME");
        // Set before the main window is built, so that whatever it looks up through HOME lands in
        // the temporary folder and not in the user's.
        qputenv("HOME", m_Home.path().toLocal8Bit());
        m_pWindow = std::make_unique<HDRMainWindow>();
        SePaEditorFixture::SetUp();
        Open();
        // Type 1 brings up the composite masks.
        P()->OnTypeSelected(1);
        // Written straight into the record, which tells no control about it; the Update() that
        // follows brings the panel in line.
        Masks()->GetSelectedMaskBufferParam().bActive = true;
        m_pEditor->Update(0x10);
    }
    void TearDown() override
    {
        // Undoes SetUp() backwards: first the editor, then the dialog hook, then the window, and
        // HOME last, so that both still see the temporary folder while they close.
        SePaEditorFixture::TearDown();
        HDRFileDialogs::SetHooks({});
        m_pWindow.reset();
        qputenv("HOME", m_OldHome);
    }
    CSePa_MaskControls* P() const { return m_pEditor->GetMaskControls(); }
    // A reference to the live record, so a test sees what the controls write without fetching
    // anything anew.
    SSePa_MaskParam& Param() const { return Masks()->GetSelectedMaskParam(); }
    CSePa_ImageBuffer& Picture() const { return m_pEditor->GetImageContainer()->AccessCompositeImageBuffer(0); }
    void AnswerOpen(QString const& path)
    {
        SFileDialogHooks hooks;
        // The path is captured by value because the hook is called after this function has
        // returned. An empty path stands for a cancelled dialog.
        hooks.openFileName = [path](QWidget*, const QString&, const QString&, const QString&, QString*) {
            return path;
        };
        HDRFileDialogs::SetHooks(hooks);
    }
    // Chooses the file on the thumbnail; closes a message box if one comes and keeps its text.
    bool ClickThumbnail(QString const& path, QString* message = nullptr)
    {
        // The dialog's answer has to be in place before the click, which runs the whole load
        // before it returns.
        AnswerOpen(path);
        QString text;
        // The progress window may stay the modal widget; look for the message box itself.
        QTimer poll;
        // A message box blocks the click in an event loop of its own, where this timer keeps
        // firing. It notes the text and closes the box, which lets the click return. Without it
        // the test would hang on the first failure message.
        QObject::connect(&poll, &QTimer::timeout, [&text] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) {
                    text = m->text();
                    m->done(0);
                }
        });
        poll.start(10);
        // The spy starts just before the click, so the result tells whether this very choice led
        // to an update.
        QSignalSpy updates(P(), &CSePa_MaskControls::SigUpdate);
        P()->COM_Thumbnail()->click();
        poll.stop();
        if (message)
            *message = text;
        return !updates.isEmpty();
    }
    std::vector<unsigned short> PictureCopy() const
    {
        // A copy of its own, which later changes to the picture do not reach. It takes kW * kH
        // pixels of three samples, so the buffer must have that size.
        return std::vector<unsigned short>(Picture().GetData(), Picture().GetData() + size_t(kW) * kH * 3);
    }
    QString Park() const { return QString::fromLatin1(ZO_TESTDATA_DIR) + QStringLiteral("/hdr/park.exr"); }

    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};

TEST_F(SePaCompositePage, WithoutAPictureOnlyTheThumbnailWorks)
{
    // The precondition of the whole test: the fresh mask names no picture file.
    ASSERT_TRUE(Param().strCOM_ImagePath.isEmpty());
    EXPECT_TRUE(P()->COM_Thumbnail()->isEnabled());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(P()->COM_Slider(i)->IsEnabled()) << "slider " << i;
    for (QPushButton* b : {P()->COM_TilingButton(), P()->COM_AutoAspectButton(), P()->COM_FlipXButton(),
                           P()->COM_FlipYButton(), P()->COM_DefaultsButton()})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(P()->LayerFXComboBox()->isHidden()) << "composite masks have a layer effect";
    EXPECT_FALSE(P()->IntensitySlider()->isHidden());
}

TEST_F(SePaCompositePage, LoadingAPictureFillsTheMasksPictureAndLogsTheFileSize)
{
    // Capturing starts before the click because the log line is written while the picture loads.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(ClickThumbnail(Park()));
    const std::string log = testing::internal::GetCapturedStdout();
    int w = 0, h = 0;
    // The file is decoded a second time by the test's own loader, so the expected width and height
    // do not come from the code being tested.
    ASSERT_FALSE(testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/park.exr", w, h).empty());
    EXPECT_EQ(Param().strCOM_ImagePath, Park());
    EXPECT_EQ(Param().iCOM_OriginalWidth, w);
    EXPECT_EQ(Param().iCOM_OriginalHeight, h);
    EXPECT_TRUE(Picture().m_pParam->bOccupied);
    // The file's own size goes into the record, while the pixels are stored at the size of the
    // masks.
    EXPECT_EQ(Picture().GetSize(), Helper::CSize(kW, kH)) << "the picture keeps the masks' size";
    const std::string line = QStringLiteral("CSePa_MaskControls::LoadImage() -> Size: %1 / %2   File: %3")
                                 .arg(w)
                                 .arg(h)
                                 .arg(Park())
                                 .toStdString();
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(P()->COM_Thumbnail()->GetKind(), CSePa_Thumbnail::eKIND_IMAGE);

    // Now every control works; automatic aspect locks the aspect slider.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(P()->COM_Slider(i)->IsEnabled()) << "slider " << i;
    EXPECT_FALSE(P()->COM_DefaultsButton()->isEnabled()) << "nothing differs from the defaults";
    // With automatic aspect on, slider 0 has nothing to set and is locked; a second click must
    // release it again.
    P()->COM_AutoAspectButton()->click();
    EXPECT_TRUE(Param().bCOM_AutoAspect);
    EXPECT_FALSE(P()->COM_Slider(0)->IsEnabled());
    P()->COM_AutoAspectButton()->click();
    EXPECT_TRUE(P()->COM_Slider(0)->IsEnabled());
}

// Missing, corrupt and absurdly large files: a message, and path and picture stay.
TEST_F(SePaCompositePage, AFileThatCannotBeLoadedChangesNothing)
{
    // A good picture is loaded first, so that there is a path, a size and pixels which a failed
    // load could damage.
    ASSERT_TRUE(ClickThumbnail(Park()));
    const std::vector<unsigned short> before = PictureCopy();
    const int originalWidth = Param().iCOM_OriginalWidth;

    QTemporaryDir dir;
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.tif"));
    {
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first four bytes are the mark of a little-endian TIFF, so the file looks like a
        // picture at first and fails only further in. The length is given because the text
        // contains a zero byte, at which a plain string would end.
        f.write("II*\0garbage that is no picture", 30);
    }
    // A small BMP whose header claims 50000 x 50000.
    const QString huge = dir.filePath(QStringLiteral("huge.bmp"));
    {
        // A valid 4 x 4 picture is written to memory first, so that everything but the claimed
        // size is in order.
        FIBITMAP* small = FreeImage_Allocate(4, 4, 24);
        FIMEMORY* mem = FreeImage_OpenMemory();
        ASSERT_TRUE(FreeImage_SaveToMemory(FIF_BMP, small, mem, 0));
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(mem, &data, &size);
        // The data belongs to the memory stream, so it is copied before the stream is closed.
        QByteArray bmp(reinterpret_cast<const char*>(data), int(size));
        FreeImage_CloseMemory(mem);
        FreeImage_Unload(small);
        // In a BMP file the width starts at byte 18 and the height at byte 22, four bytes each,
        // lowest first. 50000 is 0xC350 and becomes 50 C3 00 00. At 24 bits that would be 7.5
        // thousand million bytes of pixels.
        for (int i = 0; i < 4; ++i) {
            bmp[18 + i] = char((50000 >> (8 * i)) & 0xff);
            bmp[22 + i] = char((50000 >> (8 * i)) & 0xff);
        }
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bmp);
    }
    // Each attempt must fail with a message naming its file. Path, original width and pixels are
    // compared after every one, so a failure points to the file that caused it.
    for (QString const& path : {dir.filePath(QStringLiteral("missing.tif")), corrupt, huge}) {
        QString message;
        EXPECT_FALSE(ClickThumbnail(path, &message)) << qPrintable(path) << ": no update";
        EXPECT_TRUE(message.contains(path)) << qPrintable(message);
        EXPECT_EQ(Param().strCOM_ImagePath, Park()) << qPrintable(path);
        EXPECT_EQ(Param().iCOM_OriginalWidth, originalWidth);
        EXPECT_TRUE(PictureCopy() == before) << qPrintable(path);
    }
    // A cancelled dialog is no failure: no message.
    QString message;
    // An empty path is what the dialog returns on cancel; there is no update either.
    EXPECT_FALSE(ClickThumbnail(QString(), &message));
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(SePaCompositePage, SlidersMirrorFlipAndDefaults)
{
    ASSERT_TRUE(ClickThumbnail(Park()));
    QSignalSpy updates(P(), &CSePa_MaskControls::SigUpdate);
    struct SCase {
        int slider;
        // A pointer to the member pairs each slider with its field, so a single loop covers all
        // five, and the table serves again for the defaults.
        float SSePa_MaskParam::*value;
    };
    const SCase cases[] = {{0, &SSePa_MaskParam::fCOM_AspectRel},
                           {1, &SSePa_MaskParam::fCOM_ZoomRel},
                           {2, &SSePa_MaskParam::fCOM_ScrollHRel},
                           {3, &SSePa_MaskParam::fCOM_ScrollVRel},
                           {4, &SSePa_MaskParam::fCOM_LuminanceRel}};
    for (SCase const& c : cases) {
        // The slider counts in hundredths: 70 is stored as 0.7.
        P()->COM_Slider(c.slider)->SetValue(70, false);
        EXPECT_FLOAT_EQ(Param().*c.value, 0.7f) << "slider " << c.slider;
    }
    // Exactly one update for each slider moved.
    EXPECT_EQ(updates.count(), 5);
    P()->COM_TilingButton()->click();
    EXPECT_TRUE(Param().bCOM_Tiling);

    // Mirror changes only the picture.
    const std::vector<unsigned short> before = PictureCopy();
    P()->COM_FlipXButton()->click();
    const std::vector<unsigned short> after = PictureCopy();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(after[size_t(c)], before[size_t(kW - 1) * 3 + size_t(c)]);
    EXPECT_FLOAT_EQ(Param().fCOM_ZoomRel, 0.7f);
    P()->COM_FlipYButton()->click();
    // Mirrored and then flipped, so the first pixel now comes from the opposite corner, the last
    // pixel of the last row.
    EXPECT_EQ(PictureCopy()[0], before[(size_t(kH - 1) * kW + size_t(kW - 1)) * 3]);

    EXPECT_TRUE(P()->COM_DefaultsButton()->isEnabled());
    // Prepared before the click, because the question box holds the click until it is answered;
    // "Ja" confirms it.
    auto yes = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Ja"))->click(); });
    P()->COM_DefaultsButton()->click();
    StopPoll(yes);
    for (SCase const& c : cases)
        EXPECT_FLOAT_EQ(P()->COM_Slider(c.slider)->GetValueFloat(), 0.5f) << "slider " << c.slider;
    EXPECT_EQ(Param().strCOM_ImagePath, Park()) << "the picture stays";
    EXPECT_TRUE(Param().bCOM_Tiling) << "and so do the toggles";
    EXPECT_FALSE(P()->COM_DefaultsButton()->isEnabled());
}

} // namespace

// The program's icon theme, as the main window sets it up (outside the unnamed namespace for the resource symbol).
static void UseProgramIconTheme()
{
    // Registers the icons before the theme that uses them is named. The theme name applies to the
    // whole application, so the caller notes the old one and puts it back.
    Q_INIT_RESOURCE(icons);
    QIcon::setThemeName(QStringLiteral("silk"));
}

namespace
{
using namespace sepatest;

// The editor over the whole of a real picture with the composite page showing a
// second one and the overview framing the canvas. With ZO_SCREENSHOT_DIR set (a
// folder) the window is written there as "selective_painter_composite.png".
TEST(SePaEditorPicture, CompositePageAndOverviewOverRealPictures)
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // As in the fixture, HOME is redirected before the main window is built.
    qputenv("HOME", home.path().toLocal8Bit());
    const QString theme = QIcon::themeName();
    UseProgramIconTheme();
    auto window = std::make_unique<HDRMainWindow>();
    // Runs on every way out, including an early return from a failed ASSERT. It is declared before
    // the editor, so the editor is destroyed first, and after the window and the saved values, so
    // these still exist when it runs.
    const auto restore = qScopeGuard([&] {
        HDRFileDialogs::SetHooks({});
        window.reset();
        QIcon::setThemeName(theme);
        qputenv("HOME", oldHome);
    });
    int w = 0, h = 0;
    std::vector<unsigned short> picture = testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/venice.exr", w, h);
    ASSERT_GT(w, 0);
    CSelectivePainter editor(nullptr);
    // Hands out a pointer into the vector without copying, so the picture must outlive the editor
    // and must not be resized. Both image sources use the same picture.
    const auto metric = [&] { return Helper::SImageMetric(picture.data(), Helper::CSize(w, h)); };
    editor.SetImageSources(metric, metric);
    ASSERT_TRUE(editor.Init());
    editor.show();
    QApplication::processEvents();
    CSePa_MaskControls* panel = editor.GetMaskControls();
    panel->OnTypeSelected(1);
    editor.GetMaskContainer()->GetSelectedMaskBufferParam().bActive = true;
    editor.Update(0x10);
    SFileDialogHooks hooks;
    const QString park = QString::fromLatin1(ZO_TESTDATA_DIR) + QStringLiteral("/hdr/park.exr");
    hooks.openFileName = [park](QWidget*, const QString&, const QString&, const QString&, QString*) { return park; };
    HDRFileDialogs::SetHooks(hooks);
    panel->COM_Thumbnail()->click();
    EXPECT_EQ(panel->COM_Thumbnail()->GetKind(), CSePa_Thumbnail::eKIND_IMAGE);
    // The zoom is set on the image itself; the Update() after it lets the overview follow before
    // its frame is read.
    editor.GetCentralControls()->GetImage()->SetZoomParam(QPointF(0.3, 0.6), 3.0f);
    editor.Update(0x01);
    QApplication::processEvents();
    CSePa_Radar* radar = editor.GetMainControls()->GetRadar();
    EXPECT_LT(radar->GetZoomArea().width(), 0.5) << "the overview frames the zoomed part";
    // The window is drawn into an image on every run, so the drawing is exercised even when no
    // folder is set and nothing is written.
    const QImage shot = editor.grab().toImage();
    const QString folder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(folder).filePath(QStringLiteral("selective_painter_composite.png"))));
    }
    editor.hide();
    // Counterpart of Init(), called while the picture and the main window still exist.
    editor.Exit();
}
} // namespace
