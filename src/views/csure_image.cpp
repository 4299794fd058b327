/*
 * Computes and paints the compare view and turns mouse input into movement of it. Mouse handlers
 * change the centre, drag state or mouse position and call Update, which derives the rectangles,
 * has the needed pictures rendered and repaints at most once; paintEvent then draws what is kept.
 * Rendering goes through the dialog's record, whose view fields are filled anew for each bitmap.
 * Picture, view and visible rectangles are measured from the view's corner, while frame, radar,
 * marker and zoom frame use widget coordinates; ImageDrawTranslation leads from the first to the
 * second.
 */
#include "csure_image.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "VX_settings.h"
#include "ZT_Global.h"
#include "csrcomparewindow.h"
#include "image/VX_zoom.h"
#include "views/VX_views.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace
{
constexpr int kBorder = 6;

int Round(double v) { return int(std::lround(v)); }
int RoundF(float v) { return int(std::lround(v)); }

QColor LineColor(int variant) { return QColor(QRgb(unsigned(VX_UI_GetLineColor(variant)) & 0xFFFFFFu)); }
QColor Background() { return QColor(QRgb(unsigned(VX_UI_GetBackgroundColor()) & 0xFFFFFFu)).darker(300); }
} // namespace

const QPointF CSuRe_Image::fINITIAL_PIC_CENTER_POS(0.5, 0.5);

CSuRe_Image::CSuRe_Image(CSRCompareWindow* dialog) : GUI::CBaseLabel(dialog), m_pDialog(dialog)
{
    // Moves must arrive without a pressed button too, or the zoom frame would not follow the
    // pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

CSuRe_Image::~CSuRe_Image() { Exit(); }

// ---------------------------------------------------------------- settings of the dialog

int CSuRe_Image::DisplayMode() const
{
    const int mode = m_pDialog ? int(m_pDialog->TopControls()->GetDisplayMode()) : 0;
    return mode >= 0 && mode <= 3 ? mode : 0;
}

bool CSuRe_Image::SideBySide() const { return CSuRe_TopControls::GetDisplayModeType(DisplayMode()) == 1; }
int CSuRe_Image::ZoomMode() const { return m_pDialog ? m_pDialog->TopControls()->GetZoomMode() : 0; }
int CSuRe_Image::Interpolation() const
{
    return m_pDialog && m_pDialog->TopControls()->GetInterpolationMode() == 1 ? 1 : 0;
}
int CSuRe_Image::ResultWidth() const { return m_pDialog ? m_pDialog->Data().after_width : 0; }
int CSuRe_Image::ResultHeight() const { return m_pDialog ? m_pDialog->Data().after_height : 0; }
// In side-by-side mode m_rPicture holds two pictures in a row: with a 1000 wide result it is 2000
// wide and this gives 1000.
int CSuRe_Image::SinglePictureWidth() const { return SideBySide() ? m_rPicture.width() / 2 : m_rPicture.width(); }

bool CSuRe_Image::ShowRadar() const
{
    return m_bRadarAvailable && m_pDialog && m_pDialog->TopControls()->IsRadarEnabled();
}

bool CSuRe_Image::ShowZoom() const { return m_pDialog && m_pDialog->TopControls()->IsZoomEnabled(); }

// ---------------------------------------------------------------- state

void CSuRe_Image::Init() { Reset(); }

void CSuRe_Image::Reset()
{
    m_rWidget = m_rFrame = m_rRadar = m_rRadarFrame = m_rZoomSize = m_rZoomPicture = QRect();
    m_ZoomRange = QRectF();
    m_LastMousePos = QPoint(-1, -1);
    m_PicCenter = fINITIAL_PIC_CENTER_POS;
    ResetPicTranslation();
    ResetZoom();
}

// Leaves m_PicCenter as it is, which lets a change between split and side by side return to the
// same spot.
void CSuRe_Image::ResetPicTranslation()
{
    m_rPicture = m_rPlacedPicture = m_rView = m_rVisible = m_rMarker = QRect();
    m_ViewRange = QRectF();
    m_LastDragPos = m_Translation = QPoint(0, 0);
    m_iDragState = 0;
    m_bRadarAvailable = false;
}

void CSuRe_Image::ResetZoom()
{
    m_bZoomFrameShown = false;
    m_rZoomFrame = QRect();
    m_ZoomSide = QPoint(1, 1);
    m_iZoomDivider = 0;
}

void CSuRe_Image::Exit()
{
    // A picture uses its buffer's memory: drop it before the buffer goes.
    const std::pair<QImage*, Helper::CARGB32Buffer*> pairs[] = {{&m_MainCheckerboard, &m_MainCheckerboardBuffer},
                                                                {&m_MainView, &m_MainViewBuffer},
                                                                {&m_Radar, &m_RadarBuffer},
                                                                {&m_ZoomView, &m_ZoomViewBuffer},
                                                                {&m_ZoomCheckerboard, &m_ZoomCheckerboardBuffer}};
    for (const auto& [picture, buffer] : pairs) {
        *picture = QImage();
        buffer->Destroy();
    }
}

// Serves callers that fill the memory themselves in two steps: wrap false just makes room, wrap
// true lays the picture over the data with a stride of w * 4 bytes. A buffer that is large enough
// leaves the old picture in place during the first step.
bool CSuRe_Image::WrapBuffer(Helper::CARGB32Buffer& buffer, QImage& picture, int w, int h, bool wrap)
{
    // Sizes below a pixel never reach the buffer, which would refuse them with an exception.
    if (w < 1 || h < 1)
        return false;
    // A picture uses its buffer's memory: drop it before the buffer moves.
    if (buffer.GetCapacity() < size_t(w) * size_t(h))
        picture = QImage();
    try {
        buffer.tCreate(Helper::CSize(QSize(w, h)));
    } catch (const std::exception&) {
        return false;
    }
    if (wrap)
        picture = QImage(reinterpret_cast<uchar*>(buffer.GetData()), w, h, w * 4, QImage::Format_ARGB32);
    return !wrap || !picture.isNull();
}

// ---------------------------------------------------------------- the central step

void CSuRe_Image::Update(quint32 flags)
{
    bool repaintNow = (flags & eUPDATE_REPAINT) != 0;

    m_rWidget = QRect(0, 0, width(), height());
    m_rFrame = m_rWidget.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const int zw = RoundF(float(m_rWidget.width() - 12) * 0.2f);
    const int zh = RoundF(float(m_rFrame.height()) * 0.2f);
    m_rZoomSize = QRect(0, 0, zw, zh);

    if (flags & eUPDATE_CHECKERBOARD) {
        CreateCheckerboard(m_rFrame, 60, m_MainCheckerboardBuffer, m_MainCheckerboard);
        CreateCheckerboard(m_rZoomSize, 45, m_ZoomCheckerboardBuffer, m_ZoomCheckerboard);
    }
    if (flags & eUPDATE_TRANSLATION) {
        // Without eUPDATE_START_CENTER the last centre is taken over. It is stored as a fraction
        // of one picture, so it holds for both layouts.
        QPointF centre = m_PicCenter;
        if ((flags & eUPDATE_START_CENTER) && m_pDialog)
            centre = QPointF(m_pDialog->Data().center_x, m_pDialog->Data().center_y);
        InitPicTranslation(centre);
    }
    if (flags & eUPDATE_RESET_ZOOM)
        ResetZoom();

    const int W = ResultWidth(), H = ResultHeight();
    if (m_rFrame.isValid() && W > 0 && H > 0) {
        const QSize box(Round(m_rFrame.width() / 4.0), Round(m_rFrame.height() / 4.0));
        const QSize radar = Helper::MathAdjustAspect(box, QSize(W, H));
        const int top = m_rFrame.bottom() - m_rFrame.top() - 29 - radar.height();
        int left = 0;
        const int mode = DisplayMode();
        // Modes 1 and 3 have the source on the left. The radar goes to the source's side, leaving
        // the result free.
        if (mode == 1 || mode == 3)
            left = 42;
        else
            left = m_rFrame.right() - m_rFrame.left() - 29 - radar.width();
        m_rRadar = QRect(QPoint(left, top), radar);
        m_rRadarFrame = m_rRadar.adjusted(-kBorder, -kBorder, kBorder, kBorder);
        if ((flags & eUPDATE_RADAR) && UpdateRadarImage())
            repaintNow = true;
    }

    if (m_rPicture.isValid() && m_rView.isValid()) {
        // Order matters: UpdateImage and ViewRange both use m_rVisible, which must match the
        // translation applied here.
        m_rPlacedPicture = m_rPicture.translated(m_Translation);
        m_rVisible = m_rPlacedPicture & m_rView;
        if ((flags & eUPDATE_IMAGE) && UpdateImage())
            repaintNow = true;
        // Checks both ends of the allowed travel for the smallest share of the picture in view;
        // from 0.95 on no radar is offered. A side shown in full doesn't reach 1, as the range
        // ends on the last pixel: 1000 pixels give 0.999.
        const auto [lo, hi] = PicTranslationLimit();
        const QRectF a = ViewRange(m_rPicture.translated(lo), false);
        const QRectF b = ViewRange(m_rPicture.translated(hi), false);
        const float smallest = float(std::min({a.width(), a.height(), b.width(), b.height()}));
        m_bRadarAvailable = smallest < 0.95f;
    }

    // Comes after the image step, whose m_rVisible and m_ViewRange it uses. UpdateZoom also
    // returns true when it has just hidden a frame, so that the repaint removes it.
    if ((flags & eUPDATE_ZOOM) && UpdateZoom(m_LastMousePos) && UpdateZoomImage())
        repaintNow = true;
    if (repaintNow)
        repaint();
}

// ---------------------------------------------------------------- geometry

void CSuRe_Image::InitPicTranslation(const QPointF& centre)
{
    ResetPicTranslation();
    const int W = ResultWidth(), H = ResultHeight();
    if (!m_rFrame.isValid() || W < 0 || H < 0)
        return;
    m_rPicture = SideBySide() ? QRect(0, 0, 2 * W, H) : QRect(0, 0, W, H);
    // The view may be twice as wide as the result even in split mode. With W = 500 and a wide
    // frame it is 1000, and the picture can slide from wholly left of the middle to wholly right
    // of it.
    m_rView = QRect(0, 0, std::min(2 * W, m_rFrame.width()), std::min(H, m_rFrame.height()));
    SetPicCenterPos(centre);
}

// Returns the lowest and highest translation. For a view of 1200 and W = 1000, side by side gives
// 600 - 1000 = -400 up to 0, so each half stays filled; split gives -400 up to 600, so either edge
// can reach the middle. The view is at most 2 * W by H, which keeps low <= high as std::clamp
// requires.
std::pair<QPoint, QPoint> CSuRe_Image::PicTranslationLimit() const
{
    if (!m_rPicture.isValid() || !m_rView.isValid())
        return {QPoint(0, 0), QPoint(0, 0)};
    const int hw = m_rView.width() / 2;
    const int PW = m_rPicture.width(), PH = m_rPicture.height();
    if (SideBySide())
        return {QPoint(hw - PW / 2, m_rView.height() - PH), QPoint(0, 0)};
    return {QPoint(hw - PW, m_rView.height() - PH), QPoint(hw, 0)};
}

// Stores the translation only; the caller has to run Update to move the placed and visible
// rectangles along.
void CSuRe_Image::CommitPicTranslation(const QPoint& p)
{
    const auto [lo, hi] = PicTranslationLimit();
    m_Translation = QPoint(std::clamp(p.x(), lo.x(), hi.x()), std::clamp(p.y(), lo.y(), hi.y()));
}

// c is a fraction of one picture. The pixel it names is moved to the middle of the view, or of its
// left half when side by side, where hx is a quarter of the width.
void CSuRe_Image::SetPicCenterPos(const QPointF& c)
{
    const int PW1 = SinglePictureWidth(), PH = m_rPicture.height();
    const int hx = SideBySide() ? m_rView.width() / 4 : m_rView.width() / 2;
    const int hy = m_rView.height() / 2;
    if (!m_rPicture.isValid() || PW1 <= 0 || PH <= 0 || (hx == 0 && hy == 0))
        return;
    const QPoint p(std::clamp(Round(PW1 * c.x()), 0, PW1 - 1), std::clamp(Round(PH * c.y()), 0, PH - 1));
    CommitPicTranslation(QPoint(hx - p.x(), hy - p.y()));
    // Reads back the centre really reached after limiting. Side by side with W = 1000 and a view
    // of 1200, c.x = 0.1 asks for 300 - 100 = 200, is held at 0, and q.x = 300 stores 0.3. Storing
    // c itself would let drags pile up beyond the edge.
    const QPoint q(std::clamp(hx - m_Translation.x(), 0, PW1 - 1), std::clamp(hy - m_Translation.y(), 0, PH - 1));
    m_PicCenter = QPointF(double(q.x()) / PW1, double(q.y()) / PH);
}

void CSuRe_Image::SetDragPicTranslation(const QPoint& pos)
{
    // Last minus current, since pulling the picture right moves the centre left: 10 pixels on a
    // 1000 wide picture take 0.01 off it.
    const QPoint d = m_LastDragPos - pos;
    m_LastDragPos = pos;
    const int PW1 = SinglePictureWidth(), PH = m_rPicture.height();
    if (d.isNull() || !m_rPicture.isValid() || PW1 <= 0 || PH <= 0)
        return;
    SetPicCenterPos(m_PicCenter + QPointF(double(d.x()) / PW1, double(d.y()) / PH));
}

void CSuRe_Image::SetRadarPicTranslation(const QPoint& pos)
{
    if (!m_rRadar.isValid())
        return;
    // Radar left 42, width 300 and x = 192 give 0.5. A drag may leave the radar; values outside 0
    // to 1 are limited in SetPicCenterPos.
    SetPicCenterPos(QPointF(double(pos.x() - m_rRadar.left()) / m_rRadar.width(),
                            double(pos.y() - m_rRadar.top()) / m_rRadar.height()));
}

QPoint CSuRe_Image::ImageDrawTranslation() const
{
    return QPoint(std::max(0, (m_rFrame.width() - m_rView.width()) / 2 + kBorder),
                  std::max(0, (m_rFrame.height() - m_rView.height()) / 2 + kBorder));
}

QRectF CSuRe_Image::ViewRange(const QRect& r, bool inclusive) const
{
    // Gives the part of r in view as fractions of m_rPicture, both halves together when side by
    // side. Inclusive puts the far edge behind the last pixel, otherwise on it: width 1000,
    // r.left() = -200 and 600 visible give x 0.2 and a width of 0.6 or 0.599. The extent comes
    // from m_rVisible, not from r.
    const int PW = m_rPicture.width(), PH = m_rPicture.height();
    if (PW <= 0 || PH <= 0)
        return QRectF();
    const int k = inclusive ? 0 : -1;
    const int top = std::clamp(-std::min(r.top(), 0), 0, std::max(0, PH + k));
    const int left = std::clamp(-std::min(r.left(), 0), 0, std::max(0, PW + k));
    const int bottom = std::clamp(m_rVisible.height() + k + top, 0, std::max(0, PH + k));
    const int right = std::clamp(m_rVisible.width() + k + left, 0, std::max(0, PW + k));
    const double x = std::clamp(double(left) / PW, 0.0, 1.0);
    const double y = std::clamp(double(top) / PH, 0.0, 1.0);
    const double x1 = std::clamp(double(right) / PW, 0.0, 1.0);
    const double y1 = std::clamp(double(bottom) / PH, 0.0, 1.0);
    return QRectF(x, y, x1 - x, y1 - y);
}

bool CSuRe_Image::HideZoomFrame()
{
    // Tells whether a frame was there, so callers repaint just when something disappears.
    const bool shown = m_bZoomFrameShown;
    m_bZoomFrameShown = false;
    return shown;
}

bool CSuRe_Image::IsHittingMainFrame(const QPoint& p) const
{
    return m_rFrame.isValid() && m_rFrame.adjusted(1, 1, -1, -1).contains(p);
}

bool CSuRe_Image::IsHittingImage(const QPoint& p) const
{
    return m_rVisible.isValid() && m_rVisible.translated(ImageDrawTranslation()).adjusted(1, 1, -1, -1).contains(p);
}

bool CSuRe_Image::IsHittingRadar(const QPoint& p) const
{
    return m_rRadarFrame.isValid() && m_rRadarFrame.adjusted(1, 1, -1, -1).contains(p);
}

bool CSuRe_Image::IsHittingRadarImage(const QPoint& p) const
{
    return m_rRadar.isValid() && m_rRadar.adjusted(1, 1, -1, -1).contains(p);
}

// ---------------------------------------------------------------- pictures

bool CSuRe_Image::UpdateImage()
{
    if (!m_rView.isValid() || !m_rVisible.isValid() || !m_rPicture.isValid() || !m_pDialog)
        return false;
    const int PW = m_rPicture.width();
    // Column of the view's middle inside the rendered bitmap, which begins at m_rVisible: view 0
    // to 999 and visible from 200 give 499 - 200 = 299.
    const int divider = std::clamp((m_rView.left() + m_rView.right()) / 2 - m_rVisible.left(), 0, PW - 1);
    m_ViewRange = ViewRange(m_rPlacedPicture, false);
    const int u = SideBySide() ? 2 : 1;

    const QRectF r = ViewRange(m_rPlacedPicture, true);
    if (m_rRadar.isValid()) {
        // The width takes no factor u, since half the view shows each picture. Side by side, W =
        // 1000, view 1200 moved by -400, radar 300 wide: r.x() is 0.2 and r.width() 0.6, so the
        // marker starts at 0.2 * 2 * 300 = 120 and is 180 wide, ending at the radar's right edge.
        const int mw = Round(m_rRadar.width() * r.width()), mh = Round(m_rRadar.height() * r.height());
        const int ox = std::clamp(Round(m_rRadar.width() * r.x() * u), 0, std::max(0, m_rRadar.width() - mw));
        const int oy = std::clamp(Round(m_rRadar.height() * r.y()), 0, std::max(0, m_rRadar.height() - mh));
        m_rMarker = QRect(m_rRadar.left() + ox, m_rRadar.top() + oy, mw, mh);
    }

    return RenderBitmap(m_MainViewBuffer, m_MainView, m_rVisible.size(), divider,
                        QRectF(u * m_ViewRange.x(), m_ViewRange.y(), u * m_ViewRange.width(), m_ViewRange.height()));
}

// Shared by main view and zoom. range is in fractions of one picture's size; divider is a column
// of the target bitmap. The view fields in the dialog's record are overwritten each time, so
// nothing may rely on them between calls.
bool CSuRe_Image::RenderBitmap(Helper::CARGB32Buffer& buffer, QImage& picture, const QSize& size, int divider,
                               const QRectF& range)
{
    // The old picture stays when anything fails: the view keeps showing it.
    if (!m_pDialog || !WrapBuffer(buffer, picture, size.width(), size.height(), false))
        return false;
    VX_SRCOMPARE_DATA& d = m_pDialog->Data();
    d.view = buffer.GetData();
    d.view_width = size.width();
    d.view_height = size.height();
    d.divider = divider;
    d.view_top = float(range.y());
    d.view_left = float(range.x());
    d.view_bottom = float(range.y() + range.height());
    d.view_right = float(range.x() + range.width());
    d.compare_mode = DisplayMode();
    d.bilinear = Interpolation();
    if (VX_UI_CalcSRCompareViewBitmap(&d) != 0)
        return false;
    return WrapBuffer(buffer, picture, size.width(), size.height(), true);
}

bool CSuRe_Image::UpdateRadarImage()
{
    const int W = ResultWidth(), H = ResultHeight();
    const uint16_t* result = m_pDialog ? m_pDialog->Data().after : nullptr;
    if (!m_rRadar.isValid() || !result || W < 1 || H < 1)
        return false;
    const int rw = m_rRadar.width(), rh = m_rRadar.height();
    std::vector<uint16_t> scaled;
    try {
        // Three 16-bit values per pixel; a failed allocation leaves the old radar picture in
        // place.
        scaled.resize(size_t(rw) * size_t(rh) * 3);
    } catch (const std::bad_alloc&) {
        return false;
    }
    VX_MT_zoomPreviewPicture(result, scaled.data(), float(rw), float(rh), float(rw), float(W), float(H), 0.0f, 0.0f,
                             float(W), float(H));
    m_Radar = QImage();
    if (!WrapBuffer(m_RadarBuffer, m_Radar, rw, rh, false))
        return false;
    VX_UI_ConvertRGB48toARGB8888(rw, rh, scaled.data(), m_RadarBuffer.GetData());
    return WrapBuffer(m_RadarBuffer, m_Radar, rw, rh, true);
}

// Places the zoom frame and picks the source window it magnifies three times. The frame is marked
// hidden first and shown again at the very end, so the early return leaves it off and reports
// whether there is one to wipe out.
bool CSuRe_Image::UpdateZoom(const QPoint& pos)
{
    const bool wasShown = HideZoomFrame();
    const int W = ResultWidth(), H = ResultHeight();
    if (!m_rWidget.isValid() || !m_rZoomSize.isValid() || !IsHittingImage(pos) ||
        (ShowRadar() && IsHittingRadarImage(pos)) || W < 1 || H < 1)
        return wasShown;
    const QPoint t = ImageDrawTranslation();
    const int vl = m_rVisible.left() + t.x();
    const int zw = m_rZoomSize.width(), zh = m_rZoomSize.height();
    const bool split = !SideBySide();

    int m = 1, xo = 0, e = 0;
    // Side by side the pointer's column is counted from the half it is in. A margin of s on each
    // side widens the allowed span from W to W + 2 * s.
    if (!split) {
        const int s = zw / 12;
        const int c = (m_rWidget.left() + m_rWidget.right()) / 2;
        xo = (pos.x() >= c ? c - vl : 0) - s;
        e = 2 * s;
        m = 2;
    }
    // Picture pixel at the upper left of the visible part. m_ViewRange.x() refers to the doubled
    // width when side by side, hence m.
    const int cy = Round(H * m_ViewRange.y());
    const int cx = Round(double(m) * W * m_ViewRange.x());
    const int zh3 = Round(zh / 3.0), zw3 = Round(zw / 3.0);
    const int zh6 = int(std::floor(zh3 / 2.0 + 0.5)), zw6 = int(std::floor(zw3 / 2.0 + 0.5));

    int sy = pos.y() - t.y() - zh6 - m_rVisible.top() + cy;
    // Puts the pointer in the middle of the window; zw = 200 makes it 67 wide, half 34. Split, x =
    // 706, image drawn from 106, cx = 200: the pointer is on pixel 800 and sx = 766.
    int sx = pos.x() - zw6 - vl + cx - xo;
    const int L = W + e;
    int n = std::min(zh3, H);
    int w = std::min(zw3, L);
    int sxe = sx - 1 + zw3;
    int px = 0;
    // Past the left edge a split zoom gets narrower and is pushed right by three pixels per
    // missing column, so the pixel under the pointer stays put: sx = -10 with zw3 = 67 gives w =
    // 57 and px = 30. Side by side the window keeps its width and slides back inside.
    if (sx < 0) {
        if (split) {
            w = std::min(zw3 + sx, L);
            px = -3 * sx;
        }
        sxe = w - 1;
        sx = 0;
    }
    if (L < sxe) {
        if (split)
            w = std::min(zw3 - (sxe - L), L);
        sx = L - w;
        sxe = w - 1 + sx;
    }
    int sye = sy - 1 + zh3;
    int py = 0;
    if (sy < 0) {
        n = std::min(zh3 + sy, H);
        py = -3 * sy;
        sye = n - 1;
        sy = 0;
    }
    if (H < sye) {
        n = std::min(zh3 - (sye - H), H);
        sy = H - n;
        sye = n - 1 + sy;
    }
    m_rZoomPicture = QRect(0, 0, Round(3.0 * w), Round(3.0 * n));
    if (split) {
        m_iZoomDivider = (m_rZoomSize.left() + m_rZoomSize.right()) / 2 - px;
    } else {
        if (m_rZoomPicture.width() < zw)
            px = (zw - m_rZoomPicture.width()) / 2;
        m_iZoomDivider = m_rZoomPicture.width() / 2;
    }
    const float fsx = float(sx) / float(W), fsy = float(sy) / float(H);
    m_ZoomRange = QRectF(fsx, fsy, float(sxe) / float(W) - fsx, float(sye) / float(H) - fsy);

    int ox = 0, oy = 0;
    if (ZoomMode() == 0) {
        // Centred on the pointer: zw = 200 gives -(212 / 2) = -106, half the frame's outer width.
        ox = -((zw - 1 + 13) / 2);
        oy = -((zh - 1 + 13) / 2);
    } else if (ZoomMode() == 1) {
        // side is 1 for right or below and -1 for left or above. It changes when the room there
        // runs out, so the frame doesn't hop about while there is enough.
        auto flip = [](int& side, int before, int after, int need) {
            if (side == -1 && before < need)
                side = 1;
            else if (side == 1 && after < need)
                side = -1;
        };
        int sideX = m_ZoomSide.x(), sideY = m_ZoomSide.y();
        flip(sideX, pos.x() - m_rWidget.left(), m_rWidget.right() - pos.x(), zw - 1 + 63);
        flip(sideY, pos.y() - m_rWidget.top(), m_rWidget.bottom() - pos.y(), zh - 1 + 63);
        m_ZoomSide = QPoint(sideX, sideY);
        // Keeps 20 pixels to the pointer. On the left with zw = 200 that is -20 - 212 = -232, and
        // the frame's last column falls at -21.
        ox = 20 * sideX - (sideX == -1 ? zw - 1 + 13 : 0);
        oy = 20 * sideY - (sideY == -1 ? zh - 1 + 13 : 0);
    }
    // Corners are inclusive, so + 11 makes the frame zw + 12 wide, a border of 6 on both sides.
    // m_rZoomPicture leaves that border out and paintEvent adds it.
    m_rZoomFrame = QRect(QPoint(pos.x() + ox, pos.y() + oy), QPoint(pos.x() + ox + zw + 11, pos.y() + oy + zh + 11));
    m_rZoomPicture.translate(pos.x() + ox + px, pos.y() + oy + py);
    m_bZoomFrameShown = true;
    return true;
}

bool CSuRe_Image::UpdateZoomImage()
{
    if (!m_rZoomSize.isValid() || !m_rZoomPicture.isValid())
        return false;
    return RenderBitmap(m_ZoomViewBuffer, m_ZoomView, m_rZoomPicture.size(), m_iZoomDivider, m_ZoomRange);
}

bool CSuRe_Image::CreateCheckerboard(const QRect& rect, int percent, Helper::CARGB32Buffer& buffer, QImage& picture)
{
    if (!rect.isValid())
        return false;
    picture = QImage();
    if (!WrapBuffer(buffer, picture, rect.width(), rect.height(), true))
        return false;
    buffer.ClrData();
    const QColor background(QRgb(unsigned(VX_UI_GetCheckerBoardColor(percent - 10)) & 0xFFFFFFu));
    const QColor cell(QRgb(unsigned(VX_UI_GetCheckerBoardColor(percent)) & 0xFFFFFFu));
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(picture.rect(), background);
    // Even rows start at 10, odd rows at 0, each with a cell every 20 pixels, which gives the
    // alternating pattern.
    for (int v = 0; 10 * v < picture.height(); ++v)
        for (int x = (v % 2 == 0) ? 10 : 0; x < picture.width(); x += 20)
            painter.fillRect(QRect(x, 10 * v, 10, 10), cell);
    return true;
}

void CSuRe_Image::DrawSeparator(QPainter& painter, const QRect& r)
{
    if (!r.isValid())
        return;
    const int x = r.left() + r.width() / 2;
    const QLine line(x, r.top(), x, r.bottom() + 1);
    painter.setPen(QPen(LineColor(1), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(LineColor(2), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

// ---------------------------------------------------------------- painting and mouse

void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor bg = Background();
    if (m_rWidget.isValid())
        painter.fillRect(m_rWidget, bg);
    if (!m_MainCheckerboard.isNull() && m_rFrame.isValid())
        painter.drawImage(m_rFrame, m_MainCheckerboard);
    if (m_rVisible.isValid() && m_rWidget.isValid() && !m_MainView.isNull()) {
        const QPoint t = ImageDrawTranslation();
        painter.drawImage(QPoint(m_rVisible.left() + t.x(), m_rVisible.top() + t.y()), m_MainView);
        DrawSeparator(painter, m_rWidget);
        GUI::DrawRectangle(painter, m_rWidget, Qt::gray, Qt::darkGray);
    }
    if (m_rRadar.isValid() && m_rMarker.isValid() && !m_Radar.isNull() && ShowRadar()) {
        painter.fillRect(m_rRadarFrame, bg);
        painter.drawImage(m_rRadar, m_Radar);
        // Multiplying by 128 / 255 halves the brightness outside the marker, whose area is cut
        // from the clip region. Mode and clip are put back afterwards, or the outlines and the
        // zoom would be darkened and clipped as well.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setClipRegion(QRegion(m_rRadarFrame).subtracted(QRegion(m_rMarker)));
        painter.fillRect(m_rRadarFrame, QColor(128, 128, 128));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipping(false);
        GUI::DrawRectangle(painter, m_rMarker, Qt::white);
        GUI::DrawRectangle(painter, m_rRadarFrame, Qt::gray, Qt::darkGray);
    }
    if (m_rZoomFrame.isValid() && m_rZoomPicture.isValid() && !m_ZoomView.isNull() && ShowZoom() && m_bZoomFrameShown &&
        m_iDragState == 0) {
        // The picture may stick out of the frame's inside: 67 source columns make 201 pixels for
        // zw = 200.
        painter.setClipRect(m_rZoomFrame);
        painter.fillRect(m_rZoomFrame, bg);
        if (!m_ZoomCheckerboard.isNull())
            painter.drawImage(m_rZoomFrame.adjusted(kBorder, kBorder, -kBorder, -kBorder), m_ZoomCheckerboard);
        painter.drawImage(QPoint(m_rZoomPicture.left() + kBorder, m_rZoomPicture.top() + kBorder), m_ZoomView);
        DrawSeparator(painter, m_rZoomFrame);
        GUI::DrawRectangle(painter, m_rZoomFrame, Qt::gray, Qt::darkGray);
        painter.setClipping(false);
    }
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_LastMousePos = pos;
    if (IsHittingMainFrame(pos)) {
        // The radar lies over the image and wins. A press on its rim does nothing, instead of
        // dragging the image below.
        if (ShowRadar() && IsHittingRadar(pos)) {
            if (IsHittingRadarImage(pos)) {
                SetRadarPicTranslation(pos);
                Update(eUPDATE_IMAGE);
                m_iDragState = 2;
            }
        } else if (IsHittingImage(pos)) {
            m_LastDragPos = pos;
            m_iDragState = 1;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_LastMousePos = pos;
    quint32 flags = 0;
    if (m_iDragState == 1) {
        SetDragPicTranslation(pos);
        flags |= eUPDATE_IMAGE;
    } else if (m_iDragState == 2) {
        SetRadarPicTranslation(pos);
        flags |= eUPDATE_IMAGE;
    }
    if (ShowZoom() && m_iDragState == 0)
        flags |= eUPDATE_ZOOM;
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastMousePos = event->position().toPoint();
    quint32 flags = 0;
    if (m_iDragState != 0) {
        // Ends the drag before Update, because painting shows the zoom frame only in state 0.
        m_iDragState = 0;
        flags |= eUPDATE_IMAGE;
    }
    if (ShowZoom())
        flags |= eUPDATE_ZOOM;
    Update(flags);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_LastMousePos = pos;
    if (IsHittingMainFrame(pos) && !(ShowRadar() && IsHittingRadar(pos))) {
        SetPicCenterPos(QPointF(0.5, 0.5));
        Update(eUPDATE_IMAGE);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent* event)
{
    zoInfo(lcViews).noquote().nospace() << "CSuRe_Image::leaveEvent()";
    // Hides the frame, then repaints if there was one; no picture has to be rendered for that.
    if (ShowZoom() && HideZoomFrame())
        Update(eUPDATE_REPAINT);
    GUI::CBaseLabel::leaveEvent(event);
}
