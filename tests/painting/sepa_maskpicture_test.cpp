// Saving the selected mask as a picture file through the main window's writer.
#include "SePa_MaskContainer.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"

#include <FreeImage.h>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using D = CSePa_MaskDescription;
using Helper::CSize;

// Saves a mask as a 16-bit TIFF, reads it back with FreeImage or through the container's own
// loader, and checks that cancelled or failed attempts change nothing. Hooks answer the file
// dialogs, so no user is needed, and a timer closes the message box that would otherwise block.
// Saving needs the global main window, which is why the fixture builds one. All files go into a
// temporary directory that also serves as HOME for the length of a test.
const D kExpose(D::eTYPE_STANDARD, D::eSTANDARD_EXPOSE_POS);
const D kSharpen(D::eTYPE_STANDARD, D::eSTANDARD_SHARPEN);
constexpr int kW = 24, kH = 16;

class SePaMaskPicture : public ::testing::Test
{
protected:
    // HOME is redirected before the main window is built, so whatever the window looks up there is
    // found in the temporary directory.
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.isValid());
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toLocal8Bit());
        m_Window = std::make_unique<HDRMainWindow>();
        m_Masks.tCreateMasks(CSize(kW, kH));
        m_Masks.tInit();
    }
    // The hooks hold a pointer to this fixture, so they are cleared first. The window is destroyed
    // while HOME still names the temporary directory, and only then is the old value put back.
    void TearDown() override
    {
        HDRFileDialogs::SetHooks({});
        m_Window.reset();
        qputenv("HOME", m_OldHome);
    }
    // The save dialog answers with this path and counts how often it was asked.
    void AnswerSave(QString const& path)
    {
        SFileDialogHooks hooks;
        // The path is captured by value because the hook is called long after AnswerSave has
        // returned.
        hooks.saveFileName = [this, path](QWidget*, const QString& caption, const QString&, const QString&,
                                          QString* selected) {
            ++m_Asked;
            m_Caption = caption;
            // The caller may pass null when it does not want the chosen filter. Otherwise the hook
            // reports the 16-bit TIFF filter, as if the user had picked it.
            if (selected)
                *selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
            return path;
        };
        HDRFileDialogs::SetHooks(hooks);
    }
    void AnswerOpen(QString const& path)
    {
        SFileDialogHooks hooks;
        hooks.openFileName = [this, path](QWidget*, const QString&, const QString&, const QString&, QString*) {
            // The same counter serves the save and the open answers, so a test that uses both sees
            // their sum.
            ++m_Asked;
            return path;
        };
        HDRFileDialogs::SetHooks(hooks);
    }
    // Closes the next message box and keeps its text.
    void CloseNextMessage(int tries = 200)
    {
        // Has to be armed before the call that opens the box, since that call blocks and the timer
        // then fires inside the box's own event loop. It looks again every 10 ms and gives up
        // after 201 looks, about two seconds.
        QTimer::singleShot(10, [this, tries] {
            // The cast gives null both when no modal widget is open and when it is something other
            // than a message box, and either case leads to another try.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_Message = box->text();
                box->done(0);
            } else if (tries > 0) {
                CloseNextMessage(tries - 1);
            }
        });
    }
    QString Path(QString const& name) const { return m_Home.filePath(name); }
    std::vector<unsigned short> Ramp()
    {
        CSePa_MaskBuffer& mask = m_Masks.AccessSelectedMaskBuffer();
        // The last value is 383 * 170 + 3 = 65113, so nothing wraps, and the 3 keeps every pixel
        // above zero.
        for (size_t i = 0; i < size_t(kW) * kH; ++i)
            mask.GetData()[i] = static_cast<unsigned short>(i * 170 + 3);
        // Returns a copy, so later changes to the mask cannot alter the values it is compared
        // with.
        return std::vector<unsigned short>(mask.GetData(), mask.GetData() + size_t(kW) * kH);
    }

    // Selects a mask, fills it with a ramp and saves it as "mask.tiff".
    std::vector<unsigned short> SaveRampedMask()
    {
        m_Masks.OnSelectMask(kExpose);
        std::vector<unsigned short> grey = Ramp();
        AnswerSave(Path(QStringLiteral("mask.tiff")));
        m_Masks.SaveSelectedMask();
        return grey;
    }

    // Declared first and therefore destroyed last, so the directory is removed after the other
    // members are gone.
    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    std::unique_ptr<HDRMainWindow> m_Window;
    CSePa_MaskContainer m_Masks{nullptr};
    int m_Asked = 0;
    QString m_Caption;
    QString m_Message;
};

TEST_F(SePaMaskPicture, SavedMaskReadsBackAsTheSameGreyValues)
{
    const std::vector<unsigned short> grey = SaveRampedMask();
    const QString path = Path(QStringLiteral("mask.tiff"));
    EXPECT_EQ(m_Asked, 1);
    EXPECT_EQ(m_Caption, QStringLiteral("Maske speichern"));
    ASSERT_TRUE(QFileInfo::exists(path));

    const QByteArray file = QFile::encodeName(path);
    // Read with FreeImage directly and not with the container's loader, so an error shared by its
    // writer and reader could not hide.
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, file.constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    // The rows are read as FIRGB16 below, which is valid only for this image type.
    ASSERT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
    ASSERT_EQ(int(FreeImage_GetWidth(bitmap)), kW);
    ASSERT_EQ(int(FreeImage_GetHeight(bitmap)), kH);
    for (int y = 0; y < kH; ++y) {
        // The file's rows run bottom-up.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, kH - 1 - y));
        for (int x = 0; x < kW; ++x) {
            const unsigned short v = grey[size_t(y) * kW + x];
            // A mask has one value per pixel, and the file carries it unchanged in all three
            // channels.
            ASSERT_EQ(row[x].red, v) << x << "," << y;
            ASSERT_EQ(row[x].green, v);
            ASSERT_EQ(row[x].blue, v);
        }
    }
    FreeImage_Unload(bitmap);
    // Saving leaves the mask and its records alone.
    CSePa_MaskBuffer& mask = m_Masks.AccessSelectedMaskBuffer();
    EXPECT_EQ(std::vector<unsigned short>(mask.GetData(), mask.GetData() + grey.size()), grey);
}

TEST_F(SePaMaskPicture, NothingWrittenWithoutMaskOrAnswer)
{
    const QString path = Path(QStringLiteral("never.tiff"));
    AnswerSave(path);
    // No mask selected: the dialog is not even asked.
    m_Masks.SaveSelectedMask();
    EXPECT_EQ(m_Asked, 0);
    // No main window to write with.
    m_Masks.OnSelectMask(kExpose);
    const std::vector<unsigned short> grey = Ramp();
    // Only the global pointer is taken away for one call. The window itself stays alive in
    // m_Window, and the pointer is put back before anything else needs it.
    HDRMainWindow* const window = g_pHDRMainWindow;
    g_pHDRMainWindow = nullptr;
    m_Masks.SaveSelectedMask();
    g_pHDRMainWindow = window;
    // Still zero: the missing window is noticed before the dialog is asked.
    EXPECT_EQ(m_Asked, 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    // The user cancels: no file, the mask unchanged.
    AnswerSave(QString());
    m_Masks.SaveSelectedMask();
    // Now the dialog is reached, and the empty path it returns stands for the user cancelling.
    EXPECT_EQ(m_Asked, 1);
    // The pattern covers both .tif and .tiff, so a file written under a different name would show
    // up too.
    EXPECT_TRUE(QDir(m_Home.path()).entryList({QStringLiteral("*.tif*")}, QDir::Files).isEmpty());
    CSePa_MaskBuffer& mask = m_Masks.AccessSelectedMaskBuffer();
    EXPECT_EQ(std::vector<unsigned short>(mask.GetData(), mask.GetData() + grey.size()), grey);
}

TEST_F(SePaMaskPicture, SavedMaskLoadsBackIntoAnotherMask)
{
    const std::vector<unsigned short> grey = SaveRampedMask();
    const QString path = Path(QStringLiteral("mask.tiff"));
    ASSERT_TRUE(QFileInfo::exists(path));

    m_Masks.OnSelectMask(kSharpen);
    CSePa_MaskBuffer& mask = m_Masks.AccessSelectedMaskBuffer();
    // Confirms the starting state, so that the flag checked after loading can only have been set
    // by the load.
    ASSERT_FALSE(mask.m_pParam->bActive);
    AnswerOpen(path);
    ASSERT_TRUE(m_Masks.LoadToSelectedMask());
    EXPECT_TRUE(mask.m_pParam->bOccupied && mask.m_pParam->bActive);
    // Loading turns three channels back into one grey value, so a difference of 1 is allowed for
    // rounding.
    for (size_t i = 0; i < grey.size(); ++i)
        ASSERT_NEAR(mask.GetData()[i], grey[i], 1) << i;
    EXPECT_FALSE(m_Masks.GetSelectedMaskImage().isNull());
}

TEST_F(SePaMaskPicture, UnreadablePictureLeavesTheMaskAndSaysWhy)
{
    m_Masks.OnSelectMask(kExpose);
    const std::vector<unsigned short> grey = Ramp();
    CSePa_MaskBuffer& mask = m_Masks.AccessSelectedMaskBuffer();
    // Switched off so that a failed load which wrongly activates the mask would be noticed.
    mask.m_pParam->bActive = false;
    // Cancelled: no message, nothing changes.
    AnswerOpen(QString());
    EXPECT_FALSE(m_Masks.LoadToSelectedMask());
    EXPECT_EQ(m_Asked, 1);

    const QString broken = Path(QStringLiteral("broken.tiff"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    // Closing writes the text out, so the loader finds the broken content on disk.
    file.close();
    AnswerOpen(broken);
    // Queued ahead of the load, because LoadToSelectedMask does not return until its message box
    // is closed.
    CloseNextMessage();
    EXPECT_FALSE(m_Masks.LoadToSelectedMask());
    // The message has to name the file that could not be read.
    EXPECT_TRUE(m_Message.contains(broken)) << m_Message.toStdString();
    EXPECT_EQ(std::vector<unsigned short>(mask.GetData(), mask.GetData() + grey.size()), grey);
    EXPECT_FALSE(mask.m_pParam->bActive);
}

} // namespace
