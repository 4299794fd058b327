// One sequence of the batch window: its pictures as thumbnails, a preview of
// the finished result, a context menu for editing the sequence, and in batch
// mode a title check box that marks it for processing.
#pragma once

#include "exposureseries.h"
#include "hdrexposurelabel.h"

#include <QGroupBox>
#include <QVarLengthArray>
#include <QVector>

class CExposureBatch;
struct FIBITMAP;
struct SBatchResult;
struct SBatchRunSettings;
class QAction;
class QMenu;

// A thumbnail that draws its picture fitted into the label, one pixel inside the edge.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT
public:
    using HDRExposureLabel::HDRExposureLabel;
    // Where a picture of this size is drawn in a label of that size.
    static QRect PictureRect(QSize picture, QSize label);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    using _HDRExposureLabel::_HDRExposureLabel;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int ThumbnailSlots = 30;

    // mode: 0 batch processing, 1 sequence browser.
    explicit HDRBatchExposureWidget(int mode, QWidget* parent = nullptr);
    ~HDRBatchExposureWidget() override;

    // Whether a series of n pictures is redrawn: each of the first nine, then ever more rarely.
    static bool IsRefreshDue(int n, bool force);
    // Redraws thumbnails and preview when due; true when it did.
    bool RefreshExposureSeries(bool force);
    bool AddExposureBatch(CExposureBatch* picture);
    // Takes the thumbnail's picture out: returned when `remove` is false, deleted otherwise.
    CExposure* RemoveExposureBatch(HDRExposureLabel* thumbnail, bool remove);
    HDRExposureLabel* FindExposureLabel(HDRExposureLabel* label);
    bool ExposureLabelIsChecked(int i) const;
    void DeleteExposureSeries();
    float CalculateMatch(CExposureBatch* picture);
    void RememberFilePaths();
    void CalculateHDR();
    void CalculatePP();
    void CalculatePreview(bool recalcMerge);
    void GenerateFileName();
    // The batch run's full-size calculations (worker thread; they read the run's
    // settings, never a control). `outOfMemory` tells a buffer that could not be
    // had from files that could not be loaded.
    // The post-processed result in a buffer of the run's own; empty on failure.
    SBatchResult CalculateResult(const SBatchRunSettings& run, const QString& title, bool& outOfMemory);
    // The merged floating-point RGB picture, owned by the caller, or null.
    FIBITMAP* Calculate32BitHDR(const SBatchRunSettings& run, const QString& title, bool& outOfMemory);
    // Sets the target and the entries' states for a menu opened at `pos` (box coordinates);
    // the caller owns the menu.
    QMenu* PrepareContextMenu(QPoint pos);
    int NumExposures() const { return m_pExposureSeries ? m_pExposureSeries->Count() : 0; }

    QVarLengthArray<HDRExposureLabel*, 256> m_apThumbnails;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    int m_iNumThumbnailSlots = ThumbnailSlots;
    CExposureSeries* m_pExposureSeries = nullptr;
    QVector<SExposure> m_vecFilesToOpen;
    QAction* m_pOpenAction = nullptr;
    QAction* m_pDeactivateAction = nullptr;
    QAction* m_pRemoveSeriesAction = nullptr;
    QAction* m_pMoveAction = nullptr;
    QAction* m_pCutAction = nullptr;
    QAction* m_pPasteAction = nullptr;
    QAction* m_pRemoveExposureAction = nullptr;
    bool m_bContextMenuEnabled = false;
    HDRExposureLabel* m_pTargetLabel = nullptr;
    int m_iMode = 0;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* label);
    void cutExposure(HDRExposureLabel* label);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* label);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A new full-size series of the remembered files, merged; false when none could be loaded.
    bool LoadFullSize(const SBatchRunSettings& run, const QString& title);
};
