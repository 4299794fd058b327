// The post-processing dock: the operator catalogue with one parameter page per
// operator, the operator stack of the edited preset, the finishing panels,
// the two layouts (finish and expert mode), the export buttons of a host
// hand-over and the copy of the finished picture back into the series.
#pragma once

#include "_qlistwidget.h"
#include "hdrdockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessinghook.h"
#include "postprocessing.h"
#include "project.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <vector>

class CPostProcessing;
class HDRCollapsible;
class HDRPostProcessListWidget;
class HDRTonemappingListWidget;
class HDRPositionPicker;
class HDRSlider;
class _QLabel;
class _QRadarLabel;
class QComboBox;
class QCheckBox;
class QGroupBox;
class QIODevice;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
namespace GUI
{
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
} // namespace GUI

// One catalogue document as read: its operator elements with their attributes
// and parameter elements (tag and attributes) in document order.
struct SPPCatalogueElement {
    QString strTag;
    QHash<QString, QString> attributes;
};
struct SPPCatalogueOperator {
    QHash<QString, QString> attributes;
    QList<SPPCatalogueElement> elements;
};
struct SPPCatalogueDocument {
    QList<SPPCatalogueOperator> operators;
};

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    // The controls of one operator page; the widgets belong to the page.
    template <typename T> using Vec = QVarLengthArray<T*, 256>;
    struct SParameterSet {
        Vec<GUI::CComboBox> vecComboBox;
        Vec<GUI::CDoubleSpinBox> vecOpacitySpinBox;
        Vec<HDRSlider> vecSlider;
        Vec<QPushButton> vecSliderButton;
        Vec<HDRPositionPicker> vecPositionPicker;
        Vec<HDRPositionPicker> vecLinePicker;
        Vec<HDRPositionPicker> vecColorPicker;
        Vec<HDRPositionPicker> vecSplinePicker;
        Vec<HDRPositionPicker> vecGeometryPicker;
        Vec<QPushButton> vecGeometryEditButton;
        Vec<QPushButton> vecGeometryCopyButton;
        Vec<QPushButton> vecGeometryPasteButton;
        Vec<QPushButton> vecGeometryDeleteButton;
    };

    // Red, green, blue, alpha per operator category.
    static const int s_PPOperatorColors[9][4];
    // A kernel the pipeline runs gets at most this many parameter rows.
    static constexpr int kMaxParameterElements = 11;
    // Texture numbers the engine holds.
    static constexpr int kHighestTexture = 1023;

    HDRPostProcessingDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    void GetInfoText(QString& text) override;
    // The dock's project keys come with its project part; until then it adds none.
    void SaveProject(QSettings& settings, QString const& dataFolder) const override;
    void LoadProject(QSettings& settings, QString const& dataFolder) override;

    void SetInitialUserPath(QString path) { m_strInitialUserPath = path; }
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();
    bool IsOptimizerPass1Active() const { return m_bOptimizerPass1; }
    bool IsOptimizerPass2Active() const { return m_bOptimizerPass2; }
    void UpdateRadarLabel(float x, float y);
    // Makes the preset current and lists its operators; requests no recompute.
    void SetCurrentPostProcessing(CPostProcessing* preset);
    // Lists the current preset's operators in the stack list again, checked when active.
    void FillChosenFilterList();
    CPostProcessing* GetCurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    // The dock's values a pipeline run takes (GUI thread).
    SPostProcessingWindowState WindowState() const;
    // Marks the edited preset and has the main window recompute it; nothing without a preset.
    void UpdatePostProcessing(bool changed, bool fullRecompute);
    void SetDynamicStyleSheets();
    void SetupDockWidgetByMode();
    void Resize();
    void RecalcExpertInfoArea();
    // Shows the scenario the merge panel chose, without its handlers.
    void ShowFusionMetric(int index);
    // Shows the fusion the merge panel chose (discrete or integral); the
    // scenario belongs to the integral one only.
    void ShowFusionKind(bool discrete);

    // ---- Catalogue
    // Reads one catalogue document. False on a parse error, with the parser's
    // message, line and column; the document then holds what was read before it.
    static bool ReadCatalogueDocument(QIODevice& device, SPPCatalogueDocument& doc, QString& error, qint64& line,
                                      qint64& column);
    void AddToStackedWidgetFromDoc(SPPCatalogueDocument doc);
    // Whether the catalogue lists a kernel, without regard to case.
    bool IsKernelInWidgetList(QString const& kernel) const;
    // The fixed hash of a kernel name that identifies its operator.
    static uint32_t KernelHash(QString const& kernel) { return SOperator::KernelHash(kernel); }
    // The catalogue index of the operator in the stack list's row: 0 for a hash
    // the catalogue lacks, -1 when the list has no such row.
    int FindOperatorListItemIdxByRow(int row) const;
    // The first catalogue index of the hash; 0 when no entry carries it.
    int FindOperatorListItemIdx(uint32_t hash) const;
    // A stack operator made from catalogue operator idx with the sets its page holds.
    SOperator CreateOperatorFromCatalogue(int idx);
    // The control set of catalogue operator idx; its page is built on first use,
    // so that the start does not build pages no one opens.
    SParameterSet& ParameterPage(int idx);
    // Builds every page not built yet; before the page stack is shown, whose
    // size is that of its largest page.
    void BuildAllParameterPages();
    bool IsParameterPageBuilt(int idx) const;
    // Fills a blend-mode combo with the 48 modes in their groups.
    static void FillLayerEffectComboBox(GUI::CComboBox* combo);

    // ---- Shared state
    QPushButton* m_pExpertModeButton = nullptr;
    QPushButton* m_pFinishModeButton = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    _QListWidget* m_pChosenFilterList = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;
    QVarLengthArray<QListWidgetItem*, 256> m_OperatorListItems;
    std::vector<SOperator> m_CatalogueOperators;
    QVarLengthArray<SParameterSet, 256> m_ParameterSets; // empty for a page not built yet
    QStringList m_slKernelNames;
    QStringList m_slOperatorTypes;
    QMap<QString, QList<QListWidgetItem*>> m_mapOperatorTypeItems;
    float m_afGeometryClipboard[256] = {};
    QString m_strInitialUserPath;
    bool m_bOptimizerPass1 = false;
    bool m_bOptimizerPass2 = false;
    CPostProcessing* m_pListedPreset = nullptr; // the preset the stack list shows

    // Sections and panels the layouts switch.
    HDRCollapsible* m_pTonemappingCollapsible = nullptr;
    HDRCollapsible* m_pPostProcessCollapsible = nullptr;
    HDRCollapsible* m_pRadarCollapsible = nullptr;
    HDRCollapsible* m_pStencilPainterCollapsible = nullptr;
    HDRCollapsible* m_pSelectivePainterCollapsible = nullptr;
    QGroupBox* m_pChosenFilterGroupBox = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
    QWidget* m_pFilterButtonRow = nullptr;
    QGroupBox* m_pHDRAlgorithmGroupBox = nullptr;
    QGroupBox* m_pSCAGroupBox = nullptr;
    QGroupBox* m_pOptimizerGroupBox = nullptr;
    QGroupBox* m_pGrainGroupBox = nullptr;
    QGroupBox* m_pStencilGroupBox = nullptr;
    QGroupBox* m_pSelectivePainterGroupBox = nullptr;
    QGroupBox* m_pExpertInfoGroupBox = nullptr;
    QGroupBox* m_pStructureGroupBox = nullptr;
    QGroupBox* m_pWebAnimGroupBox = nullptr;
    QGroupBox* m_pFusionProfileGroupBox = nullptr;
    QComboBox* m_pHDRAlgorithmComboBox = nullptr;
    QPushButton* m_pHDRAlgorithmBrowserButton = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    // The finishing switches the copy into the series turns off.
    QPushButton* m_apOptimizerSwitches[eOPTIMIZE_STEPS] = {};
    QPushButton* m_pSelectivePainterSwitch = nullptr;
    QPushButton* m_pStencilSwitch = nullptr;
    QPushButton* m_pAnalogGrainSwitch = nullptr;
    QPushButton* m_pFractalGrainSwitch = nullptr;

    // The optimiser passes, which the batch window sets for its runs and puts back afterwards.
    void RememberOptimizerForBatchProcessing();
    void RecoverOptimizerForBatchProcessing();
    void SetAllOptimizerButtonsActive();
    void SetAllOptimizerButtonsInActive();
    bool m_abRememberedOptimizer[2] = {false, false};

    // The export area: the button of the host that handed the pictures over
    // ("Lightroom", "Photoshop" or "Photoshop Elements"; the others hidden)
    // and, for a filter plug-in ("FILTER"), the cancel button.
    void SetExportAreaByImportApplication(QString application, QString pluginType);
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

    // ---- Web animation (hdrpostprocessingdockwidget_export.cpp): built, shown in neither mode.
    GUI::CLineEdit* m_pWebAnimTitleLineEdit = nullptr;
    GUI::CLineEdit* m_pWebAnimAuthorLineEdit = nullptr;
    HDRSlider* m_pWebAnimJpgQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;
    // The JPEG quality the slider stands for (10..100).
    int WebAnimQuality() const;
    void SetWebAnimDetailsByButtonsState() {}
public slots:
    void webAnimSaveButtonClicked();
    // The same with the movie export; no control calls it.
    void webAnimVideoSaveButtonClicked();
    void webAnimResetButtonClicked() {}
    void webAnimDetailsButtonClicked() {}
    void webAnimAnaglyphButtonClicked() {}
    void webAnim3DButtonClicked() {}
    void webAnimLightButtonClicked() {}
    void webAnimFocusButtonClicked() {}

public:
    // ---- Browser lists and operator stack
    // Catalogue entry of a hash (entry 0 for an unknown one); null while the catalogue is empty.
    QListWidgetItem* FindOperatorListItem(uint32_t hash) const;
    // The catalogue index of the stack operator in `row` when the catalogue holds
    // its kernel; else -1, with a log line naming `action`, so that no other
    // operator's page edits it.
    int EditableCatalogueIdx(int row, const char* action) const;
    static bool caseInsensitiveLessThan(QString const& a, QString const& b);
    // Appends the catalogue's entries to the browser lists, type by type, each type sorted by name.
    void AddEffectsToListWidgets();
    void updateListHeader();
    void ResetAllFilterButtons();
    void SetAllActiveInactiveButtonState();
    void setOperatorLayerIcon(QListWidgetItem* item, int layerIconIndex);
    QListWidgetItem* InsertSeparator() { return nullptr; }

    GUI::CLineEdit* m_pFilterSearchLineEdit = nullptr;
    QPushButton* m_pFilterAllButton = nullptr;
    QPushButton* m_pFilterNoneButton = nullptr;
    QPushButton* m_pFilterEnhanceButton = nullptr;
    QPushButton* m_pFilterGeometryButton = nullptr;
    QPushButton* m_pFilterExposureButton = nullptr;
    QPushButton* m_pFilterColorizeButton = nullptr;
    QPushButton* m_pFilterSmoothButton = nullptr;
    QPushButton* m_pFilterArtisticButton = nullptr;
    QPushButton* m_pFilterMaskButton = nullptr;
    QPushButton* m_pFilterPanoramaButton = nullptr;
    QPushButton* m_pFilterAllActivateButton = nullptr;
    QPushButton* m_pFilterAllToggleButton = nullptr;
    QPushButton* m_pFilterAllSingleButton = nullptr;
    QPushButton* m_pFilterAllDeactivateButton = nullptr;
    int m_iMaxVisibleOperators = 200;
    QVarLengthArray<bool, 256> m_abOperatorActive; // per row, the active state last seen

public slots:
    QListWidgetItem* addOperator(QListWidgetItem* pListWidgetItem, bool bSelect = true);
    QListWidgetItem* addNewOperator(QListWidgetItem* pListWidgetItem);
    QListWidgetItem* copyOperator(QListWidgetItem* pListWidgetItem);
    void removeOperator(QListWidgetItem* pListWidgetItem);
    void removeAllOperators();
    void resetOperator(QListWidgetItem* pListWidgetItem);
    void operatorItemChanged(QListWidgetItem* pListWidgetItem);
    void choosenFilterButtonClicked();
    void operatorOrderChanged();
    void selectOperator(int row);
    void updateFilterList();
    void updateFilterTMList();
    void filterButtonClicked();
    void listItemEntered(QListWidgetItem* item);
    void updateAllLayerIcons();
    void layermodeTypBrowserButtonClicked();

private:
    void RefreshActiveMirror();
    // Shows the parameter pages in expert mode when the stack has rows.
    void ShowParameterStackByRows();
    void EmptyStack();
    // Loads the sets of the preset's operator `row` into page idx's controls; with
    // `reset` first writes each kind's reset value into the set.
    void LoadOperatorIntoPage(int row, int idx, bool reset);
    void UsageEvent(const char* key);
    // The help text of the catalogue operator of a kernel hash ("tooltip " + kernel, translated).
    QString OperatorHelp(uint32_t hash) const;

public:
public slots:
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    // Ends the hand-over without a result: closes the program without asking to save.
    void exportCancelButtonClicked();

    void modeButtonClicked();
    void finishModeButtonClicked();
    void radiusDisplayClicked();
    void panoramaModeClicked();
    void textureButtonPressed();
    void copyToOriginalClicked();
    void PPIntensityChanged() {}
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void removeFilterButtonMargins();
    void optimizeAllInActiveButtonClicked();

    // ---- Slider sweep and region-shape buttons (hdrpostprocessingdockwidget_sweep.cpp)
    void sliderButtonPressed();
    void geometryButtonPressed();

public:
    // Milliseconds of the sweep's frame clock; tests put a fake clock in.
    static double (*sm_pfnSweepClock)();
    // Sweeps slider k of the selected operator's page once; false when the page has no such slider.
    bool SweepSlider(int k);
    // Refreshes the stack list's layer icons after the region shapes changed.
    void UpdateLayerIcons();

    // ---- Colour space, light effect, structure, film types, colour tones and grey conversion
    // Colour space (SCA): the combo's index is the mode 0..3.
    GUI::CComboBox* m_pSCAComboBox = nullptr;
    QPushButton* m_pSCAActiveButton = nullptr;
    void SetSCAByComboBoxIndex();
    // Light effect: daylight, dusk and night are the multiple tone-mapping modes 0, 1, 2.
    QGroupBox* m_pTonemappingMultipleGroupBox = nullptr;
    QPushButton* m_pTonemappingDaylightButton = nullptr;
    QPushButton* m_pTonemappingDuskButton = nullptr;
    QPushButton* m_pTonemappingNightButton = nullptr;
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;
    void setTonemappingMultipleModeByButtonState();
    void setTonemappingMultipleButtonStateByMode();
    // Structure assistant: eleven types, four class values per type remembered.
    static constexpr int kStructureTypes = 11;
    QPushButton* m_pStructureTypeButtons[kStructureTypes] = {};
    QPushButton* m_pStructureShowDetectionButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    QWidget* m_pStructureSeparator1 = nullptr;
    QWidget* m_pStructureSeparator2 = nullptr;
    HDRSlider* m_pStructureValueSlider1 = nullptr;
    HDRSlider* m_pStructureValueSlider2 = nullptr;
    HDRSlider* m_pStructureValueSlider3 = nullptr;
    HDRSlider* m_pStructureValueSlider4 = nullptr;
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    float m_fStructureRecoverValues[kStructureTypes][4];
    int m_iStructureDetectionColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    // The highest checked type button, 0 when none is.
    int getStructureType() const;
    // Shows a type; publishes nothing. A type outside 0..10 only unchecks every type button.
    void setStructureType(int type);
    void setStructureSliderValues(float smooth, float v1, float v2, float v3, float v4);
    // Film types: row k of the table holds film type k; rows the catalogue did not fill stay 0.
    float m_aFilmTypValues[512][kFilmTypeValues] = {};
    int m_iFilmTypAmount = 0; // film types the catalogue gave
    QGroupBox* m_pFilmTypGroupBox = nullptr;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    // The catalogue docks read when set (tests); else the bundle's "settings/filmtypes_brova.xml".
    static QString sm_strFilmTypeCatalogue;
    static QString FilmTypeCataloguePath();
    // The item data of the current entry; 0 for a separator or an empty combo.
    int GetFilmTypIndex() const;
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();
    // Colour tones: the checked button 1..8 is the tone mode.
    QGroupBox* m_pColorTonesGroupBox = nullptr;
    QPushButton* m_pColorTonesResetButton = nullptr;
    QPushButton* m_pColorTonesButtons[8] = {};
    HDRSlider* m_pColorTonesIntensitySlider = nullptr;
    HDRSlider* m_pColorTonesSaturationSlider = nullptr;
    HDRSlider* m_pColorTonesAngleSlider = nullptr;
    int GetColorTonesMode() const;
    float GetColorTonesIntensity() const;
    float GetColorTonesSaturation() const;
    float GetColorTonesAngle() const;
    // The tone colour of the angle and its opposite; null pointers are skipped.
    void GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2, float* b2) const;
    static void SaturateColorTones(float r, float g, float b, float power, float* rOut, float* gOut, float* bOut);
    void SetColorTonesSaturationSliderStylesheet();
    void UpdateColorTonesArea();
    // Grey conversion: filter hue and strength as slider fractions.
    QGroupBox* m_pGreyScaleGroupBox = nullptr;
    QPushButton* m_pFarbfilterResetButton = nullptr;
    QPushButton* m_pFarbfilterWeissButton = nullptr;
    QPushButton* m_pFarbfilterRotButton = nullptr;
    QPushButton* m_pFarbfilterOrangeButton = nullptr;
    QPushButton* m_pFarbfilterGelbButton = nullptr;
    QPushButton* m_pFarbfilterGrunButton = nullptr;
    QPushButton* m_pFarbfilterCyanButton = nullptr;
    QPushButton* m_pFarbfilterBlauButton = nullptr;
    QPushButton* m_pFarbfilterViolettButton = nullptr;
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleIntensitySlider = nullptr;
    void GreyScaleChanged();
    void SetGreyScaleResetEnabled();
    int GetGreyColorspaceModeFromButton() const { return 1; }

public slots:
    void SCAComboBoxClicked();
    void SCAActiveButtonClicked();
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypeTypBrowserButtonClicked();
    void ColorTonesChanged();
    void colortonesButtonClicked();
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void greycolorspaceButtonClicked() {}

private:
    // "<H3><p>" + the translated key + "</p></H3><p></p>".
    static QString PanelToolTip(const char* key);
    // The panels' sliders accept a key step at most every 400 ms.
    static void SetPanelKeyInterval(HDRSlider* slider);
    // A group box of width 285 with a vertical layout, appended to the panel column.
    QGroupBox* AddToolPanel(QString const& title);
    // Stops the preset previews, recomputes the edited preset and recreates the previews.
    void RecomputeWithPreviews();
    HDRSlider* StructureValueSlider(int i) const;
    void PublishStructure(int type);
    void ReadFilmTypeCatalogue();
    // The panels' part of the project reader.
    void SCAFromProject(QSettings& settings);
    void LightEffectFromProject();
    void GreyScaleFromProject(QSettings& settings);
    void FilmTypFromProject(QSettings& settings);
    // The panels' part of the pipeline's window state.
    void LookPanelsToWindowState(SPostProcessingWindowState& state) const;
    // ---- Merge choice, fusion profiles, film grain, painter switches, magnifier
    // and information rows (hdrpostprocessingdockwidget_algorithm.cpp, _grain.cpp,
    // _painters.cpp, _radar.cpp, _info.cpp)
public:
    QPushButton* m_pHDRFusion32Button = nullptr;
    QPushButton* m_pHDRFusion64Button = nullptr;
    _QLabel* m_pHDRScenarioLabel = nullptr;
    QPushButton* m_pHDRFusionMetricBrowserButton = nullptr;
    GUI::CComboBox* m_pHDRFusionMetricComboBox = nullptr;
    QPushButton* m_pFusionProfileBrowserButton = nullptr;
    GUI::CComboBox* m_pFusionProfileComboBox = nullptr;
    // Rebuilds the profile entries from the merge panel's list.
    void FillFusionProfileComboBox();
    void FusionProfileSetVisibility();
    void FusionProfileComboBoxSetToIndexZero();

    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    QPushButton* m_apGrainAnalogFormButtons[6] = {};
    QPushButton* m_apGrainAnalogMaskButtons[4] = {};
    HDRSlider* m_pGrainAnalogISOSlider = nullptr;
    HDRSlider* m_pGrainAnalogSizeSlider = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    HDRSlider* m_pGrainFraktalISOSlider = nullptr;
    HDRSlider* m_pGrainFraktalIterationSlider = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    void GrainAreaUpdate();
    void GrainAnalogReset();
    void GrainFraktalReset();
    void GrainRecalcImage();
    // The grey bands of the ISO sliders' groove.
    static QString GrainISOGrooveStops();
    // The random value after r: seeded from r, one step of the engine's generator.
    static float NextGrainRandomValue(float r);
    // The grain and painter-order values a pipeline run reads.
    void FinishingPanelsToWindowState(SPostProcessingWindowState& state) const;
    // The grain controls stored in a project; absent keys and stray fractions keep the control.
    void LoadGrainKeys(QSettings& s);

    QPushButton* m_pSelectivePainterOptimizerButton = nullptr;
    QPushButton* m_pSelectivePainterOpenButton = nullptr;
    QPushButton* m_pSelectivePainterActiveButton = nullptr;
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    void SetSelectiveCalcModefromButton();
    void SetStencilActiveModefromButton();
    void ResetSelectivePainterArea();

    _QRadarLabel* m_pRadarLabel = nullptr;
    QPushButton* m_pRadarWindowButton = nullptr;
    float m_fRadarActualX = 0.5f;
    float m_fRadarActualY = 0.5f;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;
    int m_iRadarMode = 0;
    bool m_bRadarLocked = false;
    void SetRadarPosition(float x, float y);
    void ResetRadarLabel();
    void ClearRadarLabel();
    void UpdateRadarTooltip(QString text);
    // The two pictures the magnifier shows: merged and post-processed, with their sizes.
    struct SRadarPictures {
        const unsigned short* merged = nullptr;
        int mergedWidth = 0, mergedHeight = 0;
        const unsigned short* processed = nullptr;
        int processedWidth = 0, processedHeight = 0;
    };
    // Where they come from: the main window's buffers; tests put their own in.
    static SRadarPictures (*sm_pfnRadarPictures)();

    struct SInfoRow {
        QPushButton* button = nullptr;
        QLabel* label = nullptr;
        QPushButton* clear = nullptr;
    };
    enum EInfoRow { eINFO_FILMTYPE, eINFO_OPTIMIZER, eINFO_GRAIN_ANALOG, eINFO_GRAIN_FRAKTAL, eINFO_ROWS };
    SInfoRow m_aInfoAreaRows[eINFO_ROWS];
    QLabel* m_pInfoAreaNoneLabel = nullptr;
    QString m_strInfoText;

public slots:
    void HDRAlgorithmComboBoxIndexChanged(int index);
    void hdrFusionMetricComboBoxIndexChanged(int index);
    void hdrFusionButtonClicked();
    void HDRAlgorithmBrowserButtonClicked();
    void HDRFusionMetricBrowserButtonClicked();
    void fusionProfileComboBoxIndexChanged(int index);
    void fusionProfileBrowserButtonClicked();
    void GrainAnalogButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainFraktalResetButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();
    void selectivePainterActiveButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    void stencilActiveButtonClicked();
    void selectivePainterOpenButtonClicked();
    void stencilOpenButtonClicked();
    void RadarLabelClicked();
    void OnRadarLock();
    void radarTypIndexChanged();
    void RadarWindowButtonClicked();
    void infoAreaClearButtonClicked();

private:
    // Series hand-over and the whole chain computed again after a merge setting changed.
    void HandOverSeries();
    void RecomputeMergeChain();
    // ---- end of merge choice ... information rows

    // ---- Optimisation assistant and its trend store (hdrpostprocessingdockwidget_optimizer.cpp)
public:
    // One of the five automatic corrections (EOptimizerStep order).
    struct SOptimizerTool {
        QPushButton* pButton = nullptr;
        HDRSlider* pSlider = nullptr;
        float fValue = 0.5f;  // the automatic value the pipeline last handed back
        float fOffset = 0.0f; // the user's shift: slider value minus fValue
        float fTrend = 0.0f;  // the learned shift, the offset a tool starts with
        bool bBatchChecked = false;
        float fBatchOffset = 0.0f;
        float fBatchTrend = 0.0f;
    };
    SOptimizerTool m_aOptimizerTools[eOPTIMIZE_STEPS];
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;

    void SetOptimizeDenoiseSliderValueF(float x) { SetOptimizeSliderValueF(eOPTIMIZE_DENOISE, x); }
    void SetOptimizeGammaSliderValueF(float x) { SetOptimizeSliderValueF(eOPTIMIZE_GAMMA, x); }
    void SetOptimizeContrastSliderValueF(float x) { SetOptimizeSliderValueF(eOPTIMIZE_CONTRAST, x); }
    void SetOptimizeColorSliderValueF(float x) { SetOptimizeSliderValueF(eOPTIMIZE_COLOR, x); }
    void SetOptimizeSharpenSliderValueF(float x) { SetOptimizeSliderValueF(eOPTIMIZE_SHARPEN, x); }
    // Hands tool `step` its automatic value; the slider moves without reporting.
    void SetOptimizeSliderValueF(int step, float x);
    // Groove stops around the automatic value a and the current value b (both 0.01..0.99).
    static QString CalcOptimizeSliderStylesheet(float a, float b);
    void SetupOptimizeSlidersByButtons();
    void EnableOptimizerResetButton();
    // Deletes the learned trends and puts every tool on its automatic value.
    void OptimizeReset();
    // Appends the offsets of the switched-on tools to the trend file (on every save of a result).
    void OptimizerDataToSettings();
    float GetSingleTrendFromSettings(QString group);
    // The panel's values a pipeline run reads.
    void FillOptimizerWindowState(SPostProcessingWindowState& state) const;

public slots:
    void optimizeDenoiseButtonClicked() { OptimizeButtonClicked(eOPTIMIZE_DENOISE); }
    void optimizeGammaButtonClicked() { OptimizeButtonClicked(eOPTIMIZE_GAMMA); }
    void optimizeContrastButtonClicked() { OptimizeButtonClicked(eOPTIMIZE_CONTRAST); }
    void optimizeColorButtonClicked() { OptimizeButtonClicked(eOPTIMIZE_COLOR); }
    void optimizeSharpenButtonClicked() { OptimizeButtonClicked(eOPTIMIZE_SHARPEN); }
    void optimizeDenoiseSliderChanged() { OptimizeSliderChanged(eOPTIMIZE_DENOISE); }
    void optimizeGammaSliderChanged() { OptimizeSliderChanged(eOPTIMIZE_GAMMA); }
    void optimizeContrastSliderChanged() { OptimizeSliderChanged(eOPTIMIZE_CONTRAST); }
    void optimizeColorSliderChanged() { OptimizeSliderChanged(eOPTIMIZE_COLOR); }
    void optimizeSharpenSliderChanged() { OptimizeSliderChanged(eOPTIMIZE_SHARPEN); }
    void optimizeOpacitySliderChanged();
    void optimizeTypComboBoxChanged(int index);
    void optimizeTypBrowserButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();

private:
    void OptimizeButtonClicked(int step);
    void OptimizeSliderChanged(int step);
    void SetOptimizerAllButtonsState();
    // ---- end of the optimisation assistant

signals:
    void updateCurrentPostProcessing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeRadarLabel();
    void InitializeFusionProfileArea();
    void InitializeHDRAlgorithmArea();
    void InitializeExpertInfoArea();
    void InitializeSCAArea();
    void InitializeTonemappingPostprocessList(QWidget* parent);
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeGrainEngine();
    void InitializeSelectivePainter();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    void InitializeFilterStack(QWidget* parent);
    void LoadCatalogues();
    void OptimizerAllTrendsFromSettings();
    void ApplyExpertLayout();
    void ApplyFinishLayout();
    // Adds the (still empty) page of one taken operator and an empty control set;
    // counts its parameter elements by kind and marks the texture slots it needs.
    void AddParameterPage(SPPCatalogueOperator const& op, QString const& name, int counts[7]);
    // Fills page idx with its controls from the operator description kept for it.
    void BuildParameterPage(int idx);
    // Builds one more page per event-loop turn, so that all are ready soon after the start.
    void BuildNextParameterPageLater();
    void ShowParameterStack(bool show);
    std::vector<SPPCatalogueOperator> m_PageSources; // per catalogue index, dropped once built
    QVarLengthArray<bool, 256> m_abPageBuilt;
    bool m_bPageBuildQueued = false;
    bool m_bGeometryClipboardFilled = false;
    // The profile browser renders its variants, with the input locked: a
    // profile that cannot be read gets an empty frame under its name there,
    // and is noted to be told in one box once the browser has closed.
    bool m_bBrowsingProfiles = false;
    QList<HDROperatorDockWidget::SUnreadableProfile> m_UnreadableProfiles;
    // Notes the outcome of the latest read of a profile while the browser is
    // open: a refused one (`error` != 0) with its reason; one that loaded
    // leaves the list, since its settings are in force.
    void NoteProfileRead(QString const& name, int error);
    QGroupBox* AddPanel(const char* title);
    QPushButton* AddSwitch(QGroupBox* panel, const char* text);
};
extern HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget;
