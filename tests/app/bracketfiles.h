// The venice bracket of the test pictures as a loadable series.
#pragma once

#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The three pictures at twice their size, as PNG files in `folder`: a series
// is at least 500 x 500 pixels, the test pictures are 512 x 256.
inline QStringList MakeDoubledVeniceFiles(const QString& folder)
{
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QByteArray source =
            QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_%1.jpg").arg(i).toLocal8Bit();
        FIBITMAP* picture = FreeImage_Load(FIF_JPEG, source.constData(), JPEG_ACCURATE);
        if (!picture)
            return {};
        FIBITMAP* doubled = FreeImage_Rescale(picture, int(FreeImage_GetWidth(picture)) * 2,
                                              int(FreeImage_GetHeight(picture)) * 2, FILTER_BILINEAR);
        FreeImage_Unload(picture);
        const QString target = folder + QStringLiteral("/exp_%1.png").arg(i);
        const bool saved = doubled && FreeImage_Save(FIF_PNG, doubled, target.toLocal8Bit().constData(), 0);
        FreeImage_Unload(doubled);
        if (!saved)
            return {};
        files << target;
    }
    return files;
}

// The same files, made once per process and copied into `folder`: made anew
// for each test they took a good part of the window tests' time.
inline QStringList DoubledVeniceFiles(const QString& folder)
{
    static QTemporaryDir made;
    static const QStringList originals = made.isValid() ? MakeDoubledVeniceFiles(made.path()) : QStringList();
    if (originals.size() != 3)
        return MakeDoubledVeniceFiles(folder);
    QStringList files;
    for (const QString& original : originals) {
        const QString target = folder + QLatin1Char('/') + QFileInfo(original).fileName();
        QFile::remove(target);
        if (!QFile::copy(original, target))
            return {};
        files << target;
    }
    return files;
}
