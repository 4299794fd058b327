// The main window's add-on table, texture slots and built-in texture library.
#include "hdrmainwindow.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_zoom.h"
#include "hdrprogresswindow.h"
#include "texturefiles.h"
#include "texturelibrary.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdlib>
#include <cstring>
#include <iostream>

// ---------------------------------------------------------------- add-on table

void HDRMainWindow::AddonLoadToStructure(QString path, sAddon* addon) { Addons::LoadToStructure(path, addon); }

void HDRMainWindow::AddonCleanupFiles() { Addons::CleanupFiles(m_strUserFolder, std::cout); }

void HDRMainWindow::AddonLoadAllInformation() { Addons::LoadAllInformation(m_strUserFolder, m_sAddons, std::cout); }

bool HDRMainWindow::AddonIsValid(int index) const
{
    return index >= 0 && index < Addons::kMaxAddons && m_sAddons[size_t(index)].bValid;
}

QString HDRMainWindow::AddonGetXmlName(int index) const
{
    return index >= 0 && index < Addons::kMaxAddons ? m_sAddons[size_t(index)].strXmlName : QString();
}

QString HDRMainWindow::AddonGetPresetPrefix(int index) const
{
    return index >= 0 && index < Addons::kMaxAddons ? m_sAddons[size_t(index)].strPresetPrefix : QString();
}

// ---------------------------------------------------------------- texture slots

void HDRMainWindow::LoadTexture(QString name, int slot, int width, int height, int itemSize, int type, int,
                                int eightBit)
{
    if (VX_UI_GetTextureNeeded(slot) == 0)
        return;

    size_t bytes = 0;
    const bool sizeOk = width > 0 && height > 0 && itemSize > 0 &&
                        !__builtin_mul_overflow(size_t(width), size_t(height), &bytes) &&
                        !__builtin_mul_overflow(bytes, size_t(itemSize), &bytes);
    if (sizeOk)
        VX_UI_AllocTextureData(slot, width, height, itemSize, type);
    else
        VX_UI_FreeTextureData(slot);

    if (void* block = VX_UI_GetTexturePointer(slot)) {
        // What a missing, short or undecodable file leaves unfilled stays black.
        std::memset(block, 0, bytes);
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

        if (eightBit != 0 && itemSize == 6) {
            auto* block8 = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height) * 3));
            if (block8) {
                VX_UI_ConvertRGB48toRGB888(width, height, static_cast<const uint16_t*>(block), block8);
                VX_UI_SetTextureData(slot, width, height, block8, 3);
                std::free(block);
            }
        }
    }

    int needed = 0;
    int loaded = 0;
    for (int i = 0; i < VX_MAX_TEXTURES; ++i) {
        needed += VX_UI_GetTextureNeeded(i) != 0;
        loaded += VX_UI_GetTexturePointer(i) != nullptr;
    }
    HDRProgressThread::AddMessage(1, float(loaded) / float(std::max(1, needed)));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void HDRMainWindow::FreeAllTextures()
{
    VX_UI_FreeTexturesData();
    m_bTexturesLoaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << VX_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
}

// ---------------------------------------------------------------- built-in library

bool HDRMainWindow::TexturesLoaded() const { return m_bTexturesLoaded; }

void HDRMainWindow::LoadAllTexturesIfNeeded()
{
    if (!m_bTexturesLoaded && !m_bTexturesLoading)
        LoadAllTextures();
}

void HDRMainWindow::LoadAllTextures()
{
    // Events run between textures; one of them must not start a second pass.
    if (m_bTexturesLoading)
        return;
    m_bTexturesLoading = true;

    QCoreApplication::processEvents(QEventLoop::AllEvents);
    HDRProgressThread progress(1, getProgressThreadDelay());
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    HDRProgressThread::AddMessage(1, 0.0f);

    const double start = VX_UI_GetActualTime();
    const auto on = TextureLibrary::FamilyFlags(m_sAddons.data(), Addons::kMaxAddons);
    const auto& rows = TextureLibrary::Rows();
    for (int family = 0; family < TextureLibrary::eFamilyCount; ++family) {
        if (!on[size_t(family)])
            continue;
        for (int slot : TextureLibrary::OwnSlots(TextureLibrary::EFamily(family)))
            VX_UI_SetTextureNeeded(slot, 1);
        for (const TextureLibrary::SRow& row : rows)
            if (row.family == family)
                LoadTexture(row.name, row.slot, row.width, row.height, 6, row.type, 0, row.eightBit ? 1 : 0);
    }

    if (VX_UI_GetShowExecuteKernelOutput())
        std::cout << static_cast<long long>(VX_UI_CalcTimeDifference(start))
                  << " ms - LoadAllTextures - Texture Memory: " << VX_UI_GetTextureMemory() / 1048576.0 << " MB"
                  << std::endl;
    m_bTexturesLoaded = true;
    m_bTexturesLoading = false;
    HDRProgressThread::AddMessage(1, 1.0f);
}
