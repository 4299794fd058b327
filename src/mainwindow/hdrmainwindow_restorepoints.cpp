// What the program writes into a restore point, and the copy of a timeline's
// points between the user folder and a project's data folder. A point there
// may come from anyone: only what its own records name is taken, each file no
// longer than the program writes it, and a timeline no larger than its
// points of the project can be.
#include "hdrmainwindow.h"
#include "hdrrestorepoints.h"
#include "logcategories.h"

#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_Param.h"
#include "cselectivepainter.h"
#include "exposureseries.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStorageInfo>
#include <QStringList>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
constexpr quint64 KiB = 1024;
constexpr quint64 MiB = KiB << 10;
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
// The raw thumbnail: three 16-bit channels a pixel.
constexpr quint64 kThumbnailBytes = quint64(kThumbWidth) * kThumbHeight * 6;
// The painting folder as its editor keeps one of a version it does not know:
// whole, within 16 MiB and 192 bytes a pixel in at most 256 entries.
constexpr quint64 kPaintingFloorBytes = 16 * MiB;
constexpr quint64 kPaintingBytesPerPixel = 192;
constexpr quint64 kPaintingEntries = 256;
// The presets dock writes a copy of each tile's preset that has unsaved
// changes. A copy holds a few keys and, for each operator of the stack, its
// switches and parameter sets: a hundred bytes for a slider's set, at most
// 11 KB for a region's 256 values. A look of a dozen operators writes a few
// tens of kilobytes (the bundled looks under 2 KiB); 512 KiB is far more
// than any stack the dock builds. A session changes a few tiles; 64 copies
// are every bundled look and fifty of one's own, and 4 MiB all of them.
constexpr quint64 kPresetCopyBytes = 512 * KiB;
constexpr int kPresetCopies = 64;
constexpr quint64 kPresetCopiesBytes = 4 * MiB;
// The widest primary screen the timeline pictures are made for. Qt gives its
// width in device-independent pixels, which scaling makes fewer, never more:
// the widest panels made are 8K ones of 7680 pixels, and a desktop that a
// graphics driver spans over three 4K panels as one screen is 11520 wide. A
// point of a still wider screen is taken without its picture.
constexpr int kWidestScreen = 12288;
// How many of the entries left out a message names in each folder.
constexpr int kNamedEntries = 3;

const QString kProjectName = QStringLiteral("undo.zarnProject");
const QString kDataName = QStringLiteral("undo.zarndata");
const QString kPaintingRecord = QStringLiteral("SelectivePainter.ini");
const QString kPictureName = QStringLiteral("undo.png");
// Readers take it where there is no "undo.png".
const QString kOldPictureName = QStringLiteral("undo.jpg");

// Sides beyond the largest picture count as the largest: no product can wrap.
quint64 pixelsOf(QSize picture)
{
    const auto side = [](int v) { return quint64(std::clamp(v, 0, VX_MAX_PICTURE_SIDE)); };
    return side(picture.width()) * side(picture.height());
}

// The longest side file the series' reader takes for a buffer of `raw`
// bytes: the compressed form may be a little longer than the bytes.
quint64 sideFileBound(quint64 raw) { return raw + raw / 1000 + 1024; }

// Whether `size` is that of a timeline picture: a third of a screen's width
// wide, three quarters of that high, as TimeLineImageSize makes it.
bool isTimelineShape(QSize size)
{
    const int widest = HDRMainWindow::TimeLineImageSize(kWidestScreen).width();
    return size.width() >= 1 && size.width() <= widest && size.height() == std::max(size.width() * 3 / 4, 1);
}

// The longest timeline picture of `size` in 8-bit RGB: its rows with their
// filter bytes (an interlaced picture's seven passes have at most twice as
// many rows), in stored zlib blocks and IDAT chunks whose headers take less
// than 1/128 of the bytes, with room for the other chunks. A JPEG of a
// photograph is shorter than its raw pixels at any quality.
quint64 timelinePictureBound(QSize size)
{
    const quint64 width = quint64(std::max(size.width(), 0)), height = quint64(std::max(size.height(), 0));
    const quint64 rows = 3 * width * height + 2 * height + 16;
    return rows + rows / 128 + 64 * KiB;
}

quint64 widestTimelinePictureBound() { return timelinePictureBound(HDRMainWindow::TimeLineImageSize(kWidestScreen)); }

// The size a PNG's header gives when it is 8-bit RGB, as the picture writer
// makes a timeline picture; invalid otherwise.
QSize pngPictureSize(QIODevice& file)
{
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    uchar head[29];
    if (file.read(reinterpret_cast<char*>(head), sizeof head) != qint64(sizeof head) ||
        std::memcmp(head, signature, sizeof signature) != 0 || qFromBigEndian<quint32>(head + 8) != 13 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return {};
    const quint32 width = qFromBigEndian<quint32>(head + 16), height = qFromBigEndian<quint32>(head + 20);
    // Depth 8, colour type 2 (RGB), deflate, adaptive filters, interlaced or not.
    if (head[24] != 8 || head[25] != 2 || head[26] != 0 || head[27] != 0 || head[28] > 1 ||
        width > quint32(VX_MAX_PICTURE_SIDE) || height > quint32(VX_MAX_PICTURE_SIDE))
        return {};
    return QSize(int(width), int(height));
}

// The size a JPEG's frame header gives when it is 8-bit with three
// components; invalid otherwise. Only the segments before the frame are
// walked, each skipped by its length.
QSize jpegPictureSize(QIODevice& file)
{
    uchar start[2];
    if (file.read(reinterpret_cast<char*>(start), 2) != 2 || start[0] != 0xFF || start[1] != 0xD8)
        return {};
    for (int segment = 0; segment < 64; ++segment) {
        uchar head[4];
        if (file.read(reinterpret_cast<char*>(head), 4) != 4 || head[0] != 0xFF)
            return {};
        const uchar marker = head[1];
        const quint16 length = qFromBigEndian<quint16>(head + 2);
        // A scan or the end before the frame, or a length shorter than its own field.
        if (marker == 0xDA || marker == 0xD9 || length < 2)
            return {};
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            uchar f[6];
            if (length < 8 || file.read(reinterpret_cast<char*>(f), 6) != 6 || f[0] != 8 || f[5] != 3)
                return {};
            return QSize(qFromBigEndian<quint16>(f + 3), qFromBigEndian<quint16>(f + 1));
        }
        if (!file.seek(file.pos() + length - 2))
            return {};
    }
    return {};
}

quint64 paintingBound(QSize picture) { return kPaintingFloorBytes + kPaintingBytesPerPixel * pixelsOf(picture); }

// The buffer files a painting record of a known version names, each with the
// most the editor writes for it. Only an occupied layer of a slot the editor
// offers has a file (read with the editor's own record keys), holding the
// layer's stored resolution in 2 bytes a pixel for a mask and 6 for a
// picture, compressed a little longer; a resolution that does not fit the
// picture the editor does not load, and no file of it is named.
QHash<QString, quint64> paintingFilesNamed(QSettings& record, QSize picture)
{
    using D = CSePa_MaskDescription;
    using P = SSePa_ParamBase;
    QPair<int, int> version(record.value(CSelectivePainter::ID_FILE_VERSION_MAJOR, -1).toInt(),
                            record.value(CSelectivePainter::ID_FILE_VERSION_MINOR, -1).toInt());
    const auto pixelsStored = [&record, picture](const QString& key) {
        const QSize size = SePa_StoredResolution(record.value(key, QSize(0, 0)), "CRestorePointCopy");
        const bool fits = size.width() >= 1 && size.height() >= 1 && size.width() <= picture.width() &&
                          size.height() <= picture.height();
        return fits ? pixelsOf(size) : 0;
    };
    const auto name = [](const QString& prefix, unsigned int index) {
        return QStringLiteral("%1%2.dat").arg(prefix).arg(index, 2, 10, QLatin1Char('0'));
    };
    QHash<QString, quint64> files;
    struct SKind {
        D::EType type;
        P::EType layer;
        const QString& prefix;
    };
    const SKind masks[] = {
        {D::eTYPE_STANDARD, P::eMASK_STANDARD, CSePa_MaskContainer::ID_STANDARD_MASK},
        {D::eTYPE_COMPOSITE, P::eMASK_COMPOSITE, CSePa_MaskContainer::ID_COMPOSITE_MASK},
        {D::eTYPE_TEXTURE, P::eMASK_TEXTURE, CSePa_MaskContainer::ID_TEXTURE_MASK},
        {D::eTYPE_3D, P::eMASK_3D, CSePa_MaskContainer::ID_3D_MASK},
    };
    if (const quint64 pixels = pixelsStored(CSePa_MaskContainer::ID_RESOLUTION))
        for (const SKind& kind : masks)
            for (int i = 0; i < D::sMaxSubTypes(kind.type); ++i) {
                if (!D::sIsOffered(kind.type, unsigned(i)))
                    continue;
                SSePa_BufferParam layer(kind.layer, unsigned(i), true);
                layer.Load(record, version);
                if (layer.bOccupied)
                    files.insert(name(kind.prefix, unsigned(i)), sideFileBound(2 * pixels));
            }
    if (const quint64 pixels = pixelsStored(CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION))
        for (unsigned int i = 0; i < CSePa_ImageContainer::uiIMAGES; ++i) {
            // A picture has a slot for each composite mask the editor offers.
            if (!D::sIsOffered(D::eTYPE_COMPOSITE, i))
                continue;
            SSePa_BufferParam layer(P::eIMAGE_COMPOSITE, i, true);
            layer.Load(record, version);
            if (layer.bOccupied)
                files.insert(name(CSePa_ImageContainer::ID_COMPOSITE_IMAGE, i), sideFileBound(6 * pixels));
        }
    return files;
}

// A copy of a preset that the presets dock writes into a data folder and
// reads back from it: the names of its kinds, as its folder walk matches them
// (case ignored, hidden names passed over).
bool isPresetCopy(const QString& name)
{
    static const QRegularExpression copy(QStringLiteral("^(brovapp_v2_.*|brovapp_vu_.*|.*_va_.*)\\.ini$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return !name.startsWith(QLatin1Char('.')) && copy.match(name).hasMatch();
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Up to kNamedEntries of `entries` in each folder, the rest of a folder as "…".
QString namedEntries(const QStringList& entries)
{
    QStringList named;
    QHash<QString, int> inFolder;
    for (const QString& entry : entries) {
        const int n = ++inFolder[QFileInfo(entry).path()];
        if (n <= kNamedEntries)
            named << native(entry);
        else if (n == kNamedEntries + 1)
            named << QStringLiteral("…");
    }
    return named.join(QStringLiteral(", "));
}

// What is at a path, links not followed. Unread: the drive refused the look
// twice (`error` says why), and nothing is known of the path.
struct SEntry {
    enum EKind { Missing, File, Folder, Other, Unread } kind = Missing;
    quint64 length = 0;
    int error = 0;
};

SEntry entryAt(const QString& path)
{
#ifdef Q_OS_UNIX
    const SVXLook look = VX_Look(path);
    if (look.refused())
        return {SEntry::Unread, 0, look.error};
    if (!look.there)
        return {};
    if (look.regular())
        return {SEntry::File, quint64(std::max<off_t>(look.st.st_size, 0))};
    return {look.dir() ? SEntry::Folder : SEntry::Other, 0};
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

// The names in `folder`, sorted; false when it holds more than `most`, or
// when the drive refused to list it twice (`refused` then says why).
bool namesIn(const QString& folder, quint64 most, QStringList* names, int* refused)
{
    // One more than `most`, so that a folder that holds more is told apart.
    *refused = VX_ReadFolderAt(folder, names, qsizetype(std::min<quint64>(most, quint64(1) << 30)) + 1);
    if (*refused == ENOENT || *refused == ENOTDIR)
        *refused = 0;
    if (*refused != 0 || quint64(names->size()) > most)
        return false;
    names->sort();
    return true;
}

// The first `most` bytes of the regular file `path` (all of a shorter one),
// the drive asked again where it refuses a look or read: 0, or the system
// error of a refusal (ENOENT and the like: nothing there to read).
int readHead(const QString& path, qint64 most, QByteArray* head)
{
    head->clear();
#ifdef Q_OS_UNIX
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A file without the rights to read it is that, not a refusal of the drive.
    const auto refusedOpen = [](int error) { return VX_IsRefusedLook(error) && error != EACCES && error != EPERM; };
    int fd = VX_OpenAt(path, kFlags);
    if (fd < 0 && refusedOpen(errno))
        fd = VX_OpenAt(path, kFlags);
    if (fd < 0)
        return refusedOpen(errno) ? errno : 0;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat st;
    if (::fstat(fd, &st) != 0 && (!VX_IsRefusedLook(errno) || ::fstat(fd, &st) != 0))
        return errno;
    // A FIFO or device in its place is never read.
    if (!S_ISREG(st.st_mode))
        return 0;
    head->resize(qsizetype(std::min<qint64>(most, std::max<off_t>(st.st_size, 0))));
    qsizetype done = 0;
    bool askedAgain = false;
    while (done < head->size()) {
        const ssize_t n = ::pread(fd, head->data() + done, size_t(head->size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && !askedAgain) {
            askedAgain = true;
            continue;
        }
        if (n < 0) {
            const int error = errno;
            head->clear();
            return error;
        }
        if (n == 0)
            break;
        askedAgain = false;
        done += n;
    }
    head->truncate(done);
    return 0;
#else
    QFile file(path);
    if (VX_OpenRegularFile(file))
        *head = file.read(most);
    return 0;
#endif
}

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
    // The refusal is the drive's: a look or read of the point it refused twice.
    bool Unread() const { return m_bUnread; }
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
    bool m_bUnread = false;

    QString Path(const QString& relative) const { return m_strRoot + QLatin1Char('/') + relative; }

    // The drive refused twice to show or hand over `path`: nothing is known of
    // it, and the point is not taken as one without it.
    void RefuseUnread(const QString& path, int error)
    {
        if (Refused())
            return;
        m_bUnread = true;
        Refuse(QCoreApplication::translate("HDRMainWindow", "Der Undo-Punkt %1 konnte nicht übernommen werden: %2")
                   .arg(native(m_strRoot), CExposureSeries::UnreadFileText(path, error)),
               QStringLiteral("the drive refused ") + path + QStringLiteral(": ") +
                   QString::fromLocal8Bit(std::strerror(error)));
    }
    // Whether `entry` of `relative` is known; refuses the point when it is not.
    bool Known(const SEntry& entry, const QString& relative)
    {
        if (entry.kind != SEntry::Unread)
            return true;
        RefuseUnread(Path(relative), entry.error);
        return false;
    }
    // The names in the point's folder `relative`, at most `most`; false
    // (the point refused) when it holds more or the drive refused the listing.
    bool NamesIn(const QString& relative, quint64 most, QStringList* names)
    {
        int refused = 0;
        if (namesIn(relative.isEmpty() ? m_strRoot : Path(relative), most, names, &refused))
            return true;
        if (refused != 0)
            RefuseUnread(relative.isEmpty() ? m_strRoot : Path(relative), refused);
        else
            RefuseCrowded();
        return false;
    }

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
        if (!Known(entry, relative))
            return;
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

    // The raw thumbnail: the reader takes it only at its exact length.
    void TakeThumbnail(const QString& relative)
    {
        const SEntry entry = entryAt(Path(relative));
        if (!Known(entry, relative))
            return;
        if (entry.kind == SEntry::File && entry.length < kThumbnailBytes)
            m_LeftOut << relative;
        else
            TakeFile(relative, kThumbnailBytes);
    }

    // The timeline picture, taken when its own header is one of the
    // program's: 8-bit RGB of a timeline picture's shape, no longer than
    // that size is written at worst. Anything else is left out: the timeline
    // shows the point without its picture.
    void TakePicture(const QString& relative, bool png)
    {
        const SEntry entry = entryAt(Path(relative));
        if (entry.kind == SEntry::Missing || !Known(entry, relative))
            return;
        QSize size;
        if (entry.kind == SEntry::File) {
            // The header only: a PNG's first chunk, a JPEG's segments up to its frame (at most 64 of 64 KiB).
            QByteArray head;
            if (const int refused = readHead(Path(relative), png ? 64 : 64 * 65538 + 16, &head);
                VX_IsRefusedLook(refused)) {
                RefuseUnread(Path(relative), refused);
                return;
            }
            QBuffer file(&head);
            file.open(QIODevice::ReadOnly);
            size = png ? pngPictureSize(file) : jpegPictureSize(file);
        }
        const quint64 bound = timelinePictureBound(size);
        if (isTimelineShape(size) && entry.length <= bound) {
            m_Files.append({relative, bound});
            m_uiBytes += entry.length;
            ++m_uiEntries;
        } else {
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
        const SEntry root = entryAt(m_strRoot);
        if (root.kind == SEntry::Unread) {
            RefuseUnread(m_strRoot, root.error);
            return;
        }
        if (root.kind != SEntry::Folder) {
            Refuse(QCoreApplication::translate("HDRMainWindow",
                                               "Der Undo-Punkt %1 wird nicht übernommen: er ist kein Ordner, sondern "
                                               "eine Verknüpfung oder eine Datei.")
                       .arg(native(m_strRoot)),
                   QStringLiteral("is no folder"));
            return;
        }
        m_uiBound = HDRMainWindow::RestorePointBytes(m_Picture, 1);
        QStringList names;
        if (!NamesIn(QString(), HDRMainWindow::kRestorePointEntries, &names))
            return;
        for (const QString& name : names) {
            if (name == kProjectName)
                TakeFile(name, quint64(VX_ReadBound(EReadKind::Project)));
            else if (name == QLatin1String("datetime.ini"))
                TakeFile(name, quint64(VX_ReadBound(EReadKind::Note)));
            else if (name == QLatin1String("undo.dat"))
                TakeThumbnail(name);
            // Readers take "undo.jpg" only where there is no "undo.png".
            else if (name == kPictureName || (name == kOldPictureName && !names.contains(kPictureName)))
                TakePicture(name, name == kPictureName);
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
        const SEntry data = entryAt(Path(kDataName));
        if (!Known(data, kDataName))
            return 0;
        const bool own = taken && data.kind == SEntry::Folder;
        const auto project = own ? std::make_unique<CIniFile>(projectFile, EReadKind::Project) : nullptr;
        if (project && project->error() != 0) {
            RefuseUnread(projectFile, project->error());
            return 0;
        }
        QSize verified;
        int exposures = 0;
        if (project && !project->refused()) {
            bool unread = false;
            const QString problem =
                CExposureSeries::CheckProject(**project, Path(kDataName), &verified, &exposures, &unread);
            if (unread) {
                // The series' own words name the side file and the drive's reason.
                m_bUnread = true;
                Refuse(
                    QCoreApplication::translate("HDRMainWindow", "Der Undo-Punkt %1 konnte nicht übernommen werden: %2")
                        .arg(native(m_strRoot), problem),
                    QStringLiteral("the drive refused a side file: ") + problem);
                return 0;
            }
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
        if (!Refused())
            NamesIn(kDataName, HDRMainWindow::kRestorePointEntries, &names);
        int presetCopies = 0;
        quint64 presetBytes = 0;
        for (const QString& name : names) {
            if (Refused())
                break;
            const QString relative = kDataName + QLatin1Char('/') + name;
            if (sideFiles.contains(name))
                continue;
            if (name == CSelectivePainter::STR_DIR_NAME)
                PlanPainting(relative);
            else if (isPresetCopy(name))
                TakePresetCopy(relative, &presetCopies, &presetBytes);
            else
                m_LeftOut << relative;
        }
        return exposures;
    }

    // A preset's copy, as long as the dock writes one, while the copies so far
    // are within their count and bytes; otherwise it is left out.
    void TakePresetCopy(const QString& relative, int* copies, quint64* bytes)
    {
        const SEntry entry = entryAt(Path(relative));
        if (!Known(entry, relative))
            return;
        if (entry.kind != SEntry::File || entry.length > kPresetCopyBytes || *copies >= kPresetCopies ||
            *bytes + entry.length > kPresetCopiesBytes) {
            m_LeftOut << relative;
            return;
        }
        ++*copies;
        *bytes += entry.length;
        TakeFile(relative, kPresetCopyBytes);
    }

    // The painting editor's folder: its record and the buffer files the
    // record names, or, of a version the editor does not know, the folder
    // whole as the editor keeps one.
    void PlanPainting(const QString& folder)
    {
        const QString record = folder + QLatin1Char('/') + kPaintingRecord;
        const SEntry entry = entryAt(Path(record)), own = entryAt(Path(folder));
        if (!Known(own, folder) || !Known(entry, record))
            return;
        // The editor writes its record into every folder it writes.
        if (own.kind != SEntry::Folder || entry.kind != SEntry::File) {
            m_LeftOut << folder;
            return;
        }
        const quint64 recordBound = quint64(VX_ReadBound(EReadKind::Painting));
        if (entry.length > recordBound) {
            RefuseTooLong(record, entry.length, recordBound);
            return;
        }
        CIniFile settings(Path(record), EReadKind::Painting);
        if (settings.error() != 0) {
            RefuseUnread(Path(record), settings.error());
            return;
        }
        const int major = settings->value(CSelectivePainter::ID_FILE_VERSION_MAJOR, -1).toInt();
        if (major != 1 && major != 2) {
            PlanKeptPainting(folder);
            return;
        }
        TakeFolder(folder);
        TakeFile(record, recordBound);
        QStringList names;
        if (!NamesIn(folder, kPaintingEntries, &names))
            return;
        const QHash<QString, quint64> named = paintingFilesNamed(*settings, m_Picture);
        for (const QString& name : names) {
            if (name == kPaintingRecord)
                continue;
            const auto file = named.constFind(name);
            if (file != named.constEnd())
                TakeFile(folder + QLatin1Char('/') + name, file.value());
            else
                m_LeftOut << folder + QLatin1Char('/') + name;
        }
    }

    void PlanKeptPainting(const QString& folder)
    {
        const quint64 bound = paintingBound(m_Picture);
        const SFolderMeasure measure = VX_MeasureFolder(Path(folder), bound, kPaintingEntries);
        if (measure.error != 0) {
            RefuseUnread(Path(folder), measure.error);
            return;
        }
        if (!measure.fits(bound, kPaintingEntries)) {
            m_LeftOut << folder;
            return;
        }
        TakeFolder(folder);
        TakeTree(folder, bound);
    }

    // Everything beneath the point's folder `relative`, folders and files
    // each no longer than `bound`, links not followed.
    void TakeTree(const QString& relative, quint64 bound)
    {
        QStringList names;
        if (!NamesIn(relative, kPaintingEntries, &names))
            return;
        for (const QString& name : names) {
            if (Refused())
                return;
            const QString child = relative + QLatin1Char('/') + name;
            const SEntry entry = entryAt(Path(child));
            if (!Known(entry, child))
                return;
            if (entry.kind == SEntry::Folder) {
                TakeFolder(child);
                TakeTree(child, bound);
            } else {
                TakeFile(child, bound);
            }
        }
    }
};

// The point's entries at `target`, copied or linked within what the plan
// allows, the copies within `bytes` in all; `failed` names what could not
// be written and why, and `unread` says whether it was a file of the point
// that the drive refused to hand over.
bool writePoint(const QString& source, const QString& target, const CPointPlan& plan, CRestorePointCopy::EMode mode,
                quint64 bytes, QString* failed, bool* unread)
{
    // Made level by level beneath the folder the point goes into, never above
    // it: a drive pulled meanwhile gets nothing made under its mount point.
    const QFileInfo point(target);
    if (VX_MakeFoldersBelow(point.path(), point.fileName()) != 0)
        return false;
    for (const QString& folder : plan.Folders())
        if (VX_MakeFoldersBelow(target, folder) != 0)
            return false;
    // A file that grew since it was looked at stops the copy.
    quint64 left = bytes;
    for (const CPointPlan::SFile& file : plan.Files()) {
        const QString from = source + QLatin1Char('/') + file.path, to = target + QLatin1Char('/') + file.path;
#ifdef Q_OS_UNIX
        if (mode == CRestorePointCopy::EMode::Link && VX_LinkAt(from, to) == 0)
            continue;
#else
        Q_UNUSED(mode);
#endif
        quint64 fileLeft = std::min(file.bound, left);
        const quint64 before = fileLeft;
        if (!HDRMainWindow::copyFileWithin(from, to, fileLeft, failed, unread))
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
    // The point's own files: project file, note, thumbnail and the timeline picture of the widest screen.
    const quint64 own = quint64(VX_ReadBound(EReadKind::Project)) + quint64(VX_ReadBound(EReadKind::Note)) +
                        kThumbnailBytes + widestTimelinePictureBound();
    // Its project's data folder: the side files of every exposure (picture 6
    // and weights 2 bytes a pixel; compressed a little longer than raw, and a
    // header), the painting folder (one of a version the editor does not
    // know, kept whole, may hold more than one of its own) and the presets' copies.
    const int count =
        exposures < 1 ? CExposureSeries::MaxExposures : std::min(exposures, CExposureSeries::MaxExposures);
    const quint64 series = quint64(count) * (8 * pixels + 8 * pixels / 1000 + 2048);
    return own + series + paintingBound(picture) + kPresetCopiesBytes;
}

CRestorePointCopy::CRestorePointCopy(QSize picture, EMode mode, int exposures, int points)
    : m_Picture(picture), m_eMode(mode), m_iPoints(std::clamp(points, 1, kMaxPoints)),
      m_uiTimelineBound(quint64(m_iPoints) * HDRMainWindow::RestorePointBytes(picture, exposures))
{
}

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
        return plan.Unread() ? EResult::Unread : EResult::Skipped;
    }
    const quint64 timelineLeft = m_uiTimelineBound - m_uiTimelineBytes;
    if (plan.Bytes() > timelineLeft) {
        m_strMessage =
            QCoreApplication::translate("HDRMainWindow", "Der Undo-Punkt %1 wird nicht übernommen: mit ihm hielte die "
                                                         "Zeitleiste %2 MB, mehr als %3 Undo-Punkte dieses Projekts "
                                                         "halten können (höchstens %4 MB).")
                .arg(native(source))
                .arg((m_uiTimelineBytes + plan.Bytes()) >> 20)
                .arg(m_iPoints)
                .arg(m_uiTimelineBound >> 20);
        zoWarning(lcMainWindow).noquote().nospace()
            << "Restore point " << source << " not taken: " << plan.Bytes() << " bytes beside the timeline's "
            << m_uiTimelineBytes << ", more than its " << m_uiTimelineBound;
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
    bool unread = false;
    if (!writePoint(source, target, plan, m_eMode, std::min(plan.Bound(), timelineLeft), &failed, &unread)) {
        HDRMainWindow::removeDir(target);
        zoWarning(lcMainWindow).noquote().nospace() << "Restore point " << source << " could not be put at " << target;
        if (!failed.isEmpty())
            m_strMessage = QCoreApplication::translate("HDRMainWindow", "Der Undo-Punkt %1 konnte nicht übernommen "
                                                                        "werden: %2")
                               .arg(native(source), failed);
        return unread ? EResult::Unread : EResult::Failed;
    }
    if (m_eMode == EMode::Copy && m_iRoom >= 0)
        m_iRoom -= qint64(plan.Bytes());
    m_uiTimelineBytes += plan.Bytes();
    ++m_iTaken;
    if (!plan.LeftOut().isEmpty()) {
        m_strMessage = QCoreApplication::translate("HDRMainWindow",
                                                   "Aus dem Undo-Punkt %1 wird nicht übernommen, was das Programm "
                                                   "nicht in einen Undo-Punkt schreibt (%2 Einträge): %3")
                           .arg(native(source))
                           .arg(plan.LeftOut().size())
                           .arg(namedEntries(plan.LeftOut()));
        zoWarning(lcMainWindow).noquote().nospace()
            << "Restore point " << source << " taken without " << plan.LeftOut().join(QStringLiteral(", "));
    }
    return EResult::Copied;
}
