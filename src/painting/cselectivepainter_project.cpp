// The editor's share of a project: the folder "SelectivePainter" in the
// project's data folder with one settings file and one file per painted buffer.
#include "cselectivepainter.h"
#include "enginemodes.h"
#include "logcategories.h"

#include "SePa_BufferContainer.h"
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_PaintControls.h"
#include "SePa_Painter.h"

#include "GUI_Functions.h"
#include "VX_defs.h"
#include "core/VX_settings.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

namespace
{
// Beside the project's folder while a save writes it, and while the old one makes way.
const QString kSavingSuffix = QStringLiteral(".saving");
const QString kReplacedSuffix = QStringLiteral(".replaced");
// The messages of a project save.
constexpr unsigned int kSaveCategory = IProject::SaveMessages;

bool IsDir(QString const& path) { return VX_Look(path).dir(); }

// What a look at a folder found, links not followed; a look the drive
// refused twice is no answer, and `unread` receives the user's account of it.
bool IsDirAsked(QString const& path, QString& unread)
{
    const SVXLook look = VX_Look(path);
    if (look.refused() && unread.isEmpty())
        unread = CExposureSeries::UnreadFileText(path, look.error);
    return look.dir();
}

// Folders written before the mode was stored: a buffer file exactly as long as its raw
// pixels is uncompressed, anything else is taken as compressed. A look the drive
// refused twice tells nothing: `unread` receives the user's account of it.
int GuessCompressionMode(QSettings& settings, QString const& folder, QString& unread)
{
    struct SKind {
        QString key;
        QString prefix;
        qint64 bytesPerPixel;
    };
    const SKind kinds[] = {
        {CSePa_MaskContainer::ID_RESOLUTION, CSePa_MaskContainer::ID_STANDARD_MASK, 2},
        {CSePa_MaskContainer::ID_RESOLUTION, CSePa_MaskContainer::ID_COMPOSITE_MASK, 2},
        {CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION, CSePa_ImageContainer::ID_COMPOSITE_IMAGE, 6}};
    for (SKind const& k : kinds) {
        // Sides beyond the largest picture's are not multiplied: their product could wrap.
        const QSize size = settings.value(k.key).toSize();
        if (size.width() < 1 || size.height() < 1 || size.width() > VX_MAX_PICTURE_SIDE ||
            size.height() > VX_MAX_PICTURE_SIDE)
            continue;
        const qint64 raw = qint64(size.width()) * size.height() * k.bytesPerPixel;
        // The first of the names the containers write, looked up one by one: the folder is not walked.
        for (int i = 0; i < 100; ++i) {
            const QString file = QStringLiteral("%1/%2%3.dat").arg(folder, k.prefix).arg(i, 2, 10, QLatin1Char('0'));
            const SVXLook look = VX_Look(file, true);
            if (look.refused()) {
                unread = CExposureSeries::UnreadFileText(file, look.error);
                return VX_UI_GetBufferCompressionMode();
            }
            if (look.regular())
                return qint64(look.st.st_size) == raw ? 0 : 1;
        }
    }
    return VX_UI_GetBufferCompressionMode();
}
// The size of the picture the masks belong to: the exposure series' picture
// size once the project's side files bear it out, else (a folder loaded
// without a series, as the editor's tests do) the picture the editor works
// on. A size the project states but its side files do not bear out fits no
// record: every buffer is made at the record's size. Masks are never larger
// than the picture: they are made at the post-processed picture's size, which
// is the series' size or a reduced copy of it.
QSize PictureSize(QSettings& project, QString const& dataFolder, Helper::SImageMetric const& source, QString& unread)
{
    QSize verified;
    bool refused = false;
    const QString problem = CExposureSeries::CheckProject(project, dataFolder, &verified, nullptr, &refused);
    // A side file the drive would not show bears nothing out, nor does it make the size unknown.
    if (refused)
        unread = problem;
    if (problem.isEmpty() && verified.isValid())
        return verified;
    if (project.contains(QStringLiteral("ExposureSeries/Width")) ||
        project.contains(QStringLiteral("ExposureSeries/Height")))
        return QSize(0, 0);
    if (source.IsValid())
        return QSize(source.size.width(), source.size.height());
    return QSize(0, 0);
}

// What a kept folder of an unknown version may hold: a folder of this
// version holds at most 35 masks of 2 bytes and 4 pictures of 6 bytes a
// pixel (94 bytes); a newer one is given twice that, and room for its settings.
constexpr quint64 kKeptBytesPerPixel = 192;
constexpr quint64 kKeptFloorBytes = quint64(16) << 20;
// Its entries: a folder of this version holds its settings file and at most
// 39 buffer files, and no folder; a newer one is given six times that.
constexpr quint64 kKeptMaxEntries = 256;
// The entries a copy leaves out that the box names; the rest are counted.
constexpr int kNamedOthers = 3;

quint64 KeptBound(QSize const& picture)
{
    const quint64 pixels = quint64(std::max(picture.width(), 0)) * quint64(std::max(picture.height(), 0));
    return kKeptFloorBytes + pixels * kKeptBytesPerPixel;
}

// Copies the folders and plain files under `from` into `to`, at most `bound`
// bytes and kKeptMaxEntries entries in all; a folder beyond either is refused
// before anything is written. Links and other kinds of files are never
// opened or copied. False when something cannot be read or written or a
// bound is exceeded.
// CopyKeptBelow copies what lies beneath `relative` (empty: `from` itself),
// taking from what is left of the bytes and entries.
bool CopyKeptBelow(QString const& from, QString const& to, QString const& relative, quint64& left, quint64& entries)
{
    // A listing the drive refused, or cut short, would leave entries out of the copy unseen.
    QStringList names;
    if (VX_ReadFolderAt(relative.isEmpty() ? from : from + QLatin1Char('/') + relative, &names,
                        qsizetype(kKeptMaxEntries) + 1) != 0)
        return false;
    names.sort();
    for (QString const& name : names) {
        // The folder may have grown since it was measured.
        if (++entries > kKeptMaxEntries)
            return false;
        const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        const SVXLook look = VX_Look(from + QLatin1Char('/') + path);
        if (look.refused())
            return false;
        if (!look.dir() && !look.regular())
            continue;
        // Folders only beneath the copy's own, one level after the other.
        if (look.dir()) {
            if (VX_MakeFoldersBelow(to, path) != 0 || !CopyKeptBelow(from, to, path, left, entries))
                return false;
            continue;
        }
        if (!relative.isEmpty() && VX_MakeFoldersBelow(to, relative) != 0)
            return false;
        // Each copy counts only when its bytes are on the disk; the folder may have grown since it was measured.
        if (!HDRMainWindow::copyFileWithin(from + QLatin1Char('/') + path, to + QLatin1Char('/') + path, left))
            return false;
    }
    return true;
}

bool CopyKept(QString const& from, QString const& to, quint64 bound)
{
    if (!IsDir(from) || !VX_MeasureFolder(from, bound, kKeptMaxEntries).fits(bound, kKeptMaxEntries))
        return false;
    quint64 left = bound, entries = 0;
    return CopyKeptBelow(from, to, QString(), left, entries);
}

// Whether a record of a group whose name starts with `prefix` says that its buffer holds data.
bool AnyOccupied(QSettings& settings, QString const& prefix)
{
    const QStringList groups = settings.childGroups();
    return std::any_of(groups.begin(), groups.end(), [&settings, &prefix](QString const& group) {
        return group.startsWith(prefix) && settings.value(group + QStringLiteral("/bOccupied")).toBool();
    });
}

// Whether the resolution stored under `key` may be loaded for `picture`. None
// stored loads nothing and is no error, unless a record of `occupiedPrefix`
// says its buffer holds data; any other that is not loaded is named in
// `dropped`, with why.
bool ResolutionFits(QSettings& settings, QString const& key, QString const& occupiedPrefix, QSize const& picture,
                    QStringList& dropped)
{
    const QVariant value = settings.value(key);
    QString stated = key, why;
    char const* logged = "does not fit the picture";
    if (!value.isValid()) {
        if (!AnyOccupied(settings, occupiedPrefix))
            return true;
        logged = "missing beside occupied records";
        why = QCoreApplication::translate("CSelectivePainter", "Die gespeicherte Größe fehlt.");
    } else if (!value.canConvert<QSize>()) {
        // A forged value may be long: the box shows its start.
        constexpr qsizetype kShown = 40;
        const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                                      : value.toString();
        stated += QStringLiteral(" (%1)").arg(text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text);
        logged = "not a size";
        why = QCoreApplication::translate("CSelectivePainter", "Der gespeicherte Wert ist keine Größe.");
    } else {
        const QSize stored = value.toSize();
        stated += QStringLiteral(" (%1 x %2)").arg(stored.width()).arg(stored.height());
        if (stored.width() < 1 || stored.height() < 1) {
            logged = "below 1 x 1";
            why = QCoreApplication::translate("CSelectivePainter", "Die gespeicherte Größe ist kleiner als 1 x 1.");
        } else {
            const QSize size = SePa_StoredResolution(value, "CSelectivePainter::tLoadProject()");
            if (size.width() >= 1 && size.height() >= 1 && size.width() <= picture.width() &&
                size.height() <= picture.height())
                return true;
            why = QCoreApplication::translate("CSelectivePainter",
                                              "Die gespeicherte Größe passt nicht zum Bild (%1 x %2).")
                      .arg(picture.width())
                      .arg(picture.height());
        }
    }
    zoWarning(lcPainting).noquote().nospace()
        << "CSelectivePainter::tLoadProject() -> " << qPrintable(stated) << " " << logged << " (picture "
        << picture.width() << " x " << picture.height() << "), not loaded";
    dropped << stated + QStringLiteral(": ") + why;
    return false;
}

// A buffer file a load left out, as the box names it.
QString RefusalLine(SSePa_RefusedFile const& refused)
{
    if (refused.error != 0)
        return CExposureSeries::UnreadFileText(refused.path, refused.error);
    QString why;
    switch (refused.why) {
    case SSePa_RefusedFile::eMISSING:
        why = QCoreApplication::translate("CSelectivePainter", "Die Datei fehlt.");
        break;
    case SSePa_RefusedFile::eNOT_REGULAR:
        why = QCoreApplication::translate("CSelectivePainter", "Die Datei ist keine gewöhnliche Datei.");
        break;
    case SSePa_RefusedFile::eUNREADABLE:
        why = QCoreApplication::translate("CSelectivePainter", "Die Datei kann nicht gelesen werden.");
        break;
    case SSePa_RefusedFile::eWRONG_SIZE:
        why = QCoreApplication::translate("CSelectivePainter",
                                          "Die Datei passt mit %1 Bytes nicht zur gespeicherten Größe %2 x %3.")
                  .arg(refused.length)
                  .arg(refused.size.width())
                  .arg(refused.size.height());
        break;
    case SSePa_RefusedFile::eDAMAGED:
        why = QCoreApplication::translate("CSelectivePainter", "Die Datei ist beschädigt.");
        break;
    }
    return QDir::toNativeSeparators(refused.path) + QStringLiteral(": ") + why;
}
} // namespace

QString CSelectivePainter::SettingsFilepath(QString const& strFolder) const
{
    return strFolder + QStringLiteral("/") + QStringLiteral("SelectivePainter.ini");
}

// ---------------------------------------------------------------- saving

void CSelectivePainter::tSaveFolder(QString const& strFolder) const
{
    {
        // Counts only once its bytes are on the disk: a lost write fails the save.
        CSafeIniFile file(SettingsFilepath(strFolder), EReadKind::Painting);
        QSettings& settings = *file;
        settings.setValue(ID_FILE_VERSION_MAJOR, iVERSION_MAJOR);
        settings.setValue(ID_FILE_VERSION_MINOR, iVERSION_MINOR);
        settings.setValue(ID_BUFFER_COMPRESSION, VX_UI_GetBufferCompressionMode() == 1 ? 1 : 0);
        zoInfo(lcPainting).noquote().nospace() << "CSelectivePainter::SaveProject() ->"
                                               << " Saving data version  V" << iVERSION_MAJOR << "." << iVERSION_MINOR;
        m_pMaskContainer->tSave(settings, strFolder);
        if (sm_fnSaveStep)
            sm_fnSaveStep("masks");
        m_pImageContainer->tSave(settings, strFolder);
        if (sm_fnSaveStep)
            sm_fnSaveStep("images");
        m_pPaintControls->tSave(settings);
        if (!file.commit())
            throw Helper::CExceptionWriteFailure(
                VX_FileFailureText(QFileInfo(file.target()).fileName(), file.errorString()));
    }
    if (sm_fnSaveStep)
        sm_fnSaveStep("settings");
}

void CSelectivePainter::SaveProject(QSettings&, QString const& strDataFolder) const
{
    zoInfo(lcPainting).noquote().nospace() << "CSelectivePainter::SaveProject() -> " << qPrintable(strDataFolder);
    const QString folder = strDataFolder + QStringLiteral("/") + STR_DIR_NAME;
    const QString saving = folder + kSavingSuffix;
    const QString replaced = folder + kReplacedSuffix;
    // The new folder is written beside the old one, which stays loadable until the new one is complete.
    // One level inside the save's folder, through the folder the save holds:
    // a folder gone since (a drive pulled) is not made anew.
    errno = 0;
    if (!HDRMainWindow::removeDir(saving) || VX_MakeFolderAt(saving) != 0) {
        const int error = errno != 0 ? errno : EIO;
        zoWarning(lcPainting).noquote().nospace() << "CSelectivePainter::SaveProject() -> Cannot create "
                                                  << qPrintable(saving) << ": " << std::strerror(error);
        HDRMainWindow::removeDir(saving);
        IProject::ReportSaveFailure();
        HDRProgressThread::AddMessage(kSaveCategory,
                                      tr("Die Masken des selektiven Malens konnten nicht geschrieben werden: %1")
                                          .arg(VX_FileFailureText(saving, VX_SystemErrorText(error))),
                                      2);
        return;
    }
    const bool empty = !m_pMaskContainer->IsCreated() && !m_pImageContainer->IsCreated();
    m_bKeptFolderSaved = false;
    if (!m_strKeptFolder.isEmpty() && empty) {
        // A folder of an unknown version was loaded and nothing replaced it: it goes on unchanged, copied from
        // where it was loaded into this save's own folder.
        zoDebug(lcPainting).noquote().nospace()
            << "CSelectivePainter::SaveProject() -> Keeping " << qPrintable(m_strKeptFolder);
        if (!CopyKept(m_strKeptFolder, saving, m_uiKeptBound)) {
            // The project saved before keeps it.
            HDRMainWindow::removeDir(saving);
            IProject::ReportSaveFailure();
            zoWarning(lcPainting).noquote().nospace()
                << "CSelectivePainter::SaveProject() -> Cannot keep " << qPrintable(m_strKeptFolder);
            QMessageBox box(QMessageBox::Warning, tr("Selective Painter Window"),
                            tr("Die Masken des selektiven Malens in unbekannter Version (%1) konnten nicht übernommen "
                               "werden: sie fehlen, sind nicht lesbar, größer als %2 MB oder umfassen mehr als %3 "
                               "Dateien und Ordner. Das Projekt wird nicht gespeichert.")
                                .arg(QDir::toNativeSeparators(m_strKeptFolder))
                                .arg(m_uiKeptBound >> 20)
                                .arg(kKeptMaxEntries),
                            QMessageBox::Ok);
            box.exec();
            return;
        }
        m_bKeptFolderSaved = true;
    }
    try {
        if (!m_bKeptFolderSaved)
            tSaveFolder(saving);
        // A rename or a folder's sync the drive refuses is told like a write it
        // did not take: the folder counts only with its entries on the disk.
        const auto refused = [](const QString& what) {
            return Helper::CExceptionWriteFailure(
                VX_FileFailureText(QDir::toNativeSeparators(what), VX_SystemErrorText(errno)));
        };
        if (!CSafeFile::SyncFolder(saving))
            throw refused(saving);
        // The old folder makes way; one the drive would not show is not taken for none.
        const SVXLook old = VX_Look(folder);
        if (old.refused()) {
            errno = old.error;
            throw refused(folder);
        }
        if (old.dir() && !CSafeFile::Rename(folder, replaced))
            throw refused(folder);
        if (!CSafeFile::Rename(saving, folder)) {
            const Helper::CExceptionWriteFailure failure = refused(saving);
            CSafeFile::Rename(replaced, folder);
            throw failure;
        }
        // The masks are in place now: a sync the drive refuses leaves no write undone. The save's own
        // sync of its data folder decides whether the project counts.
        if (!CSafeFile::SyncFolder(strDataFolder)) {
            const int error = errno;
            zoWarning(lcPainting).noquote().nospace()
                << "CSelectivePainter::SaveProject() -> " << VX_UnsyncedEntryText(folder, error);
        }
        HDRMainWindow::removeDir(replaced);
    } catch (std::exception const& e) {
        // The old folder stays as it was; the masks stay too.
        HDRMainWindow::removeDir(saving);
        IProject::ReportSaveFailure();
        zoWarning(lcPainting).noquote().nospace() << "CSelectivePainter::SaveProject() -> Failed: " << e.what();
        // A file the drive did not take is told with the save's messages, by its name and the reason.
        if (const auto* write = dynamic_cast<Helper::CExceptionWriteFailure const*>(&e)) {
            zoWarning(lcPainting).noquote().nospace() << "CSelectivePainter::SaveProject() -> " << write->text();
            HDRProgressThread::AddMessage(
                kSaveCategory,
                tr("Die Masken des selektiven Malens konnten nicht geschrieben werden: %1").arg(write->text()), 2);
        } else {
            GUI::ExceptionError(e);
        }
    }
}

void CSelectivePainter::ProjectSaved(QString const& strDataFolder)
{
    if (m_strKeptFolder.isEmpty() || !m_bKeptFolderSaved)
        return;
    m_strKeptFolder = strDataFolder + QStringLiteral("/") + STR_DIR_NAME;
    zoDebug(lcPainting).noquote().nospace()
        << "CSelectivePainter::ProjectSaved() -> Data of an unknown version now kept in "
        << qPrintable(m_strKeptFolder);
}

// ---------------------------------------------------------------- loading

void CSelectivePainter::tLoadFolder(QString const& strFolder, QPair<int, int>& version, QSize const& picture,
                                    QStringList& dropped, QStringList& unread)
{
    CIniFile record(SettingsFilepath(strFolder), EReadKind::Painting);
    // The drive would not hand it over: nothing of it is known, nor loaded.
    if (record.error() != 0) {
        unread << CExposureSeries::UnreadFileText(record.path(), record.error());
        return;
    }
    // Replaced since it was looked at: nothing of it is loaded.
    if (record.refused())
        throw Helper::CExceptionIOFailure();
    QSettings& settings = *record;
    // Sizes are checked before anything is made: the containers create all their buffers at them.
    const bool masks =
        ResolutionFits(settings, CSePa_MaskContainer::ID_RESOLUTION, QStringLiteral("Mask_"), picture, dropped);
    const bool images = ResolutionFits(settings, CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION,
                                       QStringLiteral("Image_"), picture, dropped);
    bool known = false;
    const int mode = settings.value(ID_BUFFER_COMPRESSION).toInt(&known);
    QString guessUnread;
    const int compression = known ? (mode == 1 ? 1 : 0) : GuessCompressionMode(settings, strFolder, guessUnread);
    if (!guessUnread.isEmpty()) {
        unread << guessUnread;
        return;
    }
    // The buffer-file readers consult the compression switch while they load.
    const CBufferCompressionScope scoped(compression);
    // A file the drive refused to hand over is not known to be missing or damaged: the open fails with it.
    const auto sort = [&](QList<SSePa_RefusedFile> const& files) {
        for (SSePa_RefusedFile const& refused : files)
            (refused.error != 0 ? unread : dropped) << RefusalLine(refused);
    };
    if (masks) {
        m_pMaskContainer->tLoad(settings, strFolder, version);
        // A load into a closed editor keeps only what the pipeline and the project use.
        if (!m_pMaskContainer->IsInitialised())
            m_pMaskContainer->ReleaseServiceBuffers();
        sort(m_pMaskContainer->RefusedFiles());
    }
    if (images) {
        m_pImageContainer->tLoad(settings, strFolder, version);
        sort(m_pImageContainer->RefusedFiles());
    }
    if (!unread.isEmpty())
        return;
    m_pPaintControls->tLoad(settings, version);
    m_pPainter->PrepareData(false);
}

void CSelectivePainter::LoadProject(QSettings& project, QString const& strDataFolder)
{
    zoInfo(lcPainting).noquote().nospace() << "CSelectivePainter::tLoadProject() -> " << qPrintable(strDataFolder);
    Clear();
    // A look or read the drive refused twice tells nothing of the painting:
    // the project does not open, and says why (the file and the drive's reason).
    QString unread;
    const auto refuse = [&unread] {
        zoWarning(lcPainting).noquote().nospace() << "CSelectivePainter::tLoadProject() -> " << unread;
        IProject::ReportLoadRefusal(unread);
    };
    QString folder = strDataFolder + QStringLiteral("/") + STR_DIR_NAME;
    // A save stopped between putting the old folder aside and moving the new one in.
    bool there = IsDirAsked(folder, unread);
    if (!there && unread.isEmpty() && IsDirAsked(folder + kReplacedSuffix, unread)) {
        folder += kReplacedSuffix;
        there = true;
    }
    if (!unread.isEmpty())
        return refuse();
    if (!there)
        return;
    // The record is read whole: only a regular file of a length this program could have written.
    const QString recordPath = SettingsFilepath(folder);
    int refused = 0;
    const EReadCheck check = VX_CheckReadable(recordPath, VX_ReadBound(EReadKind::Painting), nullptr, &refused);
    if (refused != 0) {
        unread = CExposureSeries::UnreadFileText(recordPath, refused);
        return refuse();
    }
    if (check == EReadCheck::Missing)
        return;
    if (check != EReadCheck::Fits) {
        zoWarning(lcPainting).noquote().nospace()
            << "CSelectivePainter::tLoadProject() -> "
            << VX_ReadRefusalText(recordPath, check, VX_ReadBound(EReadKind::Painting));
        QMessageBox::warning(this, tr("Selective Painter Window"),
                             tr("%1: Die Datei ist keine gewöhnliche Datei oder größer als %2 MB. Die Masken des "
                                "selektiven Malens werden nicht geladen.")
                                 .arg(QDir::toNativeSeparators(recordPath))
                                 .arg(VX_ReadBound(EReadKind::Painting) >> 20));
        return;
    }
    QPair<int, int> version(-1, -1);
    {
        CIniFile settings(recordPath, EReadKind::Painting);
        // Defaults that stand in for a record the drive refused are no unknown version.
        if (settings.error() != 0) {
            unread = CExposureSeries::UnreadFileText(recordPath, settings.error());
            return refuse();
        }
        version.first = settings->value(ID_FILE_VERSION_MAJOR, -1).toInt();
        version.second = settings->value(ID_FILE_VERSION_MINOR, -1).toInt();
    }
    zoInfo(lcPainting).noquote().nospace() << "CSelectivePainter::tLoadProject() ->"
                                           << " Found data version  V" << version.first << "." << version.second;
    const QSize picture = PictureSize(project, strDataFolder, GetSourceImage(), unread);
    if (!unread.isEmpty())
        return refuse();
    if (version.first != 1 && version.first != 2) {
        // Written by a newer program: say so, and keep the folder for the next save. Its bytes are copied only
        // then, and only as many as a painting folder of this picture can hold.
        const quint64 bound = KeptBound(picture);
        const SFolderMeasure measure = VX_MeasureFolder(folder, bound, kKeptMaxEntries);
        // A measure the drive refused is no size of the folder.
        if (measure.error != 0) {
            unread = CExposureSeries::UnreadFileText(folder, measure.error);
            return refuse();
        }
        if (measure.fits(bound, kKeptMaxEntries)) {
            m_strKeptFolder = folder;
            m_uiKeptBound = bound;
            QString text = tr("Die Masken des selektiven Malens liegen in einer unbekannten Version vor (V%1.%2) "
                              "und werden nicht geladen. Sie bleiben beim Speichern des Projekts erhalten.")
                               .arg(version.first)
                               .arg(version.second);
            // The copy takes folders and plain files only: the user learns what it leaves out.
            if (!measure.others.isEmpty()) {
                QStringList others = measure.others;
                others.sort();
                QStringList named;
                for (QString const& other : others.mid(0, kNamedOthers))
                    named << QDir::toNativeSeparators(other);
                if (others.size() > kNamedOthers)
                    named << QStringLiteral("…");
                text +=
                    QLatin1Char('\n') + tr("Nicht erhalten bleiben %1 Einträge, die weder Dateien noch Ordner sind: %2")
                                            .arg(measure.others.size())
                                            .arg(named.join(QStringLiteral(", ")));
                zoWarning(lcPainting).noquote().nospace()
                    << "CSelectivePainter::tLoadProject() -> " << folder << " is kept without " << measure.others.size()
                    << " links or special files";
            }
            QMessageBox::warning(this, tr("Selective Painter Window"), text);
        } else if (measure.entries > kKeptMaxEntries) {
            zoWarning(lcPainting).noquote().nospace()
                << "CSelectivePainter::tLoadProject() -> " << folder << " holds more than " << kKeptMaxEntries
                << " entries, more than a painting folder can, not kept";
            QMessageBox::warning(this, tr("Selective Painter Window"),
                                 tr("Die Masken des selektiven Malens liegen in einer unbekannten Version vor (V%1.%2) "
                                    "und werden nicht geladen. Mit mehr als %3 Dateien und Ordnern sind sie zu "
                                    "umfangreich, um beim Speichern des Projekts erhalten zu bleiben.")
                                     .arg(version.first)
                                     .arg(version.second)
                                     .arg(kKeptMaxEntries));
        } else {
            zoWarning(lcPainting).noquote().nospace()
                << "CSelectivePainter::tLoadProject() -> " << folder << " holds " << measure.bytes
                << " bytes, more than the " << bound << " a painting folder of the picture can, not kept";
            QMessageBox::warning(this, tr("Selective Painter Window"),
                                 tr("Die Masken des selektiven Malens liegen in einer unbekannten Version vor (V%1.%2) "
                                    "und werden nicht geladen. Mit %3 MB sind sie zu groß, um beim Speichern des "
                                    "Projekts erhalten zu bleiben (höchstens %4 MB).")
                                     .arg(version.first)
                                     .arg(version.second)
                                     .arg(measure.bytes >> 20)
                                     .arg(bound >> 20));
        }
        return;
    }
    QStringList dropped, unreadFiles;
    try {
        tLoadFolder(folder, version, picture, dropped, unreadFiles);
    } catch (std::exception const& e) {
        ProcessException(e, true);
        return;
    }
    if (!unreadFiles.isEmpty()) {
        // Nothing of a folder read in part stays: the open fails.
        Clear();
        unread = unreadFiles.join(QLatin1Char('\n'));
        return refuse();
    }
    // The rest of the project opens; the user learns what of the painting did not, and why.
    if (!dropped.isEmpty())
        QMessageBox::warning(
            this, tr("Selective Painter Window"),
            tr("%1: Diese Masken und Bilder des selektiven Malens werden nicht geladen:\n%2")
                .arg(QDir::toNativeSeparators(SettingsFilepath(folder)), dropped.join(QLatin1Char('\n'))));
}
