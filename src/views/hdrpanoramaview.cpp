/*
 * Lets the user look around the main window's current result as a panorama. Drags, the wheel and
 * the buttons do not draw; they set speeds, a target zoom or flags, and calcView turns these into
 * yaw, pitch and zoom on each timer tick and renders the frame. Showing the dialog renders once,
 * derives the timer interval from the time that took and then starts the timer, which done()
 * deletes. The two mouse-invert flags are read from the settings file at each show and written
 * back at each click.
 */
#include "hdrpanoramaview.h"

#include "VX_system.h"
#include "bundleinfo.h"
#include "hdrcursor.h"
#include "hdrhistory.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "hdrviewerframe.h"
#include "io/VX_boundedread.h"
#include "views/VX_views.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// A quarter turn in radians: calcView stops the pitch here, looking straight up or down.
constexpr float kPitchLimit = 1.5707963f;

} // namespace

// ---------------------------------------------------------------- viewer

QSize HDRPanoramaView::ViewSizeForScreen(const QSize& screen) { return HDRViewerFrame::ViewSize(screen, 32); }

QString HDRPanoramaView::SettingsPath() { return BundleInfo::UserFolder() + QStringLiteral("panorama.ini"); }

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    // Measured once at construction, so a later change of screen does not alter the view size.
    const QSize view = ViewSizeForScreen(HDRViewerFrame::PrimaryScreenSize());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    setWindowTitle(tr("Panorama Viewer"));
    QVBoxLayout* column = HDRViewerFrame::AddColumn(ContentRow());

    m_pViewArea = new panoviewQScrollArea(this, HDRViewerArea::EDragFrom::ePress, QSize(m_iViewWidth, m_iViewHeight),
                                          HDRCursor::DragDirection);
    connect(m_pViewArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pViewArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    m_pViewLabel = new panoviewQLabel(m_pViewArea, false);
    column->addWidget(m_pViewArea);

    auto* row = new QHBoxLayout();
    auto button = [this, row](const QString& text, const QString& icon, int w, Qt::Alignment align, bool checkable,
                              const QString& tip, void (HDRPanoramaView::*slot)()) {
        auto* b = new QPushButton(text, this);
        if (!icon.isEmpty())
            b->setIcon(QIcon::fromTheme(icon));
        b->setFixedSize(w, 34);
        b->setCheckable(checkable);
        b->setChecked(false);
        b->setToolTip(HDRViewerFrame::Tooltip(tip));
        // clicked fires for user clicks but not for setChecked(), so code can set a button's state
        // without running its slot.
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b, 0, align | Qt::AlignBottom);
        return b;
    };
    m_pResetButton = button(tr("Panorama Reset"), QString(), 106, Qt::AlignLeft, false,
                            tr("tooltip Panoramaview reset"), &HDRPanoramaView::resetClicked);
    m_pVerticalInvertButton =
        button(QString(), QStringLiteral("MouseInvertVertikal"), 34, Qt::AlignRight, true,
               tr("tooltip Panoramaview MouseVertikalInvert"), &HDRPanoramaView::mouseVertikalInvertClicked);
    m_pHorizontalInvertButton =
        button(QString(), QStringLiteral("MouseInvertHorizontal"), 34, Qt::AlignLeft, true,
               tr("tooltip Panoramaview MouseHorizontalInvert"), &HDRPanoramaView::mouseHorizontalInvertClicked);
    m_pAutoButton = button(tr("Panorama Automatic"), QString(), 106, Qt::AlignLeft, true,
                           tr("tooltip Panoramaview automatic"), &HDRPanoramaView::autoClicked);
    m_pExitButton = button(tr("Panorama Exit"), QString(), 106, Qt::AlignRight, false,
                           tr("tooltip Panoramaview verlassen"), &HDRPanoramaView::exitClicked);
    column->addLayout(row);

    // Has to follow the creation of the buttons, because resetClicked unchecks m_pAutoButton
    // through StopAutomatic.
    resetClicked();
    m_iPathStep = 0;
}

void HDRPanoramaView::StopAutomatic()
{
    m_bAutomatic = false;
    m_pAutoButton->setChecked(false);
}

// Leaves a short opening motion: the zoom glides from 1.3 to 1.0 and the yaw drifts on by about
// 0.06 radians, which is 0.003 divided by the damping of 0.05. m_iPathStep is not touched, so the
// automatic path later goes on from where it stopped.
void HDRPanoramaView::resetClicked()
{
    m_bForceRedraw = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawVelocity = 0.003f;
    m_fPitchVelocity = 0.0f;
    m_fZoom = 1.3f;
    m_fTargetZoom = 1.0f;
    StopAutomatic();
}

void HDRPanoramaView::autoClicked()
{
    if (m_pAutoButton->isChecked()) {
        m_bAutomatic = true;
        m_fYawVelocity = 0.0f;
        m_fPitchVelocity = 0.0f;
        m_fTargetZoom = 1.0f;
    } else {
        m_bAutomatic = false;
    }
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // A drag sets a speed, not a position. Dividing by the root of the zoom turns the view more
    // slowly when zoomed in: 150 pixels across give 0.02 at zoom 1 and 0.01 at zoom 4.
    const float s = std::sqrt(m_fZoom);
    const float dx = float(iDeltaX), dy = float(iDeltaY);
    m_fYawVelocity = (m_bMouseHorizontalInvert ? dx / -15000.0f : dx / 15000.0f) / s * 2.0f;
    m_fPitchVelocity = (m_bMouseVerticalInvert ? dy / 7500.0f : dy / -7500.0f) / s * 2.0f;
    StopAutomatic();
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // Scales the zoom reached so far, not the pending target. At zoom 1 a delta of 120 aims at
    // 1.48; a second one arriving before the glide has moved aims at 1.48 again.
    float target = (float(iDelta) * 0.004f + 1.0f) * m_fZoom;
    // Written as a negation so that a NaN also ends up at 0.5; a plain "less than" would let it
    // through.
    if (!(target >= 0.5f))
        target = 0.5f;
    else if (target > 5.0f)
        target = 5.0f;
    m_fTargetZoom = target;
    StopAutomatic();
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bMouseVerticalInvert = m_pVerticalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bMouseHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::MouseInvertFromSettings()
{
    // Written by HDRHistory::WriteIni, read within the same bound.
    const CIniFile file(SettingsPath(), EReadKind::Settings);
    // Leaves the flags and buttons as they are when the file does not pass the check.
    if (file.check() != EReadCheck::Fits)
        return;
    const QSettings& ini = *file;
    m_bMouseVerticalInvert = ini.value(QStringLiteral("mousevertikalinvert"), false).toBool();
    m_bMouseHorizontalInvert = ini.value(QStringLiteral("mousehorizontalinvert"), false).toBool();
    m_pVerticalInvertButton->setChecked(m_bMouseVerticalInvert);
    m_pHorizontalInvertButton->setChecked(m_bMouseHorizontalInvert);
}

void HDRPanoramaView::MouseInvertToSettings()
{
    // The folder may not exist yet on a first write. If writing fails, the new setting still
    // applies to this dialog and only a warning is logged.
    QDir().mkpath(BundleInfo::UserFolder());
    if (!HDRHistory::WriteIni(SettingsPath(), {{QStringLiteral("mousevertikalinvert"), m_bMouseVerticalInvert},
                                               {QStringLiteral("mousehorizontalinvert"), m_bMouseHorizontalInvert}}))
        qWarning("HDRPanoramaView: could not write %s", qPrintable(SettingsPath()));
}

void HDRPanoramaView::calcView()
{
    const double t0 = VX_UI_GetActualTime();
    // Interval in milliseconds. Steps below are scaled by k / 30, so motion keeps roughly the same
    // pace on slow and fast machines: at k = 15 each tick moves half as far as at 30.
    const float k = m_fFrameInterval;
    const float z0 = m_fZoom;
    // Skips rendering once the view has settled. Each condition counts: a remaining zoom gap, a
    // noticeable speed, a forced redraw or the automatic mode is enough to go on.
    if (std::fabs(z0 - m_fTargetZoom) < 0.01f && std::fabs(m_fYawVelocity) < 0.0001f &&
        std::fabs(m_fPitchVelocity) < 0.0001f && !m_bForceRedraw && !m_bAutomatic)
        return;

    m_fYaw += m_fYawVelocity * k / 30.0f;
    m_fPitch += m_fPitchVelocity * k / 30.0f;
    // At the limit the speed is dropped too, otherwise the view would keep pushing against the
    // pole until damping wore it down.
    if (!(m_fPitch > -kPitchLimit)) {
        m_fPitch = -kPitchLimit;
        m_fPitchVelocity = 0.0f;
    } else if (m_fPitch >= kPitchLimit) {
        m_fPitch = kPitchLimit;
        m_fPitchVelocity = 0.0f;
    }

    if (m_bAutomatic) {
        // Replaces the yaw and pitch computed above with sums of slow waves. The pitch cannot
        // exceed 0.12 + 0.12 = 0.24 radians, so it needs no second clamp.
        m_iPathStep += 4;
        const double pi = double(float(M_PI));
        const float a = float(m_iPathStep) * 1.3f;
        m_fYaw = float(pi * std::sin(double(a * 0.000473f * k / 30.0f)) +
                       double(0.7721f) * pi * std::cos(double(a * 0.000179f * k / 30.0f)));
        const float b = float(m_iPathStep) * 1.2f;
        m_fPitch = float(double(0.12f) * std::sin(double(b * 0.0017f * k / 30.0f)) +
                         double(0.12f) * std::cos(double(b * 0.0037f * k / 30.0f)));
    } else {
        // Lets a drag run out: at k = 30 a speed keeps 95 percent per tick, at k = 15 it keeps
        // 97.5 percent.
        const float damping = 1.0f - 0.05f * k / 30.0f;
        m_fYawVelocity *= damping;
        m_fPitchVelocity *= damping;
    }
    // Closes a tenth of the remaining gap per 30 ms, so a glide from 1.3 to 1.0 first reaches 1.27
    // and then slows down.
    m_fZoom = z0 + (m_fTargetZoom - z0) * 0.1f * k / 30.0f;

    int rw = 0, rh = 0;
    // Without a main window or a result the motion still advances, but nothing is drawn and the
    // label keeps its last picture.
    const unsigned short* result = g_pHDRMainWindow ? g_pHDRMainWindow->GetActualResultBuffer(&rw, &rh) : nullptr;
    if (result && rw > 0 && rh > 0 && m_iViewWidth > 0 && m_iViewHeight > 0) {
        if (m_Frame.width() != m_iViewWidth || m_Frame.height() != m_iViewHeight)
            m_Frame = QImage(m_iViewWidth, m_iViewHeight, QImage::Format_RGB32);
        // The renderer writes through a uint32_t pointer, so the image must have been allocated
        // and its rows must hold exactly four bytes per pixel without padding.
        if (!m_Frame.isNull() && m_Frame.bytesPerLine() == m_iViewWidth * 4) {
            VX_MT_CalcPanoramaView(m_iViewWidth, m_iViewHeight, m_iViewWidth, rw, rh, result, m_fYaw, m_fPitch, m_fZoom,
                                   reinterpret_cast<uint32_t*>(m_Frame.bits()));
            HDRPixmapCreator creator(&m_Frame);
            SetPixmap(creator.m_Pixmap);
            ++m_iFramesRendered;
        }
    }
    m_pViewLabel->m_fFrameDuration = float(VX_UI_CalcTimeDifference(t0));
    m_bForceRedraw = false;
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    // Forces the first frame; a settled view would otherwise return early and leave no fresh
    // duration to derive the interval from.
    m_bForceRedraw = true;
    calcView();
    // Leaves idle time between frames: a frame of 20 ms gives an interval of 31 ms. The added 1
    // avoids a zero interval, with which QTimer fires as often as the event loop allows.
    m_fFrameInterval = 1.5f * m_pViewLabel->m_fFrameDuration + 1.0f;
    // A second show without done() in between must not leave two timers calling calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    MouseInvertFromSettings();
    QDialog::showEvent(event);
}

void HDRPanoramaView::done(int r)
{
    // QDialog sends accept and reject through here, so rendering stops however the dialog is
    // finished. The pointer is reset because the next showEvent deletes it again.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRPanoramaView::exitClicked() { close(); }

void HDRPanoramaView::CloseControlled() { reject(); }

void HDRPanoramaView::SetPixmap(const QPixmap& pixmap) { m_pViewLabel->setPixmap(pixmap); }
