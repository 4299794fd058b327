// Shows the result picture as a spherical panorama seen from its centre: the
// camera turns by dragging (with a velocity that dies away), zooms with the
// wheel, can follow an automatic path; the drag inversions persist in
// "panorama.ini". GUI thread only.
#pragma once

#include "hdrdialogs.h"
#include "hdrviewerframe.h"

#include <QImage>
#include <QPoint>

class QPushButton;
class QTimer;

// The view area and the frame label (the camera turns by the whole way since the press).
using panoviewQScrollArea = HDRViewerArea;
using panoviewQLabel = HDRViewerLabel;

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent);

    // Twice as wide as high, both multiples of 32, the height below the screen's.
    static QSize ViewSizeForScreen(const QSize& screen);
    // "panorama.ini" in the user folder.
    static QString SettingsPath();

    void CloseControlled();
    void SetPixmap(const QPixmap& pixmap);
    void MouseInvertFromSettings();
    void MouseInvertToSettings();

    panoviewQScrollArea* m_pViewArea = nullptr;
    panoviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVerticalInvertButton = nullptr;
    QPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;

    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = -1.57f;
    float m_fPitch = 0.0f;
    float m_fYawVelocity = 0.003f;
    float m_fPitchVelocity = 0.0f;
    float m_fZoom = 1.3f;
    float m_fTargetZoom = 1.0f;
    bool m_bForceRedraw = true;
    bool m_bAutomatic = false;
    int m_iPathStep = 0;
    bool m_bMouseVerticalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    float m_fFrameInterval = 1.0f;
    // Frames rendered since construction (the idle ticks render none).
    int m_iFramesRendered = 0;

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StopAutomatic();

    // The frame's own pixels: the engine's shared scratch buffer can be freed by another window.
    QImage m_Frame;
};
