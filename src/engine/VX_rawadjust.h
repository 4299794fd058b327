// The RAW adjustment record: 86 adjustment values (each 0..1 over the range of
// the control that edits it) and 2 switches, 88 slots of 4 bytes. The RAW
// adjustment dialog fills it; the series develops pictures from it.
#pragma once

#include <cstdint>
#include <cstring>

struct VX_RAWADJUST_DATA {
    // The values in the order of the RAW module's value list. The effects
    // (from eFX_FOG on) lie in other slots than their number: see Slot().
    enum EValue : int {
        eWHITEBALANCE_TEMPERATURE,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV,
        eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_BALANCE_SHADOWS,
        eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE,
        eCOLOR_HUE,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eVALUE_COUNT
    };

    static constexpr int SlotCount = 88;
    static constexpr int AutoFitSlot = 76;
    static constexpr int PanoramaModeSlot = 87;

    // The slot that holds a value.
    static constexpr int Slot(EValue value)
    {
        switch (value) {
        case eFX_FOG:
            return 77;
        case eFX_HIGHLIGHTS:
            return 78;
        case eFX_SEPIA:
            return 79;
        case eFX_GRAIN:
            return 80;
        case eFX_GAUSS_BLUR:
            return 81;
        case eFX_AURA:
            return 82;
        case eFX_ND_TOP:
            return 83;
        case eFX_ND_BOTTOM:
            return 84;
        case eFX_ND_LEFT:
            return 85;
        case eFX_ND_RIGHT:
            return 86;
        default:
            return int(value);
        }
    }

    float Get(EValue value) const { return m_afSlot[Slot(value)]; }
    void Set(EValue value, float v) { m_afSlot[Slot(value)] = v; }

    // The two switches, stored as 32-bit integers in their slots.
    int32_t AutoFit() const { return SwitchAt(AutoFitSlot); }
    int32_t PanoramaMode() const { return SwitchAt(PanoramaModeSlot); }
    void SetAutoFit(int32_t on) { SetSwitchAt(AutoFitSlot, on); }
    void SetPanoramaMode(int32_t on) { SetSwitchAt(PanoramaModeSlot, on); }

    // Slots 76 and 87 hold integer bits, the others floats.
    float m_afSlot[SlotCount] = {};

private:
    int32_t SwitchAt(int slot) const
    {
        int32_t v;
        std::memcpy(&v, &m_afSlot[slot], sizeof v);
        return v;
    }
    void SetSwitchAt(int slot, int32_t v) { std::memcpy(&m_afSlot[slot], &v, sizeof v); }
};

static_assert(sizeof(VX_RAWADJUST_DATA) == 352, "the record is 88 slots of 4 bytes");
