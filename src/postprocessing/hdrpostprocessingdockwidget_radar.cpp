// The dock's magnifier ("Lupe"): a 1:1 view around the pointer, merged picture
// left, post-processed picture right, as one split area or the same area twice.
// The position follows the pointer over the main preview until it is locked.
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessingdockwidget_panels.h"

#include "VX_settings.h"
#include "_qradarlabel.h"
#include "csrcomparewindow.h"
#include "hdrcollapsible.h"
#include "hdrimagepreview.h"
#include "hdrpixmapcreator.h"
#include "views/VX_views.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string>

using namespace DockPanels;

namespace
{
constexpr int kW = _QRadarLabel::kWidth;
constexpr int kH = _QRadarLabel::kHeight;

// The default source of the two pictures. The buffers stay with the main window; the callers here
// read them at once and neither keep nor free them.
HDRPostProcessingDockWidget::SRadarPictures mainWindowPictures()
{
    HDRPostProcessingDockWidget::SRadarPictures p;
    if (!g_pHDRMainWindow)
        return p;
    p.merged = g_pHDRMainWindow->GetActualHDRBuffer(&p.mergedWidth, &p.mergedHeight);
    p.processed = g_pHDRMainWindow->GetActualPPBuffer(&p.processedWidth, &p.processedHeight);
    return p;
}

// The engine fills the words of a 262 x 196 view; the label shows them.
template <typename Fill> void showView(QLabel* label, Fill fill)
{
    QImage view(kW, kH, QImage::Format_ARGB32);
    // The engine is given a row length of kW words, so a padded image row would shift the picture
    // line by line. 262 pixels of 4 bytes must give exactly 1048 bytes.
    if (view.isNull() || view.bytesPerLine() != kW * 4)
        return;
    // Any result but 0 counts as failure, and the label then keeps the view it had.
    if (fill(reinterpret_cast<uint32_t*>(view.bits())) != 0)
        return;
    HDRPixmapCreator pixmap(&view);
    label->setPixmap(pixmap.m_Pixmap);
}
} // namespace

// Replaceable, so the magnifier can be fed without a main window. Null is allowed: the callers
// then work with an empty SRadarPictures.
HDRPostProcessingDockWidget::SRadarPictures (*HDRPostProcessingDockWidget::sm_pfnRadarPictures)() = &mainWindowPictures;

// Builds the section at the end of the dock's layout, which must exist already. The collapsible
// comes first because the tool tip and the widgets below are attached to it. Nothing is painted
// yet; the final reset only sets the start state.
void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    m_pLayout->addSpacing(-14);
    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pLayout->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->SetHeader(tr("Lupe"));
    m_pRadarCollapsible->setMinimumWidth(kPanelWidth);
    m_pRadarCollapsible->setMaximumWidth(kPanelWidth);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    UpdateRadarTooltip(QString());

    m_pRadarWindowButton = new QPushButton(this);
    m_pRadarCollapsible->AddWidget(m_pRadarWindowButton, true, false);
    m_pRadarWindowButton->setToolTip(Tip("Tooltip RadarWindow Button"));
    m_pRadarWindowButton->setIcon(Icon("RadarCompareWindow"));
    m_pRadarWindowButton->setText(QStringLiteral(" ") + tr("RadarWindow Button"));
    m_pRadarWindowButton->setFixedHeight(24);
    m_pRadarWindowButton->setCheckable(false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::RadarWindowButtonClicked);

    auto* spacer = new QLabel(this);
    spacer->setFixedHeight(10);
    m_pRadarCollapsible->AddWidget(spacer, true, false);

    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarCollapsible->AddWidget(m_pRadarLabel, true, true);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);
    ResetRadarLabel();
}

// Takes a pointer position and repaints. A negative position moves nothing and so serves as a
// plain repaint, which is how the click handlers use it.
void HDRPostProcessingDockWidget::UpdateRadarLabel(float x, float y)
{
    // A position that is no number moves nothing and is not remembered.
    if (std::isnan(x) || std::isnan(y))
        return;
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
        // Scales the position by the size mode before the clamp: with a mode of 2, x = 0.3 gives
        // 0.6, while x = 0.7 gives 1.4 and ends at 1.0.
        const float m = float(VX_UI_GetImageSizeMode());
        SetRadarPosition(std::clamp(m * x, 0.0f, 1.0f), std::clamp(m * y, 0.0f, 1.0f));
    }
    // Remembered even while locked, so that unlocking can jump to where the pointer was last. This
    // comes before the picture check, so the position is kept although there is nothing to paint.
    m_fRadarLastX = x;
    m_fRadarLastY = y;

    const SRadarPictures p = sm_pfnRadarPictures ? sm_pfnRadarPictures() : SRadarPictures();
    // The engine call takes one width and height for both buffers; with different sizes it would
    // read one of them wrongly.
    if (!p.merged || !p.processed || p.mergedWidth != p.processedWidth || p.mergedHeight != p.processedHeight ||
        p.mergedWidth < 1 || p.mergedHeight < 1)
        return;
    showView(m_pRadarLabel, [&](uint32_t* words) {
        return VX_UI_argb_paintRadarCompare(words, kW, kH, kW, p.mergedWidth, p.mergedHeight, m_fRadarActualX,
                                            m_fRadarActualY, p.merged, p.processed, m_iRadarMode,
                                            m_bRadarLocked ? 1 : 0);
    });
}

void HDRPostProcessingDockWidget::SetRadarPosition(float x, float y)
{
    m_fRadarActualX = x;
    m_fRadarActualY = y;
}

// Sets the fields back to the picture's centre, unlocked, mode 0. It does not repaint, so the
// label shows its old view until the next update or ClearRadarLabel().
void HDRPostProcessingDockWidget::ResetRadarLabel()
{
    SetRadarPosition(0.5f, 0.5f);
    m_bRadarLocked = false;
    m_iRadarMode = 0;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}

// Blanks the view and leaves position, mode and lock alone, so the next update continues where the
// magnifier was.
void HDRPostProcessingDockWidget::ClearRadarLabel()
{
    showView(m_pRadarLabel, [](uint32_t* words) { return VX_UI_argb_clearRadarCompare(words, kW, kH, kW); });
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    // Swaps 0 and 1, and works only as long as the mode holds one of these two.
    m_iRadarMode = 1 - m_iRadarMode;
    UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // Only over the preview's picture with the dock shown: the lock keeps the area under the pointer.
    if (!isVisible() || !g_pPreviewImage || !g_pPreviewImage->underMouse())
        return;
    // Toggled before the update: when locking, the update finds the lock set and leaves the area;
    // when unlocking, it moves to the last remembered position.
    m_bRadarLocked = !m_bRadarLocked;
    UpdateRadarLabel(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged() { UpdateRadarLabel(-1.0f, -1.0f); }

void HDRPostProcessingDockWidget::UpdateRadarTooltip(QString text)
{
    QString tip = tr("tooltip Radar groupBox");
    // A plain replace instead of arg(), so a translation without the marker stays as it is, and an
    // empty text just removes the marker.
    tip.replace(QStringLiteral("%1"), text);
    m_pRadarCollapsible->setToolTip(QStringLiteral("<H3><p>") + tip + QStringLiteral("</p></H3><p></p>"));
    m_pRadarCollapsible->TransferTooltipToTitle();
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    // Unlike the small view, the two pictures may differ in size here, since each is handed over
    // with its own width and height.
    const SRadarPictures p = sm_pfnRadarPictures ? sm_pfnRadarPictures() : SRadarPictures();
    CSRCompareWindow* window = g_pHDRMainWindow ? g_pHDRMainWindow->SRCompareWindow() : nullptr;
    // Without both pictures the compare window would have nothing to show.
    if (!window || !p.merged || !p.processed || p.mergedWidth < 1 || p.mergedHeight < 1 || p.processedWidth < 1 ||
        p.processedHeight < 1)
        return;
    // The data below holds a bare pointer into this string, so it must live until Show() has
    // returned.
    const std::wstring title = tr("Vergleichsansicht").toStdWString();
    VX_SRCOMPARE_DATA data{};
    data.title = title.c_str();
    data.before = p.merged;
    data.before_width = p.mergedWidth;
    data.before_height = p.mergedHeight;
    data.after = p.processed;
    data.after_width = p.processedWidth;
    data.after_height = p.processedHeight;
    data.divider = 0;
    data.center_x = 0.5f;
    data.center_y = 0.5f;
    window->Show(data);
}
