// The user's own textures in slots 800 to 863: the files, their slots, filling
// empty cells, export, making a seamless texture from a picture, and texture
// databases. Everything runs on the GUI thread.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "exposure.h"
#include "hdrfiledialogs.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "seamlesstexture.h"
#include "texturedatabase.h"
#include "usertextures.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

using namespace UserTextures;

namespace
{
// The settings key for the folder last used in these dialogs. It is read and written only when the
// options name no fixed folder.
const QString kLastDialogPath = QStringLiteral("lastDialogPath");
// The progress category of the texture operations.
constexpr unsigned kUserTextureCategory = 1;

// A missing options window looks like a path that was never set, so callers handle both with one
// isEmpty().
QString optionsPath(int kind) { return g_pOptionsWindow ? g_pOptionsWindow->GetPath(kind) : QString(); }

// These texts are looked up in the context "CExposureSeries". The window's own tr() would search
// another context and show the bare keys, such as "Infotext feine Strukturen".
QString questionText(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

void logRefusal(const char* operation, int result, const QString& detail)
{
    // The line reads "operation - result text (detail)"; the brackets are left out when there is
    // no detail.
    QString line = QLatin1String(operation) + QLatin1String(" - ") + ResultText(result);
    if (!detail.isEmpty())
        line += QLatin1String(" (") + detail + QLatin1Char(')');
    zoWarning(lcMainWindow).noquote() << line;
}

// The 8-bit 1024 x 1024 picture of a user-texture slot, or null.
const uint8_t* slotPicture(int slot)
{
    // An item size of 3 means one byte for each of three channels. A slot kept in 16 bits has size
    // 6 and gives null here, as does one with other dimensions. The pointer leads into the slot's
    // own memory, so it must not be used after the slot is freed.
    if (VX_UI_GetTextureSizeX(slot) != kSide || VX_UI_GetTextureSizeY(slot) != kSide || VX_textureItemsize[slot] != 3)
        return nullptr;
    return static_cast<const uint8_t*>(VX_UI_GetTexturePointer(slot));
}

// One of the making's questions. The index of the chosen action button, -1 for
// "Abbrechen", or -2 when the box was closed otherwise.
int ask(HDRMainWindow& window, const char* text, const QString& informative, const QList<const char*>& actions)
{
    // The STYLE_ words are placeholders, not valid style sheet values; ReplaceStyleSheetCodes has
    // to fill them in before the sheet is set.
    static const char* const kStyle =
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:190px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: "
        "1px solid #STYLE_MAINCOLOR+3; }";
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(questionText(text));
    box.setInformativeText(informative);
    // Filled in the order of the actions, so a button's index is the answer that callers use for
    // their tables.
    QList<QAbstractButton*> buttons;
    for (const char* action : actions)
        buttons.append(box.addButton(questionText(action), QMessageBox::ActionRole));
    QPushButton* cancel = box.addButton(questionText("Abbrechen"), QMessageBox::RejectRole);
    window.SetButtonStyleCancel(cancel);
    box.setStyleSheet(window.ReplaceStyleSheetCodes(QString::fromLatin1(kStyle), 2147483647));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == cancel)
        return -1;
    // indexOf also returns -1 when nothing matches, which would look like "Abbrechen"; that case
    // is therefore moved to -2.
    const int index = int(buttons.indexOf(clicked));
    return index >= 0 ? index : -2;
}

// The buffers come from malloc, so they have to go back through free; the default deleter would be
// undefined behaviour here.
struct SFreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Picture16 = std::unique_ptr<uint16_t, SFreeDeleter>;
// One picture in the size of a texture file, uninitialised; null when memory is short, which
// callers have to test.
Picture16 allocatePicture() { return Picture16(static_cast<uint16_t*>(std::malloc(kFileBytes))); }
} // namespace

// ---------------------------------------------------------------- files and slots

bool HDRMainWindow::SelectivePainterIsUserTexture(int slot)
{
    // The file on disk decides, not the slot's memory: a slot can hold a loaded picture and still
    // not be a user texture. The range test comes first, so no path is built for a foreign slot.
    return IsUserSlot(slot) && QFileInfo::exists(FilePath(m_strUserFolder, slot));
}

int HDRMainWindow::SelectivePainterRemoveUserTexture(int slot)
{
    if (!IsUserSlot(slot))
        return eBadSlot;
    // Deletes the file only. The picture stays in the slot until the textures are reloaded, and a
    // file that was not there gives eDone as well.
    QFile::remove(FilePath(m_strUserFolder, slot));
    return eDone;
}

void HDRMainWindow::SelectivePainterRemoveAllUserTextures()
{
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        SelectivePainterRemoveUserTexture(slot);
}

// Releases the memory of the slots and leaves the files alone, so SelectivePainterLoadTextures can
// bring them back.
void HDRMainWindow::SelectivePainterFreeTextures()
{
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        VX_UI_FreeTextureData(slot);
}

void HDRMainWindow::SelectivePainterLoadTextures()
{
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        VX_UI_SetTextureNeeded(slot, 1);
        // File names count from 0 while slots count from 800: slot 805 loads the file with index
        // 5.
        LoadTexture(FileName(slot - kFirstSlot), slot, kSide, kSide, 6, 1, 1, 1);
    }
}

void HDRMainWindow::SelectivePainterLoadTexturesIfNeeded()
{
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        if (!VX_UI_GetTexturePointer(slot)) {
            // One empty slot is enough to load the whole range again, so the search ends at the
            // first.
            SelectivePainterLoadTextures();
            return;
        }
}

// Has to follow a change of the files on disk. Freeing first keeps a slot from holding on to the
// picture of a file that was replaced or removed.
void HDRMainWindow::SelectivePainterUpdateTextures()
{
    SelectivePainterFreeTextures();
    SelectivePainterLoadTextures();
}

// ---------------------------------------------------------------- filling and export

void HDRMainWindow::SelectivePainterCreateAllTexturesFromUserTextures()
{
    // Gives every cell without a file of its own a picture mixed from the existing ones. Allocated
    // before anything is changed, so a lack of memory leaves files and slots as they were.
    Picture16 out = allocatePicture();
    if (!out)
        return;
    // Recorded once before the loop. Files written for empty cells therefore do not count as
    // sources for later cells, and the result does not build on its own output.
    std::array<bool, kCount> present{};
    for (int i = 0; i < kCount; ++i)
        present[size_t(i)] = SelectivePainterIsUserTexture(kFirstSlot + i);
    // These pointers lead into the slots' memory and stay good until the slots are freed after the
    // loop.
    std::array<const uint8_t*, kCount> pictures{};
    for (int i = 0; i < kCount; ++i)
        pictures[size_t(i)] = slotPicture(kFirstSlot + i);

    HDRProgressThread progress(1, getProgressThreadDelay());
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturen erzeugen"));
    HDRProgressThread::AddMessage(1, 0.0f);
    for (int cell = 0; cell < kCount; ++cell) {
        // Existing user files are never overwritten here. If FillCell reports failure, nothing is
        // written for the cell; a failed write is logged and the loop goes on with the next one.
        if (!present[size_t(cell)] && FillCell(pictures, FillWeights(present, cell), out.get())) {
            QString error;
            if (!WriteFileSafely(FilePath(m_strUserFolder, kFirstSlot + cell), out.get(), kFileBytes, &error))
                logRefusal("CreateAllTexturesFromUserTextures", eWriteFailed, error);
        }
        // 0.015625 is 1/64, so the cells fill the first 80 percent: cell 31 reports 0.4 and cell
        // 63 reports 0.8. The rest is left for the reload.
        HDRProgressThread::AddMessage(1, float(cell + 1) * 0.015625f * 0.8f);
    }
    // Must not move above the loop, since FillCell reads from the slots' memory. The reload then
    // brings in the new files.
    SelectivePainterFreeTextures();
    HDRProgressThread::AddMessage(1, 0.9f);
    SelectivePainterLoadTextures();
    HDRProgressThread::AddMessage(1, 1.0f);
}

int HDRMainWindow::SelectivePainterSaveUserTextureAsImage(QString path, int slot)
{
    if (!IsUserSlot(slot))
        return eBadSlot;
    // A path given by the caller is used as it is; the dialog appears only for an empty one.
    if (path.isEmpty()) {
        const QString results = optionsPath(HDROptionsWindow::ePATH_RESULTS);
        // The results folder from the options takes precedence; otherwise the dialog starts where
        // it was last used.
        const QString folder = results.isEmpty() ? pathfromFolderSettings(kLastDialogPath) : results;
        // The name carries the index, not the slot number: slot 805 is proposed as "Texture_005".
        const QString proposed = folder + QStringLiteral("/") + QString::asprintf("Texture_%03d", slot - kFirstSlot);
        QString selected = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        path = HDRFileDialogs::GetSaveFileName(
            this, tr("Textur als Bilddatei speichern"), proposed,
            QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"),
            &selected);
        if (path.isEmpty())
            return eNoPath;
        // With a fixed results folder the user's choice is not remembered, since the next dialog
        // would not use it.
        if (results.isEmpty())
            pathToFolderSettings(path, kLastDialogPath, true);
    }
    const int width = VX_UI_GetTextureSizeX(slot);
    const int height = VX_UI_GetTextureSizeY(slot);
    const void* block = VX_UI_GetTexturePointer(slot);
    const int itemSize = VX_textureItemsize[slot];
    if (width <= 0 || height <= 0 || !block || (itemSize != 3 && itemSize != 6))
        return eDone;
    // Counts channel values, not bytes: 1024 x 1024 gives 3145728. An item size of 3 stores them
    // in one byte each, 6 in two.
    const size_t values = size_t(width) * size_t(height) * 3;
    std::unique_ptr<uint16_t[]> picture(new (std::nothrow) uint16_t[values]);
    if (!picture)
        return eDone;
    // SaveImageFile gets 16-bit values in either case; the format is left to the path.
    if (itemSize == 3)
        Expand8To16(static_cast<const uint8_t*>(block), picture.get(), values, 256);
    else // a slot whose 8-bit copy could not be had keeps 16 bits
        std::memcpy(picture.get(), block, values * sizeof(uint16_t));
    if (!SaveImageFile(path, picture.get(), 100, false, nullptr, width, height, QString(), nullptr)) {
        // No operation of its own is running: a short one carries the error,
        // and its window waits until the user has read it.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kUserTextureCategory, false);
        HDRProgressThread::AddMessage(kUserTextureCategory,
                                      tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ') +
                                          tr("konnte nicht erstellt werden"),
                                      2, 1.0f);
        return eWriteFailed;
    }
    return eDone;
}

// ---------------------------------------------------------------- making a texture

int HDRMainWindow::SelectivePainterLoadAndCreateUserTexture(QString path, int slot)
{
    // Makes a texture file from any loadable picture in a fixed order: questions, loading and
    // scaling, brightness, edges, writing, reload. The slots change only after the file is
    // written, so cancelling or failing before that leaves the old texture in use.
    if (!IsUserSlot(slot))
        return eBadSlot;
    if (path.isEmpty())
        path = ImageFileDialog();
    if (path.isEmpty())
        return eNoPath;

    const int answer = ask(*this, "Automatischer Kantenangleich",
                           questionText("Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?") +
                               questionText("Kantenngleich StencilCopy") + questionText("Kantenngleich Radial") +
                               questionText("Kantenngleich Symmetrie") + questionText("Kantenngleich Kein"),
                           {"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich"});
    if (answer == -1)
        return eCancelled;
    // Must stay in the order of the buttons above, because the answer is used as the index:
    // "Radial" is button 1 and gives eRadial.
    static constexpr int kModeOfButton[] = {SeamlessTexture::eStencilCopy, SeamlessTexture::eRadial,
                                            SeamlessTexture::eMirror, SeamlessTexture::eNone};
    // Closing the box without a button (-2) does not cancel; the work goes on without edge
    // matching.
    const int mode = answer >= 0 ? kModeOfButton[answer] : SeamlessTexture::eNone;

    // The default remains for the other modes and when the structure question is closed without a
    // button.
    float structure = SeamlessTexture::kDefaultStructureSize;
    if (mode == SeamlessTexture::eStencilCopy) {
        const int size = ask(*this, "Strukturgröße",
                             questionText("Welche Art von Strukturen wollen Sie angleichen?") +
                                 questionText("Infotext sehr feine Strukturen") +
                                 questionText("Infotext feine Strukturen") + questionText("Infotext grobe Strukturen"),
                             {"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen"});
        if (size == -1)
            return eCancelled;
        // Same order as the buttons: "feine Strukturen" is button 1 and gives 0.06.
        static constexpr float kSizes[] = {0.03f, 0.06f, 0.1f};
        if (size >= 0)
            structure = kSizes[size];
    }
    const int brightness = ask(*this, "Helligkeitsangleich",
                               questionText("Soll ein automatischer Helligkeitsangleich durchgeführt werden?") +
                                   questionText("Infotext automatischer Helligkeitsangleich"),
                               {"Helligkeit angleichen", "nicht angleichen"});
    // Only "Abbrechen" ends here. Button 1 and a closed box both carry on and leave the brightness
    // unchanged.
    if (brightness == -1)
        return eCancelled;

    // Allocated after the last question, so cancelling costs neither memory nor a progress window.
    Picture16 p = allocatePicture();
    Picture16 w = allocatePicture();
    if (!p || !w)
        return eNoMemory;

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
    // Captures nothing and can be handed on: MatchEdges uses it to report its own share between
    // 0.45 and 0.8.
    const auto report = [](float fraction) { HDRProgressThread::AddMessage(1, fraction); };
    report(0.0f);

    FIBITMAP* loaded = LoadImageToFiBitmap(path, nullptr);
    report(0.25f);
    // Scaled to the square without regard to proportions: a picture of 3000 x 2000 is squeezed to
    // 1024 x 1024.
    FIBITMAP* scaled = loaded ? FreeImage_Rescale(loaded, kSide, kSide, FILTER_CATMULLROM) : nullptr;
    // Covers both failures, loading and scaling. After a failed scaling the loaded bitmap still
    // exists and has to be released here.
    if (!scaled) {
        if (loaded)
            FreeImage_Unload(loaded);
        logRefusal("SelectivePainterLoadAndCreateUserTexture", eNotLoadable, path);
        report(1.0f);
        return eNotLoadable;
    }
    report(0.35f);
    // Copies the pixels into p, so both bitmaps can be released straight away.
    CExposure::own_FreeImage_ConvertToRGB16(scaled, p.get(), false);
    FreeImage_Unload(scaled);
    FreeImage_Unload(loaded);
    report(0.4f);

    // Done before the edges are matched, since evening the brightness afterwards could pull
    // matched edges apart again.
    if (brightness == 0)
        SeamlessTexture::EvenBrightness(p.get());
    report(0.45f);
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcMainWindow).noquote().nospace() << "TextureCreate Mode:" << mode;
    // The result is left in p, which is what gets written; w is the second buffer for the
    // matching.
    SeamlessTexture::MatchEdges(mode, structure, p.get(), w.get(), report);

    // The new file replaces the old one only once it is complete on disk.
    QString error;
    // On failure the method leaves before the slots are freed, so the painter keeps working with
    // the textures it has.
    if (!WriteFileSafely(FilePath(m_strUserFolder, slot), p.get(), kFileBytes, &error)) {
        logRefusal("SelectivePainterLoadAndCreateUserTexture", eWriteFailed, error);
        report(1.0f);
        return eWriteFailed;
    }
    report(0.8f);
    // All slots are reloaded, not just the new one, through the same pair of calls as
    // SelectivePainterUpdateTextures.
    SelectivePainterFreeTextures();
    report(0.85f);
    SelectivePainterLoadTextures();
    report(0.99f);
    report(1.0f);
    return eDone;
}

// ---------------------------------------------------------------- texture databases

int HDRMainWindow::SelectivePainterSaveTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseSaveFileDialog();
    if (path.isEmpty())
        return eNoPath;
    // Paths from the dialog and from the caller both pass through CompletePath, so saving and
    // loading agree on the file name.
    return SaveTextureDatabase(TextureDatabase::CompletePath(path));
}

int HDRMainWindow::SelectivePainterLoadTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseLoadFileDialog();
    if (path.isEmpty())
        return eNoPath;
    return LoadTextureDatabase(TextureDatabase::CompletePath(path));
}

int HDRMainWindow::SaveTextureDatabase(QString path)
{
    if (path.isEmpty())
        return eNoPath;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(29, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank speichern"));
    // Write asks for the pictures one at a time by index, and null marks an index without a
    // texture.
    const int result = TextureDatabase::Write(
        path,
        [this](int index) {
            const int slot = kFirstSlot + index;
            // Both tests are needed: the file shows that the texture is the user's own, and
            // slotPicture that it is loaded as an 8-bit picture of the right size.
            return SelectivePainterIsUserTexture(slot) ? slotPicture(slot) : nullptr;
        },
        [](float fraction) { HDRProgressThread::AddMessage(29, fraction); });
    if (result != eDone)
        logRefusal("SaveTextureDatabase", result, path);
    return result;
}

int HDRMainWindow::LoadTextureDatabase(QString path)
{
    if (path.isEmpty())
        return eNoPath;
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(30, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank einladen"));
    QString error;
    // Read puts the textures into the user's folder as files and does not touch the slots, which
    // is why they are reloaded afterwards.
    const int result = TextureDatabase::Read(
        path, Folder(m_strUserFolder), [](float fraction) { HDRProgressThread::AddMessage(30, fraction); }, &error);
    // After a failure the slots are not reloaded, and the log gets the reader's own error text
    // instead of the path.
    if (result != eDone)
        logRefusal("LoadTextureDatabase", result, error);
    else
        SelectivePainterUpdateTextures();
    return result;
}

QString HDRMainWindow::TextureDatabaseLoadFileDialog()
{
    // Whether ePATH_SINGLE is set decides between fixed and remembered folders; the fixed folder
    // itself is ePATH_PRESETS. The save dialog follows the same rule, so both open in the same
    // place.
    const bool singleSet = !optionsPath(HDROptionsWindow::ePATH_SINGLE).isEmpty();
    const QString folder =
        singleSet ? optionsPath(HDROptionsWindow::ePATH_PRESETS) : pathfromFolderSettings(kLastDialogPath);
    const QString path = HDRFileDialogs::GetOpenFileName(this, tr("Texturdatenbank einladen"), folder,
                                                         tr("Texture Database (*.tdb)"), nullptr);
    // A cancelled dialog returns an empty path and leaves the remembered folder as it was.
    if (!path.isEmpty() && !singleSet)
        pathToFolderSettings(path, kLastDialogPath, true);
    return path;
}

QString HDRMainWindow::TextureDatabaseSaveFileDialog()
{
    const bool singleSet = !optionsPath(HDROptionsWindow::ePATH_SINGLE).isEmpty();
    const QString folder =
        singleSet ? optionsPath(HDROptionsWindow::ePATH_PRESETS) : pathfromFolderSettings(kLastDialogPath);
    const QString path = HDRFileDialogs::GetSaveFileName(this, tr("Texturdatenbank speichern"),
                                                         folder + QStringLiteral("/") + tr("My Texturdatabase"),
                                                         tr("Texture Database (*.tdb)"), nullptr);
    // Stored under the same key as in the load dialog and the image export, so a folder chosen in
    // one is offered in the others.
    if (!path.isEmpty() && !singleSet)
        pathToFolderSettings(path, kLastDialogPath, true);
    return path;
}
