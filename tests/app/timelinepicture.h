// Timeline pictures of restore points made by tests: a picture as the program
// writes one, and the header of a PNG alone.
#pragma once

#include "hdrmainwindow.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtEndian>

#include <cstring>

// A timeline picture as the program writes one for a screen `screenWidth`
// wide: 8-bit RGB of TimeLineImageSize, in PNG or JPEG, its text "marker"
// (PNG only) holding `marker` so that copies of different points differ.
inline QByteArray TimelinePicture(const QByteArray& marker, const char* format = "PNG", int screenWidth = 800)
{
    QImage picture(HDRMainWindow::TimeLineImageSize(screenWidth), QImage::Format_RGB888);
    picture.fill(QColor(96, 112, 128));
    picture.setText(QStringLiteral("marker"), QString::fromLatin1(marker));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, format))
        return {};
    return bytes;
}

// The signature and header chunk of a PNG of `size` in `depth` bits of the colour type `colour` (2: RGB).
inline QByteArray PngHeader(QSize size, int depth = 8, int colour = 2)
{
    QByteArray head("\x89PNG\r\n\x1a\n", 8);
    uchar chunk[25] = {};
    qToBigEndian<quint32>(13, chunk);
    std::memcpy(chunk + 4, "IHDR", 4);
    qToBigEndian<quint32>(quint32(size.width()), chunk + 8);
    qToBigEndian<quint32>(quint32(size.height()), chunk + 12);
    chunk[16] = uchar(depth);
    chunk[17] = uchar(colour);
    return head + QByteArray(reinterpret_cast<const char*>(chunk), sizeof chunk);
}
