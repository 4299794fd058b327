/*
 * Paints a picture's histogram into a pixel buffer of its own and shows the pointer's colour in a
 * swatch and two number fields. The panel passes Init and UpdateHistogramm on to its histogram
 * label, which reserves the buffer, has a drawing function fill it and turns the pixels into its
 * pixmap. When the buffer cannot be had, or an update's drawing reports failure, the label keeps
 * its last pixmap. OnSetMouseColor feeds one colour to the swatch and both fields, so the three
 * agree.
 */
#include "rawmoduletopcontrols.h"
#include "logcategories.h"

#include "GUI_ColorElement.h"
#include "GUI_Functions.h"
#include "analysis/VX_statistics.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "rawmodulecontrol.h"
#include "rawmodulelabel.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>
#include <new>

std::function<int(const uint16_t*, uint32_t*, int, int, int, int, int, int, int, int, int, int, int)>
    CRawModuleHistogramm::sm_fnCalcHistogram;

namespace
{
// The replacement function wins while it is set, otherwise the engine draws. The pitch counts
// pixels, not bytes: both callers pass the label's width.
int CalcHistogram(const uint16_t* pic, uint32_t* out, int pitch, int w, int h, int bins, int outH, int lum, int r,
                  int g, int b, int cumulative, int grid)
{
    if (CRawModuleHistogramm::sm_fnCalcHistogram)
        return CRawModuleHistogramm::sm_fnCalcHistogram(pic, out, pitch, w, h, bins, outH, lum, r, g, b, cumulative,
                                                        grid);
    return VX_UI_calcHistogram(pic, out, pitch, w, h, bins, outH, lum, r, g, b, cumulative, grid);
}
} // namespace

CRawModuleHistogramm::CRawModuleHistogramm(QSize const& size, QWidget* pParent) : QLabel(pParent), m_Size(size) {}

bool CRawModuleHistogramm::Reserve()
{
    // Checked before the casts below, where a negative side would turn into a huge unsigned count.
    if (m_Size.width() < 1 || m_Size.height() < 1)
        return false;
    try {
        // One 32-bit element per pixel: the panel's 416 x 166 label needs 69056.
        m_Buffer.tCreate(std::size_t(m_Size.width()) * std::size_t(m_Size.height()));
        return true;
    } catch (Helper::CExceptionInvalidParameter const&) {
    } catch (std::bad_alloc const&) {
    }
    // Both kinds of exception end here; the false result makes the callers return before they
    // draw.
    zoWarning(lcRaw).noquote().nospace() << "CRawModuleHistogramm -> Buffer cannot grow; histogram unchanged.";
    return false;
}

void CRawModuleHistogramm::Show()
{
    // The image borrows the buffer without copying it, so the buffer must not be resized while the
    // image is in use. A row takes width * 4 bytes, 1664 for 416 pixels.
    QImage image(reinterpret_cast<uchar*>(m_Buffer.GetData()), m_Size.width(), m_Size.height(),
                 qsizetype(m_Size.width()) * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

void CRawModuleHistogramm::Init()
{
    if (!Reserve())
        return;
    // Without a source the engine paints only the background and the frame.
    CalcHistogram(nullptr, m_Buffer.GetData(), m_Size.width(), 0, 0, m_Size.width(), m_Size.height(), 0, 0, 0, 0, 0, 0);
    Show();
}

void CRawModuleHistogramm::Update(SRawModuleImageParam const& image)
{
    if (m_Size.width() < 1 || m_Size.height() < 1 || !image.IsValid() || !Reserve())
        return;
    const int result = CalcHistogram(image.pBuffer, m_Buffer.GetData(), m_Size.width(), image.Size.width(),
                                     image.Size.height(), m_Size.width(), m_Size.height(), 1, 1, 1, 1, 0, 1);
    // Any other result leaves the pixmap set last on display, whatever the buffer now holds.
    if (result == 0)
        Show();
}

CRawModuleTopControls::CRawModuleTopControls(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    QMargins margins = layout->contentsMargins();
    // Takes 12 from the bottom margin but stops at 0: 20 becomes 8, 9 becomes 0.
    margins.setBottom(std::max(margins.bottom() - 12, 0));
    layout->setContentsMargins(margins);

    m_pHistogramm = new CRawModuleHistogramm(QSize(416, 166), this);
    m_pHistogramm->setFixedSize(416, 166);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    CreateColorField(row);
    // This spacer and the one after the RGB field share the free width, which spreads the three
    // read-outs over the row.
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new QLabel(tr("RGB:"), this));
    row->addSpacing(5);
    m_pRGB = new GUI::CColorElement(GUI::CColorElement::eRGB, false, this);
    m_pRGB->SetReadOnly(true);
    m_pRGB->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRGB);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new QLabel(tr("HSL:"), this));
    row->addSpacing(5);
    m_pHSL = new GUI::CColorElement(GUI::CColorElement::eHSL, false, this);
    m_pHSL->SetReadOnly(true);
    m_pHSL->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHSL);
    row->addSpacing(2);
    layout->addLayout(row);
}

void CRawModuleTopControls::Init() { m_pHistogramm->Init(); }

void CRawModuleTopControls::UpdateHistogramm(SRawModuleImageParam const& image) { m_pHistogramm->Update(image); }

void CRawModuleTopControls::CreateColorField(QBoxLayout* pLayout)
{
    const QString style = QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;");
    m_pColorField = new QLabel(this);
    m_pColorField->setFixedSize(20, 20);
    // The 4 x 4 pixmap is stretched to the 20 x 20 label, which costs nothing with a single
    // colour.
    m_pColorField->setScaledContents(true);
    m_pColorField->setStyleSheet(g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(style, 0) : QString());
    pLayout->addWidget(m_pColorField);
    m_ColorFieldPixmap = QPixmap(4, 4);
    m_Color = QColor(Qt::black);
    // Forced, because m_Color is black already and the comparison would otherwise skip the first
    // fill.
    SetColorField(m_Color, true);
}

void CRawModuleTopControls::SetColorField(QColor const& color, bool bForce)
{
    if (!bForce && color == m_Color)
        return;
    m_ColorFieldPixmap.fill(color);
    m_pColorField->setPixmap(m_ColorFieldPixmap);
    m_Color = color;
}

void CRawModuleTopControls::OnSetMouseColor(bool bVisible, QColor Color)
{
    // Without a visible pointer colour the swatch turns black and the fields are disabled, so no
    // stale colour stays.
    const QColor c = bVisible ? Color : QColor(Qt::black);
    m_pColorField->setEnabled(bVisible);
    SetColorField(c, false);
    m_pRGB->SetEnabled(bVisible);
    m_pRGB->Set(c, false);
    m_pHSL->SetEnabled(bVisible);
    m_pHSL->Set(c, false);
    update();
}
