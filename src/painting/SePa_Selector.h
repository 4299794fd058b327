// The texture page of the editor's central area: an 8 x 8 grid with one
// thumbnail per texture slot (ids 800 to 863), user textures framed, the
// calling mask's texture marked; below it the texture-set panel (load, save,
// reset, shown on demand) and the close button. Clicking a thumbnail chooses
// its texture for the mask; its hover buttons replace, export or delete the
// slot's user texture. The texture library itself belongs to the main window.
#pragma once

#include <QVarLengthArray>
#include <QWidget>

class CSePa_Selector;
class CSePa_TextureThumbnail;
class QPushButton;
class QTimer;

namespace GUI
{
class CPushButton;
class CPushButtonHideCapsule;
} // namespace GUI

// Load, save and reset of the whole texture set, folded behind one button.
class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* pSelector);

    void ShowSetControls(bool bShow);
    void Update();
    bool AreSetControlsShown() const { return m_bShowSetControls; }
    bool IsHideTimerActive() const;

    QPushButton* DatabaseButton() const { return m_pDatabaseButton; }
    GUI::CPushButton* LoadButton() const { return m_pLoadButton; }
    GUI::CPushButton* SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateControls();
    GUI::CPushButton* AddSetButton(GUI::CPushButtonHideCapsule** ppCapsule, char const* pcIcon, char const* pcTooltip);
    void StartHideSetControlsTimer();
    void StopHideSetControlsTimer();

    CSePa_Selector* m_pSelector; // not owned; the parent
    bool m_bShowSetControls = false;
    QPushButton* m_pDatabaseButton = nullptr;
    GUI::CPushButtonHideCapsule* m_pLoadCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pSaveCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pResetCapsule = nullptr;
    GUI::CPushButton* m_pLoadButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QTimer* m_pHideTimer = nullptr;
};

class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector* pSelector);

    QPushButton* CloseButton() const { return m_pCloseButton; }

private:
    void CreateControls();

    CSePa_Selector* m_pSelector; // not owned; the parent
    QPushButton* m_pCloseButton = nullptr;
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    static constexpr int iFIRST_TEXTURE_ID = 800;
    static constexpr int iNUM_TEXTURES = 64;
    static constexpr int iGRID_SPACING = 18;
    static constexpr int iBOTTOM_HEIGHT = 68;
    static constexpr float fFADE_STEP = 0.2f;
    static constexpr int iFADE_INTERVAL = 25;

    explicit CSePa_Selector(QWidget* pParent);

    void Init(int iTextureId);
    void Reset();
    void InitGrid();
    void SetGridOpacity();
    bool IsCornerTexture(int iIdx) const;
    // Starts the fade of the built-in, non-corner thumbnails towards the given opacity.
    void FadeTo(float fTarget);

    int GetSelected() const { return m_iSelectedTextureId; }
    bool AreUserTexturesAvailable() const { return m_bUserTexturesAvailable; }
    int NumThumbnails() const { return int(m_apThumbnail.size()); }
    CSePa_TextureThumbnail* Thumbnail(int i) const;
    CSePa_TextureDatabaseControls* DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls* GeneralControls() const { return m_pGeneralControls; }
    float GetGridOpacity() const { return m_fGridOpacity; }

signals:
    void SigTextureSelect(int iTextureId);
    void SigClose();

public slots:
    void OnTextureSelect(int iIdx);
    void OnTextureLoad(int iIdx);
    void OnTextureSave(int iIdx);
    void OnTextureDelete(int iIdx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void CreateGrid();
    void CreateBottomControls();
    void ResizeGrid();
    bool IsIndexValid(int iIdx) const { return iIdx >= 0 && iIdx < int(m_apThumbnail.size()); }

    int m_iRows = 8;
    int m_iColumns = 8;
    int m_iSelectedTextureId = -1;
    bool m_bUserTexturesAvailable = false;
    QVarLengthArray<CSePa_TextureThumbnail*, 256> m_apThumbnail;
    QWidget* m_pGrid = nullptr;
    CSePa_TextureDatabaseControls* m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls* m_pGeneralControls = nullptr;
    QTimer* m_pDimTimer = nullptr;
    float m_fGridOpacity = 1.0f;
    float m_fGridOpacityTarget = 1.0f;
};
