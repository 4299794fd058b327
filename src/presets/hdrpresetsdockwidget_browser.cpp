// Every preset the dock shows, rendered on the current picture and compared side
// by side in the variant browser; the chosen one is applied.
#include "hdrpresetsdockwidget.h"

#include "hdralgorithmbrowser.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrvariantrunner.h"
#include "postprocessing.h"

#include <QPointer>

namespace
{
constexpr int kAskAbove = 100;
const char* const kBoxStyle = "QPushButton{min-width:50px; min-height: 20px}";

bool SafetyQuestions()
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->SafetyQuestionsEnabled() : SOptionsValues().bAutoSafeBox;
}
} // namespace

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    // The tiles the filters leave shown, in the dock's order.
    QVector<QPointer<HDRPresetGroupBox>> tiles;
    HDRPresetGroupBox* active = nullptr;
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
        if (!tile)
            continue;
        if (tile->IsLabelHighlighted())
            active = tile;
        if (tile->m_bFilterVisible && !tile->m_bLoadFailed && tiles.size() < HDRAlgorithmBrowser::kMaxVariants)
            tiles.append(tile);
    }
    if (tiles.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Leere Auswahl"),
                          tr("Aktuell sind keine Voreinstellungen ausgewählt"), QString(), tr("Ok"));
        box.setStyleSheet(QString::fromLatin1(kBoxStyle));
        box.exec();
        return;
    }
    if (tiles.size() > kAskAbove && SafetyQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Viele Bilder zur Berechnung"),
                          tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                             "wirklich berechnen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QString::fromLatin1(kBoxStyle));
        box.exec();
        if (!box.YesClicked())
            return;
    }

    const QPointer<HDRPresetGroupBox> before = active;
    const auto applyTile = [this](HDRPresetGroupBox* tile) {
        if (!tile)
            return false;
        LabelClicked(tile);
        ScrollToActivePreset();
        return true;
    };
    SVariantRun run;
    run.iCount = int(tiles.size());
    run.iReference = active ? int(tiles.indexOf(QPointer<HDRPresetGroupBox>(active))) : -1;
    run.bApplyRecomputes = true; // a tile click has the picture recomputed
    run.apply = [&](int k) { return applyTile(tiles[k]); };
    run.caption = [&](int k) {
        return tiles[k] && tiles[k]->m_pPostProcessing ? tiles[k]->m_pPostProcessing->GetDisplayNameWithCategory()
                                                       : QString();
    };
    // Without a preset active before, the last rendered one stays applied and marked.
    run.restore = [&] { applyTile(before); };
    RunVariantBrowser(g_pHDRMainWindow ? g_pHDRMainWindow->PostProcessingDockWidget() : nullptr, run);
}
