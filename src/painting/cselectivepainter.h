// The selective painting editor: a modal window in which the user paints
// 16-bit masks over the post-processed picture. Its masks outlive each opening:
// the main window turns, flips and crops them with the series, a project keeps
// them, and the pipeline takes the engine record (GetData) on every run.
#pragma once

#include "SePa_Data.h"
#include "project.h"

#include "GUI_Dialog.h"
#include "ZT_Global.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

class CShortcutHelper;
class CSePa_CentralControls;
class CSePa_ImageContainer;
class CSePa_MainControls;
class CSePa_MaskContainer;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_PageControls;
class CSePa_PaintControls;
class CSePa_Painter;
class QSettings;
class QShowEvent;

class CSelectivePainter : public GUI::CDialog, public IProject
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.9f;
    static inline const QString STR_DIR_NAME = QStringLiteral("SelectivePainter");
    static inline const QString ID_FILE_VERSION_MAJOR = QStringLiteral("VersionMajor");
    static inline const QString ID_FILE_VERSION_MINOR = QStringLiteral("VersionMinor");
    // Whether the buffer files were compressed; files without it tell by their length.
    static inline const QString ID_BUFFER_COMPRESSION = QStringLiteral("BufferCompression");
    static constexpr int iVERSION_MAJOR = 2;
    static constexpr int iVERSION_MINOR = 0;

    explicit CSelectivePainter(QWidget* parent);
    ~CSelectivePainter() override;

    // The fixed window size on a screen of that geometry.
    static QSize CalcWindowSize(QRect const& screen);
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }

    bool Show();
    // Ends an opening from the program whatever page the central area shows (Escape's rule is the user's).
    void CloseControlled();
    bool Init();
    void Exit();
    void Update(quint32 uiFlags);
    void Clear();
    void ProcessException(std::exception const& e, bool bClear);
    void CreateShortcuts(CShortcutHelper* pHelper);

    const SSePa_Data* GetData() const;
    Helper::SImageMetric GetSourceImage() const;
    Helper::SImageMetric GetHDRImage() const;
    // Where the pictures come from; by default the main window's post-processed and merged pictures.
    void SetImageSources(std::function<Helper::SImageMetric()> fnSource, std::function<Helper::SImageMetric()> fnHDR);

    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    void Crop(Helper::CRect const& rect);

    void SaveProject(QSettings& project, QString const& strDataFolder) const override;
    void LoadProject(QSettings& project, QString const& strDataFolder) override;
    QString SettingsFilepath(QString const& strFolder) const;
    // The project was saved into `strDataFolder`, its place from now on: a
    // kept folder of an unknown version that save copied is taken from there
    // at the next save, so the folder it was loaded from may go.
    void ProjectSaved(QString const& strDataFolder);
    // Called between the steps of a save with the step's name; a test stops a save there by throwing.
    static inline std::function<void(char const*)> sm_fnSaveStep;

    CSePa_MaskContainer* GetMaskContainer() const { return m_pMaskContainer; }
    CSePa_ImageContainer* GetImageContainer() const { return m_pImageContainer; }
    CSePa_Painter* GetPainter() const { return m_pPainter; }
    CSePa_CentralControls* GetCentralControls() const { return m_pCentralControls; }
    CSePa_PaintControls* GetPaintControls() const { return m_pPaintControls; }
    CSePa_MainControls* GetMainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls* GetMaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls* GetMaskControls() const { return m_pMaskControls; }
    CSePa_PageControls* GetPageControls() const { return m_pPageControls; }

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Runs a geometric operation on both containers; a failure empties the editor and says so.
    template <typename F> void Transform(char const* pcName, F const& fn);
    void tSaveFolder(QString const& strFolder) const;
    // Loads the folder; a stored resolution that does not fit `picture` (the
    // series' picture size) leaves its buffers out, a buffer file that cannot
    // be read leaves its buffer empty; each is named in `dropped`, with why.
    // Loads the folder; what it left out goes to `dropped`, and the files the drive refused
    // to hand over (nothing is known of them) to `unread`.
    void tLoadFolder(QString const& strFolder, QPair<int, int>& version, QSize const& picture, QStringList& dropped,
                     QStringList& unread);

    int m_iWidth = 0;
    int m_iHeight = 0;
    CSePa_MaskContainer* m_pMaskContainer = nullptr;
    CSePa_ImageContainer* m_pImageContainer = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
    std::function<Helper::SImageMetric()> m_fnSourceImage;
    std::function<Helper::SImageMetric()> m_fnHDRImage;
    // A loaded folder of a version this program cannot read: where it lies, so
    // that a save copies it instead of losing it, and how many bytes it may copy.
    QString m_strKeptFolder;
    quint64 m_uiKeptBound = 0;
    // Whether the last save copied that folder.
    mutable bool m_bKeptFolderSaved = false;
};
