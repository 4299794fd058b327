// The files of the history folder: entry and thumbnail names, the thumbnail
// size, the scan of the existing entries and the checked writes.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace HDRHistory
{
// The highest entry number the names hold (eighteen digits): a stored index
// beyond it, below 0 or no number at all is no count to go on from.
constexpr qint64 kMaximumIndex = 999999999999999999;
// The most one pass over the history reads, as a whole: entry files examined
// and the bytes of those it reads. The clean-up keeps 350 valid entries of at
// most 30 picture paths each (some 127 KB even with the longest paths, 44 MB
// together); the entries of moved or deleted pictures stay and accumulate by
// the tens of thousands, a few hundred bytes each. The newest entries are
// examined first, so only the oldest ones of a history beyond that are left.
constexpr qsizetype kPassEntries = 50000;
constexpr qint64 kPassBytes = qint64(64) << 20;

// "hist_%09d.ini" and "image_%09d.pn8" of an entry number.
QString EntryFileName(qint64 number);
QString ThumbnailRequestName(qint64 number);
// The stored thumbnail of an entry path: in the file name only, a leading "hist" becomes
// "image" and the extension ".ini" becomes ".png" (any letter case).
QString ThumbnailPath(const QString& entryPath);
// About 50000 pixels with the picture's aspect ratio; empty for an empty picture.
QSize ThumbnailSize(int width, int height);
// The numbers of the entry files that exist in `folder`, from 1 to `last`, ascending.
// Walks the folder: the running number may be far larger than the number of files.
std::vector<qint64> EntryNumbers(const QString& folder, qint64 last);
// The entries of `folder` (1 to `last`) one pass reads, ascending: from the
// newest down, at most `maxEntries` files are examined, and a file is read
// only when it fits the bytes left of `maxBytes` (a file that is no entry
// the program could have written is not read and takes none). Whether the
// bounds left any out is logged once a run for each folder.
struct SPass {
    std::vector<qint64> numbers;
    bool cut = false;
};
SPass EntriesToRead(const QString& folder, qint64 last, qsizetype maxEntries = kPassEntries,
                    qint64 maxBytes = kPassBytes);
// What the history browser shows of an entry, from one read of its file;
// missing keys and text that is no number read as the defaults of the accessors.
struct SEntry {
    bool isProject = false;
    QString projectPath;
    QString date, time;
    int julianDay = 134217727;
    int productFamily = -1;
    int images = 1;
    QStringList filePaths;
    QString cameraData;
    int width = -1;
    int height = -1;
};
SEntry ReadEntry(const QString& path);
// Writes the keys, in order, as an INI file under a temporary name and renames
// it over `path`; false (and `path` untouched) when any step failed, with the
// file and the reason in `failed`.
bool WriteIni(const QString& path, const std::vector<std::pair<QString, QVariant>>& values, QString* failed = nullptr);
// Observes the fractions the list builder reports (tests); empty: none.
using ProgressObserver = std::function<void(float fraction)>;
void SetProgressObserver(ProgressObserver observer);
void ReportProgress(float fraction);
} // namespace HDRHistory
