// Holding a folder while a save writes beneath it. A drive pulled in the
// midst of a save leaves its mount point behind under the folder's name, an
// empty folder on the computer's own disk: a call by name would make the
// save's files there. While a folder is held, every call below on a path
// beneath it goes through a descriptor of the folder as it was when it was
// held, so it reaches that drive for as long as the system still does and
// otherwise fails; nothing is made anywhere else. The calls on paths that lie
// under no held folder go by name, as the system's own calls do.
//
// Each call returns what the system's call of the same name returns (-1 or
// null with errno on failure).
#pragma once

#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

class CFolderAnchor
{
public:
    // Holds `folder` (an absolute or relative path, followed through links)
    // as it is now; held() is false, and error() says why, when it cannot be
    // (its open refused twice, or answered that nothing is there).
    explicit CFolderAnchor(const QString& folder);
    // Lets the folder go: later calls on paths beneath it go by name again.
    ~CFolderAnchor();
    CFolderAnchor(const CFolderAnchor&) = delete;
    CFolderAnchor& operator=(const CFolderAnchor&) = delete;

    bool held() const { return m_pHeld != nullptr; }
    int error() const { return m_iError; }
    // The path it is held under, absolute and without "." or "..".
    const QString& folder() const { return m_sFolder; }
    // The held folder's entry on the disk (of the descriptor); false when not held.
    bool Stat(struct stat* st) const;
    // Whether the folder's name still leads to the held folder: 1 it does, 0
    // it leads elsewhere or nowhere (a drive pulled, its mount point left),
    // -1 the drive refused to say (errno then says why; it was asked twice).
    int StillNamed() const;

    struct SHeld;

private:
    QString m_sFolder;
    std::shared_ptr<SHeld> m_pHeld;
    int m_iError = 0;
};

// Absolute and without "." or "..": the spelling held folders are known by.
QString VX_AnchorSpelling(const QString& path);
// Whether `path` lies beneath a held folder (or is one).
bool VX_IsAnchored(const QString& path);

int VX_OpenAt(const QString& path, int flags, mode_t mode = 0);
// Opens a folder to work in it (`flags` with O_DIRECTORY), or anything only
// to look at it (O_PATH); by name, past any held folder, when `byName`. An
// open the drive refuses (VX_IsRefusedLook) is asked once more, as a look
// is: the descriptor, or -1 with errno (the drive's reason when it refused twice).
int VX_OpenFolder(const QString& path, int flags, bool byName = false);
int VX_MakeFolderAt(const QString& path, mode_t mode = 0777);
int VX_RenameAt(const QString& from, const QString& to);
int VX_LinkAt(const QString& from, const QString& to);
int VX_UnlinkAt(const QString& path);
int VX_RemoveFolderAt(const QString& path);
// The looks ask the drive once more where it refuses (VX_IsRefusedLook);
// VX_AccessAt takes a right refused for an answer. VX_StatxAt asks once.
int VX_StatAt(const QString& path, struct stat* st, bool followLinks);
int VX_StatxAt(const QString& path, bool followLinks, unsigned int mask, struct statx* stx);
int VX_AccessAt(const QString& path, int mode);
// The system error with which VX_AccessAt refuses the right `mode` at `path`
// (EACCES, EPERM, EROFS); 0 when the right is given, or when the look fails
// otherwise (a name that is gone, a drive that does not answer): that meets
// the write itself, which then gives the system's reason.
int VX_RefusedRight(const QString& path, int mode);
int VX_TimesAt(const QString& path, const struct timespec times[2]);
// A folder's listing, its open through VX_OpenFolder.
DIR* VX_OpenFolderAt(const QString& path);
// fstat of an open descriptor, asked again as the looks above.
int VX_LookAtDescriptor(int fd, struct stat* st);

// Makes the folders of `relative` beneath the existing folder `base`, one
// level after the other, never `base` itself nor anything above it: a
// folder that is gone is not made anew elsewhere. 0, or the system error of
// the level that could not be made (ENOTDIR when something else has its name).
int VX_MakeFoldersBelow(const QString& base, const QString& relative);

// Whether the system error `error` is one of a look the drive refused
// (rather than an answer such as "not there"): such a look is asked again.
bool VX_IsRefusedLook(int error);
// VX_StatAt (by name, past any held folder, when `byName`) that asks the
// drive once more when it refuses the look: 0, or -1 with errno. Every call
// here makes an interrupted call (EINTR) again: it did nothing.
int VX_LookAt(const QString& path, struct stat* st, bool followLinks, bool byName = false);

// What a look that asks the drive again found. A look the drive refused
// twice found nothing either way: `error` says why, and the caller must not
// take it for "not there", "not a folder" or "not a link".
struct SVXLook {
    bool there = false;
    int error = 0;
    struct stat st {
    };
    bool dir() const { return there && S_ISDIR(st.st_mode); }
    bool regular() const { return there && S_ISREG(st.st_mode); }
    bool link() const { return there && S_ISLNK(st.st_mode); }
    bool refused() const { return error != 0; }
    // Why no file can be made in the folder looked at: the refused look's
    // error, ENOENT when it is not there, ENOTDIR when it is no folder; 0
    // when it is a folder (its rights are the writer's to find).
    int folderError() const { return error ? error : !there ? ENOENT : !dir() ? ENOTDIR : 0; }
};
SVXLook VX_Look(const QString& path, bool followLinks = false, bool byName = false);
// Where the link `path` leads (its text), asked again when the drive
// refuses: 0, EINVAL when the name is no link, or the system error.
int VX_ReadLinkAt(const QString& path, QString* target, bool byName = false);
// When `path` names a link, makes it the path the link leads to (one
// level, as a writer that replaces a link's file needs): 0, or the system
// error of a look or link read the drive refused twice.
int VX_FollowLink(QString* path);
// The names in the folder `path` without "." and "..", at most `most`; a
// read the drive refuses, at the start or midway, is read again whole. 0, or
// the system error (ENOENT and ENOTDIR are answers; `names` is then empty).
int VX_ReadFolderAt(const QString& path, QStringList* names, qsizetype most = PTRDIFF_MAX);
