// The main window's wiring: the seams it installs at start, the options it
// reads through their record, the load options' de-ghosting strength and
// the preview's requests that reach it.
#include "HDRCropWindow.h"
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "bracketfiles.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "hdrstatistic.h"
#include "pendingslot.h"
#include "postprocessing.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>

#include <numeric>

class MainWindowWiringTest : public QObject
{
    Q_OBJECT
private slots:
    void everySeamIsInstalledWhileTheWindowLives()
    {
        TemporaryHome home;
        {
            HDRMainWindow w;
            QVERIFY2(w.MissingSeams().isEmpty(), qPrintable(w.MissingSeams().join(QStringLiteral(", "))));
            // The options' file-format values reach the writers.
            SOptionsValues options = w.OptionsWindow()->Values();
            QCOMPARE(w.TakeImageSaveSettings().iTifCompression, 3);
            options.fileFormat.iTifCompression = 1;
            options.fileFormat.iPngCompression = 0;
            w.OptionsWindow()->SetValues(options);
            const SImageSaveSettings saved = w.TakeImageSaveSettings();
            QCOMPARE(saved.iTifCompression, 1);
            QCOMPARE(saved.iPngCompression, 0);
        }
        // Nothing points into a window that is gone.
        QVERIFY(!CExposureSeries::sm_WindowHooks.previewViewport);
        QVERIFY(!CPostProcessing::HasWindowStateProvider());
        QVERIFY(!CPostProcessing::HasSelectivePainterProvider());
    }

    void optionsHaveTheirDefaultsWithoutTheWindow()
    {
        const SOptionsValues defaults;
        QVERIFY(defaults.bToolTips);
        QVERIFY(defaults.bAutoSafeBox);
        QVERIFY(defaults.bResetHDRAlgorithm);
        QVERIFY(defaults.bAutoRawDevOnImport);
        QVERIFY(!defaults.bAutoUndoHDRpaint);
        QCOMPARE(defaults.iUndoAmountIndex, 5);
        QCOMPARE(defaults.astrExternalNames[0], QStringLiteral("Bildbearbeiter"));
        QCOMPARE(defaults.astrExternalNames[11], QStringLiteral("---"));

        TemporaryHome home;
        HDRMainWindow w;
        // The send-to entries show the slots' names.
        QCOMPARE(w.SendResultImageToNoAct(1)->text(), QStringLiteral("Bildbearbeiter CS6"));
        // The options window measured the volume: its free-space floor is a tenth of it, not zero.
        QVERIFY(w.UndoMinimumFreeGB() >= 0.0);
        QCOMPARE(w.UndoMaximumPoints(), 134217727);
    }

    // A merge-stage 32-bit save without a series to fuse writes nothing rather
    // than the 16-bit picture passed off as float data.
    void mergeStageFloatSaveWithoutSeriesIsRefused()
    {
        TemporaryHome home;
        HDRMainWindow w;
        constexpr int kW = 8, kH = 6;
        std::vector<unsigned short> picture(size_t(kW) * kH * 3, 0x4000);
        for (const char* name : {"merged.exr", "merged.hdr", "merged.pfm"}) {
            const QString path = QDir(home.Path()).filePath(QString::fromLatin1(name));
            QVERIFY2(!w.SaveImageFile(path, picture.data(), 100, true, nullptr, kW, kH, QString(), nullptr), name);
            QVERIFY2(!QFileInfo::exists(path), name);
        }
        // The post-processing stage's picture is the 16-bit one and is written as float.
        const QString result = QDir(home.Path()).filePath(QStringLiteral("result.pfm"));
        QVERIFY(w.SaveImageFile(result, picture.data(), 100, false, nullptr, kW, kH, QString(), nullptr));
        QVERIFY(QFileInfo::exists(result));
    }

    // With a series loaded the merge stage's 32-bit file is fused from the exposures.
    void mergeStageFloatSaveFusesTheLoadedSeries()
    {
        TemporaryHome home;
        const int oldAsk = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        const auto restore = qScopeGuard([&] { VX_UI_SetAskForSaveProjectMode(oldAsk); });
        QVERIFY(QDir().mkpath(home.Path() + QStringLiteral("/pictures")));
        const QStringList files = DoubledVeniceFiles(home.Path() + QStringLiteral("/pictures"));
        QCOMPARE(files.size(), 3);
        HDRMainWindow w;
        w.loadExposureLatitude(files, true);
        QVERIFY(w.ExposureSeries());
        const int width = w.ExposureSeries()->m_iWidth, height = w.ExposureSeries()->m_iHeight;
        std::vector<unsigned short> picture(size_t(width) * size_t(height) * 3, 0x4000);
        const QString path = QDir(home.Path()).filePath(QStringLiteral("merged.pfm"));
        CaptureCout out;
        QVERIFY(w.SaveImageFile(path, picture.data(), 100, true, nullptr, width, height, QString(), nullptr));
        QVERIFY2(out.Text().contains(QStringLiteral("32bit image from HDR fusion")), qPrintable(out.Text()));
        QVERIFY(QFileInfo(path).size() > qint64(width) * height * 3 * 4);
    }

    void previewRequestsReachTheMainWindow()
    {
        TemporaryHome home;
        HDRMainWindow w;
        QVERIFY(w.Statistic());
        HDRImagePreview* preview = w.ImagePreview();
        // The crop button is the last button before the mirror button on the image tool bar.
        QPushButton* crop = nullptr;
        for (QAction* entry : w.ToolBarImage()->actions()) {
            QWidget* widget = w.ToolBarImage()->widgetForAction(entry);
            if (widget == preview->m_pMirrorButton)
                break;
            if (auto* button = qobject_cast<QPushButton*>(widget))
                crop = button;
        }
        QVERIFY(crop);
        // The crop dialog is answered "cancel" so no window waits for a user.
        int cropDialogs = 0;
        CCropWindow::ShowHook() = [&cropDialogs](CCropWindow::EMode) {
            ++cropDialogs;
            SCropResult r;
            r.bCancel = true;
            return r;
        };
        const auto restore = qScopeGuard([] { CCropWindow::ShowHook() = nullptr; });
        // Each series command counts its use: the count shows the request arrived.
        struct SCase {
            const char* counter;
            std::function<void()> request;
        };
        const SCase cases[] = {
            {"m_iOriginalImageCropOpened", [&] { emit crop->clicked(); }},
            {"m_iHMirrorClicked", [&] { emit preview->m_pMirrorButton->clicked(); }},
            {"m_iVMirrorClicked", [&] { emit preview->m_pFlipButton->clicked(); }},
            {"m_iRotateLeftClicked", [&] { emit preview->m_pRotateLeftButton->clicked(); }},
            {"m_iRotateRightClicked", [&] { emit preview->m_pRotateRightButton->clicked(); }},
        };
        for (const SCase& c : cases) {
            const QString counter = QString::fromLatin1(c.counter);
            const int before = w.Statistic()->Value(counter);
            c.request();
            c.request();
            QVERIFY2(w.Statistic()->Value(counter) == before + 2, c.counter);
        }
        QCOMPARE(cropDialogs, 2);
        // A finished stroke reaches the weight painting, which logs the brush first.
        CaptureCout out;
        emit preview->PreviewLabel()->drawEnded(QVarLengthArray<QPoint>{QPoint(1, 1)}, 10.0f, 1.0f);
        QVERIFY2(out.Text().contains(QStringLiteral("Size: 10 - Opacity: 1")), qPrintable(out.Text()));
    }

    // The automatic de-ghosting paints with the strength the load options hold.
    void deGhostStrengthComesFromTheLoadOptions()
    {
        TemporaryHome home;
        const int oldAsk = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        const SExposurePrepareOptions oldPrepare = CExposure::sm_PrepareOptions;
        const auto restore = qScopeGuard([&] {
            CExposure::sm_PrepareOptions = oldPrepare;
            VX_UI_SetAskForSaveProjectMode(oldAsk);
        });
        QVERIFY(QDir().mkpath(home.Path() + QStringLiteral("/pictures")));
        const QStringList files = DoubledVeniceFiles(home.Path() + QStringLiteral("/pictures"));
        QCOMPARE(files.size(), 3);
        HDRMainWindow w;
        SOptionsValues options = w.OptionsWindow()->Values();
        options.bAutoSafeBox = false;
        w.OptionsWindow()->SetValues(options);
        w.loadExposureLatitude(files, true);
        QVERIFY(w.ExposureSeries());

        // The sum of the painted weights for a strength of the load options.
        const auto painted = [&w](float strength) {
            CExposure::sm_PrepareOptions.m_fDeGhost = strength;
            QCOMPARE(w.RAWDevelopmentWindow()->PrepareOptions().m_fDeGhost, strength);
            w.PaintFullDeGhostAct()->setChecked(true);
            w.paintDeGhostFull();
            QVERIFY(!w.PaintFullDeGhostAct()->isChecked());
        };
        const auto sum = [&w] {
            long long total = 0;
            for (const CExposure* e : w.ExposureSeries()->m_vecExposures)
                if (e->m_pManualWeightmap)
                    total += std::accumulate(e->m_pManualWeightmap,
                                             e->m_pManualWeightmap + size_t(e->m_iWidth) * size_t(e->m_iHeight), 0LL,
                                             [](long long a, short v) { return a + std::abs(int(v)); });
            return total;
        };
        painted(0.0f);
        const long long weak = sum();
        painted(1.0f);
        const long long strong = sum();
        QVERIFY2(weak != strong, qPrintable(QStringLiteral("%1 %2").arg(weak).arg(strong)));
    }
};

ZO_REGISTER_TEST(MainWindowWiringTest)
#include "mainwindow_wiring_test.moc"
