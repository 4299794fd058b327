// Compares a super-resolution result with its source at full pixel size: two
// split and two side-by-side views, a radar overview and a zoom window. A
// viewer only: the caller learns how it was closed, nothing else changes.
#pragma once

#include "GUI_Dialog.h"
#include "GUI_SectionFrame.h"
#include "views/VX_views.h"

#include <QSize>
#include <QWidget>

class CShortcutHelper;
class CSRCompareWindow;
class CSuRe_Image;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QLabel;
class QPushButton;

// What the image view recomputes; carried by SigUpdate and OnUpdate.
enum ESuReUpdateFlags : quint32 {
    eUPDATE_REPAINT = 0x01,
    eUPDATE_TRANSLATION = 0x02,
    eUPDATE_START_CENTER = 0x04,
    eUPDATE_CHECKERBOARD = 0x08,
    eUPDATE_IMAGE = 0x10,
    eUPDATE_RADAR = 0x20,
    eUPDATE_RESET_ZOOM = 0x40,
    eUPDATE_ZOOM = 0x80,
};

class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    enum EDisplayMode {
        eSPLIT_RESULT_LEFT = 0,
        eSPLIT_SOURCE_LEFT = 1,
        eSIDE_RESULT_LEFT = 2,
        eSIDE_SOURCE_LEFT = 3,
    };

    explicit CSuRe_TopControls(CSRCompareWindow* dialog);

    void Init();
    void Reset();
    // Mirrors the settings into the buttons without their signals.
    void Update(quint32 flags);
    void CreateShortcuts(CShortcutHelper* helper);

    // 0 split, 1 side by side.
    static int GetDisplayModeType(int mode) { return unsigned(mode - 2) <= 1u ? 1 : 0; }
    int GetDisplayModeType() const { return GetDisplayModeType(m_eDisplayMode); }
    EDisplayMode GetDisplayMode() const { return m_eDisplayMode; }
    int GetInterpolationMode() const { return m_iInterpolationMode; }
    int GetZoomMode() const { return m_iZoomMode; }
    bool IsRadarEnabled() const { return m_bRadar; }
    bool IsZoomEnabled() const { return m_bZoom; }

    QButtonGroup* m_pDisplayModeGroup = nullptr;
    QPushButton* m_pRadarButton = nullptr;
    QPushButton* m_pZoomButton = nullptr;
    QButtonGroup* m_pZoomModeGroup = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);

private:
    void CreateDisplayModeControls(QBoxLayout* layout);

    CSRCompareWindow* m_pDialog;
    EDisplayMode m_eDisplayMode = eSPLIT_SOURCE_LEFT;
    int m_iInterpolationMode = 0;
    int m_iZoomMode = 0;
    bool m_bRadar = true;
    bool m_bZoom = false;
};

class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow* dialog);

    QString GetOriginalText() const;
    QString GetResultText() const;

    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CSRCompareWindow* m_pDialog;
};

class CSuRe_PageControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow* dialog);

    static QString GetDiscardText();
    static QString GetDiscardTooltip();
    static QString GetAcceptText();
    static QString GetAcceptTooltip();

    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);

    // 0.85 of each side of the screen.
    static QSize FixedSizeForScreen(const QSize& screen);

    // Runs the dialog over a copy of the record; eACCEPTED, eREJECTED or eCONTROLLED_CLOSED.
    int Show(const VX_SRCOMPARE_DATA& data);
    void Init(const VX_SRCOMPARE_DATA& data);
    void Reset();
    void Update(quint32 flags);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);

    VX_SRCOMPARE_DATA& Data() { return m_sData; }
    const VX_SRCOMPARE_DATA& Data() const { return m_sData; }
    CSuRe_TopControls* TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera* InfoArea() const { return m_pInfoArea; }
    CSuRe_Image* Image() const { return m_pImage; }
    CSuRe_PageControls* PageControls() const { return m_pPageControls; }

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    VX_SRCOMPARE_DATA m_sData{};
    QSize m_sFixedSize;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoArea = nullptr;
    CSuRe_Image* m_pImage = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
};
