// The history of opened series and saved projects: one small INI file per
// entry with a thumbnail beside it, the lists the history browser shows and
// the reopening of an entry.
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "enginemodes.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrhistory.h"
#include "hdrhistoryview.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "image/VX_zoom.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iostream>
#include <memory>
#include <new>

#include <unistd.h>

namespace
{
constexpr int kProductFamily = 10;
constexpr int kMaximumProjectEntries = 100;
constexpr int kMaximumSeriesEntries = 250;
constexpr unsigned int kHistoryCategory = 27;
constexpr int kThumbnailPixels = 50000;

const QString kIndexFile = QStringLiteral("index.ini");
// An entry holds the paths of a series' pictures; the index and the panorama
// settings a key or two.
constexpr EReadKind kEntryKind = EReadKind::Settings;

HDRHistory::ProgressObserver& progressObserver()
{
    static HDRHistory::ProgressObserver s_observer;
    return s_observer;
}

// A number read from an entry; text that is no number reads as the default.
int intValue(const QSettings& ini, const QString& key, int fallback)
{
    bool ok = false;
    const int value = ini.value(key).toInt(&ok);
    return ok ? value : fallback;
}

QString imagePathKey(int i) { return QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0')); }

// The stored count of an entry's pictures, as far as a series can hold them:
// a larger count names no more files, only empty places.
int pictureCount(const QSettings& ini)
{
    return std::clamp(intValue(ini, QStringLiteral("Images"), 0), 0, VX_MAX_EXPOSURES);
}

QStringList entryFilePaths(const QSettings& ini)
{
    QStringList paths;
    const int images = pictureCount(ini);
    for (int i = 0; i < images; ++i)
        paths << ini.value(imagePathKey(i)).toString();
    return paths;
}

// Whether an entry names what reopening it needs.
bool entryValid(const QSettings& ini)
{
    if (!ini.contains(QStringLiteral("IsProject")) || !ini.contains(QStringLiteral("ProductFamily")) ||
        intValue(ini, QStringLiteral("ProductFamily"), -1) != kProductFamily)
        return false;
    if (ini.value(QStringLiteral("IsProject")).toBool()) {
        if (!ini.contains(QStringLiteral("ProjectPath")))
            return false;
        const QString project = ini.value(QStringLiteral("ProjectPath")).toString();
        return !project.isEmpty() && QFileInfo::exists(project);
    }
    if (!ini.contains(QStringLiteral("Images")))
        return false;
    // Each picture needs a key of its own: a large count ends at the first key the file lacks.
    const int images = intValue(ini, QStringLiteral("Images"), 0);
    for (int i = 0; i < images; ++i) {
        const QString key = imagePathKey(i);
        if (!ini.contains(key))
            return false;
        const QString file = ini.value(key).toString();
        if (file.isEmpty() || !QFileInfo::exists(file))
            return false;
    }
    return true;
}

// The two lists of the valid entries, oldest first; each entry is read once.
void scanEntries(const HDRMainWindow& window, QStringList* projects, QStringList* series,
                 const std::function<void(qint64 number)>& examined = {})
{
    const QString folder = window.GetHistoryPath();
    for (const qint64 n : HDRHistory::EntriesToRead(folder, window.GetHistoryIndex()).numbers) {
        const QString path = folder + HDRHistory::EntryFileName(n);
        {
            const CIniFile file(path, kEntryKind);
            if (file.check() == EReadCheck::Fits && entryValid(*file)) {
                QStringList* list = file->value(QStringLiteral("IsProject"), false).toBool() ? projects : series;
                if (list)
                    *list << path;
            }
        }
        if (examined)
            examined(n);
    }
}

void logLine(const QString& text) { zoInfo(lcMainWindow).noquote().nospace() << text.toLocal8Bit().constData(); }

// A line said again on every pass or save is said once a run for each `key`.
void logLineOnce(const QString& key, const QString& text)
{
    static QSet<QString> s_said;
    if (s_said.contains(key))
        return;
    s_said.insert(key);
    logLine(text);
}

// The highest entry number in the folder, 0 without any.
qint64 highestEntry(const QString& folder)
{
    const std::vector<qint64> numbers = HDRHistory::EntryNumbers(folder, HDRHistory::kMaximumIndex);
    return numbers.empty() ? 0 : numbers.back();
}

void removeOldest(const QStringList& entries, int allowed)
{
    for (qsizetype i = 0; i < entries.size() - allowed; ++i) {
        const QString thumbnail = HDRHistory::ThumbnailPath(entries.at(i));
        logLine(QStringLiteral("Remove: ") + entries.at(i));
        logLine(QStringLiteral("Remove: ") + thumbnail);
        QFile::remove(entries.at(i));
        QFile::remove(thumbnail);
    }
}
} // namespace

// ---------------------------------------------------------------- file helpers

QString HDRHistory::EntryFileName(qint64 number)
{
    return QStringLiteral("hist_%1.ini").arg(number, 9, 10, QLatin1Char('0'));
}

QString HDRHistory::ThumbnailRequestName(qint64 number)
{
    return QStringLiteral("image_%1.pn8").arg(number, 9, 10, QLatin1Char('0'));
}

QString HDRHistory::ThumbnailPath(const QString& entryPath)
{
    // Only the file name: a folder named "hist..." somewhere in the path stays as it is.
    const qsizetype slash = entryPath.lastIndexOf(QLatin1Char('/'));
    QString name = entryPath.mid(slash + 1);
    if (name.startsWith(QStringLiteral("hist"), Qt::CaseInsensitive))
        name.replace(0, 4, QStringLiteral("image"));
    if (name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        name.replace(name.size() - 4, 4, QStringLiteral(".png"));
    return entryPath.left(slash + 1) + name;
}

QSize HDRHistory::ThumbnailSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const float scale = std::sqrt(float(width) * float(height) / float(kThumbnailPixels));
    return {int(float(width) / scale), int(float(height) / scale)};
}

std::vector<qint64> HDRHistory::EntryNumbers(const QString& folder, qint64 last)
{
    static const QRegularExpression kName(QStringLiteral("^hist_([0-9]{9,18})\\.ini$"));
    std::vector<qint64> numbers;
    const QStringList names = QDir(folder).entryList({QStringLiteral("hist_*.ini")}, QDir::Files);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = kName.match(name);
        bool ok = false;
        const qint64 n = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
        // Only the canonical name of a number counts, so no entry is seen twice.
        if (ok && n >= 1 && n <= last && name == EntryFileName(n))
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

HDRHistory::SPass HDRHistory::EntriesToRead(const QString& folder, qint64 last, qsizetype maxEntries, qint64 maxBytes)
{
    SPass pass;
    const std::vector<qint64> all = EntryNumbers(folder, last);
    const qint64 fileBound = VX_ReadBound(kEntryKind);
    qint64 bytes = 0;
    qsizetype examined = 0;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (examined >= maxEntries) {
            pass.cut = true;
            break;
        }
        ++examined;
        qint64 length = 0;
        // Only a regular file within an entry's bound is read; anything else is refused unread.
        if (VX_CheckReadable(folder + EntryFileName(*it), fileBound, &length) == EReadCheck::Fits) {
            if (length > maxBytes - bytes) {
                pass.cut = true;
                continue;
            }
            bytes += length;
        }
        pass.numbers.push_back(*it);
    }
    std::reverse(pass.numbers.begin(), pass.numbers.end());
    if (pass.cut)
        logLineOnce(QStringLiteral("pass ") + folder,
                    QStringLiteral("History: %1 holds more than one pass reads (%2 entry files, %3 bytes); older "
                                   "entries were left unread")
                        .arg(folder)
                        .arg(maxEntries)
                        .arg(maxBytes));
    return pass;
}

HDRHistory::SEntry HDRHistory::ReadEntry(const QString& path)
{
    const CIniFile file(path, kEntryKind);
    const QSettings& ini = *file;
    SEntry entry;
    entry.isProject = ini.value(QStringLiteral("IsProject"), false).toBool();
    entry.projectPath = ini.value(QStringLiteral("ProjectPath")).toString();
    entry.date = ini.value(QStringLiteral("Date")).toString();
    entry.time = ini.value(QStringLiteral("Time")).toString();
    entry.julianDay = intValue(ini, QStringLiteral("NumberOfDay"), entry.julianDay);
    entry.productFamily = intValue(ini, QStringLiteral("ProductFamily"), entry.productFamily);
    entry.images = intValue(ini, QStringLiteral("Images"), entry.images);
    entry.filePaths = entryFilePaths(ini);
    entry.cameraData = ini.value(QStringLiteral("CameraData")).toString();
    entry.width = intValue(ini, QStringLiteral("Width"), entry.width);
    entry.height = intValue(ini, QStringLiteral("Height"), entry.height);
    return entry;
}

bool HDRHistory::WriteIni(const QString& path, const std::vector<std::pair<QString, QVariant>>& values, QString* failed)
{
    // Only what this function could have written there is replaced, and only
    // by a file whose bytes are on the disk. Its folders are the program's own
    // in the user folder, made whole here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    CSafeIniFile ini(path, kEntryKind);
    for (const auto& [key, value] : values)
        ini->setValue(key, value);
    if (!ini.commit()) {
        zoWarning(lcMainWindow).noquote().nospace() << "History: not written: " << ini.failureText();
        if (failed)
            *failed = ini.failureText();
        return false;
    }
    return true;
}

void HDRHistory::SetProgressObserver(ProgressObserver observer) { progressObserver() = std::move(observer); }

void HDRHistory::ReportProgress(float fraction)
{
    if (progressObserver())
        progressObserver()(fraction);
    HDRProgressThread::AddMessage(kHistoryCategory, fraction);
}

// ---------------------------------------------------------------- entries

QString HDRMainWindow::GetHistoryPath() const { return m_strUserFolder + QStringLiteral("History/"); }

qint64 HDRMainWindow::GetHistoryIndex() const
{
    const QString path = GetHistoryPath() + kIndexFile;
    const QVariant stored = CIniFile(path, kEntryKind)->value(QStringLiteral("Index"));
    if (!stored.isValid())
        return 0;
    bool ok = false;
    const qint64 index = stored.toLongLong(&ok);
    if (ok && index >= 0 && index <= HDRHistory::kMaximumIndex)
        return index;
    // Below 0, beyond what the names hold or no number: the numbering goes on
    // after the highest entry there is, so no entry is hidden from the scan
    // or written over.
    const qint64 highest = highestEntry(GetHistoryPath());
    logLineOnce(QStringLiteral("index ") + path,
                QStringLiteral("History: the index %1 in %2 is no entry number; the numbering goes on after entry %3")
                    .arg(stored.toString(), path)
                    .arg(highest));
    return highest;
}

bool HDRMainWindow::SetHistoryIndex(qint64 index, QString* failed)
{
    if (index < 0 || index > HDRHistory::kMaximumIndex) {
        logLine(QStringLiteral("History: %1 is no entry number; %2 is not written")
                    .arg(index)
                    .arg(GetHistoryPath() + kIndexFile));
        return false;
    }
    if (HDRHistory::WriteIni(GetHistoryPath() + kIndexFile, {{QStringLiteral("Index"), index}}, failed))
        return true;
    logLine(QStringLiteral("History: could not write ") + GetHistoryPath() + kIndexFile);
    return false;
}

void HDRMainWindow::TellHistoryNotWritten(const QStringList& failures, bool pictureOnly)
{
    if (failures.isEmpty())
        return;
    const QString text = pictureOnly ? tr("Das Vorschaubild des Eintrags im Verlauf konnte nicht gespeichert werden; "
                                          "der Eintrag bleibt ohne Bild:")
                                     : tr("Der Eintrag im Verlauf konnte nicht gespeichert werden:");
    // Inside an operation its progress window carries the messages.
    if (HDRProgressThread::s_pInstance) {
        for (const QString& failure : failures)
            HDRProgressThread::AddMessage(0, text + QLatin1Char(' ') + failure, 2);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                      text + QLatin1Char('\n') + failures.join(QLatin1Char('\n')), QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
}

void HDRMainWindow::HistoryCreateEntry(bool isProject)
{
    if (VX_UI_GetIsBatchMode() != 0 || VX_UI_GetCreateHistoryMode() != 1)
        return;
    const QString folder = GetHistoryPath();
    if (!QDir().mkpath(folder))
        return;
    qint64 last = GetHistoryIndex();
    // At the top of the numbers: they go on after the highest entry there is,
    // unless that entry bears the top number itself.
    if (last >= HDRHistory::kMaximumIndex)
        last = highestEntry(folder);
    if (last >= HDRHistory::kMaximumIndex) {
        logLineOnce(QStringLiteral("used up ") + folder,
                    QStringLiteral("History: the entry numbers of %1 are used up; no entry is recorded").arg(folder));
        return;
    }
    const qint64 n = last + 1;
    // The files that could not be written, each with its reason: told once the entry is done.
    QStringList failures;
    QString failed;
    if (!SetHistoryIndex(n, &failed) && !failed.isEmpty())
        failures << failed;
    // Only the number just written back may name the entry, or a failed index
    // write would let the next entry overwrite this one.
    if (GetHistoryIndex() != n) {
        TellHistoryNotWritten(failures);
        return;
    }

    std::vector<std::pair<QString, QVariant>> values;
    values.emplace_back(QStringLiteral("IsProject"), isProject);
    if (isProject)
        values.emplace_back(QStringLiteral("ProjectPath"), m_strProjectPath);
    const QDate today = QDate::currentDate();
    values.emplace_back(QStringLiteral("Date"), QLocale::system().toString(today, QLocale::LongFormat));
    values.emplace_back(QStringLiteral("Time"), QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
    values.emplace_back(QStringLiteral("NumberOfDay"), today.toJulianDay());
    values.emplace_back(QStringLiteral("ProductFamily"), kProductFamily);

    CExposureSeries* series = m_pExposureSeries;
    if (series) {
        int images = 0;
        for (CExposure* exposure : series->m_vecExposures)
            if (exposure && !exposure->m_bSynthetic)
                values.emplace_back(imagePathKey(images++), exposure->m_strFilePath);
        values.emplace_back(QStringLiteral("Images"), images);
        if (CExposure* master = series->m_pMaster) {
            QString camera = series->GetProfileName(false);
            if (camera.isEmpty())
                camera = QStringLiteral("Unknown");
            values.emplace_back(QStringLiteral("CameraData"), camera);
            values.emplace_back(QStringLiteral("Width"), unsigned(std::max(master->m_iWidth, 0)));
            values.emplace_back(QStringLiteral("Height"), unsigned(std::max(master->m_iHeight, 0)));
        }
    }
    const QString entry = folder + HDRHistory::EntryFileName(n);
    if (!HDRHistory::WriteIni(entry, values, &failed)) {
        logLine(QStringLiteral("History: could not write ") + entry);
        failures << failed;
    }
    const bool entryWritten = failures.isEmpty();

    if (series) {
        int w = 0, h = 0;
        unsigned short* result = GetActualResultBuffer(&w, &h);
        const QSize size = HDRHistory::ThumbnailSize(w, h);
        if (result && !size.isEmpty()) {
            const size_t samples = size_t(size.width()) * size_t(size.height()) * 3;
            std::unique_ptr<unsigned short[]> thumbnail(new (std::nothrow) unsigned short[samples]);
            if (thumbnail) {
                VX_MT_zoomPreviewPicture(result, thumbnail.get(), float(size.width()), float(size.height()),
                                         float(size.width()), float(w), float(h), 0.0f, 0.0f, float(w), float(h));
                const QString name = folder + HDRHistory::ThumbnailRequestName(n);
                // The entry stays without its picture; the history shows it as such. The
                // user hears of the file as it is named on the disk, with the reason.
                if (!SaveImageFile(name, thumbnail.get(), 100, false, nullptr, size.width(), size.height(), QString(),
                                   nullptr, &failed)) {
                    logLine(QStringLiteral("History: could not write ") + failed);
                    failures << failed;
                }
            }
        }
    }

    HistoryRemoveDoubleEntriesByIndex(GetHistoryIndex());
    CleanupHistoryEntries();
    // The browser forgets its remembered list position.
    if (m_pHistoryView)
        m_pHistoryView->ResetPosition(isProject);
    TellHistoryNotWritten(failures, entryWritten);
}

bool HDRMainWindow::IsHistoryEntryValid(QString path) const
{
    const CIniFile file(path, kEntryKind);
    return file.check() == EReadCheck::Fits && entryValid(*file);
}

bool HDRMainWindow::IsHistoryEntryValid(qint64 number) const
{
    return IsHistoryEntryValid(GetHistoryPath() + HDRHistory::EntryFileName(number));
}

bool HDRMainWindow::IsHistoryEntryProject(QString path) const
{
    return CIniFile(path, kEntryKind)->value(QStringLiteral("IsProject"), false).toBool();
}

bool HDRMainWindow::IsHistoryEntryProject(qint64 number) const
{
    return IsHistoryEntryProject(GetHistoryPath() + HDRHistory::EntryFileName(number));
}

void HDRMainWindow::HistoryRemoveDoubleEntriesByIndex(qint64 number)
{
    const QString folder = GetHistoryPath();
    const CIniFile referenceFile(folder + HDRHistory::EntryFileName(number), kEntryKind);
    // Without a readable reference nothing is known to be the same.
    if (referenceFile.check() != EReadCheck::Fits)
        return;
    const QSettings& reference = *referenceFile;
    const bool project = reference.value(QStringLiteral("IsProject"), false).toBool();
    const int images = intValue(reference, QStringLiteral("Images"), 0);
    // More pictures than a series holds: no entry of the program's, nothing is its double.
    if (images > VX_MAX_EXPOSURES)
        return;
    const QString projectPath = reference.value(QStringLiteral("ProjectPath")).toString();
    for (const qint64 i : HDRHistory::EntriesToRead(folder, GetHistoryIndex()).numbers) {
        if (i == number)
            continue;
        const QString path = folder + HDRHistory::EntryFileName(i);
        bool same = false;
        {
            const CIniFile otherFile(path, kEntryKind);
            // A file the program did not write is nobody's double: it stays.
            if (otherFile.check() != EReadCheck::Fits)
                continue;
            const QSettings& other = *otherFile;
            if (other.value(QStringLiteral("IsProject"), false).toBool() != project ||
                intValue(other, QStringLiteral("Images"), 0) != images ||
                other.value(QStringLiteral("ProjectPath")).toString() != projectPath)
                continue;
            same = true;
            for (int j = 0; j < images && same; ++j)
                same = other.value(imagePathKey(j)).toString() == reference.value(imagePathKey(j)).toString();
        }
        // The thumbnail stays: only the entry file goes.
        if (same)
            QFile::remove(path);
    }
}

void HDRMainWindow::CleanupHistoryEntries()
{
    QStringList projects, series;
    scanEntries(*this, &projects, &series);
    const bool verbose = VX_UI_GetShowExecuteKernelOutput() != 0;
    const QString dashes(61, QLatin1Char('-'));
    if (verbose) {
        logLine(dashes);
        logLine(QStringLiteral("CleanupHistoryEntries"));
    }
    logLine(QStringLiteral("Project entries found: %1 - %2 allowed").arg(projects.size()).arg(kMaximumProjectEntries));
    logLine(QStringLiteral("Image entries found: %1 - %2 allowed").arg(series.size()).arg(kMaximumSeriesEntries));
    if (verbose)
        logLine(dashes);
    removeOldest(projects, kMaximumProjectEntries);
    removeOldest(series, kMaximumSeriesEntries);
}

QStringList HDRMainWindow::HistoryClearAll()
{
    // Only the history's own files: whatever else lies in the folder stays.
    const QDir folder(GetHistoryPath());
    const QStringList names =
        folder.entryList({QStringLiteral("hist_*.ini"), QStringLiteral("image_*.png")}, QDir::Files, QDir::Name);
    QStringList failures;
    const auto remove = [&failures](const QString& path) {
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
            failures << VX_FileFailureText(path, VX_SystemErrorText(errno));
            logLine(QStringLiteral("History: could not remove ") + failures.last());
        }
    };
    for (const QString& name : names)
        remove(folder.filePath(name));
    // The index goes last and only with every entry: without it the entries
    // left would be neither listed nor safe from the next entry's number.
    if (failures.isEmpty())
        remove(folder.filePath(kIndexFile));
    return failures;
}

int HDRMainWindow::GetHistoryEntryProductFamily(QString path) const
{
    return HDRHistory::ReadEntry(path).productFamily;
}

int HDRMainWindow::GetHistoryEntryWidth(QString path) const { return HDRHistory::ReadEntry(path).width; }

int HDRMainWindow::GetHistoryEntryHeight(QString path) const { return HDRHistory::ReadEntry(path).height; }

int HDRMainWindow::GetHistoryEntryImages(QString path) const { return HDRHistory::ReadEntry(path).images; }

int HDRMainWindow::GetHistoryEntryJulianDay(QString path) const { return HDRHistory::ReadEntry(path).julianDay; }

QString HDRMainWindow::GetHistoryEntryCameraData(QString path) const { return HDRHistory::ReadEntry(path).cameraData; }

QString HDRMainWindow::GetHistoryEntryProjectPath(QString path) const
{
    return HDRHistory::ReadEntry(path).projectPath;
}

QString HDRMainWindow::GetHistoryEntryTimeDate(QString path) const
{
    const HDRHistory::SEntry entry = HDRHistory::ReadEntry(path);
    return entry.date + QStringLiteral(", ") + entry.time;
}

QStringList HDRMainWindow::GetHistoryEntryFilePaths(QString path) const
{
    return HDRHistory::ReadEntry(path).filePaths;
}

// ---------------------------------------------------------------- lists and reopening

void HDRMainWindow::CreateHistoryLists(QStringList* projectList, QStringList* seriesList, bool withProjectEntries,
                                       bool withSeriesEntries, bool showProgress)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 last = GetHistoryIndex();
    std::unique_ptr<HDRProgressThread> progress;
    if (showProgress) {
        progress = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressThread::OpenCategory(kHistoryCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
    }
    // Only existing entries are examined; a gap reports the last step of 64 it passed.
    qint64 reported = 0;
    const auto examined = [&](qint64 n) {
        if (!showProgress || last <= 0)
            return;
        const qint64 step = n == last ? n : (n / 64) * 64;
        if (step > reported) {
            reported = step;
            HDRHistory::ReportProgress(float(double(step) / double(last)));
        }
    };
    scanEntries(*this, withProjectEntries ? projectList : nullptr, withSeriesEntries ? seriesList : nullptr, examined);
    if (showProgress) {
        if (last > 0 && reported < last)
            HDRHistory::ReportProgress(1.0f);
        HDRHistory::ReportProgress(1.0f);
        progress.reset();
    }
    if (VX_UI_GetShowExecuteKernelOutput() != 0)
        zoInfo(lcMainWindow).noquote().nospace() << "CreateHistoryLists: " << timer.elapsed() << " ms";
}

void HDRMainWindow::CreateHistoryList(QStringList* list, bool withProjectEntries, bool withSeriesEntries)
{
    if (!list)
        return;
    QElapsedTimer timer;
    timer.start();
    list->clear();
    scanEntries(*this, withProjectEntries ? list : nullptr, withSeriesEntries ? list : nullptr);
    if (VX_UI_GetShowExecuteKernelOutput() != 0)
        zoInfo(lcMainWindow).noquote().nospace() << "CreateHistoryList: " << timer.elapsed() << " ms";
}

void HDRMainWindow::LoadFromHistoryEntry(QString path)
{
    const CHistoryOffScope noHistory;
    QStringList files;
    QString project;
    bool isProject = false;
    {
        const CIniFile ini(path, kEntryKind);
        if (ini.refused())
            return;
        isProject = ini->value(QStringLiteral("IsProject"), false).toBool();
        project = ini->value(QStringLiteral("ProjectPath")).toString();
        files = entryFilePaths(*ini);
    }
    if (isProject)
        openProject(project);
    else
        loadExposureLatitude(files, true);
}

void HDRMainWindow::LoadFromHistoryEntry(qint64 number)
{
    LoadFromHistoryEntry(GetHistoryPath() + HDRHistory::EntryFileName(number));
}

void HDRMainWindow::historyShow()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iHistoryBrowserOpened"), 1);
    const bool postProcessing = IsPostProcessingStage() && m_pPresetsDockWidget;
    if (postProcessing)
        m_pPresetsDockWidget->StopAllPreviews();
    if (!m_pHistoryView)
        return;
    m_pHistoryView->exec();
    const QString chosen = m_pHistoryView->m_strSelectedEntry;
    if (!chosen.isEmpty())
        LoadFromHistoryEntry(chosen);
    else if (postProcessing)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}
