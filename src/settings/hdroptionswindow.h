#pragma once

#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "hdrdialogs.h"
#include "imagesavesettings.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class HDRSlider;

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
    // "external/editor" ... "external/editor12": what each send-to entry starts.
    QString astrExternalEditors[12];
    // "external/index": the current send-to entry, 0..11.
    int iExternalIndex = 1;
    // "external/saveformat": a send writes 0 ".tif" 8-bit, 1 ".jpg", 2 ".tiff" 16-bit.
    int iExportFormat = 2;
    // "external/useoriginalpath", "external/exportprefix", "external/exportsuffix":
    // a send saves beside the source pictures, its name framed by prefix and suffix.
    bool bUseOriginalPath = true;
    QString strExportPrefix;
    QString strExportSuffix = QStringLiteral("ZARN orvella");

    SOptionsValues();
};

// The program's settings dialog ("Einstellungen"). Its controls are the live
// store of the settings; the rest of the program reads them through Values(),
// GetPath() and the public members below.
class HDROptionsWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Default folders of the dialogs, by kind.
    enum EPaths { ePATH_PROJECTS = 0, ePATH_SERIES, ePATH_SINGLE, ePATH_RESULTS, ePATH_PRESETS, ePATH_COUNT };
    // The twelve send-to slots.
    enum EExternals { eEXTERNAL_FIRST = 0, eEXTERNAL_COUNT = 12 };

    // Fills total and free size in GB of the volume that holds a path, -1 when it cannot be queried.
    using DiskSpaceQuery = void (*)(const char* path, double* totalGB, double* freeGB);
    // The query the constructor asks for the volume of the user folder; tests replace it.
    static DiskSpaceQuery s_pDiskSpaceQuery;

    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    // ---- program page
    QWidget* m_pProgramPage = nullptr;
    QLabel* m_pPathLabel[ePATH_COUNT] = {};
    GUI::CLineEdit* m_pPathLineEdit[ePATH_COUNT] = {};
    QPushButton* m_pPathButton[ePATH_COUNT] = {};
    QGroupBox* m_pPathsGroup = nullptr;
    QDoubleSpinBox* m_pHDRGammaSpinBox = nullptr;
    QCheckBox* m_pHDRGammaViewCheckBox = nullptr;
    QGroupBox* m_pGammaGroup = nullptr;
    QLabel* m_pLanguageLabel = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QLabel* m_pLanguageRestartLabel = nullptr;
    QGroupBox* m_pLanguageGroup = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    QGroupBox* m_pOpenCLGroup = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QLabel* m_pProgressBarLabel = nullptr;
    // "Fortschrittsbalken:": 0 never, 1 after 1/2 s, 2 after 1 s, 3 always.
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox* m_pUndoSafetyMemSpinBox = nullptr;
    QPushButton* m_pPreviewSize1to1Button = nullptr;
    QPushButton* m_pPreviewSizeFastButton = nullptr;
    QDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;

    // ---- export page
    QWidget* m_pExportPage = nullptr;
    QLabel* m_pExportFormatLabel = nullptr;
    GUI::CComboBox* m_pExportFormatComboBox = nullptr;
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    QLabel* m_pExportPrefixLabel = nullptr;
    GUI::CLineEdit* m_pExportPrefixLineEdit = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    GUI::CLineEdit* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;
    QString m_strExternalName[eEXTERNAL_COUNT];
    QCheckBox* m_pExternalCheckBox[eEXTERNAL_COUNT] = {};
    QPushButton* m_pExternalRenameButton[eEXTERNAL_COUNT] = {};
    GUI::CLineEdit* m_pExternalLineEdit[eEXTERNAL_COUNT] = {};
    QPushButton* m_pExternalSelectButton[eEXTERNAL_COUNT] = {};
    // The current send-to slot; exactly its check box is checked.
    int m_iExternalIndex = 0;

    // ---- calculation page (built, never shown)
    QWidget* m_pCalcPage = nullptr;
    QGroupBox* m_pQualityGroup = nullptr;
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QPushButton* m_pSampleRateButton[6] = {};
    QGroupBox* m_pBrovaGroup = nullptr;
    QLabel* m_pBlurModeLabel = nullptr;
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    QGroupBox* m_pTonemappingGroup = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QGroupBox* m_pLuminanceGroup = nullptr;
    QCheckBox* m_pLuminanceAutoCheckBox = nullptr;
    QCheckBox* m_pLuminanceAutoPerPixelCheckBox = nullptr;
    QLabel* m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;
    // ARGB pixels of the colour circle, drawn once on first use.
    std::unique_ptr<uint32_t[]> m_pColorCircleBuffer;

    // ---- file-format page
    QWidget* m_pFileFormatPage = nullptr;
    HDRSlider* m_pFFjpgQualitySlider = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    QLabel* m_pFFtifCompressionLabel = nullptr;
    GUI::CComboBox* m_pFFtifCompressionComboBox = nullptr;
    QLabel* m_pFFpngCompressionLabel = nullptr;
    GUI::CComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;

    // ---- automatics page
    QWidget* m_pAutomaticsPage = nullptr;
    QLabel* m_pAutoFirstImageLabel = nullptr;
    // The stage after loading: 0 merged picture, 1 post-processing.
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pResetHDRAlgorithmCheckBox = nullptr;
    QCheckBox* m_pResetGrainEngineCheckBox = nullptr;
    // "Sicherheitsabfragen immer anzeigen"
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    // "Bildvorbereitung bei Import anzeigen": pictures arriving from outside
    // load with the load options' preparation (checked) or without it.
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImagePreviewModeCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;
    QCheckBox* m_pBatchRecsursiveCheckBox = nullptr;

    // ---- tabs and buttons
    QTabWidget* m_pTabWidget = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;

    // Set by every apply, cleared each time the dialog is shown.
    bool m_bApplied = false;

    // The folder of a kind; the text as it stands when that folder exists (an
    // empty text included), the working directory otherwise.
    QString GetPath(int kind) const;
    // The entry (the program) of a send-to slot.
    QString GetExternal(EExternals slot) const;
    // Makes a slot current without storing it; slots above 11 are ignored.
    void SetExternalCheckboxByIndex(unsigned int slot);
    // Each slot's check box shows the slot's name.
    void CopyExternalNamesToCheckboxes();

    // Gives the controls of each flagged area their built-in defaults.
    void defaultClickedSelective(bool program, bool externals, bool calculation, bool fileFormats, bool automatics);
    // "options.ini" in the user folder.
    static QString SettingsPath();
    // Reads the settings file into the controls; one the drive refuses to hand
    // over leaves them as they are and keeps the file from being written.
    void FromSettings();
    // Whether the last apply stored the settings file.
    bool SettingsWritten() const { return m_bSettingsWritten; }
    // The defaults of the flagged areas, then applied and stored.
    void ResetToDefaults(bool program, bool externals, bool calculation, bool fileFormats, bool automatics);
    // Closes the dialog as its close button does, without storing.
    void CloseControlled();

    // The post-processing dock's SCA choice; the engine's per-pixel mode is left to the caller.
    void SetLuminanceAutoMode(bool automatic, bool perPixel);
    // The three weight sliders take the fractions, which then go to the engine.
    void SetLuminanceRGBSliderValues(float red, float green, float blue);
    // Passes the three weight sliders' fractions to the engine.
    void SetLuminanceRGBBySliderValues();

    // The options as the window holds them now (GUI thread).
    SOptionsValues Values() const;
    // Shows new values in the window's controls.
    void SetValues(const SOptionsValues& values);

    // The progress display mode (the combo box's index) for any thread, engine
    // threads included; -1 while no options window exists.
    static int ProgressDisplayMode();

public slots:
    void anythingChanged();
    void tabChanged(int index);
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void previewSizeClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void selectPathClicked();
    void FromLocale();
    void qualityChanged();
    void optimizeChanged();
    void sampleRateClicked();
    void TM3dChanged();
    void luminanceAutoCheckBoxClicked();
    void luminanceAutoPerPixelCheckBoxClicked();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void SetLuminanceElementsEnabled();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int result) override;

private:
    void CreateProgramPage(QVBoxLayout* column);
    void CreateExportPage();
    void CreateCalcPage();
    void CreateFileFormatPage();
    void CreateAutomaticsPage();
    void CreateTabsAndButtons(QVBoxLayout* column);
    void FillLanguageList();
    // The style sheet of the calculation page's picture labels, resolved by the main window.
    void SetPictureStyle(QLabel* label) const;
    // Shows an ARGB block of w x h pixels in a label.
    static void ShowPicture(QLabel* label, const uint32_t* argb, int w, int h);
    // A warning box with a single "Ok".
    void Warn(const QString& text, const QString& title = QString());
    // Mirrors the progress combo box into the atomic the other threads read.
    void StoreProgressDisplayMode();

    static std::atomic<int> s_iProgressDisplayMode;
    // The information dock's text while the dialog is shown.
    QString m_strSavedInfoText;
    bool m_bInfoTextSaved = false;
    bool m_bSettingsWritten = false;
    // The system error of the last read of the settings file the drive refused twice (0: none):
    // until it is read, the file is not written.
    int m_iSettingsReadError = 0;
    // The luminance weights as the sliders hold them, for readers on other threads.
    std::atomic<float> m_afLuminanceWeights[3] = {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f};
    void MirrorLuminanceWeights();
    // The send-to functions' copy of the slots and export options.
};

extern HDROptionsWindow* g_pOptionsWindow;
