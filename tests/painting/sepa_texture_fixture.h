// The editor with a main window over a temporary home (where user textures
// live) and the 64 texture slots 800..863 filled with small synthetic
// textures, so that nothing is read from disk until a test reloads the set.
#pragma once

#include "sepa_editor_fixture.h"

#include "SePa_MaskDescription.h"
#include "VX_buffers.h"
#include "hdrfiledialogs.h"
#include "hdrmainwindow.h"

#include <QTemporaryDir>

#include <cstring>

namespace sepatest
{
// Slot 800 + k: 32 x 32 pixels of the grey 40 + 3k.
inline void FillSyntheticSlots()
{
    for (int k = 0; k < 64; ++k) {
        const int slot = 800 + k;
        VX_UI_AllocTextureData(slot, 32, 32, 3, 1);
        std::memset(VX_UI_GetTexturePointer(slot), 40 + 3 * k, 32 * 32 * 3);
    }
}

inline void FreeSlots()
{
    VX_UI_FreeTexturesData();
    for (int i = 0; i < VX_MAX_TEXTURES; ++i)
        VX_UI_SetTextureNeeded(i, 0);
}

class SePaTextureFixture : public SePaEditorFixture
{
protected:
    // With bTextureMasks the editor offers the 16 texture masks, which the program itself does not.
    void OpenWithTextures(bool bTextureMasks)
    {
        ASSERT_TRUE(m_Home.isValid());
        m_OldHome = qgetenv("HOME");
        qputenv("HOME", m_Home.path().toLocal8Bit());
        CSePa_MaskDescription::sSetTexturesOfferedForTests(bTextureMasks);
        m_pWindow = std::make_unique<HDRMainWindow>();
        FillSyntheticSlots();
        SePaEditorFixture::SetUp();
        Open();
    }
    void SetUp() override { OpenWithTextures(false); }
    void TearDown() override
    {
        SePaEditorFixture::TearDown();
        HDRFileDialogs::SetHooks({});
        m_pWindow.reset();
        FreeSlots();
        CSePa_MaskDescription::sSetTexturesOfferedForTests(false);
        qputenv("HOME", m_OldHome);
    }

    QTemporaryDir m_Home;
    QByteArray m_OldHome;
    std::unique_ptr<HDRMainWindow> m_pWindow;
};
} // namespace sepatest
