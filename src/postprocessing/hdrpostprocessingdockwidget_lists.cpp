// The dock's two browser lists of catalogue operators, their category
// switches and search, the hover help of all three lists, and the look-ups
// from a kernel hash to its catalogue entry.
#include "GUI_ToolTip.h"
#include "hdrpostprocessingdockwidget.h"
#include "logcategories.h"

#include "GUI_LineEdit.h"
#include "_qlistwidget.h"
#include "hdrcollapsible.h"
#include "hdrmainwindow.h"
#include "hdrpostprocesslistwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>

namespace
{

// The category switches in the order the filter compares the type colours 1 to 7.
QPushButton* HDRPostProcessingDockWidget::*const kCategorySwitches[7] = {
    &HDRPostProcessingDockWidget::m_pFilterEnhanceButton,  &HDRPostProcessingDockWidget::m_pFilterGeometryButton,
    &HDRPostProcessingDockWidget::m_pFilterExposureButton, &HDRPostProcessingDockWidget::m_pFilterColorizeButton,
    &HDRPostProcessingDockWidget::m_pFilterSmoothButton,   &HDRPostProcessingDockWidget::m_pFilterArtisticButton,
    &HDRPostProcessingDockWidget::m_pFilterMaskButton,
};

// There is no range check: type must be a valid row of s_PPOperatorColors. The filter passes 1 to
// 7.
QColor TypeColour(int type)
{
    const int* c = HDRPostProcessingDockWidget::s_PPOperatorColors[type];
    return QColor(c[0], c[1], c[2], c[3]);
}

// Does nothing while there is no main window.
void HighlightDock()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->highlightPostProcessingDockWidget();
}
} // namespace

// Builds both collapsible areas from top to bottom. The tonemapping area ends up hidden, while the
// filter area gets the switch row, the search field and the list. The lists stay empty here;
// AddEffectsToListWidgets() fills them.
void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget*)
{
    m_pTonemappingCollapsible = new HDRCollapsible(m_pContent);
    m_pTonemappingCollapsible->SetHeader(tr("Tonemapping"));
    m_pTonemappingCollapsible->setFixedWidth(285);
    m_pTonemappingCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    m_pTonemappingCollapsible->setToolTip(GUI::RichToolTip(tr("tooltip Tonemapping groupBox")));
    m_pTonemappingCollapsible->TransferTooltipToTitle();
    m_pLayout->addWidget(m_pTonemappingCollapsible);
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingCollapsible->AddWidget(m_pTonemappingList);
    m_pTonemappingList->setFixedWidth(256);
    m_pTonemappingList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTonemappingList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTonemappingCollapsible->hide();

    m_pPostProcessCollapsible = new HDRCollapsible(m_pContent);
    m_pPostProcessCollapsible->SetHeader(tr("Post-Processing Filter"));
    m_pPostProcessCollapsible->setFixedWidth(285);
    m_pPostProcessCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    m_pPostProcessCollapsible->setToolTip(GUI::RichToolTip(tr("tooltip Post-Processing Filter groupBox")));
    m_pPostProcessCollapsible->TransferTooltipToTitle();
    m_pLayout->addWidget(m_pPostProcessCollapsible);

    // The switches keep the category state; the list's context menu clicks them.
    m_pFilterButtonRow = new QWidget(m_pPostProcessCollapsible);
    auto* row = new QHBoxLayout(m_pFilterButtonRow);
    row->setContentsMargins(11, 5, 11, 5);
    m_pPostProcessCollapsible->AddWidget(m_pFilterButtonRow);
    removeFilterButtonMargins();
    // The All and None buttons are plain triggers and hold no state; the others are checkable and
    // are read by updateFilterList(). A new checkable button starts unchecked, so a filter pass
    // hides the entries of types 1 to 7 until All has been clicked.
    const struct {
        QPushButton** member;
        bool checkable;
    } switches[] = {
        {&m_pFilterAllButton, false},     {&m_pFilterMaskButton, true},     {&m_pFilterEnhanceButton, true},
        {&m_pFilterGeometryButton, true}, {&m_pFilterExposureButton, true}, {&m_pFilterColorizeButton, true},
        {&m_pFilterSmoothButton, true},   {&m_pFilterArtisticButton, true}, {&m_pFilterPanoramaButton, true},
        {&m_pFilterNoneButton, false},
    };
    for (auto const& s : switches) {
        auto* button = new QPushButton(this);
        button->setFixedSize(18, 18);
        button->setCheckable(s.checkable);
        row->addWidget(button);
        // Qt runs slots in the order they were connected, so the list is filtered before the dock
        // is highlighted.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        connect(button, &QPushButton::clicked, this, [] { HighlightDock(); });
        button->hide();
        *s.member = button;
    }
    m_pFilterButtonRow->hide();

    m_pFilterSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pPostProcessCollapsible->AddWidget(m_pFilterSearchLineEdit);
    m_pFilterSearchLineEdit->setToolTip(GUI::RichToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pFilterSearchLineEdit->setMaxLength(100);
    m_pFilterSearchLineEdit->setFixedSize(256, 24);
    m_pFilterSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged also fires when code changes or clears the text, so the list follows the field
    // in each case.
    connect(m_pFilterSearchLineEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(this, this);
    m_pPostProcessCollapsible->AddWidget(m_pPostProcessList);
    m_pPostProcessList->setFixedSize(256, 207);
    m_pPostProcessList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPostProcessList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

// Compares by character code after lowering the case, not by the rules of a language: "ä" sorts
// after "z".
bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(QString const& a, QString const& b)
{
    return a.toLower() < b.toLower();
}

// Fills both lists type by type in the order of m_slOperatorTypes, sorted by name within a type.
// It appends without clearing, so a second call would add each entry again.
void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (QString const& type : std::as_const(m_slOperatorTypes)) {
        // value() returns a copy, so sorting leaves the map's own order alone, and a type without
        // entries gives an empty group. The stable sort keeps names that differ only in case in
        // their catalogue order.
        QList<QListWidgetItem*> group = m_mapOperatorTypeItems.value(type);
        std::stable_sort(group.begin(), group.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
            return caseInsensitiveLessThan(a->text(), b->text());
        });
        QListWidget* list = type == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                 : static_cast<QListWidget*>(m_pPostProcessList);
        // The lists hold copies: the catalogue's own entries stay with the dock for the look-ups.
        for (QListWidgetItem* item : group)
            list->addItem(item->clone());
    }
}

// Handles all the switches. All and None set the seven category switches in one go; setChecked()
// emits no clicked, so the filter runs once and not eight times. A checkable switch has already
// been toggled by Qt and needs only the new pass.
void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject* from = sender();
    if (from == m_pFilterAllButton || from == m_pFilterNoneButton)
        for (auto member : kCategorySwitches)
            (this->*member)->setChecked(from == m_pFilterAllButton);
    updateFilterList();
}

// Goes through click() because filterButtonClicked() asks sender() which button was pressed. The
// search text and the panorama switch stay as they are.
void HDRPostProcessingDockWidget::ResetAllFilterButtons() { m_pFilterAllButton->click(); }

// Applies three tests to each row: the search text, the category switch and the panorama switch.
// An entry is looked up through the kernel hash in its UserRole data, because rows are sorted and
// do not match catalogue indices. An empty search text matches every name.
void HDRPostProcessingDockWidget::updateFilterList()
{
    const QString search = m_pFilterSearchLineEdit->text();
    const bool panoramaOnly = m_pFilterPanoramaButton->isChecked();
    for (int row = 0; row < m_pPostProcessList->count(); ++row) {
        QListWidgetItem* item = m_pPostProcessList->item(row);
        if (m_CatalogueOperators.empty())
            break;
        SOperator const& record =
            m_CatalogueOperators[size_t(FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()))];
        if (!record.strName.contains(search, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        // The category is recognised by the item's background colour, so the items and
        // s_PPOperatorColors must use the same colours, and types 1 to 7 need distinct ones. The
        // switch array starts at 0: type 3 reads kCategorySwitches[2], the exposure switch.
        const QColor colour = item->background().color();
        for (int type = 1; type <= 7; ++type)
            if (colour == TypeColour(type)) {
                item->setHidden(!(this->*kCategorySwitches[type - 1])->isChecked());
                break;
            }
        // Comes last because the category step may show the row again; this test only ever hides.
        if (panoramaOnly && !record.bPano)
            item->setHidden(true);
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::updateFilterTMList()
{
    for (int row = 0; row < m_pTonemappingList->count(); ++row)
        m_pTonemappingList->item(row)->setHidden(false);
    // Makes the list as tall as its rows, with a lower limit: 10 rows give 18 * 10 - 3 = 177,
    // while 3 rows would give 51 and are raised to 69.
    m_pTonemappingList->setFixedHeight(std::max(18 * m_pTonemappingList->count() - 3, 69));
    updateListHeader();
}

// Finds the hovered list through sender(), so one slot can serve several lists; a direct call
// finds no list and returns. The help is set on the list as a whole and replaced with each item
// entered.
void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!item || !list || m_CatalogueOperators.empty())
        return;
    list->setToolTip(GUI::RichToolTip(OperatorHelp(item->data(Qt::UserRole).toUInt())));
}

// The kernel name forms the translation key. Without a translation, Qt returns the key itself, so
// the user then sees "tooltip " and the kernel name.
QString HDRPostProcessingDockWidget::OperatorHelp(uint32_t hash) const
{
    if (m_CatalogueOperators.empty())
        return QString();
    SOperator const& record = m_CatalogueOperators[size_t(FindOperatorListItemIdx(hash))];
    const QByteArray key = (QStringLiteral("tooltip ") + record.strKernel).toLatin1();
    return QCoreApplication::translate("PPOperators.xml", key.constData());
}

// Uses the same index as m_CatalogueOperators, so both containers must keep the same order. The
// result is the dock's own entry and not the clone shown in a list, so it cannot be used to find a
// row there.
QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(uint32_t hash) const
{
    return m_OperatorListItems.isEmpty() ? nullptr : m_OperatorListItems[FindOperatorListItemIdx(hash)];
}

// Translates a row of the chosen list into a catalogue index. Returns -1 when no list is chosen or
// the row is out of range, so callers must test before indexing.
int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(int row) const
{
    if (!m_pChosenFilterList || row < 0 || row >= m_pChosenFilterList->count())
        return -1;
    return FindOperatorListItemIdx(m_pChosenFilterList->item(row)->data(Qt::UserRole).toUInt());
}

// Here row counts the operators of the current preset, not the rows of a browser list. Returns -1
// whenever there is nothing to edit; action only names the refused operation in the log.
int HDRPostProcessingDockWidget::EditableCatalogueIdx(int row, const char* action) const
{
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (!preset || row < 0 || size_t(row) >= preset->m_vecOperators.size() || m_CatalogueOperators.empty())
        return -1;
    // An unknown hash maps to entry 0; that entry's page must not edit another kernel's sets.
    SOperator const& op = preset->m_vecOperators[size_t(row)];
    const int idx = FindOperatorListItemIdx(op.uiKernelHash);
    if (m_CatalogueOperators[size_t(idx)].uiKernelHash == op.uiKernelHash)
        return idx;
    zoWarning(lcPostProcessing, "PostProcessingDock: %s refused - operator %d (%s) is not in the catalogue", action,
              row, op.strKernel.toUtf8().constData());
    std::fflush(stdout);
    return -1;
}
