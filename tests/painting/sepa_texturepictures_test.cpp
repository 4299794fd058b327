// The texture selector and the colour wheel as a user sees them, with the
// program's icon theme. With ZO_SCREENSHOT_DIR set (a folder) the pictures are
// written there: "selective_painter_textures.png" (the editor showing the grid,
// one user texture framed, the mask's texture marked, the set panel open) and
// "colour_wheels.png" (the smooth and the grating wheel side by side, each
// marking a colour).
#include "sepa_texture_fixture.h"

#include "SePa_ColorWheel.h"
#include "SePa_Selector.h"
#include "SePa_Thumbnail.h"
#include "usertextures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPushButton>

#include <cmath>

static void UseProgramIconThemeForTextures()
{
    Q_INIT_RESOURCE(icons);
    QIcon::setThemeName(QStringLiteral("silk"));
}

namespace
{
using namespace sepatest;

QString ScreenshotFolder() { return QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR")); }

// Slot 800 + k: woven stripes whose hue turns with k, so that the grid shows 64 different textures.
void FillPatternSlots()
{
    for (int k = 0; k < 64; ++k) {
        const int slot = 800 + k;
        VX_UI_AllocTextureData(slot, 64, 64, 3, 1);
        auto* p = static_cast<unsigned char*>(VX_UI_GetTexturePointer(slot));
        const QColor base = QColor::fromHsv((k * 360) / 64, 140, 200);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool warp = ((x / 8) + (y / 8)) % 2 == 0;
                const float shade = 0.55f + 0.45f * float(std::sin((warp ? x : y) * 0.8f) * 0.5 + 0.5);
                unsigned char* q = p + (size_t(y) * 64 + size_t(x)) * 3;
                q[0] = static_cast<unsigned char>(base.red() * shade);
                q[1] = static_cast<unsigned char>(base.green() * shade);
                q[2] = static_cast<unsigned char>(base.blue() * shade);
            }
    }
}

class SePaTexturePictures : public SePaTextureFixture
{
protected:
    void SetUp() override
    {
        m_strTheme = QIcon::themeName();
        UseProgramIconThemeForTextures();
        SePaTextureFixture::SetUp();
        FillPatternSlots();
    }
    void TearDown() override
    {
        SePaTextureFixture::TearDown();
        QIcon::setThemeName(m_strTheme);
    }
    QString m_strTheme;
};

TEST_F(SePaTexturePictures, GridWithAFramedUserTexture)
{
    const QString user = UserTextures::FilePath(m_pWindow->GetUserFolder(), 818);
    QDir().mkpath(QFileInfo(user).absolutePath());
    QFile f(user);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // The program's dark styles draw a frame around every thumbnail; user textures recolour it.
    m_pEditor->setStyleSheet(QStringLiteral(
        "CSePa_TextureThumbnail { border: 3px solid #3a3a3a; border-radius: 2px; background: #262626; }"));
    m_pEditor->resize(1400, 1000);
    CSePa_CentralControls* central = m_pEditor->GetCentralControls();
    central->OnOpenSelector(827);
    CSePa_Selector* selector = central->GetSelector();
    selector->DatabaseControls()->DatabaseButton()->click();
    QApplication::processEvents();
    EXPECT_TRUE(selector->Thumbnail(18)->IsUserTexture());
    EXPECT_TRUE(selector->Thumbnail(27)->IsSelected());
    const QImage shot = m_pEditor->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    if (!ScreenshotFolder().isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(ScreenshotFolder()).filePath(QStringLiteral("selective_painter_textures.png"))));
    }
}

TEST_F(SePaTexturePictures, BothWheelsWithAMarker)
{
    QWidget host;
    host.resize(1000, 560);
    auto* smooth = new CSePa_ColorWheel(&host);
    auto* grating = new CSePa_ColorWheel(&host);
    smooth->setGeometry(0, 0, 500, 560);
    grating->setGeometry(500, 0, 500, 560);
    smooth->Init(1, QColor(230, 120, 40));
    grating->Init(2, QColor(60, 90, 220));
    grating->GratingButton()->click();
    host.show();
    QApplication::processEvents();
    EXPECT_NE(smooth->GetWheel()->GetMarkerPos(), QPoint(0, 0));
    EXPECT_NE(grating->GetWheel()->GetMarkerPos(), QPoint(0, 0));
    const QImage shot = host.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    if (!ScreenshotFolder().isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(ScreenshotFolder()).filePath(QStringLiteral("colour_wheels.png"))));
    }
}
} // namespace
