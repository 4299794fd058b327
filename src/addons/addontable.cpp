#include "addontable.h"

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <string>

namespace
{
const QString kAddonsFolder = QStringLiteral("Addons/");
const std::string kRuleLine(61, '_');

std::string text(const QString& s) { return s.toStdString(); }

QString readString(const QSettings& ini, const QString& key)
{
    const QVariant v = ini.value(key);
    // The settings format turns unquoted commas into lists; keep the text whole.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

// Empty, "0" and "false" in any case are false, any other text true.
bool readBool(const QSettings& ini, const QString& key)
{
    const QString s = readString(ini, key).trimmed().toLower();
    return !(s.isEmpty() || s == QStringLiteral("0") || s == QStringLiteral("false"));
}

// Decimal text; anything else (or out of range) reads as 0.
int readInt(const QSettings& ini, const QString& key)
{
    bool ok = false;
    const int v = readString(ini, key).trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

namespace Addons
{
// An installed list names its entries 0 .. "Amount" - 1; entries past the
// highest numbered key have no keys at all, so a huge "Amount" is cut there.
int ListEntryCount(const QSettings& ini)
{
    const int amount = readInt(ini, QStringLiteral("Amount"));
    if (amount <= 0)
        return 0;
    static const QRegularExpression numbered(QStringLiteral("^(?:name|size|remove|checksize)(\\d{1,9})$"));
    int highest = -1;
    for (const QString& key : ini.childKeys()) {
        const QRegularExpressionMatch m = numbered.match(key);
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toInt());
    }
    return std::min(amount, highest + 1);
}

QString ListFileOf(const QString& folder, const QString& packageName)
{
    const int dot = packageName.lastIndexOf(QLatin1Char('.'));
    return folder + (dot >= 0 ? packageName.left(dot) : packageName) + QStringLiteral(".ini");
}

// Size of a regular file as the import records it (low 32 bits, signed);
// 0 when it cannot be opened. Devices and pipes are never opened.
int RecordedSize(const QString& path)
{
    QFile f(path);
    if (!VX_OpenRegularFile(f))
        return 0;
    return int(static_cast<quint32>(quint64(f.size()) & 0xffffffffu));
}

// True when `path` really lies in `folder` (canonical), so that a link
// planted in an add-on folder never leads the clean-up elsewhere.
bool LiesDirectlyIn(const QString& path, const QString& canonicalFolder)
{
    if (canonicalFolder.isEmpty())
        return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && QFileInfo(canonical).absolutePath() == canonicalFolder;
}
} // namespace Addons

namespace
{
using Addons::FilesIn;
using Addons::LiesDirectlyIn;
using Addons::ListEntryCount;
using Addons::ListFileOf;
using Addons::RecordedSize;

// Whether `folder` holds a file of a name with a dot; one too large to tell holds some.
bool holdsFiles(const QString& folder)
{
    CWalkBudget budget(EWalkKind::AddOns);
    return !FilesIn(folder, {QStringLiteral("*.*")}, budget, nullptr).isEmpty() || budget.exceeded();
}

void logExceeded(std::ostream& log, const CWalkBudget& budget, const QString& folder)
{
    log << " " << text(budget.exceededText(folder)) << std::endl;
}
} // namespace

namespace Addons
{
QStringList FilesIn(const QString& folder, const QStringList& patterns, CWalkBudget& budget, std::ostream* log,
                    qint64 fileBound, QDir::Filters filters)
{
    const bool before = budget.exceeded();
    QStringList names = VX_ListFolder(folder, patterns, filters, budget, fileBound);
    if (log && !before && budget.exceeded())
        logExceeded(*log, budget, folder);
    return names;
}

void LoadToStructure(const QString& path, sAddon* addon)
{
    if (!addon)
        return;
    *addon = sAddon{};
    if (!QFileInfo(path).isFile())
        return;
    const CIniFile file(path, EReadKind::AddOn);
    const QSettings& ini = *file;
    const auto str = [&ini](const char* key, QString& field) {
        if (ini.contains(QLatin1String(key)))
            field = readString(ini, QLatin1String(key));
    };
    const auto flag = [&ini](const char* key, bool& field) {
        if (ini.contains(QLatin1String(key)))
            field = readBool(ini, QLatin1String(key));
    };
    const auto num = [&ini](const char* key, int& field) {
        if (ini.contains(QLatin1String(key)))
            field = readInt(ini, QLatin1String(key));
    };
    str("Addon/name", addon->strName);
    flag("Addon/textures_2d", addon->bTextures2D);
    flag("Addon/textures_3d", addon->bTextures3D);
    flag("Addon/textures_an", addon->bTexturesAN);
    flag("Addon/textures_li", addon->bTexturesLI);
    flag("Addon/textures_nat", addon->bTexturesNAT);
    flag("Addon/textures_cd0", addon->bTexturesCD0);
    flag("Addon/textures_cd2", addon->bTexturesCD2);
    str("Addon/ppxml", addon->strXmlName);
    str("Addon/settings", addon->strSettings);
    str("Addon/textures", addon->strTextures);
    str("Addon/xml", addon->strXml);
    str("Addon/presets", addon->strPresetPrefix);
    num("Addon/addonversion", addon->iAddonVersion);
    num("Addon/family", addon->iFamily);
    num("Addon/majorversion", addon->iMajorVersion);
    num("Addon/minorversion", addon->iMinorVersion);
    num("Addon/buildversion", addon->iBuildVersion);
    num("Addon/hash", addon->iHash);
}

bool IsCompatible(const sAddon& addon)
{
    const long long version = (long long)addon.iMajorVersion * 10000000LL + (long long)addon.iMinorVersion * 100000LL +
                              (long long)addon.iBuildVersion;
    return addon.iFamily == kProgramFamily && version <= kProgramVersion;
}

void CleanupFiles(const QString& userFolder, std::ostream& log)
{
    const QString a = userFolder + kAddonsFolder;
    const QString t = a + QStringLiteral("textures/");
    const QString s = a + QStringLiteral("settings/");
    const QString x = a + QStringLiteral("xml/");

    // Every entry of a list's name, also one that is no regular file. The add-on
    // folders are walked within one bound; the lists are read whole.
    CWalkBudget budget(EWalkKind::AddOns);
    const qint64 listBound = VX_ReadBound(EReadKind::AddOn);
    const QStringList lists = FilesIn(a, {QStringLiteral("*.ini")}, budget, &log, listBound,
                                      QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    // A list beyond the bound may name any of the candidates: then none goes.
    const bool listsWhole = !budget.exceeded();
    QStringList candidates;
    for (const QString& folder : {t, s})
        for (const QString& name : FilesIn(folder, {QStringLiteral("*.*")}, budget, &log))
            candidates << folder + name;

    log << "Removing unused Addon files..." << std::endl;
    // A list that cannot be read may name any of the candidates: then none goes.
    bool unreadable = false;
    for (const QString& list : lists) {
        const CIniFile file(a + list, EReadKind::AddOn);
        if (file.refused()) {
            log << " No Addon file removed: " << text(VX_ReadRefusalText(file.path(), file.check(), file.bound()))
                << std::endl;
            unreadable = true;
            continue;
        }
        const QSettings& ini = *file;
        if (!ini.contains(QStringLiteral("Amount")))
            continue;
        const int n = ListEntryCount(ini);
        for (int j = 0; j < n && !candidates.isEmpty(); ++j) {
            QString name = readString(ini, QStringLiteral("name%1").arg(j));
            if (name.isEmpty())
                continue;
            candidates.removeAll(name);
            // A listed ".dat" texture keeps its ".jpg" and ".tif" namesakes.
            name.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(name);
            name.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(name);
        }
    }
    if (unreadable || !listsWhole)
        candidates.clear();

    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalT = canonicalA.isEmpty() ? QString() : canonicalA + QStringLiteral("/textures");
    const QString canonicalS = canonicalA.isEmpty() ? QString() : canonicalA + QStringLiteral("/settings");
    for (const QString& candidate : candidates) {
        const QString& folder = candidate.startsWith(t) ? canonicalT : canonicalS;
        if (!LiesDirectlyIn(candidate, folder)) {
            log << " Not removed (outside the add-on folders): " << text(candidate) << std::endl;
            continue;
        }
        log << " Removing: " << text(candidate) << std::endl;
        QFile::remove(candidate);
    }

    // Only empty folders can go: rmdir refuses any other.
    log << "Removing unused Addon directories..." << std::endl;
    for (const QString& folder : {t, s, x}) {
        if (!holdsFiles(folder)) {
            QDir().rmdir(folder);
            log << text(folder) << std::endl;
        }
    }
    if (!holdsFiles(a)) {
        QDir().rmdir(a);
        log << text(a) << std::endl;
    }
    log << kRuleLine << std::endl;
}

void LoadAllInformation(const QString& userFolder, AddonTable& table, std::ostream& log)
{
    const QString a = userFolder + kAddonsFolder;
    log << "Loading Addons..." << std::endl;
    for (sAddon& addon : table)
        addon = sAddon{};

    // The packages and their lists are read within one bound.
    CWalkBudget budget(EWalkKind::AddOns);
    const qint64 bound = VX_ReadBound(EReadKind::AddOn);
    const QStringList packages = FilesIn(a, {QStringLiteral("*") + QStringLiteral(".oraddon")}, budget, nullptr, bound);
    const int count = std::min<int>(kMaxAddons, int(packages.size()));
    for (int k = 0; k < count; ++k) {
        qint64 length = 0;
        const bool listFits = VX_CheckReadable(ListFileOf(a, packages[k]), bound, &length) == EReadCheck::Fits;
        if (budget.exceeded() || (listFits && !budget.takeBytes(quint64(length))))
            break;
        sAddon& addon = table[size_t(k)];
        LoadToStructure(a + packages[k], &addon);
        if (!IsCompatible(addon)) {
            addon.iStatus = 1;
        } else {
            // A list that is no regular file or too long counts as missing: a FIFO would block the start.
            const CIniFile file(ListFileOf(a, packages[k]), EReadKind::AddOn);
            const QSettings& ini = *file;
            if (ini.contains(QStringLiteral("Amount")) && readInt(ini, QStringLiteral("Amount")) >= 1) {
                addon.iStatus = 0;
                addon.bValid = true;
                const int n = ListEntryCount(ini);
                for (int j = 0; j < n; ++j) {
                    const QString checkKey = QStringLiteral("checksize%1").arg(j);
                    if (!ini.contains(checkKey) || !readBool(ini, checkKey))
                        continue;
                    const QString path = readString(ini, QStringLiteral("name%1").arg(j));
                    const QString sizeKey = QStringLiteral("size%1").arg(j);
                    // A checked entry without a recorded size cannot be
                    // vouched for: it counts as changed.
                    const bool hasSize = ini.contains(sizeKey);
                    const int recorded = hasSize ? readInt(ini, sizeKey) : -1;
                    const int actual = RecordedSize(path);
                    if (!hasSize || recorded != actual) {
                        addon.bValid = false;
                        addon.iStatus = 2;
                        log << " Addon File " << text(path) << " -> wrong size: " << recorded << "/" << actual
                            << std::endl;
                        break;
                    }
                }
            }
        }
        log << " Addon '" << text(addon.strName) << (addon.bValid ? "' accepted" : "' rejected") << std::endl;
    }
    if (budget.exceeded())
        logExceeded(log, budget, a);
    log << kRuleLine << std::endl;
}
} // namespace Addons
