/*
 * Turns a play position between 0 and 1 into a blend of two neighbouring exposures, and moves that
 * position by timer, mouse and controls. The position and settings live in the player's
 * SPlayParam, SSequenceMetric derives the image pair and its mix from them, and the labels and
 * control rows read both records through their player pointer. Most changes end in
 * CSequencePlayer::Update, which refreshes the metric first, then the picture, the timeline and
 * the controls. Scrubbing only stores a position, which the next ticks display. Showing the dialog
 * sets speed range and step count from the number of exposures and starts the timer; hiding it
 * stops the timer.
 */
#include "csequenceplayer.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "GUI_Slider.h"
#include "VX_system.h"
#include "ZT_Global.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "hdrslider.h"
#include "options.h"
#include "views/VX_views.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

// Read only while there is no main window. It is a plain pointer that nothing here deletes, so
// whoever sets it keeps the series alive.
CExposureSeries* CSequencePlayer::sm_pSeries = nullptr;

namespace
{
// Every key is looked up in the CSequencePlayer translation context, also for the buttons of the
// control rows, so their tooltip texts belong under that class in the translation files.
QString ToolTip(const char* key) { return GUI::RichToolTip(CSequencePlayer::tr(key)); }

// A NaN fails both comparisons and comes back unchanged, which is why values from outside go
// through Finite first.
template <typename T> T Clamp(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }

// NaN and infinities read from a file become the fallback.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// One of these at each end of a row keeps the controls between them centred. The layout takes
// ownership through addItem.
QSpacerItem* ExpandingSpacer() { return new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// The framed rows above and below the picture: full width, their own height.
QHBoxLayout* RowLayout(QFrame* frame)
{
    frame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(frame);
    GUI::AdjustLayout(layout);
    return layout;
}

// Border and picture of a player label; false when it has no picture to show.
bool PaintPicture(GUI::CBaseLabel& label, QPainter& painter, QRectF const& rect)
{
    const QPixmap shown = label.pixmap();
    // The return value speaks of the pixmap alone: with a valid pixmap and an empty rectangle the
    // result is still true, so callers have to check the rectangle before drawing on top.
    if (!GUI::IsPixmapValid(&shown))
        return false;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    label.DrawBorder(painter);
    if (rect.width() > 0.0 && rect.height() > 0.0)
        painter.drawPixmap(rect.toRect(), shown);
    return true;
}
} // namespace

// ---------------------------------------------------------------- play parameters

void SPlayParam::Reset()
{
    fSpeedMin = fSPEED_MIN;
    fSpeedMax = fSPEED_MAX;
    // The default must be zeroed before SetDefault copies it into fSpeed. The resulting speed of 0
    // lies below 0.2, which makes the next Init choose a fitting speed.
    fSpeedDefault = 0.0f;
    fSpeed = fDir = fSequencePosRel = fWeightBlendRel = 0.0f;
    bImageBlend = false;
    SetDefault();
}

// Leaves fSequencePosRel and the speed range alone, so the default button does not make the
// picture jump.
void SPlayParam::SetDefault()
{
    bImageBlend = true;
    fSpeed = fSpeedDefault;
    fWeightBlendRel = fDEFAULT_WEIGHT_BLEND_REL;
    SetPlayMode(ePM_PINGPONG);
}

// Keeps fDir consistent with the mode; Tick multiplies by it, so the 0 of ePM_NONE holds the
// position still.
void SPlayParam::SetPlayMode(EPlayMode mode)
{
    ePlayMode = mode;
    switch (mode) {
    case ePM_PINGPONG:
        // Ping-pong carries on in the direction it was already moving; a direction of 0 becomes
        // forward.
        fDir = fDir >= 0.0f ? 1.0f : -1.0f;
        break;
    case ePM_FORWARD:
        fDir = 1.0f;
        break;
    case ePM_BACKWARD:
        fDir = -1.0f;
        break;
    default:
        fDir = 0.0f;
        break;
    }
}

// Compares with a tolerance of one percent of each range, because values that went through a
// slider rarely come back bit for bit. Direction and position do not count.
bool SPlayParam::IsDefault() const
{
    return ePlayMode == ePM_PINGPONG && bImageBlend &&
           std::fabs(fSpeed - fSpeedDefault) <= 0.01f * (fSpeedMax - fSpeedMin) &&
           std::fabs(fWeightBlendRel - fDEFAULT_WEIGHT_BLEND_REL) <= 0.01f;
}

void SPlayParam::Init(int n)
{
    if (n < 2) {
        Reset();
        return;
    }
    // The speed at which one pass lasts 2.5 seconds.
    const float d = float(n) / 2.5f;
    // With 5 exposures d is 2, giving a range of 0.4 to 10 and a default of 2. At that speed the
    // position moves 2 * 0.001 / 5 = 0.0004 per millisecond, so a full pass takes 2500 ms.
    fSpeedMin = Clamp(d * 0.2f, fSPEED_MIN, 1.0f);
    fSpeedMax = Clamp(d * 5.0f, 5.0f, fSPEED_MAX);
    fSpeedDefault = Clamp(d, fSpeedMin, fSpeedMax);
    // Written as a negation so that NaN is caught too. The 0 left by Reset also ends here and
    // becomes the default, while an earlier usable speed is only clamped to the new range.
    if (!(fSpeed >= 0.2f))
        fSpeed = fSpeedDefault;
    fSpeed = Clamp(fSpeed, fSpeedMin, fSpeedMax);
}

// Maps the speed linearly to 0..1 for the slider. In a range of 0.4 to 10, speed 2 gives 1.6 /
// 9.6, about 0.17. An empty range gives 0 instead of a division by zero.
float SPlayParam::SpeedToPercent(float speed) const
{
    if (fSpeedMax <= fSpeedMin)
        return 0.0f;
    return Clamp((Clamp(speed, fSpeedMin, fSpeedMax) - fSpeedMin) / (fSpeedMax - fSpeedMin), 0.0f, 1.0f);
}

// Inverse of SpeedToPercent: 0.5 in a range of 0.4 to 10 gives 5.2. The outer clamp catches
// rounding that would step past an end.
float SPlayParam::PercentToSpeed(float percent) const
{
    return Clamp(fSpeedMin + (fSpeedMax - fSpeedMin) * Clamp(Finite(percent, 0.0f), 0.0f, 1.0f), fSpeedMin, fSpeedMax);
}

void SPlayParam::Sanitize()
{
    if (ePlayMode < ePM_PINGPONG || ePlayMode > ePM_NONE)
        ePlayMode = ePM_NONE;
    // The lower bound is 0 rather than fSPEED_MIN: a speed below 0.2 stays recognisable as unset
    // and Init replaces it with the default for the sequence.
    fSpeed = Clamp(Finite(fSpeed, 0.0f), 0.0f, fSPEED_MAX);
    const float dir = Finite(fDir, 1.0f);
    // Reduces the direction to its sign, since Tick uses it as a factor and any other magnitude
    // would change the speed.
    fDir = dir < 0.0f ? -1.0f : (dir > 0.0f ? 1.0f : 0.0f);
    fSequencePosRel = Clamp(Finite(fSequencePosRel, 0.0f), 0.0f, 1.0f);
    fWeightBlendRel = Clamp(Finite(fWeightBlendRel, fDEFAULT_WEIGHT_BLEND_REL), 0.0f, 1.0f);
}

QString SPlayParam::ToString(EPlayMode mode)
{
    switch (mode) {
    case ePM_PINGPONG:
        return QStringLiteral("ePM_PINGPONG");
    case ePM_FORWARD:
        return QStringLiteral("ePM_FORWARD");
    case ePM_BACKWARD:
        return QStringLiteral("ePM_BACKWARD");
    default:
        return QStringLiteral("ePM_NONE");
    }
}

// Text that matches no mode, an empty string included, gives ePM_NONE. The comparison goes through
// ToString, so the two directions cannot drift apart.
SPlayParam::EPlayMode SPlayParam::FromString(QString const& text)
{
    for (EPlayMode mode : {ePM_PINGPONG, ePM_FORWARD, ePM_BACKWARD})
        if (text == ToString(mode))
            return mode;
    return ePM_NONE;
}

// ---------------------------------------------------------------- metric

void SSequenceMetric::Reset()
{
    uiImageIdx = uiNextImageIdx = 0;
    fBlend = fPosStepPerMs = 0.0f;
    uiNumSteps = uiNumImages = 0;
}

// With fewer than two images everything stays zero; IsValid is then false and Update does nothing.
void SSequenceMetric::Init(int n)
{
    Reset();
    if (n > 1) {
        uiNumImages = unsigned(n);
        fPosStepPerMs = (1.0f / float(n)) * 0.001f;
        // Equals 255 * (n - 1) + 1: three images give 511 steps, 255 for each of the two
        // transitions and one for the end.
        uiNumSteps = 255u * unsigned(n) - 254u;
    }
}

// Clamps both indices to the last image. On the last image they become equal, which Update takes
// as the sign that the end is reached.
void SSequenceMetric::SetImageIdx(unsigned i)
{
    const unsigned last = uiNumImages > 0 ? uiNumImages - 1 : 0;
    uiImageIdx = std::min(i, last);
    uiNextImageIdx = std::min(i + 1, last);
}

// Splits the position into a pair and a mix. With three images, 0.25 gives step 127, so images 0
// and 1 with a blend of 127/256; 0.5 gives step 255, so images 1 and 2 with a blend of 0.
void SSequenceMetric::Update(float pos)
{
    if (uiNumImages < 2 || uiNumSteps == 0)
        return;
    const float steps = float(uiNumSteps) * Clamp(Finite(pos, 0.0f), 0.0f, 1.0f);
    const unsigned t = std::min(unsigned(steps), uiNumSteps);
    const unsigned k = t / 255u;
    SetImageIdx(k);
    if (uiImageIdx < uiNextImageIdx) {
        // The remainder runs from 0 to 254, so the blend stays below 1 within a pair and the next
        // pair starts at 0.
        fBlend = float(t - 255u * k) / 256.0f;
    } else {
        // The end of the sequence shows the last exposure alone.
        SetImageIdx(uiNumImages - 2);
        fBlend = 1.0f;
    }
}

// ---------------------------------------------------------------- picture

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    setMouseTracking(true);
    SetBorderSize(fBORDER_SIZE);
    Reset();
}

void CSequenceImageLabel::Reset()
{
    m_bShowFileName = false;
    m_DrawRect = QRectF();
}

// Recomputes the blended picture for the current metric. The draw rectangle is set before the
// series is checked, so a later early return leaves the previous pixmap to be painted in the new
// rectangle, while an empty rectangle hides it.
void CSequenceImageLabel::Update()
{
    m_DrawRect = QRectF();
    const QRectF r = SafeContentsRect();
    int pw = 0, ph = 0;
    if (r.width() <= 0.0 || r.height() <= 0.0 || !m_pPlayer->PictureSize(pw, ph))
        return;
    const QSizeF size = Helper::MathAdjustAspect(r.size(), QSizeF(pw, ph));
    // Centres the adjusted size: a width of 600 in contents 800 wide leaves 100 on each side. The
    // maximum keeps the margins from going negative.
    m_DrawRect = QRectF(r.left() + std::max(r.width() - size.width(), 0.0) / 2.0,
                        r.top() + std::max(r.height() - size.height(), 0.0) / 2.0, size.width(), size.height());
    const int W = int(std::lround(size.width())), H = int(std::lround(size.height()));
    if (W <= 0 || H <= 0)
        return;
    // One 32-bit pixel per element, which matches the stride of 4 * W given to QImage below.
    m_Buffer.tCreate(size_t(W) * size_t(H));
    const SSequenceMetric& m = m_pPlayer->m_Metric;
    CExposureSeries* series = m_pPlayer->Series();
    if (!m.IsValid() || !series)
        return;
    const int a = int(m.uiImageIdx), b = int(m.uiNextImageIdx);
    const uint16_t* pictureA = series->GetExposureBuffer(a);
    const uint16_t* autoA = series->GetAWeightBuffer(a);
    const int16_t* manualA = series->GetMWeightBuffer(a);
    const uint16_t* pictureB = series->GetExposureBuffer(b);
    const uint16_t* autoB = series->GetAWeightBuffer(b);
    const int16_t* manualB = series->GetMWeightBuffer(b);
    // The blend needs picture, automatic and manual weights of both exposures; if one is absent
    // the old pixmap stays.
    if (!pictureA || !autoA || !manualA || !pictureB || !autoB || !manualB)
        return;
    const SPlayParam& p = m_pPlayer->m_PlayParam;
    if (VX_UI_previewSequenceBlend(pw, ph, pictureA, autoA, manualA, pictureB, m.fBlend, p.fWeightBlendRel, autoB,
                                   manualB, W, H, m_Buffer.GetData(), 1, p.bImageBlend ? 1 : 0) != 0)
        return;
    // QImage only wraps m_Buffer without copying it, so the buffer must not be resized while this
    // image is in use.
    QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), W, H, 4 * W, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The rectangle is tested again because PaintPicture also returns true for a valid pixmap with
    // an empty rectangle.
    if (PaintPicture(*this, painter, m_DrawRect) && m_bShowFileName && m_DrawRect.width() > 0.0 &&
        m_DrawRect.height() > 0.0)
        DrawFileName(painter);
}

void CSequenceImageLabel::DrawFileName(QPainter& painter)
{
    const QRect contents = ContentsRect().toRect();
    const SSequenceMetric& m = m_pPlayer->m_Metric;
    CExposureSeries* series = m_pPlayer->Series();
    if (contents.isEmpty() || !m.IsValid() || !series)
        return;
    painter.save();
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect box = contents.adjusted(16, 16, -16, -16);
    // Names the exposure that dominates the mix: a blend of 127/256 still shows the first name,
    // 128/256 the second.
    const QString name = series->GetFileName(int(m.fBlend < 0.5f ? m.uiImageIdx : m.uiNextImageIdx));
    const int flags = Qt::AlignHCenter | Qt::AlignBottom;
    painter.setPen(QColor(46, 46, 46));
    // The dark copy, one pixel down and right, has to be drawn first to act as a shadow that keeps
    // the white text readable on bright pictures.
    painter.drawText(box.translated(1, 1), flags, name);
    painter.setPen(Qt::white);
    painter.drawText(box, flags, name);
    painter.restore();
}

// Reached from this label's own enter and leave events and from the timeline's SigShowFileName.
// The early return avoids a repaint when nothing changes.
void CSequenceImageLabel::OnShowFileName(bool bState)
{
    if (bState == m_bShowFileName)
        return;
    m_bShowFileName = bState;
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

// ---------------------------------------------------------------- timeline

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorderSize(fBORDER_SIZE);
    Reset();
}

void CSequenceTimelineLabel::Reset()
{
    m_bUpdateTimeline = false;
    m_bDragging = false;
    m_DrawRect = QRectF();
}

// Runs on every player update, but normally only repaints to move the position line. The costly
// strip is rendered only when OnUpdateTimeline has asked for it.
void CSequenceTimelineLabel::Update()
{
    m_DrawRect = QRectF();
    const QRectF r = SafeContentsRect();
    // Returning here leaves m_bUpdateTimeline set, so a request made while the label has no area
    // waits for a later update.
    if (r.width() <= 0.0 || r.height() <= 0.0)
        return;
    m_DrawRect = r;
    const int W = int(std::lround(r.width())), H = int(std::lround(r.height()));
    if (W > 0 && H > 0)
        m_Buffer.tCreate(size_t(W) * size_t(H));
    if (m_bUpdateTimeline) {
        const int n = m_pPlayer->NumImages();
        CExposureSeries* series = m_pPlayer->Series();
        int pw = 0, ph = 0;
        if (n > 1 && series && W > 0 && H > 0 && m_pPlayer->PictureSize(pw, ph)) {
            // One entry per exposure, however many the series holds.
            std::vector<const uint16_t*> pictures(size_t(n), nullptr);
            for (int i = 0; i < n; ++i)
                pictures[size_t(i)] = series->GetExposureBuffer(i);
            if (VX_UI_previewSequenceTimeline(pw, ph, W, H, n, pictures.data(), m_Buffer.GetData(),
                                              m_pPlayer->m_PlayParam.bImageBlend ? 1 : 0) == 0) {
                QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), W, H, 4 * W, QImage::Format_ARGB32);
                HDRPixmapCreator creator(&image);
                setPixmap(creator.m_Pixmap);
            }
        }
        // Cleared whether or not a strip was produced, so one request leads to one attempt and not
        // to a new one on every tick.
        m_bUpdateTimeline = false;
    }
    repaint();
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (PaintPicture(*this, painter, m_DrawRect))
        DrawTimePos(painter);
}

void CSequenceTimelineLabel::DrawTimePos(QPainter& painter)
{
    const float x = GetTimelinePos();
    // A negative position is GetTimelinePos's sign for an empty rectangle.
    if (x < 0.0f)
        return;
    painter.save();
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawLine(QPointF(x, m_DrawRect.top()), QPointF(x, m_DrawRect.top() + m_DrawRect.height()));
    painter.restore();
}

// Converts the play position to a label x coordinate: 0.25 on a strip starting at 3 and 400 wide
// gives 103.
float CSequenceTimelineLabel::GetTimelinePos() const
{
    if (m_DrawRect.width() <= 0.0 || m_DrawRect.height() <= 0.0)
        return -1.0f;
    const float left = float(m_DrawRect.left()), width = float(m_DrawRect.width());
    return Clamp(m_pPlayer->m_PlayParam.fSequencePosRel * width + left, left, left + width);
}

// Inverse of GetTimelinePos: x = 203 on a strip starting at 3 and 400 wide gives 0.5. Points
// beside the strip clamp to 0 or 1, which lets a drag reach both ends.
float CSequenceTimelineLabel::GetTimelinePosRel(QPoint const& p) const
{
    if (m_DrawRect.width() <= 0.0 || m_DrawRect.height() <= 0.0)
        return 0.0f;
    return Clamp(float((p.x() - m_DrawRect.left()) / m_DrawRect.width()), 0.0f, 1.0f);
}

// The last column and row do not count as hits: a strip starting at 3 and 400 wide accepts x from
// 3 to 401.
bool CSequenceTimelineLabel::IsHitting(QPoint const& p) const
{
    const int X = int(std::lround(m_DrawRect.left())), Y = int(std::lround(m_DrawRect.top()));
    const int W = int(std::lround(m_DrawRect.width())), H = int(std::lround(m_DrawRect.height()));
    return W > 0 && H > 0 && X <= p.x() && p.x() < X + W - 1 && Y <= p.y() && p.y() < Y + H - 1;
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (IsHitting(p)) {
        // While this flag is set, Tick does not advance the position, so playback does not fight
        // the mouse.
        m_bDragging = true;
        emit SigSequencePosRel(GetTimelinePosRel(p));
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    // There is no hit test here: a drag that began on the strip continues outside it, and
    // GetTimelinePosRel limits the result.
    if (m_bDragging)
        emit SigSequencePosRel(GetTimelinePosRel(event->position().toPoint()));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

// Only marks the strip as outdated; the next Update renders it. Several requests before that cost
// a single rendering.
void CSequenceTimelineLabel::OnUpdateTimeline()
{
    zoInfo(lcViews).noquote().nospace() << "CSequenceTimelineLabel::OnUpdateTimeline:";
    m_bUpdateTimeline = true;
}

// ---------------------------------------------------------------- control rows

CSePlTopControls::CSePlTopControls(CSequencePlayer* player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    CreateControls(RowLayout(this));
}

void CSePlTopControls::CreateControls(QHBoxLayout* layout)
{
    layout->addItem(ExpandingSpacer());
    m_pImageBlendButton = new QPushButton(this);
    m_pImageBlendButton->setCheckable(true);
    m_pImageBlendButton->setChecked(false);
    m_pImageBlendButton->setFixedSize(34, 34);
    m_pImageBlendButton->setIcon(QIcon::fromTheme(QStringLiteral("SequenceEnableBlend"), QIcon()));
    m_pImageBlendButton->setToolTip(ToolTip("tooltip Sequence Player Window Enable Image Blend"));
    layout->addWidget(m_pImageBlendButton, 0, Qt::AlignHCenter);
    // Connected after the initial setChecked, so building the row cannot call the slot.
    connect(m_pImageBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    layout->addSpacing(GUI::AdjustWidth(34));
    m_pWeightBlendSlider = new GUI::CSlider(this, tr("Gewichtung"), QStringLiteral("-"), QStringLiteral("+"));
    m_pWeightBlendSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    m_pWeightBlendSlider->setFixedWidth(136);
    m_pWeightBlendSlider->SetResetValueFloat(SPlayParam::fDEFAULT_WEIGHT_BLEND_REL);
    m_pWeightBlendSlider->SetSmoothUpdate(true);
    m_pWeightBlendSlider->setToolTip(ToolTip("tooltip Sequence Player Window Weight Blend"));
    layout->addWidget(m_pWeightBlendSlider, 0, Qt::AlignHCenter);
    connect(m_pWeightBlendSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
    layout->addItem(ExpandingSpacer());
}

void CSePlTopControls::UpdateControls()
{
    const SPlayParam& p = m_pPlayer->m_PlayParam;
    {
        // Without the blocker, a changed state would emit toggled and run OnEnableImageBlend,
        // which starts another player update from inside this one.
        const QSignalBlocker block(m_pImageBlendButton);
        m_pImageBlendButton->setChecked(p.bImageBlend);
    }
    m_pWeightBlendSlider->SetValueFloat(p.fWeightBlendRel, true);
}

void CSePlTopControls::OnEnableImageBlend(bool bState)
{
    zoInfo(lcViews).noquote().nospace() << "CSePlTopControls::OnEnableImageBlend:" << int(bState);
    m_pPlayer->m_PlayParam.bImageBlend = bState;
    emit SigUpdate(true);
    // The strip is rendered with bImageBlend as well, so it must be redone. The weight blend goes
    // into the large picture alone, which is why OnWeightBlendUpdated does not ask for this.
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    zoInfo(lcViews).noquote().nospace() << "CSePlTopControls::OnWeightBlendUpdated";
    m_pPlayer->m_PlayParam.fWeightBlendRel = m_pWeightBlendSlider->GetValueFloat();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    CreateControls(RowLayout(this));
}

void CSePlBottomControls::CreateControls(QHBoxLayout* layout)
{
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(212, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()));
    m_pDefaultButton->setToolTip(ToolTip("tooltip Sequence Player Window Defaults"));
    layout->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    // The bottom row connects its buttons straight to the player's slots, unlike the top row,
    // which reports through its own signals.
    connect(m_pDefaultButton, &QPushButton::clicked, m_pPlayer, &CSequencePlayer::OnDefault);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(ToolTip("tooltip Sequence Player Window Close"));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, m_pPlayer, &CSequencePlayer::OnFinish);
}

void CSePlBottomControls::UpdateControls() { m_pDefaultButton->setEnabled(!m_pPlayer->m_PlayParam.IsDefault()); }

// ---------------------------------------------------------------- player

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the fallback gives a window of 1024 by 819, 0.8 of each side.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    m_iWindowWidth = int(float(geometry.width()) * fWINDOW_SCALE);
    m_iWindowHeight = int(float(geometry.height()) * fWINDOW_SCALE);

    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));
    setWindowOpacity(1.0);

    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CreateTimer();
    m_pTopControls = new CSePlTopControls(this);
    layout->addWidget(m_pTopControls);
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    layout->addSpacing(GUI::AdjustHeight(17));
    // The order matters beyond the layout: CreateTimeline connects to m_pImageLabel, and the
    // connection after it needs m_pTimelineLabel.
    CreateImage(layout);
    CreatePlayControls(layout);
    CreateTimeline(layout);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    layout->addSpacing(GUI::AdjustHeight(17));
    m_pBottomControls = new CSePlBottomControls(this);
    layout->addWidget(m_pBottomControls);
    // Comes last and resets only the records; the widgets are filled when the dialog is shown.
    Clear();
}

CExposureSeries* CSequencePlayer::Series() const
{
    // An existing main window decides alone: if it returns no series the result is null, and
    // sm_pSeries is not consulted.
    if (g_pHDRMainWindow)
        return g_pHDRMainWindow->ExposureSeries();
    return sm_pSeries;
}

int CSequencePlayer::NumImages() const
{
    const CExposureSeries* series = Series();
    return series ? series->Count() : 0;
}

// Gives the preview or the full size, depending on the option. With a series present, width and
// height are written even when the result is false, so callers must check the result.
bool CSequencePlayer::PictureSize(int& width, int& height) const
{
    const CExposureSeries* series = Series();
    if (!series)
        return false;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    width = preview ? series->m_iWidthPrev : series->m_iWidth;
    height = preview ? series->m_iHeightPrev : series->m_iHeight;
    return width > 0 && height > 0;
}

// A cross-fade needs a pair, so a single exposure is not enough.
bool CSequencePlayer::IsEnabled() const { return NumImages() > 1; }

// Also discards speed, mode and position, whereas Reset keeps them and only stops playback and
// empties the metric.
void CSequencePlayer::Clear()
{
    m_PlayParam.Reset();
    Reset();
}

void CSequencePlayer::Reset()
{
    m_bPlaying = false;
    m_fImageElapsed = 0.0f;
    m_Metric.Reset();
}

void CSequencePlayer::CreateTimer()
{
    m_dLastTick = 0.0;
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    m_pTimer->stop();
}

void CSequencePlayer::StartTimer()
{
    // Stamps the time before starting, so the first tick does not count the time the dialog was
    // hidden.
    m_dLastTick = VX_UI_GetActualTime();
    m_pTimer->start(int(SPlayParam::fREFRESH_INTERVAL));
}

void CSequencePlayer::StopTimer() { m_pTimer->stop(); }

void CSequencePlayer::CreateImage(QVBoxLayout* layout)
{
    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pImageLabel);
}

void CSequencePlayer::CreatePlayControls(QVBoxLayout* layout)
{
    auto* line = new QHBoxLayout;
    GUI::AdjustLayout(line);
    line->addItem(ExpandingSpacer());
    m_pModeButtonGroup = new QButtonGroup(this);
    m_pModeButtonGroup->setExclusive(true);
    // idPressed reacts to user presses only, so the setChecked calls in UpdateControls do not come
    // back as mode changes.
    connect(m_pModeButtonGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    // The index is the button id and is cast to EPlayMode in OnModeChanged, so icons, tips and
    // enum values must keep the same order.
    static const char* const kIcons[] = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    // QT_TRANSLATE_NOOP only marks the keys for extraction; the translation happens in ToolTip
    // when the button is made.
    static const char* const kTips[] = {
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode PingPong"),
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Forward"),
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Backward")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(this);
        button->setCheckable(true);
        button->setChecked(false);
        button->setFixedSize(34, 34);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kIcons[i]), QIcon()));
        button->setToolTip(ToolTip(kTips[i]));
        m_pModeButtonGroup->addButton(button, i);
        line->addWidget(button, 0, Qt::AlignLeft);
        m_pModeButtons[i] = button;
    }
    line->addSpacing(GUI::AdjustWidth(34));
    m_pPlayButton = new QPushButton(this);
    m_pPlayButton->setFixedSize(68, 34);
    m_pPlayButton->setIcon(QIcon::fromTheme(QStringLiteral("SequencePlay"), QIcon()));
    m_pPlayButton->setToolTip(ToolTip("tooltip Sequence Player Window Play Pause"));
    line->addWidget(m_pPlayButton, 0, Qt::AlignHCenter);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    line->addSpacing(GUI::AdjustWidth(34));
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), QStringLiteral("-"), QStringLiteral("+"), true);
    m_pSpeedSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
    m_pSpeedSlider->setFixedWidth(136);
    m_pSpeedSlider->SetValueVisible(false);
    m_pSpeedSlider->m_bLiveUpdate = true;
    m_pSpeedSlider->setToolTip(ToolTip("tooltip Sequence Player Window Speed"));
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    line->addWidget(m_pSpeedSlider);
    line->addItem(ExpandingSpacer());
    layout->addLayout(line);
}

void CSequencePlayer::CreateTimeline(QVBoxLayout* layout)
{
    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(m_iWindowHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pTimelineLabel);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
}

// Does nothing below two exposures, leaving the metric as it was; showEvent has emptied it by
// then.
void CSequencePlayer::InitSequence()
{
    const int n = NumImages();
    if (n <= 1)
        return;
    m_PlayParam.Init(n);
    // Needs the range just set by Init. With 5 exposures the centre of the slider stands for about
    // 0.17 of the linear range.
    m_pSpeedSlider->SetCenterValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeedDefault));
    m_Metric.Init(n);
    Update(true, true);
    // Set after Update, so the strip is rendered by the following one, which showEvent calls right
    // away.
    m_pTimelineLabel->OnUpdateTimeline();
}

void CSequencePlayer::Update(bool bUpdateControls, bool bUpdateImage)
{
    // Must run first, because the picture label reads the image pair and blend from the metric.
    m_Metric.Update(m_PlayParam.fSequencePosRel);
    if (bUpdateImage)
        m_pImageLabel->Update();
    m_pTimelineLabel->Update();
    if (bUpdateControls)
        UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    const int mode = m_PlayParam.ePlayMode;
    if (mode >= 0 && mode < 3) {
        m_pModeButtons[mode]->setChecked(true);
    } else {
        // No mode: an exclusive group would keep one button checked.
        m_pModeButtonGroup->setExclusive(false);
        // Buttons can only be unchecked by hand while the group is not exclusive; exclusivity
        // returns afterwards for the next press.
        for (QPushButton* button : m_pModeButtons)
            button->setChecked(false);
        m_pModeButtonGroup->setExclusive(true);
    }
    m_pSpeedSlider->SetValueFloat(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeed));
    m_pTopControls->UpdateControls();
    m_pBottomControls->UpdateControls();
}

bool CSequencePlayer::Tick(double dt)
{
    // The negated test turns NaN as well as a clock running backwards into a step of zero.
    if (!(dt >= 0.0))
        dt = 0.0;
    SPlayParam& p = m_PlayParam;
    if (m_bPlaying && !m_pTimelineLabel->m_bDragging) {
        // With 5 exposures, speed 2 and 10 ms this moves the position by 2 * 0.0002 * 10 = 0.004.
        // An empty metric has a step of 0, so nothing moves.
        float pos = p.fSpeed * m_Metric.fPosStepPerMs * float(dt) * p.fDir + p.fSequencePosRel;
        if (pos > 1.0f) {
            // Ping-pong turns round and the clamp below puts it on the end; the other modes start
            // again at the opposite end. The overshoot is dropped in both cases.
            if (p.ePlayMode == SPlayParam::ePM_PINGPONG)
                p.fDir = -1.0f;
            else
                pos = 0.0f;
        } else if (pos < 0.0f) {
            if (p.ePlayMode == SPlayParam::ePM_PINGPONG)
                p.fDir = 1.0f;
            else
                pos = 1.0f;
        }
        p.fSequencePosRel = Clamp(pos, 0.0f, 1.0f);
    }
    // Counts while paused or dragging too, since this is what brings a scrubbed position to the
    // picture.
    m_fImageElapsed += float(dt);
    bool image = false;
    if (m_fImageElapsed >= SPlayParam::fIMAGE_INTERVAL) {
        // Carries the remainder over: 53 ms leaves 3 for the next interval. After a stall of 200
        // ms, 150 remain and the next ticks each recompute the picture until it is used up.
        m_fImageElapsed = std::max(m_fImageElapsed - SPlayParam::fIMAGE_INTERVAL, 0.0f);
        image = true;
    }
    // The position line follows each tick, while the more expensive picture follows the slower
    // image interval.
    Update(false, image);
    return image;
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    // The difference must be taken before the stamp is renewed, or each step would be almost zero.
    const double dt = VX_UI_CalcTimeDifference(m_dLastTick);
    m_dLastTick = VX_UI_GetActualTime();
    Tick(dt);
}

void CSequencePlayer::OnUpdate(bool bUpdateControls)
{
    zoInfo(lcViews).noquote().nospace() << "CSequencePlayer::OnUpdate: " << int(bUpdateControls);
    Update(bUpdateControls, true);
}

void CSequencePlayer::OnDefault()
{
    m_PlayParam.SetDefault();
    Update(true, true);
}

// Accepting hides the dialog, and hideEvent then stops the timer.
void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnPlay()
{
    // Pausing does not stop the timer; Tick merely leaves the position alone, so scrubbing still
    // works.
    m_bPlaying = !m_bPlaying;
    if (m_bPlaying)
        m_dLastTick = VX_UI_GetActualTime();
    Update(true, true);
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    if (iButtonIdx >= 0 && iButtonIdx < 3)
        m_PlayParam.SetPlayMode(SPlayParam::EPlayMode(iButtonIdx));
    Update(true, true);
}

// The slider holds a fraction of the current range, not a speed, so its value has to be converted
// before it is stored.
void CSequencePlayer::OnSpeedUpdated()
{
    m_PlayParam.fSpeed = m_PlayParam.PercentToSpeed(m_pSpeedSlider->GetValueFloat());
    Update(true, true);
}

// Only stores the position, without an update of its own, so fast mouse moves do not each cost a
// blended picture. It is ignored while the metric has no valid pair.
void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    if (m_Metric.IsValid())
        m_PlayParam.fSequencePosRel = Clamp(Finite(fPosRel, 0.0f), 0.0f, 1.0f);
}

void CSequencePlayer::showEvent(QShowEvent* event)
{
    // Opens paused with an empty metric, but the position and settings of the last showing
    // survive. This must precede InitSequence, which fills the metric again.
    Reset();
    InitSequence();
    // Renders the strip requested by InitSequence, and also refreshes the controls when there were
    // too few exposures to initialise.
    Update(true, true);
    StartTimer();
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    StopTimer();
    GUI::CDialog::hideEvent(event);
}
