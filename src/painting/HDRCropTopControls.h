// The crop dialog's aspect-preset descriptions: one entry per preset, its
// pieces joined by the separator. Entries hold the untranslated source texts;
// a display text is made with GUI::TranslateString (context
// "CCropTopControls", this separator, joiner " "), which translates each piece
// on its own. The tool bar that shows them is built on this class.
#pragma once

#include "HDRCropAspectRatio.h"

#include <QString>

class CCropTopControls
{
public:
    static const QString strDESC_SEPARATOR;
    static const QString pstrASPECT_ITEM_DESC[CAspectRatio::iRATIO_COUNT];
};
