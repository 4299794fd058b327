/*
 * Builds the texture chooser: a grid of thumbnails, a foldable panel for the whole texture set and
 * a close button, wired to slots of the selector. Init stores the id to mark, then InitGrid asks
 * the main window about each slot; InitGrid has to run again once textures have changed. Choices
 * leave as SigTextureSelect followed by SigClose, while loading, saving and deleting go to
 * g_pHDRMainWindow. The panel reads m_bUserTexturesAvailable, which InitGrid refreshes before it
 * calls the panel's Update. Two single-shot timers run beside this: one folds the panel after the
 * mouse has left, the other fades the grid.
 */
#include "SePa_Selector.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "SePa_Thumbnail.h"

#include "GUI_Functions.h"
#include "GUI_HideCapsule.h"
#include "GUI_PushButton.h"
#include "VX_settings.h"
#include "hdrmainwindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace
{
// A name the icon theme does not know gives a null icon rather than an error.
QIcon ThemeIcon(char const* pcName) { return QIcon::fromTheme(QString::fromLatin1(pcName), QIcon()); }

// A push-button capsule holding one button, aligned left and vertically centred in the row.
GUI::CPushButtonHideCapsule* AddCapsule(QWidget* pParent, QHBoxLayout* pRow, QPushButton* pButton)
{
    auto* capsule = new GUI::CPushButtonHideCapsule(pParent);
    capsule->AddObject(pButton);
    pRow->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return capsule;
}

// Page 1 shows the capsule's button, page 0 keeps its place empty; enabling stays the owner's.
void ShowInCapsule(GUI::CPushButtonHideCapsule* pCapsule, bool bShow)
{
    const int page = bShow ? 1 : 0;
    // Update calls this on every state change, so a page that is already current is left alone.
    if (pCapsule->currentIndex() != page)
        pCapsule->setCurrentIndex(page);
}
} // namespace

// ---------------------------------------------------------------- texture-set panel

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* pSelector)
    : QWidget(pSelector), m_pSelector(pSelector)
{
    // Grace period of 500 ms between the mouse leaving the panel and the set buttons folding away.
    // Being single shot, it has to be started anew by each leaveEvent.
    m_pHideTimer = new QTimer(this);
    m_pHideTimer->setSingleShot(true);
    m_pHideTimer->setInterval(500);
    connect(m_pHideTimer, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    CreateControls();
}

// Takes the row from layout(), so CreateControls must have installed its QHBoxLayout before the
// first call. The capsule goes back through ppCapsule because Update switches its page; the button
// is returned for connecting and enabling.
GUI::CPushButton* CSePa_TextureDatabaseControls::AddSetButton(GUI::CPushButtonHideCapsule** ppCapsule,
                                                              char const* pcIcon, char const* pcTooltip)
{
    auto* button = new GUI::CPushButton(this, true);
    button->setFixedSize(68, 34);
    // The second icon is looked up under the same name plus a suffix: SP_tdb_load gives
    // SP_tdb_load_disabled.
    button->SetIcon(ThemeIcon(pcIcon),
                    QIcon::fromTheme(QString::fromLatin1(pcIcon) + QStringLiteral("_disabled"), QIcon()));
    button->UtilizeIcon();
    // The key is only marked by QT_TR_NOOP at the call and translated here at run time. A new key
    // without that marking would not be collected for translation.
    button->setToolTip(GUI::RichToolTip(tr(pcTooltip)));
    *ppCapsule = AddCapsule(this, static_cast<QHBoxLayout*>(layout()), button);
    return button;
}

void CSePa_TextureDatabaseControls::CreateControls()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_pDatabaseButton = new QPushButton(tr("Texturdatenbank"), this);
    m_pDatabaseButton->setFixedSize(212, 34);
    m_pDatabaseButton->setIcon(ThemeIcon("SP_tdb"));
    m_pDatabaseButton->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Texture Database Controls")));
    auto* databaseCapsule = AddCapsule(this, row, m_pDatabaseButton);
    // This capsule stays on page 1, since the database button is greyed out rather than hidden
    // while the set buttons show. That is why its pointer is not kept.
    databaseCapsule->setCurrentIndex(1);
    connect(m_pDatabaseButton, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    row->addSpacing(17);
    m_pLoadButton = AddSetButton(&m_pLoadCapsule, "SP_tdb_load",
                                 QT_TR_NOOP("tooltip Selective Painter Window Texture Load Database"));
    m_pSaveButton = AddSetButton(&m_pSaveCapsule, "SP_tdb_save",
                                 QT_TR_NOOP("tooltip Selective Painter Window Texture Save Database"));
    m_pResetButton = AddSetButton(&m_pResetCapsule, "SP_tdb_default",
                                  QT_TR_NOOP("tooltip Selective Painter Window Texture Reset Database"));
    connect(m_pLoadButton, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnLoadSet);
    connect(m_pSaveButton, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnSaveSet);
    connect(m_pResetButton, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnResetSet);
    // Brings the panel into its folded state. The selector's constructor is still running here,
    // but its flag for user textures already has its in-class default, false.
    Update();
}

// The single place where the folded state changes; the click, the timer and showEvent all come
// through here, so buttons and flag stay in step.
void CSePa_TextureDatabaseControls::ShowSetControls(bool bShow)
{
    m_bShowSetControls = bShow;
    Update();
}

void CSePa_TextureDatabaseControls::OnShowSetControls() { ShowSetControls(true); }

void CSePa_TextureDatabaseControls::OnHideSetControls() { ShowSetControls(false); }

// Derives all button states from m_bShowSetControls and the selector's user-texture flag. It can
// be repeated freely, and InitGrid calls it whenever that flag may have changed.
void CSePa_TextureDatabaseControls::Update()
{
    const bool user = m_pSelector->AreUserTexturesAvailable();
    m_pDatabaseButton->setEnabled(!m_bShowSetControls);
    ShowInCapsule(m_pLoadCapsule, m_bShowSetControls);
    ShowInCapsule(m_pSaveCapsule, m_bShowSetControls);
    ShowInCapsule(m_pResetCapsule, m_bShowSetControls);
    m_pLoadButton->setEnabled(true);
    // Saving and resetting act on user textures, so both are disabled without at least one.
    // Loading stays possible because it can fill an empty set.
    m_pSaveButton->setEnabled(user);
    m_pResetButton->setEnabled(user);
}

bool CSePa_TextureDatabaseControls::IsHideTimerActive() const { return m_pHideTimer->isActive(); }

void CSePa_TextureDatabaseControls::StartHideSetControlsTimer()
{
    // QTimer::start on a running timer would begin the 500 ms again; the check keeps the first
    // deadline.
    if (!m_pHideTimer->isActive())
        m_pHideTimer->start();
}

void CSePa_TextureDatabaseControls::StopHideSetControlsTimer()
{
    if (m_pHideTimer->isActive())
        m_pHideTimer->stop();
}

// Coming back within the 500 ms cancels the pending fold, so brushing past the edge does not take
// the buttons away.
void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent* e)
{
    StopHideSetControlsTimer();
    QWidget::enterEvent(e);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent* e)
{
    StartHideSetControlsTimer();
    QWidget::leaveEvent(e);
}

// Each showing begins folded. A fold still pending from before is cancelled first, as it could
// otherwise close the panel just after the user opened it.
void CSePa_TextureDatabaseControls::showEvent(QShowEvent* e)
{
    StopHideSetControlsTimer();
    ShowSetControls(false);
    QWidget::showEvent(e);
}

// ---------------------------------------------------------------- close button

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector* pSelector)
    : QWidget(pSelector), m_pSelector(pSelector)
{
    CreateControls();
}

void CSePa_TextureGeneralControls::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Texture Close Selector")));
    // Page 1 for good: the close button is visible from the start and its capsule is not needed
    // again.
    AddCapsule(this, row, m_pCloseButton)->setCurrentIndex(1);
    connect(m_pCloseButton, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnClose);
}

// ---------------------------------------------------------------- the selector

CSePa_Selector::CSePa_Selector(QWidget* pParent) : QWidget(pParent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order fixes the vertical arrangement, because both calls append to the same layout: grid
    // on top, controls below.
    CreateGrid();
    CreateBottomControls();
    // Single shot on purpose: OnDimTimeot starts it again for the next step, so the timer falls
    // silent by itself once the target is reached.
    m_pDimTimer = new QTimer(this);
    m_pDimTimer->setSingleShot(true);
    m_pDimTimer->setInterval(iFADE_INTERVAL);
    connect(m_pDimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

// Returns null for an index outside the grid, so callers have to check.
CSePa_TextureThumbnail* CSePa_Selector::Thumbnail(int i) const { return IsIndexValid(i) ? m_apThumbnail[i] : nullptr; }

// Fills the grid row by row. Each lambda captures its index by value, and that index is both the
// position in m_apThumbnail and the offset of the texture id; the array must therefore keep its
// order after this.
void CSePa_Selector::CreateGrid()
{
    if (m_iRows < 1 || m_iColumns < 1)
        return;
    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    static_cast<QVBoxLayout*>(layout())->addWidget(m_pGrid, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    auto* grid = new QGridLayout(m_pGrid);
    grid->setSpacing(iGRID_SPACING);
    for (int r = 0; r < m_iRows; ++r)
        for (int c = 0; c < m_iColumns; ++c) {
            // Row 2, column 3 gives 2 * 8 + 3 = 19, which stands for texture id 819.
            const int k = r * m_iColumns + c;
            auto* thumb = new CSePa_TextureThumbnail(false, m_pGrid);
            m_apThumbnail.append(thumb);
            grid->addWidget(thumb, r, c);
            connect(thumb, &QPushButton::released, this, [this, k] { OnTextureSelect(k); });
            connect(thumb, &CSePa_TextureThumbnail::SigLoad, this, [this, k] { OnTextureLoad(k); });
            connect(thumb, &CSePa_TextureThumbnail::SigSave, this, [this, k] { OnTextureSave(k); });
            connect(thumb, &CSePa_TextureThumbnail::SigDelete, this, [this, k] { OnTextureDelete(k); });
        }
}

void CSePa_Selector::CreateBottomControls()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    row->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    // Four equal stretching spacers, two of them in the middle, give the gap between the panels
    // about twice the share of each outer margin.
    row->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    row->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// The id must be stored before InitGrid, which compares every slot with it. An id outside 800 to
// 863, such as the initial -1, marks nothing.
void CSePa_Selector::Init(int iTextureId)
{
    m_iSelectedTextureId = iTextureId;
    // The slots are filled on first need; without them the grid would show nothing.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SelectivePainterLoadTexturesIfNeeded();
    InitGrid();
}

// Closes the hover buttons of all thumbnails, including rows left open, and cancels any that are
// still waiting to appear. Textures and selection are untouched.
void CSePa_Selector::Reset()
{
    for (CSePa_TextureThumbnail* thumb : m_apThumbnail)
        thumb->SetButtonsVisible(false);
}

// Reads every slot afresh from the main window and pushes the result into the thumbnails. It works
// out the user-texture flag on the way, so the panel may be updated only after the loop.
void CSePa_Selector::InitGrid()
{
    // The colour is packed as 0xRRGGBB; 0xFF8000 would become rgb( 255, 128, 0 ).
    const int line = VX_UI_GetLineColor(1);
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg((line >> 16) & 0xFF)
                               .arg((line >> 8) & 0xFF)
                               .arg(line & 0xFF);
    m_bUserTexturesAvailable = false;
    for (int k = 0; k < int(m_apThumbnail.size()); ++k) {
        CSePa_TextureThumbnail* thumb = m_apThumbnail[k];
        const int id = iFIRST_TEXTURE_ID + k;
        thumb->SetOpacity(1.0f);
        // The last valid id is 800 + 64 - 1 = 863. An 8 x 8 grid ends exactly there; the other
        // branch serves a grid with more cells than textures.
        if (id <= iFIRST_TEXTURE_ID + iNUM_TEXTURES - 1) {
            const bool user = g_pHDRMainWindow && g_pHDRMainWindow->SelectivePainterIsUserTexture(id);
            m_bUserTexturesAvailable = m_bUserTexturesAvailable || user;
            const QString style = user ? border : QString();
            // Setting a style sheet makes Qt restyle the widget even if the text is the same, so
            // it is set only on a change.
            if (thumb->styleSheet() != style)
                thumb->setStyleSheet(style);
            CSePa_Thumbnail::SIconParam param;
            param.iTextureId = id;
            param.bSelected = id == m_iSelectedTextureId;
            param.bUserTexture = user;
            thumb->SetTexture(param);
            thumb->setEnabled(true);
        } else {
            thumb->Clear();
            thumb->setEnabled(false);
        }
    }
    m_pDatabaseControls->Update();
}

// Finds the largest square thumbnail that fits both directions, after setting aside iBOTTOM_HEIGHT
// for the controls. Without usable room the old sizes stay.
void CSePa_Selector::ResizeGrid()
{
    const QRect r = contentsRect();
    const int w = r.width(), h = r.height() - iBOTTOM_HEIGHT;
    if (w <= 0 || h <= 0)
        return;
    // For an area of 1000 x 868 the grid gets 1000 x 800: min(125, 100) - 18 = 82 pixels a side.
    // SetFixedSize raises anything below 20 to its own minimum.
    const int side = std::min(w / m_iColumns, h / m_iRows) - iGRID_SPACING;
    if (side < 1)
        return;
    for (CSePa_TextureThumbnail* thumb : m_apThumbnail)
        thumb->SetFixedSize(Helper::CSize(side, side));
}

// In the 8 x 8 grid last is 63, so the corners are 0, 7, 56 and 63.
bool CSePa_Selector::IsCornerTexture(int iIdx) const
{
    const int last = m_iRows * m_iColumns - 1;
    return iIdx == 0 || iIdx == m_iColumns - 1 || iIdx == last - (m_iColumns - 1) || iIdx == last;
}

void CSePa_Selector::SetGridOpacity()
{
    for (int k = 0; k < int(m_apThumbnail.size()); ++k) {
        CSePa_TextureThumbnail* thumb = m_apThumbnail[k];
        // User textures and the four corners stay fully opaque; the fade reaches the rest only.
        thumb->SetOpacity(thumb->IsUserTexture() || IsCornerTexture(k) ? 1.0f : m_fGridOpacity);
    }
}

void CSePa_Selector::FadeTo(float fTarget)
{
    m_fGridOpacityTarget = std::clamp(fTarget, 0.0f, 1.0f);
    // During a running fade only the target changes, so the fade turns from its present opacity
    // without a jump or an extra tick.
    if (!m_pDimTimer->isActive())
        m_pDimTimer->start();
}

// Moves one step towards the target per tick. From 1.0 to 0.5 it passes 0.8 and 0.6 and then stops
// at 0.5.
void CSePa_Selector::OnDimTimeot()
{
    // Exact comparison of floats works because std::min and std::max return the target itself on
    // the last step. Returning without a restart ends the fade.
    if (m_fGridOpacity == m_fGridOpacityTarget)
        return;
    if (m_fGridOpacity < m_fGridOpacityTarget)
        m_fGridOpacity = std::min(m_fGridOpacity + fFADE_STEP, m_fGridOpacityTarget);
    else
        m_fGridOpacity = std::max(m_fGridOpacity - fFADE_STEP, m_fGridOpacityTarget);
    SetGridOpacity();
    update();
    m_pDimTimer->start();
}

void CSePa_Selector::resizeEvent(QResizeEvent* e)
{
    ResizeGrid();
    QWidget::resizeEvent(e);
}

void CSePa_Selector::showEvent(QShowEvent* e)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::showEvent()";
    ResizeGrid();
    // A fade cut short by hiding must not carry over, so value and target both go back to opaque
    // before the thumbnails are painted.
    m_fGridOpacity = 1.0f;
    m_fGridOpacityTarget = 1.0f;
    SetGridOpacity();
    QWidget::showEvent(e);
}

void CSePa_Selector::hideEvent(QHideEvent* e)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::hideEvent()";
    // Stops the fade with the page; nothing needs to tick while it is hidden, and showEvent starts
    // from full opacity.
    m_pDimTimer->stop();
    QWidget::hideEvent(e);
}

// ---------------------------------------------------------------- thumbnail actions

void CSePa_Selector::OnTextureSelect(int iIdx)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnTextureSelect() -> " << iIdx;
    // Index 5 is sent as id 805. The choice goes out before SigClose, so a receiver has the
    // texture before the page closes.
    if (IsIndexValid(iIdx))
        emit SigTextureSelect(iFIRST_TEXTURE_ID + iIdx);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int iIdx)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnTextureLoad() -> " << iIdx;
    if (!IsIndexValid(iIdx) || !g_pHDRMainWindow)
        return;
    const int id = iFIRST_TEXTURE_ID + iIdx;
    const QString file = g_pHDRMainWindow->ImageFileDialog();
    // An empty name means that no file was chosen; the slot stays as it is.
    if (file.isEmpty())
        return;
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_Selector::OnTextureLoad() -> Index: " << id << " / " << qPrintable(file);
    // Only a result of 0 redraws the grid, which then shows the new picture, its frame and the
    // panel's buttons.
    if (g_pHDRMainWindow->SelectivePainterLoadAndCreateUserTexture(file, id) == 0)
        InitGrid();
}

void CSePa_Selector::OnTextureSave(int iIdx)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnTextureSave() -> " << iIdx;
    if (!IsIndexValid(iIdx) || !g_pHDRMainWindow)
        return;
    const int id = iFIRST_TEXTURE_ID + iIdx;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnTextureSave() -> Index: " << id;
    g_pHDRMainWindow->SelectivePainterSaveUserTextureAsImage(QString(), id);
}

void CSePa_Selector::OnTextureDelete(int iIdx)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnTextureDelete() -> " << iIdx;
    if (!IsIndexValid(iIdx) || !g_pHDRMainWindow)
        return;
    const int id = iFIRST_TEXTURE_ID + iIdx;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnTextureDelete() -> Index: " << id;
    // On any result but 0 the grid is left alone. After a removal the textures are updated first,
    // so that InitGrid reads the new state.
    if (g_pHDRMainWindow->SelectivePainterRemoveUserTexture(id) != 0)
        return;
    g_pHDRMainWindow->SelectivePainterUpdateTextures();
    InitGrid();
}

// ---------------------------------------------------------------- set actions

void CSePa_Selector::OnLoadSet()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnLoadSet()";
    if (!g_pHDRMainWindow)
        return;
    // The question comes only when user textures would be lost, and before the file dialog, so a
    // refusal costs nothing. The flag dates from the last InitGrid.
    if (m_bUserTexturesAvailable &&
        !GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    const QString file = g_pHDRMainWindow->TextureDatabaseLoadFileDialog();
    if (file.isEmpty())
        return;
    if (g_pHDRMainWindow->SelectivePainterLoadTextureDatabase(file) != 0)
        return;
    InitGrid();
    // Hover buttons opened over the old textures are closed once the new set is in place.
    Reset();
}

void CSePa_Selector::OnSaveSet()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnSaveSet()";
    if (!g_pHDRMainWindow)
        return;
    const QString file = g_pHDRMainWindow->TextureDatabaseSaveFileDialog();
    // Saving changes neither slots nor selection, so no InitGrid follows.
    if (!file.isEmpty())
        g_pHDRMainWindow->SelectivePainterSaveTextureDatabase(file);
}

void CSePa_Selector::OnResetSet()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnResetSet()";
    if (!g_pHDRMainWindow)
        return;
    // Unlike OnLoadSet this asks every time, as no file dialog follows in which the user could
    // still back out.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Remove, update, then redraw: InitGrid asks for the state of each slot and must come last.
    g_pHDRMainWindow->SelectivePainterRemoveAllUserTextures();
    g_pHDRMainWindow->SelectivePainterUpdateTextures();
    InitGrid();
    Reset();
}

// Leaves with the id given to Init, as clicks on the grid do not alter it. With a negative id only
// SigClose is sent.
void CSePa_Selector::OnClose()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Selector::OnClose()";
    // A texture replaced while the selector was open reaches the mask again.
    if (m_iSelectedTextureId >= 0)
        emit SigTextureSelect(m_iSelectedTextureId);
    emit SigClose();
}
