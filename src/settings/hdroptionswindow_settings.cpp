// The settings file of the options dialog, "options.ini" in the user folder:
// read into the controls, written from them, passed on to the engine.
#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "exposure.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"
#include "logcategories.h"
#include "options.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace
{
// Entry i belongs to m_pPathLineEdit[i], in the order of EPaths. Reading and writing both walk the
// table up to ePATH_COUNT, so a new kind needs its key here at the same position.
const char* const kPathKeys[] = {"paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets"};
// Entry i is the key of send-to slot i. The endings follow no rule that could be computed from the
// slot: slot 1 is "external/editor_cs6", slot 4 is "external/editor5", slot 11 is
// "external/editor12". A changed string would leave entries already stored under the old key
// unread.
const char* const kEditorKeys[] = {"external/editor",       "external/editor_cs6", "external/editor_lr4",
                                   "external/editor_ele11", "external/editor5",    "external/editor6",
                                   "external/editor7",      "external/editor8",    "external/editor9",
                                   "external/editor10",     "external/editor11",   "external/editor12"};
// Runs parallel to kEditorKeys: the same position in both tables means the same slot, so the two
// must be reordered or extended together.
const char* const kEditorNameKeys[] = {
    "external/editorname",  "external/editorname_cs6", "external/editorname_lr4", "external/editorname_ele11",
    "external/editorname5", "external/editorname6",    "external/editorname7",    "external/editorname8",
    "external/editorname9", "external/editorname10",   "external/editorname11",   "external/editorname12"};

// The settings file's reading: a key that is missing or whose value does not
// convert is reported as absent, so the control keeps its value.
class CReader
{
public:
    explicit CReader(const QSettings& ini) : m_ini(ini) {}

    bool Has(const char* key) const { return m_ini.contains(QLatin1String(key)); }
    // Gives an empty string for a missing key. A caller whose control should keep its value in
    // that case has to ask Has() first.
    QString Text(const char* key) const { return m_ini.value(QLatin1String(key)).toString(); }
    bool Int(const char* key, int* out) const
    {
        if (!Has(key))
            return false;
        // The target is written after a successful conversion and not before, so the caller's
        // preset survives both a missing key and a text such as "abc".
        bool ok = false;
        const int v = m_ini.value(QLatin1String(key)).toInt(&ok);
        if (ok)
            *out = v;
        return ok;
    }
    // "true", "false" or a number (a check state 2 counts as checked).
    bool Bool(const char* key, bool* out) const
    {
        if (!Has(key))
            return false;
        // The words are tested before the number because toInt() fails on "true". A stored "2" or
        // "1" gives true and "0" gives false, while a text such as "yes" ends in the failing Int()
        // and counts as absent.
        const QString text = Text(key).trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("false")) {
            *out = text == QLatin1String("true");
            return true;
        }
        int v = 0;
        if (!Int(key, &v))
            return false;
        *out = v != 0;
        return true;
    }
    bool Double(const char* key, double* out) const
    {
        if (!Has(key))
            return false;
        bool ok = false;
        const double v = m_ini.value(QLatin1String(key)).toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return false;
        *out = v;
        return true;
    }
    // A slider fraction, limited to 0 to 1.
    bool Fraction(const char* key, float* out) const
    {
        // A number outside the range is pulled to the nearer end instead of being dropped: 1.7
        // gives 1.0 and -0.2 gives 0.0. Index() treats its out-of-range values the other way and
        // rejects them.
        double v = 0.0;
        if (!Double(key, &v))
            return false;
        *out = float(std::clamp(v, 0.0, 1.0));
        return true;
    }
    // A combo box index; one outside the list counts as absent.
    bool Index(const char* key, const QComboBox* box, int* out) const
    {
        int v = 0;
        // The list must be filled before the settings are read: with count() at 0 each index is
        // refused. In a list of four entries 0 to 3 pass, while 4 and the -1 of a box without a
        // selection do not.
        if (!Int(key, &v) || v < 0 || v >= box->count())
            return false;
        *out = v;
        return true;
    }

private:
    // A reference, not a copy: the QSettings object has to outlive the reader. In FromSettings
    // both are locals, with the reader declared after the file it reads from.
    const QSettings& m_ini;
};

// Touches the box just when the key could be read, so whatever state it had before the call acts
// as the default. ReadIndex and ReadFraction work the same way for their controls.
void ReadCheck(const CReader& r, const char* key, QCheckBox* box)
{
    bool on = false;
    if (r.Bool(key, &on))
        box->setChecked(on);
}

void ReadIndex(const CReader& r, const char* key, QComboBox* box)
{
    int index = 0;
    if (r.Index(key, box, &index))
        box->setCurrentIndex(index);
}

void ReadFraction(const CReader& r, const char* key, HDRSlider* slider)
{
    float f = 0.0f;
    if (r.Fraction(key, &f))
        slider->SetValueF(f);
}

// A slider fraction as the settings file keeps it: the float's value in readable text.
QVariant FractionValue(const HDRSlider* slider) { return double(slider->GetValueF()); }
} // namespace

QString HDROptionsWindow::SettingsPath()
{
    // Built anew at every use: the home folder may change while the program runs.
    return QDir::homePath() + QStringLiteral("/") + QStringLiteral("Zarn") + QStringLiteral(" Orvella") +
           QStringLiteral(" 2") + QStringLiteral("/") + QStringLiteral("options.ini");
}

// Missing keys are not all treated alike. Most controls keep their value, but the path edits and
// the first send-to entry become empty, the send-to index falls back to 0, the gamma view goes
// off, the info box option goes on and the progress display returns to 3. Keep these differences
// in mind when moving a key to one of the Read helpers.
void HDROptionsWindow::FromSettings()
{
    const QString path = SettingsPath();
    const CIniFile ini(path, EReadKind::Settings);
    // Remembered beyond this call: while it is not 0, applyClicked marks its file as failed. Each
    // call sets it anew, so a later read that succeeds clears the block.
    m_iSettingsReadError = ini.error();
    if (m_iSettingsReadError != 0) {
        // The language is kept apart: the one in use still shows.
        FromLocale();
        return;
    }
    const CReader r(*ini);

    for (int i = 0; i < ePATH_COUNT; ++i)
        m_pPathLineEdit[i]->setText(r.Text(kPathKeys[i]));

    ReadCheck(r, "external/useoriginalpath", m_pUseOriginalPathCheckBox);
    ReadIndex(r, "external/saveformat", m_pExportFormatComboBox);

    // Slot 0 is the choice when the index key is missing or not a number, since Int() then leaves
    // the index unused.
    m_iExternalIndex = 0;
    m_pExternalLineEdit[0]->setText(r.Text(kEditorKeys[0]));
    // Starts at 1 because slot 0 was set above without asking Has(): a missing key empties slot 0
    // but leaves the other slots' entries standing.
    for (int i = 1; i < eEXTERNAL_COUNT; ++i)
        if (r.Has(kEditorKeys[i]))
            m_pExternalLineEdit[i]->setText(r.Text(kEditorKeys[i]));
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        if (r.Has(kEditorNameKeys[i]))
            m_strExternalName[i] = r.Text(kEditorNameKeys[i]);
    int index = 0;
    // A number outside the slots selects slot 0 instead of being ignored: 11 stays 11, while 12
    // and -1 become 0.
    if (r.Int("external/index", &index))
        m_iExternalIndex = index >= 0 && index < eEXTERNAL_COUNT ? index : 0;
    // Sets all twelve boxes, not just the new one, so that exactly the box of m_iExternalIndex
    // ends up checked.
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(i == m_iExternalIndex);

    if (r.Has("external/exportprefix"))
        m_pExportPrefixLineEdit->setText(r.Text("external/exportprefix"));
    if (r.Has("external/exportsuffix"))
        m_pExportSuffixLineEdit->setText(r.Text("external/exportsuffix"));
    double gamma = 0.0;
    // The detour through float gives the spin box the value in the precision the engine receives,
    // as applyClicked passes the gamma on as a float. The preview size below is narrowed in the
    // same way.
    if (r.Double("gamma/value", &gamma))
        m_pHDRGammaSpinBox->setValue(double(float(gamma)));
    bool gammaView = false;
    // Bool() must stand left of the variable it fills. A missing or unreadable key makes the whole
    // expression false, so the view gamma is then switched off rather than left as it was.
    m_pHDRGammaViewCheckBox->setChecked(r.Bool("gamma/view", &gammaView) && gammaView);

    // The language is not among the keys of this file; applyClicked hands it to
    // COptions::SetLocale, which reports its own success or failure.
    FromLocale();

    // OpenCL is on only where the engine forces no mode.
    bool openCL = false;
    m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled() && r.Bool("OpenCL/activated", &openCL) && openCL);
    // The engine's mode outranks the file: with a stored "0" the line above unchecks the box, and
    // a force mode of 0 checks it again.
    if (VX_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);

    float level = 0.0f;
    if (r.Fraction("compression/level", &level)) {
        m_pCompressionSlider->SetValueF(level);
        CompressionLevelChanged();
    }
    bool undoSave = false;
    if (r.Bool("compression/undosave", &undoSave)) {
        // setChecked() emits no signal when the box already has that state, so the handling of the
        // change is called directly and runs in either case.
        m_pUndoSaveCheckBox->setChecked(undoSave);
        UndoSaveChanged();
    }
    ReadIndex(r, "compression/undoamountindex", m_pUndoMaxAmount);
    double safety = 0.0;
    if (r.Double("compression/undosafetymem", &safety))
        m_pUndoSafetyMemSpinBox->setValue(safety);
    double preview = 0.0;
    if (r.Double("previewsize/value", &preview))
        m_pPreviewSizeSpinBox->setValue(double(float(preview)));
    int mode = 0;
    if (r.Int("previewsize/mode", &mode)) {
        // The spin box is released first and then locked again according to the mode. Modes 1 and
        // 2 each check their button and lock it; mode 0 leaves both buttons unchecked and the size
        // open for editing.
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSize1to1Button->setChecked(mode == 1);
        m_pPreviewSizeFastButton->setChecked(mode == 2);
        m_pPreviewSizeSpinBox->setEnabled(mode != 1 && mode != 2);
        VX_UI_SetPreviewScaleMode(mode);
    }
    ReadCheck(r, "ToolTips/enabled", m_pToolTipsCheckBox);
    {
        // Keeps slots connected to the combo box from running during the load. The other threads'
        // copy is therefore updated by the explicit StoreProgressDisplayMode() call after the
        // block.
        const QSignalBlocker block(m_pProgressBarComboBox);
        int progress = 3;
        if (!r.Index("ProgressBar/m_pProgressBarComboBox", m_pProgressBarComboBox, &progress))
            progress = 3;
        m_pProgressBarComboBox->setCurrentIndex(progress);
    }
    StoreProgressDisplayMode();

    ReadFraction(r, "fileformat/m_pFFjpgQualitySlider", m_pFFjpgQualitySlider);
    ReadCheck(r, "fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox);
    ReadCheck(r, "fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox);
    ReadIndex(r, "fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox);
    ReadIndex(r, "fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox);
    ReadCheck(r, "fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox);

    ReadIndex(r, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox);
    ReadCheck(r, "automatics/m_pResetHDRAlgorithmCheckBox", m_pResetHDRAlgorithmCheckBox);
    ReadCheck(r, "automatics/m_pResetGrainEngineCheckBox", m_pResetGrainEngineCheckBox);
    ReadCheck(r, "automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox);
    bool info = true;
    // The reverse of the gamma view's rule: a missing or unreadable key checks the box, and just a
    // readable false value unchecks it.
    m_pAutoInfoBoxCheckBox->setChecked(!r.Bool("automatics/m_pAutoInfoBoxCheckBox", &info) || info);
    ReadCheck(r, "automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox);
    ReadCheck(r, "automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox);
    ReadCheck(r, "automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox);
    ReadCheck(r, "automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox);
    ReadCheck(r, "automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox);
    ReadCheck(r, "automatics/m_pAutoSaveImagePreviewModeCheckBox", m_pAutoSaveImagePreviewModeCheckBox);
    ReadCheck(r, "automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox);
    ReadCheck(r, "automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox);
    ReadCheck(r, "automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox);
}

// Sends the controls' values to three places: the settings file, the engine and COptions. The
// engine and language calls stand among the file's keys but do not depend on them, so they take
// effect even when the file is refused. The file's outcome is known only after commit(), and the
// message for the user is put together after that.
void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;

    // Written beside the file and renamed over it once its bytes are on the
    // disk, so a failed write never leaves a broken file. Only the program's
    // own options are replaced: anything else under the name stays as it is.
    const QString path = SettingsPath();
    bool written = false;
    // What this Apply stored and what it did not, with the file and the
    // reason, in the box's order: the options, then the language. A file whose
    // stored settings could not be read is not written over (`unread`).
    QString optionsLine, languageLine;
    // refused opens the warning box at the end, unread adds the hint about "Abbrechen" to it.
    // Wherever unread is set, refused is set as well.
    bool refused = false, unread = false;
    {
        CSafeIniFile file(path, EReadKind::Settings);
        // Options the drive refused to hand over are not known: the controls
        // hold the defaults, which would replace every option of the file.
        if (m_iSettingsReadError != 0)
            file.setFailed(VX_ReadErrorText(m_iSettingsReadError));
        // A file marked as failed still takes all the set() calls below. That keeps a single path
        // through the method, and commit() alone decides about the result.
        QSettings& ini = *file;
        const auto set = [&ini](const char* key, const QVariant& value) { ini.setValue(QLatin1String(key), value); };

        for (int i = 0; i < ePATH_COUNT; ++i)
            set(kPathKeys[i], m_pPathLineEdit[i]->text());
        set("external/useoriginalpath", m_pUseOriginalPathCheckBox->isChecked());
        set("external/saveformat", m_pExportFormatComboBox->currentIndex());
        for (int i = 0; i < eEXTERNAL_COUNT; ++i)
            set(kEditorKeys[i], m_pExternalLineEdit[i]->text());
        for (int i = 0; i < eEXTERNAL_COUNT; ++i)
            set(kEditorNameKeys[i], m_strExternalName[i]);
        CopyExternalNamesToCheckboxes();
        set("external/index", m_iExternalIndex);
        set("external/exportprefix", m_pExportPrefixLineEdit->text());
        set("external/exportsuffix", m_pExportSuffixLineEdit->text());

        set("gamma/value", m_pHDRGammaSpinBox->value());
        VX_UI_SetHDRGammaValue(float(m_pHDRGammaSpinBox->value()));
        set("gamma/view", m_pHDRGammaViewCheckBox->isChecked());
        QString language;
        COptions* options = COptions::getInstance();
        // There are three outcomes: true means stored, false with a text carries the reason of the
        // failure, and false with an empty text leaves languageLine empty, so the language is not
        // mentioned at all.
        if (options->SetLocale(m_pLanguageComboBox->currentData().toString(), &language)) {
            languageLine = tr("Die Sprache wurde gespeichert.");
        } else if (!language.isEmpty()) {
            refused = true;
            // The reason's text is compared with the one for an unreadable language file, which is
            // how a refused read is told apart from a failed write.
            if (language == options->UnreadLocaleText()) {
                unread = true;
                languageLine = tr("Die Sprache wurde nicht gespeichert, da ihre Datei nicht gelesen werden konnte: %1")
                                   .arg(language);
            } else {
                languageLine = tr("Die Sprache wurde nicht gespeichert: %1").arg(language);
            }
        }
        // Mirrors the test in FromSettings, where mode 0 checks the box. The file gets the check
        // state instead, 0 or 2, which Bool() reads back as false or true.
        VX_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
        set("OpenCL/activated", int(m_pOpenCLCheckBox->checkState()));

        VX_UI_SetCompressionLevel(m_pCompressionSlider->GetValueInt());
        set("compression/level", FractionValue(m_pCompressionSlider));
        set("compression/undosave", m_pUndoSaveCheckBox->isChecked());
        UndoSaveChanged();
        set("compression/undoamountindex", m_pUndoMaxAmount->currentIndex());
        set("compression/undosafetymem", m_pUndoSafetyMemSpinBox->value());
        set("previewsize/value", m_pPreviewSizeSpinBox->value());
        VX_UI_SetPreviewSize(float(m_pPreviewSizeSpinBox->value()));
        // The fast button is asked first and wins if both are checked. The numbers must match
        // those FromSettings compares with: 2 fast, 1 for 1:1, 0 for the size in the spin box.
        const int mode = m_pPreviewSizeFastButton->isChecked() ? 2 : m_pPreviewSize1to1Button->isChecked() ? 1 : 0;
        set("previewsize/mode", mode);
        VX_UI_SetPreviewScaleMode(mode);
        set("ToolTips/enabled", int(m_pToolTipsCheckBox->checkState()));
        set("ProgressBar/m_pProgressBarComboBox", m_pProgressBarComboBox->currentIndex());

        set("fileformat/m_pFFjpgQualitySlider", FractionValue(m_pFFjpgQualitySlider));
        set("fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox->isChecked());
        set("fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox->isChecked());
        set("fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox->currentIndex());
        set("fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox->currentIndex());
        set("fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox->isChecked());

        set("automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox->currentIndex());
        set("automatics/m_pResetHDRAlgorithmCheckBox", m_pResetHDRAlgorithmCheckBox->isChecked());
        set("automatics/m_pResetGrainEngineCheckBox", m_pResetGrainEngineCheckBox->isChecked());
        set("automatics/m_pAutoSafeBoxCheckBox", m_pAutoSafeBoxCheckBox->isChecked());
        set("automatics/m_pAutoInfoBoxCheckBox", m_pAutoInfoBoxCheckBox->isChecked());
        set("automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox->isChecked());
        set("automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox->isChecked());
        set("automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox->isChecked());
        set("automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox->isChecked());
        set("automatics/m_pAutoRawDevOnImportCheckBox", m_pAutoRawDevOnImportCheckBox->isChecked());
        set("automatics/m_pAutoSaveImagePreviewModeCheckBox", m_pAutoSaveImagePreviewModeCheckBox->isChecked());
        set("automatics/m_pAutoSaveImageCropWindowCheckBox", m_pAutoSaveImageCropWindowCheckBox->isChecked());
        set("automatics/m_pBatchRecsursiveCheckBox", m_pBatchRecsursiveCheckBox->isChecked());
        set("automatics/m_pBatchAutoLoadCheckBox", m_pBatchAutoLoadCheckBox->isChecked());

        // Has to follow the last set(): this call decides whether the collected values reach the
        // disk.
        written = file.commit();
        if (written) {
            optionsLine = tr("Die Optionen wurden gespeichert.");
        } else {
            zoWarning(lcSettings).noquote().nospace() << "HDROptionsWindow: not written: " << file.failureText();
            std::fflush(stdout);
            refused = true;
            if (m_iSettingsReadError != 0) {
                unread = true;
                optionsLine = tr("Die Optionen wurden nicht gespeichert, da ihre Datei nicht gelesen werden konnte: %1")
                                  .arg(file.failureText());
            } else {
                optionsLine = tr("Die Optionen wurden nicht gespeichert: %1").arg(file.failureText());
            }
        }
    }
    // Speaks for the options file alone. If the options were stored and the language was refused,
    // SettingsWritten() returns true although a warning appears.
    m_bSettingsWritten = written;

    // The model's copy of the values it reads while preparing pictures.
    CExposure::sm_PrepareOptions.m_bSCA = m_pLuminanceAutoCheckBox->isChecked();
    // The three weights and the SCA choice are copied here whether or not the file was written;
    // none of the keys above stores them.
    CExposure::sm_PrepareOptions.m_afLuminanceSliders[0] = m_pLuminanceRSlider->GetValueF();
    CExposure::sm_PrepareOptions.m_afLuminanceSliders[1] = m_pLuminanceGSlider->GetValueF();
    CExposure::sm_PrepareOptions.m_afLuminanceSliders[2] = m_pLuminanceBSlider->GetValueF();
    CExposure::sm_PrepareOptions.m_bDisplayGamma = m_pHDRGammaViewCheckBox->isChecked();

    // After UndoSaveChanged, whose change handling enabled it.
    m_pApplyButton->setEnabled(false);

    // Told where the user pressed "Übernehmen" or "OK", what was stored as
    // well as what was not; the writes of the hidden dialog at the program's
    // start have only the console line.
    if (!refused || !isVisible())
        return;
    // A success line can appear in the warning too: with the options stored and the language
    // refused, the box shows "Die Optionen wurden gespeichert." followed by the language's
    // failure. An outcome without a text is skipped, so no blank line arises.
    QStringList lines;
    for (const QString& line : {optionsLine, languageLine})
        if (!line.isEmpty())
            lines << line;
    // A read refused at the start or at the last Cancel is not asked again
    // here: Cancel reads the stored settings again and shows what they hold.
    if (unread)
        lines << tr("\"Abbrechen\" liest die gespeicherten Einstellungen erneut.");
    Warn(lines.join(QLatin1Char('\n')), tr("Warnung"));
}
