// The installed add-on table: one record per package copy in the per-user
// "Addons/" folder, filled once at start-up, and the start-up clean-up of
// payload files that no installed add-on lists any more.
#pragma once

#include "io/VX_boundedread.h"

#include <QString>
#include <QStringList>

class QSettings;

#include <array>
#include <ostream>

struct sAddon {
    bool bValid = false;
    QString strName;
    bool bTextures2D = false;
    bool bTextures3D = false;
    bool bTexturesAN = false;
    bool bTexturesLI = false;
    bool bTexturesNAT = false;
    bool bTexturesCD0 = false;
    bool bTexturesCD2 = false;
    QString strXmlName;
    QString strSettings;
    QString strTextures;
    QString strXml;
    QString strPresetPrefix;
    int iAddonVersion = -1;
    int iFamily = -1;
    int iMajorVersion = -1;
    int iMinorVersion = -1;
    int iBuildVersion = -1;
    int iHash = 0;
    // 0 accepted or not checked, 1 incompatible, 2 a size-checked file has changed.
    int iStatus = 0;
};

namespace Addons
{
constexpr int kMaxAddons = 128;
using AddonTable = std::array<sAddon, kMaxAddons>;

// Program family and version (2.24.2872) the add-ons are checked against.
constexpr int kProgramFamily = 10;
constexpr long long kProgramVersion = 22402872;

// Reset record, then every key of the package at `path` that it holds.
void LoadToStructure(const QString& path, sAddon* addon);
// Family 10 and a required version not above the program's own; the
// version number is formed in 64 bits, so huge parts cannot wrap around.
bool IsCompatible(const sAddon& addon);

// The installed-list file of a package: its name up to the last "." + ".ini".
QString ListFileOf(const QString& folder, const QString& packageName);
// Entries of an installed list that can have keys ("Amount" cut at the
// highest numbered key).
int ListEntryCount(const QSettings& ini);
// A file's size as the list records it (low 32 bits, signed; 0 unreadable).
int RecordedSize(const QString& path);
// True when `path` is a file that really lies in `canonicalFolder` (links
// resolved), so that no list entry or planted link leads outside it.
bool LiesDirectlyIn(const QString& path, const QString& canonicalFolder);
// The names of the entries directly in `folder` that match one of `patterns`
// and are of a kind `filters` asks for, in plain character order. The walk
// takes from `budget`: the add-on folders, and an add-on package's payload,
// are bounded as a whole (VX_ListFolder). The walk that reaches the bound
// says so in `log`, naming its folder.
QStringList FilesIn(const QString& folder, const QStringList& patterns, CWalkBudget& budget, std::ostream* log,
                    qint64 fileBound = -1, QDir::Filters filters = QDir::Files);
// A slot that either commands of removal and information count as installed.
inline bool IsInstalled(const sAddon& addon) { return addon.bValid || addon.iStatus != 0; }

// `userFolder` ends in "/"; the add-on folders lie in its "Addons/".
void CleanupFiles(const QString& userFolder, std::ostream& log);
void LoadAllInformation(const QString& userFolder, AddonTable& table, std::ostream& log);
} // namespace Addons
