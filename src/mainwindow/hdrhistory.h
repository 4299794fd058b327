// The files of the history folder: entry and thumbnail names, the thumbnail
// size, the scan of the existing entries and the checked writes.
#pragma once

#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace HDRHistory
{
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
// Writes the keys, in order, as an INI file under a temporary name and renames
// it over `path`; false (and `path` untouched) when any step failed.
bool WriteIni(const QString& path, const std::vector<std::pair<QString, QVariant>>& values);
// Observes the fractions the list builder reports (tests); empty: none.
using ProgressObserver = std::function<void(float fraction)>;
void SetProgressObserver(ProgressObserver observer);
void ReportProgress(float fraction);
} // namespace HDRHistory
