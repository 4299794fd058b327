// Importing and removing add-on packages, and the report of installed
// add-ons. Files only: the running program's add-on table is not touched;
// the change takes effect at the next start.
#pragma once

#include "addontable.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace Addons
{
// The identification number every package made for this program carries as "Addon/hash".
constexpr int kAddonIdentification = 1330795852;

struct SImportResult {
    enum EOutcome {
        eImported,
        eIncompatible, // family or identification number
        eNeedsVersion, // made for a newer program
        eBadFolderKey, // a payload folder or file key is not a plain name
        eFailed,       // a copy or the list file could not be written; nothing installed changed
    };
    EOutcome outcome = eFailed;
    sAddon addon;          // the package as read
    QString packageName;   // file name of the package
    QString detail;        // what failed, for the log and the message
    QStringList installed; // the list entries, in list order
};

// `userFolder` ends in "/". Copies the package and its payload into the
// add-on folders (through temporary names, replacing installed files only
// when every copy succeeded) and writes the installed list.
SImportResult Import(QString packagePath, const QString& userFolder);

// At start, before the add-on files are checked: an import stopped after
// its new set was complete is finished (the staged files renamed in), one
// stopped earlier is thrown away, so the add-on is the whole old or the
// whole new one. Returns how many imports were finished.
int FinishImports(const QString& userFolder, std::ostream& log);

struct SRemoveResult {
    bool listFound = false; // the list file was there with at least one entry
    QStringList deleted;
    QStringList refused; // entries outside the add-on folders or not files
};

// Deletes the files the package's installed list marks for removal (only
// inside the add-on folders) and the list itself.
SRemoveResult Remove(const QString& packageName, const QString& userFolder);

// Package copies in the add-on folder ("*.oraddon", name order).
QStringList InstalledPackages(const QString& userFolder);

// The HTML report of the information command; the plain sentence when
// nothing is installed and nothing changed in this run.
QString InfoReport(const AddonTable& table, const QStringList& imported, const QStringList& removed,
                   const QString& displayName);
} // namespace Addons
