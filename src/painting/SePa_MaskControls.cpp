/*
 * Builds the mask panel of the painter and turns its clicks into changes on the selected mask.
 * Choosing a type switches the page stack, refills the subtype box and announces the first entry
 * through SigSelected; the selection itself lives in the mask container. Most handlers then follow
 * one path: change the container, have the painter recompute, and emit SigUpdate. In the other
 * direction Update() reads the container back into the widgets, and rebuilds the thumbnail sources
 * only when bit 0x10 is set. The type index is used both as a position in s_pType and as the
 * numeric value of the type, so the two must stay equal.
 */
#include "SePa_MaskControls.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"
#include "SePa_TypeControlStack.h"
#include "cselectivepainter.h"

#include "GUI_ComboBox.h"
#include "GUI_Functions.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "cshortcuthelper.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

namespace
{
using D = CSePa_MaskDescription;

// Indexed by the subtype value in SubTypeName(), whose bound of 14 must match the size of this
// table. QT_TRANSLATE_NOOP only marks the keys for extraction; the lookup happens later through
// tr(), which searches the context named here, so the context must stay the class name.
const char* const kStandardKeys[14] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
};

struct STypeButton {
    const char* icon;
    const char* tooltip;
};
// Runs parallel to s_pType: entry i supplies the icon and tooltip of the button for s_pType[i],
// and i is also the id that button gets in its group. Reordering one table without the other would
// make a button open the wrong type.
constexpr STypeButton kTypeButtons[4] = {
    {"SP_ModeEffects",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard")},
    {"SP_ModeComposite",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite")},
    {"SP_ModeTexture", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture")},
    {"SP_Mode3D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")},
};

struct SOperationButton {
    const char* icon;
    const char* tooltip;
};
// The order carries meaning: OnOperation() takes index / 2 as the kind of operation and index % 2
// as the strength. Entries therefore come in light and strong pairs, in the order erode, dilate,
// smooth. Entry 3, for instance, gives 3 / 2 = 1 for dilate and 3 % 2 = 1 for strong.
constexpr SOperationButton kOperations[6] = {
    {"SP_ErodeSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light")},
    {"SP_ErodeLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong")},
    {"SP_DilateSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light")},
    {"SP_DilateLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong")},
    {"SP_SmoothLight", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light")},
    {"SP_SmoothStrong", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong")},
};

// Gives a text for the log only. The message the user sees is chosen separately in LoadImage(), so
// a new code may need handling in both places.
const char* LoadResultText(int result)
{
    switch (result) {
    case -8:
        return "VX_NOPATH";
    case -7:
        return "VX_NORESOLUTION";
    case -2:
        return "VX_ZEROPOINTER";
    case -1:
        return "VX_OUTOFMEMORY";
    default:
        return Helper::pcUNKNOWN;
    }
}

// Paints a 5 x 5 pixmap in one colour. A fully transparent colour still gives an icon of that
// size, so rows with and without a visible mark carry icons of equal size.
QIcon SquareIcon(QColor const& color)
{
    QPixmap pm(5, 5);
    pm.fill(color);
    return QIcon(pm);
}
} // namespace

// Maps a type index to its enum value. Elsewhere the conversion is done by a plain cast, as in
// SelectMask(), InitTypeControls() and the switch in UpdateControls(), so entry i must have the
// numeric value i.
const CSePa_MaskDescription::EType CSePa_MaskControls::s_pType[4] = {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE,
                                                                     D::eTYPE_TEXTURE, D::eTYPE_3D};

// Looks up the icon by name in the current icon theme, with an empty icon as fallback when the
// theme lacks it. With bDisabledIcon set, a second theme icon named with the suffix "_disabled" is
// supplied as well, so "SP_Undo" also needs "SP_Undo_disabled". The tooltip arrives as an
// untranslated key and is translated here.
GUI::CPushButton* CSePa_MaskControls::MakeButton(QWidget* pParent, char const* pcIcon, char const* pcTooltip,
                                                 bool bDisabledIcon)
{
    auto* button = new GUI::CPushButton(pParent, false);
    button->setFixedSize(30, 30);
    const QString icon = QString::fromLatin1(pcIcon);
    button->SetIcon(QIcon::fromTheme(icon, QIcon()),
                    bDisabledIcon ? QIcon::fromTheme(icon + QStringLiteral("_disabled"), QIcon()) : QIcon());
    button->UtilizeIcon();
    button->setToolTip(GUI::RichToolTip(tr(pcTooltip)));
    return button;
}

// Expects the label already translated but the tooltip as a raw key, which is translated here.
// fReset is on the same float scale that the handlers read with GetValueFloat(), and becomes the
// slider's reset value.
GUI::CSlider* CSePa_MaskControls::MakeSlider(QWidget* pParent, QString const& label, char const* pcTooltip,
                                             float fReset)
{
    auto* slider = new GUI::CSlider(pParent, label, tr("-"), tr("+"));
    slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->setToolTip(GUI::RichToolTip(tr(pcTooltip)));
    slider->SetResetValueFloat(fReset);
    return slider;
}

// Builds the widget tree from top to bottom and wires it up. The painter's central controls and
// their image must exist by then, because the page stack is connected to that image here. No type
// is selected yet; that happens in showEvent().
CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter* pSelectivePainter)
    : CSePa_ControlBase<CSePa_ScrollArea>(pSelectivePainter), m_pParentDialog(pSelectivePainter)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    // Makes the content widget follow the size hint of its layout, so the scroll range adapts when
    // sliders or type pages are shown or hidden.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    contentLayout->addSpacing(14);
    auto* group = new QGroupBox(tr("Mask control"), content);
    group->setFixedWidth(320);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    contentLayout->addWidget(group);
    auto* layout = new QVBoxLayout(group);

    // Type selector: buttons only when there is a choice between types.
    for (D::EType type : s_pType)
        if (D::sNumEnabled(type) > 0) {
            // Counts the types that have at least one enabled subtype and remembers the first of
            // them. If none is enabled, m_iFirstTypeIdx stays invalid and InitTypeSelector() does
            // nothing.
            ++m_uiNumTypes;
            if (!IsTypeIdxValid(m_iFirstTypeIdx))
                m_iFirstTypeIdx = int(type);
        }
    auto* typeRow = new QHBoxLayout;
    layout->addLayout(typeRow);
    auto* typeGroup = new QButtonGroup(this);
    typeGroup->setExclusive(true);
    // Creates a button for each of the four types even if it stays hidden, so m_apTypeButton can
    // be indexed with a valid type index. With only one usable type there is nothing to choose,
    // and all four buttons are hidden.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(group);
        button->setFixedSize(51, 30);
        button->setCheckable(true);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kTypeButtons[i].icon), QIcon()));
        button->setToolTip(GUI::RichToolTip(tr(kTypeButtons[i].tooltip)));
        button->setVisible(m_uiNumTypes >= 2 && D::sNumEnabled(s_pType[i]) > 0);
        typeGroup->addButton(button, i);
        typeRow->addWidget(button);
        m_apTypeButton[i] = button;
    }
    typeRow->addStretch();
    // The group reports the id given in addButton(), which is the type index. qOverload<int> picks
    // the slot that takes only the index, as OnTypeSelected() also exists with a bForce parameter.
    connect(typeGroup, &QButtonGroup::idPressed, this, qOverload<int>(&CSePa_MaskControls::OnTypeSelected));
    layout->addSpacing(10);

    // Mask selector row.
    auto* maskRow = new QHBoxLayout;
    layout->addLayout(maskRow);
    m_pActivateButton = new GUI::CPushButton(group, false);
    m_pActivateButton->setFixedSize(30, 30);
    m_pActivateButton->setCheckable(true);
    m_pActivateButton->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Activate Mask")));
    maskRow->addWidget(m_pActivateButton, 0, Qt::AlignLeft);
    connect(m_pActivateButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    m_pSubTypeComboBox = new GUI::CComboBox(group, false);
    m_pSubTypeComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeComboBox->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    maskRow->addWidget(m_pSubTypeComboBox);
    connect(m_pSubTypeComboBox, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    m_pRemoveButton = MakeButton(group, "SP_RemoveMask", "tooltip Selective Painter Window Remove Mask", false);
    maskRow->addWidget(m_pRemoveButton, 0, Qt::AlignRight);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);

    // Intensity and layer effect.
    auto* fxBlock = new QVBoxLayout;
    layout->addLayout(fxBlock);
    m_pIntensitySlider = MakeSlider(group, tr("Intensity"), "tooltip Selective Painter Window Mask Intensity",
                                    SSePa_MaskBufferParam::sDefaultIntensityRel());
    fxBlock->addWidget(m_pIntensitySlider);
    connect(m_pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    m_pLayerFXComboBox = new GUI::CComboBox(group, false);
    m_pLayerFXComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFXComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFXComboBox->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Layer FX Selector")));
    // Without the post-processing dock the list of effects stays empty, and OnLayerFXSelected()
    // then rejects any row.
    if (g_pHDRPostProcessingDockWidget) {
        HDRPostProcessingDockWidget::FillLayerEffectComboBox(m_pLayerFXComboBox);
        m_pLayerFXComboBox->setMaxVisibleItems(28);
    }
    fxBlock->addWidget(m_pLayerFXComboBox);
    // Connected only after the box has been filled, because adding the first entry to an empty
    // combo box changes its current index and would otherwise run the slot during construction.
    connect(m_pLayerFXComboBox, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);

    // Operations.
    auto* opBlock = new QVBoxLayout;
    opBlock->addSpacing(10);
    layout->addLayout(opBlock);
    auto* row1 = new QHBoxLayout;
    m_pUndoButton = MakeButton(group, "SP_Undo", "tooltip Selective Painter Window Undo", true);
    row1->addWidget(m_pUndoButton, 0, Qt::AlignLeft);
    row1->addStretch();
    m_pInvertButton = MakeButton(group, "SP_MaskInvert", "tooltip Selective Painter Window Invert Mask", true);
    row1->addWidget(m_pInvertButton, 0, Qt::AlignRight);
    m_pClearButton = MakeButton(group, "SP_MaskClear", "tooltip Selective Painter Window Clear Mask", true);
    row1->addWidget(m_pClearButton, 0, Qt::AlignRight);
    opBlock->addLayout(row1);
    connect(m_pUndoButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClearButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    auto* row2 = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        m_apOperationButton[i] = MakeButton(group, kOperations[i].icon, kOperations[i].tooltip, true);
        // Right and left alignment push the two strengths of one operation together, and the
        // stretch after buttons 1 and 3 separates the three pairs.
        row2->addWidget(m_apOperationButton[i], 0, i % 2 == 0 ? Qt::AlignRight : Qt::AlignLeft);
        if (i % 2 == 1 && i < 5)
            row2->addStretch();
        connect(m_apOperationButton[i], &QPushButton::clicked, this, [this, i] { OnOperation(i); });
    }
    opBlock->addLayout(row2);
    auto* row3 = new QHBoxLayout;
    m_pCopyButton = MakeButton(group, "SP_MaskCopy", "tooltip Selective Painter Window Copy Mask", true);
    row3->addWidget(m_pCopyButton, 0, Qt::AlignLeft);
    connect(m_pCopyButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    GUI::CPushButton* paste = MakeButton(group, "SP_MaskPaste", "tooltip Selective Painter Window Paste Mask", true);
    row3->addWidget(paste, 0, Qt::AlignLeft);
    connect(paste, &QPushButton::clicked, this, [this] { OnPaste(0); });
    // Paste buttons are kept in a list because UpdateControls() enables them together according to
    // the state of the clipboard.
    m_vePasteButton.append(paste);
    row3->addStretch();
    m_pSaveButton = MakeButton(group, "SP_save_mask", "tooltip Selective Painter Window Save Mask", true);
    row3->addWidget(m_pSaveButton, 0, Qt::AlignRight);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    m_pLoadButton = MakeButton(group, "SP_load_mask", "tooltip Selective Painter Window Load Mask", true);
    row3->addWidget(m_pLoadButton, 0, Qt::AlignRight);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
    opBlock->addLayout(row3);
    layout->addSpacing(10);

    // Type pages: page 0 blank, page t + 1 for type t.
    m_pTypeControlStack = new CSePa_TypeControlStack(this);
    m_pTypeControlStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(m_pTypeControlStack);
    CSePa_Image* canvas = pSelectivePainter->GetCentralControls()->GetImage();
    connect(m_pTypeControlStack, &CSePa_TypeControlStack::SigEnter, canvas, &CSePa_Image::OnShowOnMaskControls);
    connect(m_pTypeControlStack, &CSePa_TypeControlStack::SigLeave, canvas, &CSePa_Image::OnHideOnMaskControls);
    // Pages must be added in the order of s_pType, since the stack finds the page for type t at
    // position t + 1.
    for (D::EType type : s_pType) {
        auto* page = new CSePa_TypeControlStack::CNestedTypeControl(group);
        page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
        page->setObjectName(QStringLiteral("TypeControl"));
        auto* pageLayout = new QVBoxLayout(page);
        if (type == D::eTYPE_COMPOSITE)
            CreateCompositeControls(pageLayout);
        if (type == D::eTYPE_TEXTURE)
            CreateTextureControls(pageLayout);
        // A type without controls of its own keeps an empty page so that the page numbering holds.
        // Dropping the margins keeps that page from taking up space.
        if (pageLayout->count() == 0)
            pageLayout->setContentsMargins(0, 0, 0, 0);
        m_pTypeControlStack->addWidget(page);
    }
    setWidget(content);

    // Runs after the pages are built, so that thumbnails which exist by now are cleared as well.
    Reset();
    m_IconInactive = SquareIcon(QColor(0, 0, 0, 0));
    m_IconActive = SquareIcon(QColor(Qt::green));
    // Display order of the standard masks: the row r of the list maps to the subtype index stored
    // at r. Row 1 gives 12 and row 13 gives 6. Each index from 0 to 13 appears once; leaving one
    // out would make that mask unreachable from the list, because MapToSubTypeIdx() reads only
    // this table for the standard type.
    for (unsigned int i : {0u, 12u, 13u, 1u, 2u, 5u, 3u, 4u, 7u, 8u, 9u, 10u, 11u, 6u})
        m_auiStandardOrder.append(i);
}

// Appends a defaults button to a type page and returns it through ppButton, so each page can
// enable its own. pLayout must already be installed on its page, because parentWidget() supplies
// the parent for the button. A null ppButton means that no button is wanted.
void CSePa_MaskControls::CreateCommonControls(QVBoxLayout* pLayout, GUI::CPushButton** ppButton)
{
    if (!ppButton)
        return;
    // The gap is needed only when something stands above the button.
    if (pLayout->count() > 0)
        pLayout->addSpacing(20);
    auto* row = new QHBoxLayout;
    *ppButton = MakeButton(pLayout->parentWidget(), "SP_ToDefault", "tooltip Selective Painter Window Defaults", false);
    row->addWidget(*ppButton, 0, Qt::AlignLeft);
    pLayout->addLayout(row);
    connect(*ppButton, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

// Fills the composite page. pLayout must already belong to the page widget, which becomes the
// parent of the buttons and sliders; the thumbnail starts without a parent and gets one when it is
// added to the layout.
void CSePa_MaskControls::CreateCompositeControls(QVBoxLayout* pLayout)
{
    QWidget* page = pLayout->parentWidget();
    m_pCOM_Thumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pCOM_Thumbnail->SetFixedSize(Helper::CSize(240, 180));
    m_pCOM_Thumbnail->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Composite Image Selector")));
    pLayout->addWidget(m_pCOM_Thumbnail, 0, Qt::AlignHCenter);
    connect(m_pCOM_Thumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);

    auto* row = new QHBoxLayout;
    row->addStretch();
    m_pCOM_TilingButton =
        MakeButton(page, "SP_Tiling", "tooltip Selective Painter Window Composite Image Tiling", false);
    m_pCOM_TilingButton->setCheckable(true);
    row->addWidget(m_pCOM_TilingButton, 0, Qt::AlignLeft);
    m_pCOM_AutoAspectButton =
        MakeButton(page, "SP_AspectLock", "tooltip Selective Painter Window Composite Image Auto Aspect", false);
    m_pCOM_AutoAspectButton->setCheckable(true);
    row->addWidget(m_pCOM_AutoAspectButton, 0, Qt::AlignLeft);
    row->addSpacing(15);
    m_pCOM_FlipXButton = MakeButton(page, "SP_ComposingMirror",
                                    "tooltip Selective Painter Window Composite Image Flip Horizontally", false);
    row->addWidget(m_pCOM_FlipXButton, 0, Qt::AlignLeft);
    m_pCOM_FlipYButton =
        MakeButton(page, "SP_ComposingFlip", "tooltip Selective Painter Window Composite Image Flip Vertically", false);
    row->addWidget(m_pCOM_FlipYButton, 0, Qt::AlignLeft);
    row->addStretch();
    pLayout->addLayout(row);
    connect(m_pCOM_TilingButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pCOM_AutoAspectButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pCOM_FlipXButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pCOM_FlipYButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);

    // One table row describes a complete slider: the member that receives the pointer, its texts,
    // its reset value and the slot to call. Adding a row creates and connects a slider, but
    // UpdateCompositeControls() must still be extended to load and enable it.
    struct SRow {
        GUI::CSlider** slider;
        QString label;
        const char* tooltip;
        float reset;
        void (CSePa_MaskControls::*slot)();
    };
    const SRow rows[] = {
        {&m_pCOM_AspectSlider, tr("Aspect"),
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect"),
         SSePa_MaskParam::sfCOM_DefaultAspectRel(), &CSePa_MaskControls::COM_OnAspect},
        {&m_pCOM_ZoomSlider, tr("Zoom"),
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom"),
         SSePa_MaskParam::sfCOM_DefaultZoomRel(), &CSePa_MaskControls::COM_OnZoom},
        {&m_pCOM_ScrollHSlider, tr("Scroll horizontal"),
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
         SSePa_MaskParam::sfCOM_DefaultScrollHRel(), &CSePa_MaskControls::COM_OnScrollH},
        {&m_pCOM_ScrollVSlider, tr("Scroll vertical"),
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Vertical"),
         SSePa_MaskParam::sfCOM_DefaultScrollVRel(), &CSePa_MaskControls::COM_OnScrollV},
        {&m_pCOM_LuminanceSlider, tr("Luminance"),
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance"),
         SSePa_MaskParam::sfCOM_DefaultLuminanceRel(), &CSePa_MaskControls::COM_OnLuminance},
    };
    // Writes through the stored address, so the member pointers such as m_pCOM_ZoomSlider become
    // valid here. The connection has to follow the assignment because it uses the new pointer.
    for (SRow const& r : rows) {
        *r.slider = MakeSlider(page, r.label, r.tooltip, r.reset);
        pLayout->addWidget(*r.slider);
        connect(*r.slider, &GUI::CSlider::SigValueChanged, this, r.slot);
    }
    CreateCommonControls(pLayout, &m_pCOM_DefaultsButton);
}

// Gives access by position, in the order in which the sliders appear on the page: 0 is aspect and
// 4 is luminance. Any other index yields nullptr, so the caller has to check.
GUI::CSlider* CSePa_MaskControls::COM_Slider(int i) const
{
    GUI::CSlider* const sliders[5] = {m_pCOM_AspectSlider, m_pCOM_ZoomSlider, m_pCOM_ScrollHSlider,
                                      m_pCOM_ScrollVSlider, m_pCOM_LuminanceSlider};
    return i >= 0 && i < 5 ? sliders[i] : nullptr;
}

// Forgets the cached thumbnail sources as well as the shown icons. With an empty m_ImageIconParam,
// the next UpdateCompositeControls() keeps the thumbnail clear until UpdateImageParam() supplies a
// picture again.
void CSePa_MaskControls::Reset()
{
    m_bImageIconShown = false;
    m_bTextureIconShown = false;
    m_ImageIconParam = CSePa_Thumbnail::SIconParam();
    m_TextureIconParam = CSePa_Thumbnail::SIconParam();
    if (m_pCOM_Thumbnail)
        m_pCOM_Thumbnail->Clear();
    if (m_pTXT_Thumbnail)
        m_pTXT_Thumbnail->Clear();
}

// The page stack holds the current type, so there is no second copy to keep in step. The result
// can be invalid while no type is selected, which is why callers test it with IsTypeIdxValid().
int CSePa_MaskControls::GetTypeIdx() const { return m_pTypeControlStack->GetTypeIndex(); }

// Brings the panel in line with the container. The activity icons and the controls are refreshed
// whatever the flags say, so even a call with 0 has an effect; only the thumbnail sources depend
// on a flag.
void CSePa_MaskControls::Update(quint32 uiUpdateFlags)
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    const int type = GetTypeIdx();
    if (IsTypeIdxValid(type))
        for (int row = 0; row < m_pSubTypeComboBox->count(); ++row) {
            // The item data holds the subtype index. The row number cannot be used in its place,
            // because the rows are reordered for standard masks and subtypes that are not offered
            // are skipped.
            const D mask(s_pType[type], m_pSubTypeComboBox->itemData(row).toUInt());
            if (mask.IsValid())
                m_pSubTypeComboBox->setItemIcon(row,
                                                masks->GetBufferParam(mask).bActive ? m_IconActive : m_IconInactive);
        }
    // Has to come before UpdateControls(), which draws the thumbnail from the parameters prepared
    // here. Changes that leave the picture alone, such as moving a slider, send 0x01 and skip this
    // work.
    if (uiUpdateFlags & 0x10) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    CSePa_ControlBase<CSePa_ScrollArea>::Update();
}

// Selects the first usable type anew each time the panel is shown, so an earlier choice of type
// and subtype does not survive hiding and showing it.
void CSePa_MaskControls::showEvent(QShowEvent* e)
{
    InitTypeSelector();
    CSePa_ControlBase<CSePa_ScrollArea>::showEvent(e);
}

// The shortcut clicks the button instead of calling OnUndo() directly. A disabled button ignores
// click(), so the key obeys the same conditions that UpdateControls() sets for the button.
void CSePa_MaskControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    if (QShortcut* s = pHelper->CreateShortcut(this, QStringLiteral("undo")))
        connect(s, &QShortcut::activated, m_pUndoButton, &QPushButton::click);
}

// Takes a subtype index, not a row of the list, and translates it through D::sSubType() first.
// Standard masks have a key each, while composite and texture masks are numbered from 1: position
// 0 fills the %1 of "mask_composite_%1" with 1. Whatever does not resolve ends at the unknown
// text.
QString CSePa_MaskControls::SubTypeName(int iTypeIdx, unsigned int uiSubTypeIdx) const
{
    if (!IsTypeIdxValid(iTypeIdx))
        return QString::fromLatin1(Helper::pcUNKNOWN);
    const D::EType type = s_pType[iTypeIdx];
    const D::ESubType sub = D::sSubType(type, uiSubTypeIdx);
    switch (type) {
    case D::eTYPE_STANDARD:
        if (sub >= 0 && sub < 14)
            return tr(kStandardKeys[sub]);
        break;
    case D::eTYPE_COMPOSITE:
    case D::eTYPE_TEXTURE: {
        const int pos = D::sSubTypeIdx(type, sub);
        if (sub == D::eSUBTYPE_NONE || pos < 0)
            break;
        const char* key = type == D::eTYPE_COMPOSITE ? "mask_composite_%1" : "mask_texture_%1";
        return tr(key).arg(pos + 1);
    }
    case D::eTYPE_3D:
        if (sub == D::e3D_DEPTH_MAP)
            return tr("mask_3d_depth_map");
        break;
    default:
        break;
    }
    return QString::fromLatin1(Helper::pcUNKNOWN);
}

// Converts a row of the full, unfiltered order into a subtype index. For standard masks it goes
// through m_auiStandardOrder, so row 2 gives 13; for the other types the two are equal.
// unsigned(-1) means that there is no such subtype, and callers have to test for it.
unsigned int CSePa_MaskControls::MapToSubTypeIdx(int iTypeIdx, unsigned int uiRow) const
{
    if (!IsTypeIdxValid(iTypeIdx))
        return unsigned(-1);
    if (s_pType[iTypeIdx] == D::eTYPE_STANDARD)
        return uiRow < unsigned(m_auiStandardOrder.size()) ? m_auiStandardOrder[uiRow] : unsigned(-1);
    return uiRow;
}

// A mask with bFlag set can be chosen at any time; OnRemove() treats the same flag as the mark of
// a master mask. Any other mask is available only while its master is active.
bool CSePa_MaskControls::IsMaskAvailable(CSePa_MaskDescription const& mask) const
{
    CSePa_MaskContainer const* masks = m_pParentDialog->GetMaskContainer();
    if (masks->GetBufferParam(mask).bFlag)
        return true;
    return masks->GetMasterBufferParam(mask).bActive;
}

// Asks the master of the selected mask, not the mask itself. A subordinate mask that is still
// inactive can therefore have its settings enabled, provided that its master is active.
bool CSePa_MaskControls::AreControlsEnabled() const
{
    CSePa_MaskContainer const* masks = m_pParentDialog->GetMaskContainer();
    return masks->GetMasterBufferParam(masks->GetSelectedMask()).bActive;
}

void CSePa_MaskControls::ShowLayerMethodControls(bool bShow) { m_pLayerFXComboBox->setVisible(bShow); }

// Selects a mask from code by way of the same handlers that a click uses. The type has to be set
// first, since that refills the box searched below.
void CSePa_MaskControls::SelectMask(CSePa_MaskDescription const& mask)
{
    if (!mask.IsValid() || !IsTypeIdxValid(int(mask.eType)))
        return;
    OnTypeSelected(int(mask.eType));
    // Searches by item data because rows do not match subtype indices. If the subtype is not
    // offered, findData() returns -1 and the current entry stays selected. Otherwise changing the
    // index runs OnSubTypeSelected() through the signal.
    const int row = m_pSubTypeComboBox->findData(unsigned(mask.SubTypeIdx()));
    if (row >= 0 && row != m_pSubTypeComboBox->currentIndex())
        m_pSubTypeComboBox->setCurrentIndex(row);
}

// Does nothing when the type is already shown, unless bForce is set. Each real change also moves
// the selection to the first subtype of the new type.
void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    if (!IsTypeIdxValid(iTypeIdx) || (!bForce && iTypeIdx == GetTypeIdx()))
        return;
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskControls::OnTypeSelected() -> Index: " << iTypeIdx << "   Forced: " << (bForce ? "Yes" : "No");
    // Must come first, because InitSubTypeSelector() and InitTypeControls() ask the stack for the
    // current type.
    m_pTypeControlStack->SetCurrentIndex(iTypeIdx);
    // Needed when the call does not come from a button press. setChecked() does not emit
    // idPressed, so this does not call the method again.
    if (QPushButton* b = m_apTypeButton[iTypeIdx])
        b->setChecked(true);
    InitSubTypeSelector();
    InitTypeControls();
    emit SigUpdate(0x10);
}

void CSePa_MaskControls::InitTypeSelector()
{
    if (!IsTypeIdxValid(m_iFirstTypeIdx))
        return;
    m_apTypeButton[m_iFirstTypeIdx]->setChecked(true);
    // Forced because the stack may already show this type from an earlier time the panel was
    // visible. Without it, OnTypeSelected() would return early and the subtype box would not be
    // refilled.
    OnTypeSelected(m_iFirstTypeIdx, true);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    // Clearing and filling the box changes its current index, which would announce a selection
    // halfway through. Only the combo box is blocked, so the signals this object emits from
    // OnSubTypeSelected() below still go out.
    const QSignalBlocker blocker(m_pSubTypeComboBox);
    m_pSubTypeComboBox->clear();
    const int type = GetTypeIdx();
    if (!IsTypeIdxValid(type))
        return;
    const int max = D::sMaxSubTypes(s_pType[type]);
    m_pSubTypeComboBox->setMaxVisibleItems(std::max(max, 1));
    for (int r = 0; r < max; ++r) {
        const unsigned int sub = MapToSubTypeIdx(type, unsigned(r));
        // Skipped subtypes make the rows in the box close up. If the subtype at r = 1 is not
        // offered, the one at r = 2 lands in row 1, so the real index is stored as item data.
        if (sub == unsigned(-1) || !D::sIsOffered(s_pType[type], sub))
            continue;
        m_pSubTypeComboBox->addItem(QIcon(), SubTypeName(type, sub), sub);
    }
    if (m_pSubTypeComboBox->count() > 0) {
        m_pSubTypeComboBox->setCurrentIndex(0);
        // Called directly because the blocker is still in force and setCurrentIndex() reaches no
        // slot. Without this call, the new type would be shown while the previous mask remained
        // selected.
        OnSubTypeSelected(0);
    }
}

// Clears the thumbnail of the page being opened so that it does not keep an older picture.
// OnTypeSelected() then sends 0x10, the bit that makes Update() prepare the picture again.
void CSePa_MaskControls::InitTypeControls()
{
    const int type = GetTypeIdx();
    if (type == int(D::eTYPE_COMPOSITE) && m_pCOM_Thumbnail)
        m_pCOM_Thumbnail->Clear();
    if (type == int(D::eTYPE_TEXTURE) && m_pTXT_Thumbnail)
        m_pTXT_Thumbnail->Clear();
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskControls::InitTypeControls() -> Layer effects: " << m_pLayerFXComboBox->NumSelectableItems();
}

// Only announces the choice; the selected mask in the container is not set here. SigSelected goes
// out before SigStopPainting, so directly connected receivers learn of the new mask first.
void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    const int type = GetTypeIdx();
    if (!IsTypeIdxValid(type) || iCBIdx < 0 || iCBIdx >= m_pSubTypeComboBox->count())
        return;
    const unsigned int sub = m_pSubTypeComboBox->itemData(iCBIdx).toUInt();
    const D mask(s_pType[type], sub);
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskControls::OnSubTypeSelected() -> Type: " << type << "   Index: " << sub;
    emit SigSelected(mask);
    emit SigStopPainting();
}

// Enables or disables the rows without changing the selection. It has to run again whenever a
// master is switched on or off, which is why UpdateControls() calls it each time.
void CSePa_MaskControls::UpdateSubTypeSelector()
{
    const int type = GetTypeIdx();
    if (!IsTypeIdxValid(type))
        return;
    for (int row = 0; row < m_pSubTypeComboBox->count(); ++row)
        m_pSubTypeComboBox->EnableEntry(row,
                                        IsMaskAvailable(D(s_pType[type], m_pSubTypeComboBox->itemData(row).toUInt())));
}

// Sets values, enabled states and visibility from the state of the selected mask. It relies on
// three conditions: A, the mask is active; O, its buffer is marked as occupied; and E, its master
// is active.
void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    SSePa_MaskBufferParam const& buffer = masks->GetSelectedMaskBufferParam();
    const bool A = buffer.bActive;
    const bool O = masks->AccessSelectedMaskBuffer().m_pParam->bOccupied;
    const bool E = AreControlsEnabled();

    m_pActivateButton->SetChecked(A, true);
    m_pActivateButton->setIcon(
        QIcon::fromTheme(A ? QStringLiteral("SP_MaskActive") : QStringLiteral("SP_MaskInActive"), QIcon()));
    m_pIntensitySlider->SetValueFloat(buffer.fIntensityRel, true);
    m_pRemoveButton->setEnabled(A);
    UpdateSubTypeSelector();
    m_pTypeControlStack->ShowCurrentIndex(E);
    m_pActivateButton->setEnabled(true);
    m_pIntensitySlider->SetEnabled(E);
    m_pLayerFXComboBox->setEnabled(E);
    m_pLayerFXComboBox->SetCurrentIndexByData(buffer.iLayerFX, true);

    // Copying, clearing, saving and the six operations need an active mask with content. Inverting
    // needs only A, so on an active mask that is not occupied Invert is enabled while Clear is
    // not. Pasting depends on the clipboard alone, and loading is possible at any time.
    const bool C = A && O;
    m_pCopyButton->setEnabled(C);
    for (GUI::CPushButton* paste : m_vePasteButton)
        paste->setEnabled(masks->IsClipboardAvailable());
    m_pUndoButton->setEnabled(A && masks->IsUndoAvailable());
    for (GUI::CPushButton* op : m_apOperationButton)
        op->setEnabled(C);
    m_pInvertButton->setEnabled(A);
    m_pClearButton->setEnabled(C);
    m_pLoadButton->setEnabled(true);
    m_pSaveButton->setEnabled(C);

    // The slider and the effect box are shared by all types, so each branch sets both explicitly;
    // otherwise the visibility of the previous type would remain. The type index is compared with
    // enum values directly, which relies on the order of s_pType.
    switch (GetTypeIdx()) {
    case D::eTYPE_STANDARD:
        m_pIntensitySlider->setVisible(true);
        ShowLayerMethodControls(false);
        break;
    case D::eTYPE_COMPOSITE:
        m_pIntensitySlider->setVisible(true);
        ShowLayerMethodControls(true);
        UpdateCompositeControls();
        break;
    case D::eTYPE_TEXTURE:
        m_pIntensitySlider->setVisible(true);
        ShowLayerMethodControls(true);
        UpdateTextureControls();
        break;
    case D::eTYPE_3D:
        m_pIntensitySlider->setVisible(false);
        ShowLayerMethodControls(false);
        break;
    default:
        break;
    }
}

// Recalculates the result with a default brush, for changes that come from the panel and not from
// a brush stroke. Callers change the mask data first and emit SigUpdate afterwards.
void CSePa_MaskControls::Recompute() { m_pParentDialog->GetPainter()->CalcResult(SSePa_Brush()); }

// Common path for settings in the parameter record. fn gets the selected mask's record by
// reference and edits it in place; the recalculation and the signal follow in that order, so
// listeners find the new value and a finished result.
template <typename F> void CSePa_MaskControls::SetSelectedParam(F const& fn)
{
    fn(m_pParentDialog->GetMaskContainer()->GetSelectedMaskParam());
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnActivate()
{
    // clicked is emitted after a checkable button has toggled, so isChecked() already gives the
    // new state. Only the selected mask is changed; the rows of masks that depend on it follow
    // through UpdateSubTypeSelector().
    m_pParentDialog->GetMaskContainer()->GetSelectedMaskBufferParam().bActive = m_pActivateButton->isChecked();
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnIntensity()
{
    m_pParentDialog->GetMaskContainer()->GetSelectedMaskBufferParam().fIntensityRel =
        m_pIntensitySlider->GetValueFloat();
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnLayerFXSelected(int iRow)
{
    // The index is -1 when the box has no current entry, and there is no effect to read then.
    if (!IsTypeIdxValid(GetTypeIdx()) || iRow < 0 || iRow >= m_pLayerFXComboBox->count())
        return;
    // The effect is stored by its item data, not by its row. UpdateControls() finds the entry
    // again through the same data, so the order of the list can change without altering stored
    // masks.
    const int fx = int(m_pLayerFXComboBox->itemData(iRow).toUInt());
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::OnLayerFXSelected() -> Layer effect: " << fx;
    m_pParentDialog->GetMaskContainer()->GetSelectedMaskBufferParam().iLayerFX = fx;
    Recompute();
    emit SigUpdate(0x01);
}

// If nothing could be restored the mask is unchanged, so the recalculation is skipped and an
// update without flags is sent, which is enough for Update() to refresh the buttons.
void CSePa_MaskControls::OnUndo()
{
    if (!m_pParentDialog->GetMaskContainer()->CopyUndoToSelectedMask()) {
        emit SigUpdate(0);
        return;
    }
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnInvert()
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    // The copy has to be taken before the mask is inverted, as it is the state that OnUndo()
    // brings back.
    masks->CopySelectedMaskToUndo();
    masks->InvertSelectedMask();
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnClear()
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    // Has to come before clearing, or undo would hold the empty mask.
    masks->CopySelectedMaskToUndo();
    masks->ClearSelectedMask();
    Recompute();
    emit SigUpdate(0x01);
}

// Decodes a button index from kOperations. Index 5 gives 5 / 2 = 2 for smooth and 5 % 2 = 1 for
// strong; index 0 gives erode and light. The range check keeps kOps from being read past its three
// entries.
void CSePa_MaskControls::OnOperation(int iIdx)
{
    static constexpr CSePa_MaskContainer::EMaskOperations kOps[3] = {
        CSePa_MaskContainer::eOP_ERODE, CSePa_MaskContainer::eOP_DILATE, CSePa_MaskContainer::eOP_SMOOTH};
    if (iIdx < 0 || iIdx > 5)
        return;
    PerformOperation(kOps[iIdx / 2], iIdx % 2 == 1);
}

void CSePa_MaskControls::PerformOperation(int iOperation, bool bStrong)
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    // Taken before the operation because it works on the selected mask directly, and undo needs
    // the earlier state.
    masks->CopySelectedMaskToUndo();
    if (!masks->PerformOnSelectedMask(CSePa_MaskContainer::EMaskOperations(iOperation), bStrong))
        return;
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnCopy()
{
    m_pParentDialog->GetMaskContainer()->CopySelectedMaskToClipboard();
    // The mask is unchanged, so nothing is recalculated. An update without flags still reaches
    // UpdateControls() within Update(), which is where the paste buttons become available.
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int iCopyMode)
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    masks->CopySelectedMaskToUndo();
    // The mode arrives as a plain int and must lie between 0 and 3 before it is cast to the enum.
    // A rejected mode and a failed paste both end without a recalculation.
    if (iCopyMode < 0 || iCopyMode > 3 ||
        !masks->CopyClipboardToSelectedMask(CSePa_MaskContainer::ECopyMode(iCopyMode))) {
        emit SigUpdate(0);
        return;
    }
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::OnSave()
{
    m_pParentDialog->GetMaskContainer()->SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    // Loading replaces the content of the mask, so the current content is saved for undo first.
    masks->CopySelectedMaskToUndo();
    if (!masks->LoadToSelectedMask()) {
        emit SigUpdate(0);
        return;
    }
    Recompute();
    emit SigUpdate(0x01);
}

// Removes the content and state of the selected mask after a confirmation. The mask stays
// selected; it is emptied, and its buffer parameters are reset.
void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    if (!masks->IsMaskSelected())
        return;
    // Read now and kept, because the buffer parameters that hold the flag are reset further down,
    // while the decision about the parameter record comes after that.
    const bool master = masks->GetSelectedMaskBufferParam().bFlag;
    const QString question = master ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                    : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), question, tr("Ja"), tr("Nein"), true, true))
        return;
    RemoveImage();
    Reset();
    // The removal is meant to be final as far as undo goes: without this, a copy taken earlier
    // could still be restored to the emptied mask.
    masks->ClearUndo();
    masks->ClearSelectedMask();
    masks->GetSelectedMaskBufferParam().Reset();
    // The parameter record is reset only together with a master. Removing a subordinate mask
    // leaves these settings alone, in line with the two different questions above.
    if (master)
        masks->GetSelectedMaskParam().Reset();
    Recompute();
    emit SigUpdate(0x01);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::Common_OnDefaults()";
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    if (!masks->IsMaskSelected())
        return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    // Affects only the parameter record. Intensity, layer effect and activity are in the buffer
    // parameters and keep their values, as does the painted mask.
    masks->GetSelectedMaskParam().SetParamDefaults();
    Recompute();
    emit SigUpdate(0x01);
}

// ---------------------------------------------------------------- composite page

CSePa_ImageBuffer* CSePa_MaskControls::SelectedCompositeImage() const
{
    // The subtype index of the mask is also the number of its picture in the image container. For
    // a mask that is invalid or not a composite the result is nullptr. The returned pointer refers
    // to a buffer held by the container, so callers must not delete it.
    D const& mask = m_pParentDialog->GetMaskContainer()->GetSelectedMask();
    if (!mask.IsValid() || mask.eType != D::eTYPE_COMPOSITE)
        return nullptr;
    return &m_pParentDialog->GetImageContainer()->AccessCompositeImageBuffer(unsigned(mask.SubTypeIdx()));
}

// Lets the user choose a file and reads it into the picture buffer of the selected composite mask.
// It returns true only if the picture was replaced, and the caller then has to recalculate and
// update. Cancelling the dialog gives an empty path and ends without a message.
bool CSePa_MaskControls::LoadImage()
{
    CSePa_ImageBuffer* image = SelectedCompositeImage();
    if (!image || !g_pHDRMainWindow)
        return false;
    const QString path = g_pHDRMainWindow->ImageFileDialog();
    if (path.isEmpty())
        return false;
    // The loader writes straight into the memory of this buffer, so there must be some before it
    // is called.
    if (!image->HasData())
        return false;
    SSePa_MaskParam& param = m_pParentDialog->GetMaskContainer()->GetSelectedMaskParam();
    // The record keeps the old path and size until the picture is really replaced.
    int fileWidth = 0, fileHeight = 0;
    // The width and height passed in are those of the existing buffer, while fileWidth and
    // fileHeight receive the size of the file. The latter are stored as the original size below
    // and can differ from the buffer's.
    const int result = g_pHDRMainWindow->LoadImageToRGB48Buffer(
        path, image->GetSize().width(), image->GetSize().height(), image->GetData(), &fileWidth, &fileHeight, true);
    if (result == 0) {
        param.strCOM_ImagePath = path;
        param.iCOM_OriginalWidth = fileWidth;
        param.iCOM_OriginalHeight = fileHeight;
        image->m_pParam->bOccupied = true;
        zoInfo(lcPainting).noquote().nospace()
            << "CSePa_MaskControls::LoadImage() -> "
            << qPrintable(QStringLiteral("Size: %1 / %2   File: %3").arg(fileWidth).arg(fileHeight).arg(path));
        return true;
    }
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::LoadImage() -> " << LoadResultText(result);
    // Code -1 stands for an unreadable file as well as for lack of memory, so its message names
    // both causes. Other failures get the general text, and the exact code appears only in the
    // log.
    QMessageBox::warning(this, tr("Bild einladen"),
                         result == -1 ? tr("Das Bild konnte nicht gelesen werden oder es ist nicht genug "
                                           "Arbeitsspeicher verfügbar:\n%1")
                                            .arg(path)
                                      : tr("Das Bild konnte nicht geladen werden:\n%1").arg(path));
    return false;
}

void CSePa_MaskControls::RemoveImage()
{
    CSePa_ImageBuffer* image = SelectedCompositeImage();
    if (!image || !image->HasData())
        return;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::RemoveImage()";
    image->SetCheckerboard();
}

// Prepares the source for the thumbnail but does not draw it; UpdateCompositeControls() does that.
// The old source is dropped first, so each early return below leaves an invalid image, which that
// method takes as the order to clear the thumbnail.
void CSePa_MaskControls::UpdateImageParam()
{
    m_ImageIconParam = CSePa_Thumbnail::SIconParam();
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    if (!masks->IsMaskSelected())
        return;
    SSePa_MaskParam const& param = masks->GetSelectedMaskParam();
    if (param.eType != SSePa_ParamBase::eTYPE_COMPOSITE)
        return;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::UpdateImageParam()";
    // An empty path means that no picture has been loaded for this mask. Whatever the buffer holds
    // then is not offered as a thumbnail.
    if (param.strCOM_ImagePath.isEmpty())
        return;
    CSePa_ImageBuffer* image = SelectedCompositeImage();
    if (!image)
        return;
    const Helper::SImageMetric metric(image->HasMemory() ? image->GetData() : nullptr, image->GetSize());
    m_ImageIconParam.Image = metric.IsValid() ? metric : Helper::SImageMetric();
    // Tells UpdateCompositeControls() that the icon is out of date. Without this, a new or turned
    // picture would keep the old icon.
    m_bImageIconShown = false;
}

// Loads the composite settings into their widgets and draws the thumbnail if it is out of date.
// Because of m_bImageIconShown the icon is not rebuilt on each update, for example while a slider
// is being moved.
void CSePa_MaskControls::UpdateCompositeControls()
{
    if (!m_pCOM_Thumbnail)
        return;
    SSePa_MaskParam const& p = m_pParentDialog->GetMaskContainer()->GetSelectedMaskParam();
    const bool E = AreControlsEnabled();
    if (!m_ImageIconParam.Image.IsValid()) {
        m_pCOM_Thumbnail->Clear();
    } else if (!m_bImageIconShown) {
        // A picture that gives no icon pixel leaves the previous icon.
        try {
            m_pCOM_Thumbnail->SetImage(m_ImageIconParam);
        } catch (std::exception const& e) {
            zoWarning(lcPainting).noquote().nospace()
                << "CSePa_MaskControls::UpdateCompositeControls() -> " << e.what();
        }
        // Set after a failure too, so a picture that cannot be shown is not tried again, and not
        // logged again, until UpdateImageParam() prepares a new source.
        m_bImageIconShown = true;
    }
    m_pCOM_ZoomSlider->SetValueFloat(p.fCOM_ZoomRel, true);
    m_pCOM_ScrollHSlider->SetValueFloat(p.fCOM_ScrollHRel, true);
    m_pCOM_ScrollVSlider->SetValueFloat(p.fCOM_ScrollVRel, true);
    m_pCOM_TilingButton->SetChecked(p.bCOM_Tiling, true);
    m_pCOM_LuminanceSlider->SetValueFloat(p.fCOM_LuminanceRel, true);
    m_pCOM_AutoAspectButton->SetChecked(p.bCOM_AutoAspect, true);
    m_pCOM_AspectSlider->SetValueFloat(p.fCOM_AspectRel, true);

    // The settings make sense only with a picture, so they need a path as well as an active
    // master. The thumbnail needs only the master, since clicking it is how a picture gets loaded
    // in the first place.
    const bool I = E && !p.strCOM_ImagePath.isEmpty();
    m_pCOM_Thumbnail->setEnabled(E);
    for (GUI::CSlider* s : {m_pCOM_ZoomSlider, m_pCOM_ScrollHSlider, m_pCOM_ScrollVSlider, m_pCOM_LuminanceSlider})
        s->SetEnabled(I);
    for (GUI::CPushButton* b : {m_pCOM_TilingButton, m_pCOM_AutoAspectButton, m_pCOM_FlipXButton, m_pCOM_FlipYButton})
        b->setEnabled(I);
    // With automatic aspect on, the manual value is locked but still displayed.
    m_pCOM_AspectSlider->SetEnabled(I && !p.bCOM_AutoAspect);
    // Compares with a newly constructed record, so the button is available only when there is
    // something to reset.
    m_pCOM_DefaultsButton->setEnabled(I && p.AreParamModified(SSePa_MaskParam(SSePa_ParamBase::eNONE, unsigned(-1))));
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    if (!LoadImage())
        return;
    Recompute();
    // 0x11 is 0x01 plus 0x10. The second bit makes Update() fetch the new picture for the
    // thumbnail; 0x01 alone would leave the old one in place.
    emit SigUpdate(0x11);
}

// This and the following slider handlers store the slider's float position unchanged;
// UpdateCompositeControls() writes the same value back to the slider.
void CSePa_MaskControls::COM_OnZoom()
{
    SetSelectedParam([this](SSePa_MaskParam& p) { p.fCOM_ZoomRel = m_pCOM_ZoomSlider->GetValueFloat(); });
}

void CSePa_MaskControls::COM_OnScrollH()
{
    SetSelectedParam([this](SSePa_MaskParam& p) { p.fCOM_ScrollHRel = m_pCOM_ScrollHSlider->GetValueFloat(); });
}

void CSePa_MaskControls::COM_OnScrollV()
{
    SetSelectedParam([this](SSePa_MaskParam& p) { p.fCOM_ScrollVRel = m_pCOM_ScrollVSlider->GetValueFloat(); });
}

void CSePa_MaskControls::COM_OnLuminance()
{
    SetSelectedParam([this](SSePa_MaskParam& p) { p.fCOM_LuminanceRel = m_pCOM_LuminanceSlider->GetValueFloat(); });
}

void CSePa_MaskControls::COM_OnAspect()
{
    SetSelectedParam([this](SSePa_MaskParam& p) { p.fCOM_AspectRel = m_pCOM_AspectSlider->GetValueFloat(); });
}

void CSePa_MaskControls::COM_OnTiling()
{
    SetSelectedParam([this](SSePa_MaskParam& p) { p.bCOM_Tiling = m_pCOM_TilingButton->isChecked(); });
}

// Beyond storing the value, this decides whether the aspect slider can be used, which takes effect
// in UpdateCompositeControls().
void CSePa_MaskControls::COM_OnAutoAspect()
{
    SetSelectedParam([this](SSePa_MaskParam& p) { p.bCOM_AutoAspect = m_pCOM_AutoAspectButton->isChecked(); });
}

void CSePa_MaskControls::COM_OnImageFlipX()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::COM_OnImageFlipX()";
    TurnCompositeImage(false);
}

void CSePa_MaskControls::COM_OnImageFlipY()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::COM_OnImageFlipY()";
    TurnCompositeImage(true);
}

// Turns the stored picture itself: true calls tFlip(), used by the vertical button, and false
// calls tMirror(), used by the horizontal one. No setting in the mask's parameter record is
// written here.
void CSePa_MaskControls::TurnCompositeImage(bool bFlip)
{
    D const& mask = m_pParentDialog->GetMaskContainer()->GetSelectedMask();
    if (!mask.IsValid() || mask.eType != D::eTYPE_COMPOSITE)
        return;
    // Only the selected mask's picture is turned.
    const CSePa_ImageContainer::SSePa_BufferDesc desc(mask.SubTypeIdx());
    try {
        if (bFlip)
            m_pParentDialog->GetImageContainer()->tFlip(desc);
        else
            m_pParentDialog->GetImageContainer()->tMirror(desc);
    } catch (std::exception const& e) {
        // An exception is passed to the dialog, and the recalculation and the signal are both
        // skipped.
        m_pParentDialog->ProcessException(e, false);
        return;
    }
    Recompute();
    // The pixels have changed, so bit 0x10 is needed here too, to have the thumbnail rebuilt from
    // the turned picture.
    emit SigUpdate(0x11);
}
