// The switch of a project save: the new data folder is staged beside the old
// one, the new project file beside the old file, and only when both are
// complete does the switch put the old folder aside, move the new pieces in
// and remove what was put aside.
//
// A note in the staged folder records what the save stages and puts aside,
// before it does so, with each piece's identity on the disk and a random
// token of the save: the folder put aside carries the token in a marker
// file, the staged project file is known by its identity and the checksum of
// its bytes. A piece under one of the save's names is renamed or removed only
// when its note, its identity and its token or checksum all say that it is
// the program's own; anything else there stays as it is, is named to the
// user, and the save takes another name. An identity is the inode and the
// birth time, which travel with a drive that is attached again; its device
// number does not. A drive that keeps no inode numbers (FAT, exFAT, most
// drives through FUSE) makes them up whenever it looks at a file again,
// after it was attached again or the system dropped its caches: there the
// pieces are known by what the drive keeps, their names, the save's token
// and the checksum of the staged file. A look the drive refuses (a failing
// sector, a stick that no longer answers) is asked once more and otherwise
// no answer: the piece stays the program's, and a save stops with the
// drive's reason. A piece whose record or marker the drive could not hand
// over is nobody's yet: it stays, and the next open or save looks again. An
// empty folder under a save's names holds nothing to lose and goes. What the
// user keeps inside the data folder is carried into the new one: only what
// the program writes there is replaced. A project file or data folder that
// is a link is saved through it: the pieces lie beside what the link points
// to, and the link stays.
//
// A save writes only where the project is: when the project's folder is gone
// (a drive pulled, a network share unmounted) or is not the one the project
// was opened from any more, it writes nothing at all. While it saves, the
// project's folders are held (CFolderAnchor): everything the save makes,
// renames or removes goes through them, so a drive pulled in the midst of it
// gets nothing made under the mount point it leaves behind.
//
// One save of a project runs at a time: a save, an open and the settling of
// an earlier save's pieces hold an advisory lock on the project file (the
// save's new file too, before it takes the project's name) and a shared one
// on its folder, which the system drops when the process ends; a project
// that has no file yet locks its folder whole. A register in the user folder
// names the projects whose saves are under way, so that the next start
// settles what an interrupted save left, also of a project saved under a new
// name that nobody opens again; it does so on a thread of its own, so that a
// drive that does not answer holds up nothing else.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

class CFolderAnchor;

// Which file or folder a path names on the disk, without following a link
// at its end; empty when nothing is there. The disk hands a freed inode to
// the next file or folder: where the file system keeps a birth time, it
// tells the two apart. The device number is kept but does not count: a
// drive attached again (a USB disk plugged back in, every mount of a network
// drive) gets another one, and its files stay what they were.
struct SDiskId {
    std::uint64_t device = 0, inode = 0;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;
    bool hasBirth = false;
    bool valid = false;
    // The drive keeps the file's number and birth time (ext4, btrfs, XFS):
    // false where it makes them up (FAT, exFAT, FUSE) or gives no birth time.
    // Of the look itself, never stored.
    bool kept = false;
    bool operator==(const SDiskId& o) const
    {
        return valid && o.valid && inode == o.inode &&
               (!hasBirth || !o.hasBirth || (birthSeconds == o.birthSeconds && birthNanoseconds == o.birthNanoseconds));
    }
    // Whether what this look found may be the piece noted as `noted`: on a
    // drive that keeps identities they must agree; on one that makes them up
    // they tell nothing, and what the drive keeps decides alone.
    bool MayBe(const SDiskId& noted) const { return valid && (!kept || *this == noted); }
    // `error` receives the system error of a look the drive refused (asked
    // twice); 0 also when nothing is there. Beneath a held folder the look
    // goes through it.
    static SDiskId Of(const QString& path, int* error = nullptr);
    // The same of what the path leads to, through links.
    static SDiskId OfTarget(const QString& path, int* error = nullptr);
    QString ToText() const;
    static SDiskId FromText(const QString& text);
};

class CProjectSwitch
{
public:
    // Name of the note in a staged data folder.
    static const QString kNoteName;
    // The marker with the save's token in the data folder it puts aside.
    static const QString kMarkName;
    // The draft of the new project file, written inside the staged folder.
    static const QString kDraftName;
    // How many names a save tries for each piece before it gives up.
    static constexpr int kNames = 10;
    // How long a save or an open waits for another window's save of the same project.
    static constexpr int kLockWaitMs = 180000;

    explicit CProjectSwitch(const QString& projectPath);
    ~CProjectSwitch();
    CProjectSwitch(const CProjectSwitch&) = delete;
    CProjectSwitch& operator=(const CProjectSwitch&) = delete;

    // The data folder beside a project file: its folder, its name up to the
    // last "." and ".zarndata".
    static QString DataFolderOf(const QString& projectPath);

    // False when a link of the project file or data folder loops or runs
    // too deep, or the drive refused to show where it leads; `linkProblem`
    // names it, `linkError` says why (ELOOP, or the drive's reason).
    bool linksResolved() const { return m_bResolved; }
    const QString& linkProblem() const { return m_sLinkProblem; }
    int linkError() const { return m_iLinkError; }
    // Where the project file's and the data folder's contents live.
    const QString& fileTarget() const { return m_sFile; }
    const QString& dataTarget() const { return m_sData; }
    // The user's account of a data folder that is a link to nothing, or of a
    // project file that is a link into a folder that is not there, or "<path>
    // (<the drive's reason>)" where the drive refused to show it; empty when
    // there is none.
    QString DanglingLink() const;

    // Where the project lies, as it is now: the identities of the project
    // file's folder and of the data folder's folder, through links, looked at
    // by name. A look the drive refused (twice) leaves both invalid and
    // `error` and `refused` set: such a place says nothing and is not kept.
    struct SPlace {
        QString path;
        SDiskId fileFolder, dataFolder;
        int error = 0;
        QString refused;
        bool Known() const { return error == 0 && fileFolder.valid && dataFolder.valid; }
    };
    SPlace Place() const;
    // The user's account of why nothing can be written where the project
    // lies: its folder (or the data folder's) is gone, cannot be reached, is
    // no longer the folder this object holds, or is another folder than in
    // `known` (taken of the same project path) that does not hold the
    // project - a drive pulled, a mount point left behind. A folder that is
    // not there at a new path (a "Save as" into a folder that never existed)
    // is told as such. Empty when it is there.
    QString PlaceProblem(const SPlace& known) const;
    // The user's account of the look at `place` that the drive refused.
    static QString PlaceRefusedText(const SPlace& place);
    // Holds the project's folders as they are now (see CFolderAnchor): from
    // here on this object's calls, and those of every writer beneath them,
    // reach only those folders. Lock() holds them too. Let go with this object.
    void Hold();

    // Takes the project's lock, waiting up to `waitMs` for another process or
    // thread that holds it; `waiting` is called once when the wait begins,
    // `step` about every kLockPollMs while it lasts instead of a sleep (the
    // wait ends, the lock not taken, when it returns false). True also where
    // the file system offers no such lock. Released with this object; taken
    // again in the same thread it only counts up.
    bool Lock(int waitMs = kLockWaitMs, const std::function<void()>& waiting = {},
              const std::function<bool()>& step = {});
    static constexpr int kLockPollMs = 20;
    // What the last Lock() waited for at its latest look (while it waits,
    // what it waits for now; `step` may ask): another save of this project,
    // the start's settling of an interrupted save of it, or another program
    // that holds the whole folder.
    enum class EWait { Nothing, Project, Folder, Settling };
    EWait WaitedFor() const { return m_eWaited; }
    // The last Lock() ended because `step` said so.
    bool LockCancelled() const { return m_bLockCancelled; }
    // The user's account of a lock that could not be taken in time.
    QString LockedText() const;

    struct SLeftover {
        QString path, reason;
        // The user's entries still inside, which could not be carried into
        // the data folder: the folder stays until they are moved.
        QStringList users;
        // Its record or marker could not be read: the next open or save looks again.
        bool unread = false;
    };
    struct SSettled {
        enum EResult { Nothing, Finished, Discarded, Stuck } result = Nothing;
        // Pieces under a save's names that are not the program's own.
        QStringList strays;
        // The program's own pieces that could not be removed.
        QVector<SLeftover> leftovers;
        // An interrupted save that could not be put in order, and why; its
        // pieces (`stuckPieces`) stay as they are and a later save passes them.
        QString stuck;
        QStringList stuckPieces;
    };
    // Brings the pieces of earlier saves to one complete state: a save that
    // got to its commit is finished, one that did not is discarded, and what
    // a finished save put aside is removed once what the user kept in it is
    // carried into the data folder. Run under the lock.
    SSettled Settle();

    // Saving. Begin() chooses free names, notes the save in the register,
    // creates the staged folder, its note and the marker; the participants
    // write into StagedData(), the project file into DraftFile(). Commit()
    // stages the draft beside the project file and marks the save
    // committed: from then on the new project is the valid one. Finish()
    // switches and cleans up; on a failed switch it puts the old project
    // back. Abandon() removes what Begin() made (before Commit()). When
    // every name a piece could take is somebody else's, Begin() fails with
    // `namesTaken` set and `error` telling the user what to move.
    bool Begin(QString* error, bool* namesTaken = nullptr);
    QString StagedData() const { return m_sStaged; }
    QString DraftFile() const;
    bool Commit(QString* error);
    bool Finish(SSettled* cleanUp, QString* error);
    void Abandon();

    // Where a save writing `path` needs write permission and lacks it: the
    // project's folder, the project file, the data folder's folder or a
    // folder inside the data folder (whose old copy must be removable).
    // `error` takes the system error of the right refused.
    QString MissingWritePermission(int* error = nullptr) const;

    // Removes a folder tree without following links; the note and the
    // marker are removed last, so a folder that cannot be removed whole
    // stays recognisable. On failure `why` receives the path that could not
    // be removed and why.
    static bool RemoveTree(const QString& path, QString* why = nullptr);

    // Whether an entry of a data folder by this name is one the program
    // writes there (and replaces or removes with every save).
    static bool IsProgramEntry(const QString& name);

    // The register of saves under way lies in `folder` (empty: none).
    static void UseRegisterIn(const QString& folder);
    // At start: settles the pieces of every registered save whose project
    // nobody saves now; keeps the entries of what could not be settled and
    // of projects whose folder is not there (a drive not attached).
    // Returns how many saves were settled.
    static int SettleRegistered();
    // The same, and the removal of the temporary files of killed writes, on
    // a thread of their own: the start and the windows go on meanwhile, and
    // a drive that does not answer holds up only that thread.
    static void SettleRegisteredInBackground();
    // Waits up to `ms` for that thread; false when it still runs.
    static bool WaitForBackground(int ms);
    // For tests: called on the settling thread before each registered project is looked at.
    using SettleHook = void (*)(const QString& project);
    static void SetSettleHook(SettleHook hook);

private:
    // The staged folders of the registered saves whose project's lock
    // another process (or thread) holds now: that save is under way.
    static QStringList stagedFoldersInUse();
    // Removes what settings writers of ended writes left in the data folder and the program's folders in it.
    void removeWritersLeftovers() const;
    struct SNote {
        enum EState { None, Staging, Committed, Leftovers } state = None;
        SDiskId folder;
        QByteArray token;
        QString staged, aside;
        SDiskId stagedId, asideId;
        QByteArray stagedSum;
        // The entries the save wrote into its staged folder.
        QStringList written;
        struct SPiece {
            QString name;
            SDiskId id;
            QByteArray token;
        };
        QVector<SPiece> leftovers;
    };
    // False also when the note could not be read; `error` then receives the system's error.
    static bool readNote(const QString& folder, SNote* note, int* error = nullptr);
    bool writeNote(const QString& folder, const SNote& note, QString* error) const;
    bool noteMatches(const SNote& note) const;

    QString stagedName(int k) const;
    QString asideName(int k) const;
    QString fileName(int k) const;
    bool isStagedName(const QString& name) const;
    bool isAsideName(const QString& name) const;
    bool isFileName(const QString& name) const;

    // `error` receives the system's error when the file could not be looked at or read.
    bool ownStagedFile(const QString& staging, const SNote& note, int* error = nullptr) const;
    // Whether the folder `path` is the one a note knows by `id` and `token`
    // (in its marker when `byMarker`, else in its note): where the drive keeps
    // identities by its identity, and its token too unless `identityEnough`;
    // elsewhere by its token alone. `error` as above.
    bool ownFolder(const QString& path, const SDiskId& id, const QByteArray& token, bool byMarker, bool identityEnough,
                   int* error = nullptr) const;
    void dropMarker(const SNote& note) const;
    // `ownFile`: the staged project file is known to be the save's.
    bool discard(const QString& staging, const SNote& note, bool ownFile, SSettled* settled);
    bool switchIn(const QString& staging, SNote note, SSettled* settled);
    void cleanUp(SNote note, SSettled* settled);
    // False (`why` and `users` set) when something of the user's stays in `from`.
    bool carryOver(const QString& from, const SNote& note, QString* why, QStringList* users) const;
    // Locks the save's new project file before it takes the project's name,
    // so that nobody who opens it there goes on before this save is done.
    void lockStaged(const QString& file) const;

    void registerSave() const;
    void unregisterSave() const;
    QString registerEntry() const;

    QString m_sPath;
    QString m_sFile, m_sData;
    QString m_sFileFolder, m_sDataFolder;
    QString m_sFileName, m_sDataName;
    bool m_bResolved = true;
    QString m_sLinkProblem;
    int m_iLinkError = 0;
    // The project's folders, held while this object saves or settles.
    std::unique_ptr<CFolderAnchor> m_pFileAnchor, m_pDataAnchor;
    // The lock this object holds (its key); empty when it holds none.
    QString m_sLocked;
    EWait m_eWaited = EWait::Nothing;
    bool m_bLockCancelled = false;

    // The save under way.
    QString m_sStaged;
    SNote m_Note;
    // The marker this object's save wrote into the data folder.
    SDiskId m_MarkId;
    // Own pieces of earlier saves still to be removed, carried into the next note.
    QVector<SNote::SPiece> m_vecCarried;
};
