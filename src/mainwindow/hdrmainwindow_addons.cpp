// The main window's add-on table, texture slots and built-in texture library.
#include "hdrmainwindow.h"
#include "logcategories.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "addonimport.h"
#include "hdrdialogs.h"
#include "hdrfiledialogs.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"
#include "hdrstatistic.h"
#include "image/VX_zoom.h"
#include "texturefiles.h"
#include "texturelibrary.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdlib>
#include <cstring>
#include <iostream>

// ---------------------------------------------------------------- add-on table

void HDRMainWindow::AddonLoadToStructure(QString path, sAddon* addon) { Addons::LoadToStructure(path, addon); }

void HDRMainWindow::AddonCleanupFiles()
{
    // An interrupted import is settled first: its staged files are no unused files.
    Addons::FinishImports(m_strUserFolder, std::cout);
    Addons::CleanupFiles(m_strUserFolder, std::cout);
}

// Hands m_sAddons to the loader. The index accessors below, the removal command, the info report
// and the choice of texture families all read this table, so it has to be loaded before their
// answers mean anything.
void HDRMainWindow::AddonLoadAllInformation() { Addons::LoadAllInformation(m_strUserFolder, m_sAddons, std::cout); }

// The range test comes first and short-circuits, so a negative index never reaches the cast to
// size_t, where it would turn into a huge position. Any index outside 0 to kMaxAddons - 1 simply
// counts as not valid.
bool HDRMainWindow::AddonIsValid(int index) const
{
    return index >= 0 && index < Addons::kMaxAddons && m_sAddons[size_t(index)].bValid;
}

// An index out of range gives a null string. bValid is not looked at here, so a caller that needs
// a usable entry has to ask AddonIsValid as well.
QString HDRMainWindow::AddonGetXmlName(int index) const
{
    return index >= 0 && index < Addons::kMaxAddons ? m_sAddons[size_t(index)].strXmlName : QString();
}

QString HDRMainWindow::AddonGetPresetPrefix(int index) const
{
    return index >= 0 && index < Addons::kMaxAddons ? m_sAddons[size_t(index)].strPresetPrefix : QString();
}

// ---------------------------------------------------------------- import, removal, report

namespace
{
// The dialogs take this text twice, as the filter list and as the preselected filter. Building
// both from one function keeps them identical.
QString addonFilter() { return QStringLiteral("Orvella Addon (*") + QStringLiteral(".oraddon") + QStringLiteral(")"); }

QString displayName()
{
    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside a
    // translated name is not taken for a place marker.
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME BROVA"),
                                       QCoreApplication::translate("Program", "BROVA VERSION_NORMAL"));
}

// The Ok box of the add-on commands.
void addonNote(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // The first button label stays empty and "Ok" goes in the second place, the one that holds
    // "Nein" in the removal question.
    HDRMessageBox box(parent, icon, title, text, QString(), HDRMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Keeps each name once, with the latest at the end: remembering A in the list A, B gives B, A.
void remember(QStringList& list, const QString& name)
{
    list.removeAll(name);
    list.append(name);
}
} // namespace

void HDRMainWindow::importAddonClicked()
{
    QString folder = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    if (g_pOptionsWindow && !g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_RESULTS).isEmpty())
        folder = g_pOptionsWindow->GetPath(HDROptionsWindow::ePATH_PRESETS);
    QString selected = addonFilter();
    // A cancelled dialog needs no test here, because AddonImport returns at once on an empty path.
    AddonImport(HDRFileDialogs::GetOpenFileName(this, tr("Addon importieren"), folder, addonFilter(), &selected));
}

// Runs one import and turns its outcome into one message. m_sAddons is not touched, so the running
// program keeps its old table and the success note asks for a restart.
void HDRMainWindow::AddonImport(QString path)
{
    if (path.isEmpty())
        return;
    // The statistic object may be absent. The count is taken before the import is tried, so
    // refused packages are counted too.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iAddonImported"), 1);
    const Addons::SImportResult r = Addons::Import(path, m_strUserFolder);
    // Every refusal shows its own note and returns. Only eImported leaves the switch by break, so
    // a new outcome must also return or it would be reported as a success.
    switch (r.outcome) {
    case Addons::SImportResult::eIncompatible:
        addonNote(this, QMessageBox::Warning, tr("Warnung"),
                  tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + displayName());
        return;
    case Addons::SImportResult::eNeedsVersion:
        addonNote(
            this, QMessageBox::Warning, tr("Warnung"),
            tr("Dieses Addon benötigt mindestens die Programmversion") +
                QString::asprintf(" V%d.%d.%d", r.addon.iMajorVersion, r.addon.iMinorVersion, r.addon.iBuildVersion) +
                QStringLiteral("\r\n\r\n") + tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                QStringLiteral("V2.24.02872"));
        return;
    case Addons::SImportResult::eBadFolderKey:
        addonNote(this, QMessageBox::Warning, tr("Warnung"),
                  tr("Das Addon nennt einen ungültigen Ordner- oder Dateinamen:") + QLatin1Char(' ') + r.detail);
        return;
    case Addons::SImportResult::eFailed:
        // The text promises that nothing was changed, so Import may answer eFailed only when the
        // user folder is as it was before the call.
        addonNote(this, QMessageBox::Warning, tr("Warnung"),
                  tr("Das Addon konnte nicht importiert werden; es wurde nichts verändert.") +
                      QStringLiteral("\r\n\r\n") + r.detail);
        return;
    case Addons::SImportResult::eImported:
        break;
    }
    addonNote(this, QMessageBox::Information, tr("Addon importiert"),
              tr("Das Addon wurde erfolgtreich importiert.") + QStringLiteral("\r\n\r\n\r\n") +
                  tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                  tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    // The name comes from the import result and not from the chosen path. The list is filled for
    // the info report and does not make the add-on usable in this session.
    remember(m_lstImportedAddons, r.packageName);
}

void HDRMainWindow::removeAddonClicked()
{
    int installed = 0;
    for (const sAddon& addon : m_sAddons)
        installed += Addons::IsInstalled(addon) ? 1 : 0;
    // Both sources must agree that there is something to remove: an installed entry in the loaded
    // table and a package in the user folder. If either has none, the file dialog is not opened.
    if (installed == 0 || Addons::InstalledPackages(m_strUserFolder).isEmpty()) {
        addonNote(this, QMessageBox::Warning, tr("Warnung"),
                  tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString selected = addonFilter();
    QString path = HDRFileDialogs::GetOpenFileName(
        this, tr("Addon entfernen"), m_strUserFolder + QStringLiteral("Addons/"), addonFilter(), &selected);
    if (path.isEmpty())
        return;
    // Counted once a file is chosen and before the question, so an answer of "Nein" is included.
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iAddonDeleted"), 1);
    // With one kind of separator left, the last slash marks the start of the file name:
    // "D:\Addons\x.oraddon" gives "x.oraddon". A path without a slash gives -1 + 1 = 0 and is kept
    // whole.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    HDRMessageBox question(this, QMessageBox::Question, tr("Addon entfernen"),
                           name + QStringLiteral("\r\n\r\n") + tr("Wollen Sie das Addon wirklich entfernen?"), tr("Ja"),
                           tr("Nein"));
    question.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    question.exec();
    if (!question.YesClicked())
        return;
    // Remove gets only the bare name and the user folder, so the folder in which the user picked
    // the file has no influence on what is removed.
    const Addons::SRemoveResult r = Addons::Remove(name, m_strUserFolder);
    // Without its list nothing could be removed: say so instead of reporting success.
    if (!r.listFound) {
        addonNote(this, QMessageBox::Warning, tr("Addon entfernen"),
                  name + QStringLiteral("\r\n\r\n") +
                      tr("Die Dateiliste des Addons fehlt oder ist unlesbar; es wurde nichts entfernt."));
        return;
    }
    addonNote(this, QMessageBox::Information, tr("Addon entfernt"),
              tr("Das Addon wurde erfolgtreich entfernt.") + QStringLiteral("\r\n\r\n\r\n") +
                  tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
                  tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    // The name is not taken out of m_lstImportedAddons, so an add-on imported and then removed in
    // one session reaches the report in both lists.
    remember(m_lstRemovedAddons, name);
}

void HDRMainWindow::infoAddonClicked()
{
    addonNote(this, QMessageBox::Information, tr("Addon Information"),
              Addons::InfoReport(m_sAddons, m_lstImportedAddons, m_lstRemovedAddons, displayName()));
}

// ---------------------------------------------------------------- texture slots

void HDRMainWindow::LoadTexture(QString name, int slot, int width, int height, int itemSize, int type, int,
                                int eightBit)
{
    // A slot has to be marked as needed before this call or nothing is loaded for it.
    // LoadAllTextures therefore marks a family's own slots before it goes through the rows.
    if (VX_UI_GetTextureNeeded(slot) == 0)
        return;

    // The signs are tested before the casts, since a negative int would become a huge size_t. Both
    // products are checked for overflow: 1024 x 1024 x 6 gives 6291456 bytes, while a size that
    // does not fit frees the slot instead of allocating it.
    size_t bytes = 0;
    const bool sizeOk = width > 0 && height > 0 && itemSize > 0 &&
                        !__builtin_mul_overflow(size_t(width), size_t(height), &bytes) &&
                        !__builtin_mul_overflow(bytes, size_t(itemSize), &bytes);
    if (sizeOk)
        VX_UI_AllocTextureData(slot, width, height, itemSize, type);
    else
        VX_UI_FreeTextureData(slot);

    // Without a block the file is not read at all, but the progress below is still brought up to
    // date.
    if (void* block = VX_UI_GetTexturePointer(slot)) {
        // What a missing, short or undecodable file leaves unfilled stays black.
        std::memset(block, 0, bytes);
        // The ending of the chosen path picks the reader: .tif and .jpg go through the image
        // decoder, any other name is read as raw bytes up to the block's size. An empty path
        // leaves the block black.
        const QString path = TextureFiles::Choose(
            TextureFiles::FoldersFor(m_strUserFolder, QCoreApplication::applicationDirPath()), name);
        if (path.endsWith(QStringLiteral(".tif")) || path.endsWith(QStringLiteral(".jpg"))) {
            // The decoder writes 16-bit RGB: only a slot of that layout can take it.
            if (itemSize == 6)
                LoadImageToRGB48Buffer(path, width, height, static_cast<unsigned short*>(block), nullptr, nullptr,
                                       false);
        } else if (!path.isEmpty()) {
            TextureFiles::ReadRaw(path, block, bytes);
        }

        // The reduction to 8 bits comes after loading because the decoder only fills 16-bit
        // blocks. The copy needs half the space: 1024 x 1024 pixels go from 6291456 to 3145728
        // bytes. If the temporary block cannot be had, the slot keeps its 16-bit data.
        if (eightBit != 0 && itemSize == 6) {
            auto* block8 = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height) * 3));
            if (block8) {
                VX_UI_ConvertRGB48toRGB888(width, height, static_cast<const uint16_t*>(block), block8);
                VX_UI_SetTextureData(slot, width, height, block8, 3);
                std::free(block);
            }
        }
    }

    // Progress is counted afresh over all slots, so no counter has to be kept between calls: 3
    // loaded of 12 needed gives 0.25. The lower bound of 1 prevents a division by zero when no
    // slot is marked.
    int needed = 0;
    int loaded = 0;
    for (int i = 0; i < VX_MAX_TEXTURES; ++i) {
        needed += VX_UI_GetTextureNeeded(i) != 0;
        loaded += VX_UI_GetTexturePointer(i) != nullptr;
    }
    HDRProgressThread::AddMessage(1, float(loaded) / float(std::max(1, needed)));
}

void HDRMainWindow::FreeAllTextures()
{
    VX_UI_FreeTexturesData();
    // Clearing the flag is what lets the next LoadAllTexturesIfNeeded load the library again.
    m_bTexturesLoaded = false;
    zoInfo(lcMainWindow).noquote().nospace()
        << "FreeAllTextures - Texture Memory: " << VX_UI_GetTextureMemory() / 1048576.0 << " MB";
}

// ---------------------------------------------------------------- built-in library

bool HDRMainWindow::TexturesLoaded() const { return m_bTexturesLoaded; }

void HDRMainWindow::LoadAllTexturesIfNeeded()
{
    // While a load is running this returns without waiting. Code called from an event during that
    // load must not assume that the textures are in.
    if (!m_bTexturesLoaded && !m_bTexturesLoading)
        LoadAllTextures();
}

void HDRMainWindow::LoadAllTextures()
{
    // Events run between textures; one of them must not start a second pass.
    if (m_bTexturesLoading)
        return;
    // Set before ProcessEvents below, so that an event handled there already finds the load marked
    // as running.
    m_bTexturesLoading = true;
    // A run: a drop or a load that arrives while the textures load waits until they are in.
    const CRunScope run(*this);

    HDRProgressThread::ProcessEvents();
    HDRProgressThread progress(1, getProgressThreadDelay());
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    HDRProgressThread::AddMessage(1, 0.0f);

    const double start = VX_UI_GetActualTime();
    // The add-on table decides which families are loaded, so the add-on information has to be read
    // before the first load.
    const auto on = TextureLibrary::FamilyFlags(m_sAddons.data(), Addons::kMaxAddons);
    const auto& rows = TextureLibrary::Rows();
    // The whole row table is searched for each enabled family, so its rows may stand in any order.
    for (int family = 0; family < TextureLibrary::eFamilyCount; ++family) {
        if (!on[size_t(family)])
            continue;
        for (int slot : TextureLibrary::OwnSlots(TextureLibrary::EFamily(family)))
            VX_UI_SetTextureNeeded(slot, 1);
        // Every row is loaded with 6 bytes a pixel, three 16-bit channels. That is the layout
        // which the image decoder and the 8-bit reduction in LoadTexture ask for.
        for (const TextureLibrary::SRow& row : rows)
            if (row.family == family)
                LoadTexture(row.name, row.slot, row.width, row.height, 6, row.type, 0, row.eightBit ? 1 : 0);
    }

    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcMainWindow).noquote().nospace()
            << static_cast<long long>(VX_UI_CalcTimeDifference(start))
            << " ms - LoadAllTextures - Texture Memory: " << VX_UI_GetTextureMemory() / 1048576.0 << " MB";
    // Set even when files were missing. Their slots stay black and are not tried again until
    // FreeAllTextures clears the flag.
    m_bTexturesLoaded = true;
    m_bTexturesLoading = false;
    HDRProgressThread::AddMessage(1, 1.0f);
}
