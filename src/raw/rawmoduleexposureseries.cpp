/*
 * Builds the strip of thumbnails and keeps at most one entry selected. Init walks the current
 * series, creates an entry for each exposure that passes its filter and selects the master.
 * Updates run from strip to entry to label, and the label starts a calculation only when one is
 * due and part of it is visible. A press runs the other way: the entry emits SigClicked, the
 * signal mapper turns it into the entry's position, and the strip moves the selection and emits
 * SigUpdate. Strip positions and indices into the series differ and must not be mixed.
 */
#include "rawmoduleexposureseries.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "crawmodule.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "rawmodulecontrol.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

Helper::CGrowingBuffer<unsigned short> CRawModuleExposureLabel::g_usImageBuffer;

namespace
{
const QColor kFRAME_SHADOW(0x2E, 0x2E, 0x2E);
} // namespace

// ---------------------------------------------------------------- thumbnail

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* pExposure)
    : CRawModuleLabel(pExposure, true), m_pExposure(pExposure)
{
    setFixedSize(160, 120);
}

void CRawModuleExposureLabel::Init()
{
    setPixmap(QPixmap());
    CRawModuleLabel::Init();
}

void CRawModuleExposureLabel::Exit() { setPixmap(QPixmap()); }

void CRawModuleExposureLabel::Update(bool bForce, SRawModuleData const& settings)
{
    if (bForce)
        SetNeedsCalc(true);
    else if (!NeedsCalc())
        repaint();
    // A thumbnail scrolled out of view keeps its pending flag and is started by a later call once
    // it shows. The index check also keeps -1 from becoming a huge unsigned index.
    if (NeedsCalc() && !visibleRegion().isEmpty() && m_pExposure->GetSourceIdx() >= 0)
        StartCalc(unsigned(m_pExposure->GetSourceIdx()), settings);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent* pEvent)
{
    {
        // The inner scope ends this painter before the base class paints, since Qt allows only one
        // active painter per widget.
        QPainter painter(this);
        const QRectF contents = ContentsRect();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(contents, BackgroundColor());
        const QPixmap pm = pixmap();
        if (!pm.isNull() && pm.width() > 0 && pm.height() > 0) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QSizeF fit = Helper::MathAdjustAspect(contents.size(), QSizeF(pm.size()));
            // Centres the picture on whole pixels: contents 160 wide and a fit 107 wide leave
            // 26.5, rounded to x = 27. A fit larger than the contents starts at 0.
            const double x = std::max(std::round((contents.width() - fit.width()) / 2.0), 0.0);
            const double y = std::max(std::round((contents.height() - fit.height()) / 2.0), 0.0);
            painter.drawPixmap(QRectF(QPointF(x, y), fit), pm, QRectF(pm.rect()));
        }
        if (m_pExposure->IsSelected())
            DrawSelectedFrame(painter);
    }
    CRawModuleLabel::paintEvent(pEvent);
}

void CRawModuleExposureLabel::DrawSelectedFrame(QPainter& painter)
{
    painter.save();
    const QRect c = ContentsRect().toRect();
    bool ok = false;
    const QString code =
        g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR"), 0) : QString();
    // Without a main window the text is empty and the conversion fails, as it does for text that
    // is not hexadecimal; ok is then false and no frame is drawn.
    const unsigned int rgb = code.toUInt(&ok, 16);
    if (c.right() >= c.left() && c.bottom() >= c.top() && ok) {
        const QColor select = QColor::fromRgb(QRgb(rgb));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Four nested one-pixel rectangles, the outermost and innermost in the shadow colour and
        // the two between in the selection colour. For corners (0,0) and (159,119) the innermost
        // runs from (3,3) to (156,116).
        for (int inset = 0; inset < 4; ++inset) {
            painter.setPen(QPen(inset == 0 || inset == 3 ? kFRAME_SHADOW : select, 1, Qt::SolidLine));
            const QPoint tl = c.topLeft() + QPoint(inset, inset);
            const QPoint br = c.bottomRight() - QPoint(inset, inset);
            painter.drawLine(tl.x(), tl.y(), br.x(), tl.y());
            painter.drawLine(br.x(), tl.y(), br.x(), br.y());
            painter.drawLine(br.x(), br.y(), tl.x(), br.y());
            painter.drawLine(tl.x(), br.y(), tl.x(), tl.y());
        }
    }
    painter.restore();
}

// ---------------------------------------------------------------- entry

CRawModuleExposure::CRawModuleExposure(CRawModuleExposureSeries* pSeries) : QGroupBox(nullptr), m_pSeries(pSeries)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    if (g_pRawModule)
        connect(m_pLabel, &CRawModuleLabel::SigUpdate, g_pRawModule, &CRawModule::OnUpdate);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    setStyleSheet(QStringLiteral("QGroupBox { margin-top: 8px; }"));
    // Must follow the creation of both labels, which Init dereferences.
    Init();
}

void CRawModuleExposure::Init()
{
    Exit();
    m_bSelected = false;
    m_bMaster = false;
    m_iSourceIdx = -1;
    m_pLabel->Init();
    m_pMasterLabel->hide();
    setTitle(QString::fromLatin1(Helper::pcEMPTY));
}

void CRawModuleExposure::Exit() { m_pLabel->Exit(); }

bool CRawModuleExposure::NeedsCalc() const { return m_pLabel->NeedsCalc(); }

void CRawModuleExposure::Update(bool bForce, SRawModuleData const& settings) { m_pLabel->Update(bForce, settings); }

void CRawModuleExposure::UpdateTitle()
{
    const CExposureSeries* series = CRawModuleLabel::CurrentSeries();
    // The stored index may not fit the series that is current now, so it is checked on each call;
    // on a mismatch the old title stays.
    if (!series || m_iSourceIdx < 0 || m_iSourceIdx >= series->Count())
        return;
    const CExposure* exposure = series->m_vecExposures[size_t(m_iSourceIdx)];
    if (!exposure)
        return;
    const QString name = exposure->m_strFileName;
    setTitle(GUI::TruncateString(name, QStringLiteral("..."), font(), width()));
    setToolTip(RawModuleTooltip(name));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* pEvent)
{
    // The connected slot runs within this emit, so it must not delete the entry: the base class
    // handler still follows.
    if (GUI::IsActionButton(pEvent->button()))
        emit SigClicked();
    QGroupBox::mousePressEvent(pEvent);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* pEvent)
{
    QGroupBox::resizeEvent(pEvent);
    UpdateTitle();
}

void CRawModuleExposure::showEvent(QShowEvent* pEvent)
{
    // SetMaster only stores the flag, and Init hides the label; the remark takes effect here, on
    // the next show.
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(pEvent);
}

// ---------------------------------------------------------------- strip

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* pParent) : GUI::CScrollArea(pParent, true)
{
    setFixedWidth(222);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget;
    m_pLayout = new QVBoxLayout(inner);
    m_pLayout->setSpacing(4);
    GUI::AdjustLayout(m_pLayout);
    // Makes the inner widget follow the layout's size hint, so the scroll range grows and shrinks
    // with the entries.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Exit(); }

void CRawModuleExposureSeries::Init()
{
    Exit();
    if (const CExposureSeries* series = CRawModuleLabel::CurrentSeries()) {
        for (int i = 0; i < series->Count(); ++i) {
            const CExposure* exposure = series->m_vecExposures[size_t(i)];
            if (!exposure || exposure->m_bSynthetic || exposure->m_bDark || exposure->m_bFlat)
                continue;
            auto* entry = new CRawModuleExposure(this);
            // With exposure 0 dark and exposure 2 synthetic in a series of five, positions 0, 1, 2
            // get the source indices 1, 3, 4.
            entry->SetSourceIdx(unsigned(i));
            entry->SetMaster(exposure == series->m_pMaster || exposure->m_bMaster);
            m_pLayout->addWidget(entry);
            m_vExposures.append(entry);
        }
    }
    for (int k = 0; k < m_vExposures.size(); ++k) {
        CRawModuleExposure* entry = m_vExposures[k];
        connect(entry, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        m_pMapper->setMapping(entry, k);
        // SelectExposure clears the earlier choice, so of several masters the last one wins;
        // without a master nothing is selected.
        if (entry->IsMaster())
            SelectExposure(k);
    }
    // A lone exposure leaves no choice; hiding the strip also makes Update return before any
    // thumbnail is calculated.
    setVisible(m_vExposures.size() > 1);
}

void CRawModuleExposureSeries::Exit()
{
    while (!m_vExposures.isEmpty()) {
        CRawModuleExposure* entry = m_vExposures.front();
        m_pMapper->removeMappings(entry);
        m_pLayout->removeWidget(entry);
        m_vExposures.remove(0);
        delete entry;
    }
}

void CRawModuleExposureSeries::Update(bool bForce, SRawModuleData const& settings)
{
    if (isHidden())
        return;
    for (CRawModuleExposure* entry : m_vExposures)
        entry->Update(bForce, settings);
}

void CRawModuleExposureSeries::SelectExposure(int iIdx)
{
    if (iIdx < 0 || iIdx >= m_vExposures.size())
        return;
    DeselectAll();
    m_vExposures[iIdx]->Select(true);
    m_vExposures[iIdx]->GetLabel()->update();
}

void CRawModuleExposureSeries::DeselectAll()
{
    for (CRawModuleExposure* entry : m_vExposures) {
        // update only schedules the paint, which then finds the flag already cleared and draws no
        // frame.
        if (entry->IsSelected())
            entry->GetLabel()->update();
        entry->Select(false);
    }
}

int CRawModuleExposureSeries::GetSelectedExposureIdx() const
{
    for (int k = 0; k < m_vExposures.size(); ++k)
        if (m_vExposures[k]->IsSelected())
            return k;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureSourceIdx() const
{
    const int k = GetSelectedExposureIdx();
    return k < 0 ? -1 : m_vExposures[k]->GetSourceIdx();
}

int CRawModuleExposureSeries::GetNumNeedsCalc() const
{
    return int(std::count_if(m_vExposures.begin(), m_vExposures.end(),
                             [](const CRawModuleExposure* e) { return e->NeedsCalc(); }));
}

void CRawModuleExposureSeries::AdjustScrollAera()
{
    const int k = GetSelectedExposureIdx();
    if (k >= 0) {
        // Starting from the end makes ensureWidgetVisible scroll upwards, so an entry further up
        // comes to rest near the top of the view, with a margin of 50 pixels, rather than at the
        // bottom.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_vExposures[k], 50, 50);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    SelectExposure(iIdx);
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Scrolling may uncover thumbnails that Update skipped while they were out of view; with none
    // pending no update is requested.
    if (GetNumNeedsCalc() > 0)
        emit SigUpdate(4);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* pEvent)
{
    AdjustScrollAera();
    GUI::CScrollArea::showEvent(pEvent);
}
