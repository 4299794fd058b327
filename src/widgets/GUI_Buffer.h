// Picture memory of the tool windows and its files: a heap array that only
// grows, picture buffers on top of it, the collection of buffers that the
// main window writes and reads in parallel, the checkerboard that stands in
// for a missing picture, and the helper layer's exceptions.
#pragma once

#include "ZT_Global.h"
#include "logcategories.h"

#include <QImage>
#include <QMetaType>
#include <QString>
#include <QVarLengthArray>

#include <cstddef>
#include <cstring>
#include <exception>
#include <iostream>
#include <type_traits>
#include <utility>

namespace Helper
{
// ---------------------------------------------------------------- exceptions

class CExceptionIOFailure : public std::exception
{
public:
    const char* what() const noexcept override;
};

// A file that could not be written: the text names it and why, in the user's language.
class CExceptionWriteFailure : public CExceptionIOFailure
{
public:
    explicit CExceptionWriteFailure(QString text) : m_sText(std::move(text)) {}
    const QString& text() const { return m_sText; }

private:
    QString m_sText;
};

class CExceptionInvalidParameter : public std::exception
{
public:
    const char* what() const noexcept override;
};

class CExceptionInvalidImageMetric : public std::exception
{
public:
    const char* what() const noexcept override;
};

// The largest buffer the helper layer allocates: what one buffer file can hold.
constexpr std::size_t kMaxBufferBytes = 2147483647u;

// ---------------------------------------------------------------- buffers

// Heap array that only grows; storage is reused while it is large enough.
template <typename T> class CGrowingBuffer
{
public:
    CGrowingBuffer() = default;
    CGrowingBuffer(CGrowingBuffer const&) = delete;
    CGrowingBuffer& operator=(CGrowingBuffer const&) = delete;
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    static constexpr std::size_t MaxElements() { return kMaxBufferBytes / sizeof(T); }

    // Room for count elements; new storage is zeroed, kept storage keeps its contents.
    // Throws CExceptionInvalidParameter, before anything changes, for more than MaxElements().
    void tCreate(std::size_t count)
    {
        if (m_pData != nullptr && m_Capacity >= count)
            return;
        if (count > MaxElements())
            throw CExceptionInvalidParameter();
        Destroy();
        m_pData = new T[count];
        m_Capacity = count;
        if (count != 0)
            std::memset(m_pData, 0, count * sizeof(T));
        zoInfo(lcWidgets).noquote().nospace() << "CGrowingBuffer::tCreate() -> Size: " << GetBytes();
    }

    virtual void Destroy()
    {
        if (m_pData == nullptr && m_Capacity == 0)
            return;
        zoInfo(lcWidgets).noquote().nospace() << "CGrowingBuffer::Destroy() -> Size: " << GetBytes();
        m_Capacity = 0;
        delete[] m_pData;
        m_pData = nullptr;
    }

    void ClrData()
    {
        if (IsCreated())
            MemFill<T>(m_pData, static_cast<unsigned int>(m_Capacity), T(0));
    }
    T* GetData() const { return IsCreated() ? m_pData : nullptr; }
    bool IsCreated() const { return m_pData != nullptr && m_Capacity != 0; }
    std::size_t GetCapacity() const { return m_Capacity; }
    std::size_t GetBytes() const { return m_Capacity * sizeof(T); }

protected:
    std::size_t m_Capacity = 0;
    T* m_pData = nullptr;
};

// A picture of N interleaved samples of T per pixel, rows one after the other.
template <typename T, unsigned int N> class CImageBuffer : public CGrowingBuffer<T>
{
public:
    struct SNestedPixelData {
        T data[N] = {};
    };
    using SPixel = SNestedPixelData;
    static constexpr unsigned int kChannels = N;

    // Throws CExceptionInvalidParameter for a side below 1 or a picture beyond the
    // buffer limit; the buffer is unchanged then.
    void tCreate(CSize const& size)
    {
        if (size.width() < 1 || size.height() < 1)
            throw CExceptionInvalidParameter();
        const std::size_t pixels = std::size_t(size.width()) * std::size_t(size.height());
        if (pixels > CGrowingBuffer<T>::MaxElements() / N)
            throw CExceptionInvalidParameter();
        CGrowingBuffer<T>::tCreate(pixels * N);
        m_Size = size;
    }

    void Destroy() override
    {
        m_Size = CSize(0, 0);
        CGrowingBuffer<T>::Destroy();
    }

    CSize const& GetSize() const { return m_Size; }

    // Exchanges storage and size with another picture of the same kind; nothing is copied.
    void SwapStorage(CImageBuffer& other)
    {
        std::swap(this->m_pData, other.m_pData);
        std::swap(this->m_Capacity, other.m_Capacity);
        std::swap(m_Size, other.m_Size);
    }

private:
    CSize m_Size = CSize(0, 0);
};

class CRGB48Buffer : public CImageBuffer<unsigned short, 3>
{
public:
    // The standard checkerboard over the whole picture; false when nothing could be drawn.
    bool SetCheckerboard();
};

class CMono16Buffer : public CImageBuffer<unsigned short, 1>
{
};

// Display pictures handed to QImage.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
};

// n squares along the longer side (never below 16 pixels), top-left in base.
bool DrawCheckerboard(QImage& image, int squares, QColor const& base, QColor const& alternate);
// 0xAARRGGBB pixels (alpha ignored) into 16-bit RGB, 255 becoming 65535.
void ConvertRGB888toRGB48(QSize const& size, unsigned short* target, unsigned int const* source);

class CSleep
{
public:
    static void msleep(unsigned long ms);
};

// ---------------------------------------------------------------- buffer files

// Parallel lists of the buffers handed to the main window's file jobs.
class CImageBufferIOBase
{
public:
    CImageBufferIOBase() = default;
    virtual ~CImageBufferIOBase() = default;

    void ClrIOBuffer();
    // Each throws CExceptionIOFailure when the lists are empty or uneven, or a file failed.
    int tSaveIOBuffer();
    int tLoadIOBuffer();

protected:
    void CheckLists() const;

    QVarLengthArray<QString, 256> m_FileNames;
    QVarLengthArray<unsigned char*, 256> m_Buffers;
    QVarLengthArray<int, 256> m_Widths;
    QVarLengthArray<int, 256> m_Heights;
    QVarLengthArray<int, 256> m_PixelSizes;
};

// One line per listed buffer: path, storage address, width, height, pixel size.
void LogIOEntry(QString const& path, void const* data, int w, int h, int pixelSize);

template <typename TBuffer> class CImageBufferIO : public CImageBufferIOBase
{
public:
    struct SIOParam {
        QString filePath;
        TBuffer* buffer = nullptr; // not owned
    };

    // Filled by the owner: one entry per buffer to be written or read.
    QVarLengthArray<SIOParam, 256> m_IOParams;

    // Rebuilds the lists from the entries; a buffer without storage is listed as null
    // and its file skipped. Throws CExceptionIOFailure without entries.
    void tSetUpIOBuffer()
    {
        ClrIOBuffer();
        if (m_IOParams.isEmpty())
            throw CExceptionIOFailure();
        using Sample = std::remove_pointer_t<decltype(std::declval<TBuffer&>().GetData())>;
        constexpr int pixelSize = int(sizeof(Sample) * TBuffer::kChannels);
        for (SIOParam const& entry : m_IOParams) {
            unsigned char* data = entry.buffer ? reinterpret_cast<unsigned char*>(entry.buffer->GetData()) : nullptr;
            const CSize size = entry.buffer ? entry.buffer->GetSize() : CSize(0, 0);
            m_FileNames.append(entry.filePath);
            m_Buffers.append(data);
            m_Widths.append(size.width());
            m_Heights.append(size.height());
            m_PixelSizes.append(pixelSize);
            LogIOEntry(entry.filePath, data, size.width(), size.height(), pixelSize);
        }
    }
};

} // namespace Helper

Q_DECLARE_METATYPE(Helper::CMono16Buffer::SPixel)
