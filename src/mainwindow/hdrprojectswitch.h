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
// user, and the save takes another name. What the user keeps inside the data
// folder is carried into the new one: only what the program writes there is
// replaced. A project file or data folder that is a link is saved through it:
// the pieces lie beside what the link points to, and the link stays.
//
// One save of a project runs at a time: a save, an open and the settling of
// an earlier save's pieces hold an advisory lock on the project's folder,
// which the system drops when the process ends. A register in the user
// folder names the projects whose saves are under way, so that the next
// start settles what an interrupted save left, also of a project saved under
// a new name that nobody opens again.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>

// Which file or folder a path names on the disk, without following a link
// at its end; empty when nothing is there. The disk hands a freed device and
// inode to the next file or folder: where the file system keeps a birth
// time, it tells the two apart.
struct SDiskId {
    std::uint64_t device = 0, inode = 0;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;
    bool hasBirth = false;
    bool valid = false;
    bool operator==(const SDiskId& o) const
    {
        return valid && o.valid && device == o.device && inode == o.inode &&
               (!hasBirth || !o.hasBirth || (birthSeconds == o.birthSeconds && birthNanoseconds == o.birthNanoseconds));
    }
    static SDiskId Of(const QString& path);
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
    // too deep; `linkProblem` names it.
    bool linksResolved() const { return m_bResolved; }
    const QString& linkProblem() const { return m_sLinkProblem; }
    // Where the project file's and the data folder's contents live.
    const QString& fileTarget() const { return m_sFile; }
    const QString& dataTarget() const { return m_sData; }
    // The user's account of a data folder that is a link to nothing, or of a
    // project file that is a link into a folder that is not there; empty
    // when there is none.
    QString DanglingLink() const;

    // Takes the project's lock, waiting up to `waitMs` for another process
    // that holds it; `waiting` is called once when the wait begins. True
    // also where the file system offers no such lock. Released with this
    // object; taken again in the same process it only counts up.
    bool Lock(int waitMs = kLockWaitMs, const std::function<void()>& waiting = {});
    // The user's account of a lock that could not be taken.
    QString LockedText() const;

    struct SLeftover {
        QString path, reason;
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
    QString MissingWritePermission() const;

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
    // nobody saves now; keeps the entries of what could not be settled.
    // Returns how many saves were settled.
    static int SettleRegistered();

private:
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
    static bool readNote(const QString& folder, SNote* note);
    bool writeNote(const QString& folder, const SNote& note, QString* error) const;
    bool noteMatches(const SNote& note) const;

    QString stagedName(int k) const;
    QString asideName(int k) const;
    QString fileName(int k) const;
    bool isStagedName(const QString& name) const;
    bool isAsideName(const QString& name) const;
    bool isFileName(const QString& name) const;

    bool ownStagedFile(const QString& staging, const SNote& note) const;
    void dropMarker(const SNote& note) const;
    bool discard(const QString& staging, const SNote& note, SSettled* settled);
    bool switchIn(const QString& staging, SNote note, SSettled* settled);
    void cleanUp(SNote note, SSettled* settled);
    bool carryOver(const QString& from, const SNote& note, QString* why) const;

    void registerSave() const;
    void unregisterSave() const;
    QString registerEntry() const;

    QString m_sPath;
    QString m_sFile, m_sData;
    QString m_sFileFolder, m_sDataFolder;
    QString m_sFileName, m_sDataName;
    bool m_bResolved = true;
    QString m_sLinkProblem;
    // The folder whose lock this object holds; empty when it holds none.
    QString m_sLocked;

    // The save under way.
    QString m_sStaged;
    SNote m_Note;
    // Own pieces of earlier saves still to be removed, carried into the next note.
    QVector<SNote::SPiece> m_vecCarried;
};
