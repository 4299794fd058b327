#include "hdrbatchprocessthread.h"

#include "VX_math.h"
#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tsan.h"
#include "exposureseries.h"
#include "hdrbatchexposurewidget.h"
#include "hdrbatchwindow.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrsaveformats.h"
#include "postprocessing.h"

#include <FreeImage.h>

#include <QFileInfo>
#include <QScopeGuard>

HDRBatchProcessThread::HDRBatchProcessThread(HDRBatchWindow* window) : m_pWindow(window), m_pRun(window->m_pRun) {}

QString HDRBatchProcessThread::FinishedLine(unsigned done, unsigned total, double remainingMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(done).arg(total) + tr("abgeschlossen");
    const int minutes = int(remainingMs / 60000.0);
    const int seconds = int(remainingMs / 1000.0) % 60;
    if (minutes > 0 || seconds > 0) {
        line += QStringLiteral(" - ") + tr("geschätze Restzeit") + QStringLiteral(": ");
        if (minutes > 1)
            line += QStringLiteral("%1").arg(minutes) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ');
        else if (minutes == 1)
            line += QStringLiteral("%1").arg(minutes) + QLatin1Char(' ') + tr("Minute") + QLatin1Char(' ');
        if (seconds > 1)
            line += QStringLiteral("%1").arg(seconds) + QLatin1Char(' ') + tr("Sekunden");
        else if (seconds == 1)
            line += QStringLiteral("%1").arg(seconds) + QLatin1Char(' ') + tr("Sekunde");
    }
    return line;
}

QString HDRBatchProcessThread::WrittenName(const QString& path) { return HDRSaveFormats::FileWritten(path); }

QString HDRBatchProcessThread::FreeFileName(const QString& folder, const QString& title, const QString& extension)
{
    const auto taken = [&](const QString& name) {
        const QFileInfo file(folder + QLatin1Char('/') + WrittenName(name));
        // A dangling link counts too: the rename would replace it.
        return file.exists() || file.isSymLink();
    };
    QString name = title + extension;
    for (int i = 0; taken(name); ++i)
        name = QStringLiteral("%1_%2%3").arg(title).arg(i).arg(extension);
    return name;
}

void HDRBatchProcessThread::run()
{
    const VX_TsanReleaseAtEnd handOver(this);
    const SBatchRunSettings& run = *m_pRun;
    // The run's engine values (weights, seed, preview size, calculation,
    // alignment and de-ghosting modes, frame count, ...) are its own, from the
    // program's as it started: the GUI thread works with the program's
    // meanwhile, and a second run starts where the first one did.
    VX_OwnValues values = run.engine;
    const VX_OwnValuesScope own(&values);
    unsigned total = 0;
    for (const SBatchRunSequence& s : run.sequences)
        total += s.checked && s.box ? 1 : 0;
    VX_UI_SetAnimCount(0.0f);
    const int count = int(run.sequences.size());
    if (count == 0 || m_pWindow->m_bCancelRequested)
        return;
    double elapsed = 0.0;
    unsigned done = 0;
    for (int i = count - 1; i >= 0; --i) {
        const SBatchRunSequence& sequence = run.sequences[size_t(i)];
        if (sequence.checked && sequence.box) {
            const double t0 = VX_UI_GetActualTime();
            ProcessSequence(sequence);
            ++done;
            elapsed += VX_UI_CalcTimeDifference(t0);
            const double remaining = elapsed * double(total - done) / double(done);
            HDRProgressThread::AddMessage(RunCategory, FinishedLine(done, total, remaining), 1);
        }
        VX_TsanRelease(this); // the box as this run leaves it, for the queued removal
        emit removeBatchExposure(quint32(i));
        HDRProgressThread::AddMessage(RunCategory, 1.0f - float(i) / float(count));
        if (m_pWindow->m_bCancelRequested)
            break;
    }
}

void HDRBatchProcessThread::ProcessSequence(const SBatchRunSequence& sequence)
{
    const SBatchRunSettings& run = *m_pRun;
    VX_UI_SetLuminanzConvRGB(run.engine.luminance[0], run.engine.luminance[1], run.engine.luminance[2]);
    VX_UI_SetNewRandomSeed();
    VX_UI_SetAnimCount(VX_UI_GetAnimCount() + 1.0f);

    HDRBatchExposureWidget* box = sequence.box;
    bool outOfMemory = false;
    SBatchResult result;
    FIBITMAP* hdr = nullptr;
    if (run.hdrMode == 0)
        result = box->CalculateResult(run, sequence.title, outOfMemory);
    else
        hdr = box->Calculate32BitHDR(run, sequence.title, outOfMemory);
    // The full-size series goes as soon as its picture is saved: only one is held at a time,
    // and the series is never deleted on the GUI thread while the next one is made here.
    const auto release = qScopeGuard([box] { box->DeleteExposureSeries(); });
    if (!result.pixels && !hdr) {
        if (outOfMemory)
            HDRProgressThread::AddMessage(RunCategory, tr("Zu wenig Arbeitsspeicher"), 2);
        return;
    }

    const CExposureSeries* series = box->m_pExposureSeries;
    const QString name = FreeFileName(run.target, sequence.title, run.extension);
    const QString path = run.target + QLatin1Char('/') + name;
    HDRProgressThread::AddMessage(RunCategory, tr("Speichere") + QLatin1Char(' ') + name, 0);
    bool saved = false;
    if (g_pHDRMainWindow) {
        if (result.pixels) {
            const QString master = series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
            // Quality 100 lies outside 1 to 99: the JPEG quality of the program options applies.
            saved = g_pHDRMainWindow->SaveImageFile(path, result.pixels.get(), 100, false, nullptr, result.size.width(),
                                                    result.size.height(), master, nullptr);
        } else {
            saved = g_pHDRMainWindow->SaveImageFileFromFiBitmap(path, series->m_iWidth, series->m_iHeight, hdr);
        }
    }
    if (hdr)
        FreeImage_Unload(hdr);
    // The savers report in their own category, which the run's locked category hides.
    if (!saved)
        HDRProgressThread::AddMessage(RunCategory,
                                      tr("Dateifehler:") + QLatin1Char(' ') + WrittenName(path) + QLatin1Char(' ') +
                                          tr("konnte nicht erstellt werden"),
                                      2);
}
