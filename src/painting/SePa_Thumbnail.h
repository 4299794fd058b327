// Small pictures of the editor: a fixed-size push button whose icon is a
// texture preview, a scaled picture, a checkerboard or nothing, and the
// texture grid's variant with five hover buttons drawn over it (open and close
// the action row, load, save, delete). All icons are built on the GUI thread
// in two scratch buffers that every thumbnail shares.
#pragma once

#include "GUI_Buffer.h"
#include "GUI_PushButton.h"
#include "ZT_Global.h"

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVarLengthArray>

class QTimer;
class CSePa_TextureThumbnail;

class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT

public:
    struct SIconParam {
        bool bSelected = false;
        bool bUserTexture = false;
        int iTextureId = -1;
        Helper::SImageMetric Image;
    };
    enum EKind : int { eKIND_NONE = 0, eKIND_EMPTY = 1, eKIND_CHECKERBOARD = 2, eKIND_IMAGE = 3, eKIND_TEXTURE = 4 };

    CSePa_Thumbnail(bool bCheckerboard, QWidget* pParent);
    ~CSePa_Thumbnail() override;

    // Each side at least 20; the icon lies 5 pixels inside the button.
    void SetFixedSize(Helper::CSize const& size);
    void SetTexture(SIconParam const& param);
    // Throws CExceptionInvalidParameter when the picture does not fit one icon pixel in some direction.
    void SetImage(SIconParam const& param);
    void Clear();
    QRect GetIconRect() const;
    int GetKind() const { return m_iKind; }
    bool IsUserTexture() const { return m_bUserTexture; }
    bool IsSelected() const { return m_bSelected; }
    int GetTextureId() const { return m_iTextureId; }

    static Helper::CARGB32Buffer sARGB32BUFFER;
    static Helper::CRGB48Buffer sRGB48BUFFER;

private:
    // Takes the content and builds its icon anew.
    void Store(SIconParam const& param, int iKind);
    void SetIcon();
    void SetCheckerboard();
    void SetImage();
    void SetTexture();

    bool m_bSelected = false;
    bool m_bUserTexture = false;
    int m_iTextureId = -1;
    Helper::SImageMetric m_Image;
    bool m_bCheckerboard;
    int m_iShownKind = eKIND_NONE;
    int m_iKind = eKIND_NONE;
};

// Drawn into its thumbnail and fed with the thumbnail's mouse events; not a widget.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT

public:
    enum EState : int { eNORMAL = 0, eHOVER = 1, ePRESSED = 2 };

    CSePa_ThumbnailButton(CSePa_TextureThumbnail* pThumbnail, bool bDelayed);

    void SetSize(int iSize);
    void SetPosition(QPoint const& pos);
    void SetEnable(bool bEnable) { m_bEnabled = bEnable; }
    void SetVisible(bool bVisible);
    void SetIcon(QIcon const& icon) { m_Icon = icon; }
    void SetToolTip(QString const& text) { m_strToolTip = text; }
    bool IsHitting(QPoint const& pos) const;
    void Repaint();
    void ShowToolTip(bool bShow);
    void HandleMousePosition(QPoint const& pos);

    void paintEvent(QPaintEvent* e);
    void mousePressEvent(QMouseEvent* e);
    void mouseMoveEvent(QMouseEvent* e);
    void mouseReleaseEvent(QMouseEvent* e);
    void leaveEvent(QEvent* e);

    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsTimerActive() const;
    int GetState() const { return m_iState; }
    QRect const& GetButtonRect() const { return m_ButtonRect; }
    QRect const& GetIconRect() const { return m_IconRect; }

public slots:
    void OnShowTimer();

signals:
    void SigPressed();

private:
    CSePa_TextureThumbnail* m_pThumbnail; // not owned
    bool m_bDelayed;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    bool m_bToolTipShown = false;
    int m_iIconMargin = 0;
    QIcon m_Icon;
    QString m_strToolTip;
    QRect m_ButtonRect;
    QRect m_IconRect;
    int m_iState = eNORMAL;
    QTimer* m_pShowTimer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT

public:
    enum EButton : int { eOPEN = 0, eCLOSE = 1, eLOAD = 2, eSAVE = 3, eDELETE = 4, eBUTTONS = 5 };

    CSePa_TextureThumbnail(bool bCheckerboard, QWidget* pParent);
    ~CSePa_TextureThumbnail() override;

    void SetControls();
    void UpdateControls();
    void SetButtonsVisible(bool bVisible);
    CSePa_ThumbnailButton* Button(int i) const { return m_Buttons[i]; }

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The action row is closed: the close button is neither shown nor waiting.
    bool IsRowClosed() const;

    QVarLengthArray<CSePa_ThumbnailButton*, 256> m_Buttons;
};
