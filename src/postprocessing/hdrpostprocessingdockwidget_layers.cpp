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
#include "options.h"

#include <QImage>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

namespace
{
struct SLayerIcon {
    int index;
    const char* icon;
    const char* status;
};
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
    const char* status = (layerIconIndex & 0x7F) == 0 ? "normal" : "aktiv";
    for (SLayerIcon const& l : kLayerIcons)
        if (l.index == layerIconIndex) {
            item->setIcon(QIcon::fromTheme(QString::fromLatin1(l.icon), QIcon()));
            status = l.status;
            break;
        }
    const QString help = OperatorHelp(item->data(Qt::UserRole).toUInt());
    item->setToolTip(QStringLiteral("<H3><p>") + tr("Layer Effekt: ") + tr(status) + QStringLiteral("<br/><br/>") +
                     help + QStringLiteral("</p></H3><p></p>"));
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    if (!m_pChosenFilterList)
        return;
    const QSignalBlocker block(m_pChosenFilterList);
    for (int row = 0; row < m_pChosenFilterList->count() && m_pCurrentPostProcessing; ++row)
        if (QListWidgetItem* item = m_pChosenFilterList->item(row))
            setOperatorLayerIcon(item, m_pCurrentPostProcessing->GetLayerIconIndex(row));
}

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const int idx = EditableCatalogueIdx(m_pChosenFilterList->currentRow(), "layer browser");
    if (idx < 0 || m_ParameterSets[idx].vecComboBox.isEmpty())
        return;
    GUI::CComboBox* combo = m_ParameterSets[idx].vecComboBox[0];
    HDRMainWindow* window = g_pHDRMainWindow;
    HDRAlgorithmBrowser* browser = window ? window->m_pAlgorithmBrowser : nullptr;
    if (!browser)
        return;
    HDRImagePreview* preview = window->m_pImagePreview;
    HDRPresetsDockWidget* presets = window->m_pPresetsDockWidget;

    window->OnlineStatisticCallCounter(QStringLiteral("0706_LayermodeBrowser"));
    COptions* options = COptions::getInstance();
    const bool previewMode = options->m_bPreviewMode;
    if (preview)
        preview->RememberImagePosition();
    if (presets)
        presets->StopAllPreviews();
    // The renders run at preview size.
    if (!previewMode && preview && preview->m_pPreviewModeButton)
        preview->m_pPreviewModeButton->toggle();

    const int entries = combo->count();
    const int before = combo->currentIndex();
    VX_UI_SetShowPreviewGenerationMode(1);
    VX_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = VX_UI_GetActualTime();
    std::vector<std::unique_ptr<unsigned char[]>> copies;
    std::vector<int> entryOfVariant;
    QStringList captions;
    int k = 0;
    for (int j = 0; j < entries && k < HDRAlgorithmBrowser::kMaxVariants; ++j) {
        VX_UI_SetPreviewGenerationProgress(float(j + 1) / float(entries));
        if (combo->itemText(j).isEmpty())
            continue; // a separator
        combo->setCurrentIndex(j);
        VX_UI_SetPreviewGenerationProgressTime(float(VX_UI_CalcTimeDifference(start)));
        int w = 0, h = 0;
        const unsigned short* result = window->GetActualResultBuffer(&w, &h);
        QImage picture;
        if (result && w > 0 && h > 0) {
            const size_t samples = size_t(w) * size_t(h) * 3;
            std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[samples]);
            if (copy) {
                // The high byte of each 16-bit channel.
                for (size_t i = 0; i < samples; ++i)
                    copy[i] = static_cast<unsigned char>(result[i] >> 8);
                picture = QImage(copy.get(), w, h, qsizetype(w) * 3, QImage::Format_RGB888);
                copies.push_back(std::move(copy));
            }
        }
        browser->SetVariant(k, picture);
        captions.append(combo->itemText(j));
        if (j == before)
            browser->SetCurrentVariant(k);
        entryOfVariant.push_back(j);
        ++k;
    }
    VX_UI_SetShowPreviewGenerationMode(0);
    std::printf("Create Images: %d ms\n", int(VX_UI_CalcTimeDifference(start)));
    std::fflush(stdout);
    if (presets)
        presets->StopAllPreviews();
    browser->SetVariantCount(k, captions);
    const int chosen = browser->Run();
    copies.clear();
    if (chosen == HDRAlgorithmBrowser::kClosedByProgram)
        return;
    combo->setCurrentIndex(chosen >= 0 && size_t(chosen) < entryOfVariant.size() ? entryOfVariant[size_t(chosen)]
                                                                                 : before);
    if (options->m_bPreviewMode == previewMode)
        UpdatePostProcessing(true, true);
    else if (preview && preview->m_pPreviewModeButton)
        preview->m_pPreviewModeButton->toggle();
    if (preview)
        preview->RecoverImagePosition();
}
