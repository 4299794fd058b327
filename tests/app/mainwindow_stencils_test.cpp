// Retouch stencils reach the pictures that leave the program: a stencil set
// in the stencil painter over the preview is copied at the same place of the
// full-size save and of every picture of a batch run.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "cstencilpainter.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrbatchwindow.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "imagefile_helpers.h"
#include "options.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <FreeImage.h>

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace DocumentsTest;

namespace
{
// The stencil of these tests: a disc of the bright sky copied onto the darker town.
constexpr float kDstX = 0.35f, kDstY = 0.8f, kSrcX = 0.6f, kSrcY = 0.15f, kRadius = 0.03f;

std::vector<uint16_t> Picture(const QString& path, int* width, int* height)
{
    FIBITMAP* dib = ImageFileTest::Load(path);
    if (!dib)
        return {};
    *width = int(FreeImage_GetWidth(dib));
    *height = int(FreeImage_GetHeight(dib));
    std::vector<uint16_t> samples = ImageFileTest::Samples(dib);
    FreeImage_Unload(dib);
    return samples;
}

// `picture` as the stencil copy makes it at its own size.
std::vector<uint16_t> WithStencil(std::vector<uint16_t> picture, int width, int height)
{
    const float dx = kDstX, dy = kDstY, sx = kSrcX, sy = kSrcY, r = kRadius;
    VX_UI_StencilCopyAll(1, &dx, &dy, &r, &sx, &sy, width, height, picture.data(), picture.data());
    return picture;
}

const uint16_t* Pixel(const std::vector<uint16_t>& picture, int width, float x, float y, int height)
{
    return &picture[(size_t(float(height) * y) * size_t(width) + size_t(float(width) * x)) * 3];
}
} // namespace

class MainWindowStencilsTest : public QObject
{
    Q_OBJECT

    // Settings and engine modes as they were before this class; the window's user folder is its own.
    TemporaryHome m_home;
    const int m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
    const bool m_oldPreviewMode = COptions::getInstance()->m_bPreviewMode;
    const float m_oldPreviewSize = VX_UI_GetPreviewSize();
    std::unique_ptr<HDRMainWindow> m_window;
    // The batch finishes its pictures with a preset of the presets dock: an empty one.
    CPostProcessing m_preset;

    HDRMainWindow& w() { return *m_window; }
    CStencilPainter& Painter() { return *m_window->StencilPainter(); }

    void SetStencil(bool on)
    {
        Painter().Clear();
        if (!on)
            return;
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadiusRel = kRadius;
        d.ptDstPosRel = QPointF(kDstX, kDstY);
        d.ptSrcPosRel = QPointF(kSrcX, kSrcY);
        QVERIFY(Painter().SetStencilData(0, d));
        QCOMPARE(Painter().GetNumStencils(), 1u);
    }

    // One batch run over the venice bracket into `target` as 16-bit TIFF; the written file.
    QString RunBatch(const QString& source, const QString& target)
    {
        HDRBatchWindow& batch = *w().BatchWindow();
        batch.show();
        const auto hide = qScopeGuard([&batch] { batch.reject(); });
        batch.m_pMatchModeComboBox->setCurrentIndex(batch.m_pMatchModeComboBox->findData(3));
        batch.m_pSourceLineEdit->setText(source);
        if (!QTest::qWaitFor([&batch] { return !batch.IsLoading() && batch.PreviewsReady(); }, 60000))
            return {};
        if (batch.m_pPresetsDock->m_lstPresetGroupBoxes.isEmpty())
            batch.m_pPresetsDock->AddPresetGroupBox(&m_preset);
        HDRBatchWindow::s_uiCurrentPPPresetIdx = 0;
        batch.setHDRMode(0);
        batch.FillFormatComboBox();
        batch.m_pFormatComboBox->setCurrentIndex(batch.m_pFormatComboBox->findData(QStringLiteral(".tiff")));
        batch.m_pTargetLineEdit->setText(target);
        batch.startClicked();
        if (!QTest::qWaitFor([&batch] { return !batch.IsRunning(); }, 120000))
            return {};
        const QStringList written = QDir(target).entryList({QStringLiteral("*.tiff")}, QDir::Files);
        return written.size() == 1 ? QDir(target).filePath(written.first()) : QString();
    }

private slots:
    void initTestCase()
    {
        VX_UI_SetAskForSaveProjectMode(0);
        m_window = std::make_unique<HDRMainWindow>();
        // The optimiser's automatic corrections would change the picture around the stencil.
        m_window->PostProcessingDockWidget()->SetAllOptimizerButtonsInActive();
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(VX_UI_GetPPStencilCopyMode(), 1);
    }
    void cleanupTestCase()
    {
        m_window.reset();
        COptions::getInstance()->m_bPreviewMode = m_oldPreviewMode;
        VX_UI_SetPreviewSize(m_oldPreviewSize);
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
    }

    // The stencil is set while the preview shows the reduced picture; the
    // save computes the full size, where the disc lands at the same place.
    void stencilSetOverThePreviewIsInTheFullSizeSave()
    {
        const QString folder = m_home.Path() + QStringLiteral("/save");
        QVERIFY(QDir().mkpath(folder));
        const QStringList files = Bracket(folder);
        QCOMPARE(files.size(), 3);
        ProgressWatcher progress;
        w().newProject();
        // After the window read its options: a reduced preview.
        VX_UI_SetPreviewSize(0.2f);
        COptions::getInstance()->m_bPreviewMode = true;
        w().loadExposureLatitude(files, true);
        CExposureSeries* series = w().ExposureSeries();
        QVERIFY(series);
        QVERIFY(series->m_iWidthPrev < series->m_iWidth);
        SetStencil(true);
        const auto clear = qScopeGuard([this] { Painter().Clear(); });

        g_pOptionsWindow->m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
        const QString tiff = folder + QStringLiteral("/result.tiff");
        QVERIFY2(w().saveResultImage(tiff, true), qPrintable(progress.Log()));
        int width = 0, height = 0;
        const std::vector<uint16_t> saved = Picture(tiff, &width, &height);
        QCOMPARE(QSize(width, height), QSize(series->m_iWidth, series->m_iHeight));
        const std::vector<uint16_t> merged(series->m_pBuffer, series->m_pBuffer + size_t(width) * size_t(height) * 3);
        QCOMPARE(saved.size(), merged.size());
        // The two places differ, so a copy shows.
        const uint16_t* town = Pixel(merged, width, kDstX, kDstY, height);
        const uint16_t* sky = Pixel(merged, width, kSrcX, kSrcY, height);
        QVERIFY(std::abs(int(town[0]) - int(sky[0])) + std::abs(int(town[1]) - int(sky[1])) > 4000);

        QVERIFY(saved != merged);
        QVERIFY(saved == WithStencil(merged, width, height));
        const uint16_t* centre = Pixel(saved, width, kDstX, kDstY, height);
        const uint16_t* source = Pixel(saved, width, kSrcX, kSrcY, height);
        QVERIFY(std::equal(centre, centre + 3, source));
    }

    // The batch run takes the stencils with the windows' state: the disc is
    // copied at the same place of its full-size picture.
    void batchRunCopiesTheStencil()
    {
        // Batch pictures are at least 500 pixels a side: the bracket doubled.
        QTemporaryDir source;
        const QStringList doubled = Bracket(source.path(), QStringLiteral("v"));
        QCOMPARE(doubled.size(), 3);

        SetStencil(false);
        QTemporaryDir plainTarget, stencilTarget;
        const QString plainFile = RunBatch(source.path(), plainTarget.path());
        QVERIFY(!plainFile.isEmpty());
        SetStencil(true);
        const auto clear = qScopeGuard([this] { Painter().Clear(); });
        const QString stencilFile = RunBatch(source.path(), stencilTarget.path());
        QVERIFY(!stencilFile.isEmpty());

        // Each run aligns on its own, so each picture is compared with
        // itself: the centre of the disc is the source's pixel, which it was
        // not without the stencil.
        const auto same = [](const QString& file) {
            int width = 0, height = 0;
            const std::vector<uint16_t> p = Picture(file, &width, &height);
            if (width < 1000 || p.empty())
                return false;
            const uint16_t* centre = Pixel(p, width, kDstX, kDstY, height);
            return std::equal(centre, centre + 3, Pixel(p, width, kSrcX, kSrcY, height));
        };
        QVERIFY(!same(plainFile));
        QVERIFY(same(stencilFile));
    }
};

ZO_REGISTER_TEST(MainWindowStencilsTest)
#include "mainwindow_stencils_test.moc"
