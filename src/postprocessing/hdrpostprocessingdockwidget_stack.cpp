// The "gewählte Filter" area: the stack list and the operations that keep its
// rows and the edited preset's operator stack in step (row i is operator i).
#include "GUI_ToolTip.h"
#include "hdrpostprocessingdockwidget.h"

#include "GUI_ComboBox.h"
#include "GUI_Functions.h"
#include "GUI_SpinBox.h"
#include "_qlistwidget.h"
#include "hdrcollapsible.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocesslistwidget.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{

// Without a main window this does nothing, so the click handlers below can call it without a check
// of their own.
void HighlightDock()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->highlightPostProcessingDockWidget();
}

// With no main window to ask, the answer falls back to the flag in a default-built SOptionsValues.
// The result is handed to GUI::SecurityQuery by both remove operations.
bool QuestionsEnabled()
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->SafetyQuestionsEnabled() : SOptionsValues().bAutoSafeBox;
}

// The list height for n rows: one empty row's height stays below the last operator.
int ListHeight(int rows, int maxRows)
{
    // Three rows give n = 4, so 4 * 20.9 = 83.6, cut to 83, plus 2 makes 85 pixels; an empty list
    // gets 20 + 2 = 22. At maxRows the clamp takes the spare row away again. maxRows must be at
    // least 1, since std::clamp needs a lower bound no greater than the upper one.
    const int n = std::clamp(rows + 1, 1, maxRows);
    return int(float(n) * 20.9f) + 2;
}
} // namespace

// Builds the widgets first and connects them afterwards. The two catalogue lists and the category
// buttons named in filterSignals must already exist, because they are used here as signal senders
// and receivers. The QWidget argument is not used.
void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget*)
{
    m_pChosenFilterGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pChosenFilterGroupBox->setFixedWidth(285);
    m_pLayout->addWidget(m_pChosenFilterGroupBox);
    auto* layout = new QVBoxLayout(m_pChosenFilterGroupBox);
    layout->setContentsMargins(11, 5, 11, 11);
    layout->setSpacing(3);
    m_pChosenFilterGroupBox->setToolTip(GUI::RichToolTip(tr("tooltip gewählte Filter groupBox")));

    // Each entry holds the address of a member pointer, so the loop can create the button and
    // store it in the right member.
    const struct {
        QPushButton** member;
        const char* icon;
    } stackButtons[] = {
        {&m_pFilterAllActivateButton, "StacklistAllActive"},
        {&m_pFilterAllToggleButton, "StacklistUptothis"},
        {&m_pFilterAllSingleButton, "StacklistOnlythis"},
        {&m_pFilterAllDeactivateButton, "StacklistAllInActive"},
    };
    for (auto const& b : stackButtons) {
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(b.icon), QIcon()), QString(), this);
        button->setFixedSize(18, 18);
        // These buttons go into no layout and stay hidden here; they serve as click targets for
        // the stack's context menu, which is wired to their click() slot further down.
        button->hide();
        *b.member = button;
    }

    m_pChosenFilterList = new _QListWidget(this);
    layout->addWidget(m_pChosenFilterList);
    m_pChosenFilterList->setDragEnabled(true);
    m_pChosenFilterList->setDragDropMode(QAbstractItemView::InternalMove);
    // The layer icons are 16-pixel pictures; larger ones would make the rows
    // taller than the list's height rule allows for.
    m_pChosenFilterList->setIconSize(QSize(16, 16));
    // Has to be set before the next line, which uses it both as the row count and as the upper
    // bound. The height set there is the largest the list can get; updateListHeader later fits it
    // to the real number of rows.
    m_iMaxVisibleOperators = 200;
    m_pChosenFilterList->setFixedHeight(ListHeight(m_iMaxVisibleOperators, m_iMaxVisibleOperators));
    m_pChosenFilterList->setFixedWidth(256);
    m_pChosenFilterList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pChosenFilterList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    using D = HDRPostProcessingDockWidget;
    for (HDRTonemappingListWidget* list :
         {m_pTonemappingList, static_cast<HDRTonemappingListWidget*>(m_pPostProcessList)}) {
        connect(list, &QListWidget::itemDoubleClicked, this, &D::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &D::addNewOperator);
    }
    const struct {
        void (HDRPostProcessListWidget::*signal)();
        QPushButton* button;
    } filterSignals[] = {
        {&HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton},
        {&HDRPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton},
        {&HDRPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton},
        {&HDRPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton},
        {&HDRPostProcessListWidget::contextFilterColorize, m_pFilterColorizeButton},
        {&HDRPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton},
        {&HDRPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton},
        {&HDRPostProcessListWidget::contextFilterMask, m_pFilterMaskButton},
        {&HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton},
        {&HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton},
    };
    // The menu entries press the category buttons instead of calling a filter routine, so a choice
    // from the menu and a click on the button take the same path.
    for (auto const& f : filterSignals)
        connect(m_pPostProcessList, f.signal, f.button, &QPushButton::click);

    // Direct: OldIndexList is read before any later reorder can overwrite it.
    _QListWidget* stack = m_pChosenFilterList;
    connect(stack, &_QListWidget::itemContextRemoveAllClicked, this, &D::removeAllOperators, Qt::DirectConnection);
    connect(stack, &QListWidget::itemDoubleClicked, this, &D::removeOperator, Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextRemoveClicked, this, &D::removeOperator, Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextCopyClicked, this, &D::copyOperator, Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextResetClicked, this, &D::resetOperator, Qt::DirectConnection);
    // itemChanged reports more than the tick, for instance a new text or icon. operatorItemChanged
    // therefore compares the tick with m_abOperatorActive before it asks for a new picture.
    connect(stack, &QListWidget::itemChanged, this, &D::operatorItemChanged, Qt::DirectConnection);
    // selectOperator is also called directly from this class, and tells the two cases apart with
    // sender().
    connect(stack, &QListWidget::currentRowChanged, this, &D::selectOperator, Qt::DirectConnection);
    connect(stack, &_QListWidget::orderChanged, this, &D::operatorOrderChanged, Qt::DirectConnection);
    connect(stack, &_QListWidget::contextFilterAllActivate, m_pFilterAllActivateButton, &QPushButton::click);
    connect(stack, &_QListWidget::contextFilterAllToggle, m_pFilterAllToggleButton, &QPushButton::click);
    connect(stack, &_QListWidget::contextFilterAllSingle, m_pFilterAllSingleButton, &QPushButton::click);
    connect(stack, &_QListWidget::contextFilterAllDeactivate, m_pFilterAllDeactivateButton, &QPushButton::click);
    for (QPushButton* b : {m_pFilterAllActivateButton, m_pFilterAllToggleButton, m_pFilterAllSingleButton,
                           m_pFilterAllDeactivateButton}) {
        // One slot serves all four buttons and finds out through sender() which one was pressed,
        // so it must stay connected to the buttons themselves and not be wrapped in a lambda.
        connect(b, &QPushButton::clicked, this, &D::choosenFilterButtonClicked);
        connect(b, &QPushButton::clicked, this, [] { HighlightDock(); });
    }
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingList),
                              static_cast<QListWidget*>(m_pPostProcessList), static_cast<QListWidget*>(stack)}) {
        connect(list, &QListWidget::itemClicked, this, [] { HighlightDock(); });
        // Qt emits itemEntered only while mouse tracking is on; without it the connection below
        // would report items only while a mouse button is held down.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &D::listItemEntered);
    }

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChosenFilterGroupBox);
    row->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // clicked, unlike toggled, is not emitted by setChecked, so setting the box from code does not
    // run the slot. The same holds for the radius button below.
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &D::panoramaModeClicked);
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("RadiusDisplay"), QIcon()), QString(), m_pChosenFilterGroupBox);
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &D::radiusDisplayClicked);
    m_pRadiusDisplayButton->hide();

    m_pLayout->addSpacing(-14);
    // The page index in this stack is the operator's catalogue index, not its row: selectOperator
    // passes the same idx to ParameterPage and to setCurrentIndex. Two rows with the same operator
    // thus share one page, which is refilled on each selection.
    m_pParameterStack = new QStackedWidget(this);
    m_pLayout->addWidget(m_pParameterStack);
}

void HDRPostProcessingDockWidget::UsageEvent(const char* key)
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->OnlineStatisticCallCounter(QString::fromLatin1(key));
}

// Rebuilds m_abOperatorActive, the last known tick of each row, from the list. operatorItemChanged
// needs it to recognise a real change of the tick, so it has to be renewed whenever rows are
// added, removed or moved.
void HDRPostProcessingDockWidget::RefreshActiveMirror()
{
    m_abOperatorActive.resize(0);
    for (int row = 0; row < m_pChosenFilterList->count(); ++row)
        m_abOperatorActive.append(m_pChosenFilterList->item(row)->checkState() == Qt::Checked);
}

// Outside expert mode the visibility of the parameter pages is left as it is. In expert mode the
// pages are asked for as long as at least one row is left.
void HDRPostProcessingDockWidget::ShowParameterStackByRows()
{
    if (m_pExpertModeButton->isChecked())
        ShowParameterStack(m_pChosenFilterList->count() > 0);
}

// Adds only the row. The matching operator must already be in the preset when bSelect is true,
// because selectOperator then loads that operator's values into the page. A null item still yields
// an empty row, which keeps the row numbers equal to the operator numbers. The list owns the
// returned item.
QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* pListWidgetItem, bool bSelect)
{
    // A clone is needed because an item can belong to only one list, and the given one stays in
    // its catalogue list or, for a copy, in its old row.
    auto* item = pListWidgetItem ? pListWidgetItem->clone() : new QListWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    {
        // The new row is not yet an operator change.
        const QSignalBlocker block(m_pChosenFilterList);
        item->setCheckState(Qt::Checked);
        m_pChosenFilterList->addItem(item);
    }
    if (bSelect) {
        selectOperator(m_pChosenFilterList->count() - 1);
        ShowParameterStackByRows();
    }
    updateAllLayerIcons();
    return item;
}

// Appends an operator made from the catalogue entry whose key the item carries in Qt::UserRole.
// The operator is pushed before its row is added, since adding the row selects it at once and
// reads the operator's values. Without a preset, an item or a catalogue nothing happens and the
// result is null.
QListWidgetItem* HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* pListWidgetItem)
{
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (!preset || !pListWidgetItem || m_CatalogueOperators.empty())
        return nullptr;
    UsageEvent("0702_AddNewEffect");
    const int idx = FindOperatorListItemIdx(pListWidgetItem->data(Qt::UserRole).toUInt());
    preset->m_vecOperators.push_back(CreateOperatorFromCatalogue(idx));
    QListWidgetItem* row = addOperator(pListWidgetItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return row;
}

// Starts from a fresh catalogue operator and takes over only the parameter sets of the source row.
// The copy goes to the end of the stack, not next to its source, and is active even when the
// source is unticked. As in addNewOperator, the operator is pushed before the row.
QListWidgetItem* HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* pListWidgetItem)
{
    CPostProcessing* preset = m_pCurrentPostProcessing;
    const int r = pListWidgetItem ? m_pChosenFilterList->row(pListWidgetItem) : -1;
    if (!preset || r < 0)
        return nullptr;
    const int idx = EditableCatalogueIdx(r, "copy");
    if (idx < 0)
        return nullptr;
    UsageEvent("0705_CopyEffect");
    SOperator op = m_CatalogueOperators[size_t(idx)];
    op.bActive = true;
    op.vecParameters = preset->m_vecOperators[size_t(r)].vecParameters;
    preset->m_vecOperators.push_back(std::move(op));
    QListWidgetItem* row = addOperator(pListWidgetItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return row;
}

// Removes one row and its operator after the safety question. When the answer is no, only the
// header is refreshed and the stack stays as it was.
void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* pListWidgetItem)
{
    const int r = pListWidgetItem ? m_pChosenFilterList->row(pListWidgetItem) : -1;
    if (r < 0)
        return;
    if (!GUI::SecurityQuery(this, tr("Operator entfernen"),
                            tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(pListWidgetItem->text()),
                            tr("Ja"), tr("Nein"), QuestionsEnabled(), false)) {
        updateListHeader();
        return;
    }
    UsageEvent("0703_RemoveEffect");
    // Must be read now, because the item is deleted by the next statement. It decides below
    // whether the picture is computed again: an operator that was already off did not contribute
    // to it.
    const bool wasActive = pListWidgetItem->checkState() == Qt::Checked;
    // The row goes first: the list names the next current row while the
    // removed one still stands, so the stack must still hold its operator.
    delete m_pChosenFilterList->takeItem(r);
    CPostProcessing* preset = m_pCurrentPostProcessing;
    // r was taken before the row went, so it still names the operator that belonged to it. The
    // size check covers a preset that holds fewer operators than the list has rows.
    if (preset && size_t(r) < preset->m_vecOperators.size())
        preset->m_vecOperators.erase(preset->m_vecOperators.begin() + r);
    ShowParameterStackByRows();
    RefreshActiveMirror();
    if (wasActive)
        UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!GUI::SecurityQuery(this, tr("Alle Operatoren entfernen"),
                            tr("Sollen alle Operatoren aus der Liste entfernt werden?"), tr("Ja"), tr("Nein"),
                            QuestionsEnabled(), false))
        return;
    UsageEvent("0704_RemoveAllEffects");
    EmptyStack();
}

// Empties the list and the preset without asking; removeAllOperators puts the question first.
void HDRPostProcessingDockWidget::EmptyStack()
{
    CPostProcessing* preset = m_pCurrentPostProcessing;
    // Going from the last row to the first keeps the lower numbers valid: with three rows, r runs
    // 2, 1, 0 and each erase hits the operator of the row just taken. Going upwards, the rows
    // would move down under the counter and every second one would be missed.
    for (int r = m_pChosenFilterList->count() - 1; r >= 0; --r) {
        delete m_pChosenFilterList->takeItem(r);
        if (preset && size_t(r) < preset->m_vecOperators.size())
            preset->m_vecOperators.erase(preset->m_vecOperators.begin() + r);
        ShowParameterStackByRows();
    }
    // One computation for the whole removal, placed after the loop so that no half-emptied stack
    // is computed.
    UpdatePostProcessing(true, false);
    RefreshActiveMirror();
    updateListHeader();
}

// Puts the defaults of the page's controls into the operator and shows them. The tick is not
// touched, and an unticked operator is reset without a new picture. A null item leads to row -1,
// for which EditableCatalogueIdx has to return a negative index, as the item is used further down.
void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* pListWidgetItem)
{
    const int r = pListWidgetItem ? m_pChosenFilterList->row(pListWidgetItem) : -1;
    const int idx = EditableCatalogueIdx(r, "reset");
    if (idx < 0)
        return;
    LoadOperatorIntoPage(r, idx, true);
    if (pListWidgetItem->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}

// Matches parameter sets to controls by kind and order: the n-th set of a kind belongs to the n-th
// control of that kind. For the sets slider, position, slider these are vecSlider[0],
// vecPositionPicker[0] and vecSlider[1]. With reset, the control's defaults are first written into
// the operator and then displayed; without it the operator's values are only read. row and idx
// must be valid, and a current preset must be set.
void HDRPostProcessingDockWidget::LoadOperatorIntoPage(int row, int idx, bool reset)
{
    SParameterSet const& page = ParameterPage(idx);
    int sliders = 0, positions = 0, splines = 0, colours = 0, lines = 0, combos = 0, geometries = 0;
    // Writes the picker's defaults straight into the operator's values, so the SetPos and SetColor
    // calls that follow show the new values and need no reset case of their own.
    const auto pickerSet = [reset](HDRPositionPicker* p, float* v) {
        if (reset)
            p->GetDefaultValues(v);
    };
    // The set is taken by reference, since a reset writes through v into the preset's own
    // operator.
    for (SParameter& set : m_pCurrentPostProcessing->m_vecOperators[size_t(row)].vecParameters) {
        float* v = set.pfValues;
        // A set the page has no further control of its kind for is skipped.
        switch (set.eType) {
        case SParameter::eSLIDER:
            if (sliders < page.vecSlider.size()) {
                HDRSlider* s = page.vecSlider[sliders++];
                if (reset)
                    v[0] = s->GetCenterValueF();
                s->SetResetToValueF(v[0]);
            }
            break;
        case SParameter::ePOS:
            if (positions < page.vecPositionPicker.size()) {
                HDRPositionPicker* p = page.vecPositionPicker[positions++];
                pickerSet(p, v);
                p->SetPos(v[0], v[1], 0);
                p->UpdateDisplay();
            }
            break;
        case SParameter::eSPLINE:
            if (splines < page.vecSplinePicker.size()) {
                HDRPositionPicker* p = page.vecSplinePicker[splines++];
                pickerSet(p, v);
                // Six points are stored as x, y pairs, so point 5 is read from v[10] and v[11] and
                // the set needs twelve values.
                for (unsigned k = 0; k < 6; ++k)
                    p->SetPos(v[2 * k], v[2 * k + 1], k);
                p->UpdateDisplay();
                p->RefreshComboBox();
            }
            break;
        case SParameter::eCOLOR:
            if (colours < page.vecColorPicker.size()) {
                HDRPositionPicker* p = page.vecColorPicker[colours++];
                pickerSet(p, v);
                // The colour sits in v[2] to v[4]; the first two values of the set are not passed
                // on here.
                p->SetColor(v[2], v[3], v[4]);
                p->UpdateDisplay();
            }
            break;
        case SParameter::eLINE:
            if (lines < page.vecLinePicker.size()) {
                HDRPositionPicker* p = page.vecLinePicker[lines++];
                pickerSet(p, v);
                p->SetPos(v[0], v[1], 0);
                p->SetPos(v[2], v[3], 1);
                p->UpdateDisplay();
            }
            break;
        case SParameter::eCOMBO:
            // One set feeds two controls, the mode from v[0] and the opacity in percent from v[1].
            // Both lists share one counter, so they must be filled in parallel, and the set is
            // skipped if either has run out.
            if (combos < page.vecComboBox.size() && combos < page.vecOpacitySpinBox.size()) {
                GUI::CComboBox* combo = page.vecComboBox[combos];
                GUI::CDoubleSpinBox* opacity = page.vecOpacitySpinBox[combos++];
                // Loading a row is not an edit by the user: with the signals blocked, nothing
                // connected to the two boxes reacts to the values set here.
                const QSignalBlocker b1(combo), b2(opacity);
                if (reset) {
                    combo->setCurrentIndex(0);
                    opacity->setValue(100.0);
                    v[0] = float(combo->itemData(0, Qt::UserRole).toInt());
                    // Read back from the box rather than stored as 100, so that the operator holds
                    // what the box really accepted within its range.
                    v[1] = float(opacity->value());
                } else {
                    // The mode's entry by its data; the last entry when none carries it.
                    int entry = combo->count() - 1;
                    for (int i = 0; i < combo->count(); ++i) {
                        const QVariant data = combo->itemData(i, Qt::UserRole);
                        // v[0] is cut to an integer and compared with the entry's data, not with
                        // its position. The first match wins. An unknown mode changes only what
                        // the box shows, as v[0] keeps its value; in an empty box the entry is -1,
                        // which means no selection.
                        if (data.isValid() && data.toInt() == int(v[0])) {
                            entry = i;
                            break;
                        }
                    }
                    combo->setCurrentIndex(entry);
                    opacity->setValue(double(v[1]));
                }
                combo->update();
                opacity->update();
            }
            break;
        case SParameter::eGEO:
            if (geometries < page.vecGeometryPicker.size()) {
                HDRPositionPicker* p = page.vecGeometryPicker[geometries++];
                pickerSet(p, v);
                // 128 points as x, y pairs: the last one reads v[254] and v[255], so the set must
                // provide 256 values.
                for (unsigned k = 0; k < 128; ++k)
                    p->SetPos(v[2 * k], v[2 * k + 1], k);
                p->UpdateDisplay();
            }
            break;
        default:
            break;
        }
    }
}

// Carries a row's tick over to its operator. Unticking a row finds true in the mirror and false in
// the list, so the picture is computed again and the mirror follows. A later change of the same
// row's text finds equal values and costs no computation. Rows without an operator are ignored.
void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* pListWidgetItem)
{
    const int r = pListWidgetItem ? m_pChosenFilterList->row(pListWidgetItem) : -1;
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (r < 0 || !preset || size_t(r) >= preset->m_vecOperators.size())
        return;
    const bool active = pListWidgetItem->checkState() == Qt::Checked;
    preset->m_vecOperators[size_t(r)].bActive = active;
    if (m_abOperatorActive.size() <= r)
        RefreshActiveMirror();
    if (m_abOperatorActive[r] != active)
        UpdatePostProcessing(true, false);
    m_abOperatorActive[r] = active;
    updateListHeader();
}

// Sets the ticks of all rows at once according to the pressed button, then brings the mirror and
// the operators up to date and computes the picture once.
void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (!preset)
        return;
    QObject* from = sender();
    const int rows = m_pChosenFilterList->count();
    {
        // Without the blocker each changed row would run operatorItemChanged and start a
        // computation of its own. In return, that slot's work on bActive has to be done by hand
        // after the block.
        const QSignalBlocker block(m_pChosenFilterList);
        // With rows 1 and 3 selected the highest is 3, so the toggle button turns rows 0 to 3 on
        // and all later ones off. With nothing selected it stays 0 and only the first row is on.
        int highest = 0;
        for (QListWidgetItem* item : m_pChosenFilterList->selectedItems())
            highest = std::max(highest, m_pChosenFilterList->row(item));
        for (int r = 0; r < rows; ++r) {
            QListWidgetItem* item = m_pChosenFilterList->item(r);
            bool on = item->checkState() == Qt::Checked;
            if (from == m_pFilterAllActivateButton)
                on = true;
            else if (from == m_pFilterAllToggleButton)
                on = r <= highest;
            else if (from == m_pFilterAllSingleButton)
                on = item->isSelected();
            else if (from == m_pFilterAllDeactivateButton)
                on = false;
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    RefreshActiveMirror();
    // The loop stops at the shorter of the two, so a difference in length between list and preset
    // cannot lead outside either one.
    for (size_t i = 0; i < preset->m_vecOperators.size() && i < size_t(m_abOperatorActive.size()); ++i)
        preset->m_vecOperators[i].bActive = m_abOperatorActive[qsizetype(i)];
    UpdatePostProcessing(true, false);
    updateListHeader();
}

// Rebuilds the operator vector after a drag. OldIndexList[r] is the former number of the row now
// at r: if C is dragged to the top of A, B, C, the list holds 2, 0, 1 and the operators become C,
// A, B.
void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (!preset)
        return;
    const std::vector<SOperator> before = std::move(preset->m_vecOperators);
    // A moved-from vector is valid, but its content is not specified in general; clearing it gives
    // push_back a defined empty start.
    preset->m_vecOperators.clear();
    for (int r = 0; r < m_pChosenFilterList->count() && r < _QListWidget::OldIndexList.size(); ++r) {
        const unsigned old = _QListWidget::OldIndexList[r];
        if (old < before.size())
            preset->m_vecOperators.push_back(before[old]);
    }
    RefreshActiveMirror();
    QListWidgetItem* current = m_pChosenFilterList->currentItem();
    // Moving an unticked operator leaves the order of the ticked ones unchanged, so the picture is
    // computed again only when the current row is active.
    if (current && current->checkState() != Qt::Unchecked)
        UpdatePostProcessing(true, false);
}

// Makes a row current and fills the parameter page from its operator. It runs as a slot of the
// list and is also called directly after adding or listing rows. The operators must match the rows
// by then, as the values are read from the preset under the same number.
void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // The list lost its current row (emptied): nothing to show.
    if (sender() == m_pChosenFilterList && row < 0)
        return;
    if (m_pChosenFilterList->count() > 0) {
        const int idx = row >= 0 && row < m_pChosenFilterList->count() ? EditableCatalogueIdx(row, "select") : -1;
        {
            // setCurrentRow would otherwise emit currentRowChanged and enter this method a second
            // time.
            const QSignalBlocker block(m_pChosenFilterList);
            m_pChosenFilterList->setCurrentRow(row);
        }
        if (idx >= 0) {
            // The result is dropped here; the call comes first so that ParameterPage has dealt
            // with this index before the stack is switched to it.
            ParameterPage(idx);
            m_pParameterStack->setCurrentIndex(idx);
            if (m_pExpertModeButton->isChecked())
                ShowParameterStack(true);
            LoadOperatorIntoPage(row, idx, false);
        } else {
            // No page of this operator: another operator's page must not be offered for it.
            m_pParameterStack->hide();
        }
    } else if (m_pExpertModeButton->isChecked()) {
        m_pParameterStack->hide();
    }
    RefreshActiveMirror();
    Resize();
}

// Switches the dock to another preset. Null is allowed: title and highlighting then stay as they
// are, and the list is emptied. The pointer must be stored before FillChosenFilterList, which
// reads the preset from the member.
void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* preset)
{
    if (preset) {
        m_sTitle = preset->GetDisplayName();
        SetHighlighted(false);
    }
    m_pCurrentPostProcessing = preset;
    // The grey filter and the film type are the dock's, not a preset's.
    if (preset) {
        preset->SetGreyScaleColor(m_pGreyScaleColorSlider->GetValueF());
        preset->SetGreyScaleSaturation(m_pGreyScaleIntensitySlider->GetValueF());
        preset->SetFilmTyp(GetFilmTypIndex());
    }
    FillChosenFilterList();
}

// Rebuilds the rows from the current preset, one per operator in the same order. An operator with
// no catalogue item still gets an empty row, so the numbering holds. Every row is first added
// ticked, and its name and real tick are set in a second pass.
void HDRPostProcessingDockWidget::FillChosenFilterList()
{
    CPostProcessing* preset = m_pCurrentPostProcessing;
    m_pListedPreset = preset;
    m_pChosenFilterList->clear();
    if (preset) {
        const size_t n = preset->m_vecOperators.size();
        // Only the last row asks to be selected, which avoids loading a page for every operator on
        // the way. The first row becomes the current one at the end.
        for (size_t i = 0; i < n; ++i)
            addOperator(FindOperatorListItem(preset->m_vecOperators[i].uiKernelHash), i + 1 == n);
        // The rows are still ticked when their text is set. Unblocked, a changed text would reach
        // operatorItemChanged, which would write bActive = true into an operator that is off, and
        // the check below would then leave it ticked.
        const QSignalBlocker block(m_pChosenFilterList);
        for (int r = 0; r < m_pChosenFilterList->count(); ++r) {
            SOperator const& op = preset->m_vecOperators[size_t(r)];
            QListWidgetItem* item = m_pChosenFilterList->item(r);
            item->setText(op.strName.isEmpty() ? item->text() : op.strName);
            if (!op.bActive)
                item->setCheckState(Qt::Unchecked);
        }
        // Pages are shared between presets, so the pickers of every page, not just the visible
        // one, have to be pointed at the new preset.
        for (SParameterSet const& page : m_ParameterSets)
            for (auto const* pickers :
                 {&page.vecPositionPicker, &page.vecLinePicker, &page.vecSplinePicker, &page.vecGeometryPicker})
                for (HDRPositionPicker* p : *pickers) {
                    p->UpdateExposureSeries();
                    p->SetPostProcessing(preset);
                }
    }
    // Also renews the mirror, which until now holds the all-ticked state from the time the rows
    // were added.
    selectOperator(0);
    updateListHeader();
}

// Refreshes the three headings and the height of the stack list. The catalogue lists show
// visible/all entries, the stack shows active/all: three rows with one unticked read "(2/3)". The
// null checks allow a call before all of these widgets exist.
void HDRPostProcessingDockWidget::updateListHeader()
{
    const auto shown = [](QListWidget* list) {
        int n = 0;
        for (int r = 0; r < list->count(); ++r)
            n += list->item(r)->isHidden() ? 0 : 1;
        return n;
    };
    const QString counts = QStringLiteral(" (%1/%2)");
    if (m_pTonemappingCollapsible && m_pTonemappingList)
        m_pTonemappingCollapsible->SetHeader(tr("Tonemapping") +
                                             counts.arg(shown(m_pTonemappingList)).arg(m_pTonemappingList->count()));
    if (m_pPostProcessCollapsible && m_pPostProcessList)
        m_pPostProcessCollapsible->SetHeader(tr("Post-Processing Filter") +
                                             counts.arg(shown(m_pPostProcessList)).arg(m_pPostProcessList->count()));
    if (!m_pChosenFilterGroupBox || !m_pChosenFilterList)
        return;
    int active = 0;
    for (int r = 0; r < m_pChosenFilterList->count(); ++r)
        active += m_pChosenFilterList->item(r)->checkState() == Qt::Checked ? 1 : 0;
    m_pChosenFilterGroupBox->setTitle(tr("gewählte Filter") + counts.arg(active).arg(m_pChosenFilterList->count()));
    m_pChosenFilterList->setFixedHeight(ListHeight(m_pChosenFilterList->count(), m_iMaxVisibleOperators));
}

void HDRPostProcessingDockWidget::SetAllActiveInactiveButtonState() { SetOptimizerAllButtonsState(); }
