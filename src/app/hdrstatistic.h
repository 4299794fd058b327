// The local usage counters, kept in "statistic.ini" in the user folder; only
// this class reads or writes that file, and nothing sends the counts anywhere.
#pragma once

#include <QMutex>
#include <QString>
#include <QtGlobal>

class HDRStatistic
{
public:
    // folder ends in a separator; reads the file and writes it back at once.
    explicit HDRStatistic(QString folder);
    virtual ~HDRStatistic() = default;

    void SetIniPath(QString folder);
    void FromSettings();
    void ToSettings();
    // Adds value to the counter named key (the three maxima keep the larger
    // value) and writes the file; safe from any thread.
    void HandleValue(QString key, int value);
    // The report of the statistics window, rebuilt on every call.
    QString& CreateText();

    // The counter named key; 0 for a key that is no counter.
    int Value(QString const& key) const;

    // One entry per counter: its key in the file and its member.
    struct SCounter {
        const char* key;
        qint32 HDRStatistic::*member;
    };
    static const SCounter* Counters(int* count);
    static bool IsMaximum(const char* key);

    QString m_strIniPath;
    QString m_strText;
    qint32 m_iProgramStarted = 0;
    qint32 m_iExposureSeriesLoaded = 0;
    qint32 m_iSingleImagesLoaded = 0;
    qint32 m_iLIFImports = 0;
    qint32 m_iLIFImagesLoaded = 0;
    qint32 m_iSCPImports = 0;
    qint32 m_iSCPImagesLoaded = 0;
    qint32 m_iImagesSaved = 0;
    qint32 m_iProjectsLoaded = 0;
    qint32 m_iProjectsSaved = 0;
    qint32 m_iUndoLoaded = 0;
    qint32 m_iUndoSaved = 0;
    qint32 m_iImagesExported = 0;
    qint32 m_iExposureSeriesExported = 0;
    qint32 m_iPanoramaViewerOpened = 0;
    qint32 m_iHDRPainterOpened = 0;
    qint32 m_iImageBrowserOpened = 0;
    qint32 m_iBatchProcessingOpened = 0;
    qint32 m_iDragDropLoadProject = 0;
    qint32 m_iDragDropLoadImage = 0;
    qint32 m_iDragDropLoadSeries = 0;
    qint32 m_iDragDropLoadFolder = 0;
    qint32 m_iImagesFromPlugin = 0;
    qint32 m_iBenchmarkOpened = 0;
    qint32 m_iHomepageOpened = 0;
    qint32 m_iHelpOpened = 0;
    qint32 m_iAboutOpened = 0;
    qint32 m_iOptionsOpened = 0;
    qint32 m_iWindowsResetted = 0;
    qint32 m_iHMirrorClicked = 0;
    qint32 m_iVMirrorClicked = 0;
    qint32 m_iRotateLeftClicked = 0;
    qint32 m_iRotateRightClicked = 0;
    qint32 m_iAlignScrollClicked = 0;
    qint32 m_iAlignRotateClicked = 0;
    qint32 m_iAlignZoomClicked = 0;
    qint32 m_iAlignDetailClicked = 0;
    qint32 m_iAlignMikroDetailClicked = 0;
    qint32 m_iPresetCombinerOpened = 0;
    qint32 m_iPresetGalleryCreated = 0;
    qint32 m_iPresetCreated = 0;
    qint32 m_iPresetDeleted = 0;
    qint32 m_iPresetsImported = 0;
    qint32 m_iPresetsExported = 0;
    qint32 m_iAddonImported = 0;
    qint32 m_iAddonDeleted = 0;
    qint32 m_iExifViewed = 0;
    qint32 m_iHistogramViewed = 0;
    qint32 m_iCompareWindowViewed = 0;
    qint32 m_iBorderPixelViewed = 0;
    qint32 m_iLuminanceMapViewed = 0;
    qint32 m_iLargestImageLoaded = 0;
    qint32 m_iExposureSeriesImagesLoaded = 0;
    qint32 m_iSeriesHighestImageAmount = 0;
    qint32 m_iAnimModeUsed = 0;
    qint32 m_iHDRDynamicHighUsed = 0;
    qint32 m_iHDRDynamicOptimalUsed = 0;
    qint32 m_iHDRDynamicCompressedUsed = 0;
    qint32 m_iHighestPPCalcTime = 0;
    qint32 m_iPresetRenamed = 0;
    qint32 m_iPresetResorted = 0;
    qint32 m_iRawDevMotiv0 = 0;
    qint32 m_iRawDevMotiv1 = 0;
    qint32 m_iRawDevMotiv2 = 0;
    qint32 m_iRawDevMotiv3 = 0;
    qint32 m_iRawDevMotiv4 = 0;
    qint32 m_iRawDevMotiv5 = 0;
    qint32 m_iRawDevMotiv6 = 0;
    qint32 m_iRawDevMotiv7 = 0;
    qint32 m_iRawDevMotiv8 = 0;
    qint32 m_iRawDevMotiv9 = 0;
    qint32 m_iWebAnimCreated = 0;
    qint32 m_iVideoCreated = 0;
    qint32 m_iVrmlCreated = 0;
    qint32 m_iRawWindowOpened = 0;
    qint32 m_iStencilWindowOpened = 0;
    qint32 m_iSelectivePaintWindowOpened = 0;
    qint32 m_iHistoryBrowserOpened = 0;
    qint32 m_iOriginalImageCropOpened = 0;
    qint32 m_iSequencePlayerOpened = 0;

private:
    void writeFile();
    // Counting comes from the GUI thread and from the batch thread.
    mutable QMutex m_Mutex;
    // The system error of the last read of the file the drive refused twice
    // (0: none): the counts in the file are not known, and it is not written.
    int m_iReadError = 0;
};
