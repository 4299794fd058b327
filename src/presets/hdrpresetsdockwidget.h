// The presets dock: every system, add-on and user preset as a tile with a live
// thumbnail, computed at most two per 20 ms tick; categories, search text and
// search tags filter the tiles.
#pragma once

#include "hdrdockwidget.h"
#include "project.h"

#include <QDir>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVarLengthArray>
#include <QVector>

#include <functional>

class CPostProcessing;
class HDRPresetGroupBox;
class QGridLayout;
class QLabel;
class QScrollArea;
namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

// A category button: its key and its translated label.
class _QPushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QString m_strCategory;
    QString m_strLabel;
};

// What the dock reads from its surroundings; tests replace it.
struct SPresetsDockHooks {
    // The folder of the system presets, ending in "/"; empty: the bundle's "settings/".
    QString systemFolder;
    // Without any system preset; empty: a critical box, then the process ends with -1.
    std::function<void()> noSystemPresets;
    // How that default ends the process; empty: the application's event loop ends with the code.
    std::function<void(int)> exitProcess;
    // Milliseconds for the timing lines and the stop wait; empty: the engine's clock.
    std::function<double()> clock;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(QString const& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    static void SetHooks(SPresetsDockHooks const& hooks);
    static SPresetsDockHooks const& Hooks();

    void GetInfoText(QString& text) override;
    void SaveProject(QSettings& settings, QString const& dataFolder) const override;
    void LoadProject(QSettings& settings, QString const& dataFolder) override;

    HDRPresetGroupBox* CreateHDRPresetGroupBox(QString const& path, bool editable);
    // A tile for a preset the caller keeps owning; neither filtered nor counted
    // until the next filter pass.
    HDRPresetGroupBox* AddPresetGroupBox(CPostProcessing* preset);
    QWidget* CreateTitleWidget();
    void ReLayout();
    void ScrollToStart();
    void ScrollToEnd();
    void ScrollToActivePreset();
    void LabelClicked(HDRPresetGroupBox* tile);
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // Null for an index outside the list.
    HDRPresetGroupBox* GetPresetGroupBox(unsigned index) const;
    HDRPresetGroupBox* GetPresetGroupBoxByTitle(QString title) const;
    void SelectFirstVisiblePreset();
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool show, int i0, int i1,
                             int i2, int i3);
    void SetAllFilmTypes(int type);
    void SetAllGreyScale(float color, float saturation);
    void ResetAllPresets();
    void SetDynamicStyleSheets() {}
    void UpdateAllMoveButtons() {}

    // Previews
    void CreateAllPreviews(bool all);
    void StopAllPreviews();
    void ClearAllPreviews();
    void SetAllPresetsCalculated();

    // Categories, search text and search tags
    _QPushButton* CreateCategoryButton(QWidget* parent, QString const& label, QString const& key, int height);
    QString GetCategoryName(int index) const;
    QString GetActiveCategoryName() const;
    void SelectFilterButton(int index);
    bool IsFilterButtonChecked(int index) const;
    // Also names the presets whose files could not be read (UpdateUnreadPresetsLine).
    void EnableFilterButtons();
    void UpdateFilterButtonsTexts();
    // The line under the search row: the presets the drive or the user's
    // rights kept from being read, each with the reason; hidden without one.
    void UpdateUnreadPresetsLine();
    void FillFilterTagComboBoxFromPresets();
    void ClearSearchFilter();

    QWidget* m_pTitleWidget = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_vecCategoryButtons;
    QStringList m_slCategoryLabels;
    GUI::CComboBox* m_pSearchTagComboBox = nullptr;
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    QStringList m_slSearchTags;
    QPushButton* m_pGalleryButton = nullptr;
    QPushButton* m_pPresetBrowserButton = nullptr;
    QPushButton* m_pPresetCombinerButton = nullptr;
    QLabel* m_pUnreadPresetsLabel = nullptr;
    // The tile area; the base's scroll area holds the whole dock.
    QScrollArea* m_pScrollArea = nullptr;
    QGridLayout* m_pPresetGridLayout = nullptr;
    QVector<HDRPresetGroupBox*> m_vecPresetGroupBoxes;
    // The older name the batch window reads the tiles by.
    QVector<HDRPresetGroupBox*>& m_lstPresetGroupBoxes = m_vecPresetGroupBoxes;
    int m_iPendingVerticalScroll = -1;
    int m_iPendingHorizontalScroll = -1;
    QString m_strInfoText;
    QTimer m_PreviewTimer;
    int m_iPreviewBusyCount = 0;
    bool m_bAutoSelectPreset = true;
    const int m_iFavouritesButtonIndex = 6;

    // ---- HTML gallery (hdrpresetsdockwidget_gallery.cpp)
    // What the gallery page shows; texts as they are, the page escapes them.
    struct SGalleryPage {
        QString title;       // program name and edition
        QString category;    // the gallery's name, as a file name
        QString cameraModel; // of the master exposure
        int iso = 0;
        QStringList images; // file names in writing order, the merged picture first
        QString homepage;   // address of the maker's web site
        QString version;
        QString date;
    };
    // The page in UTF-8: every text HTML-escaped, every link percent-encoded.
    static QByteArray GalleryPageText(SGalleryPage const& page);
    // A name that stays one file name inside its folder: separators, "..",
    // control characters replaced, the length limited.
    static QString GallerySafeName(QString const& name);

public slots:
    void labelClicked(HDRPresetGroupBox* tile);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void favouritePresetClicked(HDRPresetGroupBox* tile);
    void createOnePreview();
    void filterButtonClicked();
    void setAllVisibleStates();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void combineButtonClicked();
    // Renders the picture with every shown preset into a folder and opens a page of them.
    void galleryButtonClicked();
    // ---- Preset variant browsing (hdrpresetsdockwidget_browser.cpp)
    void presetBrowserButtonClicked();

    // ---- Preset files: new names, copy, delete, move, import, export
public:
    // The names of the preset files directly in `folder` that match one of
    // `patterns`, in plain character order; the folder's walk is bounded as a
    // whole, and one that stops at its bound says so, naming the folder.
    static QStringList ScanFolder(QString const& folder, QStringList const& patterns,
                                  QDir::Filters filters = QDir::Files);
    // The folder of the system presets, ending in "/".
    static QString SystemPresetFolder();
    // 0 importable, 1..3 a key missing or no preset file, 4 incompatible,
    // 5 already present, 6 an add-on's preset. `refused` (if given) receives
    // the system error of a look or read the drive refused twice (code 1):
    // the file is then not known to be anything.
    int CheckSettingsImportable(QString const& path, int* refused = nullptr) const;
public slots:
    // The user folder's next free preset name. `refused` (if given) receives
    // the system error of a look the drive refused twice: the name returned is
    // then the one it refused to show (without `refused`, none), not known to be free.
    QString createNewPresetFilePath(int* refused = nullptr);
    void createNewPresetFromFilePath(QString const& path);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void importButtonClicked();
    void exportButtonClicked();

private:
    void MovePreset(HDRPresetGroupBox* tile, int step);
    // The start folder of the import and export dialogs.
    static QString PresetDialogFolder();
    // ---- end of preset files

signals:
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool thumbnailPass);
    void combineClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool PresetInCategory(HDRPresetGroupBox* tile, QString const& key) const;
    static double Now();
    void LogStep(double& start, const char* text) const;
    // The first filter pass comes before the dock has a size: it lays nothing out.
    bool m_bFirstVisibleStates = true;
};
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;
