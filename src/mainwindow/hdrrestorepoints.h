// The restore points of a timeline on their way between the user folder and a
// project's data folder: what of a point the program wrote there, and its copy.
#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

// Copies (or links) the points of one timeline, one after the other. A point
// goes only when its own project bears out its side files for the picture the
// project verifies, and then only with what its own records name and the
// program writes into a point: the project file with its data folder (the
// side files of the exposures the project states, the painting record with
// the buffer files it names, the presets' copies up to the count and bytes
// the dock writes), the timeline picture whose header is of the program's
// shape, the thumbnail and the note, each no longer than the program writes
// it. Whatever else a point holds is left out of the copy and named. The
// timeline as a whole takes at most kMaxPoints points, no more bytes than
// its points of the project's picture and exposures can hold, and no more
// than the volume it is copied to has free.
class CRestorePointCopy
{
public:
    enum class EMode {
        Copy, // every file is copied
        Link, // every file is linked where the file system can, else copied
    };
    enum class EResult {
        Copied,  // the point's own entries are at the target
        Skipped, // the point is none of the program's, or beyond the timeline's count or bytes: nothing written
        Failed,  // a copy or link failed, or the volume has no room for it: nothing left at the target
        Unread,  // the drive refused a look or read of the point twice: nothing written, nothing known of it
    };
    // A timeline holds a point for each command that set one; the options'
    // largest finite maximum is 50. Far more than any session sets.
    static constexpr int kMaxPoints = 1000;

    // `picture`: the picture the project's series verifies; `exposures`: the
    // series' exposures (below 1: the most a series holds); `points`: how many
    // points the timeline has (1 to kMaxPoints). The timeline takes no more
    // bytes than that many points of that series can hold.
    CRestorePointCopy(QSize picture, EMode mode, int exposures = 0, int points = kMaxPoints);
    // Puts the point folder `source` at `target`; whatever stood under the
    // target's name goes first.
    EResult Take(const QString& source, const QString& target);
    // What the user is told of the last point: why it was not taken (for
    // Unread the file and the drive's reason), or what was left out of it;
    // empty when there is nothing to tell.
    const QString& Message() const { return m_strMessage; }

private:
    QSize m_Picture;
    EMode m_eMode;
    int m_iPoints;
    // The bytes the timeline may take in all, and those its points took so far.
    quint64 m_uiTimelineBound;
    quint64 m_uiTimelineBytes = 0;
    int m_iTaken = 0;
    // Room left on the target's volume; negative while it is not known.
    qint64 m_iRoom = -1;
    bool m_bRoomKnown = false;
    QString m_strMessage;
};
