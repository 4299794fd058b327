// The tile's side of the file operations: it asks the user, then writes its
// own preset or hands the change of the tile set to the dock.
#include "hdrdialogs.h"
#include "hdrexposurelabel.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrstatistic.h"
#include "logcategories.h"
#include "postprocessing.h"

#include <QPushButton>

#include <cstdio>

namespace
{
const QString kTileButtons = QStringLiteral("QPushButton{min-width:80px; min-height: 25px}");

// An input dialog over the tile; the entered text, or no value when cancelled.
bool askText(QWidget* parent, const QString& title, const QString& label, const QString& preset, QString* text)
{
    HDRInputDialog dialog(parent, title, label, preset, HDRPresetGroupBox::tr("OK"),
                          HDRPresetGroupBox::tr("Abbrechen"));
    dialog.setStyleSheet(kTileButtons);
    dialog.exec();
    // 1 is QDialog::Accepted. On any other result *text is left untouched, so callers must test
    // the return value first. An accepted empty text is passed on as it is.
    if (dialog.result() != 1)
        return false;
    *text = dialog.textValue();
    return true;
}

// A yes/no question, asked only while confirmation questions are on.
bool confirm(QWidget* parent, const QString& title, const QString& text)
{
    // With the questions turned off the answer counts as yes, and the caller goes ahead without a
    // dialog.
    if (!HDRPresetGroupBox::SafetyQuestionsEnabled())
        return true;
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPresetGroupBox::tr("Ja"),
                      HDRPresetGroupBox::tr("Nein"));
    box.setStyleSheet(kTileButtons);
    box.exec();
    return box.YesClicked();
}
} // namespace

bool HDRPresetGroupBox::SafetyQuestionsEnabled()
{
    // Without a main window the default of a freshly built options object decides.
    return g_pHDRMainWindow ? g_pHDRMainWindow->SafetyQuestionsEnabled() : SOptionsValues().bAutoSafeBox;
}

void HDRPresetGroupBox::CountUsage(const char* key)
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->CountStatistic(QLatin1String(key));
}

// Blocks until the user closes the box. Callers put the preset in memory back first, so that it
// agrees with the file again while the message is on screen.
void HDRPresetGroupBox::ReportFileFailure(QWidget* parent, QString const& title, QString const& path)
{
    zoWarning(lcPresets, "Presets: %s could not be changed, nothing else changed", qPrintable(path));
    std::fflush(stdout);
    HDRMessageBox box(parent, QMessageBox::Warning, title,
                      tr("Die Datei \"%1\" konnte nicht geändert werden.").arg(path), QString(), tr("Ok"));
    box.setStyleSheet(kTileButtons);
    box.exec();
}

void HDRPresetGroupBox::copyClicked()
{
    QString name;
    // The suggested name is the shown one plus a suffix: "Abend" becomes "Abend (Kopie)" where the
    // text is not translated. Cancelling ends here, before the counter and the signal.
    if (!askText(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                 m_pPostProcessing->GetDisplayName() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")"), &name))
        return;
    CountUsage("m_iPresetCreated");
    emit copyPresetClicked(this, name);
}

void HDRPresetGroupBox::renameClicked()
{
    QString name;
    if (!askText(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                 m_pPostProcessing->GetDisplayName(), &name))
        return;
    CountUsage("m_iPresetRenamed");
    // The old name is kept because the new one has to be in the preset before ToSettings can write
    // it. When the write fails the name is put back, and the title, not yet changed at that point,
    // still fits.
    const QString old = m_pPostProcessing->m_strDisplayName;
    m_pPostProcessing->SetDisplayName(name);
    if (!m_pPostProcessing->ToSettings(false)) {
        m_pPostProcessing->SetDisplayName(old);
        ReportFileFailure(this, tr("Voreinstellung umbenennen"), m_pPostProcessing->m_strSettingsPath);
        return;
    }
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
    // Writes the preset once more and, if that succeeds, disables the reset and save buttons. A
    // rename therefore also commits edits that were still unsaved.
    saveClicked();
}

void HDRPresetGroupBox::tagClicked()
{
    QString tag;
    if (!askText(this, tr("Suchfilter setzen"), tr("Vergeben Sie einen Suchfilter für diese Voreinstellung."),
                 m_pPostProcessing->m_strSearchTagTranslated, &tag))
        return;
    // Both tag fields are kept and restored together. A tag typed by the user has no separate
    // translation, so the stored and the shown text are set to the same value.
    const QString oldTag = m_pPostProcessing->m_strSearchTag;
    const QString oldShown = m_pPostProcessing->m_strSearchTagTranslated;
    m_pPostProcessing->m_strSearchTag = tag;
    m_pPostProcessing->m_strSearchTagTranslated = tag;
    if (!m_pPostProcessing->ToSettings(false)) {
        m_pPostProcessing->m_strSearchTag = oldTag;
        m_pPostProcessing->m_strSearchTagTranslated = oldShown;
        ReportFileFailure(this, tr("Suchfilter setzen"), m_pPostProcessing->m_strSettingsPath);
        return;
    }
    saveClicked();
    // The new tag may not be in the combo box yet, and the old one may have lost its last preset,
    // so the list is built again from the presets. The pointer is null until the dock is fully
    // constructed.
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->FillFilterTagComboBoxFromPresets();
}

void HDRPresetGroupBox::deleteClicked()
{
    if (!confirm(
            this, tr("Voreinstellung löschen"),
            tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?").arg(m_pPostProcessing->GetDisplayName())))
        return;
    // The entry is removed before the signal, while the tile and its path still exist.
    HandleFavouritesList(false, m_pPostProcessing->m_strSettingsPath);
    CountUsage("m_iPresetDeleted");
    // Has to stay the last statement: the receiver may remove this tile, and no member may be
    // touched after that.
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::saveClicked()
{
    // A preset that did not reach its file keeps its unsaved-changes mark.
    if (!m_pPostProcessing->ToSettings(false)) {
        ReportFileFailure(this, tr("Einstellungen speichern"), m_pPostProcessing->m_strSettingsPath);
        return;
    }
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

// The button asks first and forces a recalculation; other callers of reloadClicked choose both for
// themselves.
void HDRPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (askforreload && !confirm(this, tr("Voreinstellung zurücksetzen"),
                                 tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                                     .arg(m_pPostProcessing->GetDisplayName())))
        return;
    // A file that is no preset is never parsed, and its preset is not applied.
    const bool readable = ReadPresetFile();
    // Set before the signal below, which passes this preset on to be processed.
    m_pPostProcessing->m_bForceRecalculation = bForceUpdate;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    if (!readable)
        return;
    emit labelClicked(this);
    // Comes after the signal because the dock answers it by clearing the highlights of its tiles,
    // this one included. Set earlier, the mark would be lost again.
    SetLabelHighlight(true);
}

// The tile does not know its neighbours, so it only reports the wish; changing the order is left
// to the receiver of the signal.
void HDRPresetGroupBox::moveUpClicked()
{
    CountUsage("m_iPresetResorted");
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    CountUsage("m_iPresetResorted");
    emit movePresetDownClicked(this);
}
