/*
 * Runs a RAW adjustment on a worker thread and turns its RGB result into the pixmap a label shows.
 * StartCalc picks source and destination pixels from an exposure, StartCalcThread launches the
 * worker, and OnCalcFinished, queued back to the label's thread, deletes it and displays the
 * destination. SetNeedsCalc only marks a label as waiting and starts its spinner; StartCalc has to
 * be called separately. While the static g_pCalcThread is set, no label can start another run; the
 * worker's parent tells which label owns it. Pixel pointers are borrowed, so the buffers must stay
 * put until the worker has ended.
 */
#include "rawmodulelabel.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "VX_tsan.h"
#include "ZT_Global.h"
#include "crawmodule.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "image/VX_zoom.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <iostream>
#include <new>

CRawModuleCalcThread* CRawModuleLabel::g_pCalcThread = nullptr;
Helper::CGrowingBuffer<unsigned int> CRawModuleLabel::g_uiBitmapBuffer;
std::function<CExposureSeries*()> CRawModuleLabel::sm_fnSeries;

namespace
{
constexpr int kTHUMB_SPINNER_RADIUS = 24;
constexpr int kTHUMB_DOT_RADIUS = 3;
constexpr int kSPINNER_RADIUS = 40;
constexpr int kDOT_RADIUS = 5;
constexpr int kRING_WIDTH = 6;
const QColor kSPINNER_OUTLINE(0x50, 0x50, 0x50);
} // namespace

// Copies the parameters, but the pixel buffers and the series behind the pointers must outlive
// run().
CRawModuleCalcThread::CRawModuleCalcThread(QObject* pParent, SRawModuleCalcThreadParam const& param,
                                           CExposureSeries* pSeries)
    : QThread(pParent), m_Param(param), m_pSeries(pSeries)
{
}

void CRawModuleCalcThread::run()
{
    // Declared first so that it is destroyed last, on the early return too; it pairs with
    // VX_TsanAcquire in WaitForCalcThread.
    const VX_TsanReleaseAtEnd handOver(this);
    // One width and height serve both buffers, so with unequal sizes the calculation could run
    // past the smaller one.
    if (!m_pSeries || !m_Param.IsValid() || m_Param.Source.Size != m_Param.Destination.Size)
        return;
    m_pSeries->CalcRAWAdjustOnBuffer(m_Param.Settings.block, unsigned(m_Param.Source.Size.width()),
                                     unsigned(m_Param.Source.Size.height()), m_Param.Source.pBuffer,
                                     m_Param.Destination.pBuffer, -1, 0.0f, 1.0f, 1.0f);
}

CRawModuleLabel::CRawModuleLabel(QWidget* pParent, bool bThumbnail) : GUI::CBaseLabel(pParent), m_bThumbnail(bThumbnail)
{
    Init();
    m_pShowDelayTimer = new QTimer(this);
    m_pShowDelayTimer->setSingleShot(true);
    m_pShowDelayTimer->setInterval(0);
    m_pTickTimer = new QTimer(this);
    m_pTickTimer->setSingleShot(true);
    m_pTickTimer->setInterval(100);
    connect(m_pTickTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
    // A worker still running when the program ends is waited for, not torn down.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &CRawModuleLabel::WaitForCalcThread);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // The worker is this label's child: it must have ended before the children are deleted.
    if (g_pCalcThread && g_pCalcThread->parent() == this)
        WaitForCalcThread();
}

// Blocks the caller until run() returns. With several labels connected to aboutToQuit, the first
// call clears the pointer and the later ones return at once.
void CRawModuleLabel::WaitForCalcThread()
{
    CRawModuleCalcThread* thread = g_pCalcThread;
    if (!thread)
        return;
    thread->wait();
    VX_TsanAcquire(thread); // everything its run() wrote
    g_pCalcThread = nullptr;
    delete thread;
}

CExposureSeries* CRawModuleLabel::CurrentSeries()
{
    if (sm_fnSeries)
        return sm_fnSeries();
    return g_pHDRMainWindow ? g_pHDRMainWindow->ExposureSeries() : nullptr;
}

// The constructor calls this before the timers exist, so it must not touch them. A tick still
// pending later finds m_bNeedsCalc false and ends by itself.
void CRawModuleLabel::Init()
{
    m_bNeedsCalc = false;
    m_bCalculating = false;
    m_bSpinnerVisible = false;
    m_iSpinnerStep = 0;
    m_iCalculatedExposure = -1;
    m_iDisplayState = 0;
    m_Source.Clr();
    m_Destination.Clr();
}

// A repeated request restarts both timers, so the spinner stays hidden until 100 ms after the
// latest one.
void CRawModuleLabel::SetNeedsCalc(bool bNeedsCalc)
{
    m_bNeedsCalc = bNeedsCalc;
    m_bSpinnerVisible = false;
    if (bNeedsCalc) {
        m_iSpinnerStep = 0;
        m_pShowDelayTimer->start();
        m_pTickTimer->start();
    }
}

template <typename T> bool CRawModuleLabel::Reserve(Helper::CGrowingBuffer<T>& buffer, std::size_t count)
{
    try {
        buffer.tCreate(count);
        return true;
    } catch (Helper::CExceptionInvalidParameter const&) {
    } catch (std::bad_alloc const&) {
    }
    zoWarning(lcRaw).noquote().nospace() << "CRawModuleLabel -> Buffer cannot grow to " << count
                                         << " values; nothing calculated.";
    return false;
}

void CRawModuleLabel::StartCalc(unsigned int uiIndex, SRawModuleData const& settings)
{
    // Checked before anything else because the running worker may still use the calculation
    // buffer, which Reserve could move and the zoom would overwrite.
    if (g_pCalcThread)
        return;
    CExposureSeries* series = CurrentSeries();
    if (!series || uiIndex >= unsigned(series->Count()))
        return;
    CExposure* exposure = series->m_vecExposures[uiIndex];
    if (!exposure)
        return;

    Helper::CGrowingBuffer<unsigned short>& calc = GetCalcBuffer();
    SRawModuleImageParam source;
    SRawModuleImageParam destination;
    if (m_bThumbnail) {
        if (!exposure->m_pBufferPrev || exposure->m_iWidthPrev < 1 || exposure->m_iHeightPrev < 1)
            return;
        unsigned int w = 0;
        unsigned int h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(unsigned(exposure->m_iWidthPrev), unsigned(exposure->m_iHeightPrev),
                                                  &w, &h);
        if (w < 1 || h < 1 || !Reserve(calc, std::size_t(w) * h * 3))
            return;
        VX_MT_zoomPreviewPicture(exposure->m_pBufferPrev, calc.GetData(), float(w), float(h), float(w),
                                 float(exposure->m_iWidthPrev), float(exposure->m_iHeightPrev), 0.0f, 0.0f,
                                 float(exposure->m_iWidthPrev), float(exposure->m_iHeightPrev));
        // Thumbnails are adjusted in place: the scaled copy is source and destination at once, so
        // after the run m_Source shows the adjusted pixels too.
        source = SRawModuleImageParam(calc.GetData(), QSize(int(w), int(h)));
        destination = source;
    } else {
        const bool preview = !g_pRawModule || g_pRawModule->IsPreviewMode();
        unsigned short* buffer = preview ? exposure->m_pBufferPrev : exposure->m_pBuffer;
        const QSize size = preview ? QSize(exposure->m_iWidthPrev, exposure->m_iHeightPrev)
                                   : QSize(exposure->m_iWidth, exposure->m_iHeight);
        if (!buffer || size.width() < 1 || size.height() < 1 ||
            !Reserve(calc, std::size_t(size.width()) * std::size_t(size.height()) * 3))
            return;
        // The main view reads the exposure's own pixels and writes into the calculation buffer, so
        // ShowSourceImage can still show the unadjusted picture.
        source = SRawModuleImageParam(buffer, size);
        destination = SRawModuleImageParam(calc.GetData(), size);
    }
    m_Source = source;
    m_Destination = destination;
    SRawModuleCalcThreadParam param;
    param.Source = source;
    param.Destination = destination;
    param.Settings = settings;
    StartCalcThread(param);
    m_iCalculatedExposure = int(uiIndex);
}

void CRawModuleLabel::StartCalcThread(SRawModuleCalcThreadParam const& param)
{
    if (g_pCalcThread)
        return;
    // A refusal returns before any state changes here, so a waiting label keeps waiting.
    // OnCalcFinished enables the controls again.
    if (g_pRawModule && !g_pRawModule->DisableControls(nullptr))
        return;
    m_bCalculating = true;
    // Reset before the start, or the ring would first show where the previous run ended.
    VX_UI_ResetGlobalCalculationProgress();
    g_pCalcThread = new CRawModuleCalcThread(this, param, CurrentSeries());
    // finished() is emitted on the worker; a direct call would make that thread wait for itself
    // and touch widgets.
    connect(g_pCalcThread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished, Qt::QueuedConnection);
    g_pCalcThread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished()
{
    // finished() is queued while the thread may still be winding down: wait before deleting.
    if (g_pCalcThread && g_pCalcThread->parent() == this)
        WaitForCalcThread();
    // Both flags must be down before ShowCalcImage, which otherwise returns without showing
    // anything.
    SetNeedsCalc(false);
    m_bCalculating = false;
    ShowCalcImage();
    if (g_pRawModule)
        g_pRawModule->EnableControls();
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowCalcImage()
{
    if (m_bNeedsCalc || m_bCalculating)
        return;
    ShowImageBuffer(m_Destination);
    m_iDisplayState = 2;
}

void CRawModuleLabel::ShowSourceImage()
{
    ShowImageBuffer(m_Source);
    m_iDisplayState = 1;
}

void CRawModuleLabel::ShowImageBuffer(SRawModuleImageParam const& param)
{
    if (!param.IsValid())
        return;
    const int w = param.Size.width();
    const int h = param.Size.height();
    if (!Reserve(g_uiBitmapBuffer, std::size_t(w) * std::size_t(h)))
        return;
    VX_UI_ConvertRGB48toARGB8888(w, h, param.pBuffer, g_uiBitmapBuffer.GetData());
    // The image wraps g_uiBitmapBuffer without copying it, with w * 4 bytes per row: 1200 for a
    // width of 300. The buffer is shared by the labels, so the image must not be used once the
    // next picture is converted.
    QImage image(reinterpret_cast<uchar*>(g_uiBitmapBuffer.GetData()), w, h, qsizetype(w) * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
    SpecialUpdate(param);
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bNeedsCalc)
        return;
    // The zero-interval delay timer runs out on the next pass of the event loop, so normally the
    // first tick already shows the spinner.
    if (!m_pShowDelayTimer->isActive()) {
        m_bSpinnerVisible = true;
        // Counting down turns the white dot clockwise: step 4 sits at 12 o'clock, step 3 to the
        // right of it.
        m_iSpinnerStep = Helper::MathLoop(m_iSpinnerStep - 1, 0, 15);
    }
    m_pTickTimer->start();
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent*)
{
    if (!m_bSpinnerVisible)
        return;
    const int radius = m_bThumbnail ? kTHUMB_SPINNER_RADIUS : kSPINNER_RADIUS;
    const int dot = m_bThumbnail ? kTHUMB_DOT_RADIUS : kDOT_RADIUS;
    const QRectF contents = ContentsRect();
    // Without room for the whole circle nothing is drawn: the main view needs 90 pixels (2 * (40 +
    // 5)) on its shorter side, a thumbnail 54.
    if (0.5 * std::min(contents.width(), contents.height()) < double(radius + dot))
        return;
    const QPointF centre(contents.left() + 0.5 * contents.width(), contents.top() + 0.5 * contents.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kSPINNER_OUTLINE));
    for (int i = 0; i < 16; ++i) {
        const double a = double(i) * 22.5 * M_PI / 180.0;
        // Screen y grows downwards: counter-clockwise means subtracting the sine.
        const QPointF p(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
        painter.setBrush(i == m_iSpinnerStep ? Qt::white : Qt::black);
        painter.drawEllipse(p, dot, dot);
    }
    if (!m_bThumbnail && m_bCalculating && radius > 10)
        DrawInnerProgress(painter, radius - 10);
}

void CRawModuleLabel::DrawInnerProgress(QPainter& painter, int iRadius)
{
    painter.save();
    // Progress 0.25 gives 90 degrees, and drawPie below, which counts in sixteenths of a degree,
    // gets a span of -1440.
    const int degrees = int(VX_UI_GetGlobalCalculationProgress() * 360.0f);
    const QRect contents = ContentsRect().toRect();
    const QPoint c((contents.left() + contents.right()) / 2, (contents.top() + contents.bottom()) / 2);
    // The extra 2 makes up for the centre rounding down: with contents from 0 and 200 wide, c.x()
    // is 99 and a radius of 30 spans 69 to 131, centred on 100.
    const QRect outer(c.x() - iRadius, c.y() - iRadius, 2 * iRadius + 2, 2 * iRadius + 2);
    const int inner = iRadius - kRING_WIDTH;
    const QRect innerRect(c.x() - inner, c.y() - inner, 2 * inner + 2, 2 * inner + 2);
    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(innerRect);
    painter.setClipPath(clip.subtracted(hole));
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    if (degrees > 1) {
        painter.setPen(QPen(Qt::white));
        painter.setBrush(Qt::white);
        // From 12 o'clock clockwise: a negative span in Qt's counter-clockwise angles.
        painter.drawPie(outer, 90 * 16, -degrees * 16);
    }
    // Clipping ends first because part of the inner outline would otherwise be cut off at the
    // hole's edge.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kSPINNER_OUTLINE, 2));
    painter.drawEllipse(outer);
    painter.drawEllipse(innerRect);
    painter.restore();
}
