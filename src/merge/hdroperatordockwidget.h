// The merge dock: the algorithm list read from the built-in HDR operator
// catalogue with one slider page per algorithm, the HDR presets, fusion
// profiles, de-ghosting, depth map, HDR dynamics and the export area for host
// applications. Before every merge the main window asks it for the kernel name
// and the 11 x 256-float parameter block.
#pragma once

#include "_qlabel.h"
#include "hdrdockwidget.h"
#include "project.h"

#include <QHash>
#include <QList>
#include <QListWidget>
#include <QString>

#include <cstdint>

class HDRSlider;
class QAction;
class QCheckBox;
class QContextMenuEvent;
class QGroupBox;
class QIODevice;
class QLabel;
class QPushButton;
class QSettings;
class QStackedWidget;

namespace GUI
{
class CComboBox;
}

// One `operator` element of the catalogue with its `parameter` elements, each
// as attribute name -> text (declared defaults filled in).
struct SHDRCatalogueOperator {
    QHash<QString, QString> attributes;
    QList<QHash<QString, QString>> parameters;
};

// Reads an HDR operator catalogue. Refuses (false, `error` set) malformed XML,
// documents that declare entities, oversized input and absurd element counts.
// An operator with more parameters than a merge has parameter groups is left
// out with a line on standard output; the rest of the catalogue is kept.
bool ReadHDROperatorCatalogue(QIODevice& device, QList<SHDRCatalogueOperator>& operators, QString& error);

// The algorithm list: a list with a context menu that resets the row under the cursor.
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);

    QAction* m_pResetAction;
    QListWidgetItem* m_pContextItem = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();
};

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    static constexpr int ParameterGroups = 11;
    static constexpr int GroupFloats = 256;
    static constexpr int PresetCount = 32;
    // Algorithm (list row, -1 custom) and the fractions of slider columns 0 to 4.
    static const float HDRpresets[PresetCount][6];

    // The catalogue the constructor reads; tests point it at their own files.
    static QString sm_strCatalogPath;
    // The per-user folder (ending with "/") that holds "profiles/"; empty: the main window's.
    static QString sm_strUserFolder;

    HDROperatorDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, QString const& folder) const override;
    void LoadProject(QSettings& settings, QString const& folder) override;

    // ---- Algorithm and parameters
    QString GetKernelName() const;
    // Fills the caller's 11 x 256 floats: float 0 of group i is the fraction of slider column i.
    void GetParameterValues(float* block) const;
    QString GetOperatorName(int row) const;
    QString GetHDRAlgorithmText(int row) const;
    int GetHDRAlgorithmAmount() const;
    int GetCurrentHDRAlgorithmIndex() const;
    bool IsChangedToPreset() const;
    void SetOperatorByIndex(int row);
    void ResetPreset();
    void ResetValues(unsigned row);
    void ResetAllValues();
    void updateSmoothingComboBox();
    void SetHdrFusionButtonState();
    void SetHDRWeighedBWState(bool on);
    void ResetHDRWeighedBW();
    // The slider of parameter group `column` of algorithm `row`, or null.
    HDRSlider* ParameterSlider(int row, int column) const;

    // ---- Fusion profiles
    void SaveProfile(QString path);
    // `refused` (if given) receives the system error of a look or read of the
    // file that the drive refused twice: the dock then keeps its settings.
    int LoadProfile(QString path, int* refused = nullptr);
    // `refused` (if given) receives the system error of a look or read the
    // drive refused twice: the file is then not known to be anything (code -1).
    int IsProfileCompatible(QString path, int* refused = nullptr);
    void FillFusionProfileComboBox();
    // Why the profiles folder could not be listed the last time, naming it; empty when it was.
    const QString& FusionProfileListRefusal() const { return m_sProfileListRefusal; }
    void FusionProfileComboBoxSetToIndexZero();
    QString ProfilesFolder() const;
    // The file of the listed profile `name` (an entry's text).
    QString ProfileFile(QString const& name) const;
    // Loads the profile of entry `index` of the profile list, as choosing it in
    // either dock's list does, and shows it chosen in both lists. A read the
    // drive refused changes nothing: both lists show again the profile in
    // force, and `refused` (if given) receives the system error. Returns the
    // algorithm row the dock holds afterwards. Emits nothing.
    int ChooseFusionProfile(int index, int* refused = nullptr);
    // Tells in a box over `parent` that the listed profile `name` could not be
    // read for the system error `error`.
    void TellUnreadableProfile(QWidget* parent, QString const& name, int error);
    // A listed profile that could not be read, and the system error why.
    struct SUnreadableProfile {
        QString name;
        int error = 0;
    };
    // Tells in one box over `parent` every profile of `profiles`, each with its reason.
    void TellUnreadableProfiles(QWidget* parent, QList<SUnreadableProfile> const& profiles);
    // Copies the compatible files into the profiles folder; the report the import shows.
    QString ImportFusionProfiles(QStringList const& paths);
    // The name a profile is saved under: every character outside the allowed set becomes "_".
    static QString FilterProfileName(QString name);

    // ---- De-ghosting, depth map, dynamics
    void SetDeGhostValuesFromRAWDevelopment();
    void SetDeGhostComboBoxTypeDisabledState();
    void SetDeGhostPanoramaByState(bool on);
    void SetDepthmapGroupboxVisible(bool visible);
    void UpdateHDRSigmoidLabel();
    void ResetSigmoidValue();
    // Shows the scenario or profile another panel chose, without its handlers;
    // a profile entry is shown in the post-processing dock's list as well.
    void ShowFusionMetric(int index);
    void ShowFusionProfile(int index);
    void optimizeSigmoidByValue(float power);
    void UpdateHDRContrastLabel();
    // "Dynamik: R:1 ( e EV)" for a dynamic range ratio R.
    static QString ContrastText(double ratio);
    // The dynamic range ratio the read-out shows (the series keeps none yet: 1.0).
    double m_dDynamicRange = 1.0;

    // ---- Export area and styles
    void InitializeExportArea();
    void SetExportAreaByImportApplication(QString application, QString mode);
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();

    // ---- Members
    QGroupBox* m_pPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorListWidget = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pOperatorGroupBox = nullptr;
    QStackedWidget* m_pOperatorStackedWidget = nullptr;
    HDRSlider*** m_pppParameterSliders = nullptr;
    QGroupBox* m_pBWGroupBox = nullptr;
    QCheckBox* m_pBWCheckBox = nullptr;
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    QGroupBox* m_pFusionProfileGroupBox = nullptr;
    GUI::CComboBox* m_pFusionProfileComboBox = nullptr;
    QPushButton* m_pFusionProfileSaveButton = nullptr;
    QPushButton* m_pFusionProfileDeleteButton = nullptr;
    QPushButton* m_pFusionProfileImportButton = nullptr;
    QPushButton* m_pFusionProfileExportButton = nullptr;
    QGroupBox* m_pHDRFusionGroupBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QPushButton* m_pHDRFusionButton = nullptr;
    QPushButton* m_pUltraHDRFusionButton = nullptr;
    _QLabel* m_pFusionMetricLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    QGroupBox* m_pFusionSumGroupBox = nullptr;
    QPushButton* m_pFusionSum1Button = nullptr;
    QPushButton* m_pFusionSum2Button = nullptr;
    QPushButton* m_pFusionSum3Button = nullptr;
    QPushButton* m_pFusionSharpenButton = nullptr;
    QGroupBox* m_pSigmoidGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    _QLabel* m_pSigmoidLabel = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pContrastLabel = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    HDRSlider* m_pDepthmapErodeSlider = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;
    uint32_t m_uiOperatorCount = 0;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void itemDoubleClicked(QListWidgetItem* item);
    void parameterSliderValueChanged();
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void hdrFusionButtonClicked();
    void fusionComboBoxIndexChanged(int index);
    void fusionMetricComboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void bwCheckBoxChanged();

    void fusionProfileComboBoxIndexChanged(int index);
    void fusionProfileSaveButtonClicked();
    void fusionProfileDeleteButtonClicked();
    void importFusionProfileClicked();
    void exportFusionProfileClicked();

    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostBlendSliderValueChanged();
    void deGhostSliderValueChanged();
    void deGhostPanoramaCheckBoxClicked();
    void deghostOptimizeButtonClicked() {}
    void depthmapInvertButtonClicked();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();

    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    void ReadCatalogue();
    void ListOperators();
    void BuildOperatorPages();
    void FillPresetComboBox();
    void BuildFusionProfileSection();
    void BuildHDRMethodSection();
    void BuildFusionSumSection();
    void BuildPresetSection();
    void BuildSmoothingSection();
    void BuildOperatorSection();
    void BuildBWSection();
    void BuildDeGhostSection();
    void BuildDepthmapSection();
    void BuildSigmoidSection();
    // The shared ending of a row change, a slider change and a row reset.
    void FinishOperatorChange(bool setTitle);
    // The merge settings the series reads while it merges.
    void PublishMergeOptions() const;
    // The de-ghosting settings go to the load options the series' de-ghosting reads.
    void SetDeGhostValuesToRAWDevelopment();
    // Loads the common keys of a profile or project (everything after the parameter keys).
    void LoadCommonKeys(QSettings& settings);
    void WriteCommonKeys(QSettings& settings, bool withProfileName) const;
    void ReadParameterKeys(QSettings& settings);
    void WriteParameterKeys(QSettings& settings) const;
    void SelectOperatorRow(int row);
    bool AskQuestion(QString const& title, QString const& text);
    void DeGhostFull(bool update);
    void DeGhostErase(bool update);
    void DeGhostHDROnly();
    QString DialogStartFolder() const;
    static void ReportUsage(const char* code);
    // The rich-text frame every tool tip of the dock gets.
    static QString ToolTip(QString const& text);

    QList<SHDRCatalogueOperator> m_lstCatalogue;
    // Rows the slider table holds (one per catalogue operator).
    uint32_t m_uiTableRows = 0;
    QString m_sProfileListRefusal;
    int m_iProfileEntry = 0;
};

extern HDROperatorDockWidget* g_pHDROperatorDockWidget;
