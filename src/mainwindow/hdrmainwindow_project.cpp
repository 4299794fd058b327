// The project: the project file with its data folder, and the project
// commands new, open, example, save and save as.
#include "HDRCropWindow.h"
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "HDRTimelineDockWidget.h"
#include "VX_buffers.h"
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "ccomparedockwidget.h"
#include "cgeometrypainter.h"
#include "crawmodule.h"
#include "cselectivepainter.h"
#include "csequenceplayer.h"
#include "cstencilpainter.h"
#include "exposureseries.h"
#include "hdraboutwindow.h"
#include "hdralgorithmbrowser.h"
#include "hdrbenchmarkwindow.h"
#include "hdrdialogs.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrfiledialogs.h"
#include "hdrgradientwindow.h"
#include "hdrhistoryview.h"
#include "hdrimagepreview.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdroptionswindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetcombinewindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrprojectswitch.h"
#include "hdrrawformatwindow.h"
#include "hdrrestorepoints.h"
#include "hdrshortcutwindow.h"
#include "hdrstatistic.h"
#include "hdrtmstylewindow.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"
#include "options.h"
#include "project.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
const QString kProjectSuffix = QStringLiteral(".zarnProject");
constexpr unsigned int kSaveCategory = IProject::SaveMessages;
constexpr unsigned int kLoadCategory = 10;
constexpr unsigned int kUndoRecoveryCategory = 16;
constexpr int kHighestVersion = 200;
constexpr qint64 kThumbnailBytes = 160 * 120 * 3 * 2;

QString progressTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The places of a project path P.
struct SProjectNames {
    explicit SProjectNames(const QString& path)
    {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        fileName = path.mid(slash + 1);
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        baseName = dot < 0 ? fileName : fileName.left(dot);
        folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
        dataFolder = CProjectSwitch::DataFolderOf(path);
    }
    QString fileName, baseName, folder, dataFolder;
};

// The user's account of a file the drive refused to show or hand over (a
// look or read refused twice): its name and the drive's reason.
QString unreadText(const QString& path, int error) { return CExposureSeries::UnreadFileText(path, error); }

// Whether the program may read `path`: 0, or the system error, asked of the
// drive once more when it refuses to say.
int readDenied(const QString& path)
{
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (VX_AccessAt(path, R_OK) == 0)
            return 0;
        error = errno;
        if (error == EACCES || error == EPERM || !VX_IsRefusedLook(error))
            break;
    }
    return error;
}

// Whether `path` is a folder, asked of the drive once more when it refuses to
// say; false with `refused` set ("<path> (<reason>)") when it still does.
bool isFolderAsked(const QString& path, QString* refused)
{
    struct stat st;
    if (VX_LookAt(path, &st, true) == 0)
        return S_ISDIR(st.st_mode);
    if (VX_IsRefusedLook(errno))
        *refused = unreadText(path, errno);
    return false;
}
// The user's account of a file longer than the program writes it.
QString tooLongText(const QString& path, qint64 length, qint64 bound)
{
    return QCoreApplication::translate(
               "HDRMainWindow",
               "Die Datei %1 ist %2 Bytes lang, länger als das Programm sie schreibt (höchstens %3 Bytes).")
        .arg(QDir::toNativeSeparators(path))
        .arg(length)
        .arg(bound);
}

// The user's account of a file that is missing or of another kind than the program writes there.
QString notFittingText(const QString& path)
{
    return QCoreApplication::translate("CExposureSeries", "Eine Datei fehlt oder passt nicht zum Projekt") +
           QStringLiteral(": ") + QDir::toNativeSeparators(path);
}

// The user's account of pieces under a save's names that are not the program's own.
QString strayText(const QStringList& pieces)
{
    QStringList lines;
    for (const QString& piece : pieces) {
        const QFileInfo info(piece);
        lines << (info.isDir() && !info.isSymLink()
                      ? QCoreApplication::translate("HDRMainWindow",
                                                    "Der Ordner %1 neben dem Projekt stammt nicht von einem "
                                                    "Speichern des Programms. Er bleibt unverändert.")
                      : QCoreApplication::translate("HDRMainWindow",
                                                    "Die Datei %1 neben dem Projekt stammt nicht von einem "
                                                    "Speichern des Programms. Sie bleibt unverändert."))
                     .arg(QDir::toNativeSeparators(piece));
    }
    return lines.join(QLatin1Char('\n'));
}

// The user's account of an interrupted save that cannot be finished: its
// pieces stay, and the project is opened and saved without them.
QString stuckText(const CProjectSwitch::SSettled& settled)
{
    if (settled.stuckPieces.isEmpty() && settled.stuck.isEmpty())
        return {};
    QStringList pieces;
    for (const QString& piece : settled.stuckPieces)
        pieces << QDir::toNativeSeparators(piece);
    return QCoreApplication::translate("HDRMainWindow",
                                       "Ein unterbrochenes Speichern kann nicht abgeschlossen werden: %1. Was es "
                                       "hinterließ, bleibt unverändert (%2); das Projekt wird ohne es geöffnet und "
                                       "gespeichert.")
        .arg(settled.stuck, pieces.join(QStringLiteral(", ")));
}

// What the user is told of the pieces beside a project that its saves do not use.
QString noticeText(const CProjectSwitch::SSettled& settled)
{
    QStringList lines;
    if (!settled.strays.isEmpty())
        lines << strayText(settled.strays);
    if (const QString stuck = stuckText(settled); !stuck.isEmpty())
        lines << stuck;
    return lines.join(QLatin1Char('\n'));
}

// The user's account of the program's own pieces that a save could not
// remove, or not yet look at. Only a piece that holds nothing of the user's
// may be deleted by hand.
QString leftoverText(const QVector<CProjectSwitch::SLeftover>& leftovers)
{
    QStringList lines;
    for (const CProjectSwitch::SLeftover& left : leftovers) {
        const QString path = QDir::toNativeSeparators(left.path);
        if (left.unread) {
            lines << QCoreApplication::translate("HDRMainWindow",
                                                 "%1 konnte nicht gelesen werden (%2). Es bleibt, wie es ist; das "
                                                 "nächste Öffnen oder Speichern des Projekts sieht es erneut an.")
                         .arg(path, left.reason);
        } else if (!left.users.isEmpty()) {
            QStringList users;
            for (const QString& name : left.users)
                users << QDir::toNativeSeparators(left.path + QLatin1Char('/') + name);
            lines << QCoreApplication::translate("HDRMainWindow",
                                                 "Beim Speichern blieb %1 zurück: %2. Darin liegen noch Ihre Dateien "
                                                 "oder Ordner %3. Bitte verschieben Sie sie an einen anderen Ort, "
                                                 "bevor Sie den Ordner löschen; das nächste Speichern entfernt ihn "
                                                 "dann selbst.")
                         .arg(path, left.reason, users.join(QStringLiteral(", ")));
        } else {
            lines << QCoreApplication::translate("HDRMainWindow",
                                                 "Beim Speichern blieb %1 zurück und konnte nicht entfernt werden: %2. "
                                                 "Das nächste Speichern versucht es erneut; es kann auch von Hand "
                                                 "gelöscht werden.")
                         .arg(path, left.reason);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Takes the lock of `pieces`. While another save holds it, a progress
// window (the running one, else one of its own with `title`) says what is
// waited for in `category`, anew whenever that changes (a window's save that
// the start's settling follows), and the user may cancel the wait.
bool lockShowingWait(CProjectSwitch& pieces, unsigned int category, const char* title,
                     const std::function<QString(CProjectSwitch::EWait)>& waitingText)
{
    std::unique_ptr<HDRProgressThread> progress;
    std::unique_ptr<HDRProgressWait> wait;
    CProjectSwitch::EWait told = CProjectSwitch::EWait::Nothing;
    const auto tell = [&] {
        if (pieces.WaitedFor() == told)
            return;
        told = pieces.WaitedFor();
        HDRProgressThread::AddMessage(category, waitingText(told), 1);
    };
    const auto begins = [&] {
        if (!HDRProgressThread::s_pInstance) {
            progress = std::make_unique<HDRProgressThread>(1, progressTitle(title), 0);
            HDRProgressThread::OpenCategory(category, false);
        }
        tell();
        wait = std::make_unique<HDRProgressWait>();
    };
    const auto step = [&] {
        tell();
        return !wait || wait->Pause(CProjectSwitch::kLockPollMs);
    };
    const bool locked = pieces.Lock(CProjectSwitch::kLockWaitMs, begins, step);
    wait.reset();
    if (progress)
        progress->Quit();
    return locked;
}

// Settles the pieces of earlier saves of `path`, with a log line for what was done.
CProjectSwitch::SSettled settleLogged(CProjectSwitch& pieces, const QString& path)
{
    const CProjectSwitch::SSettled settled = pieces.Settle();
    if (settled.result == CProjectSwitch::SSettled::Finished)
        zoDebug(lcMainWindow).noquote().nospace() << "Project: completed an interrupted save of " << path;
    else if (settled.result == CProjectSwitch::SSettled::Discarded)
        zoDebug(lcMainWindow).noquote().nospace() << "Project: discarded the unfinished save of " << path;
    else if (settled.result == CProjectSwitch::SSettled::Stuck)
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: could not put the pieces of an interrupted save in order: " << path << ": " << settled.stuck;
    for (const QString& stray : settled.strays)
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: " << stray << " is no piece of a save of " << path << ", left as it is";
    for (const CProjectSwitch::SLeftover& left : settled.leftovers)
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: left over from an earlier save of " << path << ": " << left.path << " (" << left.reason << ")";
    return settled;
}

// Gives the new copy the file `from` as a hard link (the old project keeps
// its own name for it); where links are not possible, a checked copy of at
// most `bound` bytes. Only a regular file is carried over: the copy of a FIFO
// or device would never end. `failed` names what could not be copied and why.
// A file the drive refuses to show or hand over is no file that is not there:
// `unread` then receives the user's account of it.
bool linkFile(const QString& from, const QString& to, quint64 bound, QString* failed, QString* unread)
{
    const SVXLook look = VX_Look(from, true);
    if (look.refused()) {
        *unread = unreadText(from, look.error);
        return false;
    }
    if (!look.regular())
        return true;
#ifdef Q_OS_UNIX
    if (VX_LinkAt(from, to) == 0)
        return true;
#endif
    bool refused = false;
    QString why;
    if (HDRMainWindow::copyFileWithin(from, to, bound, &why, &refused))
        return true;
    *(refused ? unread : failed) = why;
    return false;
}

// Why a project cannot be opened, as far as that can be told without reading
// its pictures; and what else the user is to be told of.
struct SProjectRefusal {
    enum EKind { None, Incomplete, Incompatible, Damaged } kind = None;
    QString detail;
    // The picture size the series' side files bear out.
    QSize pictures;
    // What to tell of pieces beside the project that its saves do not use.
    QString notice;
    // The project is being saved by another window; the user ended the wait for it.
    bool locked = false;
    bool cancelled = false;
};

// What an open waits for, in the user's words.
QString openWaitText(CProjectSwitch::EWait what)
{
    if (what == CProjectSwitch::EWait::Settling)
        return QCoreApplication::translate("HDRMainWindow",
                                           "Das Programm schließt gerade ein unterbrochenes Speichern dieses "
                                           "Projekts ab; das Projekt wird geöffnet, sobald das geschehen ist.");
    return what == CProjectSwitch::EWait::Folder
               ? QCoreApplication::translate("HDRMainWindow",
                                             "Ein anderes Programm hält den Ordner des Projekts "
                                             "gesperrt; das Projekt wird geöffnet, sobald er frei ist.")
               : QCoreApplication::translate("HDRMainWindow", "Ein anderes Fenster speichert dieses Projekt gerade; "
                                                              "es wird geöffnet, sobald jenes fertig ist.");
}

SProjectRefusal checkProject(const QString& path)
{
    const SProjectNames names(path);
    SProjectRefusal refusal;
    // A save that was interrupted is finished or discarded before anything
    // is read; one that runs in another window is waited for.
    CProjectSwitch pieces(path);
    if (!lockShowingWait(pieces, kLoadCategory, "Projekt laden", openWaitText)) {
        refusal.kind = SProjectRefusal::Damaged;
        refusal.locked = true;
        refusal.cancelled = pieces.LockCancelled();
        refusal.detail = pieces.LockedText();
        return refusal;
    }
    refusal.notice = noticeText(settleLogged(pieces, path));
    const auto refuse = [&refusal](SProjectRefusal::EKind kind, const QString& detail) {
        refusal.kind = kind;
        refusal.detail = detail;
        return refusal;
    };
    // What the drive refused to show twice is not known to be missing: the open fails with its reason.
    const auto unread = [&refuse](const QString& file, int error) {
        return refuse(SProjectRefusal::Damaged, unreadText(file, error));
    };
    const SVXLook file = VX_Look(path, true);
    if (file.refused())
        return unread(path, file.error);
    if (!file.regular())
        return refuse(SProjectRefusal::Incomplete, QDir::toNativeSeparators(path));
    if (const SVXLook data = VX_Look(names.dataFolder, true); data.refused()) {
        return unread(names.dataFolder, data.error);
    } else if (!data.dir()) {
        const QString dangling = pieces.DanglingLink();
        return refuse(SProjectRefusal::Incomplete,
                      dangling.isEmpty() ? QDir::toNativeSeparators(names.dataFolder) : dangling);
    }
    // A right to read refused is told as such, as of the files in the data
    // folder; any other refusal with the drive's reason.
    if (const int denied = readDenied(path); denied != 0)
        return VX_IsRefusedLook(denied) ? unread(path, denied) : refuse(SProjectRefusal::Damaged, QString());
    // Read whole only when no longer than a project file the program writes.
    qint64 length = 0;
    int refused = 0;
    const qint64 bound = VX_ReadBound(EReadKind::Project);
    const EReadCheck fit = VX_CheckReadable(path, bound, &length, &refused);
    if (refused != 0)
        return unread(path, refused);
    if (fit == EReadCheck::TooLong)
        return refuse(SProjectRefusal::Damaged, tooLongText(path, length, bound));
    if (fit != EReadCheck::Fits)
        return refuse(SProjectRefusal::Damaged, notFittingText(path));
    // Read by the program itself, the drive asked again where it refuses: a
    // read that failed is never taken for a file without keys.
    const CIniFile read(path, EReadKind::Project);
    if (read.error() != 0)
        return unread(path, read.error());
    if (read.refused())
        return refuse(SProjectRefusal::Damaged, notFittingText(path));
    const QSettings& project = *read;
    // Random bytes do not parse (the status is known once the file is read); an empty file holds no key.
    const bool noKeys = project.allKeys().isEmpty();
    if (read.status() != QSettings::NoError || noKeys)
        return refuse(SProjectRefusal::Damaged, QString());
    if (project.value(QStringLiteral("Version"), 0).toInt() > kHighestVersion)
        return refuse(SProjectRefusal::Incompatible, QString());
    const QString problem = CExposureSeries::CheckProject(project, names.dataFolder, &refusal.pictures);
    if (!problem.isEmpty())
        return refuse(SProjectRefusal::Damaged, problem);
    // Every project the program writes holds its series; a file without one
    // (cut off before it, or not written by the program) would open an empty
    // window without a word.
    if (!refusal.pictures.isValid())
        return refuse(SProjectRefusal::Damaged,
                      QCoreApplication::translate("CExposureSeries", "Die Projektdatei ist beschädigt"));
    return refusal;
}

// Runs every participant's save; a participant that throws counts as failed.
bool saveParticipants(QSettings& settings, const QString& folder)
{
    try {
        IProject::Save(settings, folder);
    } catch (...) {
        IProject::s_bSaving = false;
        IProject::ReportSaveFailure();
    }
    return !IProject::SaveFailed();
}

// A part that could not be read is an error the user must see: the project
// opens without it.
void loadParticipants(QSettings& settings, const QString& folder)
{
    const int failed = IProject::Load(settings, folder);
    if (failed == 0)
        return;
    zoWarning(lcMainWindow).noquote().nospace()
        << "openProjectFile: " << failed << " participant(s) could not read their part";
    HDRProgressThread::AddMessage(kLoadCategory, HDRMainWindow::tr("Projektdateien unvollständig."), 2);
}
} // namespace

// ---------------------------------------------------------------- project file

void HDRMainWindow::saveProjectFile()
{
    // The progress reports turn the event loop: a merge or pipeline run asked
    // for meanwhile waits until the project is written.
    const CRunScope run(*this);
    m_bLastProjectSaveSucceeded = false;
    SetSaveMode(8);
    HDRProgressThread progress(1, progressTitle("Projekt speichern"), 0);
    HDRProgressThread::OpenCategory(kSaveCategory, false);
    HDRProgressThread::AddMessage(kSaveCategory, 0.001f);

    const QString path = m_strProjectPath;
    const SProjectNames names(path);
    // A project file or data folder that is a link is saved through it.
    CProjectSwitch pieces(path);
    // Where the project lay when this save began.
    CProjectSwitch::SPlace here;
    const auto fail = [&](const QString& what) {
        pieces.Abandon();
        // A call that failed because the drive was pulled meanwhile is told as that.
        const QString gone = pieces.PlaceProblem(here);
        // A failure that names nothing is the project's.
        const QString named = what.isEmpty() ? QDir::toNativeSeparators(path) : what;
        HDRProgressThread::AddMessage(
            kSaveCategory,
            tr("Dateifehler:") + QLatin1Char(' ') +
                (gone.isEmpty() ? named + QLatin1Char(' ') + tr("konnte nicht erstellt werden") : gone),
            2);
        progress.Quit();
    };
    const auto refuse = [&](const QString& text) {
        HDRProgressThread::AddMessage(kSaveCategory, text, 2);
        progress.Quit();
    };
    if (!pieces.linksResolved()) {
        // A link that loops says no more than its name; a drive that refused to show where it leads, why.
        fail(pieces.linkError() == ELOOP
                 ? QDir::toNativeSeparators(pieces.linkProblem())
                 : VX_FileFailureText(pieces.linkProblem(), VX_SystemErrorText(pieces.linkError())));
        return;
    }
    if (const QString dangling = pieces.DanglingLink(); !dangling.isEmpty()) {
        refuse(tr("Dateifehler:") + QLatin1Char(' ') + dangling);
        return;
    }
    // A save writes only where the project is: a folder that is gone or that
    // is another one now (a drive pulled, its mount point left) is not made
    // anew, and nothing is written anywhere else. From here on the save
    // reaches its folders only as they are now.
    pieces.Hold();
    if (const QString gone = pieces.PlaceProblem(m_ProjectPlace); !gone.isEmpty()) {
        refuse(tr("Dateifehler:") + QLatin1Char(' ') + gone);
        return;
    }
    here = pieces.Place();
    if (!here.Known()) {
        refuse(tr("Dateifehler:") + QLatin1Char(' ') + CProjectSwitch::PlaceRefusedText(here));
        return;
    }
    // One save of a project at a time: a save in another window is waited for, as long as the user lets it.
    const bool locked = lockShowingWait(pieces, kSaveCategory, "Projekt speichern", [](CProjectSwitch::EWait what) {
        if (what == CProjectSwitch::EWait::Settling)
            return tr("Das Programm schließt gerade ein unterbrochenes Speichern dieses Projekts ab; das Speichern "
                      "beginnt, sobald das geschehen ist.");
        return what == CProjectSwitch::EWait::Folder
                   ? tr("Ein anderes Programm hält den Ordner des Projekts gesperrt; das Speichern beginnt, sobald "
                        "er frei ist.")
                   : tr("Ein anderes Fenster speichert dieses Projekt gerade; das Speichern beginnt, sobald jenes "
                        "fertig ist.");
    });
    if (!locked) {
        refuse(pieces.LockCancelled() ? tr("Das Speichern wurde abgebrochen; das Projekt ist nicht gespeichert.")
                                      : pieces.LockedText());
        return;
    }

    // An interrupted earlier save is finished or discarded first. Pieces
    // that are not the program's own stay as they are, and so do those of a
    // save that cannot be finished; the save takes other names. The user
    // hears of them once a project.
    const CProjectSwitch::SSettled settled = settleLogged(pieces, path);
    if (const QString notice = noticeText(settled); !notice.isEmpty()) {
        HDRProgressThread::AddMessage(kSaveCategory, notice, notice == m_strStrayPieceSaveTold ? 1 : 2);
        m_strStrayPieceSaveTold = notice;
    }
    const QString unwritable = pieces.MissingWritePermission();
    if (unwritable == pieces.fileTarget() || unwritable == QFileInfo(pieces.fileTarget()).path()) {
        fail(path);
        return;
    }
    if (!unwritable.isEmpty()) {
        // The old copy could not be removed after the switch; the save is refused before it starts.
        HDRProgressThread::AddMessage(kSaveCategory,
                                      tr("Dateifehler:") + QLatin1Char(' ') +
                                          tr("Keine Schreibberechtigung für den Ordner %1: das Projekt kann dort "
                                             "nicht gespeichert werden.")
                                              .arg(QDir::toNativeSeparators(unwritable)),
                                      2);
        progress.Quit();
        return;
    }
    QString beginError;
    bool namesTaken = false;
    if (!pieces.Begin(&beginError, &namesTaken)) {
        if (namesTaken) {
            HDRProgressThread::AddMessage(kSaveCategory, beginError, 2);
            progress.Quit();
        } else {
            fail(beginError);
        }
        return;
    }
    const QString stagedData = pieces.StagedData();
    const QString draftFile = pieces.DraftFile();
    const QString dataTarget = pieces.dataTarget();
    // What could not be written; reported once the draft is closed.
    QString failed;
    {
        // Checked on the disk before it counts: a write the drive lost fails the save, and the old project stays.
        CSafeIniFile draft(draftFile, EReadKind::Project);
        QSettings& project = *draft;
        project.setValue(QStringLiteral("Version"), kHighestVersion);
        project.setValue(QStringLiteral("PostProcessing"),
                         !(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()));
        project.setValue(QStringLiteral("SaveMode"), 8);
        project.setValue(QStringLiteral("IsActualProjectUndo"), m_bIsActualProjectUndo);

        WriteSequencePlayerKeys(project);
        if (!saveParticipants(project, stagedData))
            failed = path;
        if (failed.isEmpty() && !draft.commit())
            failed = VX_FileFailureText(path, draft.errorString());
    }
    if (!failed.isEmpty()) {
        fail(failed);
        return;
    }
    // What of the project or its points the drive refused to show or hand
    // over: nothing is known of it, and the new copy must not go without it.
    QString unread;
    if (VX_UI_GetSaveTimeLineMode() != 0) {
        {
            // A point is carried over only as the program writes one of this series' picture.
            const QSize picture =
                m_pExposureSeries ? QSize(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight) : QSize();
            const int exposures = m_pExposureSeries ? int(m_pExposureSeries->m_vecExposures.size()) : 0;
            CRestorePointCopy points(picture, CRestorePointCopy::EMode::Copy, exposures, m_iUndoLevel + 1);
            // The saved timeline ends before a point that is none of the program's.
            int savedLevel = m_iUndoLevel;
            for (int n = 0; n <= m_iUndoLevel && failed.isEmpty() && unread.isEmpty(); ++n) {
                QString source = UndoPointFolder(n), target = stagedData + QString::asprintf("/temp%d", n);
                source.chop(1);
                // A point that is there but cannot be copied fails the save: the old project stays.
                const SVXLook point = VX_Look(source, true);
                if (point.refused()) {
                    unread = unreadText(source, point.error);
                    break;
                }
                if (point.dir()) {
                    zoInfo(lcMainWindow).noquote().nospace() << "copyDir: " << source << " -> " << target;
                    const CRestorePointCopy::EResult result = points.Take(source, target);
                    if (result == CRestorePointCopy::EResult::Unread) {
                        unread = points.Message();
                        break;
                    }
                    if (!points.Message().isEmpty())
                        HDRProgressThread::AddMessage(kSaveCategory,
                                                      tr("Dateifehler:") + QLatin1Char(' ') + points.Message(), 2);
                    if (result == CRestorePointCopy::EResult::Skipped) {
                        savedLevel = n - 1;
                        break;
                    }
                    if (result == CRestorePointCopy::EResult::Failed)
                        failed = names.dataFolder + QString::asprintf("/temp%d", n);
                }
                HDRProgressThread::AddMessage(kSaveCategory, 0.75f + 0.25f * float(n + 1) / float(m_iUndoLevel + 1));
            }
            CSafeIniFile timeline(stagedData + QStringLiteral("/timeline.ini"), EReadKind::Note);
            timeline->setValue(QStringLiteral("undolevel"), savedLevel);
            if (failed.isEmpty() && unread.isEmpty() && !timeline.commit())
                failed = VX_FileFailureText(names.dataFolder + QStringLiteral("/timeline.ini"), timeline.errorString());
        }
    } else if (isFolderAsked(dataTarget, &unread) || !unread.isEmpty()) {
        // A data folder the drive would not say anything of holds restore
        // points the new copy must not lose: the save fails (`unread`).
        // Without the timeline mode the restore points of an earlier save
        // stay with the project; the old copy keeps them until the switch.
        // They are linked, not copied; where links are not possible the copy
        // takes only what the program could have written there. They go as
        // the open takes them: from the first up to a gap or a point that is
        // none of the program's.
        const QSize picture =
            m_pExposureSeries ? QSize(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight) : QSize();
        CRestorePointCopy points(picture, CRestorePointCopy::EMode::Link,
                                 m_pExposureSeries ? int(m_pExposureSeries->m_vecExposures.size()) : 0);
        for (int n = 0; failed.isEmpty() && unread.isEmpty() &&
                        isFolderAsked(dataTarget + QString::asprintf("/temp%d", n), &unread);
             ++n) {
            const QString name = QString::asprintf("/temp%d", n);
            const CRestorePointCopy::EResult result = points.Take(dataTarget + name, stagedData + name);
            if (result == CRestorePointCopy::EResult::Unread) {
                unread = points.Message();
                break;
            }
            if (!points.Message().isEmpty())
                HDRProgressThread::AddMessage(kSaveCategory, tr("Dateifehler:") + QLatin1Char(' ') + points.Message(),
                                              2);
            if (result == CRestorePointCopy::EResult::Skipped)
                break;
            if (result == CRestorePointCopy::EResult::Failed)
                failed = stagedData;
        }
        const QString timeline = dataTarget + QStringLiteral("/timeline.ini");
        const SVXLook note = failed.isEmpty() && unread.isEmpty() ? VX_Look(timeline) : SVXLook();
        int refused = note.error;
        const EReadCheck fit =
            note.there ? VX_CheckReadable(timeline, EReadKind::Note, nullptr, &refused) : EReadCheck::Missing;
        if (refused != 0)
            unread = unreadText(timeline, refused);
        else if (fit == EReadCheck::NotRegular || fit == EReadCheck::TooLong)
            zoWarning(lcMainWindow).noquote().nospace()
                << "saveProjectFile: not carried over to the new copy: "
                << VX_ReadRefusalText(timeline, fit, VX_ReadBound(EReadKind::Note));
        else if (fit == EReadCheck::Fits &&
                 !linkFile(timeline, stagedData + QStringLiteral("/timeline.ini"),
                           quint64(VX_ReadBound(EReadKind::Note)), &failed, &unread) &&
                 failed.isEmpty() && unread.isEmpty())
            failed = stagedData;
    }
    if (!unread.isEmpty()) {
        pieces.Abandon();
        // A drive pulled meanwhile refuses every look: that is told as what it is.
        const QString gone = pieces.PlaceProblem(here);
        HDRProgressThread::AddMessage(kSaveCategory,
                                      tr("Dateifehler:") + QLatin1Char(' ') + (gone.isEmpty() ? unread : gone), 2);
        progress.Quit();
        return;
    }
    if (!failed.isEmpty()) {
        fail(failed);
        return;
    }

    // The new copy is complete: from the commit on it is the project. Its
    // entries count only once they are on the disk, and only where the
    // project still is (a drive pulled meanwhile leaves a mount point).
    if (!CSafeFile::SyncFolder(stagedData)) {
        fail(VX_FileFailureText(stagedData, VX_SystemErrorText(errno)));
        return;
    }
    if (const QString gone = pieces.PlaceProblem(here); !gone.isEmpty()) {
        pieces.Abandon();
        HDRProgressThread::AddMessage(kSaveCategory, tr("Dateifehler:") + QLatin1Char(' ') + gone, 2);
        progress.Quit();
        return;
    }
    QString switchError;
    if (!pieces.Commit(&switchError)) {
        fail(switchError);
        return;
    }
    CProjectSwitch::SSettled cleanUp;
    if (!pieces.Finish(&cleanUp, &switchError)) {
        // The switch stopped half-way (a rename refused): the old copy is back in its place.
        fail(switchError);
        return;
    }
    // What this or an earlier save put aside and could not remove is named
    // once; it never stands in the way of a later save.
    QVector<CProjectSwitch::SLeftover> leftovers = cleanUp.leftovers;
    for (const CProjectSwitch::SLeftover& left : settled.leftovers)
        if (std::none_of(leftovers.cbegin(), leftovers.cend(),
                         [&left](const CProjectSwitch::SLeftover& l) { return l.path == left.path; }))
            leftovers.append(left);
    if (!leftovers.isEmpty()) {
        // A piece only looked at again later is no failure.
        const bool failure = std::any_of(leftovers.cbegin(), leftovers.cend(),
                                         [](const CProjectSwitch::SLeftover& left) { return !left.unread; });
        HDRProgressThread::AddMessage(kSaveCategory, leftoverText(leftovers), failure ? 2 : 1);
        for (const CProjectSwitch::SLeftover& left : leftovers)
            zoWarning(lcMainWindow).noquote().nospace()
                << "saveProjectFile: could not remove " << left.path << " (" << left.reason << ")";
    }

    m_bLastProjectSaveSucceeded = true;
    // Only now is the project saved, and the series may say so.
    if (m_pExposureSeries)
        m_pExposureSeries->PostProjectSaved();
    // A restore point lies in the program's own folder, not where the project
    // is. A place the drive would not say anything of now is no knowledge, nor
    // is one the folders this save held are no longer found under (a drive
    // pulled after the commit, its mount point left): the place this save
    // began with stays what the next save compares with.
    if (!m_bIsActualProjectUndo) {
        const CProjectSwitch::SPlace now = pieces.Place();
        m_ProjectPlace = now.Known() && pieces.PlaceProblem(here).isEmpty() ? now : here;
    }
    // What the painting editor keeps of an unknown version follows the project; a restore point is no new place.
    if (m_pSelectivePainter && !m_bIsActualProjectUndo)
        m_pSelectivePainter->ProjectSaved(names.dataFolder);
    HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
    progress.Quit();
    m_pSaveProjectAct->setEnabled(false);
    updateWindowTitle();
}

void HDRMainWindow::openProjectFile()
{
    // Requests that arrive while the project is read and merged wait for it;
    // the series a participant reads may merge itself, on the guarded road.
    const CMergeRoad road(*this);
    // A stray piece is told once in each open.
    const auto told = qScopeGuard([this] { m_strStrayPieceTold.clear(); });
    const QString path = m_strProjectPath;
    const SProjectNames names(path);
    // No save of the project runs while it is read: one in another window is waited for.
    CProjectSwitch reading(path);
    if (!lockShowingWait(reading, kLoadCategory, "Projekt laden", openWaitText)) {
        // The user who ended the wait knows why the project does not open.
        if (!reading.LockCancelled()) {
            QMessageBox box(QMessageBox::Warning, tr("Warnung"), reading.LockedText(), QMessageBox::Ok, this);
            box.exec();
        }
        m_strProjectPath.clear();
        updateWindowTitle();
        return;
    }
    // Where the project is read from: what the next save compares with. A
    // look the drive refused leaves only the path, and the save then asks
    // for the project's own pieces there.
    CProjectSwitch::SPlace readFrom = reading.Place();
    if (!readFrom.Known()) {
        readFrom = CProjectSwitch::SPlace();
        readFrom.path = path;
    }
    QSize pictures;
    if (refuseProject(path, &pictures)) {
        m_strProjectPath.clear();
        updateWindowTitle();
        return;
    }
    // Nothing is read yet: a refusal from here until the series is read leaves the window as it is.
    const auto refuseUnread = [this, &path](const QString& detail) {
        tellNotOpened(path, detail);
        m_strProjectPath.clear();
        updateWindowTitle();
    };

    // Checked just now; a file changed since then is not read.
    CIniFile project(path, EReadKind::Project);
    if (project.refused()) {
        zoWarning(lcMainWindow).noquote().nospace()
            << "openProjectFile: " << VX_ReadRefusalText(path, project.check(), project.bound());
        refuseUnread(project.error() != 0 ? unreadText(path, project.error()) : notFittingText(path));
        return;
    }

    // The restore points the project holds: as far as its timeline's level
    // goes and its points are there. A look or read of them the drive
    // refused is no answer: the project does not open.
    const QString timelineFile = names.dataFolder + QStringLiteral("/timeline.ini");
    const qint64 timelineBound = VX_ReadBound(EReadKind::Note);
    qint64 timelineLength = 0;
    int refused = 0;
    const EReadCheck timelineFit = VX_CheckReadable(timelineFile, timelineBound, &timelineLength, &refused);
    if (refused != 0) {
        refuseUnread(unreadText(timelineFile, refused));
        return;
    }
    int level = -1;
    if (timelineFit == EReadCheck::Fits) {
        const CIniFile timeline(timelineFile, timelineBound);
        if (timeline.error() != 0) {
            refuseUnread(unreadText(timelineFile, timeline.error()));
            return;
        }
        // The stored level only counts as far as the project holds its points:
        // a damaged or hostile value must not drive the loops below.
        const qint64 stored = timeline->value(QStringLiteral("undolevel"), -1).toLongLong();
        while (level < stored && level < CRestorePointCopy::kMaxPoints) {
            const QString point = names.dataFolder + QString::asprintf("/temp%d", level + 1);
            const SVXLook look = VX_Look(point, true);
            if (look.refused()) {
                refuseUnread(unreadText(point, look.error));
                return;
            }
            if (!look.dir())
                break;
            ++level;
        }
    }

    int saveMode = 3;
    if (project->contains(QStringLiteral("SaveMode")))
        saveMode = project->value(QStringLiteral("SaveMode")).toInt();
    SetSaveMode(saveMode);
    zoInfo(lcMainWindow).noquote().nospace() << "Loading with Mode: " << saveMode;

    delete m_pExposureSeries;
    m_pDisplayedExposure = nullptr;
    m_pExposureSeries = new CExposureSeries;
    m_pExposureSeries->m_LoadOptions = TakeLoadOptions();
    {
        HDRProgressThread progress(1, progressTitle("Projekt laden"), 0);
        HDRProgressThread::OpenCategory(kLoadCategory, false);
        HDRProgressThread::AddMessage(kLoadCategory, 0.001f);
        loadParticipants(*project, names.dataFolder);
        ReadSequencePlayerKeys(*project);
        progress.Quit();
    }
    // A part whose file the drive refused to hand over is not known to be
    // missing: the project does not open without it.
    if (const QString refusals = IProject::LoadRefusals(); !refusals.isEmpty()) {
        dropUnopened(path, refusals);
        return;
    }
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strKernelName = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_fParameters[0][0]);
    }
    if (m_pExposureSeries->m_vecExposures.empty()) {
        newProject();
        return;
    }
    {
        HDRProgressThread progress(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        MergeSeries(false, true);
        progress.Quit();
    }
    postLoad(true, project->value(QStringLiteral("PostProcessing"), false).toBool(), false);
    m_pSaveProjectAct->setEnabled(false);
    m_ProjectPlace = readFrom;

    // Anything but a regular file there would block the reader for ever, and
    // a file longer than the program writes it would be read whole: the
    // project opens without its restore points, and the user is told why.
    if (timelineFit == EReadCheck::NotRegular || timelineFit == EReadCheck::TooLong) {
        zoWarning(lcMainWindow).noquote().nospace()
            << "openProjectFile: " << VX_ReadRefusalText(timelineFile, timelineFit, timelineBound);
        const QString why = timelineFit == EReadCheck::TooLong
                                ? tooLongText(timelineFile, timelineLength, timelineBound)
                                : notFittingText(timelineFile);
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kUndoRecoveryCategory, false);
        HDRProgressThread::SetTitle(tr("Undo recovery"));
        HDRProgressThread::AddMessage(kUndoRecoveryCategory, tr("Dateifehler:") + QLatin1Char(' ') + why, 2);
        progress.Quit();
    } else if (timelineFit == EReadCheck::Fits) {
        const bool presets = m_pPostProcessingAct && m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget;
        if (presets)
            m_pPresetsDockWidget->StopAllPreviews();
        setUndoLevel(level);
        if (level >= 0 && m_pTimelineWindowAct && !m_pTimelineWindowAct->isChecked())
            m_pTimelineWindowAct->trigger();

        // What of a point the drive refused to hand over: the open ends, naming it.
        QString unread;
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kUndoRecoveryCategory, false);
        HDRProgressThread::SetTitle(tr("Undo recovery"));
        HDRProgressThread::AddMessage(kUndoRecoveryCategory, 0.0f);
        // A point is taken over only as the program writes one of the picture
        // the series bears out: nothing else of it is written into the user's
        // folder, and the timeline no more than its points of the series hold.
        CRestorePointCopy points(pictures, CRestorePointCopy::EMode::Copy,
                                 int(m_pExposureSeries->m_vecExposures.size()), level + 1);
        for (int n = 0; n <= level; ++n) {
            const QString source = names.dataFolder + QString::asprintf("/temp%d", n);
            QString target = UndoPointFolder(n);
            target.chop(1);
            zoInfo(lcMainWindow).noquote().nospace() << "copyDir: " << source << " -> " << target;
            const CRestorePointCopy::EResult result = points.Take(source, target);
            if (result == CRestorePointCopy::EResult::Unread) {
                unread = points.Message();
                removeDir(target);
                break;
            }
            if (!points.Message().isEmpty())
                HDRProgressThread::AddMessage(kUndoRecoveryCategory,
                                              tr("Dateifehler:") + QLatin1Char(' ') + points.Message(), 2);
            if (result != CRestorePointCopy::EResult::Copied) {
                // The timeline ends before the point that could not be restored.
                if (result == CRestorePointCopy::EResult::Failed)
                    HDRProgressThread::AddMessage(kUndoRecoveryCategory,
                                                  tr("Dateifehler:") + QLatin1Char(' ') + target + QLatin1Char(' ') +
                                                      tr("konnte nicht erstellt werden"),
                                                  2);
                removeDir(target);
                level = n - 1;
                setUndoLevel(level);
                break;
            }
            HDRProgressThread::AddMessage(kUndoRecoveryCategory, 0.8f * float(n + 1) / float(level + 1));
        }
        if (m_pTimelineDock)
            m_pTimelineDock->Reset();
        // A point without its thumbnail shows a neutral grey.
        std::vector<unsigned short> thumbnail(size_t(kThumbnailBytes / 2), 0x8000);
        for (int n = 0; n <= level && unread.isEmpty(); ++n) {
            // Each point starts grey: a missing or short undo.dat must not show the previous point.
            std::fill(thumbnail.begin(), thumbnail.end(), static_cast<unsigned short>(0x8000));
            const QString folder = names.dataFolder + QString::asprintf("/temp%d/", n);
            // A point's files that are not regular files are taken as missing;
            // a thumbnail is one only at exactly its length.
            const QString rawFile = folder + QStringLiteral("undo.dat");
            QByteArray raw;
            int error = 0;
            if (VX_ReadWholeFile(rawFile, kThumbnailBytes, &raw, nullptr, &error) && raw.size() == kThumbnailBytes)
                std::memcpy(thumbnail.data(), raw.constData(), size_t(kThumbnailBytes));
            const QString noteFile = folder + QStringLiteral("datetime.ini");
            const CIniFile datetime(noteFile, EReadKind::Note);
            if (error != 0 || datetime.error() != 0) {
                unread = unreadText(error != 0 ? rawFile : noteFile, error != 0 ? error : datetime.error());
                break;
            }
            QString note;
            if (datetime->contains(QStringLiteral("datetime")))
                note = datetime->value(QStringLiteral("datetime")).toString();
            if (m_pTimelineDock)
                m_pTimelineDock->AddItem(thumbnail.data(), 160, 120, n, note, n == level);
            HDRProgressThread::AddMessage(kUndoRecoveryCategory, 0.8f + 0.2f * float(n + 1) / float(level + 1));
        }
        HDRProgressThread::AddMessage(kUndoRecoveryCategory, 1.0f);
        progress.Quit();
        if (!unread.isEmpty()) {
            dropUnopened(path, unread);
            return;
        }
        AutoDeleteTimeline(false);
        if (presets)
            m_pPresetsDockWidget->CreateAllPreviews(true);
    }
    updateWindowTitle();
}

void HDRMainWindow::dropUnopened(const QString& path, const QString& detail)
{
    // Nothing of a project read in part is offered for a save over the project.
    m_pSaveProjectAct->setEnabled(false);
    m_strProjectPath.clear();
    newProject();
    tellNotOpened(path, detail);
    updateWindowTitle();
}

// ---------------------------------------------------------------- commands

bool HDRMainWindow::newProject()
{
    if (m_pCompareDock)
        m_pCompareDock->SetUpdateLocked(true, false);
    const bool done = resetProject();
    if (m_pCompareDock)
        m_pCompareDock->SetUpdateLocked(false, false);
    return done;
}

bool HDRMainWindow::newProjectFromAction()
{
    zoInfo(lcMainWindow).noquote().nospace() << "HDRMainWindow::newProjectFromAction()";
    if (m_strPluginType == QLatin1String("FILTER"))
        return false;
    return newProject();
}

bool HDRMainWindow::resetProject()
{
    const bool log = VX_UI_GetShowExecuteKernelOutput() != 0;
    const QString dashes = QStringLiteral("--------------------------------------------------");
    double t = VX_UI_GetActualTime();
    const auto step = [&](const char* label) {
        if (log)
            zoInfo(lcMainWindow, " %11.4f ms - %s \r", VX_UI_CalcTimeDifference(t), label);
        t = VX_UI_GetActualTime();
    };
    if (log)
        zoInfo(lcMainWindow).noquote().nospace() << dashes << "\n----------------- newProject() -------------------\n"
                                                 << dashes;

    const QList<QWidget*> tools = {m_pShortcutWindow, m_pRawformatWindow,     m_pTMStyleWindow,    m_pGradientWindow,
                                   m_pHistoryView,    m_pPresetCombineWindow, m_pOptionsWindow,    m_pAlgorithmBrowser,
                                   m_pRawModule,      m_pSequencePlayer,      m_pSelectivePainter, m_pStencilPainter,
                                   m_pGeometryPainter};
    // An open painting editor is ended under program control, so that its Show() reports it.
    if (m_pSelectivePainter)
        m_pSelectivePainter->CloseControlled();
    // The variant browser's caller then leaves the new project's state alone.
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible())
        m_pAlgorithmBrowser->CloseControlled();
    for (QWidget* tool : tools)
        if (tool && tool->isVisible())
            tool->close();
    if (m_pSelectivePainter)
        m_pSelectivePainter->Clear();
    if (m_pAboutWindow && m_pAboutWindow->isVisible())
        m_pAboutWindow->CloseControlled();
    // The benchmark's own way out reports an unfinished run.
    if (m_pBenchmarkWindow && m_pBenchmarkWindow->isVisible())
        m_pBenchmarkWindow->CloseControlled();
    if (m_pCropWindow) {
        m_pCropWindow->CloseControlled();
        m_pCropWindow->Reset(true, false);
    }
    if (m_pShowFullscreenAct && m_pShowFullscreenAct->isChecked())
        m_pShowFullscreenAct->trigger();
    step("CloseControlled()");

    if (!m_pExposureSeries) {
        if (log)
            zoInfo(lcMainWindow).noquote().nospace() << dashes;
        return true;
    }
    VX_UI_SetDisplayGammaHDRMode(0);
    endPaintMode();
    step("endPaintMode()");
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    step("SetDeGhostValuesFromRAWDevelopment()");

    if (VX_UI_GetAskForSaveProjectMode() == 1 && m_pSaveProjectAct->isEnabled() && askToSaveProject(true) == -1)
        return false;

    if (m_pPostProcessingAct && m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    m_bExampleProject = false;
    m_strSourcePath.clear();
    m_strExportImage.clear();
    m_strPluginType.clear();
    m_strImportPath.clear();
    m_strExportPath.clear();
    SetImportApplication(QStringLiteral("none"), QString());
    step("Reset Areas");
    m_bFitOnFirstCalculation = true;
    FreeAllTextures();
    step("FreeAllTextures()");

    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    step("SAFE_DELETE(m_pExposureSeries)");
    editExposureLatitude();
    step("editExposureLatitude()");
    hideAllSubWindows();
    step("hideAllSubWindows()");
    VX_ClearBuffer();
    step("VX_ClearBuffer()");
    VX_free_TMcalcColmap();
    step("VX_free_TMcalcColmap()");
    COptions::getInstance()->init();
    step("g_Options.init()");
    if (m_pFrameColorAct)
        m_pFrameColorAct->setEnabled(false);

    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
    if (m_pCompareDock)
        m_pCompareDock->Reset();
    // The stencils belong to the project that ends here.
    if (m_pStencilPainter)
        m_pStencilPainter->Clear();
    if (m_pSequencePlayer)
        m_pSequencePlayer->Clear();
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ResetPresetToIndex(1);
    if (m_pPostProcessingDockWidget) {
        HDRPostProcessingDockWidget* dock = m_pPostProcessingDockWidget;
        dock->ResetAllFilterButtons();
        dock->FusionProfileComboBoxSetToIndexZero();
        dock->ResetSelectivePainterArea();
        dock->ResetRadarLabel();
        dock->ClearRadarLabel();
        if (m_pOptionsWindow && m_pOptionsWindow->m_pResetGrainEngineCheckBox &&
            m_pOptionsWindow->m_pResetGrainEngineCheckBox->isChecked()) {
            dock->GrainAnalogReset();
            dock->GrainFraktalReset();
        }
        dock->GrainAreaUpdate();
    }
    step("Reset SubWindows");
    m_pSaveProjectAct->setEnabled(false);
    m_pSaveProjectAsAct->setEnabled(false);
    m_strProjectPath.clear();

    SetTimelineVisibleByEntryAmount();
    setUndoLevel(-1);
    m_iCalculationCounter = 0;
    m_pSetUndoAct->setEnabled(false);
    m_pGetUndoAct->setEnabled(false);
    m_pTimelineWindowAct->setEnabled(false);

    setupToolBar(false);
    step("updateDockWidgets(eNONE)");
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->UpdateText(m_strStartPage);
        m_pInfoDockWidget->EnableFixedSize(false);
        m_pInfoDockWidget->hide();
    }
    if (m_pShowInfoAct)
        m_pShowInfoAct->setEnabled(false);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->show();
    if (m_pExifDock)
        m_pExifDock->ShowDefaultCategories();
    updateWindowTitle();
    if (log)
        zoInfo(lcMainWindow).noquote().nospace() << dashes;
    return true;
}

int HDRMainWindow::askToSaveProject(bool withCancel)
{
    if (m_bExampleProject || !SafetyQuestionsEnabled())
        return 0;
    QMessageBox box;
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::ActionRole);
    box.addButton(tr("Nein"), QMessageBox::ActionRole);
    QPushButton* cancel = nullptr;
    if (withCancel) {
        cancel = box.addButton(tr("Abbrechen"), QMessageBox::ActionRole);
        SetButtonStyleCancel(cancel);
        // Closing the box or pressing Escape answers like "Abbrechen".
        box.setEscapeButton(cancel);
    }
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Warnung"));
    box.setInformativeText(tr("Projekt nicht gespeichert. Speichern?"));
    box.setStyleSheet(ReplaceStyleSheetCodes(MessageBoxStyleTemplate(85, 20), INT_MAX));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Closing the box without an answer keeps the project, like "Abbrechen".
    if (!clicked || clicked == cancel)
        return withCancel ? -1 : 0;
    if (clicked != yes)
        return 0;
    // A save that did not happen (dialog cancelled, write failed) must not
    // let the caller throw the project away.
    m_bLastProjectSaveSucceeded = false;
    saveProject();
    if (!m_bLastProjectSaveSucceeded)
        return withCancel ? -1 : 0;
    return 1;
}

bool HDRMainWindow::refuseProject(const QString& path, QSize* pictures)
{
    const SProjectRefusal refusal = checkProject(path);
    if (pictures)
        *pictures = refusal.pictures;
    const QString& notice = refusal.notice;
    if (notice.isEmpty()) {
        m_strStrayPieceTold.clear();
    } else if (notice != m_strStrayPieceTold) {
        // The project itself is as it was before the stray pieces came; it opens (or is refused) as it is.
        m_strStrayPieceTold = notice;
        m_strStrayPieceSaveTold = notice;
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), notice, QMessageBox::Ok, this);
        box.exec();
    }
    if (refusal.locked) {
        zoWarning(lcMainWindow).noquote().nospace() << "Project: " << path << " not opened: another window saves it";
        if (!refusal.cancelled) {
            QMessageBox box(QMessageBox::Warning, tr("Warnung"), refusal.detail, QMessageBox::Ok, this);
            box.exec();
        }
        return true;
    }
    switch (refusal.kind) {
    case SProjectRefusal::None:
        return false;
    case SProjectRefusal::Incomplete: {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel,
                        this);
        box.setInformativeText(refusal.detail);
        box.exec();
        break;
    }
    case SProjectRefusal::Incompatible: {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Projektdateien sind nicht kompatibel."),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        break;
    }
    case SProjectRefusal::Damaged:
        tellNotOpened(path, refusal.detail);
        break;
    }
    return true;
}

void HDRMainWindow::tellNotOpened(const QString& path, const QString& detail)
{
    zoWarning(lcMainWindow).noquote().nospace()
        << "Project: " << path << " cannot be opened" << (detail.isEmpty() ? "" : ": ") << detail;
    QMessageBox box(QMessageBox::Warning, tr("Warnung"),
                    tr("Die Projektdatei %1 kann nicht geöffnet werden.").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Cancel, this);
    box.setInformativeText(detail);
    box.exec();
}

void HDRMainWindow::openProject(QString path)
{
    m_strStrayPieceTold.clear();
    // A project that cannot be opened leaves the open one as it is.
    if (!path.isEmpty() && refuseProject(path))
        return;
    if (m_pExposureSeries && !newProject())
        return;
    if (path.isEmpty()) {
        const QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Projekt laden"), start, m_strProjectFilter);
        if (!chosen.isEmpty())
            pathToFolderSettings(chosen, QStringLiteral("lastDialogPath"), true);
        if (m_pHDRStatistic)
            m_pHDRStatistic->HandleValue(QStringLiteral("m_iProjectsLoaded"), 1);
        if (chosen.isEmpty())
            return;
        path = chosen;
    }
    m_strProjectPath = path;
    openProjectFile();
}

void HDRMainWindow::openProjectFromAction(QString path)
{
    zoInfo(lcMainWindow).noquote().nospace() << "HDRMainWindow::openProjectFromAction()";
    if (m_strPluginType == QLatin1String("FILTER"))
        return;
    openProject(path);
}

void HDRMainWindow::exampleProject()
{
    QString number;
    if (sender() == m_pExample1Act)
        number = QStringLiteral("1");
    else if (sender() == m_pExample2Act)
        number = QStringLiteral("2");
    else if (sender() == m_pExample3Act)
        number = QStringLiteral("3");
    zoInfo(lcMainWindow).noquote().nospace() << "HDRMainWindow::exampleProject() " << number;
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../examples/") +
                         QStringLiteral("brova/") + number + kProjectSuffix;
    if (m_pExposureSeries && !newProject())
        return;
    m_bExampleProject = true;
    openProject(path);
}

void HDRMainWindow::saveProject()
{
    m_bLastProjectSaveSucceeded = false;
    if (m_strProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
        box.exec();
        return;
    }
    saveProjectFile();
    if (m_bLastProjectSaveSucceeded)
        HistoryCreateEntry(true);
}

void HDRMainWindow::saveProjectAs()
{
    m_bLastProjectSaveSucceeded = false;
    const QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    QString proposed = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (proposed.isEmpty())
        proposed = tr("MyProject");
    // The ending is added before the dialog returns, so that a project of
    // that name is not replaced without the dialog's question. What the save
    // refuses for want of a right (a project file the user may not write, a
    // data folder the old copy cannot leave) keeps the user in the dialog.
    const QString chosen = HDRFileDialogs::GetSaveFileName(
        this, tr("Projekt speichern"), start + QLatin1Char('/') + proposed, m_strProjectFilter, nullptr,
        [](const QString& name, const QString&) {
            return name.endsWith(kProjectSuffix) ? name : name + kProjectSuffix;
        },
        {},
        [](const QString& name) {
            int error = 0;
            const QString refused = CProjectSwitch(name).MissingWritePermission(&error);
            return refused.isEmpty() ? QString() : VX_FileFailureText(refused, VX_SystemErrorText(error));
        });
    if (chosen.isEmpty())
        return;
    pathToFolderSettings(chosen, QStringLiteral("lastDialogPath"), true);
    // A save under the new name that fails changes nothing: the window stays the old project's.
    const QString oldPath = m_strProjectPath;
    const CProjectSwitch::SPlace oldPlace = m_ProjectPlace;
    // The place known so far stays what the save compares with: a folder the
    // user chose just now is taken as it is, unless it is the open project's
    // own and is no longer the one it was (a drive pulled, its mount point left).
    m_strProjectPath = chosen;
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iProjectsSaved"), 1);
    saveProjectFile();
    if (!m_bLastProjectSaveSucceeded) {
        m_strProjectPath = oldPath;
        m_ProjectPlace = oldPlace;
        updateWindowTitle();
        return;
    }
    HistoryCreateEntry(true);
}

void HDRMainWindow::saveProjectUndo()
{
    if (!m_strProjectPath.isEmpty())
        saveProjectFile();
    else
        saveProjectAs();
}

bool HDRMainWindow::SaveProjectFromFilePath(QString path)
{
    if (!m_pSaveProjectAsAct->isEnabled())
        return false;
    // As with "Save as": a save that fails leaves the window the old project's.
    const QString oldPath = m_strProjectPath;
    const CProjectSwitch::SPlace oldPlace = m_ProjectPlace;
    m_strProjectPath = path;
    saveProject();
    if (!m_bLastProjectSaveSucceeded) {
        m_strProjectPath = oldPath;
        m_ProjectPlace = oldPlace;
        updateWindowTitle();
    }
    // A refused or failed save is reported as such, so the caller does not
    // believe the work is safe.
    return m_bLastProjectSaveSucceeded;
}
