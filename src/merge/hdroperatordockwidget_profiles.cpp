// Fusion profiles and the project keys of the merge dock: both store the
// dock's settings under "OperatorDock/" keys.
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrslider.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace
{
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 24;
constexpr int kVersionBuild = 2872;
constexpr int kVersionFamily = 10;
constexpr int kVersionVersion = 200;
// A profile holds a few hundred short keys; anything far larger is not one.
constexpr qint64 kMaxProfileBytes = 1024 * 1024;

const QString kExtension = QStringLiteral(".pfp");
const QString kFilter = QStringLiteral("pfp (*.pfp)");

// Row 3 and column 4 give "OperatorDock/Operator0003/Parameter0004". The row is part of the key,
// so reordering the algorithms would hand stored values to the wrong ones.
QString ParameterKey(int row, int column)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, column);
}

// A fraction as stored; text that is no finite number counts as missing.
bool ReadFraction(QSettings& settings, QString const& key, float& value)
{
    if (!settings.contains(key))
        return false;
    bool ok = false;
    const float f = settings.value(key).toFloat(&ok);
    // The finite test must come before the clamp, because std::clamp passes a NaN through.
    if (!ok || !std::isfinite(f))
        return false;
    // A stored 1.7 becomes 1.0. On every false return value is left untouched, and
    // ReadParameterKeys relies on that for its default.
    value = std::clamp(f, 0.0f, 1.0f);
    return true;
}

// A missing or unreadable key centres the slider, whereas ReadParameterKeys sets 0 in that case.
void SetFractionOrCentre(QSettings& settings, QString const& key, HDRSlider* slider)
{
    float f = 0.0f;
    if (ReadFraction(settings, key, f))
        slider->SetValueF(f);
    else
        slider->SetToCenterValue();
}

// The last entry showing `text`; entry 0 when none does.
int LastEntryWithText(QComboBox const* combo, QString const& text)
{
    // Taking the last match lets a profile named exactly like the heading win over the heading at
    // entry 0.
    int entry = 0;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            entry = i;
    return entry;
}

// Without an options window the answer is no, and deletion goes ahead without a question.
bool SafetyQueryOn() { return g_pOptionsWindow && g_pOptionsWindow->Values().bAutoSafeBox; }

bool IsReadableProfile(QString const& path)
{
    // A FIFO or device would block the reader for ever.
    if (!VX_IsRegularFileOrMissing(path)) {
        zoInfo(lcMerge, "Fusion profile %s is no regular file - ignored", path.toUtf8().constData());
        std::fflush(stdout);
        return false;
    }
    // A missing file passes this check, so that LoadProfile can go on and load the defaults. A
    // file of exactly kMaxProfileBytes passes as well.
    const QFileInfo info(path);
    if (info.exists() && info.size() > kMaxProfileBytes) {
        zoInfo(lcMerge, "Fusion profile %s is larger than %lld bytes - ignored", path.toUtf8().constData(),
               static_cast<long long>(kMaxProfileBytes));
        std::fflush(stdout);
        return false;
    }
    return true;
}
} // namespace

QString HDROperatorDockWidget::FilterProfileName(QString name)
{
    // Dots and slashes are not in the set, so "a/b.c" becomes "a_b_c": the name stays one path
    // component and cannot contain the profile ending. Different names can fall together, as "a.b"
    // and "a:b" both give "a_b" and thus the same file.
    static const QString allowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    for (QChar& c : name)
        if (!allowed.contains(c))
            c = QLatin1Char('_');
    return name;
}

QString HDROperatorDockWidget::ProfilesFolder() const
{
    // The static folder wins over the main window's, and the home directory is the last resort.
    QString folder = sm_strUserFolder;
    if (folder.isEmpty() && g_pHDRMainWindow)
        folder = g_pHDRMainWindow->GetUserFolder();
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Zarn Orvella 2/");
    // The result must end in a slash, because ProfileFile and the import append file names
    // directly to it.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("profiles/");
}

// Takes a name as the list shows it, without the ending that FillFusionProfileComboBox strips.
QString HDROperatorDockWidget::ProfileFile(QString const& name) const { return ProfilesFolder() + name + kExtension; }

// ---------------------------------------------------------------- keys

void HDROperatorDockWidget::WriteParameterKeys(QSettings& settings) const
{
    // The sliders of all algorithms are stored, not just those of the selected one, so switching
    // algorithms after a load finds their values too.
    for (uint32_t r = 0; r < m_uiOperatorCount; ++r)
        for (int j = 0; j < ParameterGroups; ++j)
            if (HDRSlider* slider = ParameterSlider(int(r), j))
                settings.setValue(ParameterKey(int(r), j), slider->GetValueF());
}

void HDROperatorDockWidget::ReadParameterKeys(QSettings& settings)
{
    for (uint32_t r = 0; r < m_uiOperatorCount; ++r)
        for (int j = 0; j < ParameterGroups; ++j)
            if (HDRSlider* slider = ParameterSlider(int(r), j)) {
                // Declared anew for each slider, so a missing key gives 0 and not the value of the
                // slider before it.
                float f = 0.0f;
                ReadFraction(settings, ParameterKey(int(r), j), f);
                slider->SetValueF(f);
            }
}

void HDROperatorDockWidget::WriteCommonKeys(QSettings& settings, bool withProfileName) const
{
    settings.setValue(QStringLiteral("OperatorDock/Preset"), m_pPresetComboBox->currentIndex());
    // This may be -1 when nothing is selected. SelectOperatorRow turns that into row 0 on loading.
    settings.setValue(QStringLiteral("OperatorDock/Operator"), m_pOperatorListWidget->currentRow());
    WriteParameterKeys(settings);
    // A project records which profile was chosen, while a profile is identified by its own file
    // name.
    if (withProfileName)
        settings.setValue(QStringLiteral("OperatorDock/FusionProfileName"), m_pFusionProfileComboBox->currentText());
    settings.setValue(QStringLiteral("OperatorDock/Sigmoid"), m_pSigmoidSlider->GetValueF());
    settings.setValue(QStringLiteral("OperatorDock/DepthSmooth"), m_pDepthmapSmoothSlider->GetValueF());
    settings.setValue(QStringLiteral("OperatorDock/DepthErode"), m_pDepthmapErodeSlider->GetValueF());
    settings.setValue(QStringLiteral("OperatorDock/DepthInverted"), m_pDepthmapInvertButton->isChecked());
    settings.setValue(QStringLiteral("OperatorDock/BWMode"), m_pBWCheckBox->isChecked());
    // This key and the ones below are spelled out again in LoadCommonKeys. Renaming one on a
    // single side would silently lose the stored setting.
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider->GetValueF());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostSlider"), m_pDeGhostSlider->GetValueF());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox"),
                      m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::LoadCommonKeys(QSettings& settings)
{
    SetFractionOrCentre(settings, QStringLiteral("OperatorDock/Sigmoid"), m_pSigmoidSlider);
    // The label is refreshed explicitly after the sigmoid slider has its new value.
    UpdateHDRSigmoidLabel();
    SetFractionOrCentre(settings, QStringLiteral("OperatorDock/DepthSmooth"), m_pDepthmapSmoothSlider);
    SetFractionOrCentre(settings, QStringLiteral("OperatorDock/DepthErode"), m_pDepthmapErodeSlider);
    m_pDepthmapInvertButton->setChecked(settings.value(QStringLiteral("OperatorDock/DepthInverted"), false).toBool());
    // A missing key keeps the present state of this box, unlike DepthInverted above, which falls
    // back to off.
    if (settings.contains(QStringLiteral("OperatorDock/BWMode"))) {
        const QSignalBlocker block(m_pBWCheckBox);
        m_pBWCheckBox->setChecked(settings.value(QStringLiteral("OperatorDock/BWMode")).toBool());
    }
    {
        // WriteCommonKeys stores neither fusion box, so a load returns both to their first entry.
        // They are silenced so the reset does not trigger forced updates; the buttons are brought
        // in line by the call after this block.
        const QSignalBlocker b1(m_pFusionMetricComboBox), b2(m_pFusionComboBox);
        m_pFusionMetricComboBox->setCurrentIndex(0);
        m_pFusionComboBox->setCurrentIndex(0);
    }
    SetHdrFusionButtonState();

    // These blockers last to the end of the method, so the two calls at the end have to do the
    // follow-up work themselves.
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
        b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
    // Defaults come first and each stored key then replaces its own. A file without these keys
    // thus gives the same result for them whatever the dock held before.
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pDeGhostSlider->SetToCenterValue();
    const QString group = QStringLiteral("OperatorDock/m_pDeGhostGroupBox");
    const QString local = QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox");
    const QString method = QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox");
    const QString panorama = QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox");
    if (settings.contains(group))
        m_pDeGhostGroupBox->setChecked(settings.value(group).toBool());
    if (settings.contains(local))
        m_pDeGhostLocalCheckBox->setChecked(settings.value(local).toBool());
    if (settings.contains(method)) {
        const int entry = settings.value(method).toInt();
        // A stored -1 or an index past the list leaves the default entry 2. Text that is no number
        // reads as 0 and selects entry 0.
        if (entry >= 0 && entry < m_pDeGhostLocalComboBox->count())
            m_pDeGhostLocalComboBox->setCurrentIndex(entry);
    }
    float f = 0.0f;
    if (ReadFraction(settings, QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"), f))
        m_pDeGhostBlendSlider->SetValueF(f);
    if (ReadFraction(settings, QStringLiteral("OperatorDock/m_pDeGhostSlider"), f))
        m_pDeGhostSlider->SetValueF(f);
    // No default is set for this box above, so a missing key leaves it as it was.
    if (settings.contains(panorama))
        m_pDeGhostPanoramaCheckBox->setChecked(settings.value(panorama).toBool());
    // Runs after the last setting is in place, so that it works on the loaded state and not on the
    // defaults.
    SetDeGhostValuesToRAWDevelopment();
    SetDeGhostComboBoxTypeDisabledState();
}

// ---------------------------------------------------------------- profiles

void HDROperatorDockWidget::SaveProfile(QString path)
{
    // The other keys of an existing profile stay. A FIFO, device or sparse
    // file of gigabytes in its place is neither read nor replaced, and the
    // profile replaces the old one only once its bytes are on the disk.
    CSafeIniFile file(path, EReadKind::Preset, CSafeIniFile::EKeep::OtherKeys);
    QSettings& settings = *file;
    // IsProfileCompatible checks these five keys on import. Without the family key a profile is
    // turned down with -1.
    settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
    settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
    settings.setValue(QStringLiteral("VersionFamily"), kVersionFamily);
    settings.setValue(QStringLiteral("VersionVersion"), kVersionVersion);
    WriteCommonKeys(settings, false);
    if (file.commit())
        return;
    // The text contains a line break tag and is shown as rich text, so the failure text, which can
    // hold a path, is escaped.
    HDRMessageBox box(this, QMessageBox::Information, tr("Profil nicht gespeichert"),
                      tr("Das Profil konnte nicht geschrieben werden:") + QStringLiteral("<br/>") +
                          file.failureText().toHtmlEscaped(),
                      QString(), tr("Ok"));
    box.exec();
}

int HDROperatorDockWidget::LoadProfile(QString path, int* refused)
{
    // The return value is the current algorithm row in every case, so a refused read shows up only
    // through this pointer, which may be null.
    if (refused)
        *refused = 0;
    if (!IsReadableProfile(path)) {
        // A file far longer than a profile is not read, and is told as too large:
        // the list must not show it chosen while the dock keeps its settings.
        if (refused && QFileInfo(path).size() > kMaxProfileBytes)
            *refused = EFBIG;
        return GetCurrentHDRAlgorithmIndex();
    }
    CIniFile file(path, EReadKind::Preset);
    // Only a profile that is gone loads the defaults: one the drive refused
    // to hand over is not known to be gone, and the dock keeps its settings.
    if (file.error() != 0) {
        if (refused)
            *refused = file.error();
        return GetCurrentHDRAlgorithmIndex();
    }
    QSettings& settings = *file;
    // Silences the dock's own signals, not those of its child widgets. The caller emits one update
    // when the whole profile is in place.
    const QSignalBlocker block(this);
    // The order matters: slider and row changes may reach FinishOperatorChange, which can set the
    // preset box to 0. The stored preset index is therefore applied after both.
    ReadParameterKeys(settings);
    SelectOperatorRow(settings.value(QStringLiteral("OperatorDock/Operator"), 0).toInt());
    m_pPresetComboBox->setCurrentIndex(settings.value(QStringLiteral("OperatorDock/Preset"), 0).toInt());
    LoadCommonKeys(settings);
    return GetCurrentHDRAlgorithmIndex();
}

int HDROperatorDockWidget::IsProfileCompatible(QString path, int* refused)
{
    // The result is 1 for a usable profile, -1 for an unreadable file or another family, -2 for
    // another version and -3 for a newer build. A drive error also gives -1, and refused tells the
    // two apart.
    if (refused)
        *refused = 0;
    // A look or read the drive refused twice is asked again and then told
    // with its reason: the file is not known to be another program's.
    int error = 0;
    const EReadCheck check = VX_CheckReadable(path, kMaxProfileBytes, nullptr, &error);
    if (check != EReadCheck::Fits) {
        // A missing file is turned down without a log line.
        if (check != EReadCheck::Missing) {
            zoInfo(lcMerge, "Fusion profile %s", qPrintable(VX_ReadRefusalText(path, check, kMaxProfileBytes)));
            std::fflush(stdout);
        }
        if (refused)
            *refused = error;
        return -1;
    }
    const CIniFile file(path, EReadKind::Preset);
    // The file is opened again after the check above and can fail in between, so this second read
    // needs its own test.
    if (file.refused()) {
        if (refused)
            *refused = file.error();
        return -1;
    }
    const QSettings& settings = *file;
    // Reports whether the key exists, since a missing key and a stored 0 both give 0.
    auto read = [&settings](const char* key, bool& present) {
        present = settings.contains(QString::fromLatin1(key));
        return present ? settings.value(QString::fromLatin1(key)).toInt() : 0;
    };
    bool present = false;
    const int family = read("VersionFamily", present);
    if (!present || family != kVersionFamily)
        return -1;
    const int version = read("VersionVersion", present);
    if (!present || version != kVersionVersion)
        return -2;
    // Missing major, minor or build keys count as 0 and do not turn the file down; they simply
    // make it look old.
    bool unused = false;
    // Packs the three numbers into one comparable value: 2, 24 and 2872 give 202402872. The 64-bit
    // type is needed because a major number of 22 would already overflow 32 bits.
    const qint64 code = qint64(read("VersionMajor", unused)) * 100000000 +
                        qint64(read("VersionMinor", unused)) * 100000 + read("VersionBuild", unused);
    // Equal numbers pass, and one more is too new: build 2873 gives 202402873 and returns -3, as
    // does 2.25.0 with 202500000.
    if (code >= qint64(kVersionMajor) * 100000000 + kVersionMinor * 100000 + kVersionBuild + 1)
        return -3;
    return 1;
}

void HDROperatorDockWidget::FillFusionProfileComboBox()
{
    m_pFusionProfileComboBox->clear();
    // The heading is entry 0 and the separator entry 1, so profiles start at 2. The tests for an
    // index below 2 elsewhere depend on this layout.
    m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
    m_pFusionProfileComboBox->insertSeparator(1);
    CWalkBudget budget(EWalkKind::Profiles);
    int error = 0;
    const QStringList files = VX_ListFolder(ProfilesFolder(), {QStringLiteral("*") + kExtension}, QDir::Files, budget,
                                            kMaxProfileBytes, &error);
    // A listing cut short by the budget is logged, and the files found up to then are still
    // offered.
    if (budget.exceeded())
        zoWarning(lcMerge).noquote().nospace() << "Fusion profiles: " << budget.exceededText(ProfilesFolder());
    // A listing the drive refused twice lists nothing: the heading says so,
    // or the user would take the profiles for gone.
    m_sProfileListRefusal.clear();
    if (error != 0) {
        m_sProfileListRefusal =
            tr("Profile nicht lesbar: %1")
                .arg(VX_FileFailureText(QDir::toNativeSeparators(ProfilesFolder()), VX_ReadErrorText(error)));
        zoWarning(lcMerge).noquote().nospace()
            << "Fusion profiles: not listed: " << VX_FileFailureText(ProfilesFolder(), VX_ReadErrorText(error));
        m_pFusionProfileComboBox->setItemText(0, m_sProfileListRefusal);
    }
    // The loop variable is a copy because remove() changes the string in place.
    for (QString name : files)
        m_pFusionProfileComboBox->addItem(name.remove(kExtension));
    // The post-processing dock offers the same profiles.
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->FillFusionProfileComboBox();
}

void HDROperatorDockWidget::FusionProfileComboBoxSetToIndexZero()
{
    if (m_pFusionProfileComboBox)
        m_pFusionProfileComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::fusionProfileComboBoxIndexChanged(int index)
{
    // Also covers -1, which the box reports while it is being cleared.
    if (index < 2) {
        // The heading loads nothing; the other list shows it as well.
        ShowFusionProfile(index);
        return;
    }
    ReportUsage("0311_FusionProfileChanged");
    const QString name = m_pFusionProfileComboBox->itemText(index);
    int refused = 0;
    ChooseFusionProfile(index, &refused);
    if (refused != 0) {
        TellUnreadableProfile(this, name, refused);
        return;
    }
    // LoadProfile ran with the dock's signals blocked, so this is the one update that announces
    // the new settings. A refused read leaves before it, as nothing changed.
    emit operatorUpdatedForced();
}

int HDROperatorDockWidget::ChooseFusionProfile(int index, int* refused)
{
    if (refused)
        *refused = 0;
    // The index must name a profile in this dock's list. Anything else loads nothing and reports
    // no error.
    if (!m_pFusionProfileComboBox || index < 2 || index >= m_pFusionProfileComboBox->count())
        return GetCurrentHDRAlgorithmIndex();
    // A local is needed because the caller's pointer may be null, while the error decides below
    // which entry is shown.
    int error = 0;
    const int algorithm = LoadProfile(ProfileFile(m_pFusionProfileComboBox->itemText(index)), &error);
    if (refused)
        *refused = error;
    // A refused read changed nothing: the lists show again what the dock holds.
    ShowFusionProfile(error != 0 ? m_iProfileEntry : index);
    return algorithm;
}

void HDROperatorDockWidget::ShowFusionProfile(int index)
{
    if (!m_pFusionProfileComboBox)
        return;
    {
        // Showing an entry must not load it: without the blocker the index change would come back
        // as a user's choice.
        const QSignalBlocker block(m_pFusionProfileComboBox);
        m_pFusionProfileComboBox->setCurrentIndex(index);
    }
    // ChooseFusionProfile returns to this entry when a later read is refused. It is read back from
    // the box, so it holds what is really shown.
    m_iProfileEntry = m_pFusionProfileComboBox->currentIndex();
    // Both lists show the profile in force, whichever dock chose it.
    QComboBox* other =
        g_pHDRPostProcessingDockWidget ? g_pHDRPostProcessingDockWidget->m_pFusionProfileComboBox : nullptr;
    if (other && other->currentIndex() != index) {
        // The other dock's list is silenced too, or it would answer the change by choosing the
        // profile again.
        const QSignalBlocker block(other);
        other->setCurrentIndex(index);
    }
}

void HDROperatorDockWidget::TellUnreadableProfile(QWidget* parent, QString const& name, int error)
{
    HDRMessageBox box(parent, QMessageBox::Information, tr("Profil nicht lesbar"),
                      tr("Das Profil %1 konnte nicht gelesen werden; die Einstellungen bleiben unverändert.")
                          .arg(VX_FileFailureText(name, VX_ReadErrorText(error))),
                      QString(), tr("Ok"));
    // A profile's name is the user's: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void HDROperatorDockWidget::TellUnreadableProfiles(QWidget* parent, QList<SUnreadableProfile> const& profiles)
{
    if (profiles.isEmpty())
        return;
    QString text = tr("%n Profil(e) konnte(n) nicht gelesen werden:", nullptr, int(profiles.size()));
    for (SUnreadableProfile const& profile : profiles)
        text += QStringLiteral("\n") + VX_FileFailureText(profile.name, VX_ReadErrorText(profile.error));
    HDRMessageBox box(parent, QMessageBox::Information, tr("Profil nicht lesbar"), text, QString(), tr("Ok"));
    // Plain text keeps profile names from being read as markup, which is why the lines above are
    // joined with "\n" and not with a break tag.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void HDROperatorDockWidget::fusionProfileSaveButtonClicked()
{
    const int current = m_pFusionProfileComboBox->currentIndex();
    // Offers the chosen profile's name, so that confirming it unchanged updates that profile.
    const QString preset = current > 0 ? m_pFusionProfileComboBox->currentText() : tr("Neues Profil");
    HDRInputDialog dialog(this, tr("Profilme benennen"), tr("Vergeben Sie einen Profil-Namen:"), preset, tr("OK"),
                          tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    // An empty name is treated like a cancelled dialog, since it would give a file consisting of
    // just the ending.
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().isEmpty())
        return;
    ReportUsage("0308_FusionProfileSaved");
    const QString name = FilterProfileName(dialog.textValue());
    // The folder may not exist before the first profile is saved.
    QDir().mkpath(ProfilesFolder());
    SaveProfile(ProfileFile(name));
    FillFusionProfileComboBox();
    // Refilling can move the entries, so the saved profile is found by its filtered name. It is
    // shown without loading, because the dock already holds its settings. If saving failed and no
    // such file exists, the heading is shown.
    ShowFusionProfile(LastEntryWithText(m_pFusionProfileComboBox, name));
}

void HDROperatorDockWidget::fusionProfileDeleteButtonClicked()
{
    const int current = m_pFusionProfileComboBox->currentIndex();
    if (current < 2) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Keine Profile aktiv"),
                          tr("Es ist kein Profil zum Löschen aktiviert."), QString(), tr("Ok"));
        box.exec();
        return;
    }
    const QString name = m_pFusionProfileComboBox->itemText(current);
    // The question is asked only when the option is on; the test order keeps the dialog from
    // appearing otherwise.
    if (SafetyQueryOn() &&
        !AskQuestion(tr("Löschen eines Profiles"), tr("Wollen Sie das Profil '%1' löschen?").arg(name)))
        return;
    ReportUsage("0309_FusionProfileDeleted");
    const QString path = ProfileFile(name);
    // A profile the drive refuses to show after a failed removal is not known to be gone.
    const SVXLook look = QFile::remove(path) ? SVXLook() : VX_Look(path);
    if (look.there || look.refused()) {
        const QString shown = look.refused() ? VX_FileFailureText(name, VX_SystemErrorText(look.error)) : name;
        HDRMessageBox box(this, QMessageBox::Information, tr("Profil nicht gelöscht"),
                          tr("Das Profil '%1' konnte nicht gelöscht werden.").arg(shown), QString(), tr("Ok"));
        box.exec();
    }
    FillFusionProfileComboBox();
    // Deleting a profile leaves the dock's settings as they are; the lists just return to the
    // heading.
    ShowFusionProfile(0);
}

QString HDROperatorDockWidget::DialogStartFolder() const
{
    return g_pHDRMainWindow ? g_pHDRMainWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath")) : QString();
}

QString HDROperatorDockWidget::ImportFusionProfiles(QStringList const& paths)
{
    QDir().mkpath(ProfilesFolder());
    QString imported, refused;
    for (QString path : paths) {
        // Backslashes become slashes so that the last section is the file name: "C:\x\a.pfp" gives
        // "a.pfp".
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.section(QLatin1Char('/'), -1);
        int error = 0;
        const int code = IsProfileCompatible(path, &error);
        zoInfo(lcMerge, "%s -> %d", path.toUtf8().constData(), code);
        std::fflush(stdout);
        // The report is built as rich text, so the file name is escaped here, as the reasons are
        // in notTaken.
        const QString item = QStringLiteral("- ") + name.toHtmlEscaped();
        const auto notTaken = [&](const QString& reason) {
            refused += item + QStringLiteral(" (") + reason.toHtmlEscaped() + QStringLiteral(")<br/>");
        };
        // Tested before the code, because a drive error also returns -1 and would otherwise be
        // shown as a bare number.
        if (error != 0) {
            notTaken(VX_ReadErrorText(error));
            continue;
        }
        if (code < 1) {
            refused += item + QStringLiteral(" (") + tr("Fehlercode") + QStringLiteral(": ") + QString::number(code) +
                       QStringLiteral(")<br/>");
            continue;
        }
        // The list shows a file under its name without any ".pfp", and finds
        // it by that name with one: the copy is named so. A profile chosen
        // by hand without the ending (an older export) gets it, and one whose
        // name holds it elsewhere ("my.pfp.bak") is listed as "my.bak".
        QString stem = name;
        // The ending is matched in any case and added again in lower case: "My.PFP" is copied as
        // "My.pfp".
        if (stem.endsWith(kExtension, Qt::CaseInsensitive))
            stem.chop(kExtension.size());
        // One pass is not enough, since a removal can join a new ending: "a.p.pfpfp" becomes
        // "a.pfp" and then "a".
        while (stem.contains(kExtension))
            stem.remove(kExtension);
        // The list shows no hidden file, and a name is what comes before the
        // ending: such a copy would never be listed.
        if (stem.isEmpty()) {
            notTaken(tr("Kein Name vor der Endung"));
            continue;
        }
        if (stem.startsWith(QLatin1Char('.'))) {
            notTaken(tr("Name beginnt mit einem Punkt"));
            continue;
        }
        const QString copyName = stem + kExtension;
        // An existing profile of that name (a link too) is kept; the user is
        // told the file was not taken. A name the drive refuses to show is
        // not known to be free: the import fails with the drive's reason.
        const QString target = ProfilesFolder() + copyName;
        SVXLook look = VX_Look(target);
        if (look.refused()) {
            notTaken(VX_SystemErrorText(look.error));
            continue;
        }
        if (look.there) {
            notTaken(tr("Profil existiert bereits"));
            continue;
        }
        // Only a regular file of a profile's length is copied: the file checked
        // above may have been replaced by a FIFO or a file of gigabytes meanwhile.
        QByteArray contents;
        if (!VX_ReadWholeFile(path, kMaxProfileBytes, &contents, nullptr, &error)) {
            notTaken(error != 0 ? VX_ReadErrorText(error) : tr("Kopieren fehlgeschlagen"));
            continue;
        }
        // The name may have been taken while the file was read.
        look = VX_Look(target);
        if (look.refused()) {
            notTaken(VX_SystemErrorText(look.error));
            continue;
        }
        QString why;
        // A name taken meanwhile stops the write, as the right-hand side is then not evaluated.
        // With no reason from the writer, the general failure text is used.
        if (look.there || !CSafeFile::WriteWhole(target, contents, &why)) {
            notTaken(look.there || why.isEmpty() ? tr("Kopieren fehlgeschlagen") : why);
            continue;
        }
        // A file is listed as imported only once its copy has been written. One that fails is
        // reported and does not stop the files after it.
        imported += item + QStringLiteral("<br/>");
    }
    QString text;
    if (!imported.isEmpty())
        text = QStringLiteral("<u>") + tr("Importierte Profile") + QStringLiteral("</u><br/>") + imported;
    if (!refused.isEmpty())
        text += QStringLiteral("<br/><u>") + tr("Nicht importierte Profile") + QStringLiteral("</u><br/>") + refused;
    // The text is empty when no paths were given. The list is not refilled here;
    // importFusionProfileClicked does that after showing the report.
    return text;
}

void HDROperatorDockWidget::importFusionProfileClicked()
{
    QString selected = kFilter;
    const QStringList paths =
        HDRFileDialogs::GetOpenFileNames(this, tr("Profile importieren"), DialogStartFolder(), kFilter, &selected);
    if (paths.isEmpty())
        return;
    const QString text = ImportFusionProfiles(paths);
    HDRMessageBox box(this, QMessageBox::Information, tr("FusionProfile Import Messagetitle"), text, QString(),
                      tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    box.exec();
    FillFusionProfileComboBox();
}

void HDROperatorDockWidget::exportFusionProfileClicked()
{
    const int current = m_pFusionProfileComboBox->currentIndex();
    if (current < 2) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Keine Profil aktiv"),
                          tr("Es ist kein Profil zum Export aktiviert."), QString(), tr("Ok"));
        box.exec();
        return;
    }
    QString name = m_pFusionProfileComboBox->currentText();
    if (name.isEmpty())
        name = tr("MyProfile");
    // The project's own dialog gives a name typed without an ending the
    // profiles' one, so that the import and the list find the file.
    QString selected = kFilter;
    const QString path = HDRFileDialogs::GetSaveFileName(
        this, tr("FusionProfile exportieren"), DialogStartFolder() + QStringLiteral("/") + name, kFilter, &selected);
    // The export writes the dock's present settings and does not copy the stored file, so slider
    // changes made since the profile was loaded are included.
    if (!path.isEmpty())
        SaveProfile(path);
}

bool HDROperatorDockWidget::AskQuestion(QString const& title, QString const& text)
{
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.exec();
    // The answer comes from the button pressed, not from the result of exec().
    return box.YesClicked();
}

// ---------------------------------------------------------------- project

void HDROperatorDockWidget::SaveProject(QSettings& settings, QString const&) const { WriteCommonKeys(settings, true); }

void HDROperatorDockWidget::LoadProject(QSettings& settings, QString const&)
{
    // As in LoadProfile, the dock emits nothing while loading, so whoever loads the project has to
    // start the update.
    const QSignalBlocker block(this);
    ReadParameterKeys(settings);
    SelectOperatorRow(settings.value(QStringLiteral("OperatorDock/Operator"), 0).toInt());
    m_pPresetComboBox->setCurrentIndex(settings.value(QStringLiteral("OperatorDock/Preset"), 0).toInt());
    const QString nameKey = QStringLiteral("OperatorDock/FusionProfileName");
    // The profile is only shown as chosen and not loaded: the values come from the project's own
    // keys. A name no longer in the list shows the heading, and a project without the key leaves
    // the lists alone.
    if (settings.contains(nameKey))
        ShowFusionProfile(LastEntryWithText(m_pFusionProfileComboBox, settings.value(nameKey).toString()));
    LoadCommonKeys(settings);
}
