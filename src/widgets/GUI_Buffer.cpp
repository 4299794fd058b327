/*
 * Fills picture buffers with a checkerboard and passes lists of buffers to the main window's file
 * jobs. The checkerboard is painted into a temporary 32-bit QImage and then widened into the
 * 16-bit buffer, which must already have its storage. For files, the parallel lists are filled
 * first, checked for equal length and handed over as plain arrays; a non-zero result from the main
 * window becomes an exception.
 */
#include "GUI_Buffer.h"
#include "logcategories.h"

#include "hdrmainwindow.h"

#include <QPainter>
#include <QThread>

#include <algorithm>

namespace
{
// Painted mask pixels travel in queued signals under this name.
[[maybe_unused]] const int s_iMono16PixelMetaType =
    qRegisterMetaType<Helper::CMono16Buffer::SPixel>("Helper::CMono16Buffer::SPixel");
} // namespace

namespace Helper
{
const char* CExceptionIOFailure::what() const noexcept { return "Failure during IO process detected"; }

const char* CExceptionInvalidParameter::what() const noexcept { return "Invalid parameter detected"; }

const char* CExceptionInvalidImageMetric::what() const noexcept { return "Invalid image metric detected"; }

// ---------------------------------------------------------------- pictures

bool DrawCheckerboard(QImage& image, int squares, QColor const& base, QColor const& alternate)
{
    if (image.isNull() || squares < 1 || !base.isValid() || !alternate.isValid())
        return false;
    QPainter painter(&image);
    if (!painter.isActive())
        return false;
    // Source mode makes a translucent colour replace the pixels below instead of mixing with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), base);
    const int w = image.width();
    const int h = image.height();
    // The longer side sets the square: 1920 x 1080 with 24 squares gives 80 pixels. 320 x 200
    // would give about 13.3, so the minimum of 16 applies and 20 columns already fill the width.
    const float side = std::max(float(std::max(w, h)) / float(squares), 16.0f);
    // Rows and columns beyond the picture draw nothing, so the loops stop there.
    for (int r = 0; r < squares && float(r) * side < float(h); ++r) {
        for (int c = 0; c < squares && float(c) * side < float(w); ++c) {
            if (((r + c) & 1) == 0)
                continue;
            const float x = float(c) * side;
            const float y = float(r) * side;
            // The last column and row are one pixel larger, which covers what rounding of a
            // fractional side might leave open at the far edge.
            const float sw = side + (c == squares - 1 ? 1.0f : 0.0f);
            const float sh = side + (r == squares - 1 ? 1.0f : 0.0f);
            painter.fillRect(QRectF(x, y, sw, sh), alternate);
        }
    }
    return true;
}

// Multiplying by 257 repeats the byte in both halves of the 16-bit sample, so 0 stays 0, 88
// becomes 22616 and 255 becomes 65535. The target needs room for three samples per pixel; only
// null pointers and empty sizes are caught here.
void ConvertRGB888toRGB48(QSize const& size, unsigned short* target, unsigned int const* source)
{
    if (!target || !source || size.width() <= 0 || size.height() <= 0)
        return;
    const std::size_t pixels = std::size_t(size.width()) * std::size_t(size.height());
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned int p = source[i];
        target[3 * i + 0] = static_cast<unsigned short>(((p >> 16) & 255u) * 257u);
        target[3 * i + 1] = static_cast<unsigned short>(((p >> 8) & 255u) * 257u);
        target[3 * i + 2] = static_cast<unsigned short>((p & 255u) * 257u);
    }
}

bool CRGB48Buffer::SetCheckerboard()
{
    zoInfo(lcWidgets).noquote().nospace() << "CRGB48Buffer::SetCheckerboard()";
    if (!IsCreated())
        return false;
    QImage image(GetSize(), QImage::Format_RGB32);
    // If QImage could not get its memory it is null, the drawing returns false and the buffer
    // keeps its old contents.
    if (!DrawCheckerboard(image, 24, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8)))
        return false;
    // 32-bit rows are never padded, so the picture's pixels follow one another.
    ConvertRGB888toRGB48(GetSize(), GetData(), reinterpret_cast<unsigned int const*>(image.constBits()));
    return true;
}

// Blocks the calling thread; on the GUI thread no events are handled meanwhile.
void CSleep::msleep(unsigned long ms) { QThread::msleep(ms); }

// ---------------------------------------------------------------- buffer files

void LogIOEntry(QString const& path, void const* data, int w, int h, int pixelSize)
{
    const QString line = QStringLiteral("%1  0x%2   %3   %4   %5")
                             .arg(path)
                             .arg(reinterpret_cast<quintptr>(data), 0, 16)
                             .arg(w)
                             .arg(h)
                             .arg(pixelSize);
    zoInfo(lcWidgets).noquote().nospace() << line.toLocal8Bit().constData();
}

// Empties all five lists together, since entry i of each describes the same buffer.
void CImageBufferIOBase::ClrIOBuffer()
{
    m_FileNames.clear();
    m_Buffers.clear();
    m_Widths.clear();
    m_Heights.clear();
    m_PixelSizes.clear();
}

// The file jobs get a single count for all five arrays, so a shorter list would be read past its
// end.
void CImageBufferIOBase::CheckLists() const
{
    const qsizetype n = m_FileNames.size();
    if (n < 1 || m_Buffers.size() != n || m_Widths.size() != n || m_Heights.size() != n || m_PixelSizes.size() != n)
        throw CExceptionIOFailure();
}

int CImageBufferIOBase::tSaveIOBuffer()
{
    CheckLists();
    QString failed;
    // The main window fills in the failure text, which travels in the exception.
    // CExceptionWriteFailure derives from CExceptionIOFailure, so a handler that wants the text
    // must come before one for the base class.
    if (HDRMainWindow::MT_SaveDataBuffer(int(m_FileNames.size()), m_FileNames.data(), m_Buffers.data(), m_Widths.data(),
                                         m_Heights.data(), m_PixelSizes.data(), &failed) != 0)
        throw CExceptionWriteFailure(failed);
    return 0;
}

int CImageBufferIOBase::tLoadIOBuffer()
{
    CheckLists();
    // Loading writes into the listed storage, so the buffers must have their final size before the
    // lists are built. A failure here carries no text.
    if (HDRMainWindow::MT_LoadDataBuffer(int(m_FileNames.size()), m_FileNames.data(), m_Buffers.data(), m_Widths.data(),
                                         m_Heights.data(), m_PixelSizes.data()) != 0)
        throw CExceptionIOFailure();
    return 0;
}
} // namespace Helper
