// The post-processing stage's dock: the edited preset, the radar magnifier and the
// export buttons of a host hand-over.
#pragma once

#include "hdrdockwidget.h"
#include "hdrpostprocessinghook.h"
#include "postprocessing.h"

#include <QString>

class CPostProcessing;
class QPushButton;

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
    // The dock's values a pipeline run takes (GUI thread). Until the film and
    // grain controls exist the dock reports none, so presets keep their own.
    SPostProcessingWindowState WindowState() const;
    // Marks the edited preset and has the main window recompute it.
    void UpdatePostProcessing(bool changed, bool fullRecompute);

    QString m_strUserPath;
    QString m_strRadarTooltip;
    bool m_bOptimizerPass1 = false;
    bool m_bOptimizerPass2 = false;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bRadarLocked = false;

    // The structure type (0 to 10) and the optimiser passes, which the batch
    // window sets for its runs and puts back afterwards.
    int getStructureType() const { return m_iStructureType; }
    void setStructureType(int type);
    void RememberOptimizerForBatchProcessing();
    void RecoverOptimizerForBatchProcessing();
    void SetAllOptimizerButtonsActive();
    void SetAllOptimizerButtonsInActive();
    int m_iStructureType = 0;
    bool m_abRememberedOptimizer[2] = {false, false};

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
