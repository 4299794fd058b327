// Preset files in and out: the compatibility check, the import with its
// report and the export of the selected preset.
#include "bundleinfo.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "logcategories.h"
#include "postprocessing.h"

#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <limits>

namespace
{
// Decides for each chosen file whether it can become a preset here, copies those that can, and
// sums up the outcome in one message box. CheckSettingsImportable returns a code, and
// importButtonClicked maps that code, or a failed copy, to one of five report sections. Nothing is
// written before the check returns 0. The export goes the other way and lets the highlighted
// tile's preset write itself to the chosen path. Both dialogs start in the folder from
// PresetDialogFolder.
constexpr qint64 kOwnVersion = 2LL * 10000000 + 24LL * 100000 + 2872;
constexpr qint64 kOwnFamily = 10;

// An integer as stored; text that is no number counts as 0.
qint64 number(const QSettings& settings, const QString& key)
{
    // Blanks around the digits are accepted, so " 24 " gives 24, whereas "24a" gives 0.
    bool ok = false;
    const qint64 v = settings.value(key).toString().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Major x 10^7 + minor x 10^5 + build, saturated: absurd numbers count as newer, never wrap.
qint64 versionNumber(qint64 major, qint64 minor, qint64 build)
{
    // A quarter of the maximum leaves room to add two limited values without overflow. Version 2,
    // 24, 2872 gives 20000000 + 2400000 + 2872 = 22402872, the same as kOwnVersion. The parts stay
    // apart as long as the minor number is below 100 and the build below 100000.
    static constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 4;
    const auto scaled = [](qint64 v, qint64 f) {
        // Compared before multiplying, since the product itself could overflow.
        if (v > kLimit / f)
            return kLimit;
        if (v < -kLimit / f)
            return -kLimit;
        return v * f;
    };
    const auto clampSum = [](qint64 s) { return std::clamp(s, -kLimit, kLimit); };
    return clampSum(clampSum(scaled(major, 10000000) + scaled(minor, 100000)) + std::clamp(build, -kLimit, kLimit));
}

// Whether a preset file in `folder` matching `pattern` has these three texts.
bool presentIn(const QString& folder, const QString& pattern, const QString& stamp, const QString& name,
               const QString& category)
{
    const QDir dir(folder);
    // All three texts must agree in the same file, and the first such file ends the search. Files
    // that do not look readable are passed over, so they never count as a match.
    for (const QString& file : HDRPresetsDockWidget::ScanFolder(folder, {pattern})) {
        const QString path = dir.filePath(file);
        if (!HDRPresetGroupBox::PresetFileLooksReadable(path))
            continue;
        const CIniFile ini(path, EReadKind::Preset);
        const QSettings& other = *ini;
        if (other.value(QStringLiteral("TimeStamp")).toString() == stamp &&
            other.value(QStringLiteral("DisplayName")).toString() == name &&
            other.value(QStringLiteral("Category")).toString() == category)
            return true;
    }
    return false;
}

// One outcome of the import: its entries grow file by file, and a count of 0 keeps the section out
// of the report. The opening tag is closed when the report is put together.
struct SReportSection {
    QString heading;
    QString openTag;
    QString entries;
    int count = 0;
};
} // namespace

QString HDRPresetsDockWidget::PresetDialogFolder()
{
    // A presets path set in the options wins over the last dialog folder. The result is empty when
    // neither is known, which the export has to handle itself.
    QString folder =
        g_pHDRMainWindow ? g_pHDRMainWindow->pathfromFolderSettings(QStringLiteral("lastDialogPath")) : QString();
    if (g_pOptionsWindow) {
        const QString presets = g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_PRESETS);
        if (!presets.isEmpty())
            folder = presets;
    }
    return folder;
}

// Returns 0 for an importable file, 1 for an unreadable one or one without a time stamp, 2 without
// a display name, 3 without a category, 4 for another family or a newer version, 5 for a preset
// already present and 6 for one that belongs to an add-on. If `refused` is given, it receives the
// read error, or 0.
int HDRPresetsDockWidget::CheckSettingsImportable(QString const& path, int* refused) const
{
    if (refused)
        *refused = 0;
    // Binary, empty or huge files are never parsed: they hold no time stamp.
    if (!HDRPresetGroupBox::PresetFileLooksReadable(path, refused))
        return 1;
    const CIniFile file(path, EReadKind::Preset);
    if (file.error() != 0) {
        if (refused)
            *refused = file.error();
        return 1;
    }
    const QSettings& settings = *file;
    // Later checks overwrite earlier ones: a file lacking both time stamp and category returns 3,
    // not 1.
    int result = settings.contains(QStringLiteral("TimeStamp")) ? 0 : 1;
    if (!settings.contains(QStringLiteral("DisplayName")))
        result = 2;
    if (!settings.contains(QStringLiteral("Category")))
        result = 3;
    const QStringList versionKeys{QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                                  QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};
    // Versions are compared only if all four keys exist; a file without them is not turned away
    // for that. An equal version passes, because only a greater one counts as newer.
    if (std::all_of(versionKeys.begin(), versionKeys.end(), [&](const QString& k) { return settings.contains(k); })) {
        if (number(settings, versionKeys[0]) != kOwnFamily)
            result = 4;
        if (versionNumber(number(settings, versionKeys[1]), number(settings, versionKeys[2]),
                          number(settings, versionKeys[3])) > kOwnVersion)
            return 4;
    }
    // Leaves before the folders are scanned, since the comparison needs all three texts.
    if (result != 0)
        return result;
    if (path.contains(QLatin1String("pp_va_")))
        return 6;
    const QString stamp = settings.value(QStringLiteral("TimeStamp")).toString();
    const QString name = settings.value(QStringLiteral("DisplayName")).toString();
    const QString category = settings.value(QStringLiteral("Category")).toString();
    // The system folder is searched for "brovapp_v2_*.ini", and the user folder only if nothing
    // matched there.
    if (presentIn(SystemPresetFolder(), QStringLiteral("brovapp_v%1_*.ini").arg(2), stamp, name, category) ||
        presentIn(BundleInfo::UserFolder(), QStringLiteral("brovapp_vu_*.ini"), stamp, name, category))
        result = 5;
    return result;
}

void HDRPresetsDockWidget::importButtonClicked()
{
    const QString filter = QStringLiteral("ini (*.ini)");
    QString selected = filter;
    const QStringList chosen =
        HDRFileDialogs::GetOpenFileNames(this, tr("Presets importieren"), PresetDialogFolder(), filter, &selected);
    if (chosen.isEmpty())
        return;

    // The index is the order in the report and is used as a number below: 0 imported, 1 present, 2
    // incompatible, 3 faulty, 4 add-on.
    SReportSection sections[5] = {
        {tr("Importierte Presets:"), QStringLiteral("<font color=\"#5fbf5f\">"), QString(), 0},
        {tr("Bereits vorhandene Presets:"), QStringLiteral("<font color=\"#bf5f5f\">"), QString(), 0},
        {tr("Inkompatible Presets:"), QStringLiteral("<font color=\"#bf5f5f\">"), QString(), 0},
        {tr("Fehlerhafte Presets:"), QStringLiteral("<font color=\"#bf5f5f\">"), QString(), 0},
        {tr("Zu Addons gehörende Presets:"), QStringLiteral("<font color=\"#bf5f5f\">"), QString(), 0},
    };
    for (QString path : chosen) {
        // With one kind of separator the name is simply what follows the last slash. Without any
        // slash lastIndexOf gives -1, so the name starts at 0 and is the whole path.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // The drive's reason where it refused a look or read twice: the file is then named with it.
        int refused = 0;
        const int code = CheckSettingsImportable(path, &refused);
        // Faulty is the default: it takes codes 1 to 3 and also a file that passed the check but
        // could not be copied.
        int section = 3;
        if (code == 0) {
            const QString target = createNewPresetFilePath(&refused);
            // A copy that did not arrive is no imported preset. Only a regular
            // file of a preset's length is copied, and never over a file there
            // nor over one the drive refuses to show.
            QByteArray contents;
            EReadCheck check = EReadCheck::Fits;
            // If no target path could be had, `refused` is already set and the file is not read at
            // all.
            const bool read = refused == 0 && VX_ReadWholeFile(path, EReadKind::Preset, &contents, &check, &refused);
            if (!read && refused == 0 && check != EReadCheck::Fits) {
                zoInfo(lcPresets, "Presets: %s",
                       qPrintable(VX_ReadRefusalText(path, check, VX_ReadBound(EReadKind::Preset))));
                std::fflush(stdout);
            }
            SVXLook look;
            if (read) {
                // The target is looked at just before writing; the copy goes ahead only if the
                // look succeeded and nothing is there.
                look = VX_Look(target);
                refused = look.error;
            }
            if (read && !look.refused() && !look.there && CSafeFile::WriteWhole(target, contents)) {
                HDRPresetGroupBox::CountUsage("m_iPresetsImported");
                // The preset is created from the copy, so the copy must be complete first.
                createNewPresetFromFilePath(target);
                section = 0;
            } else {
                zoInfo(lcPresets, "Presets: %s not copied to %s%s", qPrintable(path), qPrintable(target),
                       refused != 0 ? qPrintable(QStringLiteral(": ") + VX_ReadErrorText(refused)) : "");
                std::fflush(stdout);
            }
        } else if (code == 5) {
            section = 1;
        } else if (code == 4) {
            section = 2;
        } else if (code == 6) {
            section = 4;
        }
        // The reason is added only where an error code is known; otherwise the name stands alone.
        sections[section].entries +=
            QStringLiteral("<br/> - ") + (refused != 0 ? VX_FileFailureText(name, VX_ReadErrorText(refused)) : name);
        ++sections[section].count;
    }
    // Runs once after all files, so that tags of the new presets appear in the search box.
    FillFilterTagComboBoxFromPresets();

    QString report;
    for (int i = 0; i < 5; ++i) {
        if (sections[i].count == 0)
            continue;
        report += sections[i].openTag + sections[i].heading + sections[i].entries + QStringLiteral("</font>");
        // The blank line is added only if a later section has entries: with sections 0 and 3
        // filled, one follows section 0 and none section 3.
        for (int later = i + 1; later < 5; ++later)
            if (sections[later].count > 0) {
                report += QStringLiteral("<br/><br/>");
                break;
            }
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), report, QString(), tr("Ok"));
    box.exec();
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    HDRPresetGroupBox* selectedTile = nullptr;
    // Nothing is exported without a highlighted tile; if several are highlighted, the last one is
    // taken.
    for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            selectedTile = tile;
    if (!selectedTile)
        return;
    CPostProcessing* preset = selectedTile->m_pPostProcessing;
    QString suggestion = preset->GetDisplayNameWithCategory();
    if (suggestion.isEmpty())
        suggestion = tr("MyPreset");
    const QString filter = QStringLiteral("ini (*.ini)");
    QString selected = filter;
    // Without a remembered folder the name alone, not one at the file system's root.
    const QString folder = PresetDialogFolder();
    const QString proposed = folder.isEmpty() ? suggestion : folder + QStringLiteral("/") + suggestion;
    const QString path = HDRFileDialogs::GetSaveFileName(this, tr("Preset exportieren"), proposed, filter, &selected);
    if (path.isEmpty())
        return;
    // Counted once a path is chosen, before the write, so an export that fails is included.
    HDRPresetGroupBox::CountUsage("m_iPresetsExported");
    // A false result is the only sign of a failed write, and the user is then told the path.
    if (!preset->ToSettings(path, true))
        HDRPresetGroupBox::ReportFileFailure(this, tr("Preset exportieren"), path);
}
