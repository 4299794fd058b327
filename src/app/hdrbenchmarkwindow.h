// Measures how fast the engine runs five operators on this computer and
// rates the result; the run restarts every time the window is shown.
#pragma once

#include "hdrdialogs.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <functional>

class QPushButton;
class QTextBrowser;
class QTimer;
struct VX_Params;

namespace GUI
{
class CComboBox;
}

using f32 = float;

// The frame picture with a speedometer whose needle follows the last frame's speed.
class benchmarkQLabel : public QLabel
{
public:
    explicit benchmarkQLabel(QWidget* parent);

    // Where the needle aims for a frame of the given length, in degrees; a
    // frame of 0 ms or less counts as 0.001 ms.
    static float AngleTarget(float frameTime);
    // The needle's colour at an angle (red, yellow, green from -120 to +120).
    static QColor NeedleColor(float angle);

    float m_fFrameTime = 1000.0f;
    QImage m_Tacho;
    float m_fAngleTarget = -120.0f;
    float m_fAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent);
    ~HDRBenchmarkWindow() override;

    void SetText();
    void CloseControlled();

    // ---- Scoring, from a category's frame count and time sum in milliseconds.
    static float CategorySpeed(float frames, float timeSum);
    static float Points(const float speeds[5]);
    // The five star pictures followed by the rating text.
    static QString StarRow(float points);
    static const char* PointsBandKey(float points);
    // The operator values of a category (1..5) at t milliseconds; 6 is the
    // idle rotation, 7 the idle warp (written over the rotation's block).
    static void FillPhaseParams(VX_Params* params, int phase, float t);
    static const char* PhaseKernel(int phase);

    // The clock in milliseconds (the engine's by default) and the receiver of
    // the usage keys (the main window's counter by default); tests replace them.
    static void SetClock(std::function<double()> clock);
    static void SetReportHook(std::function<void(const QString&)> hook);

    // ---- Run state
    QImage m_Image;
    uint16_t* m_pCalcBuffer = nullptr;
    uint32_t* m_pViewBuffer = nullptr;
    double m_dStartTime = 0.0;
    double m_dElapsedTime = 0.0;
    float m_fImagePosX = 0.0f;
    float m_fImagePosXTarget = 0.0f;
    float m_fFrameCount[5] = {};
    float m_fFrameTimeSum[5] = {};
    bool m_bFinished = false;

    benchmarkQLabel* m_pBenchmarkLabel = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    QString m_strText;

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    void done(int r) override;
    void SetGeometryToParams(VX_Params* params, qint32 par, f32 p1, f32 p2, f32 p3, f32 p4, f32 p5, f32 p6, f32 p7,
                             f32 p8);
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void report(const QString& key);
    void copyCrop();
    void runPhase(int phase, float t, VX_Params* params);
};
