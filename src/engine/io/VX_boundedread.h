// Reading what may come from outside the program: a project with its data
// folder, restore points and painting folders, presets, add-ons, textures and
// the files of the user's own settings folder. Anyone may have put something
// else there. A file that is read whole is first checked to be a regular file
// (a FIFO or device would block the reader for ever) no longer than the
// program could have written there: its length comes from fstat, so a sparse
// file counts by its length, not by the blocks it takes. A folder that is
// copied in is first measured, by bytes and by entries, against what the
// program could have written there; a set of files that is listed and then
// read one by one is bounded as a whole in the same way while it is listed.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// The kinds of files read whole, each with the most the program writes there
// (and a margin), in bytes.
enum class EReadKind {
    Project,  // a project file, a restore point's project, a staged save's project
    Note,     // a file of a few keys: timeline.ini, datetime.ini, language.ini, start and welcome notes
    Settings, // a settings file of the user's folder: options, window layout, optimizer trends, formats
    Preset,   // a preset, favourite, profile or style file
    Painting, // the record of a selective-painting folder
    AddOn,    // an add-on list or operator description
    Text,     // another text file: style sheets, interchange files, lists
};
qint64 VX_ReadBound(EReadKind kind);

enum class EReadCheck {
    Fits,       // a regular file within the bound
    Missing,    // nothing there (a reader that takes that as empty may go on)
    NotRegular, // a FIFO, socket, device or folder
    TooLong,    // longer than the bound
};

// What is at `path`, measured against `bound` bytes; `length` (if given)
// receives the length of a regular file. A look the drive refuses is asked
// once more; refused again, the answer is Missing and `refused` (if given)
// receives the system error, which says it is no answer.
EReadCheck VX_CheckReadable(const QString& path, qint64 bound, qint64* length = nullptr, int* refused = nullptr);
inline EReadCheck VX_CheckReadable(const QString& path, EReadKind kind, qint64* length = nullptr,
                                   int* refused = nullptr)
{
    return VX_CheckReadable(path, VX_ReadBound(kind), length, refused);
}
// Whether a reader that takes a missing file as empty may read `path`.
inline bool VX_ReadableOrMissing(const QString& path, EReadKind kind)
{
    const EReadCheck check = VX_CheckReadable(path, kind);
    return check == EReadCheck::Fits || check == EReadCheck::Missing;
}
// A log line's account of a refusal: "<path> is not a regular file" and the like.
QString VX_ReadRefusalText(const QString& path, EReadCheck check, qint64 bound);

// The whole of a regular file of at most `bound` bytes: opened without
// waiting on anything, its type and length checked on the open descriptor.
// False (and `data` empty) otherwise; `check` tells why, and is Fits when
// the file fitted but could not be read. `error` receives the system error
// (errno) of a look, open or read the system refused, also of one that
// left it unknown whether anything is there (a drive that fails or is gone);
// 0 when there was none, so also when nothing is there. Each look, open and
// read the drive refuses is asked once more before it counts.
bool VX_ReadWholeFile(const QString& path, qint64 bound, QByteArray* data, EReadCheck* check = nullptr,
                      int* error = nullptr);
inline bool VX_ReadWholeFile(const QString& path, EReadKind kind, QByteArray* data, EReadCheck* check = nullptr,
                             int* error = nullptr)
{
    return VX_ReadWholeFile(path, VX_ReadBound(kind), data, check, error);
}

// Whether a QSettings may write `path`: while it writes, it keeps a lock file
// under `path` + ".lock" and reads whatever it finds there first, so a FIFO
// under that name would block the write for ever, a link to a device or a
// huge file would be read without end. True when nothing is there or a
// regular file of a lock file's few bytes (one left by a killed writer).
bool VX_SettingsLockClear(const QString& path);

// A QSettings holding the keys of `bytes`, parsed as QSettings parses a file
// of them, from a copy in memory that no drive can refuse. Keys set on it stay
// in that object: they reach no file (the user's, root's or any other) and no
// other copy, and a sync() of it fails. `status` receives the parse's status
// (FormatError for lines QSettings cannot read). Null where no copy could be
// made (no memory); errno says why.
std::unique_ptr<QSettings> VX_SettingsOnCopy(const QByteArray& bytes, QSettings::Status* status = nullptr);

// A QSettings on an INI file that is read and written only when nothing is
// there or a regular file within its kind's bound; otherwise the settings
// lie on an empty copy (VX_SettingsOnCopy) that goes with this object: reads
// give the defaults, writes reach nothing, and the file at `path` stays as it
// was. When only its lock file's name holds something else, the settings lie
// on a copy of the file's keys and writes reach nothing either. The
// program reads the file itself, asking the drive again where it refuses: a
// read refused twice, or a read of QSettings' own that left keys out, puts
// the settings on a copy (empty, or of what the program read) as well.
// A refusal is logged, naming the file, once a run for each file.
class CIniFile
{
public:
    CIniFile(const QString& path, EReadKind kind);
    CIniFile(const QString& path, qint64 bound);
    ~CIniFile();
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    QSettings& operator*() { return *m_pSettings; }
    QSettings* operator->() { return m_pSettings.get(); }
    const QSettings& operator*() const { return *m_pSettings; }
    const QSettings* operator->() const { return m_pSettings.get(); }
    QSettings& settings() { return *m_pSettings; }

    // The file was not read: not a regular file, too long, or the drive refused to hand it over.
    bool refused() const
    {
        return m_iError != 0 || m_eCheck == EReadCheck::NotRegular || m_eCheck == EReadCheck::TooLong;
    }
    // The system error of a look or read the drive refused twice (0: none):
    // the defaults stand in for the keys, which are not known to be missing.
    int error() const { return m_iError; }
    // What is written does not reach the file.
    bool dropsWrites() const { return refused() || m_bLockStray || m_bReadApart; }
    EReadCheck check() const { return m_eCheck; }
    // Whether the keys were read whole (FormatError: lines QSettings could not
    // read), of the file or of the copy the settings lie on. A copy's own
    // status tells only that writes reach nothing.
    QSettings::Status status() const;
    const QString& path() const { return m_sPath; }
    qint64 bound() const { return m_iBound; }

private:
    QString m_sPath;
    qint64 m_iBound;
    EReadCheck m_eCheck = EReadCheck::Missing;
    bool m_bLockStray = false;
    // QSettings' own read of the file came out other than the program's: the keys come from a copy.
    bool m_bReadApart = false;
    int m_iError = 0;
    // The settings lie on a copy (VX_SettingsOnCopy), not on the file; the status of its parse.
    bool m_bOnCopy = false;
    QSettings::Status m_eCopyStatus = QSettings::NoError;
    std::unique_ptr<QSettings> m_pSettings;

    // The settings on a copy of `bytes`.
    void onCopy(const QByteArray& bytes);
};

// What a folder holds: the lengths of its regular files, its entries (files,
// folders and anything else, at every depth) and the entries a copy leaves
// out (links, FIFOs, sockets, devices), as paths relative to the folder.
struct SFolderMeasure {
    quint64 bytes = 0;
    quint64 entries = 0;
    QStringList others;
    // The walk stopped at a bound: bytes or entries lie beyond it.
    bool exceeded = false;
    // The walk stopped where the drive refused a look or a listing twice
    // (the system error): what it counted is no answer.
    int error = 0;
    bool fits(quint64 maxBytes, quint64 maxEntries) const
    {
        return !exceeded && error == 0 && bytes <= maxBytes && entries <= maxEntries;
    }
};
// Walks `folder` without following links and stops as soon as the bytes
// exceed `maxBytes` or the entries `maxEntries`. A folder that is not there
// measures empty.
SFolderMeasure VX_MeasureFolder(const QString& folder, quint64 maxBytes, quint64 maxEntries);

// The kinds of sets of files from outside that are listed and then read,
// copied or removed one by one, each bounded as a whole: by the entries the
// walk looks at (listed or not) and by the bytes of the files it lists. The
// bounds leave room for what a photographer really keeps there.
enum class EWalkKind {
    Presets,     // a folder of presets: the user's folder, the bundle's, the add-ons', a project's copies
    Profiles,    // a folder of RAW profiles or merge profiles
    AddOns,      // the add-on folder and its payload folders
    Siblings,    // the folder the sibling programs share, one settings file each
    Pictures,    // a folder of pictures scanned for a batch (names only)
    Temporaries, // the folders cleaned of the temporary files of killed writes (names only)
    Exports,     // the folder results wait in to be sent to another program (names only)
};
struct SWalkBound {
    quint64 entries = 0;
    quint64 bytes = 0;
};
SWalkBound VX_WalkBound(EWalkKind kind);

// What a walk has taken of its bound. Once it went beyond either bound it
// stays exceeded, and every further take fails.
class CWalkBudget
{
public:
    explicit CWalkBudget(EWalkKind kind) : m_Bound(VX_WalkBound(kind)) {}
    explicit CWalkBudget(SWalkBound bound) : m_Bound(bound) {}

    // One more entry looked at; false beyond the bound.
    bool takeEntry();
    // `bytes` more to be read or copied; false beyond the bound.
    bool takeBytes(quint64 bytes);

    bool exceeded() const { return m_bExceeded; }
    quint64 entries() const { return m_iEntries; }
    quint64 bytes() const { return m_iBytes; }
    const SWalkBound& bound() const { return m_Bound; }
    // A log line's account of a walk that stopped at the bound, naming `folder`.
    QString exceededText(const QString& folder) const;

private:
    SWalkBound m_Bound;
    quint64 m_iEntries = 0;
    quint64 m_iBytes = 0;
    bool m_bExceeded = false;
};

// The engine's console line for a walk of `folder` that stopped at its bound,
// once a run for each folder: a folder walked again and again says it once.
void VX_LogWalkExceeded(const QString& folder, const CWalkBudget& budget);

// The names of the entries directly in `folder` that match one of the
// wildcard `patterns` (no pattern matches every name) and are of a kind
// `filters` asks for (QDir::Files, Dirs and System, with Hidden, NoSymLinks
// and CaseSensitive as QDir takes them), in plain character order. Every
// entry looked at, listed or not, is taken from `budget`, and so is the
// length of every regular file listed that is at most `fileBound` bytes long
// (a longer one is listed but weighs nothing: its reader refuses it unread; a
// negative bound counts every length). The walk ends at the first entry
// beyond a bound and lists what it found until then. A folder that is not
// there lists empty. The listing and each look ask the drive again where it
// refuses; refused twice, nothing is listed and `error` receives why.
QStringList VX_ListFolder(const QString& folder, const QStringList& patterns, QDir::Filters filters,
                          CWalkBudget& budget, qint64 fileBound = -1, int* error = nullptr);
