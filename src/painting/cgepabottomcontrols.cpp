/*
 * Builds the button row below the preview and turns clicks and shortcuts into list operations on
 * the painter's label. Operations on the shapes themselves emit SigUpdateGeometry, which the
 * painter answers by writing them to the picker; changes of selection, display mode or strength
 * emit SigUpdate and just refresh the view. The mode and strength kept here are read by the label,
 * through the painter, at its next render. Update() then matches the enabled buttons to the state
 * of the slots.
 */
#include "cgepabottomcontrols.h"
#include "GUI_ToolTip.h"

#include "GUI_Functions.h"
#include "GUI_PushButton.h"
#include "ZT_Global.h"
#include "cgeometrylabel.h"
#include "cgeometrypainter.h"
#include "cshortcuthelper.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <cmath>

namespace
{
// Looks the key up in the translation context of CGePaBottomControls, although this is a free
// function.
QString ToolTip(char const* pcKey) { return GUI::RichToolTip(CGePaBottomControls::tr(pcKey)); }

struct SStrength {
    char const* pcText;
    float fValue;
};
// The macro only marks the texts for translation; tr() translates them when the menu is built. The
// index of an entry is also the data stored in its menu action.
const SStrength s_asStrength[3] = {{QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung stark"), 0.7f},
                                   {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung normal"), 0.5f},
                                   {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung schwach"), 0.3f}};
} // namespace

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* pPainter)
    : GUI::CGlobalSectionFrame(pPainter), m_pPainter(pPainter)
{
    auto* pLayout = new QHBoxLayout(this);
    GUI::AdjustLayout(pLayout);
    auto* pIcons = new QHBoxLayout;
    GUI::AdjustLayout(pIcons);

    auto textButton = [this](QString const& text, char const* pcTip) {
        auto* p = new QPushButton(text, this);
        p->setFixedSize(212, 34);
        p->setToolTip(ToolTip(pcTip));
        return p;
    };
    // Appends to the icon row at once, so the order of the calls below is the order of the buttons
    // on screen.
    auto iconButton = [this, pIcons](QPushButton* p, char const* pcIcon, char const* pcTip) {
        p->setFixedSize(34, 34);
        p->setIcon(QIcon::fromTheme(QString::fromLatin1(pcIcon), QIcon()));
        p->setToolTip(ToolTip(pcTip));
        pIcons->addWidget(p, 0, Qt::AlignHCenter);
        return p;
    };

    m_pReset = textButton(tr("Reset"), "tooltip Geometry Window Reset");
    m_pFinish = textButton(tr("Beenden"), "tooltip Geometry Window Beenden");

    m_pAddPos = iconButton(new QPushButton(this), "GeometryAddPositive", "tooltip Geometry Window Add Positive");
    m_pAddNeg = iconButton(new QPushButton(this), "GeometryAddNegative", "tooltip Geometry Window Add Negative");
    pIcons->addSpacing(GUI::AdjustWidth(10));
    m_pInvertSelected = iconButton(new QPushButton(this), "GeometryInvert", "tooltip Geometry Window Invert Selected");
    m_pDuplicate = iconButton(new QPushButton(this), "GeometryDuplicate", "tooltip Geometry Window Duplicate Selected");
    m_pDelete = iconButton(new QPushButton(this), "GeometrySingleDelete", "tooltip Geometry Window Delete Selected");
    pIcons->addSpacing(GUI::AdjustWidth(10));
    m_pInvertAll = iconButton(new QPushButton(this), "GeometryInvertAll", "tooltip Geometry Window Invert All");
    pIcons->addSpacing(GUI::AdjustWidth(50));

    static char const* const s_apcDisplayIcon[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    static char const* const s_apcDisplayTip[3] = {
        QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Display Geometries None"),
        QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Display Geometries Single"),
        QT_TRANSLATE_NOOP("CGePaBottomControls", "tooltip Geometry Window Display Geometries All")};
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        auto* p = new GUI::CContextMenuPushButton(this);
        p->setCheckable(true);
        p->SetCheckedOnly(true);
        // Id -1 makes OnContextmenu() ignore the button that shows no shapes, where a strength
        // would have no effect. The other two pass 0 and open the menu.
        p->SetContextMenuId(i == 0 ? -1 : 0);
        iconButton(p, s_apcDisplayIcon[i], s_apcDisplayTip[i]);
        // The button id is the display mode itself: 0 none, 1 single, 2 all.
        m_pDisplayGroup->addButton(p, i);
        connect(p, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        m_apDisplay[i] = p;
    }
    // idPressed comes on the press, before the click has changed the checked button, so the slot
    // must rely on the id it is given. It is not emitted by setChecked().
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    pIcons->addSpacing(GUI::AdjustWidth(50));
    m_pSelectNext =
        iconButton(new QPushButton(this), "GeometrySelectNext", "tooltip Geometry Window Select Next Geometry");
    m_pSelectPrevious =
        iconButton(new QPushButton(this), "GeometrySelectPrevious", "tooltip Geometry Window Select Previous Geometry");

    pLayout->addSpacing(9);
    // Reset and Finish have equal stretch and opposite alignment, which keeps the icons between
    // them centred.
    pLayout->addWidget(m_pReset, 1, Qt::AlignLeft);
    pLayout->addLayout(pIcons);
    pLayout->addWidget(m_pFinish, 1, Qt::AlignRight);
    pLayout->addSpacing(9);

    // These two concern the whole dialog, so they go straight to the painter.
    connect(m_pReset, &QPushButton::clicked, m_pPainter, &CGeometryPainter::OnReset);
    connect(m_pFinish, &QPushButton::clicked, m_pPainter, &CGeometryPainter::OnFinish);
    connect(m_pAddPos, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNeg, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvertSelected, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDelete, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAll, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    // The lambda supplies the direction, 1 for next and 0 for previous, in place of the checked
    // flag that clicked() carries.
    connect(m_pSelectNext, &QPushButton::clicked, this, [this]() { OnSelectOther(1); });
    connect(m_pSelectPrevious, &QPushButton::clicked, this, [this]() { OnSelectOther(0); });
}

void CGePaBottomControls::OnAddPos()
{
    m_pPainter->Label()->AddGeometry(true);
    // Emitted even if no slot was free and nothing was added; Update() normally prevents that by
    // disabling the button.
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Label()->AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iMode)
{
    m_pPainter->Label()->SelectOther(iMode != 0);
    // Only the selection moves, so the picker is not written and a refresh is enough.
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    m_pPainter->Label()->InvertSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->Label()->DuplicateSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->Label()->DeleteSelectedGeometry();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    m_pPainter->Label()->InvertAll();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId)
{
    // Any id other than 1 or 2 falls back to 0, which hides the shapes.
    m_iDisplayMode = (iButtonId == 1 || iButtonId == 2) ? iButtonId : 0;
    emit SigUpdate();
}

QMenu* CGePaBottomControls::CreateStrengthMenu()
{
    auto* pMenu = new QMenu(this);
    pMenu->setObjectName(QStringLiteral("GeometryContextMenu"));
    for (int i = 0; i < 3; ++i) {
        QAction* pAction = pMenu->addAction(tr(s_asStrength[i].pcText));
        pAction->setCheckable(true);
        pAction->setData(i);
        // The strengths lie 0.2 apart, so a tolerance of 0.1 ticks one entry without comparing
        // floats for equality: at 0.5 the differences are 0.2, 0 and 0.2.
        pAction->setChecked(std::fabs(m_fDisplayStrength - s_asStrength[i].fValue) < 0.1f);
    }
    // Gives the menu its final height before it is shown; OnContextmenu() needs that to place it.
    pMenu->adjustSize();
    return pMenu;
}

void CGePaBottomControls::OnContextmenu(int iId, QPoint rPos)
{
    if (iId != 0)
        return;
    QMenu* pMenu = CreateStrengthMenu();
    // Opens upwards, with the lower edge at the requested point: at y = 700 a menu 90 pixels high
    // starts at 610. exec() waits for the choice and returns null if the menu is dismissed.
    QAction* pChosen = pMenu->exec(QPoint(rPos.x(), rPos.y() - pMenu->height()));
    if (pChosen) {
        const int i = pChosen->data().toInt();
        if (i >= 0 && i < 3) {
            m_fDisplayStrength = s_asStrength[i].fValue;
            emit SigUpdate();
        }
    }
    // The menu is a child of this bar and a new one is built on each request, so it is released
    // after a dismissal too; otherwise they would pile up until the bar is destroyed.
    pMenu->deleteLater();
}

void CGePaBottomControls::Update()
{
    CGeometryLabel const* pLabel = m_pPainter->Label();
    const unsigned int n = pLabel->GetNumGeometries();
    const bool bSelected = pLabel->IsGeometrySelected();
    const bool bFree = pLabel->IsGeometryUnused();
    m_pReset->setEnabled(n > 0);
    m_pInvertAll->setEnabled(n > 0);
    m_pAddPos->setEnabled(bFree);
    m_pAddNeg->setEnabled(bFree);
    m_pInvertSelected->setEnabled(bSelected);
    m_pDelete->setEnabled(bSelected);
    // A copy needs both a source and a free slot to go into.
    m_pDuplicate->setEnabled(bSelected && bFree);
    // With a single shape, stepping would only lead back to it.
    m_pSelectNext->setEnabled(n > 1);
    m_pSelectPrevious->setEnabled(n > 1);
    update();
}

void CGePaBottomControls::ResetsDialogControls()
{
    // Set by hand because checking the button below does not emit idPressed. The display strength
    // is left as it is.
    m_iDisplayMode = 0;
    m_apDisplay[0]->setChecked(true);
}

void CGePaBottomControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("GeometryPainter"));
    auto make = [this, pHelper](int i, char const* pcName) {
        // An action without a key binding has no shortcut object; it stays null.
        QShortcut* p = pHelper->CreateShortcut(m_pPainter, QString::fromLatin1(pcName));
        // Muted until the painter calls EnableShortcuts(true) when the cursor enters the window.
        if (p)
            p->blockSignals(true);
        m_apShortcuts[i] = p;
        return p;
    };
    // Goes through the button, so the key does nothing while Delete is disabled: click() has no
    // effect on a disabled button.
    if (QShortcut* p = make(0, "deleteSelected"))
        connect(p, &QShortcut::activated, m_pDelete, &QPushButton::click);
    // Calls the slot directly, so the button's enabled state plays no part; SelectOther() itself
    // returns when no slot is in use.
    if (QShortcut* p = make(1, "selectPrevious"))
        connect(p, &QShortcut::activated, this, [this]() { OnSelectOther(0); });
    if (QShortcut* p = make(2, "selectNext"))
        connect(p, &QShortcut::activated, this, [this]() { OnSelectOther(1); });
    static char const* const s_apcDisplay[3] = {"displayNone", "displaySelected", "displayAll"};
    // The display shortcuts take entries 3 to 5, after the three above. click() also emits the
    // press signals, which is what sets the mode through idPressed.
    for (int i = 0; i < 3; ++i)
        if (QShortcut* p = make(3 + i, s_apcDisplay[i]))
            connect(p, &QShortcut::activated, m_apDisplay[i], &QPushButton::click);
    m_bShortcutsCreated = true;
}

void CGePaBottomControls::EnableShortcuts(bool bEnable)
{
    // The painter calls this on every enter and leave, even if CreateShortcuts() has not yet
    // filled the array.
    if (!m_bShortcutsCreated)
        return;
    for (QShortcut* p : m_apShortcuts)
        if (p)
            p->blockSignals(!bEnable);
}
