// The record of one crop as the user set it up: the rectangle relative to the
// picture, the ratio it keeps, the help drawing shown while cropping and the
// caption burnt into a saved picture; and what the crop dialog hands back.
#pragma once

#include "HDRCropRatio.h"
#include "ZT_Global.h"

#include <QString>

class QSettings;

struct SCropData {
    enum EHelper : int { eHELPER_NONE = 0, eHELPER_LINES = 1, eHELPER_SPIRAL = 2 };
    enum ETextSize : int { eTXT_SMALL = 0, eTXT_NORMAL = 1, eTXT_LARGE = 2 };

    bool bIsCropUsed;
    // Edges as fractions of the picture's width and height, each clamped into 0..1.
    Helper::SRangedRectRel rRectCropRel;
    // Width : height the crop keeps; -1 without a fixed ratio.
    float fAspectRatio;
    // Where the help lines divide the crop; -1 without help lines.
    float fHelperRatio;
    bool bCenterEnabled;
    bool bCenterCrop;
    bool bFlipHelperX;
    bool bFlipHelperY;
    EHelper eHelper;
    CAspectRatio aspect;
    bool bIsBottom;
    bool bHasBackground;
    ETextSize eTextSize;
    QString strText;
    QString strFontName;

    SCropData();
    ~SCropData();
    SCropData(SCropData const&) = default;
    SCropData& operator=(SCropData const&) = default;

    void Reset();

    QString TextSizeToString(ETextSize eSize) const;
    ETextSize TextSizeFromString(QString const& strSize) const;
    QString HelperToString(EHelper eHelperKind) const;
    EHelper HelperFromString(QString const& strHelper) const;

    void Save(QSettings& settings) const;
    void Load(QSettings& settings);
};

struct SCropResult {
    // True until the user accepts the crop dialog.
    bool bCancel;
    SCropData sCropData;

    SCropResult();
    ~SCropResult();
    SCropResult(SCropResult const&) = default;
    SCropResult& operator=(SCropResult const&) = default;

    void Reset();
};
