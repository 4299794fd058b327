/*
 * Builds a row of icon buttons, one for all groups and one for each available group, and passes
 * presses on through SigGroupSelected. The table kButtons fixes order, group id and icon. The
 * buttons are made once in the constructor; afterwards Init checks the all-groups button,
 * EnableSelectors shows or hides buttons by the groups active at that time, and Update marks those
 * whose group was modified.
 */
#include "rawmoduleselector.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "crawmodule.h"
#include "rawmodulecontent.h"
#include "rawmodulecontrol.h"
#include "rawmodulecontrols.h"
#include "rawmodulegroup.h"
#include "rawmodulegroups.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>

#include <array>
#include <iostream>

namespace
{
// In layout order; the icon numbers of FX and "Allgemein" do not follow the group ids.
constexpr std::array<std::pair<int, const char*>, 11> kButtons{{
    {-1, "Raw_Cat00_All"},
    {0, "Raw_Cat01_WhiteBalance"},
    {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"},
    {3, "Raw_Cat04_Luminance"},
    {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat06_Color"},
    {6, "Raw_Cat07_Palette"},
    {7, "Raw_Cat08_Verzeichnung"},
    {8, "Raw_Cat10_FX"},
    {9, "Raw_Cat09_General"},
}};
} // namespace

// The icon has to come from the table: id 8 gives "Raw_Cat10_FX" and id 9 "Raw_Cat09_General". An
// id that is not listed gives an empty string.
QString CRawModuleSelector::sGetIconName(int iGroup)
{
    for (const auto& [group, icon] : kButtons)
        if (group == iGroup)
            return QString::fromLatin1(icon);
    return QString();
}

CRawModuleSelector::CRawModuleSelector(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(18);
    layout->setContentsMargins(12, 14, 12, 18);
    layout->addSpacing(6);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    connect(group, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);

    // fromRgb ignores the alpha bits, so the colour is opaque.
    const QColor modified = QColor::fromRgb(QRgb(unsigned(VX_UI_GetSliderIsChangedColor())));
    // The position counts table rows, skipped ones included. Row 0 goes to the left; row 1 gets
    // stretch 1 and with it the spare width, which pushes the group buttons to the right.
    for (size_t position = 0; position < kButtons.size(); ++position) {
        const int id = kButtons[position].first;
        // An unavailable group gets no button at all, whereas one that is merely inactive gets a
        // button that EnableSelectors hides.
        if (id != -1 && !CRawModuleContentManagement::sIsGroupAvailable(id))
            continue;
        auto* button = new CRawModuleGroupButton(this);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kButtons[position].second), QIcon()));
        button->setCheckable(true);
        button->SetModifiedColor(modified);
        button->setToolTip(RawModuleTooltip(
            id == -1
                ? tr("tooltip Raw Adjust Window Category Selector All")
                : tr("tooltip Raw Adjust Window Category Selector %1").arg(CRawModuleGroupData::sGetGroupName(id))));
        // Init, EnableSelectors and Update recognise the button by this number.
        button->SetGroup(id);
        m_vButtons.append(button);
        group->addButton(button, id);
        // The all-groups button stands alone at the left, the group buttons gather at the right.
        if (position == 0)
            layout->addWidget(button, 0, Qt::AlignLeft);
        else
            layout->addWidget(button, position == 1 ? 1 : 0, Qt::AlignRight);
    }
    layout->addSpacing(6);
}

void CRawModuleSelector::Init()
{
    for (CRawModuleGroupButton* button : m_vButtons)
        if (button->GetGroup() == -1) {
            button->setChecked(true);
            break;
        }
    // setChecked does not count as a press, so the selection has to be announced by hand.
    OnSelection(-1);
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton* button : m_vButtons) {
        const int id = button->GetGroup();
        if (id == -1 || CRawModuleContentManagement::sIsGroupActive(id)) {
            button->setVisible(true);
        } else {
            // The button stays in m_vButtons, so a later call can show it again once its group is
            // active.
            button->setVisible(false);
            zoInfo(lcRaw).noquote().nospace() << "CRawModuleSelector::EnableSelectors() -> Disable selector: " << id;
        }
    }
}

void CRawModuleSelector::Update()
{
    const CRawModuleControls* controls = g_pRawModule ? g_pRawModule->GetControls() : nullptr;
    for (CRawModuleGroupButton* button : m_vButtons) {
        const int id = button->GetGroup();
        // Without controls the marks are cleared. The range test keeps -1 away from
        // IsGroupModified, so the all-groups button is not marked.
        button->SetModified(controls && id >= 0 && id < CRawModuleGroupData::iGROUP_COUNT &&
                            controls->IsGroupModified(id));
    }
}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }
