// Undo restore points: complete projects of the current state in numbered
// folders of the user folder, listed in the timeline dock.
#include "enginemodes.h"
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "HDRTimelineDockWidget.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "hdrdialogs.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "image/VX_zoom.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <QSettings>
#include <QSpinBox>
#include <QTime>
#include <algorithm>

#include <cmath>
#include <iostream>
#include <memory>
#include <new>

namespace
{
// Shared by AutoDeleteTimeline and clearUndo, so both report their deletions under one progress
// category.
constexpr unsigned int kTrimCategory = 17;
// The timeline thumbnail has three 16-bit values per pixel, so undo.dat holds 160 * 120 * 6 =
// 115200 bytes.
constexpr int kThumbWidth = 160;
constexpr int kThumbHeight = 120;
// SaveUndo and RestoreTimeline append this under the same test, so both arrive at the same file
// name for a point.
const QString kProjectSuffix = QStringLiteral(".zarnProject");

QString noteNow() { return QDate::currentDate().toString() + QStringLiteral(" - ") + QTime::currentTime().toString(); }

// Restores an engine mode when the scope ends.
class CModeScope
{
public:
    // The member initialisers run before the body, so get() reads the old mode before set()
    // replaces it. Several scopes in one block restore in reverse order.
    CModeScope(int (*get)(), void (*set)(int), int value) : m_Set(set), m_iOld(get()) { set(value); }
    ~CModeScope() { m_Set(m_iOld); }
    // A copy would write the old mode back a second time, possibly after someone else had changed
    // it.
    CModeScope(const CModeScope&) = delete;
    CModeScope& operator=(const CModeScope&) = delete;

private:
    void (*m_Set)(int);
    int m_iOld;
};

// Room for three 16-bit values per pixel, uninitialised. An empty size and a failed allocation
// both give null, so the caller needs one test for both. The product is formed in size_t, because
// int could overflow on large pictures.
std::unique_ptr<unsigned short[]> allocatePicture(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return std::unique_ptr<unsigned short[]>(new (std::nothrow) unsigned short[size_t(width) * size_t(height) * 3]);
}

} // namespace

// The user folder is joined without a separator, so it has to end with one. Point 3 lies in
// "temp3/" below it.
QString HDRMainWindow::UndoPointFolder(int n) const { return m_strUserFolder + QString::asprintf("temp%d/", n); }

QSize HDRMainWindow::GetTimeLineImageSize() const
{
    // Without a primary screen a width of 1920 is assumed, which gives 640 x 480.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return TimeLineImageSize(screen ? screen->geometry().width() : 1920);
}

QSize HDRMainWindow::TimeLineImageSize(int screenWidth)
{
    // A screen that reports no width still gets thumbnails of one pixel.
    const int width = screenWidth / 3;
    // The height is three quarters of the width in integer arithmetic: a screen 1366 wide gives
    // 455 x 341.
    return QSize(std::max(width, 1), std::max(width * 3 / 4, 1));
}

int HDRMainWindow::UndoMaximumPoints() const
{
    // The option stores an index into this table, not the amount itself: index 3 allows 20 points.
    // An index outside 0 to 5 falls back to a single point.
    static constexpr int kMaxima[6] = {1, 5, 10, 20, 50, 134217727};
    const int index = OptionsValues().iUndoAmountIndex;
    return index >= 0 && index < 6 ? kMaxima[index] : 1;
}

// A negative setting counts as no reserve at all.
double HDRMainWindow::UndoMinimumFreeGB() const { return std::max(0.0, OptionsValues().dUndoSafetyMemGB); }

bool HDRMainWindow::SafetyQuestionsEnabled() const { return OptionsValues().bAutoSafeBox; }

SOptionsValues HDRMainWindow::OptionsValues() const
{
    // Without an options window the defaults apply, so callers can read an option without testing
    // the pointer.
    return m_pOptionsWindow ? m_pOptionsWindow->Values() : SOptionsValues();
}

void HDRMainWindow::setUndo()
{
    // A deferred call must leave before it touches any state; the lambda carries the whole
    // request. The other restore-point operations below begin the same way.
    if (DeferWhileBusy(eRunRestorePoint, "setUndo", [this] { setUndo(); }))
        return;
    const CRunScope run(*this);
    // The new point is written before trimming, so the trim already sees its timeline entry.
    SaveUndo();
    AutoDeleteTimeline(true);
}

void HDRMainWindow::SetUndo() { setUndo(); }

// Writes a restore point by pointing m_strProjectPath at the point's folder while the project is
// saved, then adds the preview, the thumbnail and, last of all, the dated note. If one of these
// writes fails, the whole folder is removed and the level goes back. The path, the title and the
// save action must be the user's own again at the end, on success and on failure alike.
void HDRMainWindow::SaveUndo()
{
    if (DeferWhileBusy(eRunRestorePoint, "SaveUndo", [this] { SaveUndo(); }))
        return;
    const CRunScope run(*this);
    const QString projectPath = m_strProjectPath;
    const bool saveEnabled = m_pSaveProjectAct->isEnabled();
    const CSaveTimeLineScope noTimeline(0);

    // The level is the number of the newest point, -1 when there is none, so the first point gets
    // number 0 and the folder "temp0/".
    setUndoLevel(m_iUndoLevel + 1);
    const int n = m_iUndoLevel;
    m_iCalculationCounter = 2;
    // Stays set until the pictures and the note are done as well, and is cleared near the end of
    // this method.
    m_bIsActualProjectUndo = true;

    // The point's folder is the program's own, in the user folder: made here,
    // since a save makes no folder above its data folder.
    QDir().mkpath(UndoPointFolder(n));
    m_strProjectPath = UndoPointFolder(n) + QStringLiteral("undo");
    if (!m_strProjectPath.endsWith(kProjectSuffix))
        m_strProjectPath += kProjectSuffix;
    {
        // Both modes hold for the project save alone and return at the closing brace.
        // RestoreTimeline opens points under the same compression mode.
        const CModeScope compression(VX_UI_GetBufferCompressionMode, VX_UI_SetBufferCompressionMode, 1);
        const CModeScope threads(VX_UI_GetUseMultithreadingMode, VX_UI_SetUseMultithreadingMode, 1);
        saveProjectUndo();
    }
    // Collects the success of all writes: it starts with the project's result and can only turn
    // false from here on.
    bool written = m_bLastProjectSaveSucceeded;
    m_pGetUndoAct->setEnabled(true);
    // Writing a restore point does not save the user's own project, so the action returns to the
    // state it had on entry.
    m_pSaveProjectAct->setEnabled(saveEnabled);

    int w = 0, h = 0;
    unsigned short* result = GetActualResultBuffer(&w, &h);
    const QSize timeline = GetTimeLineImageSize();
    const int tw = timeline.width(), th = timeline.height();
    float fw = float(w), fh = float(h);
    // Shrinks both sides by the same factor until the picture fits, which keeps its proportions
    // and never enlarges it. 6000 x 4000 for 640 x 480 ends at about 640 x 426.6.
    while (fw > float(tw) || fh > float(th)) {
        fw *= 0.9999f;
        fh *= 0.9999f;
    }
    // Rounding a value that is at most tw or th cannot exceed it, so the picture fits the frame
    // when its rows are copied below. In the example nh becomes 427. A side that rounds to 0 makes
    // allocatePicture return null.
    const int nw = int(std::floor(fw + 0.5f)), nh = int(std::floor(fh + 0.5f));
    auto a = allocatePicture(nw, nh);
    auto b = allocatePicture(tw, th);
    auto c = allocatePicture(kThumbWidth, kThumbHeight);
    if (result && a && b && c) {
        VX_MT_zoomPreviewPicture(result, a.get(), float(nw), float(nh), float(nw), float(w), float(h), 0.0f, 0.0f,
                                 float(w), float(h));
        const int background = VX_UI_GetBackgroundColor();
        // The colour is packed with 8 bits per channel, the first channel in bits 16 to 23.
        // Multiplying by 256 lifts it to 16 bits: 255 becomes 65280.
        const unsigned short rgb[3] = {static_cast<unsigned short>(((background >> 16) & 0xFF) * 256),
                                       static_cast<unsigned short>(((background >> 8) & 0xFF) * 256),
                                       static_cast<unsigned short>((background & 0xFF) * 256)};
        const size_t pixels = size_t(tw) * size_t(th);
        // The whole frame is filled first; the centred picture then leaves the background visible
        // as bars.
        for (size_t p = 0; p < pixels; ++p)
            for (int k = 0; k < 3; ++k)
                b[p * 3 + size_t(k)] = rgb[k];
        // An odd remainder goes to the right or the bottom: (480 - 427) / 2 gives 26 rows above
        // and 27 below.
        const int left = (tw - nw) / 2, top = (th - nh) / 2;
        // Offsets count 16-bit values, not bytes: with 26 rows above in a frame 640 wide, the
        // first row starts at 26 * 640 * 3 = 49920.
        for (int y = 0; y < nh; ++y)
            std::copy_n(a.get() + size_t(y) * size_t(nw) * 3, size_t(nw) * 3,
                        b.get() + (size_t(y + top) * size_t(tw) + size_t(left)) * 3);

        const QString folder = UndoPointFolder(n);
        // The call stands to the left of "&& written" so that it runs even after an earlier
        // failure; the other way round it would be skipped. The same holds for undo.dat below.
        written = SaveImageFile(folder + QStringLiteral("undo.pn8"), b.get(), 98, false, nullptr, tw, th, QString(),
                                nullptr) &&
                  written;
        // The thumbnail is scaled from the framed preview, not from the result, so it shows the
        // same bars and is not distorted.
        VX_MT_zoomPreviewPicture(b.get(), c.get(), float(kThumbWidth), float(kThumbHeight), float(kThumbWidth),
                                 float(tw), float(th), 0.0f, 0.0f, float(tw), float(th));
        // fromRawData does not copy the pixels, so the buffer has to live until WriteWhole
        // returns.
        const qint64 bytes = qint64(kThumbWidth) * kThumbHeight * 6;
        written = CSafeFile::WriteWhole(folder + QStringLiteral("undo.dat"),
                                        QByteArray::fromRawData(reinterpret_cast<const char*>(c.get()), bytes)) &&
                  written;
        if (written) {
            // Anything but a regular file of a note's length there takes no note, and the point is none;
            // nor is it one when the note's bytes did not reach the disk.
            CSafeIniFile note(folder + QStringLiteral("datetime.ini"), EReadKind::Note);
            note->setValue(QStringLiteral("datetime"), noteNow());
            written = note.commit();
            if (!written)
                zoWarning(lcMainWindow).noquote().nospace() << "SaveUndo: " << note.failureText();
        }
        // An entry appears only after the project, both pictures and the note are written, so the
        // timeline offers no half-written point.
        if (written && m_pTimelineDock)
            m_pTimelineDock->AddItem(c.get(), kThumbWidth, kThumbHeight, n, noteNow(), true);
    }
    if (!written) {
        // A point that is not complete is no point: it goes, and the level stays where it was.
        zoWarning(lcMainWindow).noquote().nospace() << "SaveUndo: restore point " << n << " could not be written";
        {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::AddMessage(0,
                                          tr("Dateifehler:") + QLatin1Char(' ') + UndoPointFolder(n) +
                                              QLatin1Char(' ') + tr("konnte nicht erstellt werden"),
                                          2);
        }
        // cleanPath drops the trailing slash, so removeDir gets "temp3" and not "temp3/".
        removeDir(QDir::cleanPath(UndoPointFolder(n)));
        // Going through the setter also corrects the icon, and disables the undo action again if
        // this would have been point 0.
        setUndoLevel(n - 1);
    } else if (m_pHDRStatistic) {
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iUndoSaved"), 1);
    }

    m_bIsActualProjectUndo = false;
    noTimeline.Restore();
    // The user's path has to be back before the title is rebuilt.
    m_strProjectPath = projectPath;
    updateWindowTitle();
    SetTimelineVisibleByEntryAmount();
}

// Opens point n like an ordinary project and then puts back what the switch replaced: paths,
// level, project place and save action. The point itself stays in the timeline; getUndo is the one
// that drops it.
void HDRMainWindow::RestoreTimeline(int n)
{
    if (DeferWhileBusy(eRunRestorePoint, "RestoreTimeline", [this, n] { RestoreTimeline(n); }))
        return;
    const CRunScope run(*this);
    const QString projectPath = m_strProjectPath;
    // The point is opened from the program's own folder; the project stays where it lies.
    const CProjectSwitch::SPlace place = m_ProjectPlace;
    const bool saveEnabled = m_pSaveProjectAct->isEnabled();
    QString pointPath = UndoPointFolder(n) + QStringLiteral("undo");
    if (!pointPath.endsWith(kProjectSuffix))
        pointPath += kProjectSuffix;
    {
        // Set to 0 so that the switch below runs without the question about saving the project.
        const CModeScope ask(VX_UI_GetAskForSaveProjectMode, VX_UI_SetAskForSaveProjectMode, 0);
        const CModeScope compression(VX_UI_GetBufferCompressionMode, VX_UI_SetBufferCompressionMode, 1);
        // The level and the dock's last index belong to the undo history, not to the opened
        // project, so they are kept across the switch.
        const int level = m_iUndoLevel;
        const int lastIndex = m_pTimelineDock ? m_pTimelineDock->m_iLastIndex : -1;
        const QString application = m_strImportApplication;
        const QString plugin = m_strPluginType, source = m_strSourcePath, import = m_strImportPath,
                      exportPath = m_strExportPath, exportImage = m_strExportImage;

        newProject();

        // Put back between newProject and openProject, so that the point is opened with the
        // session's own import and export settings in place.
        m_strPluginType = plugin;
        m_strSourcePath = source;
        m_strImportPath = import;
        m_strExportPath = exportPath;
        m_strExportImage = exportImage;
        SetImportApplication(application, m_strPluginType);

        openProject(pointPath);

        if (m_pTimelineDock)
            m_pTimelineDock->m_iLastIndex = lastIndex;
        // Assigned directly, since the undo action is enabled by hand just below.
        m_iUndoLevel = level;
    }
    m_pGetUndoAct->setEnabled(true);
    m_pSaveProjectAct->setEnabled(saveEnabled);
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iUndoLoaded"), 1);
    // Path and place go back together; otherwise the next save would be aimed at the restore
    // point's folder.
    m_strProjectPath = projectPath;
    m_ProjectPlace = place;
    updateWindowTitle();
    if (m_pTimelineDock)
        m_pTimelineDock->SetTitle();
}

// Takes back the newest point: it is restored first, and its timeline entry is deleted afterwards.
void HDRMainWindow::getUndo()
{
    if (DeferWhileBusy(eRunRestorePoint, "getUndo", [this] { getUndo(); }))
        return;
    const CRunScope run(*this);
    if (m_iUndoLevel < 0)
        return;
    if (m_pTimelineDock)
        m_pTimelineDock->m_bKeepEntries = true;
    // Kept in a local, so that restoring and deleting refer to the same point even if the member
    // changes in between.
    const int level = m_iUndoLevel;
    RestoreTimeline(level);
    if (m_pTimelineDock)
        m_pTimelineDock->DeleteItem(level);
}

// The one place that keeps the level, the action's state and its icon in step. Any negative level
// becomes -1, meaning no point.
void HDRMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level < 0 ? -1 : level;
    m_pGetUndoAct->setEnabled(m_iUndoLevel >= 0);
    QString icon;
    // The icon shows the number of points, one more than the level: level 0 gives "UndoLaden01", 8
    // gives "UndoLaden09", 9 gives "UndoLaden10" and anything higher "UndoLaden10p".
    if (m_iUndoLevel < 0)
        icon = QStringLiteral("UndoLaden");
    else if (m_iUndoLevel <= 8)
        icon = QString::asprintf("UndoLaden%02d", m_iUndoLevel + 1);
    else if (m_iUndoLevel == 9)
        icon = QStringLiteral("UndoLaden10");
    else
        icon = QStringLiteral("UndoLaden10p");
    m_pGetUndoAct->setIcon(QIcon::fromTheme(icon));
    // The name is kept on the action because it cannot be relied on to come back out of the icon,
    // which is null if the theme lacks it.
    m_pGetUndoAct->setProperty("undoIconName", icon);
}

void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    if (!m_pTimelineDock)
        return;
    const int amount = m_pTimelineDock->GetAutoDeleteAmount(UndoMaximumPoints(), UndoMinimumFreeGB());
    if (amount < 1)
        return;
    // With ask false, as after a change of the options, points are deleted without a question even
    // if safety questions are on.
    if (ask && SafetyQuestionsEnabled()) {
        HDRMessageBox question(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                               tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen "
                                  "Sie die Undo-Punkte automatisch bereinigen lassen?"),
                               tr("Ja"), tr("Nein"));
        question.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        question.SetYesIsStandardButton();
        question.exec();
        // Closing the box without an answer counts as no, and nothing is deleted.
        if (!question.YesClicked())
            return;
    }
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kTrimCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_pTimelineDock->AutoDeleteCheck(UndoMaximumPoints(), UndoMinimumFreeGB(), amount);
    progress.Quit();
}

void HDRMainWindow::clearUndo()
{
    if (DeferWhileBusy(eRunRestorePoint, "clearUndo", [this] { clearUndo(); }))
        return;
    const CRunScope run(*this);
    // The list is complete before the first folder goes, so the deletions do not disturb the loop.
    const QStringList folders =
        QDir(m_strUserFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kTrimCategory, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        const int m = int(folders.size());
        for (int i = 0; i < m; ++i) {
            // Only restore-point folders: a user's "mytemplates" is none of ours.
            if (HDRTimelineDockWidget::IsRestorePointName(folders[i])) {
                const QString path = m_strUserFolder + folders[i];
                removeDir(path);
                zoInfo(lcMainWindow).noquote().nospace() << "removeDir: " << path;
            }
            // Counts skipped folders too, so the bar reaches 1.0. With no folders the loop does
            // not run, and nothing is divided by zero.
            HDRProgressThread::AddMessage(kTrimCategory, float(i + 1) / float(m));
        }
        progress.Quit();
    }
    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
}

void HDRMainWindow::SetTimelineVisibleByEntryAmount()
{
    if (!m_pTimelineDock || !m_pTimelineWindowAct)
        return;
    const bool entries = m_pTimelineDock->GetEntryAmount() > 0;
    // Acts only on a difference, because trigger() toggles: called with the state already right,
    // it would hide a dock that should be shown.
    if (entries == m_pTimelineWindowAct->isChecked())
        return;
    if (m_pTimelineWindowAct->isEnabled()) {
        m_pTimelineWindowAct->trigger();
    } else {
        // trigger() does nothing on a disabled action, and setChecked() does not emit triggered(),
        // so the handler is called by hand.
        m_pTimelineWindowAct->setChecked(entries);
        OnTimelineWindowAct();
    }
}

void HDRMainWindow::OnTimelineWindowAct()
{
    if (m_pTimelineDock && m_pTimelineWindowAct)
        m_pTimelineDock->setVisible(m_pTimelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    // Unchecking does not emit triggered(), so the close does not come back through the action's
    // triggered handler.
    if (m_pTimelineWindowAct)
        m_pTimelineWindowAct->setChecked(false);
}
