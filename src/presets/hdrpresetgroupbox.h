// One preset tile: the preset it owns, a 230 x 160 live thumbnail that marks
// the selection, and a narrow column of tool buttons.
#pragma once

#include <QGroupBox>
#include <QString>

class CPostProcessing;
class HDRExposureLabel;
class QPushButton;

class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget* parent, bool bEditable);
    ~HDRPresetGroupBox() override;

    // Binds the tile to a preset file: kind, buttons, the preset itself, the
    // favourite mark and the title.
    void SetSettingsPath(QString const& path);
    // Replaces the owned preset by one the caller keeps owning (the batch
    // window's and the processing tests' own presets).
    void AdoptPostProcessing(CPostProcessing* preset);
    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }

    // Computes and shows the thumbnail through the shared preview buffer.
    // False when nothing was shown: no picture, or a run that started while
    // this one waited reused the shared buffer (the thumbnail would be another
    // preset's).
    bool UpdatePostProcessingInternal();
    // Shows the shared preview result; a null pixmap keeps the old picture.
    void UpdateLabelPixmap();
    void ClearLabel();
    void SetLabelHighlight(bool on);
    bool IsLabelHighlighted() const;
    void HideAllButtons();
    void SetReloadButtonEnabledState(bool enabled);
    void UpdateMoveButtons(bool up, bool down);
    // The size of the picture, which the thumbnail is computed for.
    QSize PictureSize() const;
    // The preset was edited: its reset and save buttons are offered.
    void EnableButtons();

    // The favourites file: plain text, one preset path per line.
    static QString FavouritesFilePath();
    static bool IsInFavouritesList(QString path);
    // False when the file could not be rewritten (it is left as it was).
    static bool HandleFavouritesList(bool add, QString path);
    void SetFavouriteIcon();

    HDRExposureLabel* m_pPreviewLabel = nullptr;
    QPushButton* m_pFavouriteButton = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pSearchTagButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMoveUpButton = nullptr;
    QPushButton* m_pMoveDownButton = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bCurrent = false;
    // The older name the batch window reads for the applied preset.
    bool& m_bCalculated = m_bCurrent;
    bool m_bPreviewCalculated = false;
    bool m_bFilterVisible = true;
    bool m_bEditable = false;
    bool m_bLoadFailed = false;
    // The system error of the last read of the preset file that the drive
    // refused twice, or that the user has no right to (EACCES); 0: none.
    int m_iReadError = 0;

    // A small text file that parses as INI settings; binary, empty or huge files are not presets.
    // False too when the drive refused a look or read of it twice; `refused` (if given) then
    // receives the system error: nothing is known of the file.
    static bool PresetFileLooksReadable(QString const& path, int* refused = nullptr);
    // Whether confirmation questions are asked ("Sicherheitsabfragen immer anzeigen").
    static bool SafetyQuestionsEnabled();
    // Adds 1 to a usage counter when the main window keeps statistics.
    static void CountUsage(const char* key);
    // A file step that failed: a log line and a warning box over `parent`.
    static void ReportFileFailure(QWidget* parent, QString const& title, QString const& path);

public slots:
    void labelClicked();
    void favouriteClicked();
    void copyClicked();
    void renameClicked();
    void tagClicked();
    void deleteClicked();
    void saveClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void moveUpClicked();
    void moveDownClicked();

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);

private:
    // Reads the preset file into the preset, setting m_bLoadFailed and
    // m_iReadError; false when the file is no preset to be parsed.
    bool ReadPresetFile();

    bool m_bOwnsPostProcessing = true;
};
