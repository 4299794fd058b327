// The crop record as settings hold it, read by the record's own reader and
// used as a save uses it: pixel bounds on a picture and the caption drawn.
#include "fuzzdriver.h"
#include "fuzzsupport.h"

#include "HDRCropData.h"
#include "HDRCropWindow.h"
#include "hdrmainwindow.h"

#include <QImage>
#include <QPainter>
#include <QSettings>

namespace
{
fuzz::CScratch* g_pScratch = nullptr;
}

namespace fuzz
{
// RunOne uses this pointer without checking it, so Init has to run first; the driver calls it
// once, before any input.
void Init() { g_pScratch = new CScratch; }

QStringList Dictionary()
{
    return {QStringLiteral("[SCropData]\n"),           QStringLiteral("bIsCropUsed=true\n"),
            QStringLiteral("fRRectCropRelLeft="),      QStringLiteral("fRRectCropRelRight="),
            QStringLiteral("fAspectRatio="),           QStringLiteral("fHelperRatio="),
            QStringLiteral("eHelper=Spiral\n"),        QStringLiteral("eTextSize=Large\n"),
            QStringLiteral("strText=Caption\n"),       QStringLiteral("strFontName=\n"),
            QStringLiteral("bIsBottom=false\n"),       QStringLiteral("bHasBackground=true\n"),
            QStringLiteral("@Variant(\\0\\0\\0\\x87"), QStringLiteral("\\x1\\x2\\x3")};
}

void WriteSeeds(QString const& folder)
{
    SCropData crop;
    crop.bIsCropUsed = true;
    crop.rRectCropRel.Set(0.1f, 0.2f, 0.7f, 0.6f);
    crop.fAspectRatio = 1.5f;
    crop.strText = QStringLiteral("Venedig, am Abend");
    crop.bHasBackground = true;
    // QSettings writes what it holds when it is destroyed, so both seed files are complete once
    // WriteSeeds has returned and the driver lists the folder.
    QSettings a(folder + QStringLiteral("/seed-crop.ini"), QSettings::IniFormat);
    crop.Save(a);
    SCropData plain;
    QSettings b(folder + QStringLiteral("/seed-reset.ini"), QSettings::IniFormat);
    plain.Save(b);
}

uint64_t RunOne(QByteArray const& input)
{
    const QString path = g_pScratch->Fresh(QStringLiteral("crop")) + QStringLiteral("/project.ini");
    WriteBytes(path, input);
    SCropData crop;
    {
        QSettings s(path, QSettings::IniFormat);
        crop.Load(s);
    }
    uint64_t h = 0xcbf29ce484222325ull;
    // An ordinary picture, a single pixel and a tall narrow one, all with the same record, so that
    // rounding at very small and lopsided sizes is tried too.
    for (auto [w, h2] : {std::pair{640, 480}, std::pair{1, 1}, std::pair{500, 7000}}) {
        int left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
        HDRMainWindow::CreateCropLRTBvaluesFromData(&crop, w, h2, &left, &right, &top, &bottom, &width, &height);
        // Only a yes or no goes into the signature: a non-empty rectangle inside the picture gives
        // 1, all else 0. Hashing the bounds themselves would make nearly every changed number a
        // new outcome and swell the corpus.
        h = Mix(h, uint64_t(left >= 0 && right <= w && left < right && top >= 0 && bottom <= h2 && top < bottom));
    }
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    // The drawn pixels are not looked at; the call is here for what it may set off with a hostile
    // text, font or size.
    CCropWindow::DrawText(painter, crop);
    h = Mix(h, uint64_t(crop.strText.isEmpty()));
    h = Mix(h, uint64_t(crop.eHelper));
    return h;
}
} // namespace fuzz
