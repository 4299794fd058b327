// Main window: documents made from the series. A synthetic series from the
// result picture, removing exposures that add nothing to the merge, the mask
// picture of the selective painting and the export of every exposure with
// its weights as alpha.
#include "enginemodes.h"
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "VX_buffers.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrexternalprograms.h"
#include "hdrfiledialogs.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrseriesfiles.h"
#include "hdrstatistic.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "openclmanager.h"
#include "options.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace
{
// Shared by askTarget and SaveGrey16BufferToImage, so the series exports and the mask dialog
// remember one common folder.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");
// Preselected in the dialogs, so it has to match the entry in their filter lists letter for
// letter.
const QString kTiff16Filter = QStringLiteral("TIFF 16-Bit (*.tiff)");
// A command's messages must use the category it opened. ExportExposureFile reports under the same
// number that exportExposureSeries opens, so its errors appear in the caller's list.
constexpr unsigned kSaveCategory = 4;
constexpr unsigned kSyntheticCategory = 18;
constexpr unsigned kTestCategory = 35;
constexpr unsigned kRemoveCategory = 36;

// The context name is part of the lookup key. With a different one translate() finds no entry and
// returns the German source text.
QString seriesText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString titleText(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The choice boxes of the series commands; the button width differs from box to box.
QString choiceBoxStyle(const char* buttonSize)
{
    // %1 takes the button size. The STYLE codes are placeholders that Qt cannot read, so the text
    // has to pass through ReplaceStyleSheetCodes before it is set on a box.
    return QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                          "QPushButton { %1;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
                          "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: "
                          "0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); "
                          "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { "
                          "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
                          "stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
                          "#STYLE_MAINCOLOR+3; }")
        .arg(QLatin1String(buttonSize));
}

// A question of the series commands: the index of the chosen answer, or -1
// for the cancel button or a closed box. `offset` >= 0 places the box left
// of the screen centre by that many pixels.
int askChoice(HDRMainWindow& window, const QString& text, const QString& informative, const QStringList& answers,
              const QString& cancelText, const char* buttonSize, int offset)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informative);
    std::vector<QPushButton*> buttons;
    // The order of the answers is part of the contract: callers use the returned index directly,
    // as in kCounts[countChoice], or compare it with 1. Swapping two answers changes what the
    // command does.
    for (const QString& answer : answers)
        buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    QPushButton* cancel = box.addButton(cancelText, QMessageBox::RejectRole);
    window.SetButtonStyleCancel(cancel);
    box.setStyleSheet(window.ReplaceStyleSheetCodes(choiceBoxStyle(buttonSize), 2147483647));
    if (offset >= 0)
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // On a 1920 x 1080 screen the centre is (959, 539), so an offset of 492 puts the upper
            // left corner at (467, 489). A negative offset leaves the placement to Qt.
            const QPoint centre = screen->geometry().center();
            box.move(centre.x() - offset, centre.y() - 50);
        }
    box.exec();
    // Compares button pointers, because the value exec() returns is opaque for custom buttons. The
    // cancel button is not in the list, so it ends in -1 just like a closed box.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return int(i);
    return -1;
}

void showNote(HDRMainWindow& window, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    HDRMessageBox box(&window, icon, title, text, QString(), HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    box.exec();
}

QString fileErrorText(const QString& path)
{
    return HDRMainWindow::tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
           HDRMainWindow::tr("konnte nicht erstellt werden");
}

// Why the numbered files `names` cannot be written, as a file error names
// what the writer meets: their folder, which is not there or takes no new
// file, or the first of them that cannot be replaced, and the reason. Empty
// when the writer can go on.
QString seriesTargetProblem(const QStringList& names)
{
    if (names.isEmpty())
        return QString();
    // Just the first name's folder is examined, so the names are expected to lie in one folder.
    const QString folder = QFileInfo(names.first()).absolutePath();
    if (const int error = VX_Look(folder, true).folderError())
        return fileErrorText(VX_FileFailureText(folder, VX_SystemErrorText(error)));
    // Looks at the targets before the first one is written; otherwise a refused third file would
    // leave two pictures of an incomplete series behind. This is a forecast, so the writers still
    // check each file with onDisk afterwards.
    for (const QString& name : names) {
        const SWriteTarget ahead = CSafeFile::LookAhead(name);
        if (!ahead.writable())
            return fileErrorText(VX_FileFailureText(ahead.refused(), ahead.reason()));
    }
    return QString();
}

// A file the writer reports as written is really there: some endings reach the disk under another one.
bool onDisk(const QString& path)
{
    // Translates the requested ending into the one on disk: "a.tif32" is looked for as "a.tif" and
    // "a.pn8" as "a.png". An empty file counts as not written.
    QString written = path;
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".pn8")))
        written = path.left(path.size() - 4) + QStringLiteral(".png");
    else if (lower.endsWith(QLatin1String(".tif32")))
        written = path.left(path.size() - 6) + QStringLiteral(".tif");
    const QFileInfo info(written);
    return info.isFile() && info.size() > 0;
}

// Translations may carry the counts; the German text has no place for them.
QString withCounts(QString text, int found, int total)
{
    // arg() fills the lowest numbered marker, so the first call puts `found` into %1 and the
    // second puts `total` into %2: "%1 of %2" with 2 and 7 becomes "2 of 7". The tests leave texts
    // without markers alone, for which arg() would print a warning.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(found);
    if (text.contains(QLatin1String("%1")) || text.contains(QLatin1String("%2")))
        text = text.arg(total);
    return text;
}

void switchMotionMapOff(HDRMainWindow& window)
{
    if (window.ImagePreview())
        window.ImagePreview()->SetShowHeatmap(false);
}

// Leaves preview mode while a command needs the full-size pictures, and
// brings the preview back to where it was afterwards.
class CFullSizeScope
{
public:
    explicit CFullSizeScope(HDRMainWindow& window) : m_Window(window)
    {
        if (Preview())
            Preview()->RememberImagePosition();
        // Switches only when preview mode is on, the factor is below 1 and a preview exists.
        // m_bToggled records that this object made the change, so a window already at full size is
        // not put into preview mode by the destructor.
        if (COptions::getInstance()->m_bPreviewMode && VX_UI_GetPreviewScalingFactor() < 1.0f && Preview()) {
            Preview()->SetPreviewMode(false);
            m_bToggled = true;
        }
    }
    // The mode comes back before the position, because the position was taken in that mode. As a
    // destructor this also runs on the early returns inside the block of createExposureSeries.
    ~CFullSizeScope()
    {
        if (m_bToggled && Preview())
            Preview()->SetPreviewMode(true);
        if (Preview())
            Preview()->RecoverImagePosition();
    }
    // A copy would run the destructor a second time and bring the preview back while the command
    // still needs the full size.
    CFullSizeScope(const CFullSizeScope&) = delete;
    CFullSizeScope& operator=(const CFullSizeScope&) = delete;

private:
    HDRImagePreview* Preview() const { return m_Window.ImagePreview(); }
    HDRMainWindow& m_Window;
    bool m_bToggled = false;
};

// Start folder of the export dialogs: the remembered one, or the options' results folder when set.
QString resultsFolder()
{
    // An empty answer means that no results folder is set or no options window exists; callers
    // then use the remembered folder.
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_RESULTS) : QString();
}

QString proposedName(CExposureSeries* series)
{
    const QString name = series ? series->GetMergedFilename(30, false) : QString();
    return name.isEmpty() ? HDRMainWindow::tr("MyImage") : name;
}

// The save dialog of the series exports: it starts in the results folder when
// one is set, else in the remembered folder, which then takes the answer's.
// The `count` numbered files written for the name are what it asks about.
QString askTarget(HDRMainWindow& window, const QString& title, const QString& filters, QString* selectedFilter,
                  int count)
{
    const QString results = resultsFolder();
    const QString folder = results.isEmpty() ? window.pathfromFolderSettings(kLastDialogPath) : results;
    const QString path = HDRFileDialogs::GetSaveFileName(
        &window, title, folder + QLatin1Char('/') + proposedName(window.ExposureSeries()), filters, selectedFilter, {},
        [count](const QString& name, const QString& selected) {
            return SeriesFiles::NumberedNames(name, count, selected);
        });
    // A cancelled dialog leaves the remembered folder as it was, and so does a save that started
    // in the results folder.
    if (!path.isEmpty() && results.isEmpty())
        window.pathToFolderSettings(path, kLastDialogPath, true);
    return path;
}

bool hasExposures(const CExposureSeries* series) { return series && !series->m_vecExposures.empty(); }
} // namespace

// ---------------------------------------------------------------- synthetic series

void HDRMainWindow::createExposureSeries(QString FilePath)
{
    // Painting and the motion map end before the first question, so they stay off even when the
    // user cancels later.
    endPaintMode();
    switchMotionMapOff(*this);
    if (!hasExposures(m_pExposureSeries))
        return;

    // Runs parallel to the five answers below: the third answer has index 2 and gives 7 pictures.
    // A new answer needs its count at the same place.
    static const int kCounts[] = {3, 5, 7, 9, 11};
    const QString title = seriesText("Belichtungsreihe erzeugen");
    const QString cancel = seriesText("Abbrechen");
    const int countChoice =
        askChoice(*this, title, seriesText("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
                  {seriesText("Drei"), seriesText("Fünf"), seriesText("Sieben"), seriesText("Neun"), seriesText("Elf")},
                  cancel, "min-width:110px; min-height: 20px", 492);
    // -1 stands for cancel or a closed box and must not get through, since the choice is used as
    // an array index further down.
    if (countChoice < 0)
        return;
    const int rangeChoice =
        askChoice(*this, title, seriesText("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
                  {seriesText("(-1 .. 0 EV .. +1)"), seriesText("(-2 .. 0 EV .. +2)"), seriesText("(-4 .. 0 EV .. +4)"),
                   seriesText("(-6 .. 0 EV .. +6)")},
                  cancel, "min-width:160px; min-height: 20px", 535);
    if (rangeChoice < 0)
        return;
    const int methodChoice = askChoice(*this, title, seriesText("Welches Verfahren soll verwendet werden?"),
                                       {seriesText("Belichtung (EV)"), seriesText("Gamma Korrektur")}, cancel,
                                       "min-width:160px; min-height: 20px", 321);
    if (methodChoice < 0)
        return;
    const int n = kCounts[countChoice];
    // The answer's index is passed on as it is, so the four ranges offered above have to keep the
    // order that SyntheticRange uses.
    const SeriesFiles::SRange& range = SeriesFiles::SyntheticRange(rangeChoice);
    const bool gammaMethod = methodChoice == 1;

    QString selectedFilter = kTiff16Filter;
    // A caller that passes a path skips the dialog. The filter then stays at 16-bit TIFF and goes
    // into NumberedNames with that value.
    if (FilePath.isEmpty()) {
        FilePath = askTarget(*this, tr("Belichtungsreihe exportieren"),
                             QStringLiteral("Jpeg 8-Bit (*.jpg)") + QStringLiteral(";;TIF 8-Bit (*.tif)") +
                                 QStringLiteral(";;TIFF 16-Bit (*.tiff)"),
                             &selectedFilter, n);
        if (FilePath.isEmpty())
            return;
    }
    // The dialog's question about existing files used the same function with the same count and
    // filter, so the files asked about are the ones written here.
    const QStringList names = SeriesFiles::NumberedNames(FilePath, n, selectedFilter);
    if (const QString problem = seriesTargetProblem(names); !problem.isEmpty()) {
        showNote(*this, QMessageBox::Warning, title, problem);
        return;
    }

    QStringList written;
    {
        // The block sets the lifetimes: fullSize is built first and destroyed last, so the
        // progress object goes before the preview is switched back, and both are gone before the
        // question about the editor appears.
        const CFullSizeScope fullSize(*this);
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kSyntheticCategory, true);
        HDRProgressThread::SetTitle(titleText("Belichtungsreihe erzeugen"));
        HDRProgressThread::AddMessage(kSyntheticCategory, seriesText("Belichtungsreihe wird erzeugt."), 0);

        int w = 0, h = 0;
        // Fetched after CFullSizeScope has switched, because a buffer taken earlier could be the
        // preview-sized one. The call also sets w and h, which the allocation and the save use.
        unsigned short* source = GetActualResultBuffer(&w, &h);
        std::unique_ptr<unsigned short[]> work;
        // Room for three channels per pixel. The factors are widened first because 50000 x 20000 x
        // 3 is 3,000,000,000, too much for a 32-bit int. nothrow turns lack of memory into a null
        // pointer, which is reported below.
        if (source && w > 0 && h > 0)
            work.reset(new (std::nothrow) unsigned short[size_t(w) * size_t(h) * 3]);
        std::vector<uint16_t> table;
        // One entry for each 16-bit value from 0 to 65535. The exposure method leaves the table
        // empty and does not touch it.
        if (work && gammaMethod)
            table.resize(65536);
        // Tested before `work`: without a source `work` is null as well, and the failure would be
        // reported as lack of memory.
        if (!source || w < 1 || h < 1) {
            HDRProgressThread::AddMessage(kSyntheticCategory, fileErrorText(names.value(0)), 2, 1.0f);
            return;
        }
        if (!work) {
            // Writing the unchanged picture n times would look like a series.
            HDRProgressThread::AddMessage(kSyntheticCategory,
                                          tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
            return;
        }
        auto params = std::make_unique<VX_Params>();
        // Each picture is computed from the unchanged source and not from the one before it, so
        // rounding errors do not add up. `work` is reused from round to round.
        for (int i = 0; i < n; ++i) {
            const QString& name = names[i];
            bool made = true;
            if (gammaMethod) {
                const double gamma = SeriesFiles::GammaExponent(range, i, n);
                SeriesFiles::BuildGammaTable(gamma, table.data());
                SeriesFiles::ApplyTable(table.data(), source, work.get(), size_t(w), size_t(h));
                zoInfo(lcMainWindow, "Creating Gamma: %f", gamma);
            } else {
                const double p = SeriesFiles::EvParameter(range, i, n);
                // Cleared in each round, so a field that is not set below reaches the kernel as 0
                // and not with a random value.
                std::memset(params.get(), 0, sizeof(VX_Params));
                params->previewscalingfactor = VX_UI_GetPreviewScalingFactorFromResolution(
                    m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, w, h);
                VX_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
                params->kernel_exponent = VX_UI_GetKernelExponent();
                params->loopstep = VX_UI_GetLoopstep();
                params->p[0][0] = float(p);
                params->p[1][0] = 0.5f;
                params->p[2][0] = 0.0f;
                params->p[2][1] = 100.0f;
                zoInfo(lcMainWindow, "Creating EV: %f -> param: %f", SeriesFiles::EvOfParameter(p), p);
                // The buffers hold 16-bit integers; the casts merely suit the parameter type. A
                // negative answer marks this picture as failed, and the loop goes on with the next
                // one.
                made = OpenCLManager::getInstance()->executeKernel(
                           "VX_calcPixelExposureValue", unsigned(w), unsigned(h), reinterpret_cast<float*>(source),
                           reinterpret_cast<float*>(work.get()), 6, 6, params.get(), -1, 0.0f, 0.0f, true, true) >= 0;
                if (!made)
                    HDRProgressThread::AddMessage(kSyntheticCategory, fileErrorText(name), 2);
            }
            std::fflush(stdout);
            // `made` is tested first because after a failed kernel `work` may still hold the
            // previous picture, which would then be saved under this name. Names enter the list
            // for the editor only when the file is on disk.
            if (made && SaveImageFile(name, work.get(), 100, false, nullptr, w, h, QString(), nullptr) && onDisk(name))
                written << QDir::toNativeSeparators(name);
            zoInfo(lcMainWindow).noquote().nospace() << "Exportiere " << name.toLocal8Bit().constData();
            HDRProgressThread::AddMessage(kSyntheticCategory, float(i + 1) / float(n));
        }
        HDRProgressThread::AddMessage(kSyntheticCategory, 1.0f);
    }

    if (written.isEmpty())
        return;
    HDRMessageBox ask(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    ask.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    ask.exec();
    if (!ask.YesClicked())
        return;
    const QString editor = QDir::toNativeSeparators(HDRExternalPrograms::SelectedEditor());
    // Reached only after a yes, so a series that was written but not opened does not enter the
    // statistic.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iExposureSeriesExported"), 1);
    startExternalProgram(editor, written);
}

// ---------------------------------------------------------------- insignificant exposures

void HDRMainWindow::RemoveUnusedImagesFromExposureSeries()
{
    CExposureSeries* series = m_pExposureSeries;
    if (!series)
        return;
    // Null, inactive and synthetic exposures are neither counted nor tested nor removed. Both
    // passes below use this same rule.
    const auto isCandidate = [](const CExposure* e) { return e && e->m_bActive && !e->m_bSynthetic; };
    int candidates = 0;
    for (const CExposure* e : series->m_vecExposures)
        candidates += isCandidate(e) ? 1 : 0;
    // Depends on the number of candidates, not on the length of the series. It is computed once,
    // before anything is removed, so the removing pass judges by the same limit as the test the
    // user confirmed.
    const double threshold = SeriesFiles::SignificanceThreshold(candidates);

    const QString cancel = seriesText("Abbrechen");
    const char* buttonSize = "min-width:250px; min-height: 24px";
    const int method = askChoice(*this, seriesText("Methode auswählen?"),
                                 seriesText("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"),
                                 {seriesText("Gewichtsbasiert"), seriesText("Inhaltsbasiert")}, cancel, buttonSize, -1);
    if (method < 0)
        return;
    const bool contentBased = method == 1;

    // Read once for both passes, so that the width, the height and the buffers chosen in
    // `significance` belong to the same size.
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const int width = preview ? series->m_iWidthPrev : series->m_iWidth;
    const int height = preview ? series->m_iHeightPrev : series->m_iHeight;
    // -1 for an exposure without buffers at the working size: it is kept.
    const auto significance = [&](CExposure* e) {
        unsigned short* picture = preview ? e->m_pBufferPrev : e->m_pBuffer;
        unsigned short* weights = preview ? e->m_pWeightmapPrev : e->m_pWeightmap;
        // The weight-based method gets by with the weight map; the content-based one needs the
        // picture as well.
        if (!weights || (contentBased && !picture) || width < 1 || height < 1)
            return -1.0;
        return contentBased ? GetAverageWeightSharpenessFromExposure(picture, weights, width, height)
                            : GetAverageWeightFromExposure(weights, width, height);
    };
    // The first condition protects the exposures that could not be judged: their -1 would
    // otherwise lie below a threshold of 0 or more and they would be removed. A value equal to the
    // threshold is kept.
    const auto insignificant = [&](double value) { return value >= 0.0 && threshold > value; };

    const int total = series->Count();
    int found = 0;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kTestCategory, false);
        HDRProgressThread::SetTitle(titleText("Signifikanz-Prüfung"));
        // Counts from 1 because k is also the number in the log and the share of the progress; the
        // vector index is k - 1.
        for (int k = 1; k <= total; ++k) {
            CExposure* e = series->m_vecExposures[size_t(k - 1)];
            if (isCandidate(e)) {
                const double value = significance(e);
                const bool hit = insignificant(value);
                found += hit ? 1 : 0;
                // The last two figures show value and threshold as a percentage of the 16-bit
                // maximum: 6553.5 * 100 / 65535 gives 10.00.
                QString line = QString::asprintf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", k, value, threshold,
                                                 value * 100.0 / 65535.0, threshold * 100.0 / 65535.0);
                if (hit)
                    line += QLatin1String(" (*) ") + e->m_strFileName;
                zoInfo(lcMainWindow, "%s", qPrintable(line));
            }
            // Outside the test for candidates, so the progress also reaches its end when exposures
            // are skipped.
            HDRProgressThread::AddMessage(kTestCategory, float(k) / float(total));
        }
        std::fflush(stdout);
    }

    if (found == 0 || total == 0) {
        showNote(*this, QMessageBox::Information, seriesText("Keine ungenutzten Bilder gefunden"),
                 seriesText("Es konnten keine ungenutzten Bilder gefunden werden."));
        return;
    }
    const bool one = found == 1;
    const int confirm = askChoice(
        *this, one ? seriesText("Ungenutztes Bild entfernen?") : seriesText("Ungenutzte Bilder entfernen?"),
        withCounts(one ? seriesText("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
                       : seriesText("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?"),
                   found, total),
        {seriesText("Entfernen")}, cancel, buttonSize, -1);
    if (confirm != 0)
        return;

    QStringList kept;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kRemoveCategory, false);
        HDRProgressThread::SetTitle(titleText("Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Runs backwards because a removal moves the later entries forward: after taking out index
        // 3, the old index 4 sits at 3 and has already been handled. `kept` is therefore filled
        // from the last exposure to the first.
        for (int i = series->Count() - 1; i >= 0; --i) {
            CExposure* e = series->m_vecExposures[size_t(i)];
            // A skipped exposure stays in the series but does not enter `kept`, so the reload
            // offered below does not bring it back.
            if (!isCandidate(e))
                continue;
            if (insignificant(significance(e))) {
                // Cleared before the removal, so that the window does not go on pointing to an
                // exposure the series has given up.
                if (m_pDisplayedExposure == e)
                    m_pDisplayedExposure = nullptr;
                series->RemoveNoCalcHDR(e, true, true);
                ++removed;
                HDRProgressThread::AddMessage(kRemoveCategory, float(removed) / float(found));
            } else {
                kept << e->m_strFilePath;
            }
        }
    }
    // One forced update after the loop serves for the whole set of removals, instead of one per
    // exposure.
    UpdateHDRForced(true);

    QMessageBox reload;
    reload.setIcon(QMessageBox::Question);
    reload.setText(seriesText("Reduzierte Bildasequenz laden?"));
    reload.setInformativeText(seriesText("Wollen Sie die reduzierte Bildsequenz erneut einladen?"));
    QPushButton* again = reload.addButton(seriesText("Neu Laden"), QMessageBox::ActionRole);
    SetButtonStyleCancel(reload.addButton(seriesText("Nicht neu laden"), QMessageBox::RejectRole));
    reload.setStyleSheet(ReplaceStyleSheetCodes(choiceBoxStyle(buttonSize), 2147483647));
    reload.exec();
    // Comparing with the one accepting button makes a refusal and a closed box lead to the same
    // result.
    if (reload.clickedButton() != again)
        return;
    // Needs a name so that it lives until the function ends; an unnamed temporary would be
    // destroyed before the load begins.
    const CAskForSaveProjectScope noQuestion(0);
    loadExposureLatitude(kept, true);
}

// ---------------------------------------------------------------- mask picture

void HDRMainWindow::SaveGrey16BufferToImage(int width, int height, unsigned short* grey)
{
    const QString title = tr("Maske speichern");
    const QString results = resultsFolder();
    // The later assignment wins: the source path goes before the results folder, and that before
    // the remembered folder.
    QString folder = pathfromFolderSettings(kLastDialogPath);
    if (!results.isEmpty())
        folder = results;
    if (!m_strSourcePath.isEmpty())
        folder = m_strSourcePath;
    const QString proposed = folder + QLatin1Char('/') + proposedName(m_pExposureSeries) + QStringLiteral("_mask");
    // Checked before the dialog opens, so the user is not asked for a name when there is nothing
    // to save. The proposed name serves as the file in the message.
    if (!grey || width < 1 || height < 1) {
        showNote(*this, QMessageBox::Warning, title, fileErrorText(proposed));
        return;
    }
    QString selectedFilter = kTiff16Filter;
    const QString path = HDRFileDialogs::GetSaveFileName(
        this, title, proposed,
        QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"),
        &selectedFilter);
    if (path.isEmpty())
        return;
    if (results.isEmpty())
        pathToFolderSettings(path, kLastDialogPath, true);

    // The step of 1 says that the grey values lie next to each other without gaps.
    SaveGreyPicture(path, grey, 1, width, height, tr("Maske wird gespeichert"),
                    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"));
}

// Spreads one grey channel over three equal ones, since SaveImageFile is given three values per
// pixel. `step` is the distance between two grey values counted in elements, not bytes. Nothing is
// returned: problems show up in the progress messages, so a caller cannot react to them.
void HDRMainWindow::SaveGreyPicture(const QString& path, const unsigned short* grey, size_t step, int width, int height,
                                    const QString& message, const char* title)
{
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kSaveCategory, false);
    HDRProgressThread::AddMessage(kSaveCategory, message, 0);
    // The caller just marks the title with QT_TRANSLATE_NOOP and passes the source text.
    // Translating it there as well would look up an already translated text here.
    HDRProgressThread::SetTitle(titleText(title));
    HDRProgressThread::AddMessage(kSaveCategory, 0.0f);
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<unsigned short[]> rgb(new (std::nothrow) unsigned short[pixels * 3]);
    if (rgb) {
        // For i = 2 and a step of 1, grey[2] goes to rgb[6], rgb[7] and rgb[8]; with a step of 3
        // the same three places would get grey[6].
        for (size_t i = 0; i < pixels; ++i)
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = grey[i * step];
        // Quality 100 leaves the JPEG quality to the options, as for every save.
        if (SaveImageFile(path, rgb.get(), 100, false, nullptr, width, height, QString(), nullptr) && !onDisk(path))
            HDRProgressThread::AddMessage(kSaveCategory, fileErrorText(path), 2);
        rgb.reset();
    } else {
        HDRProgressThread::AddMessage(kSaveCategory, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    }
    HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
}

// ---------------------------------------------------------------- exposure files

void HDRMainWindow::exportExposureSeries(QString path)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(5);
        return;
    }
    endPaintMode();
    switchMotionMapOff(*this);
    CExposureSeries* series = m_pExposureSeries;
    if (!hasExposures(series))
        return;

    const QString title = tr("Bildsequenz exportieren");
    QString selectedFilter = kTiff16Filter;
    if (path.isEmpty()) {
        path = askTarget(*this, title, QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;TIFF 16-Bit (*.tiff)"),
                         &selectedFilter, series->Count());
        if (path.isEmpty())
            return;
    }
    const int n = series->Count();
    const QStringList names = SeriesFiles::NumberedNames(path, n, selectedFilter);
    // Taken from the finished names and not from `path`, because those are the names handed to the
    // writer. A path from a caller has not passed the dialog's filters, and ExportExposureFile
    // accepts just these two endings.
    const QString ending = QFileInfo(names.value(0)).suffix().toLower();
    if (ending != QLatin1String("tif") && ending != QLatin1String("tiff")) {
        showNote(*this, QMessageBox::Warning, title,
                 tr("Dateiformat wird nicht unterstützt:") + QLatin1Char(' ') + path);
        return;
    }
    if (const QString problem = seriesTargetProblem(names); !problem.isEmpty()) {
        showNote(*this, QMessageBox::Warning, title, problem);
        return;
    }
    if (series->m_iWidth < 1 || series->m_iHeight < 1) {
        showNote(*this, QMessageBox::Warning, title, fileErrorText(names.value(0)));
        return;
    }

    // The same master serves for each file of the export. Without one the path stays empty and
    // ExportExposureFile loads no metadata.
    const QString masterPath = series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
    QStringList written;
    {
        const CFullSizeScope fullSize(*this);
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kSaveCategory, false);
        HDRProgressThread::AddMessage(kSaveCategory, tr("Belichtungsreihe wird exportiert."), 0);
        HDRProgressThread::SetTitle(titleText("Belichtungsreihe exportieren"));
        HDRProgressThread::AddMessage(kSaveCategory, 0.0f);
        // The factor decides between two complete sets: full-size buffers with the full width and
        // height, or the Prev buffers with the Prev dimensions. Buffers and dimensions have to be
        // switched together, or the writer would read past the end of a smaller buffer.
        const bool fullSizeBuffers = VX_UI_GetPreviewScalingFactor() < 1.0f;
        for (int e = 1; e <= n; ++e) {
            // The e - 1 passed below serves as a yes or no for the alpha channel: it is 0 for the
            // first exposure, which is written without alpha and needs no weights, and non-zero
            // for the later ones.
            CExposure* exposure = series->m_vecExposures[size_t(e - 1)];
            const QString& name = names[e - 1];
            const bool ok = fullSizeBuffers
                                ? ExportExposureFile(name, exposure->m_pBuffer, exposure->m_pWeightmap,
                                                     exposure->m_pManualWeightmap, series->m_iWidth, series->m_iHeight,
                                                     e - 1, masterPath)
                                : ExportExposureFile(name, exposure->m_pBufferPrev, exposure->m_pWeightmapPrev,
                                                     exposure->m_pManualWeightmapPrev, series->m_iWidthPrev,
                                                     series->m_iHeightPrev, e - 1, masterPath);
            zoInfo(lcMainWindow).noquote().nospace() << "Exportiere " << name.toLocal8Bit().constData();
            HDRProgressThread::AddMessage(kSaveCategory, float(e) / float(n));
            // A failed exposure is left out of the list but does not stop the export; the editor
            // gets the files that were written.
            if (ok)
                written << QDir::toNativeSeparators(name);
        }
        HDRProgressThread::AddMessage(kSaveCategory, 1.0f);
    }
    if (written.isEmpty())
        return;
    const QString editor = QDir::toNativeSeparators(HDRExternalPrograms::SelectedEditor());
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iExposureSeriesExported"), 1);
    startExternalProgram(editor, written);
}

// Loads the master's metadata, checks the buffers, builds the bitmap, attaches the metadata,
// saves, and looks for the file. Both FreeImage bitmaps belong to this method and are unloaded
// here, the master on the early way out as well. True means that the file is on disk; failures
// past the test of the ending also leave a progress message.
bool HDRMainWindow::ExportExposureFile(QString const& path, unsigned short* picture, unsigned short* weights,
                                       short* manualWeights, int width, int height, int alphaFromWeights,
                                       QString const& masterPath)
{
    VX_ClearBuffer();
    const QString lower = path.toLower();
    // The ending alone picks the depth: .tif gives 8 bits and .tiff 16. The two tests exclude each
    // other, because the last four characters of "a.tiff" are "tiff" and not ".tif".
    const bool eightBits = lower.endsWith(QLatin1String(".tif"));
    const bool sixteenBits = lower.endsWith(QLatin1String(".tiff"));
    if (!eightBits && !sixteenBits)
        return false;

    // Only the master's metadata is wanted: no pixels where the format allows it.
    FIBITMAP* master = nullptr;
    if (!masterPath.isEmpty()) {
        // The type is taken from the file's content first; its name is the second try when the
        // content is not recognised.
        FREE_IMAGE_FORMAT format = VX_FreeImage_GetFileType(masterPath, 0);
        if (format == FIF_UNKNOWN)
            format = VX_FreeImage_GetFIFFromFilename(masterPath);
        // A master that cannot be read is no error: the pointer stays null and the export goes on.
        // For raw files without header-only loading, RAW_PREVIEW asks for the embedded preview,
        // which spares developing the whole picture.
        if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format))
            master = VX_FreeImage_Load(format, masterPath,
                                       FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS
                                       : format == FIF_RAW                   ? RAW_PREVIEW
                                                                             : 0);
        if (VX_UI_GetShowExecuteKernelOutput())
            zoInfo(lcMainWindow).noquote().nospace()
                << "Load Master to CloneMetaData: " << masterPath.toLocal8Bit().constData();
    }

    // Weights are demanded only when alpha is wanted. The master may already be loaded at this
    // point, so this way out has to unload it.
    if (!picture || width < 1 || height < 1 || (alphaFromWeights && (!weights || !manualWeights))) {
        HDRProgressThread::AddMessage(kSaveCategory, fileErrorText(path), 2);
        if (master)
            FreeImage_Unload(master);
        return false;
    }
    bool ok = false;
    FIBITMAP* dib = SeriesFiles::MakeExposureBitmap(picture, weights, manualWeights, width, height,
                                                    alphaFromWeights != 0, sixteenBits);
    if (!dib) {
        HDRProgressThread::AddMessage(kSaveCategory, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
    } else {
        // Has to come before the save, because FreeImage writes the metadata that the bitmap
        // carries at that moment.
        SaveImageFile_PrepareAllMetaData(master, dib);
        // The image library's answer alone is not trusted: the file must be there.
        ok = VX_FreeImage_Save(FIF_TIFF, dib, path, TIFF_NONE) && onDisk(path);
        if (!ok)
            HDRProgressThread::AddMessage(kSaveCategory, fileErrorText(path), 2);
        FreeImage_Unload(dib);
    }
    if (master)
        FreeImage_Unload(master);
    return ok;
}
