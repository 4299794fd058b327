#pragma once

#include "hdrdialogs.h"
#include "imagesavesettings.h"

#include <QString>

#include <atomic>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The options other parts of the program consult, with their defaults. The
// window is their one store: its controls show them, Values() hands them out.
struct SOptionsValues {
    // "ToolTips/enabled": tool tips are shown anywhere in the program.
    bool bToolTips = true;
    // "gamma/view": HDR pictures are shown through the view gamma.
    bool bGammaView = false;
    // "compression/undoamountindex": at most 1, 5, 10, 20, 50 or any number of restore points.
    int iUndoAmountIndex = 5;
    // "compression/undosafetymem": free space in GB kept on the user folder's
    // volume; negative until the window measured the volume.
    double dUndoSafetyMemGB = -1.0;
    // "automatics/m_pAutoSafeBoxCheckBox": "Sicherheitsabfragen immer anzeigen".
    bool bAutoSafeBox = true;
    // "automatics/m_pResetHDRAlgorithmCheckBox": "Bewegungs-Algorithmen zurücksetzen".
    bool bResetHDRAlgorithm = true;
    // "automatics/m_pBatchRecsursiveCheckBox": the batch window's folder scan includes subfolders.
    bool bBatchRecursive = false;
    // "automatics/m_pAutoUndoRAWCheckBox", "automatics/m_pAutoUndoHDRpaintCheckBox":
    // a restore point before the RAW adjustment opens / when weight painting starts.
    bool bAutoUndoRAW = false;
    bool bAutoUndoHDRpaint = false;
    // "automatics/m_pAutoRawDevOnImportCheckBox": "Bildvorbereitung bei Import anzeigen".
    bool bAutoRawDevOnImport = true;
    // "automatics/m_pAutoFirstImageComboBox": the stage after loading, 0 merged picture, 1 post-processing.
    int iAutoFirstImage = 1;
    // "automatics/m_pAutoSaveImagePreviewModeCheckBox", "automatics/m_pAutoSaveImageCropWindowCheckBox":
    // a result save recomputes the full size without asking / shows the crop window first.
    bool bAutoSaveImagePreviewMode = true;
    bool bAutoSaveImageCropWindow = true;
    // "fileformat/...": the writers' compression, interlace and JPEG quality.
    SImageSaveSettings fileFormat;
    // "external/editorname" ... "external/editorname12": the send-to entries' texts.
    QString astrExternalNames[12];

    SOptionsValues();
};

// The program's options window.
class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    // "Fortschrittsbalken:": 0 never, 1 after 1/2 s, 2 after 1 s, 3 always.
    QComboBox* m_pProgressBarComboBox = nullptr;
    // "Sicherheitsabfragen immer anzeigen"
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;

    // "automatics": the stage after loading (0 merged picture, 1 post-processing)
    // and the preview-mode and crop handling of a result save.
    QComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pAutoSaveImagePreviewModeCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    // "Bildvorbereitung bei Import anzeigen": pictures arriving from outside
    // load with the load options' preparation (checked) or without it.
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;

    // Default folders of the dialogs, by kind.
    enum EPaths { ePATH_PROJECTS = 0, ePATH_SERIES, ePATH_SINGLE, ePATH_RESULTS, ePATH_PRESETS, ePATH_COUNT };
    QLineEdit* m_apPathLineEdits[ePATH_COUNT] = {};
    // The folder of a kind; empty when none is set, the current directory when it does not exist.
    QString GetPath(int kind) const;

    // The options as the window holds them now (GUI thread).
    SOptionsValues Values() const;
    // Shows new values in the window's controls and keeps them.
    void SetValues(const SOptionsValues& values);

    // The progress display mode (the combo box's index) for any thread, engine
    // threads included; -1 while no options window exists.
    static int ProgressDisplayMode();

private:
    static std::atomic<int> s_iProgressDisplayMode;
    // The values of the options that have no control in the window yet.
    SOptionsValues m_Values;
};

extern HDROptionsWindow* g_pOptionsWindow;
