#include "addonimport.h"
#include "logcategories.h"
#include "texturefiles.h"
#include "texturelibrary.h"

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <functional>
#include <iostream>
#include <utility>
#include <vector>

namespace
{
const QString kAddons = QStringLiteral("Addons/");
const QString kStaging = QStringLiteral(".zo-import");
// The installed list while it is written, before it marks the staged set complete.
const QString kPart = QStringLiteral(".part");

// Not named tr(): the message scanner would file its texts under the wrong context.
QString mainText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// A folder or file key must name one entry: no separator, not "." or "..".
bool plainName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(QChar(0));
}

QString canonicalFolder(const QString& folder)
{
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() || !QFileInfo(c).isDir() ? QString() : c;
}

struct SCopy {
    QString source;
    QString destination;
    qint64 bound; // the most the program writes or reads in a file of that kind
};

// Copies `source` to `temp`, a name made anew, only when it is a regular
// file of at most `bound` bytes: a FIFO would block the copy for ever and a
// sparse file of gigabytes would be copied whole. Every kind is a few MiB at
// most, so the file is read whole.
bool copyWithin(const QString& source, const QString& temp, qint64 bound, EReadCheck* check)
{
    QByteArray data;
    if (!VX_ReadWholeFile(source, bound, &data, check))
        return false;
    // Under the staging name only once its bytes are on the disk.
    QString why;
    if (CSafeFile::WriteWhole(temp, data, &why))
        return true;
    zoWarning(lcAddons).noquote().nospace() << "AddonImport: " << temp << " (" << why << ")";
    return false;
}
} // namespace

namespace Addons
{
SImportResult Import(QString packagePath, const QString& userFolder)
{
    SImportResult result;
    packagePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    LoadToStructure(packagePath, &result.addon);
    const sAddon& addon = result.addon;
    if (addon.iFamily != kProgramFamily || addon.iHash != kAddonIdentification) {
        result.outcome = SImportResult::eIncompatible;
        return result;
    }
    if (!IsCompatible(addon)) {
        result.outcome = SImportResult::eNeedsVersion;
        return result;
    }
    for (const QString& key : {addon.strXml, addon.strXmlName, addon.strSettings, addon.strTextures}) {
        if (!plainName(key)) {
            result.outcome = SImportResult::eBadFolderKey;
            result.detail = key;
            return result;
        }
    }

    const int cut = packagePath.lastIndexOf(QLatin1Char('/'));
    const QString p = packagePath.left(cut + 1);
    const QString f = packagePath.mid(cut + 1);
    result.packageName = f;
    const QString a = userFolder + kAddons;
    const QString x = a + QStringLiteral("xml/");
    const QString s = a + QStringLiteral("settings/");
    const QString t = a + QStringLiteral("textures/");

    // The copies: package, operator description, presets, textures. An empty
    // payload key copies nothing (the package root is no payload folder).
    const qint64 addonBound = VX_ReadBound(EReadKind::AddOn);
    std::vector<SCopy> copies;
    copies.push_back({packagePath, a + f, addonBound});
    result.installed << a + f;
    const QString description = addon.strXmlName.isEmpty() || addon.strXml.isEmpty()
                                    ? QString()
                                    : p + addon.strXml + QLatin1Char('/') + addon.strXmlName;
    if (!description.isEmpty())
        copies.push_back({description, x + addon.strXmlName, addonBound});
    result.installed << x + addon.strXmlName;
    const auto fail = [&](const QString& what, const std::vector<QString>& staged) {
        for (const QString& temp : staged)
            QFile::remove(temp);
        result.outcome = SImportResult::eFailed;
        result.detail = what;
        zoWarning(lcAddons).noquote().nospace() << "AddonImport: " << what << " - nothing installed";
        return result;
    };

    // The payload is copied whole or not at all: a folder beyond what an
    // add-on brings is refused before anything is written.
    const auto payload = [&](const QString& key, const QString& pattern, CWalkBudget budget, qint64 fileBound,
                             QStringList* names) {
        const QString folder = p + key;
        *names = key.isEmpty() ? QStringList() : FilesIn(folder, {pattern}, budget, nullptr, fileBound);
        if (budget.exceeded())
            zoWarning(lcAddons).noquote().nospace() << "AddonImport: " << budget.exceededText(folder);
        return !budget.exceeded();
    };
    const int c0 = int(result.installed.size());
    QStringList presets;
    if (!payload(addon.strSettings, QStringLiteral("*.ini"), CWalkBudget(EWalkKind::Presets),
                 VX_ReadBound(EReadKind::Preset), &presets))
        return fail(p + addon.strSettings, {});
    for (const QString& name : presets) {
        copies.push_back({p + addon.strSettings + QLatin1Char('/') + name, s + name, VX_ReadBound(EReadKind::Preset)});
        result.installed << s + name;
    }
    const int c1 = int(result.installed.size());
    QStringList textures;
    if (!payload(addon.strTextures, QStringLiteral("*.dat"), CWalkBudget(TextureLibrary::PayloadBound()),
                 TextureFiles::kMaxRawBytes, &textures))
        return fail(p + addon.strTextures, {});
    for (const QString& name : textures) {
        copies.push_back({p + addon.strTextures + QLatin1Char('/') + name, t + name, TextureFiles::kMaxRawBytes});
        result.installed << t + name;
    }

    for (const QString& folder : {a, x, s, t})
        if (!QDir().mkpath(folder))
            return fail(folder, {});
    // The add-on folders must be real folders inside the add-on folder: a
    // link planted there never sends a copy elsewhere.
    const QString canonicalA = canonicalFolder(a);
    for (const QString& sub : {QStringLiteral("xml"), QStringLiteral("settings"), QStringLiteral("textures")})
        if (canonicalA.isEmpty() || canonicalFolder(a + sub) != canonicalA + QLatin1Char('/') + sub)
            return fail(a + sub, {});
    // Only the program's own files are replaced: a FIFO, device or folder
    // under an installed name stays as it is.
    const auto notOwnFile = [&](const QString& target, const std::vector<QString>& staged) {
        zoWarning(lcAddons).noquote().nospace() << "AddonImport: " << target << " is not a regular file";
        return fail(target, staged);
    };
    const QString list = ListFileOf(a, f);
    if (!VX_IsRegularFileOrMissing(list))
        return notOwnFile(list, {});

    // The new set is written beside the installed one: every copy under a
    // staging name, then the new installed list, which is renamed into its
    // staging name last and so marks the set complete. Only renames follow;
    // a start after a kill finishes them or, without that mark, throws the
    // staged files away (FinishImports), so it finds the whole old or the
    // whole new add-on.
    std::vector<QString> staged;
    std::vector<std::pair<QString, QString>> renames;
    for (const SCopy& c : copies) {
        const QFileInfo source(c.source);
        if (!source.isFile())
            continue;
        const QFileInfo destination(c.destination);
        if (destination.exists() && source.canonicalFilePath() == destination.canonicalFilePath())
            continue; // the package already lies in the add-on folder: it is its own copy
        if (!VX_IsRegularFileOrMissing(c.destination))
            return notOwnFile(c.destination, staged);
        const QString temp = c.destination + kStaging;
        QFile::remove(temp);
        EReadCheck check = EReadCheck::Fits;
        if (!copyWithin(c.source, temp, c.bound, &check)) {
            if (check != EReadCheck::Fits)
                zoWarning(lcAddons).noquote().nospace()
                    << "AddonImport: " << VX_ReadRefusalText(c.source, check, c.bound);
            QFile::remove(temp);
            return fail(c.source, staged);
        }
        staged.push_back(temp);
        renames.emplace_back(temp, c.destination);
    }
    const auto stagedSize = [&renames](const QString& name) {
        for (const auto& [temp, destination] : renames)
            if (destination == name)
                return RecordedSize(temp);
        return RecordedSize(name);
    };

    const QString listStaged = list + kStaging;
    if (!VX_IsRegularFileOrMissing(listStaged))
        return notOwnFile(listStaged, staged);
    {
        // The list takes its staging name only once its bytes are on the disk.
        CSafeIniFile ini(listStaged, EReadKind::AddOn);
        ini->setValue(QStringLiteral("Amount"), int(result.installed.size()));
        for (int i = 0; i < int(result.installed.size()); ++i) {
            const QString& name = result.installed[i];
            ini->setValue(QStringLiteral("name%1").arg(i), name);
            ini->setValue(QStringLiteral("size%1").arg(i), stagedSize(name));
            ini->setValue(QStringLiteral("remove%1").arg(i), i <= 1);
            ini->setValue(QStringLiteral("checksize%1").arg(i), i < c0 || i >= c1);
        }
        // The staged copies are in their folders before the list marks the set complete.
        for (const QString& folder : {a, x, s, t})
            CSafeFile::SyncFolder(folder);
        if (!ini.commit()) {
            zoWarning(lcAddons).noquote().nospace() << "AddonImport: " << ini.failureText();
            return fail(list, staged);
        }
    }

    // From here on the new set is complete: a rename that fails is finished at the next start.
    for (const auto& [temp, destination] : renames)
        if (!CSafeFile::Rename(temp, destination)) {
            result.detail = destination;
            zoDebug(lcAddons).noquote().nospace() << "AddonImport: " << destination << " - finished at the next start";
            return result;
        }
    if (!CSafeFile::Rename(listStaged, list)) {
        result.detail = list;
        zoDebug(lcAddons).noquote().nospace() << "AddonImport: " << list << " - finished at the next start";
        return result;
    }
    CSafeFile::SyncFolder(a);
    result.outcome = SImportResult::eImported;
    return result;
}

namespace
{
// Why the staged list `listStaged` is not what Import writes there for the
// installed list `list`; empty when it is. Import writes a regular file that
// parses, lists its package (in the add-on folder, of this list) first and
// its operator description second, gives every entry all its keys, and
// stages copies only in the add-on folders, of the sizes it records.
QString strayReason(const QString& listStaged, const QString& list, const QStringList& folders,
                    const std::function<bool(const QString&)>& stagedFile)
{
    const QFileInfo info(listStaged);
    if (info.isSymLink())
        return QStringLiteral("a link");
    const EReadCheck check = VX_CheckReadable(listStaged, EReadKind::AddOn);
    if (check != EReadCheck::Fits)
        return VX_ReadRefusalText(listStaged, check, VX_ReadBound(EReadKind::AddOn));
    if (!stagedFile(listStaged))
        return QStringLiteral("outside the add-on folder");
    const CIniFile ini(listStaged, EReadKind::AddOn);
    if (ini.refused() || ini.status() != QSettings::NoError)
        return QStringLiteral("does not parse");
    bool numeric = false;
    const int amount = ini->value(QStringLiteral("Amount")).toInt(&numeric);
    if (!numeric || amount < 2 || ListEntryCount(*ini) != amount)
        return QStringLiteral("not a complete list");
    // The folder an entry lies in; an entry ending in "/" names the folder itself.
    const auto folderOf = [](const QString& entry) {
        return canonicalFolder(entry.endsWith(QLatin1Char('/')) ? entry.chopped(1) : QFileInfo(entry).absolutePath());
    };
    const QString package = ini->value(QStringLiteral("name0")).toString();
    const QString packageName = QFileInfo(package).fileName();
    if (packageName.isEmpty() || folderOf(package) != folders.value(0) ||
        ListFileOf(QString(), packageName) != QFileInfo(list).fileName())
        return QStringLiteral("its first entry is not its package");
    if (folderOf(ini->value(QStringLiteral("name1")).toString()) != folders.value(0) + QStringLiteral("/xml"))
        return QStringLiteral("its second entry is no operator description");
    for (int j = 0; j < amount; ++j) {
        const QString entry = ini->value(QStringLiteral("name%1").arg(j)).toString();
        if (entry.isEmpty() || !folders.contains(folderOf(entry)))
            return QStringLiteral("entry %1 lies outside the add-on folders").arg(j);
        const QString staged = entry + kStaging;
        const QFileInfo stagedInfo(staged);
        if (!stagedInfo.exists() && !stagedInfo.isSymLink())
            continue; // renamed in already, or never copied
        if (!stagedFile(staged) || !VX_IsRegularFileOrMissing(entry))
            return QStringLiteral("entry %1 is no staged copy").arg(j);
        const QString sizeKey = QStringLiteral("size%1").arg(j);
        if (ini->value(QStringLiteral("checksize%1").arg(j)).toBool() && ini->contains(sizeKey) &&
            ini->value(sizeKey).toInt() != RecordedSize(staged))
            return QStringLiteral("entry %1 is not of its recorded size").arg(j);
    }
    if (!VX_IsRegularFileOrMissing(list))
        return list + QStringLiteral(" is not a regular file");
    return QString();
}
} // namespace

int FinishImports(const QString& userFolder, std::ostream& log)
{
    const QString a = userFolder + kAddons;
    const QString canonicalA = canonicalFolder(a);
    if (canonicalA.isEmpty())
        return 0;
    QStringList folders{canonicalA};
    for (const QString& sub : {QStringLiteral("xml"), QStringLiteral("settings"), QStringLiteral("textures")})
        if (canonicalFolder(a + sub) == canonicalA + QLatin1Char('/') + sub)
            folders << canonicalA + QLatin1Char('/') + sub;
    // A staged file is taken only as a plain file directly in an add-on folder.
    const std::function<bool(const QString&)> stagedFile = [&folders](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && !info.isSymLink() &&
               folders.contains(QFileInfo(info.absolutePath()).canonicalFilePath());
    };

    int finished = 0;
    // Only a staged list that Import wrote is finished; anything else of
    // that name stays as it is, and so do the installed files.
    QStringList strays;
    // The add-on folders are walked within one bound; the staged lists are read whole.
    CWalkBudget budget(EWalkKind::AddOns);
    const QStringList lists =
        FilesIn(a, {QStringLiteral("*.ini") + kStaging}, budget, &log, VX_ReadBound(EReadKind::AddOn),
                QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // Beyond the bound a complete staged set may lie unlisted: nothing staged is thrown away then.
    const bool listsWhole = !budget.exceeded();
    for (const QString& name : lists) {
        const QString listStaged = a + name;
        const QString list = listStaged.chopped(kStaging.size());
        const QString why = strayReason(listStaged, list, folders, stagedFile);
        if (!why.isEmpty()) {
            strays << name;
            log << " Stray Addon import list left as it is: " << listStaged.toStdString() << " (" << why.toStdString()
                << ")" << std::endl;
            continue;
        }
        {
            const CIniFile ini(listStaged, EReadKind::AddOn);
            const int n = ListEntryCount(*ini);
            for (int j = 0; j < n; ++j) {
                const QString entry = ini->value(QStringLiteral("name%1").arg(j)).toString();
                if (!entry.isEmpty() && stagedFile(entry + kStaging) && !CSafeFile::Rename(entry + kStaging, entry))
                    log << " Addon import not finished: " << entry.toStdString() << std::endl;
            }
        }
        if (CSafeFile::Rename(listStaged, list)) {
            ++finished;
            log << " Addon import finished: " << list.toStdString() << std::endl;
        }
    }
    // What is left staged belongs to imports that never completed their set.
    for (const QString& folder : listsWhole ? folders : QStringList())
        for (const QString& name :
             FilesIn(folder, {QStringLiteral("*") + kStaging, QStringLiteral("*") + kStaging + kPart}, budget, &log)) {
            if (folder == canonicalA && strays.contains(name))
                continue;
            log << " Removing unfinished Addon import: " << (folder + QLatin1Char('/') + name).toStdString()
                << std::endl;
            QFile::remove(folder + QLatin1Char('/') + name);
        }
    return finished;
}

SRemoveResult Remove(const QString& packageName, const QString& userFolder)
{
    SRemoveResult result;
    const QString a = userFolder + kAddons;
    QString name = packageName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const QString list = ListFileOf(a, name);
    if (!QFileInfo(list).isFile())
        return result;
    // A list that is too long or no regular file counts as missing: nothing is removed.
    const CIniFile file(list, EReadKind::AddOn);
    const QSettings& ini = *file;
    if (!ini.contains(QStringLiteral("Amount")) || ini.value(QStringLiteral("Amount")).toInt() < 1)
        return result;
    result.listFound = true;
    const QString canonicalA = canonicalFolder(a);
    QStringList allowed;
    if (!canonicalA.isEmpty())
        allowed << canonicalA << canonicalA + QStringLiteral("/xml") << canonicalA + QStringLiteral("/settings")
                << canonicalA + QStringLiteral("/textures");
    const int n = ListEntryCount(ini);
    for (int j = 0; j < n; ++j) {
        const QString removeKey = QStringLiteral("remove%1").arg(j);
        if (!ini.contains(removeKey) || !ini.value(removeKey).toBool())
            continue;
        const QString entry = ini.value(QStringLiteral("name%1").arg(j)).toString();
        if (entry.isEmpty())
            continue;
        bool inside = false;
        for (const QString& folder : allowed)
            inside = inside || LiesDirectlyIn(entry, folder);
        // Never a folder, never a file outside the add-on folders.
        if (!inside || !QFileInfo(entry).isFile() || QFileInfo(entry).isSymLink()) {
            result.refused << entry;
            zoWarning(lcAddons).noquote().nospace()
                << "AddonRemove: not removed (outside the add-on folders): " << entry;
            continue;
        }
        if (QFile::remove(entry))
            result.deleted << entry;
    }
    QFile::remove(list);
    return result;
}

QStringList InstalledPackages(const QString& userFolder)
{
    CWalkBudget budget(EWalkKind::AddOns);
    const QString folder = userFolder + kAddons;
    const QStringList packages = FilesIn(folder, {QStringLiteral("*") + QStringLiteral(".oraddon")}, budget, nullptr);
    if (budget.exceeded())
        zoWarning(lcAddons).noquote().nospace() << "Addons: " << budget.exceededText(folder);
    return packages;
}

QString InfoReport(const AddonTable& table, const QStringList& imported, const QStringList& removed,
                   const QString& displayName)
{
    bool any = false;
    for (const sAddon& addon : table)
        any = any || IsInstalled(addon);
    if (!any && imported.isEmpty() && removed.isEmpty())
        return mainText("Es konnten keine importierten Addons gefunden werden.");

    const QString green = QStringLiteral("<font color=\"#5fbf5f\">");
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    const QString yellow = QStringLiteral("<font color=\"#bfbf5f\">");
    const QString end = QStringLiteral("</font>");
    const QString gap = QStringLiteral("<br/><br/>");
    QString text;
    for (const sAddon& addon : table) {
        if (!IsInstalled(addon))
            continue;
        text += addon.bValid && addon.iStatus == 0 ? green : red;
        // Names come from package files: shown as text, never as markup.
        text += mainText("Addon") + QStringLiteral(" -> ") + addon.strName.toHtmlEscaped() + QStringLiteral(" - ");
        if (addon.iStatus == 1)
            text += QLatin1Char(' ') + mainText("deaktiviert") + QStringLiteral(" - ") + mainText("erfordert") +
                    QLatin1Char(' ') + displayName + QLatin1Char(' ') + QStringLiteral("V2.24.02872");
        else if (addon.iStatus == 2)
            text += QLatin1Char(' ') + mainText("deaktiviert") + QStringLiteral(" - ") +
                    mainText("veränderte Dateien wurden festgestellt.");
        else
            text += QLatin1Char(' ') + mainText("aktiv");
        text += end + gap;
    }
    if (!imported.isEmpty() || !removed.isEmpty()) {
        text += QStringLiteral("<br/>") + yellow + mainText("NEUSTART erforderlich") + end + gap;
        for (const QString& name : imported)
            text += green + name.toHtmlEscaped() + QStringLiteral(" - ") + mainText("Aktivierung") + end + gap;
        for (const QString& name : removed)
            text += red + name.toHtmlEscaped() + QStringLiteral(" - ") + mainText("Deaktivierung") + end + gap;
    }
    return text;
}
} // namespace Addons
