/*
 * Builds the scrolling panel of RAW adjustment controls from the module's description tables and
 * keeps it in step with the module's data record. Construction goes from the groups through their
 * items to the default buttons, and the later steps rely on the group list filled by the first. A
 * change in a control reaches OnControlUpdated(), which writes differing values to the record and
 * emits SigUpdate; the way back is Update(), which loads the record into the controls and then
 * refreshes the groups. Init() settles through the static flags of CRawModuleContentManagement
 * which controls may show. Without g_pRawModule the panel still comes up, but its groups hold no
 * adjustment controls.
 */
#include "rawmodulecontrols.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "GUI_PushButton.h"
#include "VX_settings.h"
#include "ZT_Global.h"
#include "crawmodule.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "rawmodulecolorpicker.h"
#include "rawmodulecontent.h"
#include "rawmoduledescriptions.h"
#include "rawmodulegridcontrol.h"
#include "rawmodulegroup.h"
#include "rawmoduleimage.h"
#include "rawmodulerotatepicker.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <type_traits>

// When set, this replaces the main window's exposure series as the source of width and height in
// IsValueUsable(); a false result means that there is no size.
std::function<bool(int&, int&)> CRawModuleControls::sm_fnSeriesSize;
// When set, this answers the question in OnGroupDefaults() instead of the dialog. The arguments
// are parent, title, text, yes label and no label.
std::function<bool(QWidget*, const QString&, const QString&, const QString&, const QString&)>
    CRawModuleControls::sm_fnQuery;

namespace
{
using EItem = CRawModuleGroupData::EItem;

// Null while there is no module, so callers test the result before they touch a value.
SRawModuleData* Record() { return g_pRawModule ? &g_pRawModule->GetData() : nullptr; }

const CRawModuleValueContainer* Tables() { return g_pRawModule ? g_pRawModule->GetValueContainer() : nullptr; }

// QColor::fromRgb() ignores the alpha byte of a QRgb, so the colour is opaque whatever the setting
// holds there.
QColor ModifiedColor() { return QColor::fromRgb(QRgb(unsigned(VX_UI_GetSliderIsChangedColor()))); }

// The result points into the table itself and must not outlive it. Null means that the table has
// no entry for the item, which the factories take as "this item has no control of my kind".
template <typename D> const D* FindDesc(const CRawModuleDescContainer<D>& table, EItem eItem)
{
    for (int i = 0; i < table.GetCount(); ++i)
        if (table.GetDesc(i).eItem == eItem)
            return &table.GetDesc(i);
    return nullptr;
}

// The return type is the list's element type without reference and const, so a list of
// CRawModuleSlider* yields a CRawModuleSlider*. The list[0] is not evaluated, so an empty list is
// fine and gives null.
template <typename L> auto FindIn(const L& list, EItem eItem) -> std::remove_cvref_t<decltype(list[0])>
{
    for (auto* control : list)
        if (control->GetDesc().eItem == eItem)
            return control;
    return nullptr;
}

// The last steps of every factory: tooltip, list, and the item and value marked available.
template <typename C, typename L> C* Register(C* control, L& list)
{
    control->setToolTip(RawModuleTooltip(control->GetDesc().strTooltip));
    list.append(control);
    // SetValuesActive() skips items that are not marked available, so a control left out here
    // would never become active and would stay hidden.
    CRawModuleContentManagement::sSetValueAvailable(control->GetDesc().eValue);
    CRawModuleContentManagement::sSetItemAvailable(control->GetDesc().eItem);
    return control;
}

// The first control of the lists, in their order, that matches.
template <typename P, typename... L> CRawModuleControlBase* FindFirst(P matches, const L&... lists)
{
    CRawModuleControlBase* found = nullptr;
    // The comma fold below runs this over the lists from left to right, and the test of found
    // keeps the first hit although the loops go on to the end.
    const auto search = [&](const auto& list) {
        for (auto* c : list)
            if (!found && matches(*c))
                found = c;
    };
    (search(lists), ...);
    return found;
}
} // namespace

// The panel has a fixed width and a permanent vertical scroll bar, so opening and closing groups
// changes the scroll range but not the room for the controls.
CRawModuleControls::CRawModuleControls(QWidget* pParent) : GUI::CScrollArea(pParent, true)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    // Ties the content to its size hint, so it grows and shrinks with the groups as they open,
    // close or are hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    // Escape is claimed only while a pick is running; OnPickColor() and OnPickRotate() switch the
    // shortcut. If it were enabled all the time, the key would be taken from the rest of the
    // window.
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    // The order matters: the items are put into groups by index, so the groups must exist, and the
    // default buttons are added after the items. Init() comes last because it walks the finished
    // control lists.
    SetUpDefaultData();
    CreateGroups(layout);
    CreateGroupItems();
    CreateGroupDefaultButtons();
    setWidget(content);
    Init();
}

// The lists merely point at the widgets; Qt's parent-child tree deletes them.
CRawModuleControls::~CRawModuleControls() = default;

// ---------------------------------------------------------------- construction

void CRawModuleControls::SetUpDefaultData()
{
    // Starts from a freshly constructed record and lays the table defaults over it, so values
    // without a table entry keep the record's own initial value. Sliders and spin boxes give their
    // default in relative form, as the record stores it. OnGroupDefaults() copies from here.
    m_DefaultData = SRawModuleData();
    const CRawModuleValueContainer* tables = Tables();
    if (!tables)
        return;
    const auto& sliders = tables->GetSliderDescs();
    for (int i = 0; i < sliders.GetCount(); ++i)
        m_DefaultData.SetValue(sliders.GetDesc(i).eValue, sliders.GetDesc(i).GetDefaultRel());
    const auto& spins = tables->GetSpinBoxDescs();
    for (int i = 0; i < spins.GetCount(); ++i)
        m_DefaultData.SetValue(spins.GetDesc(i).eValue, spins.GetDesc(i).GetDefaultRel());
    const auto& checks = tables->GetCheckBoxDescs();
    for (int i = 0; i < checks.GetCount(); ++i)
        m_DefaultData.SetValue(checks.GetDesc(i).eValue, checks.GetDesc(i).GetDefault());
}

// Groups are appended in the order of their numbers, so a group's number is also its position in
// m_vGroups; AddToGroup() and MarkModifiedGroups() index by it. Gaps are appended in step, so the
// gap at a position belongs to the group at that position.
void CRawModuleControls::CreateGroups(QBoxLayout* pLayout)
{
    for (int g = 0; g < CRawModuleGroupData::iGROUP_COUNT; ++g) {
        auto* group = new CRawModuleGroup(this);
        group->setFixedWidth(404);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->SetHeader(CRawModuleGroupData::sGetGroupName(g));
        group->SetGroup(g);
        m_vGroups.append(group);
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);

        auto* gap = new QWidget(this);
        gap->setFixedWidth(0);
        // No gap above the first group, 16 pixels above the last and 6 above the others.
        gap->setFixedHeight(g == 0 ? 0 : (g == CRawModuleGroupData::iGROUP_COUNT - 1 ? 16 : 6));
        m_vGroupGaps.append(gap);

        pLayout->addWidget(gap);
        pLayout->addWidget(group);
    }
}

// Every entry is offered to all four factories, since one item may have both a slider and a spin
// box; a factory without a description for the item does nothing. Slider, spin box, check box and
// custom control is therefore also the order of the widgets within an item.
void CRawModuleControls::CreateGroupItems()
{
    const CRawModuleGroupData* groups = g_pRawModule ? g_pRawModule->GetGroupData() : nullptr;
    if (!groups)
        return;
    for (int g = 0; g < groups->GetGroupCount(); ++g) {
        // Declared inside the group loop so that neither a pending height nor a spacer carries
        // over into the next group.
        int spacerHeight = -1;
        CRawModuleControlSpacer* spacer = nullptr;
        for (const CRawModuleGroupData::SItem& entry : groups->GetGroup(g)) {
            if (entry.eItem == CRawModuleGroupData::eITEM_SPACER) {
                // Only the height is noted here; the spacer widget is made together with the next
                // control. A spacer entry with no control after it thus leaves no gap, and of two
                // entries in a row the second height wins.
                spacerHeight = entry.iSpacerHeight;
                continue;
            }
            CreateSliderItem(entry, g, spacer, spacerHeight);
            CreateSpinBoxItem(entry, g, spacer, spacerHeight);
            CreateCheckBoxItem(entry, g, spacer, spacerHeight);
            CreateCustomItem(entry, g, spacer, spacerHeight);
        }
    }
}

// Indexes without a check, so the caller must have validated the group number.
void CRawModuleControls::AddToGroup(QWidget* pControl, int iGroup)
{
    m_vGroups[iGroup]->AddWidget(pControl, true, true);
}

template <typename C, typename Signal>
bool CRawModuleControls::AddItem(C* pControl, int iGroup, CRawModuleControlSpacer*& pSpacer, int& iSpacerHeight,
                                 Signal changed)
{
    // A null control is the normal case of an item without a description of this kind. Returning
    // before the spacer is touched keeps a pending height for the next control that does exist.
    if (!pControl)
        return false;
    // Has to run before AddToGroup(): it may add a new spacer to the group, and that must go in
    // ahead of the control to stand above it.
    ConnectControlWithSpacer(pControl, iGroup, pSpacer, iSpacerHeight);
    AddToGroup(pControl, iGroup);
    connect(pControl, changed, this, &CRawModuleControls::OnControlUpdated);
    return true;
}

// A slider reports once the change is complete, not while its handle is dragged.
bool CRawModuleControls::CreateSliderItem(const CRawModuleGroupData::SItem& item, int iGroup,
                                          CRawModuleControlSpacer*& pSpacer, int& iSpacerHeight)
{
    // The group is tested first, so that no control is created, registered and marked available
    // for a group that does not exist.
    return IsGroupValid(iGroup) &&
           AddItem(CreateSlider(item.eItem, iGroup), iGroup, pSpacer, iSpacerHeight, &GUI::CSlider::SigControlFinished);
}

bool CRawModuleControls::CreateSpinBoxItem(const CRawModuleGroupData::SItem& item, int iGroup,
                                           CRawModuleControlSpacer*& pSpacer, int& iSpacerHeight)
{
    return IsGroupValid(iGroup) && AddItem(CreateSpinBox(item.eItem, iGroup), iGroup, pSpacer, iSpacerHeight,
                                           &GUI::CSpinBoxExt::SigValueChanged);
}

bool CRawModuleControls::CreateCheckBoxItem(const CRawModuleGroupData::SItem& item, int iGroup,
                                            CRawModuleControlSpacer*& pSpacer, int& iSpacerHeight)
{
    return IsGroupValid(iGroup) && AddItem(CreateCheckBox(item.eItem, iGroup), iGroup, pSpacer, iSpacerHeight,
                                           &GUI::CCheckBox::SigValueChanged);
}

// Custom controls bypass AddItem() because their signals differ: a picker that changes values
// reports to OnControlUpdated(), while plain update requests go to OnUpdate() and pass their flags
// on unchanged. An item other than the three handled here returns false and leaves the spacer
// state alone.
bool CRawModuleControls::CreateCustomItem(const CRawModuleGroupData::SItem& item, int iGroup,
                                          CRawModuleControlSpacer*& pSpacer, int& iSpacerHeight)
{
    if (!IsGroupValid(iGroup))
        return false;
    const SRawModuleCustomControlDesc desc(item.eItem, -1);
    CRawModuleCustomControl* control = nullptr;
    switch (item.eItem) {
    case CRawModuleGroupData::eITEM_WHITEBALANCE_PICKER: {
        // The picker asks this panel for its spin boxes while it is built.
        auto* picker = new CRawModuleColorPicker(this, iGroup, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        // The panel's signal also leads back to the picker. A pick it starts therefore returns to
        // its own OnPickColor(), and a pick ended by OnAbort() reaches it the same way.
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
        break;
    }
    case CRawModuleGroupData::eITEM_DISTORTION_GRID: {
        auto* grid = new CRawModuleGridControl(this, iGroup, desc);
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
        break;
    }
    case CRawModuleGroupData::eITEM_DISTORTION_ROTATE_PICKER: {
        auto* picker = new CRawModuleRotatePicker(this, iGroup, desc);
        connect(picker, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(picker, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, picker, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, picker, &CRawModuleRotatePicker::OnPickRotate);
        control = picker;
        break;
    }
    default:
        return false;
    }
    m_vCustomControls.append(control);
    // Custom controls do not go through Register(), as they have no single record value to mark;
    // the item still has to be marked, or SetValuesActive() would pass it over.
    CRawModuleContentManagement::sSetItemAvailable(item.eItem);
    ConnectControlWithSpacer(control, iGroup, pSpacer, iSpacerHeight);
    AddToGroup(control, iGroup);
    return true;
}

// Turns a pending height into a spacer, or hands back the current one. With a pending height of 12
// the first control gets a new spacer 12 pixels high and the height becomes -1, so the controls
// after it join the same spacer. A height of zero makes no new spacer, and the run before it
// simply continues.
CRawModuleControlSpacer* CRawModuleControls::CreateSpacerItem(int iGroup, CRawModuleControlSpacer* pSpacer,
                                                              int& iSpacerHeight)
{
    if (iSpacerHeight <= 0 || !IsGroupValid(iGroup))
        return pSpacer;
    auto* spacer =
        new CRawModuleControlSpacer(this, iGroup, SRawModuleSpacerDesc(CRawModuleGroupData::eITEM_SPACER, -1));
    spacer->setFixedSize(0, iSpacerHeight);
    AddToGroup(spacer, iGroup);
    m_vControlSpacers.append(spacer);
    iSpacerHeight = -1;
    return spacer;
}

void CRawModuleControls::ConnectControlWithSpacer(CRawModuleControlBase* pControl, int iGroup,
                                                  CRawModuleControlSpacer*& pSpacer, int& iSpacerHeight)
{
    pSpacer = CreateSpacerItem(iGroup, pSpacer, iSpacerHeight);
    // Null as long as no spacer entry has come up in this group. The spacer keeps identifiers
    // instead of pointers, so its SetActive() can skip controls that no longer exist.
    if (pSpacer)
        pSpacer->AddControl(pControl->GetId());
}

// Adds one button to each group in list order, which lets EnableGroupDefaultButtons() pair buttons
// and groups by index.
void CRawModuleControls::CreateGroupDefaultButtons()
{
    for (CRawModuleGroup* group : m_vGroups) {
        auto* gap = new QWidget(group);
        gap->setFixedWidth(0);
        gap->setFixedHeight(GUI::AdjustHeight(20));
        group->AddWidget(gap, true, true);
        auto* layout = new QHBoxLayout;
        group->InsertLayout(layout, true);

        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(30, 30);
        button->setFlat(true);
        button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault"), QIcon()));
        button->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window Group Defaults")));
        layout->addWidget(button, 0, Qt::AlignLeft);
        m_vGroupDefaultButtons.append(button);
        // Puts the button among the widgets that are shown and hidden as the group opens and
        // closes.
        group->AddWidgetToHideList(button);
        // Captured by value in the slot below, so a click carries the group's number and not its
        // position.
        const int number = group->GetGroup();
        connect(button, &QPushButton::clicked, this, [this, number] { OnGroupDefaults(number); });
    }
}

// ---------------------------------------------------------------- control factories

CRawModuleSlider* CRawModuleControls::CreateSlider(EItem eItem, int iGroup)
{
    const CRawModuleValueContainer* tables = Tables();
    const SRawModuleSliderDesc* desc = tables ? FindDesc(tables->GetSliderDescs(), eItem) : nullptr;
    if (!desc)
        return nullptr;
    auto* slider = new CRawModuleSlider(this, iGroup, *desc);
    slider->SetStyleSheet(desc->strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    slider->SetValueFloat(0.0f, true);
    slider->SetResetValueFloat(0.0f);
    slider->SetNeutralValueEnabled(true);
    // The neutral value is the table default and decides whether the slider counts as modified.
    // The reset value is a separate thing: it starts at 0 and is later taken from the record by
    // SetResetValues().
    slider->SetNeutralValueFloat(desc->GetDefaultRel());
    slider->SetModifiedColor(ModifiedColor());
    return Register(slider, m_vSliders);
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(EItem eItem, int iGroup)
{
    const CRawModuleValueContainer* tables = Tables();
    const SRawModuleSpinBoxDesc* desc = tables ? FindDesc(tables->GetSpinBoxDescs(), eItem) : nullptr;
    if (!desc)
        return nullptr;
    auto* spin = new CRawModuleSpinBox(this, iGroup, *desc);
    spin->setFixedWidth(40);
    spin->SetNeutralValueEnabled(true);
    // A spin box works in the units of its description and not in relative ones, hence
    // GetDefault() here where the slider takes GetDefaultRel().
    spin->SetNeutralValue(desc->GetDefault());
    spin->SetModifiedColor(ModifiedColor());
    // Just a starting value; the real one arrives with the first effective Update().
    spin->SetValue(desc->iMinimum, true);
    spin->SetStyleSheet(desc->strStyleSheet +
                        QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { "
                                       "width: 0px; height: 0px; }"));
    return Register(spin, m_vSpinBoxes);
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(EItem eItem, int iGroup)
{
    const CRawModuleValueContainer* tables = Tables();
    const SRawModuleCheckBoxDesc* desc = tables ? FindDesc(tables->GetCheckBoxDescs(), eItem) : nullptr;
    if (!desc)
        return nullptr;
    auto* check = new CRawModuleCheckBox(this, iGroup, *desc);
    check->SetNeutralValueEnabled(true);
    check->SetNeutralValue(desc->GetDefault());
    check->SetModifiedColor(ModifiedColor());
    return Register(check, m_vCheckBoxes);
}

// ---------------------------------------------------------------- look-ups

CRawModuleControlBase* CRawModuleControls::FindControlPrivate(EItem eItem) const
{
    // An item with both a slider and a spin box yields the slider, because the sliders are
    // searched first.
    return FindFirst([eItem](const auto& c) { return c.GetDesc().eItem == eItem; }, m_vSliders, m_vSpinBoxes,
                     m_vCheckBoxes, m_vCustomControls);
}

CRawModuleControlBase* CRawModuleControls::FindControlPrivate(int iId) const
{
    // Identifiers are unique, so the order of the lists does not matter here. Spacers have
    // identifiers too but are not searched.
    return FindFirst([iId](const auto& c) { return c.GetId() == iId; }, m_vSliders, m_vSpinBoxes, m_vCheckBoxes,
                     m_vCustomControls);
}

CRawModuleSlider* CRawModuleControls::FindSlider(EItem eItem) const { return FindIn(m_vSliders, eItem); }

CRawModuleSpinBox* CRawModuleControls::FindSpinBox(EItem eItem) const { return FindIn(m_vSpinBoxes, eItem); }

// Translates a group number into a position in m_vGroups, or -1 if no group has that number.
int CRawModuleControls::GetGroupIdx(int iGroup) const
{
    for (int i = 0; i < int(m_vGroups.size()); ++i)
        if (m_vGroups[i]->GetGroup() == iGroup)
            return i;
    return -1;
}

bool CRawModuleControls::IsGroupModified(int iGroup) const
{
    const int i = GetGroupIdx(iGroup);
    return i >= 0 && m_vGroups[i]->IsModified();
}

CRawModuleGridControl* CRawModuleControls::GetGridControl() const
{
    for (CRawModuleCustomControl* c : m_vCustomControls)
        if (auto* grid = qobject_cast<CRawModuleGridControl*>(c))
            return grid;
    return nullptr;
}

CRawModuleRotatePicker* CRawModuleControls::GetRotatePicker() const
{
    for (CRawModuleCustomControl* c : m_vCustomControls)
        if (auto* picker = qobject_cast<CRawModuleRotatePicker*>(c))
            return picker;
    return nullptr;
}

// ---------------------------------------------------------------- activity

bool CRawModuleControls::IsValueUsable(int iMinimumSize) const
{
    // Values without a minimum size are usable even when no exposure series is loaded; the others
    // need a known size.
    if (iMinimumSize <= 0)
        return true;
    int width = 0;
    int height = 0;
    if (sm_fnSeriesSize) {
        if (!sm_fnSeriesSize(width, height))
            return false;
    } else {
        const CExposureSeries* series = g_pHDRMainWindow ? g_pHDRMainWindow->ExposureSeries() : nullptr;
        if (!series)
            return false;
        width = series->m_iWidth;
        height = series->m_iHeight;
    }
    // The shorter side decides: with 6000 x 4000 pixels a minimum of 4000 is met and one of 4001
    // is not.
    return std::min(width, height) >= iMinimumSize;
}

void CRawModuleControls::Init()
{
    // Sets the panel back without touching the record. SetValuesActive() must precede
    // ActivateControls(), which copies the flags it has set into the controls. Group visibility is
    // merely marked as pending and gets applied by the next effective Update().
    m_bOpenModifiedGroups = false;
    m_bGroupVisibilityPending = true;
    m_iSelectedGroup = -1;
    SetValuesActive();
    InitControls();
    ActivateControls();
    for (CRawModuleGroup* group : m_vGroups)
        group->Collapse(false);
}

void CRawModuleControls::SetValuesActive()
{
    using M = CRawModuleContentManagement;
    // Clears the flags first, since the code below only ever sets them; without this, items usable
    // with an earlier series would stay active for a smaller one.
    M::sDeactivateContent();
    const auto activate = [this](const CRawModuleControlBase* control, const SRawModuleValueDescBase& desc) {
        if (!M::sIsItemAvailable(desc.eItem) || !IsValueUsable(desc.iMinimumSize))
            return;
        // The flag belongs to the item and not to the control. If an item's slider meets its
        // minimum size and its spin box does not, ActivateControls() still activates both. A group
        // becomes active with its first usable control.
        M::sSetItemActive(desc.eItem);
        M::sSetGroupActive(control->GetGroup());
        desc.SetValueActive();
    };
    for (const CRawModuleSlider* c : m_vSliders)
        activate(c, c->GetDesc());
    for (const CRawModuleSpinBox* c : m_vSpinBoxes)
        activate(c, c->GetDesc());
    for (const CRawModuleCheckBox* c : m_vCheckBoxes)
        activate(c, c->GetDesc());
    for (const CRawModuleCustomControl* c : m_vCustomControls)
        activate(c, c->GetDesc());
    M::sDBG_ContentStatus();
}

void CRawModuleControls::InitControls()
{
    for (CRawModuleCustomControl* c : m_vCustomControls)
        c->Init();
}

// Sets the flags only; what is on screen changes with the next setVisible(), which refuses to show
// an inactive control.
void CRawModuleControls::ActivateControls()
{
    using M = CRawModuleContentManagement;
    for (CRawModuleSlider* c : m_vSliders)
        c->SetActive(M::sIsItemActive(c->GetDesc().eItem));
    for (CRawModuleSpinBox* c : m_vSpinBoxes)
        c->SetActive(M::sIsItemActive(c->GetDesc().eItem));
    for (CRawModuleCheckBox* c : m_vCheckBoxes)
        c->SetActive(M::sIsItemActive(c->GetDesc().eItem));
    for (CRawModuleCustomControl* c : m_vCustomControls)
        c->SetActive(M::sIsItemActive(c->GetDesc().eItem));
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleControls::EnableControls() -> Number of control spacers: "
                                      << m_vControlSpacers.size();
    // Comes after the loops above because a spacer derives its own state from that of its
    // controls.
    for (CRawModuleControlSpacer* s : m_vControlSpacers)
        s->SetActive();
}

// ---------------------------------------------------------------- record

void CRawModuleControls::Update(bool bUpdate)
{
    // A hidden panel is not updated and keeps its pending flags, so the work is done by the first
    // call that finds it visible.
    SRawModuleData* record = Record();
    if (!bUpdate || !isVisible() || !record)
        return;
    for (CRawModuleSlider* c : m_vSliders)
        c->SetValueFloat(record->GetValue(c->GetDesc().eValue), true);
    for (CRawModuleSpinBox* c : m_vSpinBoxes) {
        const auto& d = c->GetDesc();
        // The record holds the position between the limits: with limits 0 and 100, a stored 0.25
        // is shown as 25. OnControlUpdated() converts back with MathPos.
        c->SetValue(Helper::MathLerp<int>(d.iMinimum, d.iMaximum, record->GetValue(d.eValue)), true);
    }
    for (CRawModuleCheckBox* c : m_vCheckBoxes)
        c->SetValue(record->GetValue(c->GetDesc().eValue), true);
    for (CRawModuleCustomControl* c : m_vCustomControls)
        c->Update();
    // These four steps depend on the values loaded above and on each other: MarkModifiedGroups()
    // compares the controls with their neutral values, and the last two steps read the marks it
    // sets.
    EnableGroup();
    MarkModifiedGroups();
    OpenModifiedGroups();
    EnableGroupDefaultButtons();
}

// Returns true only if the record was changed, which is how OnControlUpdated() decides whether to
// emit an update. A value for which the record has no storage is refused. The float comparison is
// tolerant, so rounding on the way through a control does not count as a change.
bool CRawModuleControls::SetValue(SRawModuleData::EValueFloat eValue, float fValue)
{
    SRawModuleData* record = Record();
    if (!record || record->GetValuePtr(eValue) == nullptr || Helper::MathIsEqualFlt(fValue, record->GetValue(eValue)))
        return false;
    record->SetValue(eValue, fValue);
    return true;
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueBool eValue, bool bValue)
{
    SRawModuleData* record = Record();
    if (!record || record->GetValuePtr(eValue) == nullptr || record->GetValue(eValue) == bValue)
        return false;
    record->SetValue(eValue, bValue);
    return true;
}

// Makes the current record the state that sliders and spin boxes return to on a reset. Their
// neutral values, and with them the modified marks, are not affected.
void CRawModuleControls::SetResetValues()
{
    const SRawModuleData* record = Record();
    if (!record)
        return;
    for (CRawModuleSlider* c : m_vSliders)
        c->SetResetValueFloat(record->GetValue(c->GetDesc().eValue));
    for (CRawModuleSpinBox* c : m_vSpinBoxes) {
        const auto& d = c->GetDesc();
        c->SetResetValue(Helper::MathLerp<int>(d.iMinimum, d.iMaximum, record->GetValue(d.eValue)));
    }
}

// The sender is not looked at; every value control is compared with the record and the differing
// ones are written. That also covers a picker that has set several controls before its one signal.
void CRawModuleControls::OnControlUpdated()
{
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleControls::OnControlUpdated";
    QVarLengthArray<EItem, 256> handled;
    bool changed = false;
    const auto offer = [&](EItem eItem, const auto& setValue) {
        // An item's slider and spin box may share one value. Say the record holds 0.5 and the
        // slider was moved to 0.7: the slider writes 0.7, and the spin box, still at 0.5, now
        // differs and would write the old value back. Once an item has been written, its other
        // controls are therefore ignored.
        if (std::find(handled.begin(), handled.end(), eItem) != handled.end())
            return;
        // An item is marked only after a real change. If the slider still matches the record, the
        // spin box after it gets its turn.
        if (setValue()) {
            handled.append(eItem);
            changed = true;
        }
    };
    for (CRawModuleSlider* c : m_vSliders)
        offer(c->GetDesc().eItem, [&] { return SetValue(c->GetDesc().eValue, c->GetValueFloat()); });
    for (CRawModuleSpinBox* c : m_vSpinBoxes) {
        const auto& d = c->GetDesc();
        offer(d.eItem, [&] { return SetValue(d.eValue, Helper::MathPos<int>(d.iMinimum, d.iMaximum, c->GetValue())); });
    }
    for (CRawModuleCheckBox* c : m_vCheckBoxes)
        offer(c->GetDesc().eItem, [&] { return SetValue(c->GetDesc().eValue, c->GetValue()); });
    if (changed)
        emit SigUpdate(7);
}

// ---------------------------------------------------------------- groups

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    // A number outside the group range stands for the view of all groups, and on entering it the
    // modified ones are to be opened. This and the visibility are only noted here and carried out
    // in Update().
    if (!m_vGroups.isEmpty() && (iSelectedGroup < 0 || iSelectedGroup >= CRawModuleGroupData::iGROUP_COUNT))
        m_bOpenModifiedGroups = true;
    m_bGroupVisibilityPending = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::EnableGroup()
{
    if (!m_bGroupVisibilityPending)
        return;
    // Runs once per request, so ordinary value updates do not rearrange the groups.
    m_bGroupVisibilityPending = false;
    const int selected = m_iSelectedGroup >= 0 && m_iSelectedGroup < CRawModuleGroupData::iGROUP_COUNT
                             ? GetGroupIdx(m_iSelectedGroup)
                             : -1;
    for (int i = 0; i < int(m_vGroups.size()); ++i) {
        CRawModuleGroup* group = m_vGroups[i];
        const bool active = CRawModuleContentManagement::sIsGroupActive(group->GetGroup());
        // With one group selected, its gap and the collapse function are switched off and the
        // other groups vanish. If the selected group is inactive, no group is shown.
        if (selected >= 0) {
            m_vGroupGaps[i]->setVisible(false);
            group->setVisible(i == selected && active);
            group->EnableCollapse(false);
        } else {
            m_vGroupGaps[i]->setVisible(active);
            group->setVisible(active);
            group->EnableCollapse(active);
        }
    }
}

void CRawModuleControls::MarkModifiedGroups()
{
    // The marks are rebuilt from nothing, so a group whose last changed control is back at its
    // neutral value loses its mark. Custom controls do not count.
    for (CRawModuleGroup* group : m_vGroups)
        group->SetModified(false);
    const auto mark = [this](int iGroup) {
        if (IsGroupValid(iGroup))
            m_vGroups[iGroup]->SetModified(true);
    };
    for (const CRawModuleSlider* c : m_vSliders)
        if (!c->HasNeutralValue())
            mark(c->GetGroup());
    for (const CRawModuleSpinBox* c : m_vSpinBoxes)
        if (!c->HasNeutralValue())
            mark(c->GetGroup());
    for (const CRawModuleCheckBox* c : m_vCheckBoxes)
        if (!c->HasNeutralValue())
            mark(c->GetGroup());
}

void CRawModuleControls::OpenModifiedGroups()
{
    if (!m_bOpenModifiedGroups)
        return;
    // Collapse() receives the modified flag itself: modified groups get true, the others false,
    // which is what Init() passes for every group.
    for (CRawModuleGroup* group : m_vGroups)
        group->Collapse(group->IsModified());
    // Cleared after one pass, so that later updates leave the groups as the user has opened or
    // closed them.
    m_bOpenModifiedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    if (m_vGroupDefaultButtons.isEmpty() || m_vGroupDefaultButtons.size() != m_vGroups.size())
        return;
    for (int i = 0; i < int(m_vGroups.size()); ++i) {
        // Qt hands the focus of a widget being disabled on to the next one; dropping it beforehand
        // keeps it from jumping to another control.
        m_vGroupDefaultButtons[i]->clearFocus();
        m_vGroupDefaultButtons[i]->setEnabled(m_vGroups[i]->IsModified());
    }
}

void CRawModuleControls::OnCollapseGroup()
{
    const CRawModuleImage* image = g_pRawModule ? g_pRawModule->GetImage() : nullptr;
    // The grid depends on its group being open, so a toggle can make the drawn image outdated.
    // With the grid on and its group just closed, IsGridEnabled() is false while IsGridDrawn() is
    // still true, and a redraw follows. If both agree, the image is left alone.
    if (!image || IsGridEnabled() == image->IsGridDrawn())
        return;
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleControls::OnCollapseGroup -> Redraw grid.";
    emit SigUpdate(0);
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleControls::OnGroupDefaults: " << iGroup;
    SRawModuleData* record = Record();
    if (iGroup < 0 || iGroup >= CRawModuleGroupData::iGROUP_COUNT || !record)
        return;
    const QString title = tr("Bereich zurücksetzen");
    const QString text = tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?");
    const QString yes = tr("Ja");
    const QString no = tr("Nein");
    const bool accepted = sm_fnQuery ? sm_fnQuery(this, title, text, yes, no)
                                     : GUI::SecurityQuery(this, title, text, yes, no, true, true);
    // Declining leaves record, controls and reset values as they were.
    if (!accepted)
        return;
    // The defaults go straight into the record and not into the widgets, which follow with the
    // next Update(). Where a slider and a spin box share a value, the same default is simply
    // written twice.
    for (const CRawModuleSlider* c : m_vSliders)
        if (c->GetGroup() == iGroup)
            record->SetValue(c->GetDesc().eValue, m_DefaultData.GetValue(c->GetDesc().eValue));
    for (const CRawModuleSpinBox* c : m_vSpinBoxes)
        if (c->GetGroup() == iGroup)
            record->SetValue(c->GetDesc().eValue, m_DefaultData.GetValue(c->GetDesc().eValue));
    for (const CRawModuleCheckBox* c : m_vCheckBoxes)
        if (c->GetGroup() == iGroup)
            record->SetValue(c->GetDesc().eValue, m_DefaultData.GetValue(c->GetDesc().eValue));
    // Must come after the loops, so that the reset values are taken from the restored record.
    SetResetValues();
    emit SigUpdate(7);
}

// ---------------------------------------------------------------- picking relay

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CRawModuleControls::OnPickColor(bool bState)
{
    // Follows the picking state, so Escape is released again as soon as a picker reports that it
    // has stopped.
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}

// Passes a colour from outside on to the colour picker, which CreateCustomItem() has connected to
// the signal.
void CRawModuleControls::OnSetColor(QColor Color) { emit SigSetColor(Color); }

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}

void CRawModuleControls::OnSetRotate(int iRotate) { emit SigSetRotate(iRotate); }

void CRawModuleControls::OnAbort()
{
    const CRawModuleImage* image = g_pRawModule ? g_pRawModule->GetImage() : nullptr;
    if (!image)
        return;
    // The image's mode tells which pick is running, so only the matching picker is told to stop;
    // in any other mode Escape has no effect here.
    if (image->GetMode() == CRawModuleImage::eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (image->GetMode() == CRawModuleImage::eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}

// ---------------------------------------------------------------- picker queries

bool CRawModuleControls::IsGridEnabled() const
{
    const CRawModuleGridControl* grid = GetGridControl();
    if (!grid || !grid->IsGridOn())
        return false;
    // In the single-group view the grid shows only if its own group is the selected one. Whether
    // that group is open is not asked, because EnableGroup() switches collapsing off there; in the
    // view of all groups it is the deciding test.
    if (m_iSelectedGroup >= 0 && m_iSelectedGroup < CRawModuleGroupData::iGROUP_COUNT)
        return m_iSelectedGroup == grid->GetGroup();
    return IsGroupValid(grid->GetGroup()) && m_vGroups[grid->GetGroup()]->IsOpened();
}

float CRawModuleControls::GetGridSizeRel() const
{
    const CRawModuleGridControl* grid = GetGridControl();
    // Zero also stands for a panel without a grid control.
    return grid ? grid->GetSizeRel() : 0.0f;
}

float CRawModuleControls::GetGridOpacityRel() const
{
    const CRawModuleGridControl* grid = GetGridControl();
    return grid ? grid->GetOpacityRel() : 0.0f;
}

int CRawModuleControls::GetRotateLineThickness() const
{
    const CRawModuleRotatePicker* picker = GetRotatePicker();
    // Without a rotate picker the line is 1 thick, so callers need no test of their own.
    return picker ? picker->GetLineThickness() : 1;
}

bool CRawModuleControls::IsRotateValidSpanEnabled() const
{
    const CRawModuleRotatePicker* picker = GetRotatePicker();
    return picker ? picker->IsValidSpanEnabled() : true;
}
