// The modal crop dialog: a preview of the shown result with the crop
// rectangle, the aspect and help-line tool bar above it, the caption bar and
// the reset, accept and cancel buttons below. It keeps one working crop record
// that its parts read and write, survives between runs, and hands the record
// back when a run is accepted. It is a project participant that stores nothing.
#pragma once

#include "GUI_Buffer.h"
#include "GUI_Dialog.h"
#include "HDRCropData.h"
#include "project.h"

#include <functional>

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CCropTopControls;
class CShortcutHelper;
class QLabel;
class QPainter;
class QVBoxLayout;

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    enum EMode { eMODE_IMAGE = 0, eMODE_EXPOSURE_SERIES = 1 };

    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fHANDLE_BASE_SIZE = 3.0f;
    static constexpr float fHANDLE_SIZE_REFERENCE = 1440.0f;
    // Help-line fractions: the golden section (3 - sqrt 5) / 2 and the thirds.
    static constexpr float fGOLDEN_RATIO = 0.381966011250105f;
    static constexpr float fRULE_OF_THIRDS = 1.0f / 3.0f;

    // What the dialog takes from the main window; a set member replaces the
    // main window's own answer (tests run without a main window).
    struct SHost {
        std::function<unsigned short*(int*, int*)> resultBuffer;
        std::function<void(SCropData*, int*, int*)> cropSizeInPixel;
    };
    static SHost& Host();

    // iHandleSize 0 takes the handle size from the primary screen; a given
    // size (never below 3) is for tests that need fixed geometry.
    explicit CCropWindow(QWidget* parent = nullptr, int iHandleSize = 0);
    ~CCropWindow() override;

    // Size of the dialog and base handle size for a primary screen of this size.
    static QSize WindowSizeFor(QSize const& screen);
    static int HandleSizeFor(int iScreenWidth);

    // Base size h of the crop handles; never below 3.
    int HandleSize() const { return m_iHandleSize; }
    void SetHandleSize(int iHandleSize);
    EMode Mode() const { return m_eMode; }
    void SetMode(EMode eMode) { m_eMode = eMode; }
    SCropData& GetCropData() { return m_sCropData; }
    SCropData const& GetCropData() const { return m_sCropData; }

    // The dialog that Show() runs; the main window names its own.
    static void SetShared(CCropWindow* pWindow);
    static CCropWindow* Shared();

    // Runs the shared dialog modally. The hook answers first (tests); without
    // hook and dialog the picture is taken as it is (accepted, no crop).
    static SCropResult Show(EMode mode);
    static std::function<SCropResult(EMode)>& ShowHook();
    // One modal run of this dialog in the given mode.
    SCropResult Run(EMode eMode);

    void Reset(bool bResetData, bool bCreation);
    void CreateShortcuts(CShortcutHelper* pHelper);
    void SetAspect(CAspectRatio::ERatios eRatio);
    void SetAspect(float fA, float fB);
    void Update(quint32 uiUpdateFlags);
    void SyncData();
    SCropData ExtractData(SCropData const& sData) const;
    void UpdateStatusLabel();
    void SetDialogTitle();
    void SetDialogControls();
    void SetSubtitleControls();

    // Draws the caption of `crop` over the painter's whole device by the
    // preview's caption rule, without the background box (the picture writer
    // darkens the box itself). Uses no state of a dialog.
    static void DrawText(QPainter& painter, const SCropData& crop);

    CCropLabel* ImageLabel() const { return m_pImageLabel; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    CCropTopControls* TopControls() const { return m_pTopControls; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }
    QWidget* Separator() const { return m_pSeparator; }

    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void SaveProject(QSettings& settings, QString const& strDataFolder) const override;
    void LoadProject(QSettings& settings, QString const& strDataFolder) override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private slots:
    // The bottom bar's buttons lead here.
    friend class CCropBottomControls;
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

private:
    void CreateImage(QVBoxLayout* pLayout);
    void CreateStatusLabel(QVBoxLayout* pLayout);
    void CreateSperator(QVBoxLayout* pLayout);
    unsigned short* ResultBuffer(int* pWidth, int* pHeight) const;

    int m_iWidth;
    int m_iHeight;
    int m_iHandleSize;
    EMode m_eMode;
    SCropData m_sCropData;
    Helper::CGrowingBuffer<unsigned int> m_bufPreview;
    CCropLabel* m_pImageLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    CCropTopControls* m_pTopControls = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
};
