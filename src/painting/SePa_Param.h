// Parameter records of the selective painting editor: the kind and slot that
// name a record's settings group, the occupied flag of every buffer, a mask's
// switch, strength and layer effect, and the composite and texture
// parameters of a mask, each held as a position 0..1 in its named range.
#pragma once

#include <QPair>
#include <QString>

class QSettings;

// A parameter's range and default; positions map linearly onto it.
struct SSePa_ParamRange {
    float fMin;
    float fMax;
    float fDef;

    // min + rel x (max - min), kept within the range.
    float Value(float fRel) const;
    // Position of the default, 0..1 (0 for an empty range).
    float DefaultRel() const;
};

// The one table of ranges, in the order of this list.
enum ESePa_Range : int {
    eSEPA_COM_ZOOM,
    eSEPA_COM_SCROLL_H,
    eSEPA_COM_SCROLL_V,
    eSEPA_COM_LUMINANCE,
    eSEPA_COM_ASPECT,
    eSEPA_TXT_SCALE,
    eSEPA_TXT_SCALE_H,
    eSEPA_TXT_SCALE_V,
    eSEPA_TXT_OFFSET_H,
    eSEPA_TXT_OFFSET_V,
    eSEPA_TXT_PERSPECTIVE_H,
    eSEPA_TXT_PERSPECTIVE_V,
    eSEPA_TXT_SPECULARITY,
    eSEPA_TXT_LUMINANCE,
    eSEPA_TXT_CONTRAST,
    eSEPA_TXT_GAMMAR,
    eSEPA_TXT_GAMMAG,
    eSEPA_TXT_GAMMAB,
    eSEPA_TXT_IMAGE_STRUCTURE,
    eSEPA_TXT_DISTORT_H,
    eSEPA_TXT_DISTORT_V,
    eSEPA_TXT_COLOR_SOURCE,
    eSEPA_INTENSITY,
    eSEPA_RANGE_COUNT
};

inline constexpr SSePa_ParamRange g_SePa_Ranges[eSEPA_RANGE_COUNT] = {
    {0.5f, 1.5f, 1.0f},   // COM_ZOOM
    {-1.0f, 1.0f, 0.0f},  // COM_SCROLL_H
    {-1.0f, 1.0f, 0.0f},  // COM_SCROLL_V
    {0.1f, 1.9f, 1.0f},   // COM_LUMINANCE
    {0.1f, 1.9f, 1.0f},   // COM_ASPECT
    {1.0f, 20.0f, 1.0f},  // TXT_SCALE
    {-1.0f, 1.0f, 0.0f},  // TXT_SCALE_H
    {-1.0f, 1.0f, 0.0f},  // TXT_SCALE_V
    {-1.0f, 1.0f, 0.0f},  // TXT_OFFSET_H
    {-1.0f, 1.0f, 0.0f},  // TXT_OFFSET_V
    {-1.0f, 1.0f, 0.0f},  // TXT_PERSPECTIVE_H
    {-1.0f, 1.0f, 0.0f},  // TXT_PERSPECTIVE_V
    {1.0f, 256.0f, 1.0f}, // TXT_SPECULARITY
    {0.0f, 2.0f, 1.0f},   // TXT_LUMINANCE
    {-1.0f, 1.0f, 0.0f},  // TXT_CONTRAST
    {0.0f, 1.0f, 0.5f},   // TXT_GAMMAR
    {0.0f, 1.0f, 0.5f},   // TXT_GAMMAG
    {0.0f, 1.0f, 0.5f},   // TXT_GAMMAB
    {0.0f, 2.0f, 0.4f},   // TXT_IMAGE_STRUCTURE
    {-1.0f, 1.0f, 0.0f},  // TXT_DISTORT_H
    {-1.0f, 1.0f, 0.0f},  // TXT_DISTORT_V
    {0.0f, 1.0f, 0.5f},   // TXT_COLOR_SOURCE
    {0.0f, 1.0f, 1.0f},   // INTENSITY
};

// fNAME_MIN, fNAME_MAX and fNAME_DEF of one table row.
#define SEPA_RANGE_CONSTANTS(NAME)                                                                                     \
    static constexpr float f##NAME##_MIN = g_SePa_Ranges[eSEPA_##NAME].fMin;                                           \
    static constexpr float f##NAME##_MAX = g_SePa_Ranges[eSEPA_##NAME].fMax;                                           \
    static constexpr float f##NAME##_DEF = g_SePa_Ranges[eSEPA_##NAME].fDef;

struct SSePa_ParamBase {
    // Record kinds; kind and type word name the settings group.
    enum EType : int {
        eNONE = 0,
        eTYPE_STANDARD = 1,
        eTYPE_COMPOSITE = 2,
        eTYPE_TEXTURE = 3,
        eTYPE_3D = 4,
        ePAINTPARAM_STANDARD = 5,
        ePAINTPARAM_COMPOSITE = 6,
        ePAINTPARAM_TEXTURE = 7,
        ePAINTPARAM_3D = 8,
        eMASK_STANDARD = 9,
        eMASK_COMPOSITE = 10,
        eMASK_TEXTURE = 11,
        eMASK_3D = 12,
        eIMAGE_COMPOSITE = 13
    };
    static constexpr unsigned int uiNO_INDEX = 0xFFFFFFFFu;

    EType eType;
    unsigned int uiIndex; // slot index, uiNO_INDEX when not indexed
    bool bFlag;

    SSePa_ParamBase(EType type, unsigned int index, bool flag);

    // "kind_type_NN", or "kind_type" without an index.
    QString GroupName(QString const& kind, QString const& type) const;
    // Opens the group of the given kind (eNONE: the record's own) at this slot; false for a kind without group.
    bool OpenGroup(QSettings& settings, EType type = eNONE) const;
    void CloseGroup(QSettings& settings) const;
};

// The record every buffer carries: whether it holds anything worth keeping.
struct SSePa_BufferParam : SSePa_ParamBase {
    bool bOccupied;

    SSePa_BufferParam(EType type, unsigned int index, bool flag);
    virtual ~SSePa_BufferParam() = default;
    SSePa_BufferParam(SSePa_BufferParam const&) = default;
    SSePa_BufferParam& operator=(SSePa_BufferParam const&) = default;

    virtual void Reset();
    virtual void SaveData(QSettings& settings) const;
    virtual void LoadData(QSettings& settings, QPair<int, int>& version);

    void Save(QSettings& settings) const;
    void Load(QSettings& settings, QPair<int, int>& version);
};

// A mask buffer's record: switch, strength and layer effect.
struct SSePa_MaskBufferParam : SSePa_BufferParam {
    SEPA_RANGE_CONSTANTS(INTENSITY)

    bool bActive;
    float fIntensityRel;
    int iLayerFX; // 0 = plain

    SSePa_MaskBufferParam(EType type, unsigned int index, bool flag);

    void Reset() override;
    void SaveData(QSettings& settings) const override;
    void LoadData(QSettings& settings, QPair<int, int>& version) override;

    float Intensity() const;
    static float sDefaultIntensityRel();
};

// Composite and texture parameters of one mask.
struct SSePa_MaskParam : SSePa_ParamBase {
    SEPA_RANGE_CONSTANTS(COM_ZOOM)
    SEPA_RANGE_CONSTANTS(COM_SCROLL_H)
    SEPA_RANGE_CONSTANTS(COM_SCROLL_V)
    SEPA_RANGE_CONSTANTS(COM_LUMINANCE)
    SEPA_RANGE_CONSTANTS(COM_ASPECT)
    SEPA_RANGE_CONSTANTS(TXT_SCALE)
    SEPA_RANGE_CONSTANTS(TXT_SCALE_H)
    SEPA_RANGE_CONSTANTS(TXT_SCALE_V)
    SEPA_RANGE_CONSTANTS(TXT_OFFSET_H)
    SEPA_RANGE_CONSTANTS(TXT_OFFSET_V)
    SEPA_RANGE_CONSTANTS(TXT_PERSPECTIVE_H)
    SEPA_RANGE_CONSTANTS(TXT_PERSPECTIVE_V)
    SEPA_RANGE_CONSTANTS(TXT_SPECULARITY)
    SEPA_RANGE_CONSTANTS(TXT_LUMINANCE)
    SEPA_RANGE_CONSTANTS(TXT_CONTRAST)
    SEPA_RANGE_CONSTANTS(TXT_GAMMAR)
    SEPA_RANGE_CONSTANTS(TXT_GAMMAG)
    SEPA_RANGE_CONSTANTS(TXT_GAMMAB)
    SEPA_RANGE_CONSTANTS(TXT_IMAGE_STRUCTURE)
    SEPA_RANGE_CONSTANTS(TXT_DISTORT_H)
    SEPA_RANGE_CONSTANTS(TXT_DISTORT_V)
    SEPA_RANGE_CONSTANTS(TXT_COLOR_SOURCE)

    QString strCOM_ImagePath;
    bool bCOM_Tiling;
    bool bCOM_AutoAspect;
    int iCOM_OriginalWidth;
    int iCOM_OriginalHeight;
    float fCOM_ZoomRel;
    float fCOM_ScrollHRel;
    float fCOM_ScrollVRel;
    float fCOM_LuminanceRel;
    float fCOM_AspectRel;
    int iTXT_TextureIdx;     // -1 = none
    int iTXT_TextureQuality; // 0..2
    float fTXT_ScaleRel;
    float fTXT_ScaleHRel;
    float fTXT_ScaleVRel;
    float fTXT_OffsetHRel;
    float fTXT_OffsetVRel;
    float fTXT_PerspectiveHRel;
    float fTXT_PerspectiveVRel;
    float fTXT_SpecularityRel;
    float fTXT_LuminanceRel;
    float fTXT_ContrastRel;
    float fTXT_GammaRRel;
    float fTXT_GammaGRel;
    float fTXT_GammaBRel;
    float fTXT_ImageStructureRel;
    float fTXT_DistortHRel;
    float fTXT_DistortVRel;
    float fTXT_ColorSourceRel;

    SSePa_MaskParam(EType type, unsigned int index);

    void Reset();
    // Every position back to its default, quality 0; path, switches, size and texture stay.
    void SetParamDefaults();

    float COM_Zoom() const;
    float COM_ScrollH() const;
    float COM_ScrollV() const;
    float COM_Luminance() const;
    float COM_Aspect() const;
    float TXT_Scale() const;
    float TXT_Scale_H() const;
    float TXT_Scale_V() const;
    float TXT_Offset_H() const;
    float TXT_Offset_V() const;
    float TXT_Perspective_H() const;
    float TXT_Perspective_V() const;
    float TXT_Specularity() const;
    float TXT_Luminance() const;
    float TXT_Contrast() const;
    float TXT_GammaR() const;
    float TXT_GammaG() const;
    float TXT_GammaB() const;
    float TXT_ImageStructure() const;
    float TXT_DistortH() const;
    float TXT_DistortV() const;
    float TXT_ColorSource() const;

    static float sfCOM_DefaultZoomRel();
    static float sfCOM_DefaultScrollHRel();
    static float sfCOM_DefaultScrollVRel();
    static float sfCOM_DefaultLuminanceRel();
    static float sfCOM_DefaultAspectRel();
    static float sfTXT_DefaultScaleRel();
    static float sfTXT_DefaultScaleHRel();
    static float sfTXT_DefaultScaleVRel();
    static float sfTXT_DefaultOffsetHRel();
    static float sfTXT_DefaultOffsetVRel();
    static float sfTXT_DefaultPerspectiveHRel();
    static float sfTXT_DefaultPerspectiveVRel();
    static float sfTXT_DefaultSpecularityRel();
    static float sfTXT_DefaultLuminanceRel();
    static float sfTXT_DefaultContrastRel();
    static float sfTXT_DefaultGammaRRel();
    static float sfTXT_DefaultGammaGRel();
    static float sfTXT_DefaultGammaBRel();
    static float sfTXT_DefaultImageStructureRel();
    static float sfTXT_DefaultDistortHRel();
    static float sfTXT_DefaultDistortVRel();
    static float sfTXT_DefaultColorSourceRel();

    void Save(QSettings& settings) const;
    void Load(QSettings& settings, QPair<int, int>& version);

    // True when a relative parameter or the texture quality differs (NaN always differs).
    bool AreParamModified(SSePa_MaskParam const& other) const;
};

#undef SEPA_RANGE_CONSTANTS
