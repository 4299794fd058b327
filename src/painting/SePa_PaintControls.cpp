/*
 * Routes input from the edit buttons, mode buttons, sliders and shortcuts to the painter and to
 * the selected mask's brush set, and shows that set in the widgets again. The slider and mode
 * slots write into the set that GetPaintParam() finds and then emit SigUpdate; they do not call
 * Update() themselves, so refreshing is left to the receiver. Update() copies the set into the
 * widgets and ends in EnableControls(), which picks the controls to show from the painter's mode.
 * The constructor, GetPaintParam() and ForEachStoredSet() share one table layout and must change
 * together.
 */
#include "SePa_PaintControls.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "SePa_CentralControls.h"
#include "SePa_MaskContainer.h"
#include "SePa_MaskDescription.h"
#include "SePa_PaintParam.h"
#include "cselectivepainter.h"

#include "GUI_ButtonGroup.h"
#include "GUI_HideCapsule.h"
#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "cshortcuthelper.h"
#include "mask/VX_calc_mask.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QShortcut>
#include <QSpacerItem>

#include <iostream>

namespace
{
using D = CSePa_MaskDescription;
using P = SSePa_ParamBase;

// Edit and mode buttons share this side length, so the two groups line up in the strip.
constexpr int kButtonSide = 30;
// Below this dialog width the gaps shrink: 30 to 0 between the groups and 20 to 10 between the
// sliders. The width is read only while the strip is being built, so a later resize does not
// change the gaps.
constexpr int kNarrowDialog = 1500;
const QString kSliderStops = QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf");

// Painter mode and update flags of each edit button id; other ids make the painter inactive.
struct SEditRow {
    // Handed to SetPainterActive() by OnEdit().
    CSePa_Painter::EMode mode;
    // Emitted through SigUpdate after the painter has been switched; 0 still emits the signal.
    quint32 flags;
};
// Indexed by button id, so the order must match the icons, tips and shortcut keys. For example, id
// 5 gives ePICK with flag 8, and id 6 gives eFILL with flag 0.
constexpr SEditRow kEditRows[CSePa_PaintControls::iEDIT_BUTTONS] = {
    {CSePa_Painter::ePAINT_ADD, 4}, {CSePa_Painter::ePAINT_ADD_CLIP, 4},
    {CSePa_Painter::ePAINT_SUB, 4}, {CSePa_Painter::ePAINT_SUB_CLIP, 4},
    {CSePa_Painter::eSMOOTH, 4},    {CSePa_Painter::ePICK, 8},
    {CSePa_Painter::eFILL, 0}};

// First set of each mask kind in the panel's table.
constexpr int kFirstComposite = 14;
// Each start is the previous start plus the previous kind's slot count: 14 + 4 composite sets =
// 18, and 18 + 16 texture sets = 34.
constexpr int kFirstTexture = 18;
// The depth map has a single set, so 35 is left for iFALLBACK_SET and the table ends at
// iPARAM_SETS = 36.
constexpr int kDepthSet = 34;
} // namespace

// Builds the widgets first and the parameter sets last. The slots dereference both, so none of
// them may run before the constructor has finished.
CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* pSelectivePainter)
    : GUI::CGlobalSectionFrame(pSelectivePainter), m_pSelectivePainter(pSelectivePainter)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    const bool narrow = pSelectivePainter->GetWidth() < kNarrowDialog;
    // This expanding spacer and its twin at the end share the spare width, which keeps the
    // controls centred.
    layout->addItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding));
    CreateEditButtons(layout);
    layout->addSpacing(narrow ? 0 : 30);
    CreateModeButtons(layout);
    layout->addSpacing(narrow ? 0 : 30);
    CreateSlider(layout);
    layout->addItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding));

    // Escape works anywhere in the window, but only while the painter is active. It starts
    // disabled so that it does not take the key from other users of Escape; SetPainterActive() and
    // OnStopPainting() switch it afterwards.
    m_pStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pStopShortcut->setContext(Qt::WindowShortcut);
    m_pStopShortcut->setEnabled(false);
    connect(m_pStopShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);

    // Turns the table position into a kind and an index within that kind. For example, i = 15
    // becomes composite 1, i = 20 becomes texture 2 and i = 34 the depth map. Position 35 matches
    // no branch and keeps eNONE with uiNO_INDEX, which makes it the fallback set.
    for (int i = 0; i < iPARAM_SETS; ++i) {
        P::EType type = P::eNONE;
        unsigned int index = P::uiNO_INDEX;
        if (i < kFirstComposite)
            type = P::ePAINTPARAM_STANDARD, index = unsigned(i);
        else if (i < kFirstTexture)
            type = P::ePAINTPARAM_COMPOSITE, index = unsigned(i - kFirstComposite);
        else if (i < kDepthSet)
            type = P::ePAINTPARAM_TEXTURE, index = unsigned(i - kFirstTexture);
        else if (i == kDepthSet)
            type = P::ePAINTPARAM_3D, index = 0;
        // Every slot gets a set, even if its mask is not offered, so GetParamSet() never meets a
        // null pointer after construction. The sets stay at the same address until the destructor,
        // so references from GetPaintParam() hold for the panel's lifetime.
        m_apPaintParam[size_t(i)] = new CSePa_PaintParam(type, index, CSePa_PaintParam::sDefaults(type, index));
    }
    Clear();
}

CSePa_PaintControls::~CSePa_PaintControls()
{
    // The sets are owned through raw pointers and are deleted here. The widgets, groups and the
    // shortcut have this panel as parent and are deleted by Qt.
    for (CSePa_PaintParam*& p : m_apPaintParam) {
        delete p;
        p = nullptr;
    }
}

// The loop index is at once the button id, the position in m_apEditButton and the row in
// kEditRows, so a new button needs an entry in each parallel array and a higher iEDIT_BUTTONS.
void CSePa_PaintControls::CreateEditButtons(QBoxLayout* pLayout)
{
    static const char* const icons[iEDIT_BUTTONS] = {"SP_paint_add",      "SP_paint_add_clip", "SP_paint_sub",
                                                     "SP_paint_sub_clip", "SP_paint_smooth",   "SP_create_mask",
                                                     "SP_fill_mask"};
    const QString tips[iEDIT_BUTTONS] = {tr("tooltip Selective Painter Window Paint Mode Add"),
                                         tr("tooltip Selective Painter Window Paint Mode Add Clip"),
                                         tr("tooltip Selective Painter Window Paint Mode Subtract"),
                                         tr("tooltip Selective Painter Window Paint Mode Subtract Clip"),
                                         tr("tooltip Selective Painter Window Paint Mode Smooth"),
                                         tr("tooltip Selective Painter Window Paint Mode Pick"),
                                         tr("tooltip Selective Painter Window Paint Mode Fill")};
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pEditButtonGroup = new GUI::CButtonGroup(true, this);
    for (int id = 0; id < iEDIT_BUTTONS; ++id) {
        auto* button = new GUI::CPushButton(this, false);
        button->setCheckable(true);
        button->setChecked(false);
        button->setFixedSize(kButtonSide, kButtonSide);
        const QString name = QString::fromLatin1(icons[id]);
        // The disabled picture is looked up under the same name with a suffix, for example
        // SP_paint_add_disabled. If the theme lacks a picture, an empty icon is used.
        button->SetIcon(QIcon::fromTheme(name, QIcon()), QIcon::fromTheme(name + QStringLiteral("_disabled"), QIcon()));
        button->UtilizeIcon();
        button->setIconSize(QSize(22, 22));
        button->setToolTip(GUI::RichToolTip(tips[id]));
        m_apEditButton[size_t(id)] = button;
        m_pEditButtonGroup->AddButton(button, id);
        row->addWidget(button);
        // The gaps split the buttons into add (0, 1), subtract (2, 3), smooth (4), and pick with
        // fill (5, 6).
        if (id == 1 || id == 3 || id == 4)
            row->addSpacing(10);
    }
    connect(m_pEditButtonGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    pLayout->addLayout(row);
}

// Each of the two places in the strip holds a brush-mode and a pick-mode button in one capsule, so
// both groups use the same space and EnableControls() decides which one appears.
void CSePa_PaintControls::CreateModeButtons(QBoxLayout* pLayout)
{
    static const char* const brushIcons[2] = {"SP_mode_fill", "SP_mode_raycast"};
    static const char* const pickIcons[2] = {"SP_create_fromcolor", "SP_create_fromluminance"};
    const QString brushTips[2] = {tr("tooltip Selective Painter Window Brush Mode Fill"),
                                  tr("tooltip Selective Painter Window Brush Mode Raycast")};
    const QString pickTips[2] = {tr("tooltip Selective Painter Window Pick Mode Color"),
                                 tr("tooltip Selective Painter Window Pick Mode Luminanz")};
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Separate exclusive groups keep the brush choice and the pick choice independent, even though
    // their buttons share capsules.
    m_pBrushModeGroup = new QButtonGroup(this);
    m_pPickModeGroup = new QButtonGroup(this);
    m_pBrushModeGroup->setExclusive(true);
    m_pPickModeGroup->setExclusive(true);
    const auto makeButton = [this](char const* icon, QString const& tip) {
        auto* button = new GUI::CPushButton(this, false);
        button->setCheckable(true);
        button->setChecked(false);
        button->setFixedSize(kButtonSide, kButtonSide);
        const QString name = QString::fromLatin1(icon);
        button->SetIcon(QIcon::fromTheme(name, QIcon()), QIcon::fromTheme(name + QStringLiteral("_disabled"), QIcon()));
        button->UtilizeIcon();
        button->setIconSize(QSize(22, 22));
        button->setToolTip(GUI::RichToolTip(tip));
        return button;
    };
    for (int i = 0; i < 2; ++i) {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        GUI::CPushButton* brush = makeButton(brushIcons[i], brushTips[i]);
        GUI::CPushButton* pick = makeButton(pickIcons[i], pickTips[i]);
        // One pair of indices serves both capsules, so each capsule must add its brush button
        // first and its pick button second.
        m_iBrushButtonIdx = capsule->AddObject(brush);
        m_iPickButtonIdx = capsule->AddObject(pick);
        // The id is the meaning of the choice: 1 is raycast here and luminance in the pick group.
        // OnBrushMode(), OnPickMode() and Update() all rely on that.
        m_pBrushModeGroup->addButton(brush, i);
        m_pPickModeGroup->addButton(pick, i);
        m_apModeCapsule[size_t(i)] = capsule;
        row->addWidget(capsule);
    }
    // idPressed comes from a press or from click(), not from setChecked(), so Update() can check a
    // button without writing back into the set.
    connect(m_pBrushModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickModeGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    pLayout->addLayout(row);
}

void CSePa_PaintControls::CreateSlider(QBoxLayout* pLayout)
{
    const bool narrow = m_pSelectivePainter->GetWidth() < kNarrowDialog;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // All sliders run to 100 percent and differ only in title, tooltip and lower end. The reset
    // value of 0 is a placeholder until Update() sets the default of the selected mask.
    const auto makeSlider = [this](QString const& title, int iMin, QString const& tip) {
        auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"), QStringLiteral("%"), iMin, 100, 0);
        slider->SetStyleSheet(kSliderStops);
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->setMinimumWidth(110);
        slider->setMaximumWidth(220);
        slider->SetResetValue(0);
        slider->SetSmoothUpdate(false);
        slider->setToolTip(GUI::RichToolTip(tip));
        return slider;
    };
    // Size starts at 1 percent while the others may go down to 0, so the slider cannot be set to a
    // brush of no size.
    GUI::CSlider* size = makeSlider(tr("Size"), 1, tr("tooltip Selective Painter Window Brush Size"));
    size->SetQuantisationEnabled(true);
    GUI::CSlider* tolerance = makeSlider(tr("Toleranz"), 0, tr("tooltip Selective Painter Window Pick Tolerance"));
    GUI::CSlider* opacity = makeSlider(tr("Opacity"), 0, tr("tooltip Selective Painter Window Brush Opacity"));
    GUI::CSlider* edge = makeSlider(tr("Edgedetect"), 0, tr("tooltip Selective Painter Window Brush Edgedetect"));
    GUI::CSlider* softness = makeSlider(tr("Softness"), 0, tr("tooltip Selective Painter Window Brush Softness"));
    // Connected only after the sliders are set up, so a value change during setup cannot reach the
    // slots while the capsules and parameter sets do not exist yet.
    connect(size, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(tolerance, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(opacity, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(edge, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(softness, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);

    // Size and tolerance share one capsule because drawing needs the first and picking the second,
    // never both at once.
    m_pSizeCapsule = new GUI::CSliderHideCapsule(this);
    m_iSizeSliderIdx = m_pSizeCapsule->AddObject(size);
    m_iToleranceSliderIdx = m_pSizeCapsule->AddObject(tolerance);
    m_pOpacityCapsule = new GUI::CSliderHideCapsule(this);
    m_iOpacitySliderIdx = m_pOpacityCapsule->AddObject(opacity);
    m_pEdgeDetectCapsule = new GUI::CSliderHideCapsule(this);
    m_iEdgeDetectSliderIdx = m_pEdgeDetectCapsule->AddObject(edge);
    m_pSoftnessCapsule = new GUI::CSliderHideCapsule(this);
    m_iSoftnessSliderIdx = m_pSoftnessCapsule->AddObject(softness);
    const GUI::CSliderHideCapsule* capsules[4] = {m_pSizeCapsule, m_pOpacityCapsule, m_pEdgeDetectCapsule,
                                                  m_pSoftnessCapsule};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            row->addSpacing(narrow ? 10 : 20);
        row->addWidget(const_cast<GUI::CSliderHideCapsule*>(capsules[i]));
    }
    pLayout->addLayout(row);
}

// The sliders are reached through their capsule and the index AddObject() returned, so these
// accessors work only after CreateSlider(). StoreSlider(), Update() and CreateShortcuts() check
// the result for null.
GUI::CSlider* CSePa_PaintControls::SizeSlider() const { return m_pSizeCapsule->GetObject(m_iSizeSliderIdx); }
GUI::CSlider* CSePa_PaintControls::ToleranceSlider() const { return m_pSizeCapsule->GetObject(m_iToleranceSliderIdx); }
GUI::CSlider* CSePa_PaintControls::OpacitySlider() const { return m_pOpacityCapsule->GetObject(m_iOpacitySliderIdx); }
GUI::CSlider* CSePa_PaintControls::EdgeDetectSlider() const
{
    return m_pEdgeDetectCapsule->GetObject(m_iEdgeDetectSliderIdx);
}
GUI::CSlider* CSePa_PaintControls::SoftnessSlider() const
{
    return m_pSoftnessCapsule->GetObject(m_iSoftnessSliderIdx);
}
QPushButton* CSePa_PaintControls::BrushModeButton(int i) const
{
    return m_apModeCapsule[size_t(i)]->GetObject(m_iBrushButtonIdx);
}
QPushButton* CSePa_PaintControls::PickModeButton(int i) const
{
    return m_apModeCapsule[size_t(i)]->GetObject(m_iPickButtonIdx);
}

// ---------------------------------------------------------------- life cycle

void CSePa_PaintControls::Init()
{
    // A new image starts unlocked, whatever lock the previous painting session left behind.
    m_bLocked = false;
    const Helper::SImageMetric source = m_pSelectivePainter->GetSourceImage();
    // The upper brush size depends on the dimensions of the source image; 0.5 is used when there
    // is no valid one. All sets except the fallback receive the same value.
    const float ceiling = source.IsValid()
                              ? VX_UI_MatchSPBrushSizeToReferenceSize(source.size.width(), source.size.height(), 1.0f)
                              : 0.5f;
    for (int i = 0; i < iFALLBACK_SET; ++i)
        m_apPaintParam[size_t(i)]->Init(ceiling);
    m_pEditButtonGroup->SetEnabledButtonById(-1, true);
}

void CSePa_PaintControls::Clear()
{
    // Resets sets 0 to 34. The fallback is left out because GetPaintParam() resets it each time it
    // is handed out. The sliders keep their old positions until Update() runs.
    m_bLocked = false;
    for (int i = 0; i < iFALLBACK_SET; ++i)
        m_apPaintParam[size_t(i)]->Reset();
}

// Finds the set of a mask by adding its sub-type index to the first set of its kind: composite
// index 2 gives 14 + 2 = 16, texture index 5 gives 18 + 5 = 23. An invalid mask or an index out of
// range gets the fallback, so callers always receive a usable reference.
CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(CSePa_MaskDescription const& mask)
{
    int set = -1;
    if (mask.IsValid()) {
        const int i = mask.SubTypeIdx();
        switch (mask.eType) {
        case D::eTYPE_STANDARD:
            set = (i >= 0 && i < 14) ? i : -1;
            break;
        case D::eTYPE_COMPOSITE:
            set = (i >= 0 && i < 4) ? kFirstComposite + i : -1;
            break;
        case D::eTYPE_TEXTURE:
            set = (i >= 0 && i < 16) ? kFirstTexture + i : -1;
            break;
        case D::eTYPE_3D:
            set = i == 0 ? kDepthSet : -1;
            break;
        default:
            break;
        }
    }
    if (set < 0) {
        // Edits to the fallback never last: it is handed out freshly reset.
        m_apPaintParam[iFALLBACK_SET]->Reset();
        set = iFALLBACK_SET;
    }
    return *m_apPaintParam[size_t(set)];
}

// Shares the lookup above, so even this const call resets the fallback set when the mask has no
// set of its own. Earlier references to the fallback see that reset too.
CSePa_PaintParam const& CSePa_PaintControls::GetPaintParam(CSePa_MaskDescription const& mask) const
{
    return const_cast<CSePa_PaintControls*>(this)->GetPaintParam(mask);
}

// Looks the selection up on every call, so a slot writes to the mask selected at that moment. With
// no valid selection the write lands in the fallback and is lost at the next lookup.
CSePa_PaintParam& CSePa_PaintControls::SelectedParam()
{
    return GetPaintParam(m_pSelectivePainter->GetMaskContainer()->GetSelectedMask());
}

void CSePa_PaintControls::SetPainterActive(CSePa_Painter::EMode mode, int iDataId, bool bLock)
{
    // Dropped first, so a call that is turned down below also ends an earlier lock.
    m_bLocked = false;
    // Accepts only two combinations: a data id together with a lock, or no data id (-1) without
    // one. So (mode, 3, true) and (mode, -1, false) reach the painter, while (mode, -1, true) and
    // (mode, 3, false) leave its mode untouched and only switch Escape off.
    if ((bLock && iDataId != -1) || (!bLock && iDataId == -1)) {
        m_bLocked = bLock;
        CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
        painter->SetActive(mode, iDataId);
        // Asks the painter instead of assuming success, since OnEdit() also comes through here
        // with eINACTIVE.
        m_pStopShortcut->setEnabled(painter->IsActive());
    } else {
        m_pStopShortcut->setEnabled(false);
    }
}

// ---------------------------------------------------------------- refresh

void CSePa_PaintControls::Update()
{
    // Nothing is written to the set here; the widgets are brought in line with it. It has to run
    // after the selection or the stored values change.
    CSePa_PaintParam& param = SelectedParam();
    struct SRow {
        GUI::CSlider* slider;
        float value;
        float def;
    };
    const SSePa_PaintParamDefaults& d = param.m_Defaults;
    // The values are copied before the first slider moves, so a slot that runs during the loop
    // cannot alter what the later sliders show.
    const SRow rows[5] = {{SizeSlider(), param.m_fBrushSizeRel, d.fBrushSizeRel},
                          {ToleranceSlider(), param.m_fToleranceRel, d.fToleranceRel},
                          {OpacitySlider(), param.m_fOpacityRel, d.fOpacityRel},
                          {EdgeDetectSlider(), param.m_fEdgeDetectRel, d.fEdgeDetectRel},
                          {SoftnessSlider(), param.m_fSoftnessRel, d.fSoftnessRel}};
    for (SRow const& r : rows) {
        if (!r.slider)
            continue;
        r.slider->SetValueFloat(r.value, true);
        // The reset position differs per mask, so it has to follow the selection along with the
        // value.
        r.slider->SetResetValueFloat(r.def);
    }
    if (QAbstractButton* b = m_pBrushModeGroup->button(param.m_bRayCastEnabled ? 1 : 0))
        b->setChecked(true);
    if (QAbstractButton* b = m_pPickModeGroup->button(param.m_bPickLuminanceEnabled ? 1 : 0))
        b->setChecked(true);
    // Comes last so that the controls are shown with their new values already in place.
    EnableControls();
}

void CSePa_PaintControls::EnableControls()
{
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    // Without an active image all three modes count as off, so every capsule gets -1 and the edit
    // buttons are disabled.
    const bool shown = m_pSelectivePainter->GetCentralControls()->IsImageActive();
    const bool draw = shown && painter->IsDrawMode();
    const bool pick = shown && painter->IsPickMode();
    const bool fill = shown && painter->IsFillMode();
    // A lock from SetPainterActive() keeps the user from changing the edit mode until it is
    // released. The lock takes effect on the buttons only when this method runs.
    m_pEditButtonGroup->SetEnabled(!m_bLocked && shown && m_pSelectivePainter->GetMaskContainer()->IsMaskSelected());
    // Drawing shows the brush modes and picking the pick modes; in fill mode or with no mode the
    // index is -1.
    for (GUI::CPushButtonHideCapsule* capsule : m_apModeCapsule)
        capsule->SelectObject(draw ? m_iBrushButtonIdx : pick ? m_iPickButtonIdx : -1);
    m_pSizeCapsule->SelectObject(draw ? m_iSizeSliderIdx : pick ? m_iToleranceSliderIdx : -1);
    // Opacity is the one slider that also applies to filling. Drawing shows all four capsules,
    // picking only tolerance in the size capsule, and filling only this one.
    m_pOpacityCapsule->SelectObject((draw || fill) ? m_iOpacitySliderIdx : -1);
    m_pEdgeDetectCapsule->SelectObject(draw ? m_iEdgeDetectSliderIdx : -1);
    m_pSoftnessCapsule->SelectObject(draw ? m_iSoftnessSliderIdx : -1);
}

// ---------------------------------------------------------------- slots

void CSePa_PaintControls::OnEdit(int iButtonId)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_PaintControls::OnEdit() -> Button id: " << iButtonId;
    // Ids outside 0 to 6 are accepted on purpose: -1, for example, maps to eINACTIVE with flags 0
    // and so switches the painter off.
    const bool known = iButtonId >= 0 && iButtonId < iEDIT_BUTTONS;
    const SEditRow row = known ? kEditRows[iButtonId] : SEditRow{CSePa_Painter::eINACTIVE, 0};
    // -1 without a lock is the combination SetPainterActive() accepts for a mode chosen by the
    // user, and it leaves the edit buttons usable.
    SetPainterActive(row.mode, -1, false);
    emit SigUpdate(row.flags);
}

void CSePa_PaintControls::OnStopPainting()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_PaintControls::OnStopPainting()";
    // Clears only the panel's own state; the painter is not called directly here. The lock must go
    // as well, otherwise the next EnableControls() would keep the edit buttons disabled.
    m_bLocked = false;
    m_pStopShortcut->setEnabled(false);
    m_pEditButtonGroup->SetEnabledButtonById(-1, false);
}

void CSePa_PaintControls::OnBrushMode(int i)
{
    // The button id is the value: 1 turns raycast on, 0 turns it off.
    SelectedParam().m_bRayCastEnabled = i == 1;
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int i)
{
    SelectedParam().m_bPickLuminanceEnabled = i == 1;
    // Emits 0 where the brush mode emits 4, so receivers are told of the change without any flag
    // set.
    emit SigUpdate(0);
}

// Common path of the five slider slots: it reads the slider, passes the value to the given setter
// of the selected set and then signals. A null slider stores nothing and emits nothing.
void CSePa_PaintControls::StoreSlider(char const* pcLog, GUI::CSlider* pSlider, void (CSePa_PaintParam::*set)(float))
{
    zoInfo(lcPainting).noquote().nospace() << pcLog;
    if (!pSlider)
        return;
    (SelectedParam().*set)(pSlider->GetValueFloat());
    // 36 is 32 + 4, so it contains the flag that OnBrushMode() emits. It goes out after the value
    // is stored, so receivers already read the new one.
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnBrushSize()
{
    StoreSlider("CSePa_PaintControls::OnBrushSize()", SizeSlider(), &CSePa_PaintParam::SetBrushSizeRel);
}

void CSePa_PaintControls::OnTolerance()
{
    StoreSlider("CSePa_PaintControls::OnTolerance()", ToleranceSlider(), &CSePa_PaintParam::SetToleranceRel);
}

void CSePa_PaintControls::OnOpacity()
{
    StoreSlider("CSePa_PaintControls::OnOpacity()", OpacitySlider(), &CSePa_PaintParam::SetOpacityRel);
}

void CSePa_PaintControls::OnEdgeDetect()
{
    StoreSlider("CSePa_PaintControls::OnEdgeDetect()", EdgeDetectSlider(), &CSePa_PaintParam::SetEdgeDetectRel);
}

void CSePa_PaintControls::OnSoftness()
{
    StoreSlider("CSePa_PaintControls::OnSoftness()", SoftnessSlider(), &CSePa_PaintParam::SetSoftnessRel);
}

void CSePa_PaintControls::OnRestoreEditFocus()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_PaintControls::OnRestoreEditFocus()";
    // Gives the keyboard focus to the first checked edit button; if none is checked, the focus
    // stays where it is.
    for (GUI::CPushButton* button : m_apEditButton)
        if (button->isChecked()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// ---------------------------------------------------------------- storage and keys

namespace
{
// Every enabled slot's set in storage order: standard, composite, texture, depth map.
template <typename F> void ForEachStoredSet(F const& fn)
{
    // The loop limits repeat the slot counts of the table and must follow it. Slots that are not
    // enabled are skipped, so their sets are neither saved nor loaded.
    for (unsigned int i = 0; i < 14; ++i)
        if (D::sIsEnabled(D::eTYPE_STANDARD, i))
            fn(int(i));
    for (unsigned int i = 0; i < 4; ++i)
        if (D::sIsEnabled(D::eTYPE_COMPOSITE, i))
            fn(kFirstComposite + int(i));
    for (unsigned int i = 0; i < 16; ++i)
        if (D::sIsEnabled(D::eTYPE_TEXTURE, i))
            fn(kFirstTexture + int(i));
    if (D::sIsEnabled(D::eTYPE_3D, 0u))
        fn(kDepthSet);
}
} // namespace

void CSePa_PaintControls::tSave(QSettings& settings) const
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_PaintControls::tSave()";
    // Uses the same walk as tLoad(), so both cover the same sets in the same order as long as the
    // enabled masks do not change in between.
    ForEachStoredSet([&](int set) { m_apPaintParam[size_t(set)]->Save(settings); });
}

void CSePa_PaintControls::tLoad(QSettings& settings, QPair<int, int>& version)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_PaintControls::tLoad()";
    // One version object is passed by reference through all the sets. The sliders are not
    // refreshed here; Update() has to follow to show the loaded values.
    ForEachStoredSet([&](int set) { m_apPaintParam[size_t(set)]->Load(settings, version); });
}

void CSePa_PaintControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    // Without a helper the panel simply has no shortcuts here. A key for which the helper returns
    // null is skipped and the others are still connected.
    if (!pHelper)
        return;
    static const char* const editKeys[iEDIT_BUTTONS] = {
        "paintModeAdd",    "paintModeAddClip", "paintModeSubtract", "paintModeSubtractClip",
        "paintModeSmooth", "paintModePick",    "paintModeFill"};
    // The shortcut clicks the button, so it takes the same path as the mouse, and Qt ignores it
    // while the button is disabled.
    for (int id = 0; id < iEDIT_BUTTONS; ++id)
        if (QShortcut* s = pHelper->CreateShortcut(this, QString::fromLatin1(editKeys[id])))
            connect(s, &QShortcut::activated, m_apEditButton[size_t(id)], &QAbstractButton::click);
    static const char* const brushKeys[2] = {"brushModeFill", "brushModeRaycast"};
    // The button is looked up when the key is pressed, and click() raises the press that leads to
    // OnBrushMode().
    for (int i = 0; i < 2; ++i)
        if (QShortcut* s = pHelper->CreateShortcut(this, QString::fromLatin1(brushKeys[i])))
            connect(s, &QShortcut::activated, this, [this, i] {
                if (QPushButton* b = BrushModeButton(i))
                    b->click();
            });
    struct SStep {
        const char* key;
        GUI::CSlider* (CSePa_PaintControls::*slider)() const;
        bool plus;
    };
    // Brush size has two key pairs, A and B, that do the same thing. The accessor is stored as a
    // member pointer, so a new slider shortcut needs only another row.
    const SStep steps[] = {{"brushSizePlusA", &CSePa_PaintControls::SizeSlider, true},
                           {"brushSizeMinusA", &CSePa_PaintControls::SizeSlider, false},
                           {"brushSizePlusB", &CSePa_PaintControls::SizeSlider, true},
                           {"brushSizeMinusB", &CSePa_PaintControls::SizeSlider, false},
                           {"brushOpacityPlus", &CSePa_PaintControls::OpacitySlider, true},
                           {"brushOpacityMinus", &CSePa_PaintControls::OpacitySlider, false},
                           {"brushEdgeDetectPlus", &CSePa_PaintControls::EdgeDetectSlider, true},
                           {"brushEdgeDetectMinus", &CSePa_PaintControls::EdgeDetectSlider, false},
                           {"brushSoftnessPlus", &CSePa_PaintControls::SoftnessSlider, true},
                           {"brushSoftnessMinus", &CSePa_PaintControls::SoftnessSlider, false}};
    for (SStep const& step : steps) {
        QShortcut* s = pHelper->CreateShortcut(this, QString::fromLatin1(step.key));
        GUI::CSlider* slider = (this->*step.slider)();
        if (!s || !slider)
            continue;
        // The slider is the receiver, so the connection ends with it, and the step size is the
        // slider's own.
        connect(s, &QShortcut::activated, slider,
                step.plus ? &GUI::CSlider::SingleStepPlus : &GUI::CSlider::SingleStepMinus);
    }
}
