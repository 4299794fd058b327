/*
 * Runs the stencil painter dialog: it builds the controls beside the zoomable view, makes two
 * preview pixmaps from a borrowed 16-bit RGB picture and turns control changes into edits of the
 * view's stencils. The stencils and the zoom live in the view; the dialog keeps the template size,
 * the display switches, the variation intensity and a dirty flag. Handlers change this state and
 * then call Update(), which refreshes view, radar and controls from it. Pixmaps are made on demand
 * in GetPixmap(), and a set flag makes the next call redo the view's picture. CreateResources()
 * has to succeed first, and the picture must stay alive until FreeResources() drops the pointer.
 */
#include "cstencilpainter.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "GUI_Opacity.h"
#include "GUI_PushButton.h"
#include "GUI_SectionFrame.h"
#include "GUI_Slider.h"
#include "VX_calc_mask.h"
#include "ZT_Global.h"
#include "cshortcuthelper.h"
#include "cstencillabel.h"
#include "cstencilpainterradarlabel.h"
#include "hdrpixmapcreator.h"
#include "hdrprogresswindow.h"
#include "hdrslider.h"
#include "image/VX_zoom.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstring>
#include <iostream>
#include <new>

namespace
{
constexpr int kGroupWidth = 358;
// Width of a full row inside a group; 358 - 332 leaves 26 pixels for frame and margins.
constexpr int kInnerWidth = 332;
// Just the stops of a gradient, not a complete style sheet. It is meant for the SetStyleSheet() of
// the slider classes, not for QWidget::setStyleSheet().
const char* const kGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// Picture pixels of the twelve key moves: left, right, up, down by 1, 5 and 10.
const QPoint kMoves[12] = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1),  QPoint(0, 1),  QPoint(-5, 0),  QPoint(5, 0),
                           QPoint(0, -5), QPoint(0, 5), QPoint(-10, 0), QPoint(10, 0), QPoint(0, -10), QPoint(0, 10)};

// Returns the button it was given, so creating and setting up a plain QPushButton fits in one
// expression. An icon name the theme doesn't know gives an empty icon, not an error.
QPushButton* IconButton(QPushButton* pButton, const char* pcIcon, int iWidth, bool bCheckable)
{
    pButton->setIcon(QIcon::fromTheme(QString::fromLatin1(pcIcon)));
    pButton->setFixedSize(iWidth, 34);
    pButton->setCheckable(bCheckable);
    return pButton;
}
} // namespace

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    QScreen const* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1024, 768);
    // The size must be fixed before the controls are built, because CreateRadarControl() takes the
    // radar's aspect ratio from the dialog's width and height.
    setFixedSize(int(fWINDOW_SCALE * float(screen.width())), int(fWINDOW_SCALE * float(screen.height())));
    setWindowTitle(tr("Stencil Painter"));
    setWindowOpacity(1.0);

    auto* pMain = new QHBoxLayout(this);
    pMain->setSpacing(20);
    auto* pLeft = new QVBoxLayout();
    pLeft->setSpacing(4);
    m_pView = new CStencilLabel(this);
    m_pView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    pLeft->addWidget(m_pView);
    // Stretch 1 against 0 gives spare width to the view, while the control column keeps its own.
    pMain->addLayout(pLeft, 1);
    pMain->addSpacing(GUI::AdjustWidth(3));
    auto* pRight = new QVBoxLayout();
    pRight->setSpacing(4);
    CreateRadarControl(pRight);
    CreateStencilControl(pRight);
    CreateSelectedStencilControl(pRight);
    // The expanding spacer takes up the free height, which pushes the page controls to the bottom
    // of the column.
    pRight->addSpacerItem(new QSpacerItem(kInnerWidth, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    CreatePageControls(pRight);
    pMain->addLayout(pRight, 0);

    connect(m_pView, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // The direct connections make sure that the new-stencil mode and the dirty flag have changed
    // by the time the view's emit returns, so its next statement already sees them.
    connect(m_pView, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap, Qt::DirectConnection);
    connect(m_pView, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    // Radar clicks and wheel turns go straight to the view's slots; the dialog has no handler of
    // its own in between.
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);

    // Has to come last: the setters in Clear() toggle buttons whose handlers run Update(), and
    // that touches the view, the radar and the controls of every group.
    Clear();
}

CStencilPainter::~CStencilPainter() { FreeResources(); }

// The key is looked up at run time, so an entry without a translation shows the key itself.
QString CStencilPainter::ToolTip(const char* pcKey) { return GUI::RichToolTip(tr(pcKey)); }

void CStencilPainter::CreateRadarControl(QVBoxLayout* pColumn)
{
    auto* pGroup = new QGroupBox(tr("Allgemeine Elemente"), this);
    pGroup->setFixedWidth(kGroupWidth);
    auto* pLayout = new QVBoxLayout(pGroup);
    GUI::AdjustLayout(pLayout);

    m_pRadar = new CStencilPainterRadarLabel(this);
    // Same shape as the dialog: at 16:9 the height is 332 * 9 / 16 = 186.75 before rounding.
    m_pRadar->setFixedSize(kInnerWidth, Helper::MathRound(float(kInnerWidth) * float(height()) / float(width())));
    pLayout->addWidget(m_pRadar, 0, Qt::AlignHCenter);

    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    // A start value; showEvent() replaces it with the strength of the initial zoom for the picture
    // shown.
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(ToolTip("tooltip Stencil Window Zoom"));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    pLayout->addWidget(m_pZoomSlider);
    pLayout->addSpacing(GUI::AdjustHeight(20));

    auto* pRow1 = new QHBoxLayout();
    m_pVariationButton = IconButton(new QPushButton(this), "StencilShowVariation", 34, true);
    m_pVariationButton->setToolTip(ToolTip("tooltip Stencil Window Show Variation"));
    // toggled also fires when code changes the state with setChecked(), so SetVariationEnabled()
    // reaches the same handler as a click. The other checkable buttons work alike.
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    m_pIntensitySlider = new HDRSlider(this, tr("-"), tr("+"));
    m_pIntensitySlider->setFixedWidth(264);
    m_pIntensitySlider->SetValueVisible(false);
    m_pIntensitySlider->SetCenterValueF(fDEFAULT_VARIATION_INTENSITY);
    m_pIntensitySlider->m_bLiveUpdate = true;
    m_pIntensitySlider->SetStyleSheet(QString::fromLatin1(kGroove));
    m_pIntensitySlider->setToolTip(ToolTip("tooltip Stencil Window Variation Intensity"));
    connect(m_pIntensitySlider, &HDRSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    pRow1->addWidget(m_pVariationButton);
    pRow1->addWidget(m_pIntensitySlider);
    pLayout->addLayout(pRow1);
    pLayout->addSpacing(GUI::AdjustHeight(4));

    auto* pRow2 = new QHBoxLayout();
    m_pStencilsActiveButton = IconButton(new QPushButton(this), "StencilActive", 106, true);
    m_pStencilsActiveButton->setToolTip(ToolTip("tooltip Stencil Window Stencil Active"));
    connect(m_pStencilsActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    m_pShowSourcesButton = IconButton(new QPushButton(this), "StencilShowSources", 106, true);
    m_pShowSourcesButton->setToolTip(ToolTip("tooltip Stencil Window Show Sources"));
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    pRow2->addWidget(m_pStencilsActiveButton);
    pRow2->addWidget(m_pShowSourcesButton);
    pRow2->addStretch(1);
    pLayout->addLayout(pRow2);
    pColumn->addWidget(pGroup);
}

void CStencilPainter::CreateStencilControl(QVBoxLayout* pColumn)
{
    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    // UpdateControls() overwrites this text with the translated title and the stencil count, the
    // first time while the constructor is still running.
    m_pStencilGroup->setTitle(QStringLiteral("Placeholder"));
    m_pStencilGroup->setFixedWidth(kGroupWidth);
    auto* pLayout = new QVBoxLayout(m_pStencilGroup);
    GUI::AdjustLayout(pLayout);

    auto* pRow1 = new QHBoxLayout();
    m_pNewStencilButton = new GUI::COpacityPushButton(this);
    // The result is ignored because it is a plain QPushButton pointer, while the member needs the
    // derived type for SetOpacity().
    IconButton(m_pNewStencilButton, "StencilNew", 34, true);
    m_pNewStencilButton->setToolTip(ToolTip("tooltip Stencil Window New Stencil"));
    connect(m_pNewStencilButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    m_pNewSizeSlider = new GUI::CSlider(this, tr("Größe"), tr("-"), tr("+"));
    m_pNewSizeSlider->setFixedWidth(264);
    // The sliders work in percent and the records in relative radius, so each value passes through
    // RadiusRelToPercent() on its way in and PercentToRadiusRel() on its way out.
    m_pNewSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(0.025f));
    m_pNewSizeSlider->SetSmoothUpdate(true);
    m_pNewSizeSlider->SetStyleSheet(QString::fromLatin1(kGroove));
    m_pNewSizeSlider->setToolTip(ToolTip("tooltip Stencil Window New Stencil Size"));
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    pRow1->addWidget(m_pNewStencilButton);
    pRow1->addWidget(m_pNewSizeSlider);
    pLayout->addLayout(pRow1);

    auto* pRow2 = new QHBoxLayout();
    m_pRecalcAllButton = new GUI::COpacityPushButton(this);
    IconButton(m_pRecalcAllButton, "StencilRecalcAll", 106, false);
    m_pRecalcAllButton->setToolTip(ToolTip("tooltip Stencil Window Recalc All"));
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    m_pDeleteAllButton = new GUI::COpacityPushButton(this);
    IconButton(m_pDeleteAllButton, "StencilDeleteAll", 106, false);
    m_pDeleteAllButton->setToolTip(ToolTip("tooltip Stencil Window Delete All"));
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    pRow2->addWidget(m_pRecalcAllButton);
    pRow2->addWidget(m_pDeleteAllButton);
    pRow2->addStretch(1);
    pLayout->addLayout(pRow2);
    pColumn->addWidget(m_pStencilGroup);
}

void CStencilPainter::CreateSelectedStencilControl(QVBoxLayout* pColumn)
{
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(kGroupWidth);
    auto* pLayout = new QVBoxLayout(m_pSelectedGroup);
    GUI::AdjustLayout(pLayout);

    m_pSizeSlider = new GUI::CSlider(this, tr("Größe"), tr("-"), tr("+"));
    m_pSizeSlider->setFixedWidth(kInnerWidth);
    m_pSizeSlider->SetResetValueFloat(SStencilData::RadiusRelToPercent(0.025f));
    m_pSizeSlider->SetSmoothUpdate(true);
    m_pSizeSlider->SetStyleSheet(QString::fromLatin1(kGroove));
    m_pSizeSlider->setToolTip(ToolTip("tooltip Stencil Window Stencil Size"));
    // Two signals split the work: each change stores the new size at once, and the costly source
    // search and the sorting wait until the control is finished.
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    pLayout->addWidget(m_pSizeSlider);

    auto* pRow = new QHBoxLayout();
    m_pBestMatchButton = new GUI::COpacityPushButton(this);
    IconButton(m_pBestMatchButton, "StencilBestMatch", 106, false);
    m_pBestMatchButton->setToolTip(ToolTip("tooltip Stencil Window Best Match"));
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    m_pDeleteButton = new GUI::COpacityPushButton(this);
    IconButton(m_pDeleteButton, "StencilDelete", 106, false);
    m_pDeleteButton->setToolTip(ToolTip("tooltip Stencil Window Delete"));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    pRow->addWidget(m_pBestMatchButton);
    pRow->addWidget(m_pDeleteButton);
    pRow->addStretch(1);
    pLayout->addLayout(pRow);
    pColumn->addWidget(m_pSelectedGroup);
}

void CStencilPainter::CreatePageControls(QVBoxLayout* pColumn)
{
    auto* pFrame = new GUI::CGlobalSectionFrame(this);
    pFrame->setFixedWidth(kGroupWidth);
    auto* pLayout = new QVBoxLayout(pFrame);
    m_pFinishButton = new QPushButton(tr("Beenden"), this);
    m_pFinishButton->setFixedSize(kInnerWidth, 34);
    m_pFinishButton->setToolTip(ToolTip("tooltip Stencil Window Finish"));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    pLayout->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    pColumn->addWidget(pFrame);
}

// ---------------------------------------------------------------- public interface

bool CStencilPainter::CreateResources(unsigned short const* pImage, unsigned int uiWidth, unsigned int uiHeight)
{
    // Old buffers go first, so a refused picture leaves the dialog without resources and not with
    // those of the picture before.
    FreeResources();
    if (!pImage || uiWidth == 0 || uiHeight == 0)
        return false;
    // Widened before multiplying: 70000 x 70000 is 4.9 billion pixels, which would wrap in 32
    // bits.
    const std::size_t pixels = std::size_t(uiWidth) * std::size_t(uiHeight);
    try {
        // Width and height are handed on as int later, hence the first two limits. Dividing the
        // maximum by 3, instead of multiplying the pixel count, keeps the test itself from
        // overflowing.
        if (uiWidth > 0x7FFFFFFFu || uiHeight > 0x7FFFFFFFu ||
            pixels > Helper::CGrowingBuffer<unsigned short>::MaxElements() / 3)
            throw Helper::CExceptionInvalidParameter();
        // Three 16-bit channels per pixel here and one 32-bit ARGB element per pixel in the
        // display buffer. A 1000 x 500 picture needs 1500000 and 500000 elements.
        m_WorkBuffer.tCreate(pixels * 3);
        m_DisplayBuffer.tCreate(pixels);
    } catch (std::exception const&) {
        // The first buffer may exist already when the second one fails, so both are released and
        // the members return to the empty state.
        FreeResources();
        return false;
    }
    // New creators hold null pixmaps, which is how GetPixmap() knows that both pictures have to be
    // made for this image.
    m_apPixmapCreators[0] = std::make_unique<HDRPixmapCreator>();
    m_apPixmapCreators[1] = std::make_unique<HDRPixmapCreator>();
    // The pointer is stored without copying the pixels. The caller keeps ownership and must not
    // free them while the dialog uses them.
    m_pImage = pImage;
    m_uiWidth = uiWidth;
    m_uiHeight = uiHeight;
    m_bPixmapDirty = true;
    return true;
}

// Ends the use of the picture, but leaves stencils and settings alone, so the caller can still
// read them after Show(). Pointers handed out by GetPixmap() are invalid from here on, and the
// next call returns null.
void CStencilPainter::FreeResources()
{
    m_apPixmapCreators[0].reset();
    m_apPixmapCreators[1].reset();
    m_WorkBuffer.Destroy();
    m_DisplayBuffer.Destroy();
    m_pImage = nullptr;
    m_uiWidth = 0;
    m_uiHeight = 0;
}

// Runs the dialog for one picture. The result is false for a null or empty picture, for failed
// buffers and for a controlled close, so the caller can't tell these apart; other ways of closing
// give true.
bool CStencilPainter::Show(unsigned short const* pImage, unsigned int uiWidth, unsigned int uiHeight)
{
    bool bResult = false;
    if (pImage && uiWidth > 0 && uiHeight > 0) {
        if (CreateResources(pImage, uiWidth, uiHeight)) {
            bResult = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
        } else {
            GUI::Information(parentWidget(), tr("Stencil Painter"),
                             tr("Für dieses Bild reicht der Speicher nicht. Die Korrekturen bleiben unverändert."),
                             tr("Ok"), true, false);
        }
    }
    // Reached on each path, so no pointer to the caller's picture outlives this call.
    FreeResources();
    zoInfo(lcPainting).noquote().nospace() << "CStencilPainter::Show() -> Return value: " << (bResult ? 1 : 0);
    return bResult;
}

// Goes further than Reset(): it also drops the stencils, the template and the display settings.
// The intensity is set before the switches because their handlers may run Update(), which writes
// it into the slider.
void CStencilPainter::Clear()
{
    m_pView->Clear();
    m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_TemplateData.Reset();
    SetVariationEnabled(false);
    SetStencilsEnabled(true);
    SetShowSources(false);
    Reset();
}

// Puts view, zoom and new-stencil mode back to the start for another showing; stencils, template
// and display switches are kept.
void CStencilPainter::Reset()
{
    m_pView->Reset();
    m_bPixmapDirty = true;
    SetNewStencil(false);
}

unsigned int CStencilPainter::GetNumStencils() const { return m_pView->GetNumStencils(); }

SStencilData const& CStencilPainter::GetStencilData(unsigned int i) const { return m_pView->GetStencilData(i); }

bool CStencilPainter::SetStencilData(unsigned int i, SStencilData const& data)
{
    return m_pView->SetStencilData(i, data);
}

SStencilRawData const* CStencilPainter::GetStencilRawData() const { return m_pView->GetStencilRawData(); }

QRectF CStencilPainter::GetZoomRect() const { return m_pView->GetZoomRect(); }

void CStencilPainter::SetNewStencil(bool b)
{
    // Set by hand because setChecked() emits nothing when the button already has this state. On a
    // real change the toggled signal runs OnNewStencil(), which also drops the selection when the
    // mode is switched on.
    m_bNewStencil = b;
    m_pNewStencilButton->setChecked(b);
}

void CStencilPainter::SetShowSources(bool b)
{
    m_bShowSources = b;
    m_pShowSourcesButton->setChecked(b);
}

void CStencilPainter::SetStencilsEnabled(bool b)
{
    // Same pattern as SetNewStencil(); a real change marks the pixmap dirty by way of
    // OnEnableStencils().
    m_bStencilsActive = b;
    m_pStencilsActiveButton->setChecked(b);
}

void CStencilPainter::SetVariationEnabled(bool b)
{
    m_bVariation = b;
    m_pVariationButton->setChecked(b);
}

// ---------------------------------------------------------------- preview pictures

QPixmap const* CStencilPainter::GetPixmap(unsigned int i)
{
    // Index 0 is the view's picture with stencils and variation, index 1 the radar's plain one.
    // Null means a bad index or no resources, so painting code has to check the result.
    if (i >= 2 || !m_WorkBuffer.IsCreated() || !m_DisplayBuffer.IsCreated() || !m_apPixmapCreators[0] ||
        !m_apPixmapCreators[1] || !HasImage())
        return nullptr;
    // While a search runs the engine is busy: a repaint shows what there is.
    if (m_pView->IsSearching())
        return &m_apPixmapCreators[i]->m_Pixmap;
    // Several changes between two repaints cost one rebuild. Only picture 0 is redone, since
    // picture 1 doesn't depend on the settings.
    if (m_bPixmapDirty) {
        RebuildPixmap(0);
        m_bPixmapDirty = false;
    }
    // The radar's picture never shows the stencils: made once per picture.
    for (unsigned int k = 0; k < 2; ++k)
        if (m_apPixmapCreators[k]->m_Pixmap.isNull())
            RebuildPixmap(k);
    return &m_apPixmapCreators[i]->m_Pixmap;
}

// Makes one pixmap in up to three stages: copy and edit in the work buffer, conversion to 32-bit,
// transfer to the pixmap. The caller's picture is never written to. Without stencils and
// variation, and for index 1, it is converted directly and the copy is saved.
void CStencilPainter::RebuildPixmap(unsigned int i)
{
    const int w = int(m_uiWidth);
    const int h = int(m_uiHeight);
    unsigned short const* pShown = m_pImage;
    if (i == 0 && (m_bStencilsActive || m_bVariation)) {
        unsigned short* pWork = m_WorkBuffer.GetData();
        // The size is in bytes, three channels of two bytes each: 1000 x 500 pixels make 3000000.
        // The fresh copy also removes the result of the previous rebuild.
        std::memcpy(pWork, m_pImage, std::size_t(m_uiWidth) * m_uiHeight * 3 * sizeof(unsigned short));
        if (m_bStencilsActive) {
            // Every source reads the picture as it was before any stencil.
            SStencilRawData const* pRaw = GetStencilRawData();
            // The record belongs to the view and is rewritten by the next GetStencilRawData()
            // call, so it is used at once and not kept. The variation step comes after this one
            // and therefore shows the corrected picture.
            VX_UI_StencilCopyAll(int(pRaw->uiNumStencils), pRaw->afDstX, pRaw->afDstY, pRaw->afRadiusRel, pRaw->afSrcX,
                                 pRaw->afSrcY, w, h, pWork, m_pImage);
        }
        if (m_bVariation)
            VX_UI_StencilCalcVariationToBuffer(w, h, pWork, pWork, m_fVariationIntensity);
        pShown = pWork;
    }
    VX_UI_ConvertRGB48toARGB8888(w, h, pShown, m_DisplayBuffer.GetData());
    // QImage wraps the buffer without copying it, with 4 bytes per pixel and no padding, so a row
    // of 1000 pixels is 4000 bytes. Both pictures share this buffer, which is why the pixmap must
    // have its data before the next rebuild.
    QImage image(reinterpret_cast<uchar*>(m_DisplayBuffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    m_apPixmapCreators[i]->Create(&image);
    m_apPixmapCreators[i]->m_pImage = nullptr; // the wrapper ends here; the pixmap holds its own copy
}

// ---------------------------------------------------------------- updates

void CStencilPainter::Update()
{
    // The view goes first because it recalculates its geometry, and the controls below are set
    // from the view's state.
    m_pView->Update();
    m_pRadar->Update();
    UpdateControls();
}

// The one place that decides which controls are usable. It derives everything from the current
// state, so handlers change state and call Update() instead of switching controls themselves.
void CStencilPainter::UpdateControls()
{
    const unsigned int n = m_pView->GetNumStencils();
    const bool bEdit = m_pView->IsStencilEditEnabled();
    const float fOpacity = bEdit ? 1.0f : 0.25f;
    const unsigned int uiSelected = m_pView->SelectedIdx();

    bool bNewButton = false, bNewSize = false, bSize = false, bDelete = false, bBestMatch = false;
    if (bEdit) {
        // At 199 stencils the button still works, at 200 all slots are taken and it is off.
        bNewButton = n < CStencilLabel::uiNUM_SLOTS;
        if (m_bNewStencil) {
            // In new-stencil mode the size slider for new stencils is active and those of a
            // selected stencil stay off, so at most one size slider is enabled.
            bNewSize = true;
        } else if (uiSelected != CStencilLabel::uiNONE) {
            SStencilData const& data = m_pView->GetStencilData(uiSelected);
            m_pSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(data.fRadiusRel), true);
            bSize = true;
            bDelete = true;
            // Off for a stencil whose source is already automatic; on when the source was fixed,
            // to go back to the search.
            bBestMatch = !data.bFindBestMatch;
        }
    }
    m_pNewStencilButton->setEnabled(bNewButton);
    m_pNewSizeSlider->SetEnabled(bNewSize);
    m_pSizeSlider->SetEnabled(bSize);
    m_pDeleteButton->setEnabled(bDelete);
    m_pBestMatchButton->setEnabled(bBestMatch);

    m_pStencilGroup->SetOpacity(fOpacity);
    m_pSelectedGroup->SetOpacity(fOpacity);
    m_pNewStencilButton->SetOpacity(fOpacity);
    m_pBestMatchButton->SetOpacity(fOpacity);
    m_pDeleteButton->SetOpacity(fOpacity);
    m_pRecalcAllButton->SetOpacity(fOpacity);
    m_pDeleteAllButton->SetOpacity(fOpacity);
    m_pNewSizeSlider->SetOpacity(fOpacity);
    m_pSizeSlider->SetOpacity(fOpacity);

    // Written back from the view, so the slider also follows zooming by wheel and keys.
    m_pZoomSlider->SetValueFloat(m_pView->GetZoomStrengthRel(), true);
    m_pIntensitySlider->SetEnabled(m_bVariation);
    {
        // Without the blocker, setting the value could emit valueUpdated, whose handler marks the
        // pixmap dirty and calls Update(), which leads back here.
        const QSignalBlocker block(m_pIntensitySlider);
        m_pIntensitySlider->SetValueF(m_fVariationIntensity);
    }
    // With three stencils the title ends in "( 3/200 )".
    m_pStencilGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                              QString::asprintf("( %i/%i )", int(n), int(CStencilLabel::uiNUM_SLOTS)));
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_TemplateData.fRadiusRel), true);
    // These two depend on the stencil count alone and not on the zoom or the mode.
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
    UpdateShortcuts();
}

void CStencilPainter::UpdateShortcuts()
{
    // The constructor and a dialog without a shortcut helper get here with no shortcuts made.
    if (!m_bShortcutsCreated)
        return;
    // Editing keys need the pointer inside the dialog and a zoom that allows editing. The zoom
    // keys are always on, and the key for the stencil switch needs just the pointer.
    const bool bEdit = m_bMouseInDialog && m_pView->IsStencilEditEnabled();
    for (int i = 0; i < eSC_COUNT; ++i) {
        QShortcut* pShortcut = m_apShortcuts[i];
        if (!pShortcut)
            continue;
        bool bActive = bEdit;
        if (i == eSC_ZOOM_IN || i == eSC_ZOOM_OUT)
            bActive = true;
        else if (i == eSC_ENABLE_STENCILS)
            bActive = m_bMouseInDialog;
        // Blocking the signals keeps the shortcut registered, but its activation no longer reaches
        // the connected slot.
        pShortcut->blockSignals(!bActive);
    }
}

void CStencilPainter::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("StencilPainter"));
    // The slot parameter is generic because each lambda passed in has its own type. The helper may
    // return null for an action; the null entry is stored and skipped later.
    auto make = [&](int i, const char* pcAction, CShortcutHelper::EModifier eModifier, auto slot) {
        QShortcut* pShortcut = pHelper->CreateShortcut(this, QString::fromLatin1(pcAction), eModifier);
        m_apShortcuts[i] = pShortcut;
        if (!pShortcut)
            return;
        // Starts silent, until UpdateShortcuts() has worked out which keys apply.
        pShortcut->blockSignals(true);
        connect(pShortcut, &QShortcut::activated, this, slot);
    };
    make(eSC_ZOOM_IN, "zoomIn", CShortcutHelper::eNONE, [this] { m_pView->OnZoomIn(); });
    make(eSC_ZOOM_OUT, "zoomOut", CShortcutHelper::eNONE, [this] { m_pView->OnZoomOut(); });
    make(eSC_ENABLE_STENCILS, "enableStencils", CShortcutHelper::eNONE, [this] { m_pStencilsActiveButton->click(); });
    // click() does nothing on a disabled button, so these keys obey the rules set in
    // UpdateControls(), and deleting by key asks the same question as the button.
    make(eSC_NEW_STENCIL, "newStencil", CShortcutHelper::eNONE, [this] { m_pNewStencilButton->click(); });
    make(eSC_DELETE_SELECTED, "deleteSelected", CShortcutHelper::eNONE, [this] { m_pDeleteButton->click(); });
    make(eSC_SIZE_PLUS, "sizePlus", CShortcutHelper::eNONE, [this] { OnSizePlus(); });
    make(eSC_SIZE_MINUS, "sizeMinus", CShortcutHelper::eNONE, [this] { OnSizeMinus(); });
    make(eSC_SELECT_PREVIOUS, "selectPrevious", CShortcutHelper::eNONE, [this] { OnSelectOther(0); });
    make(eSC_SELECT_NEXT, "selectNext", CShortcutHelper::eNONE, [this] { OnSelectOther(1); });
    const char* const apcMoves[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    const CShortcutHelper::EModifier aeModifiers[3] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                       CShortcutHelper::eCTRL};
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < 4; ++k) {
            // Must match the order of kMoves: Shift (m = 1) with moveUp (k = 2) gives 6, which is
            // the move by 5 pixels upwards.
            const int iIdx = 4 * m + k;
            make(eSC_MOVE_FIRST + iIdx, apcMoves[k], aeModifiers[m], [this, iIdx] { OnMoveStencil(iIdx); });
            if (m_apShortcuts[eSC_MOVE_FIRST + iIdx])
                m_apShortcuts[eSC_MOVE_FIRST + iIdx]->setAutoRepeat(false);
        }
    // Has to be set before the call below, which would otherwise return at once and leave the
    // shortcuts blocked.
    m_bShortcutsCreated = true;
    UpdateShortcuts();
}

// ---------------------------------------------------------------- slots

void CStencilPainter::OnUpdate() { Update(); }

void CStencilPainter::OnSetNewStencil(bool bState) { SetNewStencil(bState); }

// Nothing is drawn here; the flag makes the next GetPixmap() rebuild the view's picture.
void CStencilPainter::OnCreatePixmap() { m_bPixmapDirty = true; }

// Placing a new stencil and having one selected exclude each other, so switching the mode on drops
// the selection first.
void CStencilPainter::OnNewStencil(bool b)
{
    if (b)
        m_pView->Deselect();
    m_bNewStencil = b;
    Update();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // Changes the template for stencils still to come; existing ones keep their size.
    m_TemplateData.fRadiusRel = SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat());
    Update();
}

// Stores the slider's size in the selected stencil without searching or sorting. Works on a copy
// because the view hands out a const reference and takes changes through SetStencilData().
void CStencilPainter::ApplySizeToSelected()
{
    const unsigned int uiSelected = m_pView->SelectedIdx();
    if (uiSelected == CStencilLabel::uiNONE)
        return;
    SStencilData data = m_pView->GetStencilData(uiSelected);
    data.fRadiusRel = SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat());
    // A new size makes the source automatic again, even if it had been fixed before, so the next
    // UpdateStencilData() can look for one that fits.
    data.bFindBestMatch = true;
    m_pView->SetStencilData(uiSelected, data);
}

void CStencilPainter::OnSizeUpdated()
{
    ApplySizeToSelected();
    Update();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    // Applies the final value once more, so the search below works with the slider's last
    // position.
    ApplySizeToSelected();
    const unsigned int uiSelected = m_pView->SelectedIdx();
    // Sorting may move the stencil to another slot, so the index must not be used after this call.
    if (uiSelected != CStencilLabel::uiNONE)
        m_pView->UpdateStencilData(uiSelected, true);
    Update();
}

void CStencilPainter::OnBestMatch()
{
    const unsigned int uiSelected = m_pView->SelectedIdx();
    if (uiSelected != CStencilLabel::uiNONE) {
        SStencilData data = m_pView->GetStencilData(uiSelected);
        data.bFindBestMatch = true;
        m_pView->SetStencilData(uiSelected, data);
        // No sorting here, so the stencil keeps its slot.
        m_pView->UpdateStencilData(uiSelected, false);
    }
    Update();
}

void CStencilPainter::OnToggleBestMatch()
{
    const unsigned int uiSelected = m_pView->SelectedIdx();
    if (uiSelected != CStencilLabel::uiNONE) {
        SStencilData data = m_pView->GetStencilData(uiSelected);
        // Switching the search off leaves the source positions in the record as they are; the
        // search runs just when it is switched on.
        data.bFindBestMatch = !data.bFindBestMatch;
        m_pView->SetStencilData(uiSelected, data);
        if (data.bFindBestMatch)
            m_pView->UpdateStencilData(uiSelected, false);
    }
    Update();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!GUI::SecurityQuery(this, tr("Korrektur löschen"),
                            tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    m_pView->DeleteSelected();
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (!GUI::SecurityQuery(this, tr("Alle Korrekturen löschen"),
                            tr("Sollen alle Korrekturen wirklich gelöscht werden?"), tr("Ja"), tr("Nein"), true, true))
        return;
    // Removes the stencils in the view only. The dialog's own Clear() would also reset zoom,
    // template and display settings.
    m_pView->Clear();
    m_bPixmapDirty = true;
    Update();
}

void CStencilPainter::ReportRecalcProgress(float fFraction)
{
    HDRProgressThread::AddMessage(uiRECALC_CATEGORY, fFraction);
}

// Updates every stencil in turn behind a progress window. The count is the divisor of the
// progress, so the early return also rules out a division by zero.
void CStencilPainter::OnRecalcAll()
{
    const unsigned int n = m_pView->GetNumStencils();
    if (n == 0)
        return;
    QElapsedTimer timer;
    timer.start();
    {
        // Lives in its own block, so the progress window's object is gone before the dialog
        // refreshes.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(uiRECALC_CATEGORY, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        unsigned int uiDone = 0;
        for (unsigned int i = 0; i < CStencilLabel::uiNUM_SLOTS; ++i) {
            // Sorting stays off, as it could move stencils between slots during the loop, and some
            // would be handled twice or missed. Only slots that report success count: with 4
            // stencils, 2 done give 0.5, and other slots repeat the last value.
            if (m_pView->UpdateStencilData(i, false))
                ++uiDone;
            ReportRecalcProgress(float(uiDone) / float(n));
        }
        zoInfo(lcPainting).noquote().nospace() << "OnRecalcAll: " << timer.elapsed() << " ms";
        // Holds the last progress state for a quarter of a second before the block ends; the time
        // was logged before, so the wait isn't in it.
        Helper::CSleep::msleep(250);
    }
    Update();
}

void CStencilPainter::OnEnableVariation(bool b)
{
    m_bVariation = b;
    m_bPixmapDirty = true;
    Update();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    // UpdateControls() writes this value back to the slider with its signals blocked, so no second
    // round starts.
    m_fVariationIntensity = m_pIntensitySlider->GetValueF();
    m_bPixmapDirty = true;
    Update();
}

void CStencilPainter::OnEnableStencils(bool b)
{
    m_bStencilsActive = b;
    m_bPixmapDirty = true;
    Update();
}

void CStencilPainter::OnShowSources(bool b)
{
    m_bShowSources = b;
    m_bPixmapDirty = true;
    Update();
}

void CStencilPainter::OnZoomUpdated()
{
    // The Update() that follows sets the slider to the strength the view reports, which need not
    // be exactly the value requested.
    m_pView->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnSelectOther(int iMode)
{
    // Without a selection the index passed is uiNONE, so the view's SelectOther() has to accept it
    // as a starting point. Mode 0 goes backwards, others forwards.
    m_pView->SelectOther(m_pView->SelectedIdx(), iMode != 0);
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // The range is that of kMoves, which is indexed without a further check.
    if (iIdx < 0 || iIdx >= 12)
        return;
    m_pView->MoveSelected(kMoves[iIdx]);
    m_bPixmapDirty = true;
    Update();
}

void CStencilPainter::OnSizePlus()
{
    // Both sliders get the step without asking for the mode, since UpdateControls() enables at
    // most one of them.
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    m_pSizeSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
}

// Edits are already stored in the view when they are made, so finishing has nothing to transfer.
void CStencilPainter::OnFinish() { accept(); }

// ---------------------------------------------------------------- events

void CStencilPainter::enterEvent(QEnterEvent* e)
{
    GUI::CDialog::enterEvent(e);
    // This flag gates the editing shortcuts, which is why entering and leaving both end in
    // Update().
    m_bMouseInDialog = true;
    Update();
}

void CStencilPainter::leaveEvent(QEvent* e)
{
    GUI::CDialog::leaveEvent(e);
    // A leave event can also come while the pointer is still over the dialog, for instance when
    // another window opens on top. The real position decides, so the shortcuts aren't lost then.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        m_bMouseInDialog = false;
    Update();
}

void CStencilPainter::showEvent(QShowEvent* e)
{
    GUI::CDialog::showEvent(e);
    // The order counts: Reset() puts the zoom back to its start, SetInitialZoom() then picks the
    // one for this picture, and the resulting strength becomes the slider's reset value.
    Reset();
    m_pView->SetInitialZoom();
    m_pZoomSlider->SetResetValueFloat(m_pView->GetZoomStrengthRel());
    Update();
    // Gives the focus to the dialog itself rather than leaving it on one of its controls.
    setFocus(Qt::OtherFocusReason);
}
