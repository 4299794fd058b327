// The docks and tool windows that the main window builds and that belong to
// other parts of the program. Each holds only what the main window's
// construction, processing loop and result display use of it; the window's
// own part replaces its class here with the full window.
#pragma once

#include "exposureseries.h"
#include "hdrdockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessinghook.h"
#include "sepa/VX_sepa_data.h"

#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class HDRPresetsDockWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// ---------------------------------------------------------------- merge panel

class HDRExposureDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExposureDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void GetInfoText(QString&) override {}
    void UpdateDisplay(CExposureSeries* series, bool refreshRowsOnly);
    CExposure* GetExposureByWeightColor(int color) const;
    void resetLabelHighlights() {}

    CExposureSeries* m_pShownSeries = nullptr;

signals:
    void weightColorSelected();
};

class CSequencePlayer : public QDialog
{
public:
    explicit CSequencePlayer(QWidget* parent) : QDialog(parent) {}
};

// ---------------------------------------------------------------- info docks

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void GetInfoText(QString&) override {}
    void UpdateExif(CExposure* exposure) { m_pExposure = exposure; }

    CExposure* m_pExposure = nullptr;

signals:
    void closeClicked();
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    void GetInfoText(QString&) override {}
    void SetPixmap(QPixmap const& pixmap);

    QCheckBox* m_pLuminanceCheckBox;
    QCheckBox* m_pRedCheckBox;
    QCheckBox* m_pGreenCheckBox;
    QCheckBox* m_pBlueCheckBox;
    QCheckBox* m_pCumulativeCheckBox;
    QLabel* m_pHistogramLabel;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
};

// ---------------------------------------------------------------- post-processing

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;
    void GetInfoText(QString&) override {}

    void SetInitialUserPath(QString path) { m_strUserPath = path; }
    void CollapsiblesFromSettings() {}
    void CollapsiblesToSettings() {}
    bool IsOptimizerPass1Active() const { return m_bOptimizerPass1; }
    bool IsOptimizerPass2Active() const { return m_bOptimizerPass2; }
    void UpdateRadarLabel(float x, float y);
    void UpdateRadarTooltip(QString text) { m_strRadarTooltip = text; }
    void SetCurrentPostProcessing(CPostProcessing* preset) { m_pPostProcessing = preset; }
    CPostProcessing* GetCurrentPostProcessing() const { return m_pPostProcessing; }
    // Marks the edited preset and has the main window recompute it.
    void UpdatePostProcessing(bool changed, bool fullRecompute);

    QString m_strUserPath;
    QString m_strRadarTooltip;
    bool m_bOptimizerPass1 = false;
    bool m_bOptimizerPass2 = false;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bRadarLocked = false;

    // The export area: the button of the host that handed the pictures over
    // ("Lightroom", "Photoshop" or "Photoshop Elements"; the others hidden)
    // and, for a filter plug-in ("FILTER"), the cancel button.
    void SetExportAreaByImportApplication(QString application, QString pluginType);
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

public slots:
    // Locks the radar magnifier where it stands.
    void OnRadarLock() { m_bRadarLocked = true; }
    // Each host button sends the result back to the host.
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    // Ends the hand-over without a result: closes the program without asking to save.
    void exportCancelButtonClicked();

signals:
    void updateCurrentPostProcessing();
};
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;

// One preset tile: its preset, its 230 x 160 picture label and its two buttons.
class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(CPostProcessing* preset, HDRPresetsDockWidget* dock, QWidget* parent);

    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }
    // Shows the thumbnail buffer as the tile's picture.
    void UpdateLabelPixmap();
    void SetLabelHighlight(bool on) { m_bHighlighted = on; }
    // Acts as a click on the picture: the dock applies the tile's preset.
    void labelClicked();

    CPostProcessing* m_pPostProcessing;
    HDRPresetsDockWidget* m_pDock;
    QLabel* m_pPictureLabel;
    QPushButton* m_pResetButton;
    QPushButton* m_pSaveButton;
    bool m_bCalculated = false;
    bool m_bHighlighted = false;
};

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;
    void GetInfoText(QString&) override {}

    HDRPresetGroupBox* AddPresetGroupBox(CPostProcessing* preset);
    void StopAllPreviews();
    void CreateAllPreviews(bool all);
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const { return m_pSelected; }
    void SetSelectedPresetGroupBox(HDRPresetGroupBox* tile) { m_pSelected = tile; }
    void resetCalculatedStates();
    void resetLabelHighlights();
    void SetDynamicStyleSheets() {}

    QTimer* m_pPreviewTimer;
    QList<HDRPresetGroupBox*> m_lstPresetGroupBoxes;
    HDRPresetGroupBox* m_pSelected = nullptr;

signals:
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool thumbnailPass);
    void combineClicked();

private:
    // One tile preview per tick.
    void PreviewTick();
};
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;

// ---------------------------------------------------------------- views and documents

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent) : QDockWidget(parent) {}
    // Whether the dock redrew its pictures.
    bool Refresh() { return false; }
    // The size it takes when it is next shown floating.
    void SetDefaultSizing(bool on) { m_bDefaultSizing = on; }
    bool m_bDefaultSizing = false;

signals:
    void SigClosed();
};

#include "HDRTimelineDockWidget.h"

// ---------------------------------------------------------------- tool windows

class HDRWelcomeWindow : public QDialog
{
public:
    HDRWelcomeWindow(QString text, QString userFolder, bool showAlwaysBox, QWidget* parent);
    QString m_strText;
    QString m_strUserFolder;
    bool m_bShowAlwaysBox;
    // The show-always choice, kept as "ShowAlways" in "welcome.ini" of the
    // user folder; a reset of the layout turns it on again.
    bool m_bShowAlways = true;
    // "Fenster immer anzeigen"; null when the window does not offer it.
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    void Reset();
    void ShowAlwaysFromSettings();
    void ShowAlwaysToSettings();
};

class HDRRAWDevelopmentWindow : public QDialog
{
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;
    // "Fenster immer anzeigen"
    QCheckBox* m_pShowAlwaysCheckBox;
    bool m_bAccepted = false;

    // The checkable groups (colour space, white balance, denoise, optimisation,
    // alignment, de-ghosting) switch the preparation steps the loaders run;
    // their states are those of the exposures' prepare options. Pictures
    // handed over from outside may load with all of them off and get the
    // user's states back afterwards.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

private:
    bool m_bColorspaceRemembered = false;
    bool m_bRAWOptionsRemembered = false; // the RAW options group is not checkable
    bool m_bWhiteBalanceRemembered = false;
    bool m_bDenoiseRemembered = false;
    bool m_bOptimizeRemembered = false;
    bool m_bAlignmentRemembered = false;
    bool m_bDeGhostRemembered = false;
};

class CRawModule : public QDialog
{
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;
};
extern CRawModule* g_pRawModule;

class CGeometryPainter : public QDialog
{
public:
    explicit CGeometryPainter(QWidget* parent);
    ~CGeometryPainter() override;
    // Whether the painter recomputed its preview.
    bool Refresh() { return false; }
};
extern CGeometryPainter* g_pGeometryPainter;

class HDRBatchWindow : public QDialog
{
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget*, HDRPresetsDockWidget*) : QDialog(parent) {}
    // 1 sequence browser, 0 batch processing.
    void setWindowMode(int mode)
    {
        m_iWindowMode = mode;
        setWindowTitle(mode == 1 ? QStringLiteral("Bildsequenz-Browser") : QStringLiteral("Stapelverarbeitung"));
    }
    // 1 the 32-bit HDR setting, 0 the normal merge.
    void setHDRMode(int mode) { m_iHDRMode = mode; }
    void setDragDropFolder(QString folder) { m_strDragDropFolder = folder; }

    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    QString m_strDragDropFolder;
    // The user's choice when the window closed: a prepared series, or picture paths; both may be empty.
    QVector<SExposure> m_vecResultSeries;
    QStringList m_lstResultFiles;
};

class HDRPresetCombineWindow : public QDialog
{
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget*) : QDialog(parent) {}
};

// Tool windows the main window builds once and opens from its actions.
#define ZO_TOOL_WINDOW(Name)                                                                                           \
    class Name : public QDialog                                                                                        \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(QWidget* parent) : QDialog(parent) {}                                                            \
    };
ZO_TOOL_WINDOW(HDRAboutWindow)
class CShortcutHelper;
// Lists every key binding the registry handed out.
class HDRShortcutWindow : public QDialog
{
public:
    explicit HDRShortcutWindow(QWidget* parent) : QDialog(parent) {}
    void CreateText(CShortcutHelper* helper);
    QString m_strText;
};
ZO_TOOL_WINDOW(HDRRawformatWindow)
ZO_TOOL_WINDOW(HDRTMStyleWindow)
ZO_TOOL_WINDOW(HDRGradientWindow)
ZO_TOOL_WINDOW(HDRStyleSelectWindow)
ZO_TOOL_WINDOW(HDRPanoramaView)
ZO_TOOL_WINDOW(HDRHistoryView)
ZO_TOOL_WINDOW(HDRAlgorithmBrowser)
ZO_TOOL_WINDOW(CStencilPainter)
// The selective painting editor's window. Until the editor arrives it holds
// an empty record (nothing painted), which the pipeline applies like any other.
class CSelectivePainter : public QDialog
{
public:
    explicit CSelectivePainter(QWidget* parent) : QDialog(parent)
    {
        m_Data.iBrushPosX = m_Data.iBrushPosY = -1;
        for (int& slot : m_Data.iTextureIndex)
            slot = -1;
    }
    const SSePa_Data* GetData() const { return &m_Data; }

private:
    SSePa_Data m_Data{};
};
ZO_TOOL_WINDOW(CSRCompareWindow)
ZO_TOOL_WINDOW(CTextureSelector)
ZO_TOOL_WINDOW(HDRStatisticWindow)
ZO_TOOL_WINDOW(HDRBenchmarkWindow)
#undef ZO_TOOL_WINDOW
