// Plays the pictures of the series one after another: a cross-fade between
// neighbouring exposures, optionally seen through their weight maps, with a
// thumbnail strip to scrub on. Every frame is computed by the engine.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"
#include "GUI_Dialog.h"
#include "GUI_SectionFrame.h"

#include <QRectF>
#include <QString>

class CExposureSeries;
class HDRSlider;
class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QTimer;
class QVBoxLayout;
class CSequencePlayer;

namespace GUI
{
class CSlider;
}

// The play parameters; the main window copies the record whole to and from the project.
struct SPlayParam {
    enum EPlayMode : int { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };

    static constexpr float fREFRESH_INTERVAL = 10.0f;
    static constexpr float fIMAGE_INTERVAL = 50.0f;
    static constexpr float fDEFAULT_WEIGHT_BLEND_REL = 0.75f;
    static constexpr float fSPEED_MIN = 0.2f;
    static constexpr float fSPEED_MAX = 500.0f;
    static constexpr EPlayMode eDEFAULT_MODE = ePM_PINGPONG;
    static constexpr bool bDEFAULT_IMAGE_BLEND = true;

    EPlayMode ePlayMode = eDEFAULT_MODE;
    bool bImageBlend = bDEFAULT_IMAGE_BLEND;
    // The position moves fSpeed * 0.001 / n per millisecond.
    float fSpeed = 0.0f;
    float fDir = 1.0f;
    float fSequencePosRel = 0.0f;
    float fWeightBlendRel = fDEFAULT_WEIGHT_BLEND_REL;
    float fSpeedMin = fSPEED_MIN;
    float fSpeedMax = fSPEED_MAX;
    float fSpeedDefault = 0.0f;

    SPlayParam() { Reset(); }
    void Reset();
    // Defaults of everything but the position.
    void SetDefault();
    void SetPlayMode(EPlayMode mode);
    bool IsDefault() const;
    // The speed range for n exposures; a speed set before survives within it.
    void Init(int n);
    float SpeedToPercent(float speed) const;
    float PercentToSpeed(float percent) const;
    // Values read from a project made safe: unknown modes, NaN and out-of-range numbers.
    void Sanitize();

    static QString ToString(EPlayMode mode);
    static EPlayMode FromString(QString const& text);
};

// Which two exposures a play position shows and how they mix.
struct SSequenceMetric {
    unsigned uiImageIdx = 0;
    unsigned uiNextImageIdx = 0;
    float fBlend = 0.0f;
    float fPosStepPerMs = 0.0f;
    // 255 sub-steps between neighbours plus one for the end.
    unsigned uiNumSteps = 0;
    unsigned uiNumImages = 0;

    SSequenceMetric() { Reset(); }
    void Reset();
    void Init(int n);
    void SetImageIdx(unsigned i);
    bool IsIdxValid(unsigned i) const { return i < uiNumImages; }
    bool IsValid() const { return uiImageIdx < uiNextImageIdx && IsIdxValid(uiImageIdx) && IsIdxValid(uiNextImageIdx); }
    void Update(float pos);
};

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceImageLabel(CSequencePlayer* player);
    void Reset();
    void Update();
    void DrawFileName(QPainter& painter);

    CSequencePlayer* m_pPlayer;
    bool m_bShowFileName = false;
    QRectF m_DrawRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

public slots:
    void OnShowFileName(bool bState);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;

    explicit CSequenceTimelineLabel(CSequencePlayer* player);
    void Reset();
    void Update();
    void DrawTimePos(QPainter& painter);
    float GetTimelinePos() const;
    float GetTimelinePosRel(QPoint const& p) const;
    bool IsHitting(QPoint const& p) const;

    CSequencePlayer* m_pPlayer;
    bool m_bUpdateTimeline = false;
    bool m_bDragging = false;
    QRectF m_DrawRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

signals:
    void SigShowFileName(bool);
    void SigSequencePosRel(float);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer* player);
    void CreateControls(QHBoxLayout* layout);
    void UpdateControls();

    CSequencePlayer* m_pPlayer;
    QPushButton* m_pImageBlendButton = nullptr;
    GUI::CSlider* m_pWeightBlendSlider = nullptr;

signals:
    void SigUpdate(bool);
    void SigUpdateTimeline();

private slots:
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer* player);
    void CreateControls(QHBoxLayout* layout);
    void UpdateControls();

    CSequencePlayer* m_pPlayer;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.8f;

    explicit CSequencePlayer(QWidget* parent);

    bool IsEnabled() const;
    void Clear();
    void Reset();
    void InitSequence();
    void Update(bool bUpdateControls, bool bUpdateImage);
    void UpdateControls();
    // One timer tick of dt milliseconds; true when it recomputed the picture.
    bool Tick(double dt);
    // The series played (the main window's), its size and count.
    CExposureSeries* Series() const;
    int NumImages() const;
    bool PictureSize(int& width, int& height) const;

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fImageElapsed = 0.0f;
    SPlayParam m_PlayParam;
    SSequenceMetric m_Metric;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeButtonGroup = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pModeButtons[3] = {};
    HDRSlider* m_pSpeedSlider = nullptr;
    CSePlTopControls* m_pTopControls = nullptr;
    CSePlBottomControls* m_pBottomControls = nullptr;

    // The series to play when no main window holds one (tests, tools).
    static CExposureSeries* sm_pSeries;

public slots:
    void OnDefault();
    void OnFinish();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnUpdate(bool bUpdateControls);
    void OnTimer();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

private:
    void CreateTimer();
    void StartTimer();
    void StopTimer();
    void CreateImage(QVBoxLayout* layout);
    void CreatePlayControls(QVBoxLayout* layout);
    void CreateTimeline(QVBoxLayout* layout);
};
