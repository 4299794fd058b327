// The options dialog while it lives: change handling, page help, showing and
// closing, the buttons, the program and calculation page slots and the send-to slots.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "VX_settings.h"
#include "exposure.h"
#include "hdrfiledialogs.h"
#include "hdrinfodockwidget.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "options.h"
#include "views/VX_panels.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The characters a file-name prefix or suffix may hold; any other becomes "_".
const QString kNameCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");

// Works on a copy and swaps characters one for one, so the length stays the same and the caller
// can compare the result with its own text: "a/b.c" becomes "a_b_c". The replacement "_" is itself
// an allowed character, so cleaning a cleaned text changes nothing.
QString CleanedNamePart(const QString& text)
{
    QString cleaned = text;
    for (QChar& c : cleaned)
        if (!kNameCharacters.contains(c))
            c = QLatin1Char('_');
    return cleaned;
}

// Finds a widget by pointer identity; the array size is deduced, so a widget array can be passed
// as it is. A sender that is not in the array gives -1, and the callers decide what that means:
// most slots return, selectPathClicked() falls back to entry 0.
template <typename T, int N> int IndexOf(T* const (&array)[N], const QObject* sender)
{
    for (int i = 0; i < N; ++i)
        if (array[i] == sender)
            return i;
    return -1;
}
} // namespace

// Shows a block of packed ARGB pixels in a label. Rows must follow each other without padding, w *
// 4 bytes each, which is why the callers here pass the picture width as the row stride to the
// paint functions as well.
void HDROptionsWindow::ShowPicture(QLabel* label, const uint32_t* argb, int w, int h)
{
    // The image borrows the caller's memory instead of copying it, so the buffer must hold w * h
    // values and stay alive until this function returns.
    const QImage image(reinterpret_cast<const uchar*>(argb), w, h, qsizetype(w) * 4, QImage::Format_ARGB32);
    label->setPixmap(QPixmap::fromImage(image));
}

// exec() runs its own event loop, so the calling slot goes on only after the box has been closed.
void HDROptionsWindow::Warn(const QString& text, const QString& title)
{
    HDRMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
    box.exec();
}

// ---------------------------------------------------------------- any change

void HDROptionsWindow::anythingChanged()
{
    // Other slots call this one directly at their end. sender() then still names the widget whose
    // signal started the outer slot, and it is null when no slot of this dialog is running, hence
    // the null checks.
    const QObject* source = sender();
    if (source && source == m_pLanguageComboBox)
        Warn(tr("Messagebox Erfordert einen Neustart des Programms."));
    // The visibility test keeps the warning away when code unticks the box while the dialog is
    // hidden, for instance when widgets are filled from stored values.
    if (source && source == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        Warn(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    // These fields are merely hidden when the option is off; their texts stay and are still
    // cleaned below.
    const bool originalPath = m_pUseOriginalPathCheckBox->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pExportPrefixLabel, m_pExportPrefixLineEdit, m_pExportSuffixLabel,
                                         m_pExportSuffixLineEdit, m_pExportExampleLabel})
        w->setVisible(originalPath);

    // Putting a cleaned text back calls this slot once more, which finds nothing left to clean.
    for (GUI::CLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        const QString cleaned = CleanedNamePart(edit->text());
        if (cleaned != edit->text())
            edit->setText(cleaned);
    }

    const QString prefix = m_pExportPrefixLineEdit->text();
    const QString suffix = m_pExportSuffixLineEdit->text();
    // With prefix "a", suffix "b" and format 1 the label reads "-> a_Dateiname_b.jpg", the name in
    // bold and its middle part translated. The prefix and suffix can go into the markup unescaped
    // because the allowed characters hold neither "<" nor "&".
    QString example = QStringLiteral("-> <b>");
    if (!prefix.isEmpty())
        example += prefix + QStringLiteral("_");
    example += tr("Dateiname");
    if (!suffix.isEmpty())
        example += QStringLiteral("_") + suffix;
    // The order must match the entries of the format combo box. An index outside 0 to 2, such as
    // -1 for no selection, leaves the example without an extension.
    static const char* const extensions[] = {".tif", ".jpg", ".tiff"};
    const int format = m_pExportFormatComboBox->currentIndex();
    if (format >= 0 && format < 3)
        example += QLatin1String(extensions[format]);
    example += QStringLiteral("</b>");
    m_pExportExampleLabel->setText(example);

    CopyExternalNamesToCheckboxes();
    m_pApplyButton->setEnabled(true);
}

// ---------------------------------------------------------------- page help

void HDROptionsWindow::tabChanged(int index)
{
    // Pages are compared by pointer, not by tab number, so the tabs can be reordered without
    // touching this code. The program page, the export page and an index without a page all end in
    // the last branch.
    const QWidget* page = m_pTabWidget->widget(index);
    QString help;
    if (page == m_pFileFormatPage)
        help = tr("HDROptionsWindow Fileformat");
    else if (page == m_pAutomaticsPage)
        help = tr("HDROptionsWindow Automatics");
    else if (page == m_pCalcPage)
        help = tr("HDROptionsWindow Berechnung brova");
    else
        help = tr("HDROptionsWindow Programm brova") + tr("HDROptionsWindow ToolTips") +
               tr("HDROptionsWindow Compression") + tr("HDROptionsWindow Undo") + tr("HDROptionsWindow Previewsize");

    // The dock widget gets the text first and the dialog's own browser then copies the dock's
    // finished document, so both show the same. Without a dock the browser takes the help text
    // directly.
    if (g_pInfoDockWidget) {
        g_pInfoDockWidget->UpdateText(help);
        if (InfoBrowser())
            InfoBrowser()->setHtml(g_pInfoDockWidget->TextView()->document()->toHtml());
    } else if (InfoBrowser()) {
        InfoBrowser()->setHtml(help);
    }
}

// ---------------------------------------------------------------- showing and closing

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    m_bApplied = false;
    // The flag tells done() whether there is a text to put back. The text has to be fetched before
    // the tab code below, because tabChanged() overwrites what the dock shows.
    m_bInfoTextSaved = g_pInfoDockWidget != nullptr;
    if (g_pInfoDockWidget)
        m_strSavedInfoText = g_pInfoDockWidget->GetText();
    // setCurrentIndex() signals nothing when the index stays the same, so with the first tab
    // already current its help is loaded by a direct call.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // anythingChanged() enables this button, and it may have run while the widgets were being
    // filled. A freshly shown dialog has nothing to apply yet.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

// QDialog leads both accept() and reject() through here, so the dock's text is restored whichever
// way the dialog ends.
void HDROptionsWindow::done(int result)
{
    // Only a text remembered when the dialog was shown is put back.
    if (m_bInfoTextSaved && g_pInfoDockWidget)
        g_pInfoDockWidget->UpdateText(m_strSavedInfoText);
    // Once cleared, a further call cannot write an outdated text over newer dock content; the next
    // showEvent() sets the flag again.
    m_bInfoTextSaved = false;
    HDRInfoDialog::done(result);
}

// Applies first and closes second, so the settings are handed over before done() runs.
void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    accept();
}

void HDROptionsWindow::cancelClicked()
{
    // Every settings file whose read was refused is read again: the drive may answer now.
    COptions::getInstance()->ReadLocaleAgain();
    // Comes after the repeated read, so that the widgets are filled from whatever that read
    // brought in.
    FromSettings();
    // Undoes a rename that was not applied.
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetExternalMenuEntriesTexts();
    reject();
}

void HDROptionsWindow::CloseControlled() { close(); }

// Only resets the widgets' page; applying is left to the user, who can still cancel. The five
// flags stand for program, externals, calculation, file formats and automatics, in the order of
// the parameters of ResetToDefaults().
void HDROptionsWindow::defaultClicked()
{
    // Only the current tab's page is visible, so only it is reset.
    if (m_pProgramPage->isVisible())
        defaultClickedSelective(true, false, false, false, false);
    if (m_pExportPage->isVisible())
        defaultClickedSelective(false, true, false, false, false);
    if (m_pCalcPage->isVisible())
        defaultClickedSelective(false, false, true, false, false);
    if (m_pFileFormatPage->isVisible())
        defaultClickedSelective(false, false, false, true, false);
    if (m_pAutomaticsPage->isVisible())
        defaultClickedSelective(false, false, false, false, true);
}

// The counterpart of defaultClicked() for calls from code: the groups are chosen by flags instead
// of by the visible page, so it also works while the dialog is hidden, and the result is applied
// at once.
void HDROptionsWindow::ResetToDefaults(bool program, bool externals, bool calculation, bool fileFormats,
                                       bool automatics)
{
    defaultClickedSelective(program, externals, calculation, fileFormats, automatics);
    applyClicked();
}

// ---------------------------------------------------------------- program page

void HDROptionsWindow::previewSizeClicked()
{
    // The two buttons exclude each other, but both may be off. With any other sender neither
    // branch runs and just the spin box state is brought up to date.
    if (sender() == m_pPreviewSize1to1Button)
        m_pPreviewSizeFastButton->setChecked(false);
    else if (sender() == m_pPreviewSizeFastButton)
        m_pPreviewSize1to1Button->setChecked(false);
    // A size typed by hand counts only when neither fixed choice is on.
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewSize1to1Button->isChecked() && !m_pPreviewSizeFastButton->isChecked());
    anythingChanged();
}

// The level is handed over as soon as the slider moves, without waiting for Apply.
void HDROptionsWindow::CompressionLevelChanged()
{
    // The slider runs from 0 to 5: its value is the level.
    VX_UI_SetCompressionLevel(m_pCompressionSlider->GetValueInt());
    anythingChanged();
}

// Like the compression level, the mode is switched immediately and not on Apply.
void HDROptionsWindow::UndoSaveChanged()
{
    VX_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

void HDROptionsWindow::selectPathClicked()
{
    // An unknown sender gives -1, which max() turns into 0, so the first path is the fallback and
    // the index is valid in any case.
    const int index = std::max(0, IndexOf(m_pPathButton, sender()));
    const QString folder =
        HDRFileDialogs::GetExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdit[index]->text());
    // An empty result means that no folder was chosen; the old path then stays.
    if (!folder.isEmpty())
        m_pPathLineEdit[index]->setText(folder);
}

// ---------------------------------------------------------------- calculation page

void HDROptionsWindow::qualityChanged()
{
    // The picture's size shows the quality: a slider value of 0 gives the factor 0.4 and 1 gives
    // 0.95, so a label 200 pixels wide gets a block of about 80 to 190 pixels.
    const float q = m_pQualitySlider->GetValueF() * 0.55f + 0.4f;
    const float s = m_pSuperquadricSlider->GetValueF();
    const int W = m_pQualityLabel->width();
    const int H = m_pQualityLabel->height();
    // The lower bound of 5 is also what std::clamp() below needs: its behaviour is undefined when
    // the low limit exceeds the high one, as it would with a label narrower than 5 pixels.
    if (W >= 5 && H >= 5) {
        const int w = std::clamp(int(float(W) * q), 5, W);
        const int h = std::clamp(int(float(H) * q), 5, H);
        std::vector<uint32_t> block(size_t(w) * size_t(h));
        // The slider works in reverse: a value of 0 passes 7 and a value of 1 passes 0.
        VX_UI_argb_paintSuperquadricKernel(block.data(), w, h, w, (1.0f - s) * 7.0f);
        ShowPicture(m_pQualityLabel, block.data(), w, h);
    }
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const float v = m_pOptimizeSlider->GetValueF();
    const int W = m_pOptimizeLabel->width();
    const int H = m_pOptimizeLabel->height();
    if (W > 0 && H > 0) {
        std::vector<uint32_t> block(size_t(W) * size_t(H));
        // Reversed like the superquadric slider, but never down to zero: a value of 0 passes 4, a
        // value of 1 passes 0.25.
        VX_UI_argb_paintOptimizeLatitudeExponent(block.data(), W, H, W, (1.0f - v) * 3.75f + 0.25f);
        ShowPicture(m_pOptimizeLabel, block.data(), W, H);
    }
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    const int index = IndexOf(m_pSampleRateButton, sender());
    if (index < 0)
        return;
    // Makes the six buttons act as one radio group. The clicked button is checked again too, so a
    // second click on it cannot leave the group without a choice.
    for (int i = 0; i < 6; ++i)
        m_pSampleRateButton[i]->setChecked(i == index);
    // Indexes count from 0, so 4 and 5 are the levels 5 and 6 named in the texts. The warning
    // offers no way back; the choice is already made.
    if (index == 4)
        Warn(tr("Achtung: Abtastdichte Stufe 5"));
    else if (index == 5)
        Warn(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // The slider runs from 0 to 20: its value is the iteration count.
    VX_UI_SetTM3dIterations(m_pTM3dRSlider->GetValueInt());
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    // Entry 0 stands for weights mixed by hand, which luminanceSliderUpdated() selects, and -1 for
    // no selection. Neither has weights to load.
    if (m_pLuminancePresetsComboBox->currentIndex() <= 0)
        return;
    // The negative start values serve as a marker: if red is still negative after the call, no
    // weights were delivered and the sliders stay as they are.
    float weights[3] = {-1.0f, -1.0f, -1.0f};
    VX_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->currentData().toInt(), &weights[0], &weights[1],
                                  &weights[2]);
    if (weights[0] < 0.0f)
        return;
    m_pLuminanceRSlider->SetValueF(weights[0]);
    m_pLuminanceGSlider->SetValueF(weights[1]);
    m_pLuminanceBSlider->SetValueF(weights[2]);
    luminanceUpdated();
}

// Keeps the three weights at a sum of 1 when one slider is moved: the other two share the rest in
// their old proportion. With red moved to 0.5 while green is 0.3 and blue 0.1, green becomes 0.5 *
// 0.3 / 0.4 = 0.375 and blue 0.125.
void HDROptionsWindow::luminanceSliderUpdated()
{
    HDRSlider* moved = qobject_cast<HDRSlider*>(sender());
    HDRSlider* const all[3] = {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider};
    // Also catches a null pointer from the cast. Past this point the moved slider is one of the
    // three, so the loop below fills both entries of others and no more.
    if (IndexOf(all, moved) < 0)
        return;
    m_pLuminancePresetsComboBox->setCurrentIndex(0);
    HDRSlider* others[2];
    int n = 0;
    for (HDRSlider* s : all)
        if (s != moved)
            others[n++] = s;
    const float a = moved->GetValueF();
    const float o1 = others[0]->GetValueF();
    const float o2 = others[1]->GetValueF();
    const float c = o1 + o2;
    // With both other sliders near zero there is no usable proportion and the division would blow
    // up, so the rest is halved: a moved value of 0.8 gives the others 0.1 each.
    if (c > 0.01f) {
        others[0]->SetValueF((1.0f - a) * o1 / c);
        others[1]->SetValueF((1.0f - a) * o2 / c);
    } else {
        others[0]->SetValueF((1.0f - a) * 0.5f);
        others[1]->SetValueF((1.0f - a) * 0.5f);
    }
    // Read back after setting, so that the sliders' rounding keeps the sum at 1.
    moved->SetValueF(1.0f - (others[0]->GetValueF() + others[1]->GetValueF()));
    luminanceUpdated();
}

// Copies the slider values into atomics that another thread can read. It touches widgets, so it
// belongs on the GUI thread, and it has to follow each change of the sliders, or
// SetLuminanceRGBBySliderValues() passes on old weights.
void HDROptionsWindow::MirrorLuminanceWeights()
{
    m_afLuminanceWeights[0].store(m_pLuminanceRSlider->GetValueF());
    m_afLuminanceWeights[1].store(m_pLuminanceGSlider->GetValueF());
    m_afLuminanceWeights[2].store(m_pLuminanceBSlider->GetValueF());
}

void HDROptionsWindow::luminanceUpdated()
{
    MirrorLuminanceWeights();
    const int W = m_pLuminanceColorLabel->width();
    const int H = m_pLuminanceColorLabel->height();
    if (W > 0 && H > 0) {
        // The coloured circle does not depend on the weights, so it is painted once, at the label
        // size of the first call, and kept. The grey version below is painted anew each time.
        if (!m_pColorCircleBuffer) {
            m_pColorCircleBuffer = std::make_unique<uint32_t[]>(size_t(W) * size_t(H));
            VX_UI_argb_paintColorCircle(m_pColorCircleBuffer.get(), W, H, W);
            ShowPicture(m_pLuminanceColorLabel, m_pColorCircleBuffer.get(), W, H);
        }
        std::vector<uint32_t> grey(size_t(W) * size_t(H));
        VX_UI_argb_paintColorCircleGreyscale(grey.data(), W, H, W, m_pLuminanceRSlider->GetValueF(),
                                             m_pLuminanceGSlider->GetValueF(), m_pLuminanceBSlider->GetValueF());
        ShowPicture(m_pLuminanceGrayLabel, grey.data(), W, H);
    }
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoCheckBoxClicked()
{
    // The per-pixel mode exists only within the automatic one. setChecked() emits no clicked()
    // signal, so the mode itself has to be switched off here as well.
    if (!m_pLuminanceAutoCheckBox->isChecked()) {
        m_pLuminanceAutoPerPixelCheckBox->setChecked(false);
        VX_UI_SetAdaptiveLumPerPixelMode(0);
    }
    SetLuminanceElementsEnabled();
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked()
{
    VX_UI_SetAdaptiveLumPerPixelMode(m_pLuminanceAutoPerPixelCheckBox->isChecked() ? 8737 : 0);
    anythingChanged();
}

void HDROptionsWindow::SetLuminanceElementsEnabled()
{
    const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
    // Automatic mode is tied to the preset at entry 1. It is loaded by a direct call, since
    // selecting an entry that is already current would signal nothing; that call also ends in
    // anythingChanged().
    if (automatic) {
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        luminancePresetSelected();
    }
    m_pLuminanceAutoPerPixelCheckBox->setEnabled(automatic);
    m_pLuminancePresetsComboBox->setEnabled(!automatic);
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        s->SetEnabled(!automatic);
    m_pLuminanceColorLabel->setEnabled(!automatic);
    m_pLuminanceGrayLabel->setEnabled(!automatic);
}

void HDROptionsWindow::SetLuminanceAutoMode(bool automatic, bool perPixel)
{
    // The boxes are set first because SetLuminanceElementsEnabled() takes its state from the
    // automatic box.
    m_pLuminanceAutoCheckBox->setChecked(automatic);
    m_pLuminanceAutoPerPixelCheckBox->setChecked(perPixel);
    SetLuminanceElementsEnabled();
    // The pipeline reads the model's copy, not the boxes.
    CExposure::sm_PrepareOptions.m_bSCA = automatic;
    // This member carries the per-pixel choice here, whatever its name suggests.
    CExposure::sm_PrepareOptions.m_bSupersampling = perPixel;
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float red, float green, float blue)
{
    m_pLuminanceRSlider->SetValueF(red);
    m_pLuminanceGSlider->SetValueF(green);
    m_pLuminanceBSlider->SetValueF(blue);
    // Has to come before the next call, which reads the mirrored weights alone. They are read back
    // from the sliders, so any rounding done there is included.
    MirrorLuminanceWeights();
    SetLuminanceRGBBySliderValues();
}

// Also called by the batch worker: it reads the mirrored weights, never the widgets.
void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    VX_UI_SetLuminanzConvRGB(m_afLuminanceWeights[0].load(), m_afLuminanceWeights[1].load(),
                             m_afLuminanceWeights[2].load());
}

// ---------------------------------------------------------------- send-to slots

void HDROptionsWindow::selectExternalCheckboxClicked()
{
    const int slot = IndexOf(m_pExternalCheckBox, sender());
    if (slot < 0)
        return;
    // A click on the current slot's box keeps that slot current and checked.
    SetExternalCheckboxByIndex(unsigned(slot));
    anythingChanged();
}

void HDROptionsWindow::selectRenameExternalClicked()
{
    const int slot = IndexOf(m_pExternalRenameButton, sender());
    if (slot < 0)
        return;
    HDRInputDialog input(this, tr("Exportfeld umbenennen"), tr("Vergeben Sie einen Namen:"),
                         m_pExternalCheckBox[slot]->text(), tr("OK"), tr("Abbrechen"));
    input.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    if (input.exec() != QDialog::Accepted)
        return;
    // The new name reaches the main window's menu right away, before Apply; cancelClicked() is
    // what takes it back.
    m_strExternalName[slot] = input.textValue();
    anythingChanged();
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetExternalMenuEntriesTexts();
}

void HDROptionsWindow::selectExternalClicked()
{
    int slot = IndexOf(m_pExternalSelectButton, sender());
    // Called without one of the select buttons as sender, the slot falls back to the first checked
    // entry and gives up if none is checked.
    if (slot < 0) {
        for (int i = 0; i < eEXTERNAL_COUNT && slot < 0; ++i)
            if (m_pExternalCheckBox[i]->isChecked())
                slot = i;
        if (slot < 0)
            return;
    }
    // On this system an entry is the absolute path of an executable.
    const QString chosen = HDRFileDialogs::GetOpenFileName(this, tr("Programm auswählen"),
                                                           m_pExternalLineEdit[slot]->text(), QString(), nullptr);
    if (chosen.isEmpty())
        return;
    const QFileInfo program(chosen);
    // A folder or a file without execute permission is refused, and the old entry stays in the
    // field.
    if (!program.isFile() || !program.isExecutable()) {
        Warn(tr("BundleIndentifier nicht gefuneden"), tr("Warnung"));
        return;
    }
    // The canonical path is absolute and has its symbolic links resolved, so the entry names the
    // real file and not a link to it.
    m_pExternalLineEdit[slot]->setText(program.canonicalFilePath());
}
