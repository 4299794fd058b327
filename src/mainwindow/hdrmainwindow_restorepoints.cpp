// What the program writes into a restore point, and the copy of a timeline's
// points between the user folder and a project's data folder. A point there
// may come from anyone: only what its own project bears out is taken, each
// file no longer than the program writes it.
#include "hdrmainwindow.h"
#include "hdrrestorepoints.h"
#include "logcategories.h"

#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "cselectivepainter.h"
#include "exposureseries.h"
#include "io/VX_boundedread.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
constexpr quint64 MiB = quint64(1) << 20;
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
// The raw thumbnail: three 16-bit channels a pixel.
constexpr quint64 kThumbnailBytes = quint64(kThumbWidth) * kThumbHeight * 6;
// The painting folder as its editor keeps one of a version it does not know:
// whole, within 16 MiB and 192 bytes a pixel in at most 256 entries.
constexpr quint64 kPaintingFloorBytes = 16 * MiB;
constexpr quint64 kPaintingBytesPerPixel = 192;
constexpr quint64 kPaintingEntries = 256;
// The presets' copies and other small files of a point's data folder.
constexpr quint64 kOtherBytes = 16 * MiB;
// How many of the entries left out a message names.
constexpr int kNamedEntries = 3;

const QString kProjectName = QStringLiteral("undo.zarnProject");
const QString kDataName = QStringLiteral("undo.zarndata");
const QString kPaintingRecord = QStringLiteral("SelectivePainter.ini");

// Sides beyond the largest picture count as the largest: no product can wrap.
quint64 pixelsOf(QSize picture)
{
    const auto side = [](int v) { return quint64(std::clamp(v, 0, VX_MAX_PICTURE_SIDE)); };
    return side(picture.width()) * side(picture.height());
}

// The longest side file the series' reader takes for a buffer of `raw`
// bytes: the compressed form may be a little longer than the bytes.
quint64 sideFileBound(quint64 raw) { return raw + raw / 1000 + 1024; }

// The timeline picture a screen of up to 16384 pixels across makes: a PNG of
// 8-bit RGB, 3 bytes a pixel and a filter byte a row, with the headers of
// stored blocks and chunks at worst.
quint64 timelinePictureBound()
{
    const QSize timeline = HDRMainWindow::TimeLineImageSize(16384);
    const quint64 pixels = quint64(timeline.width()) * quint64(timeline.height());
    return 3 * pixels + pixels / 100 + quint64(timeline.height()) + 64 * 1024;
}

quint64 paintingBound(QSize picture) { return kPaintingFloorBytes + kPaintingBytesPerPixel * pixelsOf(picture); }

// What is at a path, links not followed.
struct SEntry {
    enum EKind { Missing, File, Folder, Other } kind = Missing;
    quint64 length = 0;
};

SEntry entryAt(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (S_ISREG(st.st_mode))
        return {SEntry::File, quint64(std::max<off_t>(st.st_size, 0))};
    return {S_ISDIR(st.st_mode) ? SEntry::Folder : SEntry::Other, 0};
#else
    const QFileInfo info(path);
    if (info.isSymLink())
        return {SEntry::Other, 0};
    if (!info.exists())
        return {};
    if (info.isFile())
        return {SEntry::File, quint64(std::max<qint64>(info.size(), 0))};
    return {info.isDir() ? SEntry::Folder : SEntry::Other, 0};
#endif
}

// The names in `folder`, sorted; false when it holds more than `most`.
bool namesIn(const QString& folder, quint64 most, QStringList* names)
{
    names->clear();
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (quint64(names->size()) >= most)
            return false;
        *names << it.fileName();
    }
    names->sort();
    return true;
}

// Bytes a pixel of the painting editor's buffer file `name`: 2 for a mask, 6
// for a picture, 0 for a name the editor does not write.
quint64 paintingBufferBytes(const QString& name)
{
    static const QRegularExpression masks(
        QStringLiteral("^(%1|%2|%3|%4)\\d{2}\\.dat$")
            .arg(CSePa_MaskContainer::ID_STANDARD_MASK, CSePa_MaskContainer::ID_COMPOSITE_MASK,
                 CSePa_MaskContainer::ID_TEXTURE_MASK, CSePa_MaskContainer::ID_3D_MASK));
    static const QRegularExpression images(
        QStringLiteral("^%1\\d{2}\\.dat$").arg(CSePa_ImageContainer::ID_COMPOSITE_IMAGE));
    return masks.match(name).hasMatch() ? 2 : images.match(name).hasMatch() ? 6 : 0;
}

// A copy of a preset that the presets dock writes into a data folder and reads from it.
bool isPresetCopy(const QString& name)
{
    static const QRegularExpression copy(QStringLiteral("^(brovapp_.*|.*_va_.*)\\.ini$"));
    return copy.match(name).hasMatch();
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// What the copy of one point takes: its folders and regular files (paths
// relative to the point, each with the most bytes the program writes there)
// and what it leaves out; or why the point is none of the program's.
class CPointPlan
{
public:
    struct SFile {
        QString path;
        quint64 bound;
    };

    CPointPlan(const QString& root, QSize picture) : m_strRoot(root), m_Picture(picture) { Plan(); }

    bool Refused() const { return !m_strRefusal.isEmpty(); }
    const QString& Refusal() const { return m_strRefusal; }
    const QString& Log() const { return m_strLog; }
    const QStringList& Folders() const { return m_Folders; }
    const QVector<SFile>& Files() const { return m_Files; }
    const QStringList& LeftOut() const { return m_LeftOut; }
    quint64 Bytes() const { return m_uiBytes; }
    // The most a point of the picture with its exposures holds.
    quint64 Bound() const { return m_uiBound; }

private:
    QString m_strRoot;
    QSize m_Picture;
    QString m_strRefusal, m_strLog;
    QStringList m_Folders, m_LeftOut;
    QVector<SFile> m_Files;
    quint64 m_uiBytes = 0, m_uiEntries = 0, m_uiBound = 0;

    QString Path(const QString& relative) const { return m_strRoot + QLatin1Char('/') + relative; }

    void Refuse(const QString& text, const QString& log)
    {
        if (Refused())
            return;
        m_strRefusal = text;
        m_strLog = log;
    }

    void RefuseTooLong(const QString& relative, quint64 length, quint64 bound)
    {
        Refuse(QCoreApplication::translate("HDRMainWindow",
                                           "Der Undo-Punkt %1 wird nicht übernommen: die Datei %2 darin ist %3 Bytes "
                                           "lang, länger als das Programm sie schreibt (höchstens %4 Bytes).")
                   .arg(native(m_strRoot), native(relative))
                   .arg(length)
                   .arg(bound),
               QStringLiteral("%1 holds %2 bytes, more than the %3 the program writes there")
                   .arg(relative)
                   .arg(length)
                   .arg(bound));
    }

    void RefuseCrowded()
    {
        Refuse(QCoreApplication::translate("HDRMainWindow",
                                           "Der Undo-Punkt %1 hält mehr, als das Programm in einen Undo-Punkt "
                                           "schreibt (höchstens %2 MB in %3 Dateien und Ordnern).")
                   .arg(native(m_strRoot))
                   .arg(m_uiBound >> 20)
                   .arg(HDRMainWindow::kRestorePointEntries),
               QStringLiteral("holds more than %1 bytes or %2 entries")
                   .arg(m_uiBound)
                   .arg(HDRMainWindow::kRestorePointEntries));
    }

    // The file the program writes at `relative`, at most `bound` bytes long:
    // taken when it is a regular file of that length, left out when anything
    // else is there. A longer one is none the program wrote, and neither is a
    // point without a file it cannot do without (`required`).
    void TakeFile(const QString& relative, quint64 bound, bool required = false)
    {
        const SEntry entry = entryAt(Path(relative));
        if (entry.kind == SEntry::File && entry.length <= bound) {
            m_Files.append({relative, bound});
            m_uiBytes += entry.length;
            ++m_uiEntries;
        } else if (entry.kind == SEntry::File) {
            RefuseTooLong(relative, entry.length, bound);
        } else if (required) {
            RefuseOwnProject(
                QCoreApplication::translate("CExposureSeries", "Eine Datei fehlt oder passt nicht zum Projekt") +
                QStringLiteral(": ") + native(relative));
        } else if (entry.kind != SEntry::Missing) {
            m_LeftOut << relative;
        }
    }

    void TakeFolder(const QString& relative)
    {
        m_Folders << relative;
        ++m_uiEntries;
    }

    void RefuseOwnProject(const QString& problem)
    {
        Refuse(QCoreApplication::translate("HDRMainWindow",
                                           "Der Undo-Punkt %1 wird nicht übernommen: sein Projekt passt nicht zu "
                                           "seinen Dateien (%2).")
                   .arg(native(m_strRoot), problem),
               QStringLiteral("its project does not fit its files: ") + problem);
    }

    void Plan()
    {
        if (entryAt(m_strRoot).kind != SEntry::Folder) {
            Refuse(QCoreApplication::translate("HDRMainWindow",
                                               "Der Undo-Punkt %1 wird nicht übernommen: er ist kein Ordner, sondern "
                                               "eine Verknüpfung oder eine Datei.")
                       .arg(native(m_strRoot)),
                   QStringLiteral("is no folder"));
            return;
        }
        m_uiBound = HDRMainWindow::RestorePointBytes(m_Picture, 1);
        QStringList names;
        if (!namesIn(m_strRoot, HDRMainWindow::kRestorePointEntries, &names)) {
            RefuseCrowded();
            return;
        }
        for (const QString& name : names) {
            if (name == kProjectName)
                TakeFile(name, quint64(VX_ReadBound(EReadKind::Project)));
            else if (name == QLatin1String("datetime.ini"))
                TakeFile(name, quint64(VX_ReadBound(EReadKind::Note)));
            else if (name == QLatin1String("undo.dat"))
                TakeFile(name, kThumbnailBytes);
            // The timeline picture; readers take "undo.jpg" where there is no "undo.png".
            else if (name == QLatin1String("undo.png") || name == QLatin1String("undo.jpg"))
                TakeFile(name, timelinePictureBound());
            else if (name != kDataName)
                m_LeftOut << name;
        }
        if (Refused())
            return;
        const int exposures = PlanData();
        if (Refused())
            return;
        m_uiBound = HDRMainWindow::RestorePointBytes(m_Picture, exposures);
        if (m_uiBytes > m_uiBound || m_uiEntries > HDRMainWindow::kRestorePointEntries)
            RefuseCrowded();
    }

    // The data folder of the point's own project; the exposures it states.
    int PlanData()
    {
        const QString projectFile = Path(kProjectName);
        const bool taken =
            std::any_of(m_Files.begin(), m_Files.end(), [](const SFile& file) { return file.path == kProjectName; });
        // Only a project file the copy takes, beside a data folder it takes, is read.
        const bool own = taken && entryAt(Path(kDataName)).kind == SEntry::Folder;
        const auto project = own ? std::make_unique<CIniFile>(projectFile, EReadKind::Project) : nullptr;
        QSize verified;
        int exposures = 0;
        if (project && !project->refused()) {
            const QString problem = CExposureSeries::CheckProject(**project, Path(kDataName), &verified, &exposures);
            if (!problem.isEmpty()) {
                RefuseOwnProject(problem);
                return 0;
            }
        }
        if (!verified.isValid() || exposures < 1) {
            Refuse(QCoreApplication::translate("HDRMainWindow",
                                               "Der Undo-Punkt %1 wird nicht übernommen: sein Projekt %2 fehlt oder "
                                               "ist keine Projektdatei, wie das Programm sie in einen Undo-Punkt "
                                               "schreibt.")
                       .arg(native(m_strRoot), native(projectFile)),
                   QStringLiteral("its project is missing or holds no series"));
            return 0;
        }
        if (verified != m_Picture) {
            Refuse(QCoreApplication::translate("HDRMainWindow",
                                               "Der Undo-Punkt %1 wird nicht übernommen: sein Projekt gehört zu einem "
                                               "Bild von %2 x %3 Pixeln, das Projekt zu einem von %4 x %5 Pixeln.")
                       .arg(native(m_strRoot))
                       .arg(verified.width())
                       .arg(verified.height())
                       .arg(m_Picture.width())
                       .arg(m_Picture.height()),
                   QStringLiteral("its project is one of a picture of %1 x %2")
                       .arg(verified.width())
                       .arg(verified.height()));
            return 0;
        }

        TakeFolder(kDataName);
        const quint64 pixels = pixelsOf(m_Picture);
        QSet<QString> sideFiles;
        for (int i = 0; i < exposures && !Refused(); ++i) {
            const QString picture = QString::asprintf("CMap%04i.dat", i),
                          weights = QString::asprintf("MWMap%04i.dat", i);
            // A synthetic exposure has no picture file.
            if (!(*project)->value(QString::asprintf("Exposure%04i/Synthetic", i), false).toBool()) {
                TakeFile(kDataName + QLatin1Char('/') + picture, sideFileBound(6 * pixels), true);
                sideFiles << picture;
            }
            TakeFile(kDataName + QLatin1Char('/') + weights, sideFileBound(2 * pixels), true);
            sideFiles << weights;
        }
        QStringList names;
        if (!Refused() && !namesIn(Path(kDataName), HDRMainWindow::kRestorePointEntries, &names))
            RefuseCrowded();
        for (const QString& name : names) {
            if (Refused())
                break;
            const QString relative = kDataName + QLatin1Char('/') + name;
            if (sideFiles.contains(name))
                continue;
            if (name == CSelectivePainter::STR_DIR_NAME)
                PlanPainting(relative);
            else if (isPresetCopy(name))
                TakeFile(relative, quint64(VX_ReadBound(EReadKind::Preset)));
            else
                m_LeftOut << relative;
        }
        return exposures;
    }

    // The painting editor's folder: its record and buffer files, or, of a
    // version the editor does not know, the folder whole as it keeps one.
    void PlanPainting(const QString& folder)
    {
        const QString record = folder + QLatin1Char('/') + kPaintingRecord;
        const SEntry entry = entryAt(Path(record));
        // The editor writes its record into every folder it writes.
        if (entryAt(Path(folder)).kind != SEntry::Folder || entry.kind != SEntry::File) {
            m_LeftOut << folder;
            return;
        }
        const quint64 recordBound = quint64(VX_ReadBound(EReadKind::Painting));
        if (entry.length > recordBound) {
            RefuseTooLong(record, entry.length, recordBound);
            return;
        }
        const int major =
            CIniFile(Path(record), EReadKind::Painting)->value(CSelectivePainter::ID_FILE_VERSION_MAJOR, -1).toInt();
        if (major != 1 && major != 2) {
            PlanKeptPainting(folder);
            return;
        }
        TakeFolder(folder);
        TakeFile(record, recordBound);
        QStringList names;
        if (!namesIn(Path(folder), kPaintingEntries, &names)) {
            RefuseCrowded();
            return;
        }
        const quint64 pixels = pixelsOf(m_Picture);
        for (const QString& name : names) {
            const quint64 bytesPerPixel = paintingBufferBytes(name);
            if (name == kPaintingRecord)
                continue;
            if (bytesPerPixel > 0)
                TakeFile(folder + QLatin1Char('/') + name, sideFileBound(bytesPerPixel * pixels));
            else
                m_LeftOut << folder + QLatin1Char('/') + name;
        }
    }

    void PlanKeptPainting(const QString& folder)
    {
        const quint64 bound = paintingBound(m_Picture);
        if (!VX_MeasureFolder(Path(folder), bound, kPaintingEntries).fits(bound, kPaintingEntries)) {
            m_LeftOut << folder;
            return;
        }
        TakeFolder(folder);
        const QDir base(m_strRoot);
        QDirIterator it(Path(folder), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && !Refused()) {
            const QString relative = base.relativeFilePath(it.next());
            if (entryAt(Path(relative)).kind == SEntry::Folder)
                TakeFolder(relative);
            else
                TakeFile(relative, bound);
        }
    }
};

// The point's entries at `target`, copied or linked within what the plan
// allows; `failed` names what could not be written and why.
bool writePoint(const QString& source, const QString& target, const CPointPlan& plan, CRestorePointCopy::EMode mode,
                QString* failed)
{
    if (!QDir().mkpath(target))
        return false;
    for (const QString& folder : plan.Folders())
        if (!QDir().mkpath(target + QLatin1Char('/') + folder))
            return false;
    // The whole point within its bound: a file that grew since it was looked at stops the copy.
    quint64 left = plan.Bound();
    for (const CPointPlan::SFile& file : plan.Files()) {
        const QString from = source + QLatin1Char('/') + file.path, to = target + QLatin1Char('/') + file.path;
#ifdef Q_OS_UNIX
        if (mode == CRestorePointCopy::EMode::Link &&
            ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            continue;
#else
        Q_UNUSED(mode);
#endif
        quint64 fileLeft = std::min(file.bound, left);
        const quint64 before = fileLeft;
        if (!HDRMainWindow::copyFileWithin(from, to, fileLeft, failed))
            return false;
        left -= before - fileLeft;
    }
    return true;
}

// The free bytes of the volume that holds `path`'s folder; -1 when not known.
qint64 roomFor(const QString& path)
{
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    return volume.isValid() && volume.isReady() ? std::max<qint64>(volume.bytesAvailable(), 0) : -1;
}
} // namespace

quint64 HDRMainWindow::RestorePointBytes(QSize picture, int exposures)
{
    const quint64 pixels = pixelsOf(picture);
    // The point's own files: project file, note, thumbnail and the timeline picture.
    const quint64 own = quint64(VX_ReadBound(EReadKind::Project)) + quint64(VX_ReadBound(EReadKind::Note)) +
                        kThumbnailBytes + timelinePictureBound();
    // Its project's data folder: the side files of every exposure (picture 6
    // and weights 2 bytes a pixel; compressed a little longer than raw, and a
    // header), the painting folder (that of a newer version kept whole) and
    // the presets' copies and other small files.
    const int count =
        exposures < 1 ? CExposureSeries::MaxExposures : std::min(exposures, CExposureSeries::MaxExposures);
    const quint64 series = quint64(count) * (8 * pixels + 8 * pixels / 1000 + 2048);
    return own + series + paintingBound(picture) + kOtherBytes;
}

CRestorePointCopy::CRestorePointCopy(QSize picture, EMode mode) : m_Picture(picture), m_eMode(mode) {}

CRestorePointCopy::EResult CRestorePointCopy::Take(const QString& source, const QString& target)
{
    m_strMessage.clear();
    // What stood under the target's name goes: a point not taken leaves nothing there.
    if (!HDRMainWindow::removeDir(target))
        return EResult::Failed;
    if (m_iTaken >= kMaxPoints) {
        m_strMessage = QCoreApplication::translate("HDRMainWindow",
                                                   "Der Undo-Punkt %1 wird nicht übernommen: eine Zeitleiste übernimmt "
                                                   "das Programm mit höchstens %2 Undo-Punkten.")
                           .arg(native(source))
                           .arg(kMaxPoints);
        zoWarning(lcMainWindow).noquote().nospace()
            << "Restore point " << source << " not taken: the timeline holds more than " << kMaxPoints << " points";
        return EResult::Skipped;
    }
    const CPointPlan plan(source, m_Picture);
    if (plan.Refused()) {
        m_strMessage = plan.Refusal();
        zoWarning(lcMainWindow).noquote().nospace() << "Restore point " << source << " not taken: " << plan.Log();
        return EResult::Skipped;
    }
    if (m_eMode == EMode::Copy) {
        if (!m_bRoomKnown) {
            m_iRoom = roomFor(target);
            m_bRoomKnown = true;
        }
        if (m_iRoom >= 0 && plan.Bytes() > quint64(m_iRoom)) {
            m_strMessage = QCoreApplication::translate("HDRMainWindow",
                                                       "Der Undo-Punkt %1 wird nicht übernommen: er hält %2 MB, auf "
                                                       "dem Laufwerk von %3 sind noch %4 MB frei.")
                               .arg(native(source))
                               .arg(plan.Bytes() >> 20)
                               .arg(native(target))
                               .arg(quint64(m_iRoom) >> 20);
            zoWarning(lcMainWindow).noquote().nospace() << "Restore point " << source << " not taken: " << plan.Bytes()
                                                        << " bytes, " << m_iRoom << " free at " << target;
            return EResult::Failed;
        }
    }
    QString failed;
    if (!writePoint(source, target, plan, m_eMode, &failed)) {
        HDRMainWindow::removeDir(target);
        zoWarning(lcMainWindow).noquote().nospace() << "Restore point " << source << " could not be put at " << target;
        if (!failed.isEmpty())
            m_strMessage = QCoreApplication::translate("HDRMainWindow", "Der Undo-Punkt %1 konnte nicht übernommen "
                                                                        "werden: %2")
                               .arg(native(source), failed);
        return EResult::Failed;
    }
    if (m_eMode == EMode::Copy && m_iRoom >= 0)
        m_iRoom -= qint64(plan.Bytes());
    ++m_iTaken;
    if (!plan.LeftOut().isEmpty()) {
        QStringList named;
        for (const QString& entry : plan.LeftOut().mid(0, kNamedEntries))
            named << native(entry);
        if (plan.LeftOut().size() > kNamedEntries)
            named << QStringLiteral("…");
        m_strMessage = QCoreApplication::translate("HDRMainWindow",
                                                   "Aus dem Undo-Punkt %1 wird nicht übernommen, was das Programm "
                                                   "nicht in einen Undo-Punkt schreibt (%2 Einträge): %3")
                           .arg(native(source))
                           .arg(plan.LeftOut().size())
                           .arg(named.join(QStringLiteral(", ")));
        zoWarning(lcMainWindow).noquote().nospace()
            << "Restore point " << source << " taken without " << plan.LeftOut().join(QStringLiteral(", "));
    }
    return EResult::Copied;
}
