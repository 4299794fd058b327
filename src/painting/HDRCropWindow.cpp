/*
 * Runs the modal crop dialog and hands its result to the caller. Show() picks a hook or the shared
 * window, and Run() displays the dialog and returns a copy of the record if it was accepted. While
 * it is open, the panels and the image label change m_sCropData or the selection and signal
 * OnUpdate(), and Update() redraws the preview and refreshes the controls. The record m_sCropData
 * survives between runs, so showEvent() first adapts to the current picture and then loads the
 * record into the widgets.
 */
#include "HDRCropWindow.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "HDRCropBottomControls.h"
#include "HDRCropLabel.h"
#include "HDRCropSelection.h"
#include "HDRCropSubtitleControls.h"
#include "HDRCropTopControls.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "views/VX_views.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{
// Not an owner: SetShared() stores the pointer, and the window's destructor clears it so that
// Show() does not use a deleted window.
CCropWindow* s_pShared = nullptr;

// The main window replaces the #STYLE codes with real values. Without a main window the result is
// an empty sheet, so the widgets keep their default look instead of receiving codes Qt cannot
// parse.
QString StyleSheet(QString const& strSheet)
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(strSheet, 0) : QString();
}
} // namespace

// Callbacks set here take precedence over g_pHDRMainWindow in ResultBuffer() and
// UpdateStatusLabel(). The object is created at the first call, so it can be used during static
// initialisation too.
CCropWindow::SHost& CCropWindow::Host()
{
    static SHost s_host;
    return s_host;
}

QSize CCropWindow::WindowSizeFor(QSize const& screen)
{
    return QSize(int(float(screen.width()) * fWINDOW_SCALE), int(float(screen.height()) * fWINDOW_SCALE));
}

int CCropWindow::HandleSizeFor(int iScreenWidth)
{
    // The size grows in proportion to the screen width and does not fall below 3; SetHandleSize()
    // and the constructor keep the same lower bound.
    return std::max(3, Helper::MathRound(float(iScreenWidth) / fHANDLE_SIZE_REFERENCE * fHANDLE_BASE_SIZE));
}

CCropWindow::CCropWindow(QWidget* parent, int iHandleSize)
    : GUI::CDialog(parent), m_iWidth(0), m_iHeight(0), m_iHandleSize(3), m_eMode(eMODE_IMAGE)
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    // Without a primary screen the dialog is sized as if for 1440 x 900.
    const QSize screen = pScreen ? pScreen->geometry().size() : QSize(1440, 900);
    const QSize size = WindowSizeFor(screen);
    m_iWidth = size.width();
    m_iHeight = size.height();
    // A positive argument overrides the size derived from the screen; zero or less selects the
    // derived one.
    m_iHandleSize = iHandleSize > 0 ? std::max(3, iHandleSize) : HandleSizeFor(screen.width());

    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowOpacity(1.0);

    auto* pLayout = new QVBoxLayout();
    GUI::AdjustLayout(pLayout);
    pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLayout(pLayout);

    m_pTopControls = new CCropTopControls(this);
    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    pLayout->addWidget(m_pTopControls);

    auto* pInner = new QVBoxLayout();
    pInner->setSpacing(2);
    CreateImage(pInner);
    CreateStatusLabel(pInner);
    CreateSperator(pInner);
    pLayout->addLayout(pInner);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    pLayout->addWidget(m_pSubtitleControls);

    m_pBottomControls = new CCropBottomControls(this);
    pLayout->addWidget(m_pBottomControls);

    // The creation flag ends Reset() before it asks for a picture, so constructing the window
    // needs no result buffer.
    Reset(true, true);
}

CCropWindow::~CCropWindow()
{
    if (s_pShared == this)
        s_pShared = nullptr;
}

void CCropWindow::SetHandleSize(int iHandleSize) { m_iHandleSize = std::max(3, iHandleSize); }

void CCropWindow::CreateImage(QVBoxLayout* pLayout)
{
    m_pImageLabel = new CCropLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    pLayout->addWidget(m_pImageLabel);
    connect(m_pImageLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
}

void CCropWindow::CreateStatusLabel(QVBoxLayout* pLayout)
{
    m_pStatusLabel = new QLabel(this);
    m_pStatusLabel->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip Crop Window Image Crop Size") +
                               QStringLiteral("</p></H3><p></p>"));
    // The sheet below selects by this object name, which keeps border and background off other
    // widgets, such as the label's tool tip.
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setStyleSheet(
        StyleSheet(QStringLiteral("#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; "
                                  "padding: 2px; border-color: #STYLE_BORDERCOLOR; }")));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pStatusLabel->setText(QString::fromLatin1(Helper::pcEMPTY));
    auto* pRow = new QHBoxLayout();
    pRow->setContentsMargins(0, 0, 0, 8);
    const int iSpace = GUI::AdjustWidth(0);
    pRow->addSpacerItem(new QSpacerItem(iSpace, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    pRow->addWidget(m_pStatusLabel);
    pRow->addSpacerItem(new QSpacerItem(iSpace, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    pLayout->addLayout(pRow);
}

void CCropWindow::CreateSperator(QVBoxLayout* pLayout)
{
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pSeparator->setStyleSheet(StyleSheet(QStringLiteral("background-color: #STYLE_BORDERCOLOR;")));
    pLayout->addWidget(m_pSeparator);
}

// Both sizes are zeroed first, so a caller gets null and 0 x 0 when there is no source. The
// callers here read the buffer and do not free it.
unsigned short* CCropWindow::ResultBuffer(int* pWidth, int* pHeight) const
{
    *pWidth = 0;
    *pHeight = 0;
    if (Host().resultBuffer)
        return Host().resultBuffer(pWidth, pHeight);
    return g_pHDRMainWindow ? g_pHDRMainWindow->GetActualResultBuffer(pWidth, pHeight) : nullptr;
}

void CCropWindow::SetShared(CCropWindow* pWindow) { s_pShared = pWindow; }

CCropWindow* CCropWindow::Shared() { return s_pShared; }

std::function<SCropResult(CCropWindow::EMode)>& CCropWindow::ShowHook()
{
    static std::function<SCropResult(EMode)> s_hook;
    return s_hook;
}

// The hook replaces the whole dialog. With neither hook nor shared window the result counts as
// accepted and carries a default record, so the caller carries on without a crop dialog.
SCropResult CCropWindow::Show(EMode mode)
{
    if (ShowHook())
        return ShowHook()(mode);
    if (s_pShared)
        return s_pShared->Run(mode);
    SCropResult result;
    result.bCancel = false;
    return result;
}

// Blocks until the dialog is closed. Mode, title and panel visibility are set before showing,
// because showEvent() and ExtractData() depend on the mode.
SCropResult CCropWindow::Run(EMode eMode)
{
    SCropResult result;
    m_eMode = eMode;
    SetDialogTitle();
    SetDialogControls();
    SetSubtitleControls();
    if (!m_pImageLabel)
        return result;
    zoInfo(lcPainting).noquote().nospace()
        << "CCropWindow::Show(): " << CAspectRatio::iRATIO_COUNT << " Aspect presets found.";
    // Installed on the application for the length of this run, so that eventFilter() sees key
    // presses for all widgets; it must be removed again before returning.
    qApp->installEventFilter(this);
    const GUI::CDialog::EShowResult eResult = GUI::CDialog::Show();
    // The rectangle is stored in the working record after a cancel as well, and the next showing
    // starts from it. Only the returned result depends on acceptance.
    if (m_pImageLabel->HasSelection()) {
        zoInfo(lcPainting).noquote().nospace() << "CCropWindow::Show() -> Crop is used...";
        m_sCropData.bIsCropUsed = true;
        m_sCropData.rRectCropRel = m_pImageLabel->Selection()->GetRel();
    } else {
        // No real crop this run: an earlier run's rectangle must not be handed out.
        m_sCropData.bIsCropUsed = false;
        m_sCropData.rRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    }
    if (eResult == GUI::CDialog::eACCEPTED) {
        result.bCancel = false;
        result.sCropData = ExtractData(m_sCropData);
    }
    qApp->removeEventFilter(this);
    return result;
}

// bResetData restores the defaults of record and panels; without it the call merely adapts to the
// current picture. The record goes first, as the buttons' slots write into it while they are being
// cleared.
void CCropWindow::Reset(bool bResetData, bool bCreation)
{
    zoInfo(lcPainting).noquote().nospace()
        << "CCropWindow::Reset() - Window mode: " << int(m_eMode) << " - Reset data: " << (bResetData ? 1 : 0)
        << " - Creation: " << (bCreation ? 1 : 0);
    if (bResetData) {
        m_sCropData.Reset();
        if (m_pImageLabel)
            m_pImageLabel->Reset();
        if (m_pSubtitleControls)
            m_pSubtitleControls->Reset();
        if (m_pTopControls)
            m_pTopControls->Reset();
    }
    if (bCreation)
        return;
    int iW = 0;
    int iH = 0;
    ResultBuffer(&iW, &iH);
    float fA = 1.0f;
    float fB = 1.0f;
    // The shorter side becomes 1: a 3000 x 2000 picture gives 1.5 : 1 and a 2000 x 3000 picture
    // gives 1 : 1.5. Without a picture the ratio stays 1 : 1.
    if (iW >= 1 && iH >= 1) {
        fA = float(iW) / float(iH);
        if (!(fA >= 1.0f)) {
            fB = 1.0f / fA;
            fA = 1.0f;
        }
    }
    m_sCropData.aspect.SetFixedAB(fA, fB);
    if (m_pImageLabel) {
        const int iSizeMin = m_pImageLabel->Selection()->SizeMin();
        // Each side must hold at least twice the minimum selection size; with a minimum of 20, a
        // 39 pixel side rules cropping out. This has to be set before SetUpAspectRatios(), which
        // builds its list accordingly.
        m_pImageLabel->Selection()->SetSelectionPossible(iW >= 2 * iSizeMin && iH >= 2 * iSizeMin);
    }
    if (m_pTopControls)
        m_pTopControls->SetUpAspectRatios();
}

void CCropWindow::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (m_pImageLabel)
        m_pImageLabel->CreateShortcuts(pHelper);
}

void CCropWindow::SetAspect(CAspectRatio::ERatios eRatio)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropWindow::SetAspect(): " << int(eRatio);
    m_sCropData.aspect.Set(eRatio);
    m_sCropData.fAspectRatio = m_sCropData.aspect.Ratio();
    if (m_pImageLabel)
        m_pImageLabel->Reset();
    Update(3);
}

// Used for typed numbers, hence Update(1): bit 2 would move the focus out of the box after the
// first digit.
void CCropWindow::SetAspect(float fA, float fB)
{
    zoInfo(lcPainting).noquote().nospace() << "CCropWindow::SetAspect(): " << fA << " / " << fB;
    m_sCropData.aspect.SetValue(0, fA);
    m_sCropData.aspect.SetValue(1, fB);
    m_sCropData.fAspectRatio = m_sCropData.aspect.Ratio();
    if (m_pImageLabel)
        m_pImageLabel->Reset();
    Update(1);
}

// Draws the preview if the window is visible, then refreshes the controls if bit 1 is set. Bit 2
// works only together with bit 1. A failed preview, for instance when the buffer cannot be
// allocated, does not keep the controls and the status text from being refreshed.
void CCropWindow::Update(quint32 uiUpdateFlags)
{
    if (isVisible() && m_pImageLabel) {
        int iW = 0;
        int iH = 0;
        unsigned short* pPicture = ResultBuffer(&iW, &iH);
        const int iB = m_pImageLabel->BorderSize();
        const int iPW = m_pImageLabel->width() - 2 * iB;
        const int iPH = m_pImageLabel->height() - 2 * iB;
        if (pPicture && iW > 0 && iH > 0 && iPW > 0 && iPH > 0) {
            const std::size_t pixels = std::size_t(iPW) * std::size_t(iPH);
            bool bBuffer = true;
            try {
                m_bufPreview.tCreate(pixels);
            } catch (std::exception const&) {
                bBuffer = false;
            }
            float fL = 0.0f, fT = 0.0f, fR = 0.0f, fBt = 0.0f;
            // Fetched after tCreate(), since creating the buffer may change its address.
            uint32_t* pDst = m_bufPreview.GetData();
            // Two passes are needed: the first, with the full range 0 to 1, yields the picture's
            // frame within the preview. The label needs that frame before its selection can be
            // read, and the second pass draws with this selection.
            if (bBuffer && VX_UI_previewCropView(iPW, iPH, pDst, iW, iH, pPicture, 0.0f, 0.0f, 1.0f, 1.0f, &fL, &fT,
                                                 &fR, &fBt) != 0) {
                Helper::SRangedRectRel rel;
                rel.Set(fL, fT, fR, fBt);
                m_pImageLabel->SetImageFrameRel(rel);
                m_pImageLabel->Update();
                const Helper::SRangedRectRel crop = m_pImageLabel->Selection()->GetRel();
                if (VX_UI_previewCropView(iPW, iPH, pDst, iW, iH, pPicture, crop.Left(), crop.Top(), crop.Right(),
                                          crop.Bottom(), nullptr, nullptr, nullptr, nullptr) != 0) {
                    // The image wraps m_bufPreview without copying, four bytes for each pixel, so
                    // the buffer must stay untouched until the pixmap has been made.
                    QImage image(reinterpret_cast<uchar*>(pDst), iPW, iPH, 4 * iPW, QImage::Format_ARGB32);
                    HDRPixmapCreator creator(&image);
                    m_pImageLabel->setPixmap(creator.m_Pixmap);
                    repaint();
                }
            }
        }
    }
    if (uiUpdateFlags & 1u) {
        if (m_pTopControls)
            m_pTopControls->UpdateControls((uiUpdateFlags & 2u) != 0);
        if (m_pBottomControls)
            m_pBottomControls->EnableControls();
    }
    UpdateStatusLabel();
}

// The top controls must come first: their SyncData() ends by resetting the rectangle and would
// wipe out a crop applied earlier.
void CCropWindow::SyncData()
{
    if (m_pTopControls)
        m_pTopControls->SyncData(m_sCropData);
    // A record without a crop leaves the default rectangle: the whole frame
    // read back through pixel rounding may miss it by a pixel and would count
    // as a crop.
    if (m_pImageLabel && m_sCropData.bIsCropUsed)
        m_pImageLabel->Selection()->SetRel(m_sCropData.rRectCropRel);
    if (m_eMode == eMODE_IMAGE && m_pSubtitleControls)
        m_pSubtitleControls->SyncData(m_sCropData);
}

// Outside image mode the caption fields are replaced with those of a fresh record. This happens in
// a copy, so a caption entered earlier remains available for the next image run.
SCropData CCropWindow::ExtractData(SCropData const& sData) const
{
    SCropData sResult = sData;
    if (m_eMode != eMODE_IMAGE) {
        const SCropData sFresh;
        sResult.bIsBottom = sFresh.bIsBottom;
        sResult.bHasBackground = sFresh.bHasBackground;
        sResult.eTextSize = sFresh.eTextSize;
        sResult.strText = sFresh.strText;
        sResult.strFontName = sFresh.strFontName;
    }
    return sResult;
}

void CCropWindow::UpdateStatusLabel()
{
    if (!m_pImageLabel || !m_pStatusLabel)
        return;
    if (!m_pImageLabel->HasDefaultSelection() && !m_pImageLabel->HasSelection())
        return;
    SCropData sData = ExtractData(m_sCropData);
    // Set in the copy only, so that the size is calculated for the rectangle on display before
    // Run() has stored it.
    sData.bIsCropUsed = true;
    sData.rRectCropRel = m_pImageLabel->Selection()->GetRel();
    int iWidth = 0;
    int iHeight = 0;
    if (Host().cropSizeInPixel)
        Host().cropSizeInPixel(&sData, &iWidth, &iHeight);
    else if (g_pHDRMainWindow)
        g_pHDRMainWindow->CalcCropSizeInPixel(&sData, &iWidth, &iHeight);
    m_pStatusLabel->setText(tr("%1 x %2  Pixel").arg(iWidth).arg(iHeight));
}

void CCropWindow::SetDialogTitle()
{
    switch (m_eMode) {
    case eMODE_IMAGE:
        setWindowTitle(tr("Crop Window Title"));
        break;
    case eMODE_EXPOSURE_SERIES:
        setWindowTitle(tr("Crop Window Exposure Series Title"));
        break;
    default:
        setWindowTitle(QString::fromLatin1(Helper::pcUNKNOWN));
        break;
    }
}

void CCropWindow::SetDialogControls()
{
    if (m_pBottomControls)
        m_pBottomControls->SetControls();
}

void CCropWindow::SetSubtitleControls()
{
    const bool bVisible = m_eMode == eMODE_IMAGE;
    if (m_pSeparator)
        m_pSeparator->setVisible(bVisible);
    if (m_pSubtitleControls)
        m_pSubtitleControls->SetVisible(bVisible);
}

void CCropWindow::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CCropWindow::OnResetClicked()
{
    // Also clears the preset list's flag, so the list is rebuilt and its start ratio applied;
    // Update() then shows the outcome.
    Reset(true, false);
    Update(3);
}

void CCropWindow::OnAccept() { accept(); }

void CCropWindow::OnReject() { reject(); }

// Returning true swallows Return and Enter for the whole application while Run() is active, so
// neither key can trigger a button or close the dialog.
bool CCropWindow::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress) {
        const int iKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void CCropWindow::showEvent(QShowEvent* pEvent)
{
    setFocus(Qt::OtherFocusReason);
    // Keeps the record but fits the ratio and the preset list to the current picture. SyncData()
    // needs the filled list to find the row of the stored ratio.
    Reset(false, false);
    SyncData();
    if (m_pTopControls)
        m_pTopControls->SetUpAspectRatios();
    Update(3);
    QDialog::showEvent(pEvent);
}

void CCropWindow::hideEvent(QHideEvent* pEvent)
{
    // Releases the preview while the window is hidden; Update() sets a new one at the next
    // showing.
    if (m_pImageLabel)
        m_pImageLabel->setPixmap(QPixmap());
    QWidget::hideEvent(pEvent);
}

void CCropWindow::SaveProject(QSettings&, QString const&) const {}

void CCropWindow::LoadProject(QSettings&, QString const&) {}

// Draws the caption across the entire paint device, measured in the device's own pixels; a painter
// without a device or with an empty one draws nothing.
void CCropWindow::DrawText(QPainter& painter, const SCropData& crop)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return;
    const int iWidth = device->width();
    const int iHeight = device->height();
    if (iWidth < 1 || iHeight < 1)
        return;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, iWidth), Helper::SRange<int>(0, iHeight));
    rect.Set(0, 0, iWidth, iHeight);
    CCropLabel::DrawCaption(painter, rect, crop, false);
}
