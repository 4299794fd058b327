// Layer icons of the stack rows and the layer-mode browser, which renders the
// selected operator with every blend mode for the user to choose from.
#include "hdrpostprocessingdockwidget.h"

#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "_qlistwidget.h"
#include "hdralgorithmbrowser.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrvariantrunner.h"
#include "options.h"

#include <QImage>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace
{
// Links an icon index of the post-processing to a theme icon and to the status word in the tool
// tip.
struct SLayerIcon {
    int index;
    const char* icon;
    const char* status;
};
// The low seven bits are the layer icon and 128 is added for the selective variant: 130 is 128 +
// 2, icon 2 with selective. 65535 is a value of its own for an unavailable layer and is not to be
// split into bits.
const SLayerIcon kLayerIcons[] = {
    {0, "Layer_00_normal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normal")},
    {1, "Layer_01_lighten", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {2, "Layer_02_lighten", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {3, "Layer_03_lighten", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {4, "Layer_04_lighten", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {128, "Layer_00_normal+selective", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normal")},
    {129, "Layer_01_lighten+selective", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {130, "Layer_02_lighten+selective", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {131, "Layer_03_lighten+selective", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {132, "Layer_04_lighten+selective", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {65535, "Layer_xx_impossible", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nicht verfügbar")},
};
} // namespace

void HDRPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem* item, int layerIconIndex)
{
    if (!item)
        return;
    // Fallback for an index that is not in the table: 128 has zero low bits and gives "normal", 5
    // gives "aktiv". An entry in the table overrides it, which 65535 needs, as its low bits alone
    // would say "aktiv". Without an entry the item also keeps its previous icon.
    const char* status = (layerIconIndex & 0x7F) == 0 ? QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normal")
                                                      : QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv");
    for (SLayerIcon const& l : kLayerIcons)
        if (l.index == layerIconIndex) {
            item->setIcon(QIcon::fromTheme(QString::fromLatin1(l.icon), QIcon()));
            status = l.status;
            break;
        }
    // The list item carries its operator id in the user role; the help text of that operator is
    // appended to the status.
    const QString help = OperatorHelp(item->data(Qt::UserRole).toUInt());
    item->setToolTip(QStringLiteral("<H3><p>") + tr("Layer Effekt: ") + tr(status) + QStringLiteral("<br/><br/>") +
                     help + QStringLiteral("</p></H3><p></p>"));
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    if (!m_pChosenFilterList)
        return;
    // Setting an icon or a tool tip makes the list emit itemChanged for each row. The blocker
    // keeps this refresh from looking like an edit.
    const QSignalBlocker block(m_pChosenFilterList);
    // The row number is also the position in the post-processing stack, so both must have the same
    // order when this runs. Without a current post-processing the loop ends at once and the icons
    // stay as they are.
    for (int row = 0; row < m_pChosenFilterList->count() && m_pCurrentPostProcessing; ++row)
        if (QListWidgetItem* item = m_pChosenFilterList->item(row))
            setOperatorLayerIcon(item, m_pCurrentPostProcessing->GetLayerIconIndex(row));
}

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    // A negative index means there is nothing to edit in this row. It has to be ruled out before
    // it is used to access the parameter page.
    const int idx = EditableCatalogueIdx(m_pChosenFilterList->currentRow(), "layer browser");
    if (idx < 0 || ParameterPage(idx).vecComboBox.isEmpty())
        return;
    // The layer mode is the first combo box of an operator's page, which the test above has shown
    // to exist.
    GUI::CComboBox* combo = m_ParameterSets[idx].vecComboBox[0];
    HDRMainWindow* window = g_pHDRMainWindow;
    if (!window || !window->AlgorithmBrowser())
        return;
    window->OnlineStatisticCallCounter(QStringLiteral("0706_LayermodeBrowser"));

    // The separators of the combo are no variants.
    std::vector<int> entryOfVariant;
    // Maps variant numbers to combo entries. With the entries A, separator, B the list becomes {0,
    // 2}, so variant 1 selects entry 2.
    for (int j = 0; j < combo->count(); ++j)
        if (!combo->itemText(j).isEmpty())
            entryOfVariant.push_back(j);
    // Read before the run starts moving the combo box, so that restore can return to the user's
    // own choice.
    const int before = combo->currentIndex();
    SVariantRun run;
    run.iCount = int(entryOfVariant.size());
    // The reference is a variant number, not a combo index: with {0, 2} and entry 2 selected it is
    // 1. If the current entry is not in the list, find returns the end and the reference equals
    // iCount.
    run.iReference = int(std::find(entryOfVariant.begin(), entryOfVariant.end(), before) - entryOfVariant.begin());
    // Changing the entry recomputes the picture through the page's parameter path.
    run.bApplyRecomputes = true;
    // The callbacks capture locals of this function by reference, so they may be called only until
    // it returns.
    run.apply = [&](int k) {
        combo->setCurrentIndex(entryOfVariant[size_t(k)]);
        return true;
    };
    run.caption = [&](int k) { return combo->itemText(entryOfVariant[size_t(k)]); };
    // Goes through the same combo box change as apply, so putting back a different entry
    // recomputes the picture as well.
    run.restore = [&] { combo->setCurrentIndex(before); };
    RunVariantBrowser(this, run);
}
