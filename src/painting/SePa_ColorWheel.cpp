/*
 * Draws a hue and whiteness disc and lets the user pick a colour from it with the mouse. The page
 * sizes the disc to a square; a resize or show of the disc label brings its two cached images,
 * smooth and grating, up to date and then searches the active one for the current colour to place
 * the marker. A press on the disc sends the pixel's colour to the page, which adds the colour id
 * given to Init, forwards both and asks to be closed. Hovering sets the application's override
 * cursor, which is put back when the pointer leaves the disc or a colour is picked.
 */
#include "SePa_ColorWheel.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "SePa_BufferContainer.h"
#include "ZT_Global.h"
#include "hdrcursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>

namespace
{
// Bitmap cursors share one shape value, so their pixmap cache keys decide; equal pixels in
// separate pixmaps count as different, which costs no more than a redundant cursor change.
bool SameCursor(QCursor const& a, QCursor const& b)
{
    if (a.shape() != b.shape())
        return false;
    return a.shape() != Qt::BitmapCursor || a.pixmap().cacheKey() == b.pixmap().cacheKey();
}
} // namespace

// ---------------------------------------------------------------- the disc

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* pWheel) : GUI::iCBaseLabel(pWheel), m_pWheel(pWheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Move events are needed without a pressed button, because m_bHovering is set from them and a
    // press is ignored while it is false.
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
}

void CSePa_ColorWheelLabel::EnableMode(EMode eMode)
{
    const int index = eMode == eMODE_GRATING ? 1 : 0;
    if (index == m_iImageIdx)
        return;
    m_iImageIdx = index;
    CreateImagesSafely();
    update();
}

// Blends the two hues, normalises the result and only then mixes in white. With fWhite 1 the
// result is white whatever the hue, which is why the disc's centre has a single colour.
void CSePa_ColorWheelLabel::SetPixel(QRgb* pPixel, QColor const& colA, QColor const& colB, QColor const& colWhite,
                                     float fHue, float fWhite)
{
    QColor c = Helper::MathLerp<QColor>(colA, colB, fHue);
    c = Helper::MathNormalizeColorMax(c);
    c = Helper::MathLerp<QColor>(c, colWhite, fWhite);
    *pPixel = c.rgba();
}

void CSePa_ColorWheelLabel::DrawImage(int i, int iSide)
{
    m_aBuffer[i].tCreate(Helper::CSize(iSide, iSide));
    // Alpha 0 marks pixels outside the disc; hit testing and the marker search both depend on it.
    std::memset(m_aBuffer[i].GetData(), 0, std::size_t(iSide) * std::size_t(iSide) * sizeof(unsigned int));
    // The QImage wraps the buffer without copying, at 4 bytes per pixel, so m_aBuffer[i] must stay
    // allocated as long as the image is used.
    m_aImage[i] =
        QImage(reinterpret_cast<uchar*>(m_aBuffer[i].GetData()), iSide, iSide, 4 * iSide, QImage::Format_ARGB32);
    m_aiSide[i] = iSide;
    // Below a side of 32 the radius is negative, for example 31 / 2 - 16 = -1, and the image stays
    // fully transparent.
    if (m_iRadius < 0)
        return;
    static const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
    const bool grating = i == 1;
    const QPointF centre(m_Centre);
    const float radius = float(m_iRadius);
    auto* pixels = reinterpret_cast<QRgb*>(m_aBuffer[i].GetData());
    // Every pixel is its own: row bands run on the thread pool.
    SePa_Detail::ForRowBands(iSide, std::size_t(iSide) * 8, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            QRgb* row = pixels + std::size_t(y) * std::size_t(iSide);
            for (int x = 0; x < iSide; ++x) {
                const QPointF p(x, y);
                // Whiteness falls from 1 at the centre to 0 at the rim and is negative outside.
                float w = 1.0f - Helper::MathDist(centre, p) / radius;
                // The negated test also skips NaN: a side of 32 gives radius 0, and the centre
                // pixel then computes 0 / 0.
                if (!(w >= 0.0f))
                    continue;
                // Steps whiteness to multiples of 0.2: 0.5 gives trunc(2.75) / 5 = 0.4, and
                // everything from about 0.91 up becomes pure white.
                if (grating)
                    w = std::trunc(5.5f * w) / 5.0f;
                float a = Helper::MathNormalizeAngleDeg(Helper::MathAngle(centre, p) - 90.0f);
                if (grating)
                    a = float(Helper::MathQuantise<int>(int(std::trunc(a)), 12));
                // Three sectors of 120 degrees run red to blue, blue to green and green to red;
                // 180 degrees gives h = 1.5, halfway from blue to green.
                const float h = a / 120.0f;
                if (h < 1.0f)
                    SetPixel(row + x, red, blue, white, h, w);
                else if (h < 2.0f)
                    SetPixel(row + x, blue, green, white, h - 1.0f, w);
                else
                    SetPixel(row + x, green, red, white, h - 2.0f, w);
            }
        }
    });
}

// Redraws the image of either mode when the side has changed or the image is missing, so a mode
// switch at the same size needs no redraw. Throws for an empty widget, so it is called through
// CreateImagesSafely.
void CSePa_ColorWheelLabel::CreateImages()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::CreateImage()";
    const int side = std::min(width(), height());
    if (side < 1)
        throw Helper::CExceptionInvalidParameter();
    // Radius and centre must be set before DrawImage reads them; a 400 x 400 label gives radius
    // 184 and centre (200, 200).
    m_iRadius = side / 2 - 16;
    m_Centre = QPoint(width() / 2, height() / 2);
    for (int i = 0; i < 2; ++i)
        if (m_aiSide[i] != side || m_aImage[i].isNull())
            DrawImage(i, side);
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::CreateImagesSafely()
{
    // Reached from event handlers, which Qt does not allow exceptions to leave.
    try {
        CreateImages();
    } catch (std::exception const& e) {
        zoWarning(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::CreateImages() -> " << e.what();
        for (int i = 0; i < 2; ++i) {
            m_aImage[i] = QImage();
            // A side of 0 never matches a usable one, so the next call redraws.
            m_aiSide[i] = 0;
        }
        m_MarkerPos = QPoint(0, 0);
        m_iRadius = 0;
    }
}

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    // (0, 0) stands for no marker, and paintEvent skips it; the early returns below leave it that
    // way, as for black.
    m_MarkerPos = QPoint(0, 0);
    QColor colour = m_pWheel ? m_pWheel->GetCurrentColor() : QColor(0, 0, 0, 0);
    if (colour.red() <= 0 && colour.green() <= 0 && colour.blue() <= 0)
        return;
    if (!IsImageIdxValid())
        return;
    if (m_iImageIdx == 1)
        colour = Helper::MathNormalizeColorMax(colour);
    QImage const& image = m_aImage[m_iImageIdx];
    if (image.isNull())
        return;
    int best = INT_MAX;
    long long count = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto const* row = reinterpret_cast<QRgb const*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = row[x];
            if (qAlpha(p) <= 0)
                continue;
            // Distance is the sum of the channel differences: (250, 10, 0) against (255, 0, 0)
            // gives 5 + 10 + 0 = 15.
            const int d = std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
                          std::abs(qBlue(p) - colour.blue());
            // A closer pixel restarts the totals and then counts itself in the next test.
            // Averaging the ties puts the marker in the middle of a flat grating patch: columns
            // 10, 11 and 12 give 11.
            if (d < best) {
                best = d;
                count = 0;
                sumX = sumY = 0;
            }
            if (d == best) {
                ++count;
                sumX += x;
                sumY += y;
            }
        }
    }
    if (count == 0)
        return;
    m_MarkerPos = QPoint(Helper::MathRound(float(double(sumX) / double(count))),
                         Helper::MathRound(float(double(sumY) / double(count))));
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: " << best;
}

QColor CSePa_ColorWheelLabel::GetColor(QPoint const& pos) const
{
    if (!IsImageIdxValid())
        return QColor(0, 0, 0, 0);
    QImage const& image = m_aImage[m_iImageIdx];
    if (image.isNull() || !image.valid(pos))
        return QColor(0, 0, 0, 0);
    return QColor::fromRgba(image.pixel(pos));
}

bool CSePa_ColorWheelLabel::IsHittingImage(QPoint const& pos) const { return GetColor(pos).alpha() > 0; }

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (IsImageIdxValid() && !m_aImage[m_iImageIdx].isNull())
        painter.drawImage(QPoint(0, 0), m_aImage[m_iImageIdx]);
    if (m_MarkerPos != QPoint(0, 0)) {
        painter.setPen(Qt::white);
        GUI::DrawShadowedCross2(painter, QPointF(m_MarkerPos), 16.0f, -1);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* e)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::resizeEvent()";
    CreateImagesSafely();
    GUI::iCBaseLabel::resizeEvent(e);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent* e)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::showEvent()";
    CreateImagesSafely();
    GUI::iCBaseLabel::showEvent(e);
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent* e)
{
    m_bHovering = IsHittingImage(e->position().toPoint());
    UpdateCursor();
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent*)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::leaveEvent()";
    m_bHovering = false;
    UpdateCursor();
}

// The hover flag comes from the last move, so a second press without moving is ignored. The button
// is not checked, so any one picks.
void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* e)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::mousePressEvent()";
    const QPoint pos = e->position().toPoint();
    if (!m_bHovering || !IsImageIdxValid())
        return;
    QImage const& image = m_aImage[m_iImageIdx];
    if (image.isNull() || !image.valid(pos))
        return;
    // The cursor goes back before the page closes under it.
    m_bHovering = false;
    UpdateCursor();
    emit SigColorSelect(QColor(image.pixel(pos)));
}

void CSePa_ColorWheelLabel::UpdateCursor()
{
    if (m_bHovering) {
        SetCursor(HDRCursor::Pipette);
    } else if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored.";
    }
}

// Pushes an override only when none is active and otherwise replaces the top one, so repeated
// moves don't grow Qt's cursor stack and one restore undoes it.
void CSePa_ColorWheelLabel::SetCursor(QCursor const& cursor)
{
    QCursor const* current = QApplication::overrideCursor();
    if (!current) {
        QApplication::setOverrideCursor(cursor);
        zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set.";
    } else if (!SameCursor(*current, cursor)) {
        QApplication::changeOverrideCursor(cursor);
        zoInfo(lcPainting).noquote().nospace() << "CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed.";
    }
}

// ---------------------------------------------------------------- the page

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* pParent) : QWidget(pParent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CreateMainControls(layout);
    CreateBottomControls(layout);
}

CSePa_ColorWheel::~CSePa_ColorWheel() = default;

void CSePa_ColorWheel::CreateMainControls(QVBoxLayout* pLayout)
{
    pLayout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pWheel = new CSePa_ColorWheelLabel(this);
    row->addWidget(m_pWheel, 0, Qt::AlignHCenter);
    pLayout->addLayout(row);
    pLayout->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    connect(m_pWheel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

void CSePa_ColorWheel::CreateBottomControls(QVBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pGratingButton = new QPushButton(this);
    m_pGratingButton->setFixedSize(34, 34);
    m_pGratingButton->setIcon(QIcon::fromTheme(QStringLiteral("SP_3D_ColorCircle"), QIcon()));
    m_pGratingButton->setCheckable(true);
    m_pGratingButton->setChecked(false);
    m_pGratingButton->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    row->addWidget(m_pGratingButton, 0, Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Close Color Wheel")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    pLayout->addLayout(row);
    // The clicked signal arrives after the button has toggled, so OnGrating reads the new state.
    connect(m_pGratingButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
}

void CSePa_ColorWheel::Init(int iColorId, QColor const& color)
{
    m_iColorId = iColorId;
    m_CurrentColor = color;
    // Shown already: no show event follows, so the marker moves here.
    if (m_pWheel->isVisible()) {
        m_pWheel->SetCurrentColorPos();
        m_pWheel->update();
    }
}

void CSePa_ColorWheel::EnableMode(CSePa_ColorWheelLabel::EMode eMode) { m_pWheel->EnableMode(eMode); }

void CSePa_ColorWheel::AdjustImageSize()
{
    // The shorter side of the page sets the size, so the disc stays square; a new fixed size
    // resizes the label, whose resize event redraws the images.
    const int side = int(std::trunc(float(std::min(width(), height())) * fIMAGE_SCALE));
    m_pWheel->setFixedSize(std::max(side, 0), std::max(side, 0));
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* e)
{
    AdjustImageSize();
    QWidget::resizeEvent(e);
}

void CSePa_ColorWheel::showEvent(QShowEvent* e)
{
    AdjustImageSize();
    QWidget::showEvent(e);
}

void CSePa_ColorWheel::OnColorSelect(QColor color)
{
    // The colour goes out before the close request, so directly connected receivers have it while
    // the page is still open.
    emit SigColorSelect(m_iColorId, color);
    emit SigClose();
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

void CSePa_ColorWheel::OnGrating()
{
    EnableMode(m_pGratingButton->isChecked() ? CSePa_ColorWheelLabel::eMODE_GRATING
                                             : CSePa_ColorWheelLabel::eMODE_SMOOTH);
}
