// The ten groups of the RAW adjustment panel: per group its name and the
// ordered control items, with spacer entries giving the space before the next
// control. Built with the dialog, fixed afterwards; GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>

class CRawModuleGroupData : public QObject
{
    Q_OBJECT

public:
    // The controls of the panel, named after the value they edit; 4, 64 and
    // 68 are the custom controls (colour picker, grid, rotate picker).
    enum EItem : int {
        eITEM_WHITEBALANCE_TEMPERATURE,
        eITEM_WHITEBALANCE_RED,
        eITEM_WHITEBALANCE_GREEN,
        eITEM_WHITEBALANCE_BLUE,
        eITEM_WHITEBALANCE_PICKER,
        eITEM_DENOISE_QUALITY,
        eITEM_DENOISE_NOISE,
        eITEM_DENOISE_COLOR,
        eITEM_DENOISE_COLORCLOUDS,
        eITEM_DENOISE_BANDING,
        eITEM_DENOISE_SMOOTH,
        eITEM_DENOISE_HOTPIXEL,
        eITEM_DENOISE_SHARPEN,
        eITEM_COLORBALANCE_CR,
        eITEM_COLORBALANCE_MG,
        eITEM_COLORBALANCE_YB,
        eITEM_COLORBALANCE_WHITE,
        eITEM_COLORBALANCE_WHITE_CR,
        eITEM_COLORBALANCE_WHITE_MG,
        eITEM_COLORBALANCE_WHITE_YB,
        eITEM_COLORBALANCE_BLACK,
        eITEM_COLORBALANCE_BLACK_CR,
        eITEM_COLORBALANCE_BLACK_MG,
        eITEM_COLORBALANCE_BLACK_YB,
        eITEM_EXPOSE_EV,
        eITEM_EXPOSE_EV_FINE,
        eITEM_EXPOSE_BRILLIANCE,
        eITEM_EXPOSE_GAMMA,
        eITEM_EXPOSE_DYN_BRIGHTNESS,
        eITEM_EXPOSE_CONTRAST,
        eITEM_EXPOSE_SHADOWS,
        eITEM_EXPOSE_LIGHTS,
        eITEM_EXPOSE_BALANCE_SHADOWS,
        eITEM_EXPOSE_BALANCE_LIGHTS,
        eITEM_EXPOSE_BLACKPOINT,
        eITEM_EXPOSE_WHITEPOINT,
        eITEM_DETAIL_CLARITY,
        eITEM_DETAIL_CLARITY_SHADOWS,
        eITEM_DETAIL_CLARITY_MIDTONES,
        eITEM_DETAIL_CLARITY_LIGHTS,
        eITEM_DETAIL_MICRODETAIL,
        eITEM_DETAIL_MICRODETAIL_SHADOWS,
        eITEM_DETAIL_MICRODETAIL_MIDTONES,
        eITEM_DETAIL_MICRODETAIL_LIGHTS,
        eITEM_COLOR_CA_GREEN,
        eITEM_COLOR_CA_BLUE,
        eITEM_COLOR_CA_RED,
        eITEM_COLOR_ABERRATION,
        eITEM_COLOR_DYNAMIC,
        eITEM_COLOR_INTENSITY,
        eITEM_COLOR_SHADOWS,
        eITEM_COLOR_LIGHTS,
        eITEM_COLOR_GAMMA_RED,
        eITEM_COLOR_GAMMA_GREEN,
        eITEM_COLOR_GAMMA_BLUE,
        eITEM_COLOR_HUE,
        eITEM_PALETTE_RED,
        eITEM_PALETTE_ORANGE,
        eITEM_PALETTE_YELLOW,
        eITEM_PALETTE_GREEN,
        eITEM_PALETTE_CYAN,
        eITEM_PALETTE_BLUE,
        eITEM_PALETTE_PURPLE,
        eITEM_PALETTE_MAGENTA,
        eITEM_DISTORTION_GRID,
        eITEM_DISTORTION_VIGNETTE,
        eITEM_DISTORTION_LENS,
        eITEM_DISTORTION_ROTATE,
        eITEM_DISTORTION_ROTATE_PICKER,
        eITEM_DISTORTION_VERTICAL,
        eITEM_DISTORTION_HORIZONTAL,
        eITEM_DISTORTION_ZOOM,
        eITEM_DISTORTION_TRAPEZV,
        eITEM_DISTORTION_TRAPEZH,
        eITEM_DISTORTION_STRETCHH,
        eITEM_DISTORTION_STRETCHV,
        eITEM_DISTORTION_ASPECT,
        eITEM_DISTORTION_SCROLLH,
        eITEM_DISTORTION_SCROLLV,
        eITEM_DISTORTION_AUTOFIT,
        eITEM_FX_FOG,
        eITEM_FX_HIGHLIGHTS,
        eITEM_FX_GAUSS_BLUR,
        eITEM_FX_AURA,
        eITEM_FX_SEPIA,
        eITEM_FX_GRAIN,
        eITEM_FX_ND_TOP,
        eITEM_FX_ND_BOTTOM,
        eITEM_FX_ND_LEFT,
        eITEM_FX_ND_RIGHT,
        eITEM_PANORAMA_MODE,
        eITEM_SPACER = 92
    };

    static constexpr int iITEM_COUNT = 91;
    static constexpr int iGROUP_COUNT = 10;

    // One group entry: a control (spacer height -1) or a spacer (item 92)
    // with the height of the space before the group's next control.
    struct SItem {
        EItem eItem = EItem(-1);
        int32_t iSpacerHeight = -1;
    };

    // Fills the groups and marks every non-empty one available.
    explicit CRawModuleGroupData(QObject* parent = nullptr);
    ~CRawModuleGroupData() override;

    // Appends the entries of the group table, group by group.
    void InitGroups();
    // Appends the entry to the group's list; a group outside 0..9 is ignored.
    void AppendItem(int group, const SItem& entry);

    // The translated group name; Helper::pcUNKNOWN outside 0..9.
    static QString sGetGroupName(int group);

    int GetGroupCount() const { return iGROUP_COUNT; }
    // The group's entries; an empty list outside 0..9.
    const QVector<SItem>& GetGroup(int group) const;
    int GetItemCount(int group) const { return int(GetGroup(group).size()); }
    // Item -1, height -1 outside the group's list.
    SItem GetItem(int group, int position) const;

private:
    std::array<QVector<SItem>, iGROUP_COUNT> m_aGroups;
};
