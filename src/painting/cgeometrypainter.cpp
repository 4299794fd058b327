/*
 * Runs the dialog that joins the preview label and two control bars to a position picker. Show()
 * loads the picker's shapes into the label and then runs the dialog. SigUpdateGeometry leads to
 * OnUpdateGeometry(), which writes the shapes back to the picker, whereas SigUpdate only refreshes
 * the display through Update(). Showing the window records the picture size and starts the
 * animation timer, and hiding it undoes both. Entering and leaving with the cursor switches the
 * overlays and shortcuts on and off.
 */
#include "cgeometrypainter.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "VX_system.h"
#include "cgeometrylabel.h"
#include "cgepabottomcontrols.h"
#include "cgepatopcontrols.h"
#include "cshortcuthelper.h"
#include "hdrpositionpicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>

// Points to the most recently constructed painter, or null once that one is destroyed.
CGeometryPainter* g_pGeometryPainter = nullptr;

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    g_pGeometryPainter = this;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // Without a screen the fallback gives a window of 1024 x 819, since the 0.8 scaling is
    // truncated to whole pixels.
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1280, 1024);
    m_iWidth = int(0.8 * double(screen.width()));
    m_iHeight = int(0.8 * double(screen.height()));
    setFixedSize(m_iWidth, m_iHeight);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    setWindowOpacity(1.0);

    auto* pLayout = new QVBoxLayout(this);
    GUI::AdjustLayout(pLayout);
    pLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    auto* pCaptionRow = new QHBoxLayout;
    m_pCaption = new QLabel(this);
    QFont font = m_pCaption->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pCaption->setFont(font);
    pCaptionRow->addWidget(m_pCaption, 0, Qt::AlignHCenter);
    pLayout->addLayout(pCaptionRow);
    pLayout->addSpacing(15);

    // During construction some children are still null: the top bar is built before the label, and
    // the label before the bottom bar. The null checks in DisplayMode() and DisplayStrength()
    // cover that stage.
    m_pTopControls = new CGePaTopControls(this, m_iWidth);
    pLayout->addWidget(m_pTopControls);
    auto* pCanvasRow = new QHBoxLayout;
    m_pLabel = new CGeometryLabel(this);
    // Replaces the fixed policy the label gives itself, so that it can take the space left between
    // the two bars.
    m_pLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    pCanvasRow->addWidget(m_pLabel);
    pLayout->addLayout(pCanvasRow, 1);
    m_pBottomControls = new CGePaBottomControls(this);
    pLayout->addWidget(m_pBottomControls);
    connect(m_pTopControls, &CGePaTopControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pTopControls, &CGePaTopControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pBottomControls, &CGePaBottomControls::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);

    // Needs both bars, so it comes after they have been created.
    ResetsDialogControls();
}

CGeometryPainter::~CGeometryPainter()
{
    // A newer painter may have taken over the pointer; destroying an older one must not clear it.
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}

void CGeometryPainter::ResetsDialogControls()
{
    m_pTopControls->ResetsDialogControls();
    m_pBottomControls->ResetsDialogControls();
}

int CGeometryPainter::DisplayMode() const { return m_pBottomControls ? m_pBottomControls->DisplayMode() : 0; }

float CGeometryPainter::DisplayStrength() const
{
    return m_pBottomControls ? m_pBottomControls->DisplayStrength() : 0.5f;
}

void CGeometryPainter::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("GeometryPainter"));
    static const CShortcutHelper::EModifier s_aeModifier[3] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                               CShortcutHelper::eCTRL};
    static char const* const s_apcName[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int m = 0; m < 3; ++m) {
        for (int n = 0; n < 4; ++n) {
            // The id doubles as the index into the step table of OnMoveGeometry(), so both orders
            // must agree. Shift with moveUp is 4 * 1 + 2 = 6, which is the step (0, -5).
            const int iId = 4 * m + n;
            // An action without a key binding has no shortcut object; its slot stays null.
            QShortcut* p = helper->CreateShortcut(this, QString::fromLatin1(s_apcName[n]), s_aeModifier[m]);
            m_apMoveShortcuts[iId] = p;
            if (!p)
                continue;
            p->setAutoRepeat(false);
            // Shortcuts start out muted; the first enterEvent() lets their signals through.
            p->blockSignals(true);
            connect(p, &QShortcut::activated, this, [this, iId]() { OnMoveGeometry(iId); });
        }
    }
    m_bShortcutsCreated = true;
    // The bottom bar adds its own bindings with the same helper.
    m_pBottomControls->CreateShortcuts(helper);
}

void CGeometryPainter::EnableShortcuts(bool bEnable)
{
    if (m_bShortcutsCreated)
        for (QShortcut* p : m_apMoveShortcuts)
            if (p)
                p->blockSignals(!bEnable);
    m_pBottomControls->EnableShortcuts(bEnable);
}

bool CGeometryPainter::Show(HDRPositionPicker* pPicker, QString const& strCaption)
{
    bool bResult = false;
    if (pPicker) {
        m_pPicker = pPicker;
        m_pCaption->setText(strCaption);
        // The slots must hold this picker's shapes before the dialog runs, because any edit writes
        // all slots back to it.
        m_pLabel->SetGeometries(pPicker);
        bResult = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    zoInfo(lcPainting).noquote().nospace() << "CGeometryPainter::Show() -> Return value: " << (bResult ? 1 : 0);
    return bResult;
}

bool CGeometryPainter::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CGeometryPainter::Update()
{
    m_pLabel->Update();
    m_pTopControls->Update();
    m_pBottomControls->Update();
    update();
}

void CGeometryPainter::OnUpdate() { Update(); }

void CGeometryPainter::OnUpdateGeometry()
{
    zoInfo(lcPainting).noquote().nospace() << "CGeometryPainter::OnUpdateGeometry";
    // There is no picker before the first successful call of Show(), so there is nothing to write
    // to.
    if (!m_pPicker)
        return;
    // The picker must hold the complete set of shapes before it is told to announce the change.
    m_pLabel->GetGeometries(m_pPicker);
    m_pPicker->ForceValueUpdate();
}

void CGeometryPainter::OnSelectionChanged() { m_pTopControls->SyncSliderControls(true); }

void CGeometryPainter::OnMoveGeometry(int iId)
{
    // Three groups of left, right, up and down, with steps of 1, 5 and 10 for no modifier, Shift
    // and Ctrl.
    static const QPoint s_aptStep[kMOVE_SHORTCUTS] = {{-1, 0}, {1, 0}, {0, -1},  {0, 1},  {-5, 0},  {5, 0},
                                                      {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    if (iId >= 0 && iId < kMOVE_SHORTCUTS)
        m_pLabel->MoveSelectedGeometry(s_aptStep[iId]);
    OnUpdateGeometry();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The emptied picker is loaded into the label before OnUpdateGeometry() runs; otherwise that
    // call would write the old shapes straight back.
    m_pPicker->ResetToDefaultValues(true);
    m_pLabel->SetGeometries(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::StartTimer()
{
    // Taken afresh at each start, so time spent hidden does not count as animation time.
    m_dTimerReference = VX_UI_GetActualTime();
    m_pTimer->start(100);
}

void CGeometryPainter::StopTimer() { m_pTimer->stop(); }

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    // The phase advances by the measured time, not by the nominal 100 ms, so late ticks do not
    // slow the animation. At exactly 100 ms a tick, twenty ticks make one cycle of 2000.
    const double dt = VX_UI_CalcTimeDifference(m_dTimerReference);
    m_dTimerReference = VX_UI_GetActualTime();
    m_pLabel->OnTimer(float(dt));
    repaint();
}

void CGeometryPainter::enterEvent(QEnterEvent* pEvent)
{
    // Set before Update(), because the label asks ShowGeometries() while rendering.
    m_bShowGeometries = true;
    EnableShortcuts(true);
    Update();
    GUI::CDialog::enterEvent(pEvent);
}

void CGeometryPainter::leaveEvent(QEvent* pEvent)
{
    // Our own popups and child widgets also cause leave events.
    if (!geometry().contains(QCursor::pos())) {
        m_bShowGeometries = false;
        EnableShortcuts(false);
        // Renders once more, now without the shape block, so the plain picture shows while the
        // cursor is outside.
        Update();
    }
    GUI::CDialog::leaveEvent(pEvent);
}

void CGeometryPainter::showEvent(QShowEvent* pEvent)
{
    GUI::CDialog::showEvent(pEvent);
    int w = 0, h = 0;
    CGeometryLabel::GetPicture(&w, &h);
    // Must precede Update(), since the label refuses to render unless the working size equals the
    // picture's size.
    m_pLabel->SetWorkingSize(QSize(w, h));
    StartTimer();
    Update();
    setFocus();
}

void CGeometryPainter::hideEvent(QHideEvent* pEvent)
{
    // An empty working size stops the label from rendering while the window is hidden.
    m_pLabel->SetWorkingSize(QSize(0, 0));
    StopTimer();
    GUI::CDialog::hideEvent(pEvent);
}
