#include "HDRCropTopControls.h"

#include <QtGlobal>

namespace
{
// Static data is built before any translator is installed: the pieces stay
// the source texts, and the display translates them piece by piece.
QString Piece(const char* pcText) { return QString::fromUtf8(pcText); }
} // namespace

const QString CCropTopControls::strDESC_SEPARATOR = QStringLiteral("___SPACE___");

const QString CCropTopControls::pstrASPECT_ITEM_DESC[CAspectRatio::iRATIO_COUNT] = {
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB_Fixed")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Free_AB")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 7)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(7 x 10)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 9)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(9 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 10)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(15 x 10)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(10 x 15)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(18 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 18)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(19 x 13)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(13 x 19)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(24 x 18)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(18 x 24)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(30 x 20)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Foto")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(20 x 30)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Kleinst")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Klassisch")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Rechteckig")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Mittelformat_Gross")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Pocket_Film")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Instamatic_Filme")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Kleinbild_Halbformate")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Minox_Filme")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "2:1")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "1:2")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:2")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "2:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "4:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Portraet")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_A4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_B4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_C4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Din_D4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Goldener_Schnitt")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_Gross")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Postkarte_US_Gross")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:2")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "2:3")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "4:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:4")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "5:3")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "3:5")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "5:4")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "4:5")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "16:9")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "9:16")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "16:10")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "10:16")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "17:10")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "10:17")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "25:16")),
    Piece(QT_TRANSLATE_NOOP("CCropTopControls", "ItemDesc_Aspect_Monitor")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "16:25")) + strDESC_SEPARATOR +
        Piece(QT_TRANSLATE_NOOP("CCropTopControls", "(hoch)")),
};
