// The texture page of the mask panel, reached with the texture masks that
// only tests offer: what works before a texture is chosen, choosing one
// through the selector, the sliders' parameters and reset positions, and the
// defaults button.
#include "sepa_texture_fixture.h"

#include "SePa_MaskControls.h"
#include "SePa_Selector.h"
#include "SePa_Thumbnail.h"

#include "../app/modalhelpers.h"

#include <QSignalSpy>

namespace
{
using namespace sepatest;

// Drives the texture page of a live editor and checks what reaches the selected mask. The fixture
// picks the texture type, switches the mask on and refreshes the editor; the tests then act on the
// page and read the outcome through Param(). Edits made on the page land in the mask and emit
// SigUpdate with refresh flags, whereas a test that writes to the mask directly calls Update()
// before it checks which controls are enabled.
class SePaTexturePage : public SePaTextureFixture
{
protected:
    void SetUp() override
    {
        OpenWithTextures(true);
        P()->OnTypeSelected(2);
        ASSERT_TRUE(Masks()->IsMaskSelected());
        ASSERT_EQ(Param().eType, SSePa_ParamBase::eTYPE_TEXTURE);
        // Needed before the refresh: on a mask that is off the page disables even its thumbnail.
        Masks()->GetSelectedMaskBufferParam().bActive = true;
        m_pEditor->Update(0x10);
    }
    CSePa_MaskControls* P() const { return m_pEditor->GetMaskControls(); }
    // Returns a reference into the selected mask, so tests can both read what the page stored and
    // plant values behind its back.
    SSePa_MaskParam& Param() const { return Masks()->GetSelectedMaskParam(); }
    CSePa_CentralControls* Central() const { return m_pEditor->GetCentralControls(); }
    bool AnySliderEnabled() const
    {
        for (int i = 0; i < CSePa_MaskControls::iTXT_NUM_SLIDERS; ++i)
            if (P()->TXT_Slider(i)->IsEnabled())
                return true;
        return false;
    }
};

TEST_F(SePaTexturePage, WithoutATextureOnlyTheThumbnailWorks)
{
    // -1 stands for no texture chosen.
    ASSERT_EQ(Param().iTXT_TextureIdx, -1);
    EXPECT_TRUE(P()->TXT_Thumbnail()->isEnabled());
    EXPECT_NE(P()->TXT_Thumbnail()->GetKind(), CSePa_Thumbnail::eKIND_TEXTURE);
    EXPECT_FALSE(AnySliderEnabled());
    EXPECT_FALSE(P()->TXT_DefaultsButton()->isEnabled());

    // A switched-off mask leaves even the thumbnail disabled.
    Masks()->GetSelectedMaskBufferParam().bActive = false;
    m_pEditor->Update(0x01);
    EXPECT_FALSE(P()->TXT_Thumbnail()->isEnabled());
}

TEST_F(SePaTexturePage, ThumbnailOpensTheSelectorAndAChoiceReachesTheMask)
{
    // Written without an Update(), so the selector has to take its selection from the mask when
    // the thumbnail is clicked. Id 805 is grid position 5, as the set starts at 800.
    Param().iTXT_TextureIdx = 805;
    P()->TXT_Thumbnail()->click();
    EXPECT_FALSE(Central()->IsImageActive());
    CSePa_Selector* selector = Central()->GetSelector();
    EXPECT_EQ(selector->GetSelected(), 805);
    EXPECT_TRUE(selector->Thumbnail(5)->IsSelected());

    QSignalSpy updates(P(), &CSePa_MaskControls::SigUpdate);
    selector->Thumbnail(12)->click();
    EXPECT_TRUE(Central()->IsImageActive());
    EXPECT_EQ(Param().iTXT_TextureIdx, 812);
    ASSERT_EQ(updates.count(), 1);
    // 17 is 0x11: the plain refresh 0x01 plus 0x10, without which the page's thumbnail would keep
    // its old picture.
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 17u);
    EXPECT_EQ(P()->TXT_Thumbnail()->GetTextureId(), 812);

    // Ids that are not textures of the set are not stored.
    for (int bad : {-1, 799, 864, 100000})
        P()->TXT_OnSelect(bad);
    // 799 and 864 lie directly outside the set 800..863, so both bounds are tested; the earlier
    // choice 812 must survive.
    EXPECT_EQ(Param().iTXT_TextureIdx, 812);
}

TEST_F(SePaTexturePage, ChoosingATextureDrawsTheThumbnailOnce)
{
    // An icon's cache key changes when the icon is replaced, so comparing keys reveals a redraw
    // even if the pixels came out the same.
    const qint64 before = P()->TXT_Thumbnail()->icon().cacheKey();
    P()->TXT_OnSelect(805);
    const qint64 chosen = P()->TXT_Thumbnail()->icon().cacheKey();
    EXPECT_NE(chosen, before);
    EXPECT_EQ(P()->TXT_Thumbnail()->GetKind(), CSePa_Thumbnail::eKIND_TEXTURE);
    EXPECT_TRUE(AnySliderEnabled());
    m_pEditor->Update(0x01);
    m_pEditor->Update(0x03);
    EXPECT_EQ(P()->TXT_Thumbnail()->icon().cacheKey(), chosen) << "no redraw without flag 0x10";
}

TEST_F(SePaTexturePage, SlidersEditTheirParameterAndDefaultsPutThemToTheirResetPositions)
{
    P()->TXT_OnSelect(805);
    struct SCase {
        const char* label;
        float SSePa_MaskParam::*param;
        int reset;
    };
    // The order must be that of the slider indices, since the loops below use one index for both
    // the slider and its row.
    const SCase cases[CSePa_MaskControls::iTXT_NUM_SLIDERS] = {
        {"Scale", &SSePa_MaskParam::fTXT_ScaleRel, 0},
        {"ScaleH", &SSePa_MaskParam::fTXT_ScaleHRel, 50},
        {"ScaleV", &SSePa_MaskParam::fTXT_ScaleVRel, 50},
        {"OffsetH", &SSePa_MaskParam::fTXT_OffsetHRel, 50},
        {"OffsetV", &SSePa_MaskParam::fTXT_OffsetVRel, 50},
        {"Luminance", &SSePa_MaskParam::fTXT_LuminanceRel, 50},
        {"Contrast", &SSePa_MaskParam::fTXT_ContrastRel, 50},
        {"GammaR", &SSePa_MaskParam::fTXT_GammaRRel, 50},
        {"GammaG", &SSePa_MaskParam::fTXT_GammaGRel, 50},
        {"GammaB", &SSePa_MaskParam::fTXT_GammaBRel, 50},
        {"Color source", &SSePa_MaskParam::fTXT_ColorSourceRel, 50},
        {"Specularity", &SSePa_MaskParam::fTXT_SpecularityRel, 0},
        {"Image structure", &SSePa_MaskParam::fTXT_ImageStructureRel, 20},
        {"Distortion horizontal", &SSePa_MaskParam::fTXT_DistortHRel, 50},
        {"Distortion vertical", &SSePa_MaskParam::fTXT_DistortVRel, 50},
    };
    QSignalSpy updates(P(), &CSePa_MaskControls::SigUpdate);
    for (int i = 0; i < CSePa_MaskControls::iTXT_NUM_SLIDERS; ++i) {
        GUI::CSlider* slider = P()->TXT_Slider(i);
        ASSERT_NE(slider, nullptr);
        // Each slider gets a value of its own, 60 to 74, and none equals a reset position. A
        // slider wired to a wrong parameter therefore shows up: index 3 must give 0.63 in the
        // horizontal offset.
        slider->SetValue(60 + i, false);
        EXPECT_FLOAT_EQ(Param().*cases[i].param, float(60 + i) / 100.0f) << cases[i].label;
    }
    ASSERT_EQ(updates.count(), CSePa_MaskControls::iTXT_NUM_SLIDERS);
    // Flag 1 lacks 0x10, so moving a slider does not ask for a new thumbnail picture.
    EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
    // The defaults put every slider to its reset position, the default's place on 0..100.
    auto yes = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Ja"))->click(); });
    // The click brings up a modal question, so the handler that answers it has to be installed
    // beforehand.
    P()->TXT_DefaultsButton()->click();
    StopPoll(yes);
    for (int i = 0; i < CSePa_MaskControls::iTXT_NUM_SLIDERS; ++i)
        EXPECT_EQ(P()->TXT_Slider(i)->GetValue(), cases[i].reset) << cases[i].label;
    // The sliders are 0 to 14; the first index past them answers null.
    EXPECT_EQ(P()->TXT_Slider(15), nullptr);
    EXPECT_EQ(Param().iTXT_TextureIdx, 805);
}

TEST_F(SePaTexturePage, DefaultsButtonFollowsModificationsAndKeepsTheTexture)
{
    P()->TXT_OnSelect(805);
    EXPECT_FALSE(P()->TXT_DefaultsButton()->isEnabled()) << "everything at its default";
    P()->TXT_Slider(6)->SetValue(90, false);
    // Perspective and quality have no slider in the table above, yet the defaults must cover them
    // too. They are set directly in the mask, hence the Update() that follows.
    Param().fTXT_PerspectiveHRel = 0.9f;
    Param().iTXT_TextureQuality = 2;
    m_pEditor->Update(0x01);
    ASSERT_TRUE(P()->TXT_DefaultsButton()->isEnabled());
    auto yes = OnModal([](QWidget* box) { ButtonWithText(box, QStringLiteral("Ja"))->click(); });
    P()->TXT_DefaultsButton()->click();
    StopPoll(yes);
    EXPECT_FLOAT_EQ(Param().fTXT_ContrastRel, SSePa_MaskParam::sfTXT_DefaultContrastRel());
    EXPECT_FLOAT_EQ(Param().fTXT_PerspectiveHRel, SSePa_MaskParam::sfTXT_DefaultPerspectiveHRel());
    EXPECT_EQ(Param().iTXT_TextureQuality, 0);
    EXPECT_EQ(Param().iTXT_TextureIdx, 805);
    EXPECT_EQ(P()->TXT_Slider(6)->GetValue(), 50);
    EXPECT_FALSE(P()->TXT_DefaultsButton()->isEnabled());
}
} // namespace
