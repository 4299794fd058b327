// The name of one mask of the selective painting editor (type and sub-type),
// the static tables of the masks this program offers, and the slot index
// under which a mask's buffer, parameters and engine fields are kept.
#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

class CSePa_MaskDescription
{
public:
    enum EType : int {
        eTYPE_NONE = -1,
        eTYPE_STANDARD = 0,  // effect masks
        eTYPE_COMPOSITE = 1, // paints another picture in
        eTYPE_TEXTURE = 2,
        eTYPE_3D = 3 // depth map
    };

    enum ESubType : int {
        eSUBTYPE_NONE = -1,
        eSTANDARD_ORIGINALBLEND = 0,
        eSTANDARD_EXPOSE_POS = 1,
        eSTANDARD_EXPOSE_NEG = 2,
        eSTANDARD_COLORIZE_POS = 3,
        eSTANDARD_COLORIZE_NEG = 4,
        eSTANDARD_HUESHIFT = 5,
        eSTANDARD_SHARPEN = 6,
        eSTANDARD_BLUR = 7,
        eSTANDARD_DETAILS_POS = 8,
        eSTANDARD_DETAILS_NEG = 9,
        eSTANDARD_CONTRAST_POS = 10,
        eSTANDARD_CONTRAST_NEG = 11,
        eSTANDARD_REDEYES = 12,
        eSTANDARD_BEAUTY = 13,
        eCOMPOSITE_1 = 100,
        eCOMPOSITE_2 = 101,
        eCOMPOSITE_3 = 102,
        eCOMPOSITE_4 = 103,
        eTEXTURE_FIRST = 200, // 200 + slot; offered only through sSetTexturesOfferedForTests
        e3D_DEPTH_MAP = 300
    };

    EType eType;
    ESubType eSubType;

    CSePa_MaskDescription();
    CSePa_MaskDescription(EType type, unsigned int index);
    CSePa_MaskDescription(EType type, ESubType subType);

    void Reset();
    // Stores the pair only when that mask is offered; otherwise stays reset.
    void Set(EType type, ESubType subType);
    bool IsValid() const;

    int SubTypeIdx() const;
    int MaxSubTypes() const;
    int NumSubTypes() const;
    // Translation key of the mask's name ("mask_standard_sharpen", "mask_composite_2"), empty when invalid.
    QString NameKey() const;

    bool operator==(CSePa_MaskDescription const& other) const;
    bool operator!=(CSePa_MaskDescription const& other) const;

    static int sMaxSubTypes(EType type);
    static ESubType sSubType(EType type, unsigned int index);
    static int sSubTypeIdx(EType type, ESubType subType);
    static bool sIsEnabled(EType type, ESubType subType);
    static bool sIsEnabled(EType type, unsigned int index);
    static int sNumEnabled(EType type);
    // sIsEnabled without its console line, for walking every slot of a type.
    static bool sIsOffered(EType type, unsigned int index);

    static void sInitSubTypes();
    static void sInitEnable();
    // Tests only: the program offers no texture mask; this lists the 16 texture slots
    // (true) or none again (false). Takes effect for panels and containers built afterwards.
    static void sSetTexturesOfferedForTests(bool bOffered);

private:
    static std::vector<ESubType> const& sList(EType type);

    static bool s_bSubTypesInitialised;
    static bool s_bEnableInitialised;
    static bool s_bTexturesOffered;
    static std::vector<ESubType> s_veSubTypeStandard;
    static std::vector<ESubType> s_veSubTypeComposite;
    static std::vector<ESubType> s_veSubTypeTexture;
    static std::vector<ESubType> s_veSubType3D;
    static std::vector<ESubType> s_veEnabled;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
