// JPEGs as cameras and other writers make them, through the batch scan's
// filter, its load thread and the batch picture made from what it decoded:
// progressive, grey, with an Exif block first (also one turned upright by its
// orientation), under every ending the JPEG filter names, in upper case too.
#include "VX_tsan.h"
#include "exposure.h"
#include "hdrbatchloadthread.h"
#include "hdrbatchwindow.h"
#include "model_fixture.h"

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// An Exif block as cameras write it first in their JPEGs (no JFIF block):
// make, orientation and the time of capture in the first directory.
QByteArray ExifSegment(quint16 orientation)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto put16 = [&tiff](quint16 v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto put32 = [&tiff](quint32 v) {
        for (int i = 0; i < 4; ++i)
            tiff.append(char((v >> (8 * i)) & 0xff));
    };
    const QByteArray make("Canon\0", 6);
    const QByteArray time("2024:05:01 12:00:00\0", 20);
    const quint32 data = 8 + 2 + 3 * 12 + 4;
    const auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        put16(tag);
        put16(type);
        put32(count);
        put32(value);
    };
    put16(3);
    entry(0x010f, 2, quint32(make.size()), data);
    entry(0x0112, 3, 1, orientation); // a short value sits in the low bytes
    entry(0x0132, 2, quint32(time.size()), data + quint32(make.size()));
    put32(0);
    tiff += make + time;
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const quint16 length = quint16(body.size() + 2);
    return QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + body;
}

// A test bracket picture at 1000 x 500 as a JPEG of the given kind: written
// progressively, in grey, or with a camera's Exif block in place of the JFIF one.
enum class EJpeg { ePROGRESSIVE, eGREY, eEXIF, eEXIF_ROTATED };
bool WriteJpeg(const QString& bracket, int index, EJpeg kind, const QString& target)
{
    const QByteArray source =
        QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.jpg").arg(bracket).arg(index).toLocal8Bit();
    FIBITMAP* picture = FreeImage_Load(FIF_JPEG, source.constData(), JPEG_ACCURATE);
    if (!picture)
        return false;
    FIBITMAP* scaled = FreeImage_Rescale(picture, 1000, 500, FILTER_BILINEAR);
    FreeImage_Unload(picture);
    if (scaled && kind == EJpeg::eGREY) {
        FIBITMAP* grey = FreeImage_ConvertToGreyscale(scaled);
        FreeImage_Unload(scaled);
        scaled = grey;
    }
    if (!scaled)
        return false;
    FIMEMORY* memory = FreeImage_OpenMemory();
    const int flags = JPEG_QUALITYGOOD | (kind == EJpeg::ePROGRESSIVE ? JPEG_PROGRESSIVE : 0);
    BYTE* data = nullptr;
    DWORD size = 0;
    const bool encoded = FreeImage_SaveToMemory(FIF_JPEG, scaled, memory, flags) &&
                         FreeImage_AcquireMemory(memory, &data, &size) && size > 4;
    QByteArray bytes = encoded ? QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)) : QByteArray();
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(scaled);
    if (bytes.isEmpty())
        return false;
    if (kind == EJpeg::eEXIF || kind == EJpeg::eEXIF_ROTATED) {
        // SOI, then the JFIF block (APP0) replaced by the Exif block.
        qsizetype rest = 2;
        if (quint8(bytes[2]) == 0xff && quint8(bytes[3]) == 0xe0)
            rest = 4 + ((quint8(bytes[4]) << 8) | quint8(bytes[5]));
        bytes = bytes.left(2) + ExifSegment(kind == EJpeg::eEXIF ? 1 : 6) + bytes.mid(rest);
    }
    QFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(BatchPictures, JpegsOfOtherWritersAreScannedDecodedAndMade)
{
    const struct {
        const char* name;
        EJpeg kind;
        const char* ending;
    } kinds[] = {{"progressive", EJpeg::ePROGRESSIVE, ".jpg"},
                 {"grey", EJpeg::eGREY, ".jpg"},
                 {"exif", EJpeg::eEXIF, ".JPG"},
                 {"exif rotated", EJpeg::eEXIF_ROTATED, ".jpeg"},
                 {"exif", EJpeg::eEXIF, ".JPEG"},
                 {"progressive", EJpeg::ePROGRESSIVE, ".jif"}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (auto const& k : kinds) {
        const QString name = QStringLiteral("IMG_%1").arg(n) + QLatin1String(k.ending);
        ASSERT_TRUE(WriteJpeg(n % 2 ? "park-ghost" : "venice-aligned", n % 3, k.kind, dir.filePath(name))) << k.name;
        ++n;
    }
    const QStringList listed = HDRBatchWindow::ListFolder(dir.path(), false);
    ASSERT_EQ(listed.size(), 6);
    // "Jpeg" and "alle Bilder" take all six.
    for (unsigned bits : {1u, 63u})
        EXPECT_EQ(HDRBatchWindow::AcceptedFiles(listed, bits, QString()).size(), 6) << bits;
    for (const QString& file : listed) {
        SCOPED_TRACE(file.toStdString());
        HDRBatchLoadThread thread;
        thread.m_strFilePath = file;
        thread.start();
        ASSERT_TRUE(thread.wait(60000));
        VX_TsanAcquire(&thread); // its run() released what it wrote
        EXPECT_TRUE(thread.m_strRefusal.isEmpty()) << thread.m_strRefusal.toStdString();
        ASSERT_TRUE(thread.m_pBitmap);
        CExposureBatch picture;
        EXPECT_TRUE(picture.Load(file, thread.m_pBitmap));
        EXPECT_TRUE(picture.Prepare(thread.m_pBitmap, thread.m_fPreviewLuminance));
        // Automatic grouping keeps pictures of a mean luminance from 0.01 to below 0.95.
        EXPECT_TRUE(HDRBatchWindow::AutoKeepsLuminance(picture.m_fAvgLuminance)) << picture.m_fAvgLuminance;
        EXPECT_EQ(std::max(picture.m_iWidth, picture.m_iHeight), 1000);
        EXPECT_EQ(std::min(picture.m_iWidth, picture.m_iHeight), 500);
        FreeImage_Unload(thread.m_pBitmap);
    }
}
