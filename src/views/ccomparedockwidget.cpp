/*
 * Shows a split view whose divider direction, side order and luminance mode are set by the buttons
 * around it. The button slots change a member or the compare label and then call Update(), which
 * passes the state to the luminance label and the compare label and then enables the controls to
 * match. Both labels signal back into the same Update(). SetUpdateLocked() suspends that path, and
 * Reset() returns the controls to their defaults and also lifts the lock.
 */
#include "ccomparedockwidget.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "cluminancelabel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iostream>

namespace
{
constexpr int kDockSize = 312;
constexpr int kButtonSize = 30;

// Indexed by button id, plus 4 when the sides are flipped: id 2 is "CompareDiagonal1", flipped it
// is entry 6, "CompareDiagonal1Flipped".
const char* const kOrientationIcons[8] = {
    "CompareVertikal",        "CompareHorizontal",        "CompareDiagonal1",        "CompareDiagonal2",
    "CompareVertikalFlipped", "CompareHorizontalFlipped", "CompareDiagonal1Flipped", "CompareDiagonal2Flipped"};
const char* const kLuminanceModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2",
                                            "CompareLuminanceSelect3"};

// Translates at run time, in this class's context, a key that the caller marked with QT_TR_NOOP.
QString Tooltip(const char* key) { return GUI::RichToolTip(CCompareDockWidget::tr(key)); }

// The layout that receives the item through addItem() owns it.
QSpacerItem* Spacer()
{
    return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

QPushButton* SquareButton(QWidget* parent, const char* tooltipKey, bool checkable)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(kButtonSize, kButtonSize);
    b->setCheckable(checkable);
    b->setChecked(false);
    b->setToolTip(Tooltip(tooltipKey));
    return b;
}

// Unchecks without a signal when it is unchecked already.
void Uncheck(QPushButton* b)
{
    if (b->isChecked())
        b->setChecked(false);
}
} // namespace

CCompareDockWidget::CCompareDockWidget(QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(pParent, flags), m_strTitle(tr("Compare Window"))
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    SetFixedSize();

    auto* inner = new QWidget(this);
    setWidget(inner);
    inner->adjustSize();
    auto* column = new QVBoxLayout;
    GUI::AdjustLayout(column);
    inner->setLayout(column);

    // Orientation buttons and the flip switch.
    auto* upper = new QHBoxLayout;
    GUI::AdjustLayout(upper);
    column->addLayout(upper);
    column->addSpacing(3);
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    // idPressed comes from a mouse press, not from setChecked(), so code that checks a button must
    // set the orientation itself, as Reset() does.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    upper->addItem(Spacer());
    const char* const tooltips[4] = {
        QT_TR_NOOP("tooltip Compare Window Vertikal"), QT_TR_NOOP("tooltip Compare Window Horizontal"),
        QT_TR_NOOP("tooltip Compare Window Diagonal1"), QT_TR_NOOP("tooltip Compare Window Diagonal2")};
    for (int i = 0; i < 4; ++i) {
        m_pOrientationButtons[i] = SquareButton(inner, tooltips[i], true);
        // The id equals the array index, which OnOrientationChanged() and the icon table both rely
        // on.
        m_pOrientationGroup->addButton(m_pOrientationButtons[i], i);
        upper->addWidget(m_pOrientationButtons[i], 0, Qt::AlignHCenter);
    }
    upper->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = SquareButton(inner, QT_TR_NOOP("tooltip Compare Window Buffer Flip"), true);
    m_pFlipButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip"), QIcon()));
    upper->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    // Unlike a press, toggled also fires when code changes the state, so unchecking the button in
    // Reset() runs the slot.
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    upper->addItem(Spacer());

    // The split view.
    m_pCompareLabel = new CCompareLabel(this);
    column->addWidget(m_pCompareLabel);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);

    // The luminance switch, mode button and threshold bar.
    auto* lower = new QHBoxLayout;
    GUI::AdjustLayout(lower);
    column->addLayout(lower);
    lower->addItem(Spacer());
    m_pLuminanceEnableButton = SquareButton(inner, QT_TR_NOOP("tooltip Compare Window Luminance Toggle"), true);
    m_pLuminanceEnableButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff"), QIcon()));
    lower->addWidget(m_pLuminanceEnableButton, 0, Qt::AlignRight);
    connect(m_pLuminanceEnableButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    // Not checkable, because each press steps to the next mode instead of switching something on
    // or off.
    m_pLuminanceModeButton = SquareButton(inner, QT_TR_NOOP("tooltip Compare Window Luminance Mode"), false);
    lower->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceLabel = new CLuminanceLabel(this);
    m_pLuminanceLabel->setFixedHeight(29);
    m_pLuminanceLabel->setMinimumWidth(30);
    m_pLuminanceLabel->setMaximumWidth(600);
    m_pLuminanceLabel->setToolTip(Tooltip(QT_TR_NOOP("tooltip Compare Window Luminance Thresholds")));
    lower->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    lower->addItem(Spacer());

    // Must stay last: it uses the labels and buttons created above, and gives the orientation and
    // mode buttons their first icons.
    Reset();
}

void CCompareDockWidget::Update()
{
    // An update asked for while locked is dropped, not queued; unlocking with bRefresh makes up
    // for it.
    if (m_bUpdateLocked)
        return;
    // 0 means off, and the stored modes 0 to 2 are passed as 1 to 3, so mode 0 stays distinct from
    // off.
    const unsigned int mode = m_bLuminanceEnabled ? unsigned(m_iLuminanceMode + 1) : 0u;
    UpdateTitle();
    // Comes before the compare label, which is handed this label and should find it up to date.
    m_pLuminanceLabel->Update(mode);
    m_pCompareLabel->Update(mode, m_bFlipSide, m_bGrey, m_pLuminanceLabel);
    // Asks the compare label whether a comparison is available, so it follows that label's update.
    EnableControls();
    repaint();
}

// A hidden dock is skipped, since showEvent() updates it later. True means only that it is
// visible: while locked, Update() still returns at once.
bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

// The lock is a flag, not a counter, so with nested callers the first unlock ends it for all of
// them.
void CCompareDockWidget::SetUpdateLocked(bool bLocked, bool bRefresh)
{
    if (bLocked == m_bUpdateLocked)
        return;
    // Has to change before Refresh(), or Update() would still see the lock and return.
    m_bUpdateLocked = bLocked;
    if (!bLocked && bRefresh)
        Refresh();
    zoInfo(lcViews).noquote().nospace() << "CCompareDockWidget::SetUpdateLocked(): " << (bLocked ? 1 : 0);
}

void CCompareDockWidget::Reset()
{
    m_pCompareLabel->Reset();
    m_pLuminanceLabel->Reset();
    // The exclusive group unchecks the other three. No idPressed follows, so the orientation is
    // set directly below.
    m_pOrientationButtons[0]->setChecked(true);
    m_pCompareLabel->SetOrientation(CCompareDivider::eORIENT_VERTICAL);
    // The switches' slots run only when they were on; the members are set below anyway.
    Uncheck(m_pFlipButton);
    Uncheck(m_pLuminanceEnableButton);
    m_bFlipSide = false;
    m_bLuminanceEnabled = false;
    m_bGrey = false;
    m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    // Both icons depend on members, so they are chosen after the flip flag and the mode are back
    // at their defaults.
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
}

void CCompareDockWidget::SetDefaultSizing(bool bAdjustSize)
{
    // A floating dock is a window of its own and may be resized; a docked one is held at 312 by
    // 312.
    if (!(windowFlags() & Qt::Window)) {
        SetFixedSize();
        return;
    }
    SetDynamicSize();
    if (bAdjustSize)
        adjustSize();
}

void CCompareDockWidget::SetFixedSize() { setFixedSize(kDockSize, kDockSize); }

void CCompareDockWidget::SetDynamicSize()
{
    // setFixedSize() sets both minimum and maximum, so the maximum has to be raised again before
    // the dock can grow.
    setMinimumSize(kDockSize, kDockSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CCompareDockWidget::EnableControls()
{
    const bool available = m_pCompareLabel->IsCompareAvailable();
    for (QPushButton* b : m_pOrientationButtons)
        b->setEnabled(available);
    m_pFlipButton->setEnabled(available);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceLabel->setEnabled(m_bLuminanceEnabled);
    // Stays enabled even without a comparison, while the mode button and threshold bar follow its
    // state.
    m_pLuminanceEnableButton->setEnabled(true);
}

void CCompareDockWidget::UpdateTitle() { setWindowTitle(m_strTitle); }

void CCompareDockWidget::SetOrientationModeIcon()
{
    for (int i = 0; i < 4; ++i)
        m_pOrientationButtons[i]->setIcon(
            QIcon::fromTheme(QString::fromLatin1(kOrientationIcons[m_bFlipSide ? i + 4 : i]), QIcon()));
}

void CCompareDockWidget::SetLuminanceModeIcon()
{
    // A mode outside 0 to 2 falls back to the first icon instead of reading past the table.
    const int mode = (m_iLuminanceMode >= 0 && m_iLuminanceMode < 3) ? m_iLuminanceMode : 0;
    m_pLuminanceModeButton->setIcon(QIcon::fromTheme(QString::fromLatin1(kLuminanceModeIcons[mode]), QIcon()));
}

void CCompareDockWidget::OnUpdate() { Update(); }

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    // Ids 0 to 3 become orientation values 1 to 4. Any other id keeps the current orientation but
    // still updates.
    if (iOrientationId >= 0 && iOrientationId <= 3)
        m_pCompareLabel->SetOrientation(static_cast<CCompareDivider::EOrientation>(iOrientationId + 1));
    Update();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlipSide = bChecked;
    SetOrientationModeIcon();
    Update();
}

void CCompareDockWidget::OnGreyEnable(bool bChecked)
{
    m_bGrey = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminanceEnabled = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Steps 0, 1, 2 and back to 0.
    m_iLuminanceMode = m_iLuminanceMode + 1 < 3 ? m_iLuminanceMode + 1 : 0;
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    Update();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent* event)
{
    // Chosen again on each show, as the dock may have changed between docked and floating. False
    // changes only the limits for a floating dock, without fitting it to its content.
    SetDefaultSizing(false);
    Update();
    QDockWidget::showEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    // Sent before the base class handles the event, so receivers connected directly run while the
    // dock is still open.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
