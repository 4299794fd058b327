// The texture page of the mask panel: the chosen texture as a thumbnail that
// opens the texture selector, and fifteen sliders that lay the texture over
// the picture. Every control edits the selected mask's parameter record.
#include "GUI_ToolTip.h"
#include "SePa_MaskControls.h"
#include "logcategories.h"

#include "SePa_MaskContainer.h"
#include "cselectivepainter.h"

#include "GUI_PushButton.h"
#include "GUI_Slider.h"

#include <QVBoxLayout>

#include <iostream>

namespace
{
// Both ends are included, so the set holds 864 - 800 = 64 textures: 863 is accepted and 864 is
// refused by TXT_OnSelect.
constexpr int kFirstTexture = 800;
constexpr int kLastTexture = 863;

// These strings hold only the stops of a Qt gradient, each a position from 0 to 1 with a colour,
// and not a complete style sheet.
const char kPlain[] = "stop:0 #3f3f3f, stop:1 #bfbfbf";
// Dark and light alternate with shrinking gaps, from 0.18 at the start down to 0.05 at the end, so
// the stripes get finer as the position nears 1.
const char kWaves[] = "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, "
                      "stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, "
                      "stop:1 #3f3f3f";
const char kCentred[] = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";
// Four bands, each running through a red, a green and a blue tint. The tint grows stronger from
// band to band (8f, af, cf, ef), and pairs of stops only 0.001 apart, such as 0.249 and 0.25, make
// the edges look hard.
const char kColourSource[] =
    "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 "
    "#7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 "
    "#7f7fef";
// Nine flat greys, separated by stops 0.001 apart. They swing further from the middle grey with
// each pair: 6f and 8f, then 5f and 9f, up to 3f and bf.
const char kSteps[] =
    "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, "
    "stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 "
    "#4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, "
    "stop:1.0 #bfbfbf";

// One slider of the page, in page order.
struct STextureSlider {
    const char* label;
    const char* gradient;
    const char* tooltip;
    // A pointer to a float member, so one handler and one refresh loop can serve all the rows by
    // applying it to a record with ".*".
    float SSePa_MaskParam::*param;
    // Called once while the page is built; the result becomes the slider's reset value.
    float (*reset)();
    // Takes no arguments, because the handler reads the value back from the slider itself.
    void (CSePa_MaskControls::*slot)();
    // Splits the page into groups. It is set on rows 2, 4 and 10, which gives groups of 3, 2, 6
    // and 4 sliders.
    bool spaceAfter;
};

// Row i must carry the slot that calls TXT_OnSlider(i). If the Contrast and GammaR rows (6 and 7)
// were swapped, moving GammaR would call TXT_OnSlider(7), which would then read the Contrast
// slider and store its value, and the GammaR move would be lost. QT_TRANSLATE_NOOP only marks the
// strings for extraction; the lookup happens later, at run time.
const STextureSlider kSliders[CSePa_MaskControls::iTXT_NUM_SLIDERS] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"), kPlain,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Scale"),
     &SSePa_MaskParam::fTXT_ScaleRel, &SSePa_MaskParam::sfTXT_DefaultScaleRel, &CSePa_MaskControls::TXT_OnScale, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleH"), kWaves,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleH"),
     &SSePa_MaskParam::fTXT_ScaleHRel, &SSePa_MaskParam::sfTXT_DefaultScaleHRel, &CSePa_MaskControls::TXT_OnScaleH,
     false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleV"), kWaves,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleV"),
     &SSePa_MaskParam::fTXT_ScaleVRel, &SSePa_MaskParam::sfTXT_DefaultScaleVRel, &CSePa_MaskControls::TXT_OnScaleV,
     true},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetH"), kCentred,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetH"),
     &SSePa_MaskParam::fTXT_OffsetHRel, &SSePa_MaskParam::sfTXT_DefaultOffsetHRel, &CSePa_MaskControls::TXT_OnOffsetH,
     false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetV"), kCentred,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetV"),
     &SSePa_MaskParam::fTXT_OffsetVRel, &SSePa_MaskParam::sfTXT_DefaultOffsetVRel, &CSePa_MaskControls::TXT_OnOffsetV,
     true},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Luminance"),
     &SSePa_MaskParam::fTXT_LuminanceRel, &SSePa_MaskParam::sfTXT_DefaultLuminanceRel,
     &CSePa_MaskControls::TXT_OnLuminance, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"),
     "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Contrast"),
     &SSePa_MaskParam::fTXT_ContrastRel, &SSePa_MaskParam::sfTXT_DefaultContrastRel,
     &CSePa_MaskControls::TXT_OnContrast, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaR"), "stop:0 #5fafaf, stop:1 #af5f5f",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaR"),
     &SSePa_MaskParam::fTXT_GammaRRel, &SSePa_MaskParam::sfTXT_DefaultGammaRRel, &CSePa_MaskControls::TXT_OnGammaR,
     false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaG"), "stop:0 #af5faf, stop:1 #5faf5f",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaG"),
     &SSePa_MaskParam::fTXT_GammaGRel, &SSePa_MaskParam::sfTXT_DefaultGammaGRel, &CSePa_MaskControls::TXT_OnGammaG,
     false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaB"), "stop:0 #afaf5f, stop:1 #5f5faf",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaB"),
     &SSePa_MaskParam::fTXT_GammaBRel, &SSePa_MaskParam::sfTXT_DefaultGammaBRel, &CSePa_MaskControls::TXT_OnGammaB,
     false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"), kColourSource,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Color source"),
     &SSePa_MaskParam::fTXT_ColorSourceRel, &SSePa_MaskParam::sfTXT_DefaultColorSourceRel,
     &CSePa_MaskControls::TXT_OnColorSource, true},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"),
     "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Specularity"),
     &SSePa_MaskParam::fTXT_SpecularityRel, &SSePa_MaskParam::sfTXT_DefaultSpecularityRel,
     &CSePa_MaskControls::TXT_OnSpecularity, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"), kSteps,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Image Structure"),
     &SSePa_MaskParam::fTXT_ImageStructureRel, &SSePa_MaskParam::sfTXT_DefaultImageStructureRel,
     &CSePa_MaskControls::TXT_OnImageStructure, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"), kPlain,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Horizontal"),
     &SSePa_MaskParam::fTXT_DistortHRel, &SSePa_MaskParam::sfTXT_DefaultDistortHRel,
     &CSePa_MaskControls::TXT_OnDistortH, false},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"), kPlain,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Vertical"),
     &SSePa_MaskParam::fTXT_DistortVRel, &SSePa_MaskParam::sfTXT_DefaultDistortVRel,
     &CSePa_MaskControls::TXT_OnDistortV, false},
};
} // namespace

// Builds the page from top to bottom by walking kSliders, so the table decides order, look and
// spacing. It also fills the pointers that UpdateTextureControls relies on.
void CSePa_MaskControls::CreateTextureControls(QVBoxLayout* pLayout)
{
    // The layout must already be installed on its page, since parentWidget() is null otherwise and
    // the sliders would be made without a parent.
    QWidget* page = pLayout->parentWidget();
    // Made without a parent; adding it to the installed layout below hands it to the page, which
    // then deletes it.
    m_pTXT_Thumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pTXT_Thumbnail->SetFixedSize(Helper::CSize(180, 180));
    m_pTXT_Thumbnail->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Texture Selector")));
    pLayout->addWidget(m_pTXT_Thumbnail, 0, Qt::AlignHCenter);
    connect(m_pTXT_Thumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);

    for (int i = 0; i < iTXT_NUM_SLIDERS; ++i) {
        STextureSlider const& s = kSliders[i];
        auto* slider = MakeSlider(page, tr(s.label), s.tooltip, s.reset());
        slider->SetStyleSheet(QString::fromLatin1(s.gradient));
        pLayout->addWidget(slider);
        if (s.spaceAfter)
            pLayout->addSpacing(20);
        // The slot comes from the table and identifies the row by its own fixed number, not by
        // this loop's i.
        connect(slider, &GUI::CSlider::SigValueChanged, this, s.slot);
        m_apTXT_Slider[i] = slider;
    }
    CreateCommonControls(pLayout, &m_pTXT_DefaultsButton);
}

GUI::CSlider* CSePa_MaskControls::TXT_Slider(int i) const
{
    return i >= 0 && i < iTXT_NUM_SLIDERS ? m_apTXT_Slider[i] : nullptr;
}

// Without a selected mask there is no record to take a texture index from, so the click has no
// effect.
void CSePa_MaskControls::TXT_OnTextureClicked()
{
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    if (!masks->IsMaskSelected())
        return;
    emit SigSelectTexture(masks->GetSelectedMaskParam().iTXT_TextureIdx);
}

void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    // Logged ahead of the checks, so a refused index shows up in the log too.
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::TXT_OnSelect() -> Index: " << iTextureIdx;
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    // Only a texture of the set may reach the engine's record.
    if (iTextureIdx < kFirstTexture || iTextureIdx > kLastTexture || !masks->IsMaskSelected())
        return;
    masks->GetSelectedMaskParam().iTXT_TextureIdx = iTextureIdx;
    Recompute();
    // 17 is 0x11: the 0x01 that a slider move sends, plus 0x10.
    emit SigUpdate(17);
}

// The shared end of the fifteen slots. Slider i and row i of kSliders give the value and its
// destination, so the two must stay in step.
void CSePa_MaskControls::TXT_OnSlider(int i)
{
    // The null test covers a call made before the page was built, when the array still holds its
    // initial nulls.
    if (i < 0 || i >= iTXT_NUM_SLIDERS || !m_apTXT_Slider[i])
        return;
    m_pParentDialog->GetMaskContainer()->GetSelectedMaskParam().*(kSliders[i].param) =
        m_apTXT_Slider[i]->GetValueFloat();
    Recompute();
    emit SigUpdate(0x01);
}

// Rebuilds the thumbnail's parameters from the selected mask. Starting from a fresh SIconParam
// means that every early return below leaves no trace of the previously selected mask's texture.
void CSePa_MaskControls::UpdateTextureParam()
{
    m_TextureIconParam = CSePa_Thumbnail::SIconParam();
    CSePa_MaskContainer* masks = m_pParentDialog->GetMaskContainer();
    if (!masks->IsMaskSelected())
        return;
    SSePa_MaskParam const& param = masks->GetSelectedMaskParam();
    if (param.eType != SSePa_ParamBase::eTYPE_TEXTURE)
        return;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskControls::UpdateTextureParam()";
    if (param.iTXT_TextureIdx < 0)
        return;
    m_TextureIconParam.iTextureId = param.iTXT_TextureIdx;
    // Cleared only where an id has been stored. The next UpdateTextureControls then calls
    // SetTexture once, and later refreshes skip it.
    m_bTextureIconShown = false;
}

// Copies the selected mask's record into the widgets. It takes the thumbnail from
// m_TextureIconParam, but the slider values straight from the record.
void CSePa_MaskControls::UpdateTextureControls()
{
    // One test is enough for the whole page, because CreateTextureControls makes the thumbnail
    // first and the sliders and defaults button in the same call.
    if (!m_pTXT_Thumbnail)
        return;
    SSePa_MaskParam const& p = m_pParentDialog->GetMaskContainer()->GetSelectedMaskParam();
    const bool E = AreControlsEnabled();
    // A negative id empties the thumbnail; otherwise the texture is set only if it has not been
    // shown since the last UpdateTextureParam.
    if (m_TextureIconParam.iTextureId < 0) {
        m_pTXT_Thumbnail->Clear();
    } else if (!m_bTextureIconShown) {
        m_pTXT_Thumbnail->SetTexture(m_TextureIconParam);
        m_bTextureIconShown = true;
    }
    for (int i = 0; i < iTXT_NUM_SLIDERS; ++i)
        m_apTXT_Slider[i]->SetValueFloat(p.*(kSliders[i].param), true);

    // Sliders need a chosen texture, while the thumbnail needs only E. With index -1 the sliders
    // are off, but the thumbnail can still be clicked to pick a texture.
    const bool T = E && p.iTXT_TextureIdx >= 0;
    m_pTXT_Thumbnail->setEnabled(E);
    for (GUI::CSlider* s : m_apTXT_Slider)
        s->SetEnabled(T);
    // The comparison is made against a newly built record, which holds the defaults. Because of
    // the &&, that record is not even constructed while the sliders are off.
    m_pTXT_DefaultsButton->setEnabled(T && p.AreParamModified(SSePa_MaskParam(SSePa_ParamBase::eNONE, unsigned(-1))));
}
