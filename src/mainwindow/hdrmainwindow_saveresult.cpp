// Main window: the save-result command, the result on the clipboard and on
// paper, and the file dialogs of the curve files.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "HDRCropWindow.h"
#include "VX_settings.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrpixmapcreator.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"
#include "hdrprogresswindow.h"
#include "hdrsaveformats.h"
#include "hdrstatistic.h"
#include "image/VX_zoom.h"
#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"
#include "options.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <memory>

namespace
{
// The name is appended straight to m_strUserFolder, so that folder string must end with a
// separator.
const QString kFormatSettings = QStringLiteral("lastsaveformat.ini");
const QString kLastSavedFormat = QStringLiteral("lastSavedFormat");
// The result dialog and both curve dialogs store their folder under this one key, so a folder
// chosen in one becomes the start folder of the others when no fixed folder is set in the options.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");

// A null action counts as unchecked, so callers may pass an action that has not been created.
bool checked(const QAction* action) { return action && action->isChecked(); }

// Preset previews stop while a command needs the engine, and start again after.
void stopPresetPreviews(HDRMainWindow& window)
{
    // The same condition guards stopping and restarting; with the post-processing action
    // unchecked, both calls do nothing.
    if (checked(window.PostProcessingAct()) && window.PresetsDockWidget())
        window.PresetsDockWidget()->StopAllPreviews();
}

void restartPresetPreviews(HDRMainWindow& window)
{
    if (checked(window.PostProcessingAct()) && window.PresetsDockWidget())
        window.PresetsDockWidget()->CreateAllPreviews(true);
}

void switchMotionMapOff(HDRMainWindow& window)
{
    if (window.ImagePreview())
        window.ImagePreview()->SetShowHeatmap(false);
}

void setPreviewMode(HDRMainWindow& window, bool on)
{
    if (window.ImagePreview())
        window.ImagePreview()->SetPreviewMode(on);
}
} // namespace

// ---------------------------------------------------------------- save result

bool HDRMainWindow::saveResultImage(QString fileName, bool forSendTo)
{
    // Previews, paint mode and motion map are ended before anything is read, so that none of them
    // is still active when the result buffer is fetched further down.
    stopPresetPreviews(*this);
    endPaintMode();
    switchMotionMapOff(*this);

    QDir().mkpath(m_strUserFolder);
    // Falls back to 1 when no format has been stored yet. The value only preselects the filter in
    // the file dialog.
    const unsigned int rememberedCode =
        CIniFile(m_strUserFolder + kFormatSettings, EReadKind::Settings)->value(kLastSavedFormat, 1u).toUInt();

    SCropResult crop;
    bool written = false;
    // Every return of this function goes through here, so the presets restart on cancel and
    // failure too. It captures by reference and thus returns the value written has at the time of
    // the call: false until SaveImageFile has run.
    const auto finish = [&] {
        restartPresetPreviews(*this);
        return written;
    };
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.empty())
        return finish();
    // Every save teaches the optimiser's trends, also one cancelled in the file dialog.
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->OptimizerDataToSettings();

    // A caller that passes a file name gets neither the crop window nor the file dialog, and crop
    // keeps its default state.
    if (fileName.isEmpty()) {
        if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible() && g_pOptionsWindow &&
            OptionsValues().bAutoSaveImageCropWindow) {
            crop = CCropWindow::Show(CCropWindow::eMODE_IMAGE);
            if (crop.bCancel)
                return finish();
        }
        // The dialog opens on the last used format. The choice is not read back from this
        // variable; the format to remember is derived from the returned file name.
        QString selectedFilter = HDRSaveFormats::FilterOf(rememberedCode);
        const QString resultsFolder =
            g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_RESULTS) : QString();
        // A results folder set in the options wins over the remembered one.
        const QString folder = resultsFolder.isEmpty() ? pathfromFolderSettings(kLastDialogPath) : resultsFolder;
        QString proposed = m_pExposureSeries->GetMergedFilename(30, true);
        if (proposed.isEmpty())
            proposed = tr("MyImage");
        fileName = HDRFileDialogs::GetSaveFileName(
            this, tr("Ergebnisbild speichern"), folder + QLatin1Char('/') + proposed, m_strSaveFilter, &selectedFilter);
        // The folder is remembered only if it was the user's own choice: not when the options fix
        // it, and not for a send-to export.
        if (!fileName.isEmpty() && resultsFolder.isEmpty() && !forSendTo)
            pathToFolderSettings(fileName, kLastDialogPath, true);
        if (fileName.isEmpty())
            return finish();
    }

    // A send-to export leaves the remembered format alone, so the next normal save still proposes
    // the user's own.
    if (!forSendTo) {
        const int code = HDRSaveFormats::IndexOf(fileName);
        // A negative index means the file name matches no known format; the stored one then stays.
        if (code >= 0) {
            CSafeIniFile formats(m_strUserFolder + kFormatSettings, EReadKind::Settings,
                                 CSafeIniFile::EKeep::OtherKeys);
            formats->setValue(kLastSavedFormat, unsigned(code));
            // Failing to store the format is only logged. The picture itself is still saved.
            if (!formats.commit())
                zoWarning(lcMainWindow).noquote().nospace()
                    << "saveResultImage: not written: " << formats.failureText();
        }
    }

    // The full-size picture is saved unless the user keeps the preview size.
    bool leftPreviewMode = false;
    // The question matters only if the preview is really smaller: with a scaling factor of 1 the
    // result already has full size.
    if (COptions::getInstance()->m_bPreviewMode && VX_UI_GetPreviewScalingFactor() < 1.0f) {
        // With this option set the recompute happens without asking. Without an options window the
        // user is asked.
        bool recompute = g_pOptionsWindow && OptionsValues().bAutoSaveImagePreviewMode;
        if (!recompute) {
            HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                              forSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?")
                                        : tr("Preview-Modus! Neu berechnen?"),
                              tr("Ja"), tr("Nein"));
            box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            box.SetYesIsStandardButton();
            box.exec();
            recompute = box.YesClicked();
        }
        // Preview mode must be left before the result buffer is fetched below, or picture, width
        // and height would still be those of the preview. The flag makes sure the mode is switched
        // back on only if it was switched off here.
        if (recompute) {
            setPreviewMode(*this, false);
            leftPreviewMode = true;
        }
    }
    // Stopped a second time because the crop window, the dialogs and the change of preview mode
    // lie between the first stop and the reading of the buffer.
    stopPresetPreviews(*this);

    // The result of the stage shown: merged picture (32-bit formats from the
    // fusion) or the post-processing output.
    int width = 0, height = 0;
    // The buffer is borrowed: it is handed to SaveImageFile and not freed here.
    unsigned short* picture = GetActualResultBuffer(&width, &height);
    const bool hdrStage = IsExposureStageVisible();
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iImagesSaved"), 1);
    {
        // The inner block ends the progress window before preview mode is switched back on.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(4, false);
        HDRProgressThread::AddMessage(4, tr("Speichern wird vorbereitet."), 0);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        const CExposure* master = m_pExposureSeries->m_pMaster;
        // A text alone is enough to pass the crop data on, even when no crop was made. Otherwise
        // SaveImageFile gets a null pointer.
        const bool cropUsed = crop.sCropData.bIsCropUsed || !crop.sCropData.strText.isEmpty();
        written = SaveImageFile(fileName, picture, 100, hdrStage, nullptr, width, height,
                                master ? master->m_strFilePath : QString(), cropUsed ? &crop.sCropData : nullptr);
    }
    if (leftPreviewMode)
        setPreviewMode(*this, true);
    return finish();
}

// ---------------------------------------------------------------- clipboard

QClipboard* HDRMainWindow::GetClipboardPointer() { return QApplication::clipboard(); }

void HDRMainWindow::SetPixmapToClipboard(const QPixmap& pixmap)
{
    // Clipboard mode addresses the normal copy and paste clipboard, not the mouse selection of
    // X11.
    if (QClipboard* clipboard = GetClipboardPointer())
        clipboard->setPixmap(pixmap, QClipboard::Clipboard);
}

void HDRMainWindow::clipboardResultImage()
{
    // What the preview shows, as rendered; nothing is recomputed.
    if (g_pPreviewImage && !g_pPreviewImage->pixmap().isNull())
        SetPixmapToClipboard(g_pPreviewImage->pixmap());
}

// ---------------------------------------------------------------- print

void HDRMainWindow::printResultImage()
{
    switchMotionMapOff(*this);
    // Mode and image position are noted first, because leaving preview mode may change both. They
    // are restored at the end, the mode before the position.
    const bool wasPreviewMode = m_pImagePreview && m_pImagePreview->IsPreviewModeOn();
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (wasPreviewMode)
        setPreviewMode(*this, false);
    stopPresetPreviews(*this);

    QPrinter printer(QPrinter::ScreenResolution);
    int width = 0, height = 0;
    // Fetched after preview mode is off, so that the full-size result is printed. Its shape also
    // decides the page orientation; a square picture keeps the default.
    unsigned short* result = GetActualResultBuffer(&width, &height);
    if (width > height)
        printer.setPageOrientation(QPageLayout::Landscape);
    // Without any printer the print goes to a PDF file.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        QString name = m_pExposureSeries ? m_pExposureSeries->GetMergedFilename(30, true) : QString();
        if (name.isEmpty())
            name = tr("MyImage");
        printer.setOutputFileName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                  QLatin1Char('/') + name + QStringLiteral(".pdf"));
    }
    // Four bytes per pixel. Converting to size_t before multiplying avoids int overflow: 30000 x
    // 20000 x 4 is 2.4 billion, above the int limit of about 2.147 billion. Negative sides count
    // as zero, and zero bytes leave the buffer null.
    const size_t bytes = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
    // Memory from malloc must go back through free, hence the explicit deleter.
    std::unique_ptr<uint32_t, decltype(&std::free)> argb(bytes ? static_cast<uint32_t*>(std::malloc(bytes)) : nullptr,
                                                         &std::free);

    // Cancelling the dialog skips the printing but still runs the restoring steps below.
    if (HDRFileDialogs::ExecPrintDialog(&printer)) {
        if (argb && result) {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::OpenCategory(31, false);
            HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            HDRProgressThread::AddMessage(31, 0.0f);
            VX_UI_ConvertRGB48toARGB8888(width, height, result, argb.get());
            HDRProgressThread::AddMessage(31, 0.05f);
            // QImage only wraps this memory without copying it, so argb must outlive the image.
            // The row length is given explicitly as width * 4 bytes.
            QImage image(reinterpret_cast<uchar*>(argb.get()), width, height, width * 4, QImage::Format_ARGB32);
            HDRPixmapCreator creator(&image);
            // Falls back to Qt's own conversion when the creator delivers no pixmap.
            const QPixmap pixmap = creator.m_Pixmap.isNull() ? QPixmap::fromImage(image) : creator.m_Pixmap;
            HDRProgressThread::AddMessage(31, 0.1f);
            QPainter painter;
            if (painter.begin(&printer)) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                const QRect view = painter.viewport();
                // Fits the picture into the page, centres it and leaves a 5 percent margin on each
                // side. A 6000 x 4000 picture on a 1400 x 1000 viewport at 0,0 fits as 1400 x 933
                // and is drawn at 70,79 with 1260 x 839.
                const QSize fitted = QSize(width, height).scaled(view.size(), Qt::KeepAspectRatio);
                const int sw = fitted.width(), sh = fitted.height();
                painter.setViewport(view.x() + (view.width() - sw) / 2 + sw * 5 / 100,
                                    view.y() + (view.height() - sh) / 2 + sh * 5 / 100, sw * 90 / 100, sh * 90 / 100);
                // The logical window equals the pixmap's rectangle, so drawing at 0,0 in pixmap
                // pixels fills the viewport set above.
                painter.setWindow(pixmap.rect());
                HDRProgressThread::AddMessage(31, 0.15f);
                painter.drawPixmap(0, 0, pixmap);
                HDRProgressThread::AddMessage(31, 0.95f);
                // Ending the painter completes the print job, so it comes before the final
                // progress step.
                painter.end();
            }
            HDRProgressThread::AddMessage(31, 1.0f);
        } else {
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                              QString(), tr("Ok"));
            box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            box.exec();
        }
    }
    // The full-size copy is released before preview mode returns. The image that wrapped it has
    // already gone out of scope.
    argb.reset();
    if (wasPreviewMode)
        setPreviewMode(*this, true);
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
    restartPresetPreviews(*this);
}

// ---------------------------------------------------------------- curve files

namespace
{
// Start folder of the curve dialogs: the presets folder when set, else the
// remembered folder, else the user folder.
QString splineFolder(HDRMainWindow& window, bool* presetsFolderSet)
{
    // The flag tells the caller whether the options fix the folder; if so, the chosen path is not
    // remembered.
    const QString presets = g_pOptionsWindow ? g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_PRESETS) : QString();
    *presetsFolderSet = !presets.isEmpty();
    QString folder = presets.isEmpty() ? window.pathfromFolderSettings(kLastDialogPath) : presets;
    if (folder.isEmpty())
        folder = window.GetUserFolder();
    return folder;
}
} // namespace

// Returns an empty string when the dialog is cancelled, and then the remembered folder stays
// unchanged. Nothing is written here; the caller gets only the path.
QString HDRMainWindow::SplineSaveFileDialog()
{
    bool presetsFolder = false;
    const QString folder = splineFolder(*this, &presetsFolder);
    const QString path =
        HDRFileDialogs::GetSaveFileName(this, tr("Kurvendatei speichern"), folder + QLatin1Char('/') + tr("My Curve"),
                                        tr("Kuvendatei") + QStringLiteral(" (*.ini)"), nullptr);
    if (!path.isEmpty() && !presetsFolder)
        pathToFolderSettings(path, kLastDialogPath, true);
    return path;
}

QString HDRMainWindow::SplineLoadFileDialog()
{
    bool presetsFolder = false;
    const QString folder = splineFolder(*this, &presetsFolder);
    // Unlike the save dialog, this one starts in the folder without proposing a file name.
    const QString path = HDRFileDialogs::GetOpenFileName(this, tr("Kurvendatei einladen"), folder,
                                                         tr("Kuvendatei") + QStringLiteral(" (*.ini)"), nullptr);
    if (!path.isEmpty() && !presetsFolder)
        pathToFolderSettings(path, kLastDialogPath, true);
    return path;
}
