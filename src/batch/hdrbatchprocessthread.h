// The unattended batch run: one worker thread merges every checked sequence
// at full size and saves it into the target folder, from the last sequence
// of the list down to the first, while the GUI thread shows the progress.
#pragma once

#include "VX_ownvalues.h"
#include "exposureprepare.h"

#include <QSize>
#include <QString>
#include <QThread>

#include <memory>
#include <vector>

class CPostProcessing;
class HDRBatchExposureWidget;
class HDRBatchWindow;

// One sequence of the list as it stood when the run started.
struct SBatchRunSequence {
    HDRBatchExposureWidget* box = nullptr; // null for a removed sequence
    QString title;
    bool checked = false;
};

// What the run works from, taken on the GUI thread when it starts: the worker
// reads no control, and a control changed during the run changes nothing.
struct SBatchRunSettings {
    QString target;    // the target folder
    QString extension; // of the chosen output format, with its dot
    int hdrMode = 0;   // 0 tone-mapped results, any other value 32-bit HDR files
    QString kernelName;
    std::vector<float> parameters = std::vector<float>(11 * 256, 0.0f);
    // A copy of the chosen tile's preset, made on the GUI thread, so an edit of
    // the tile during the run never reaches it; null: the merged picture is saved as it is.
    std::shared_ptr<CPostProcessing> preset;
    // The engine's values as the run starts (luminance weights, preview size and
    // scaling factor, random seed, calculation, alignment and de-ghosting modes, ...):
    // the worker computes with a copy of its own.
    VX_OwnValues engine;
    SExposureLoadOptions loadOptions;         // the load-options window's values
    SExposurePrepareOptions prepareOptions;   // alignment, optimisation and the rest of the preparation
    std::vector<SBatchRunSequence> sequences; // by slot
};

// One sequence's post-processed picture (16-bit RGB) in a buffer of the run's own.
struct SBatchResult {
    std::unique_ptr<unsigned short[]> pixels;
    QSize size;
};

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT
public:
    // Takes the window's run settings; the window outlives the thread.
    explicit HDRBatchProcessThread(HDRBatchWindow* window);

    // All progress of the run goes to this category.
    static constexpr unsigned RunCategory = 11;

    // The line logged after each processed sequence, with the estimate of the time left.
    static QString FinishedLine(unsigned done, unsigned total, double remainingMs);
    // The name a picture is saved under in `folder`: title + extension, or
    // title_0, title_1 ... when a file of that name is already there. The check
    // looks at the name the savers really write (".tif" for ".tif32").
    static QString FreeFileName(const QString& folder, const QString& title, const QString& extension);
    // The name of the file the savers write for a path (".tif32" is written as ".tif").
    static QString WrittenName(const QString& path);

signals:
    // The worker has passed the sequence in this slot.
    void removeBatchExposure(quint32 slot);

protected:
    void run() override;

private:
    void ProcessSequence(const SBatchRunSequence& sequence);

    HDRBatchWindow* m_pWindow;
    std::shared_ptr<const SBatchRunSettings> m_pRun;
};
