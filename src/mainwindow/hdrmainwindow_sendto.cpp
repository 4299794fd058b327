// Handing the result to other programs: the sibling programs of the product
// family, the twelve send-to slots, and the host application that handed the
// pictures over (in filter plug-in mode the host's result file).
#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "bundleinfo.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexternalprograms.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrstatistic.h"
#include "io/VX_boundedread.h"
#include "logcategories.h"
#include "options.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <vector>

namespace
{
// LoadAllOrvellaSeriesIniInformation compares both numbers with each ini file, and an entry with
// family 10 and version 2 is taken as this program and left out of the list. Both must match:
// family 10 with version 1 still counts as a sibling.
constexpr int kOwnFamily = 10;
constexpr int kOwnVersion = 2;

void logLine(const QString& text) { zoInfo(lcMainWindow).noquote().nospace() << text.toLocal8Bit().constData(); }

// The endings the result writer knows; a host's result file must carry one.
bool isKnownResultSuffix(const QString& suffix)
{
    // The entries carry the leading dot because the caller passes the name from its last dot on.
    // "shot.TIF" arrives as ".TIF", and the lower-casing below turns it into a match.
    static const char* const kSuffixes[] = {".tif", ".tiff", ".tif32", ".jpg", ".jpeg", ".png",
                                            ".hdr", ".exr",  ".pfm",   ".jp2", ".ppm"};
    const QString lower = suffix.toLower();
    return std::any_of(std::begin(kSuffixes), std::end(kSuffixes),
                       [&lower](const char* known) { return lower == QLatin1String(known); });
}

void showExampleProjectBox(QWidget* parent)
{
    HDRMessageBox box(parent, QMessageBox::Information, HDRMainWindow::tr("Export nicht möglich"),
                      HDRMainWindow::tr("Beispielprojekte können nicht exportiert werden."), QString(),
                      HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
}

// Logs first, since exec() blocks until the box is closed. The failure paths of
// saveResultImageAndSendTo call this and then return, so no program is started after such a box.
void showSendProblem(QWidget* parent, const QString& text)
{
    logLine(QStringLiteral("saveResultImageAndSendTo: ") + text);
    HDRMessageBox box(parent, QMessageBox::Warning, HDRMainWindow::tr("Warnung"), text, QString(),
                      HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Holds the content of one ini file while the list is filtered and sorted. Afterwards just the
// application, the display name and the program path built from it live on, in the three member
// lists.
struct SSibling {
    QString application;
    QString path;
    QString displayName;
    int family = 0;
    int version = 0;
    int order = 0;
};

// A missing or non-numeric entry becomes 0. That does not reject the file, because 0 lies inside
// the accepted range of both family and version.
int intValue(const QSettings& ini, const char* key)
{
    bool ok = false;
    const int value = ini.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : 0;
}
} // namespace

// ---------------------------------------------------------------- sibling programs

void HDRMainWindow::LoadAllOrvellaSeriesIniInformation()
{
    // Works in three passes: read and filter the ini files, sort them, then keep those whose
    // program exists. The three member lists are extended together, so one index means the same
    // product in each of them. sendResultImageToOrvella depends on that order when it uses the
    // combo box index to pick a program.
    const QDir folder(BundleInfo::SiblingFolder());
    // Other programs share the folder: it is read within one bound.
    CWalkBudget budget(EWalkKind::Siblings);
    const QStringList names =
        VX_ListFolder(folder.path(), {QStringLiteral("*.ini")}, QDir::Files, budget, VX_ReadBound(EReadKind::Settings));
    // Going over the budget is reported but does not end the search; the names the listing
    // returned are still processed.
    if (budget.exceeded())
        zoWarning(lcMainWindow).noquote().nospace() << "Orvella Series: " << budget.exceededText(folder.path());
    std::vector<SSibling> siblings;
    for (const QString& name : names) {
        // Another program's file: read only when it is a regular file of a settings file's length.
        const CIniFile file(folder.filePath(name), EReadKind::Settings);
        // A file that fails the check is passed over silently, so one bad ini file does not keep
        // the other products from being found.
        if (file.check() != EReadCheck::Fits)
            continue;
        const QSettings& ini = *file;
        SSibling s;
        s.application = ini.value(QStringLiteral("Application")).toString();
        s.path = ini.value(QStringLiteral("Path")).toString();
        s.displayName = ini.value(QStringLiteral("Display_Name")).toString();
        s.family = intValue(ini, "Version_Family");
        s.version = intValue(ini, "Version_Version");
        s.order = int(siblings.size());
        // Families from 0 up, versions 4 to 0, never this program itself.
        if (s.family < 0 || s.version < 0 || s.version > 4 || (s.family == kOwnFamily && s.version == kOwnVersion))
            continue;
        siblings.push_back(s);
    }
    // Lower families come first and, within a family, higher versions: (9,1), (10,0), (9,3)
    // becomes (9,3), (9,1), (10,0). The stable sort keeps entries with equal numbers in the order
    // of the folder listing.
    std::stable_sort(siblings.begin(), siblings.end(), [](const SSibling& a, const SSibling& b) {
        if (a.family != b.family)
            return a.family < b.family;
        return a.version > b.version;
    });
    const QString line(61, QLatin1Char('_'));
    logLine(line);
    logLine(QStringLiteral("Looking for installed Orvella products"));
    for (const SSibling& s : siblings) {
        const QString program = s.path + QLatin1Char('/') + s.displayName;
        // With an empty name the path would be just the folder and a slash, which exists() can
        // accept. The second test drops products whose ini file remains although the program is
        // gone.
        if (s.displayName.isEmpty() || !QFileInfo::exists(program))
            continue;
        m_listSiblingNames << s.displayName;
        m_listSiblingApplications << s.application;
        m_listSiblingPrograms << program;
        logLine(s.displayName);
    }
    logLine(line);
}

// ---------------------------------------------------------------- send commands

void HDRMainWindow::sendResultImageToOrvella()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    if (m_bExampleProject) {
        showExampleProjectBox(this);
        return;
    }
    if (!m_pSelectedOrvellaComboBox)
        return;
    const int index = m_pSelectedOrvellaComboBox->currentIndex();
    // A Qt combo box without a selection reports -1. The upper bound covers an empty program list
    // and a box with more entries than programs.
    if (index < 0 || index >= m_listSiblingPrograms.size())
        return;
    const HDRExternalPrograms::SSendToSettings s = HDRExternalPrograms::SendToSettings();
    saveResultImageAndSendTo(m_listSiblingPrograms.at(index), s.bUseOriginalPath,
                             HDRExternalPrograms::SendFormatSuffix(s.iSaveFormat));
}

// The Action form refuses plug-in mode with a message, while sendResultImageTo has no such test.
// That difference lets SendToImportApplication reach the save in plug-in mode.
void HDRMainWindow::sendResultImageToAction()
{
    if (IsFilterPluginMode())
        ShowFilterPluginModeInformation(5);
    else
        sendResultImageTo();
}

// The target is asked for at the moment of the call, so a slot method has to set its checkbox
// before it calls here.
void HDRMainWindow::sendResultImageTo()
{
    if (m_bExampleProject) {
        showExampleProjectBox(this);
        return;
    }
    const HDRExternalPrograms::SSendToSettings s = HDRExternalPrograms::SendToSettings();
    saveResultImageAndSendTo(HDRExternalPrograms::GetExternal(), s.bUseOriginalPath,
                             HDRExternalPrograms::SendFormatSuffix(s.iSaveFormat));
}

// Makes two methods per slot, an Action form with the plug-in mode test and a plain one without
// it. Slot names count from 1 but the index from 0: ZO_SEND_TO_SLOT(3) creates
// sendResultImageToNo3, which selects index 2. The selection is not put back after sending.
#define ZO_SEND_TO_SLOT(Number)                                                                                        \
    void HDRMainWindow::sendResultImageToNo##Number##Action()                                                          \
    {                                                                                                                  \
        if (IsFilterPluginMode())                                                                                      \
            ShowFilterPluginModeInformation(5);                                                                        \
        else                                                                                                           \
            sendResultImageToNo##Number();                                                                             \
    }                                                                                                                  \
    void HDRMainWindow::sendResultImageToNo##Number()                                                                  \
    {                                                                                                                  \
        HDRExternalPrograms::SetExternalCheckboxByIndex(Number - 1);                                                   \
        sendResultImageTo();                                                                                           \
    }
ZO_SEND_TO_SLOT(1)
ZO_SEND_TO_SLOT(2)
ZO_SEND_TO_SLOT(3)
ZO_SEND_TO_SLOT(4)
ZO_SEND_TO_SLOT(5)
ZO_SEND_TO_SLOT(6)
ZO_SEND_TO_SLOT(7)
ZO_SEND_TO_SLOT(8)
ZO_SEND_TO_SLOT(9)
ZO_SEND_TO_SLOT(10)
ZO_SEND_TO_SLOT(11)
ZO_SEND_TO_SLOT(12)
#undef ZO_SEND_TO_SLOT

// ---------------------------------------------------------------- save and send

QString HDRMainWindow::TemporaryExportFolder()
{
    // In the user's own folder rather than under a fixed name in the shared
    // temporary folder, where another user could have put something first.
    return BundleInfo::UserFolder() + QStringLiteral("BROVAOrvellaExport/");
}

// Chooses folder, name and ending for one of three cases (plug-in mode, beside the source picture,
// own export folder), avoids a name clash, saves, and then either leaves the program or starts the
// editor. Plug-in mode wins over useOriginalPath, and there the ending of the host's file name
// replaces the format argument.
void HDRMainWindow::saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format)
{
    QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    QString folder = TemporaryExportFolder();
    const bool filterMode = IsFilterPluginMode();

    if (filterMode) {
        // Only a plain file name with a known ending inside the host's folder.
        const QString image = m_strExportImage;
        // Splits name and ending: "shot.tif" gives 4, so the name is "shot" and the ending ".tif".
        // No dot gives -1 and a bare ".tif" gives 0; the test for dot <= 0 rejects both.
        const int dot = int(image.lastIndexOf(QLatin1Char('.')));
        QString problem;
        if (m_strExportPath.isEmpty() || !QFileInfo(m_strExportPath).isDir())
            problem = tr("Der Zielordner des Filter-Plugins fehlt.");
        else if (image.contains(QLatin1Char('/')) || image.contains(QLatin1Char('\\')) ||
                 image.contains(QLatin1String("..")) || dot <= 0 || !isKnownResultSuffix(image.mid(dot)))
            problem = tr("Der Dateiname des Filter-Plugins ist ungültig.");
        if (!problem.isEmpty()) {
            showSendProblem(this, problem);
            return;
        }
        // Reached only with a folder that exists. With an empty path, the added slash alone would
        // point to the root.
        folder = m_strExportPath + QLatin1Char('/');
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        name = image.left(dot);
        format = image.mid(dot);
    } else if (useOriginalPath) {
        QString master = m_strSourcePath;
        if (master.isEmpty() && m_pExposureSeries && m_pExposureSeries->m_pMaster)
            master = m_pExposureSeries->m_pMaster->m_strFilePath;
        master.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Keeps everything up to and including the last slash: "D:/pics/a.nef" gives "D:/pics/".
        // Without a slash lastIndexOf returns -1, left(0) is empty, and the test for an empty
        // folder further down ends the method.
        folder = master.left(master.lastIndexOf(QLatin1Char('/')) + 1);
        logLine(QStringLiteral("MasterPath: ") + folder);
        const HDRExternalPrograms::SSendToSettings s = HDRExternalPrograms::SendToSettings();
        // Each part is added together with its underscore or not at all: prefix "a", suffix "b"
        // and name "img" give "a_img_b". The other two cases do not use prefix or suffix.
        if (!s.strExportPrefix.isEmpty())
            name = s.strExportPrefix + QLatin1Char('_') + name;
        if (!s.strExportSuffix.isEmpty())
            name = name + QLatin1Char('_') + s.strExportSuffix;
        logLine(QStringLiteral("MasterName: ") + name);
    } else {
        // The trailing slash is cut off so that the entry itself is examined. A link is refused
        // even if it leads to a folder, because the clean-up below would delete files at its
        // target. isSymLink is asked separately since exists() follows the link and is false for a
        // dangling one.
        const QFileInfo info(folder.chopped(1));
        if (info.isSymLink() || (info.exists() && !info.isDir())) {
            showSendProblem(this, tr("Der Exportordner ist kein Ordner: ") + folder);
            return;
        }
        if (info.exists()) {
            const QDir dir(folder);
            CWalkBudget budget(EWalkKind::Exports);
            // The patterns catch .tif, .tiff, .jpg, .jpeg and .jp2. Exports with other endings,
            // such as .png, stay in the folder and can lead to the time stamp further down.
            const QStringList old = VX_ListFolder(folder, {QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                                  QDir::Files | QDir::System, budget);
            if (budget.exceeded())
                zoWarning(lcMainWindow).noquote().nospace() << "Export folder: " << budget.exceededText(folder);
            for (const QString& file : old) {
                logLine(QStringLiteral("Remove File: ") + dir.filePath(file));
                QFile::remove(dir.filePath(file));
            }
        } else if (!QDir().mkpath(folder)) {
            showSendProblem(this, tr("Der Exportordner konnte nicht angelegt werden: ") + folder);
            return;
        }
    }
    if (folder.isEmpty()) {
        showSendProblem(this, tr("Es gibt keinen Ordner für das Ergebnisbild."));
        return;
    }

    QString testFormat = format;
    // A .tif32 result ends up under the ending .tif, so the clash test has to look for that name:
    // "img" with ".tif32" is checked as "img.tif".
    testFormat.replace(QStringLiteral(".tif32"), QStringLiteral(".tif"));
    QString path = folder + name + format;
    // An existing file is kept, and the new one gets the local date and time between name and
    // ending, in the form img_YYYYMMDD_HHMMSS.tif. Plug-in mode skips this, so that the result
    // keeps exactly the name the host gave.
    if (QFileInfo::exists(folder + name + testFormat) && !filterMode) {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate d = now.date();
        const QTime t = now.time();
        path = folder + name +
               QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                                 t.second()) +
               format;
    }

    // Nothing is started, and the host is not left, without a written file.
    if (!saveResultImage(path, true)) {
        showSendProblem(this, tr("Das Ergebnisbild konnte nicht gespeichert werden: ") + path);
        return;
    }
    // Done after the save, which still needs the .tif32 form. From here on the path must name the
    // file on disk, because the editor receives it as its argument.
    path.replace(QStringLiteral(".tif32"), QStringLiteral(".tif"));
    const QStringList arguments{QDir::toNativeSeparators(path)};
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iImagesExported"), 1);
    if (filterMode) {
        // Has to come before exit(), which would otherwise run with the previous setting. The
        // return keeps the editor from being started in plug-in mode.
        VX_UI_SetAskForSaveProjectMode(0);
        exit();
        return;
    }
    startExternalProgram(QDir::toNativeSeparators(ExternalEditor), arguments);
}

// ---------------------------------------------------------------- host return

void HDRMainWindow::SendToImportApplication()
{
    static const QString kHosts[3] = {QStringLiteral("Photoshop"), QStringLiteral("Lightroom"),
                                      QStringLiteral("Photoshop Elements")};
    // An unknown or empty application makes std::find return the end, which gives 3 and leaves
    // without sending. Otherwise the slot number is the index plus 2: "Lightroom" has index 1 and
    // uses slot 3.
    const int host = int(std::find(std::begin(kHosts), std::end(kHosts), m_strImportApplication) - std::begin(kHosts));
    if (host >= 3)
        return;
    COptions* options = COptions::getInstance();
    const bool previewMode = options && options->m_bPreviewMode;
    // The position is remembered before the preview mode changes and recovered after the mode is
    // back; the reverse order would store a position from the wrong mode.
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (previewMode && m_pImagePreview)
        m_pImagePreview->SetPreviewMode(false);
    // Calls the plain slot methods, since the Action forms would stop with a message in plug-in
    // mode.
    switch (host) {
    case 0:
        sendResultImageToNo2();
        break;
    case 1:
        sendResultImageToNo3();
        break;
    default:
        sendResultImageToNo4();
        break;
    }
    // Compares the present mode with the remembered one, so nothing is switched when preview mode
    // was off from the start or is already back.
    if (options && options->m_bPreviewMode != previewMode && m_pImagePreview)
        m_pImagePreview->SetPreviewMode(previewMode);
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
}
