// The switch of a project save: the new data folder is staged beside the old
// one, the new project file beside the old file, and only when both are
// complete does the switch put the old folder aside, move the new pieces in
// and remove what was put aside.
//
// A note in the staged folder records what the save stages and puts aside,
// with each piece's identity on the disk, before it does so. A piece under
// one of the save's names is renamed or removed only when a note tells that
// it is the program's own; anything else there stays as it is, is named to
// the user, and the save takes another name. A project file or data folder
// that is a link is saved through it: the pieces lie beside what the link
// points to, and the link stays.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// Which file or folder a path names on the disk, without following a link
// at its end; empty when nothing is there.
struct SDiskId {
    std::uint64_t device = 0, inode = 0;
    bool valid = false;
    bool operator==(const SDiskId& o) const { return valid && o.valid && device == o.device && inode == o.inode; }
    static SDiskId Of(const QString& path);
    QString ToText() const;
    static SDiskId FromText(const QString& text);
};

class CProjectSwitch
{
public:
    // Name of the note in a staged data folder.
    static const QString kNoteName;
    // The draft of the new project file, written inside the staged folder.
    static const QString kDraftName;
    // How many names a save tries for each piece before it gives up.
    static constexpr int kNames = 10;

    explicit CProjectSwitch(const QString& projectPath);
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

    struct SLeftover {
        QString path, reason;
    };
    struct SSettled {
        enum EResult { Nothing, Finished, Discarded, Stuck } result = Nothing;
        // Pieces under a save's names that are not the program's own.
        QStringList strays;
        // The program's own pieces that could not be removed.
        QVector<SLeftover> leftovers;
        // What could not be put in order, and why.
        QString stuck;
    };
    // Brings the pieces of earlier saves to one complete state: a save that
    // got to its commit is finished, one that did not is discarded, and what
    // a finished save put aside is removed.
    SSettled Settle();

    // Saving. Begin() chooses free names, creates the staged folder and its
    // note; the participants write into StagedData(), the project file into
    // DraftFile(). Commit() stages the draft beside the project file and
    // marks the save committed: from then on the new project is the valid
    // one. Finish() switches and cleans up; on a failed switch it puts the
    // old project back. Abandon() removes what Begin() made (before Commit()).
    // When every name a piece could take is somebody else's, Begin() fails
    // with `namesTaken` set and `error` telling the user what to move.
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

    // Removes a folder tree without following links; the note is removed
    // last, so a folder that cannot be removed whole stays recognisable.
    // On failure `why` receives the path that could not be removed and why.
    static bool RemoveTree(const QString& path, QString* why = nullptr);

private:
    struct SNote {
        enum EState { None, Staging, Committed, Leftovers } state = None;
        SDiskId folder;
        QString staged, aside;
        SDiskId stagedId, asideId;
        struct SPiece {
            QString name;
            SDiskId id;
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
    bool discard(const QString& staging, const SNote& note, SSettled* settled);
    bool switchIn(const QString& staging, SNote note, SSettled* settled);
    void cleanUp(SNote note, SSettled* settled);

    QString m_sFile, m_sData;
    QString m_sFileFolder, m_sDataFolder;
    QString m_sFileName, m_sDataName;
    bool m_bResolved = true;
    QString m_sLinkProblem;

    // The save under way.
    QString m_sStaged;
    SNote m_Note;
    // Own pieces of earlier saves still to be removed, carried into the next note.
    QVector<SNote::SPiece> m_vecCarried;
};
