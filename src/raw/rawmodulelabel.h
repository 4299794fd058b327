// The preview calculation shared by the main view and the thumbnails of the
// RAW adjustment dialog: one worker for the whole dialog, requests that wait
// for it, grow-only buffers, a spinner while a label waits and a progress
// ring while the main view's own worker runs.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"
#include "rawmoduledata.h"

#include <QSize>
#include <QThread>

#include <functional>

class CExposureSeries;
class QTimer;

struct SRawModuleImageParam {
    SRawModuleImageParam() = default;
    SRawModuleImageParam(unsigned short* pBuffer, QSize const& size) : pBuffer(pBuffer), Size(size) {}

    void Clr()
    {
        pBuffer = nullptr;
        Size = QSize(0, 0);
    }
    bool IsValid() const { return pBuffer != nullptr && Size.width() > 0 && Size.height() > 0; }

    unsigned short* pBuffer = nullptr; // interleaved RGB, not owned
    QSize Size = QSize(0, 0);
};

struct SRawModuleCalcThreadParam {
    SRawModuleCalcThreadParam()
    {
        Source.Clr();
        Destination.Clr();
    }
    bool IsValid() const { return Source.IsValid() && Destination.IsValid(); }

    SRawModuleImageParam Source;
    SRawModuleImageParam Destination; // may be the source's buffer
    SRawModuleData Settings;
};

class CRawModuleCalcThread : public QThread
{
    Q_OBJECT
public:
    // The series is taken on the GUI thread; the worker never asks the main window.
    CRawModuleCalcThread(QObject* pParent, SRawModuleCalcThreadParam const& param, CExposureSeries* pSeries);

protected:
    void run() override;

private:
    SRawModuleCalcThreadParam m_Param;
    CExposureSeries* m_pSeries;
};

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* pParent, bool bThumbnail);
    ~CRawModuleLabel() override;

    void Init();
    bool NeedsCalc() const { return m_bNeedsCalc; }
    void SetNeedsCalc(bool bNeedsCalc);
    bool IsCalculating() const { return m_bCalculating; }
    bool IsSpinnerVisible() const { return m_bSpinnerVisible; }
    int GetSpinnerStep() const { return m_iSpinnerStep; }
    int GetCalculatedExposure() const { return m_iCalculatedExposure; }
    int GetDisplayState() const { return m_iDisplayState; }
    SRawModuleImageParam const& GetSource() const { return m_Source; }
    SRawModuleImageParam const& GetDestination() const { return m_Destination; }

    void StartCalc(unsigned int uiIndex, SRawModuleData const& settings);
    void StartCalcThread(SRawModuleCalcThreadParam const& param);

    void ShowSourceImage();
    void ShowCalcImage();
    void ShowImageBuffer(SRawModuleImageParam const& param);
    void DrawInnerProgress(QPainter& painter, int iRadius);

    // Waits for a running worker and deletes it; the program's end and the
    // owner's destruction go through here so no thread outlives its object.
    static void WaitForCalcThread();

    // The current series; the main window's unless a test replaces it.
    static std::function<CExposureSeries*()> sm_fnSeries;
    static CExposureSeries* CurrentSeries();

    static CRawModuleCalcThread* g_pCalcThread;
    static Helper::CGrowingBuffer<unsigned int> g_uiBitmapBuffer;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    virtual Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() = 0;
    virtual void SpecialUpdate(SRawModuleImageParam const& image) = 0;
    void paintEvent(QPaintEvent* pEvent) override;

    bool IsThumbnail() const { return m_bThumbnail; }

private:
    // Room for count values; false (logged, nothing changed) when the buffer cannot grow.
    template <typename T> static bool Reserve(Helper::CGrowingBuffer<T>& buffer, std::size_t count);

    bool m_bThumbnail;
    bool m_bNeedsCalc = false;
    bool m_bCalculating = false;
    bool m_bSpinnerVisible = false;
    int m_iSpinnerStep = 0;
    int m_iCalculatedExposure = -1;
    int m_iDisplayState = 0;
    SRawModuleImageParam m_Source;
    SRawModuleImageParam m_Destination;
    QTimer* m_pShowDelayTimer = nullptr;
    QTimer* m_pTickTimer = nullptr;
};
