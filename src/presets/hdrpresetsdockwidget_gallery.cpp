// Presets dock: the HTML gallery. The current picture is rendered once with
// every shown preset, each result saved as a JPEG file, and a page showing
// them as a grid of thumbnails is written and opened in the web browser.
#include "enginemodes.h"
#include "hdrpresetsdockwidget.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "exposureseries.h"
#include "hdranimationfiles.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdrimagepreview.h"
#include "hdrmainwindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "hdrurlopener.h"
#include "io/VX_safefile.h"
#include "options.h"
#include "postprocessing.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QPushButton>
#include <QUrl>

#include <utility>

namespace
{
// Drives the application through all visible presets as a user would, selecting one tile after
// another and saving the result buffer each time. The names of the saved files are collected in
// order and handed, with the camera data, to GalleryPageText, which builds the page as text and
// touches no file. Preview mode, image position and the selected preset are remembered before the
// run and put back after it. A failed write ends the run without a page, while a run the user
// breaks off still gets one with the pictures made so far.
constexpr unsigned kGalleryCategory = 16;
// File names of the gallery stay well below the file systems' 255 bytes.
constexpr int kMaxNameLength = 60;
const QString kBoxStyle = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");

// Looks the text up in the "Program" context, outside any class; without a translation Qt returns
// the key itself.
QString programText(const char* text) { return QCoreApplication::translate("Program", text); }

// The maker's web site; translations may name a local one.
QString homepageAddress()
{
    const QString key = QStringLiteral("HomepageURL BROVA NORMAL");
    const QString translated = HDRMainWindow::tr("HomepageURL BROVA NORMAL");
    // tr() hands the key back when no translation exists, so equality means the default address is
    // wanted.
    return translated == key ? QStringLiteral("https://www.zarn-orvella.example") : translated;
}

// A relative link: every path segment percent-encoded, then escaped for the attribute.
QString link(QStringList const& segments)
{
    // Segments are encoded one by one, so a slash inside a name would turn into %2F and only the
    // joining slashes separate folders. "images", "Natur" and "001_A b.jpg" give
    // "images/Natur/001_A%20b.jpg".
    QStringList encoded;
    for (QString const& s : segments)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(s));
    return encoded.join(QLatin1Char('/')).toHtmlEscaped();
}

bool askYes(QWidget* parent, QString const& title, QString const& text)
{
    // exec() blocks until the box is closed, so the answer can be read right after it.
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPresetsDockWidget::tr("Ja"),
                      HDRPresetsDockWidget::tr("Nein"));
    box.setStyleSheet(kBoxStyle);
    box.exec();
    return box.YesClicked();
}

void warn(QWidget* parent, QString const& text)
{
    // The place where askYes passes its yes text stays empty here; "Ok" goes into the other one.
    HDRMessageBox box(parent, QMessageBox::Warning, HDRPresetsDockWidget::tr("Warnung"), text, QString(),
                      HDRPresetsDockWidget::tr("Ok"));
    box.setStyleSheet(kBoxStyle);
    box.exec();
}
} // namespace

// Turns a display name into a single path segment. Separators and control characters become "_",
// then each ".." does too: "a/../b" turns into "a_.._b" and then "a___b". Different names can end
// up equal; the running number the caller puts in front of picture names keeps those files apart.
QString HDRPresetsDockWidget::GallerySafeName(QString const& name)
{
    QString safe;
    safe.reserve(name.size());
    for (QChar c : name)
        safe += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
                    ? QLatin1Char('_')
                    : c;
    while (safe.contains(QLatin1String("..")))
        safe.replace(QLatin1String(".."), QLatin1String("_"));
    if (safe.size() > kMaxNameLength) {
        // The length counts UTF-16 units. If unit 60 is the first half of a surrogate pair, the
        // cut moves to 59 so that no half character remains. Sixty units need at most 180 bytes in
        // UTF-8, or 188 with the number and the extension.
        int cut = kMaxNameLength;
        if (safe.at(cut - 1).isHighSurrogate())
            --cut;
        safe.truncate(cut);
    }
    return safe;
}

// Builds the page line by line from the values in the struct alone. Title, category, camera model,
// file names, homepage, version and date are HTML-escaped before they are inserted.
QByteArray HDRPresetsDockWidget::GalleryPageText(SGalleryPage const& page)
{
    const QString T = page.title.toHtmlEscaped();
    const QString C = page.category.toHtmlEscaped();
    const QString gallery = tr("Gallery");
    QStringList l;
    l << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("    <html>")
      << QStringLiteral("    <font face=\"Arial\">") << QStringLiteral("    <head>")
      << QStringLiteral("        <meta charset=\"utf-8\">")
      << QStringLiteral("        <title>") + T + QStringLiteral(" - ") + gallery + QStringLiteral("</title>")
      << QStringLiteral("    </head>") << QString()
      << QStringLiteral("    <h1 align=\"center\">") + T + QStringLiteral(" - ") + gallery + QStringLiteral(" '") + C +
             QStringLiteral("'</h1>")
      << QStringLiteral("    <hr>") << QString();

    // A model of fewer than two characters counts as none, and so does an ISO value of 0. With
    // only one of them the dash is left out; with neither the whole line is.
    const bool model = page.cameraModel.size() > 1;
    const bool iso = page.iso > 0;
    if (model || iso) {
        QString line = QStringLiteral("    <p align=\"center\">") + tr("Kamera") + QStringLiteral(": ");
        if (model)
            line += page.cameraModel.toHtmlEscaped();
        if (model && iso)
            line += QStringLiteral(" - ");
        if (iso)
            line += tr("ISO") + QLatin1Char(' ') + QString::number(page.iso);
        l << line + QStringLiteral("</p>") << QString();
    }
    l << QStringLiteral("    <body bgcolor=\"#bebebe\">");

    const qsizetype count = page.images.size();
    // Every four pictures form a table of one row. It opens when k is a multiple of 4 and closes
    // after the fourth picture or the last one: six pictures give one table for 0 to 3 and one for
    // 4 and 5.
    for (qsizetype k = 0; k < count; ++k) {
        const QString& F = page.images.at(k);
        if (k % 4 == 0) {
            if (k)
                l << QString();
            l << QStringLiteral(
                     "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">")
              << QStringLiteral("            <tr>");
        }
        // The path is relative to the page and must match the folder that galleryButtonClicked
        // creates: images, then the category, then the file.
        const QString href = link({QStringLiteral("images"), page.category, F});
        l << QStringLiteral("                <td align=\"center\"><a href=\"") + href +
                 QStringLiteral("\"><img border=\"0\" src=\"") + href + QStringLiteral("\" alt=\"") +
                 F.toHtmlEscaped() + QStringLiteral("\" width=\"400\"></a>");
        // The caption drops the number with its "_" and the ".jpg".
        const QString caption = F.mid(4, F.size() - 8);
        // For "003_Abend.jpg", 13 characters long, the caption takes 5 characters from position 4,
        // which is "Abend".
        l << QStringLiteral("                    <br/> <a href=\"") + href + QStringLiteral("\">") +
                 caption.toHtmlEscaped() + QStringLiteral("</a>");
        l << QStringLiteral("                </td>");
        if (k % 4 == 3 || k == count - 1)
            l << QStringLiteral("            </tr>") << QStringLiteral("        </table>");
    }
    l << QStringLiteral("    </body>") << QString() << QStringLiteral("    <hr>");
    l << QStringLiteral("    <p align=\"center\">") + tr("created with") + QStringLiteral(" <a href=\"") +
             page.homepage.toHtmlEscaped() + QStringLiteral("\">") + T + QLatin1Char(' ') +
             page.version.toHtmlEscaped() + QStringLiteral("</a> - ") + page.date.toHtmlEscaped() +
             QStringLiteral("</p>");
    l << QString() << QStringLiteral("</font>") << QStringLiteral("</html>");
    // UTF-8 matches the charset named in the page's head.
    return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Runs the whole gallery: questions and folder choice first, then the pictures, then the page.
// Returning early after the preview mode may have changed requires restorePreviewMode.
void HDRPresetsDockWidget::galleryButtonClicked()
{
    HDRMainWindow* window = g_pHDRMainWindow;
    if (!window)
        return;
    // Counted on the click, so a run the user cancels at the folder dialog counts as well.
    window->CountStatistic(QStringLiteral("m_iPresetGalleryCreated"));

    CExposureSeries* series = g_pExposureSeries;
    CExposure* master = series ? series->m_pMaster : nullptr;
    if (!master) {
        warn(this, tr("Für die Galerie wird eine geladene Belichtungsreihe benötigt."));
        return;
    }

    COptions* options = COptions::getInstance();
    HDRImagePreview* preview = window->ImagePreview();
    QPushButton* previewButton = preview ? preview->m_pPreviewModeButton : nullptr;
    // The mode at the start is the one to return to; the question below may change it.
    const bool previewMode = options->m_bPreviewMode;
    if (preview)
        preview->RememberImagePosition();
    // Toggles only if the mode differs from the one at the start, so it does no harm when nothing
    // was changed. Both the cancelled folder dialog and the finished run call it.
    const auto restorePreviewMode = [&] {
        if (options->m_bPreviewMode != previewMode && previewButton)
            previewButton->toggle();
    };

    // Asked only with the option on and the preview mode off. The mode is read again after the
    // answer because the box runs an event loop in which it may have changed.
    if (window->OptionsValues().bAutoSafeBox && !previewMode &&
        askYes(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")) &&
        !options->m_bPreviewMode && previewButton)
        previewButton->toggle();

    const QString chosen = HDRFileDialogs::GetExistingDirectory(
        this, tr("Speicherpfad auswählen"), window->pathfromFolderSettings(QStringLiteral("lastDialogPath")));
    if (chosen.isEmpty()) {
        restorePreviewMode();
        return;
    }

    // Date and time come from one reading, so they belong together even around midnight. The
    // colons are removed because Windows does not allow them in file names: 14:30:12 becomes
    // 143012.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QString galleryFolder = chosen + QLatin1Char('/') + programText("VERSION_NAME BROVA") +
                                  QStringLiteral(" Gallery ") +
                                  QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day()) +
                                  QLatin1Char('_') + now.time().toString(Qt::TextDate).remove(QLatin1Char(':'));

    // Stopped before the rendering starts; CreateAllPreviews at the end sets the tiles' previews
    // going again.
    StopAllPreviews();
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kGalleryCategory, false);
    HDRProgressThread::SetTitle(tr("HTML-Galerie"));
    QStringList images;
    QString category;
    // A page with a missing picture is never opened: the first failed write ends the gallery.
    bool failed = false;
    const auto fail = [&](const QString& path) {
        failed = true;
        HDRProgressThread::AddMessage(kGalleryCategory,
                                      tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                          tr("konnte nicht erstellt werden"),
                                      2, 1.0f);
    };
    // Returns false only after fail() has recorded the path, so callers just have to stop.
    const auto written = [&](const QString& path, unsigned short* picture, int width, int height) {
        if (window->SaveImageFile(path, picture, 0, false, nullptr, width, height, QString(), nullptr))
            return true;
        fail(path);
        return false;
    };
    {
        // The preview's progress overlay is on (2) while the gallery runs; the
        // application swallows input while it is 2.
        const CPreviewGenerationScope generation(2);
        // Clears an earlier key press, which would otherwise bring up the abort question after the
        // first preset.
        VX_UI_SetKeyPressedMode(0);

        // Selecting tiles for rendering moves the highlight, so the user's own choice is kept here
        // for the end.
        HDRPresetGroupBox* selected = nullptr;
        int shown = 0;
        for (HDRPresetGroupBox* tile : m_vecPresetGroupBoxes) {
            if (tile->IsLabelHighlighted())
                selected = tile;
            if (tile->m_bFilterVisible)
                ++shown;
        }

        category = GetActiveCategoryName();
        // The category names both the picture folder and the page. With no usable name, "gallery"
        // stands in.
        if (category.size() < 2)
            category = QStringLiteral("gallery");
        category = GallerySafeName(category);
        const QString imageFolder = galleryFolder + QStringLiteral("/images/") + category + QLatin1Char('/');
        // Number 000 belongs to the merged picture without a preset; presets start at 001, so the
        // files sort in page order.
        const QString fusion = QStringLiteral("000_") + GallerySafeName(tr("Brova Fusion")) + QStringLiteral(".jpg");
        int width = 0;
        int height = 0;
        // The presets are rendered only if the folder exists and the merged picture was written;
        // otherwise fail() has already reported the path.
        if (!QDir().mkpath(imageFolder)) {
            fail(imageFolder);
        } else if (unsigned short* merged = window->GetActualHDRBuffer(&width, &height);
                   written(imageFolder + fusion, merged, width, height)) {
            images << fusion;
            VX_UI_SetPreviewGenerationProgressTime(0.0f);
            const double t0 = VX_UI_GetActualTime();
            double paused = 0.0;
            int done = 0;
            for (HDRPresetGroupBox* tile : std::as_const(m_vecPresetGroupBoxes)) {
                if (!tile->m_bFilterVisible)
                    continue;
                // Counts the presets finished so far: with 4 shown, the third one starts at 2 / 4
                // = 0.5.
                const float fraction = shown ? float(done) / float(shown) : 0.0f;
                VX_UI_SetPreviewGenerationProgress(fraction);
                HDRProgressThread::AddMessage(kGalleryCategory, fraction);
                ++done;
                // The preset has to be selected before the result buffer is fetched below, because
                // the buffer belongs to the current selection.
                LabelClicked(tile);
                ScrollToActivePreset();
                // The name is listed before the write. If that fails the entry stays, but no page
                // is made from the list then.
                images << QString::asprintf("%03d_", done) +
                              GallerySafeName(tile->m_pPostProcessing->GetDisplayNameWithCategory()) +
                              QStringLiteral(".jpg");
                unsigned short* result = window->GetActualResultBuffer(&width, &height);
                if (!written(imageFolder + images.back(), result, width, height))
                    break;
                // Escape is read from these turns; they are counted, so other requests wait for the gallery.
                HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);
                // Time spent in the abort question does not count: 50 units since the start with
                // 20 of them in the box are reported as 30.
                VX_UI_SetPreviewGenerationProgressTime(float(VX_UI_CalcTimeDifference(t0) - paused));
                if (VX_UI_GetKeyPressedMode()) {
                    const double asked = VX_UI_GetActualTime();
                    // The overlay goes off so that the box can receive input. A "no" clears the
                    // key, switches the overlay on again and adds the waiting time to paused; a
                    // "yes" leaves the loop with the picture just saved still listed.
                    generation.Change(0);
                    if (askYes(this, tr("Berechnung abbrechen?"),
                               tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                        break;
                    VX_UI_SetKeyPressedMode(0);
                    generation.Change(2);
                    paused += VX_UI_CalcTimeDifference(asked);
                }
            }
        }
        // The overlay state is put back before the user's preset is selected again. If nothing was
        // highlighted at the start, the last rendered preset stays selected.
        generation.Restore();
        if (selected) {
            LabelClicked(selected);
            ScrollToActivePreset();
        }
    }
    restorePreviewMode();
    if (preview)
        preview->RecoverImagePosition();
    CreateAllPreviews(true);
    // A failure has already been reported by fail(), so this leaves quietly, after the view has
    // been restored.
    if (failed || images.isEmpty())
        return;

    SGalleryPage page;
    page.title = QStringLiteral("%1 %2").arg(programText("VERSION_NAME BROVA"), programText("BROVA VERSION_NORMAL"));
    page.category = category;
    page.cameraModel = master->m_strCameraModel;
    page.iso = master->m_iISOSpeedRatings;
    page.images = images;
    page.homepage = homepageAddress();
    page.version = AnimationFiles::VersionText();
    page.date = QDate::currentDate().toString(Qt::TextDate);
    const QString pagePath = galleryFolder + QLatin1Char('/') + category + QStringLiteral(".html");
    QString error;
    // The page is opened only once it has been written completely; otherwise the path and the
    // reason go to the progress window.
    if (!CSafeFile::WriteWhole(pagePath, GalleryPageText(page), &error)) {
        HDRProgressThread::AddMessage(kGalleryCategory,
                                      tr("Dateifehler:") + QLatin1Char(' ') + pagePath + QLatin1Char(' ') +
                                          tr("konnte nicht erstellt werden") + QLatin1Char(' ') + error,
                                      2, 1.0f);
        return;
    }
    HDRProgressThread::AddMessage(kGalleryCategory, 1.0f);
    HDRUrlOpener::OpenLocalFile(pagePath);
}
