// Pixel buffers of the selective painting editor paired with the record the
// project stores for each, and the container frame both the mask and the
// composite picture containers build on: common size, creation bookkeeping,
// crop and the four whole-picture turns with their per-buffer pixel work,
// and the list of buffer files of a project save or load.
#pragma once

#include "GUI_Buffer.h"
#include "GUI_Functions.h"
#include "SePa_Param.h"
#include "VX_defs.h"
#include "VX_parallel.h"
#include "ZT_Global.h"
#include "alignmentthreads.h"
#include "logcategories.h"

#include <QFile>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>

#include <utility>
#include <vector>

class CSelectivePainter;

// True when the buffer file can fill exactly `bytes` bytes: a raw file of that size, or a
// compressed one whose length word (4 bytes, big-endian) announces that size and that is long
// enough to unpack into it. False too when the drive refused a look or read of it twice;
// `refused` (if given) then receives the system error.
bool SePa_BufferFileFits(QString const& path, std::uint64_t bytes, bool bCompressed, int* refused = nullptr);

// A buffer file of a project that a load left out, and why: the user is told.
struct SSePa_RefusedFile {
    enum EWhy {
        eMISSING,     // nothing there
        eNOT_REGULAR, // a FIFO, device, socket, folder or a link to one of them or to nothing
        eUNREADABLE,  // a regular file that cannot be opened
        eWRONG_SIZE,  // cannot fill the buffer exactly (longer, shorter, a lying length word)
        eDAMAGED,     // fitted, but its data did not read (a broken stream)
    };
    QString path;
    EWhy why = eMISSING;
    qint64 length = -1; // of a regular file
    QSize size;         // the stored resolution the file was to fill
    // The system error of a look or read the drive refused twice (eUNREADABLE): the file is
    // not known to be missing, of another size or damaged.
    int error = 0;
};
// Why the buffer file at `path` cannot fill a buffer of `size`; asked once SePa_BufferFileFits said
// no. `refused`: the system error that the drive refused a look or read of it with, if it did.
SSePa_RefusedFile SePa_RefusedBufferFile(QString const& path, QSize const& size, int refused = 0);

// Largest stored resolution a project may ask for: every mask and picture of the
// editor is made at it, so a forged size must be refused before anything is allocated.
constexpr int iSEPA_MAX_SIDE = VX_MAX_PICTURE_SIDE;
constexpr std::uint64_t uiSEPA_MAX_PIXELS = std::uint64_t(1) << 27;
// The resolution read from a project: width and height when both lie in 1 .. iSEPA_MAX_SIDE and
// their product within uiSEPA_MAX_PIXELS; otherwise 0 x 0, with a line naming `pcCaller`.
QSize SePa_StoredResolution(QVariant const& value, char const* pcCaller);

class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override;
};

class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override;
};

// A picture buffer and its parameter record, which it owns.
template <typename T_IMAGE, typename T_PARAM> class CSePa_Buffer : public T_IMAGE
{
public:
    using ImageType = T_IMAGE;
    using ParamType = T_PARAM;

    CSePa_Buffer(SSePa_ParamBase::EType type, unsigned int index, bool bTransparentDisplay = true)
        : m_bTransparentDisplay(bTransparentDisplay), m_pParam(std::make_unique<T_PARAM>(type, index, true))
    {
    }

    // Memory exists and the picture has a size.
    bool HasData() const
    {
        return this->GetData() != nullptr && this->GetCapacity() != 0 && this->GetSize().width() > 0 &&
               this->GetSize().height() > 0;
    }
    bool HasMemory() const { return this->GetData() != nullptr && this->GetCapacity() != 0; }

    T_PARAM& Param() { return *m_pParam; }
    T_PARAM const& Param() const { return *m_pParam; }

    bool m_bTransparentDisplay; // alpha follows the value when shown in colour
    std::unique_ptr<T_PARAM> m_pParam;
};

using CSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using CSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

namespace SePa_Detail
{
// Runs fn(first, end) over bands of [0, rows) on the thread pool; small jobs stay on this thread.
template <typename F> void ForRowBands(int rows, std::size_t samplesPerRow, F const& fn)
{
    const int threads = std::max(1, QThread::idealThreadCount());
    if (rows < 2 || threads == 1 || std::size_t(rows) * samplesPerRow < (std::size_t(1) << 18)) {
        fn(0, rows);
        return;
    }
    // The engine's task pool: its hand-overs are visible to the thread sanitizer.
    const int bandCount = std::min(rows, threads * 4);
    VX_RunParallel(bandCount, [&fn, rows, bandCount](int b) {
        fn(int(std::int64_t(rows) * b / bandCount), int(std::int64_t(rows) * (b + 1) / bandCount));
    });
}

// Turns by 90 degrees: dst is h x w. Right: src(x, y) -> dst(h - 1 - y, x); left: src(x, y) -> dst(y, w - 1 - x).
// Square tiles keep both reads and writes within the cache.
template <unsigned int C> void Rotate(unsigned short const* src, unsigned short* dst, int w, int h, bool bRight)
{
    constexpr int kTile = 64;
    const int dw = h; // destination width
    const int dh = w; // destination height
    ForRowBands((dh + kTile - 1) / kTile, std::size_t(dw) * C * kTile, [&](int firstTile, int endTile) {
        for (int ty = firstTile * kTile; ty < std::min(endTile * kTile, dh); ty += kTile) {
            const int yEnd = std::min(ty + kTile, dh);
            for (int tx = 0; tx < dw; tx += kTile) {
                const int xEnd = std::min(tx + kTile, dw);
                for (int Y = ty; Y < yEnd; ++Y) {
                    unsigned short* out = dst + (std::size_t(Y) * std::size_t(dw) + std::size_t(tx)) * C;
                    for (int X = tx; X < xEnd; ++X, out += C) {
                        // Right: dst(X, Y) = src(Y, h - 1 - X); left: dst(X, Y) = src(w - 1 - Y, X).
                        const std::size_t sx = bRight ? std::size_t(Y) : std::size_t(w - 1 - Y);
                        const std::size_t sy = bRight ? std::size_t(h - 1 - X) : std::size_t(X);
                        unsigned short const* in = src + (sy * std::size_t(w) + sx) * C;
                        for (unsigned int c = 0; c < C; ++c)
                            out[c] = in[c];
                    }
                }
            }
        }
    });
}

template <unsigned int C> void Mirror(unsigned short const* src, unsigned short* dst, int w, int h)
{
    ForRowBands(h, std::size_t(w) * C, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            unsigned short const* in = src + std::size_t(y) * std::size_t(w) * C;
            unsigned short* out = dst + std::size_t(y) * std::size_t(w) * C;
            for (int x = 0; x < w; ++x)
                for (unsigned int c = 0; c < C; ++c)
                    out[std::size_t(x) * C + c] = in[std::size_t(w - 1 - x) * C + c];
        }
    });
}

// Copies rows: dst row y = src row rowOf(y), starting at column left, width w.
template <unsigned int C, typename RowOf>
void CopyRows(unsigned short const* src, int srcW, unsigned short* dst, int w, int h, int left, RowOf rowOf)
{
    ForRowBands(h, std::size_t(w) * C, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            std::memcpy(dst + std::size_t(y) * std::size_t(w) * C,
                        src + (std::size_t(rowOf(y)) * std::size_t(srcW) + std::size_t(left)) * C,
                        std::size_t(w) * C * sizeof(unsigned short));
    });
}
} // namespace SePa_Detail

template <typename T_BUFFER> class CSePa_BufferContainer
{
public:
    enum ETask : int {
        eTASK_CROP = 0,
        eTASK_MIRROR = 1,      // columns reversed
        eTASK_FLIP = 2,        // rows reversed
        eTASK_ROTATE_LEFT = 3, // counter-clockwise
        eTASK_ROTATE_RIGHT = 4 // clockwise
    };

    // Which buffers an operation touches: one index, or -1 for all.
    struct SSePa_BufferDesc {
        int iIndex;
        SSePa_BufferDesc(int index = -1) : iIndex(index) {}
    };

    explicit CSePa_BufferContainer(CSelectivePainter* pSelectivePainter)
        : m_pSelectivePainter(pSelectivePainter), m_bCreated(false), m_Size(0, 0),
          m_TempBuffer(SSePa_ParamBase::eNONE, SSePa_ParamBase::uiNO_INDEX), m_uiBufferCount(0), m_uiBufferBytes(0)
    {
    }
    virtual ~CSePa_BufferContainer() = default;
    CSePa_BufferContainer(CSePa_BufferContainer const&) = delete;
    CSePa_BufferContainer& operator=(CSePa_BufferContainer const&) = delete;

    bool IsCreated() const { return m_bCreated; }
    Helper::CSize const& GetSize() const { return m_Size; }
    // The buffer files the last load left out.
    QList<SSePa_RefusedFile> const& RefusedFiles() const { return m_Refused; }

    void SetCreated(Helper::CSize const& size)
    {
        m_bCreated = true;
        m_Size = size;
        if (m_uiBufferCount != 0)
            zoInfo(lcPainting).noquote().nospace()
                << "CSePa_BufferContainer::SetCreated() -> " << m_uiBufferCount << " Buffer created (" << size.width()
                << "/" << size.height() << " = "
                << qPrintable(GUI::CreateMemorySizeString(static_cast<unsigned long>(m_uiBufferBytes))) << ").";
    }

    bool IsBufferValid(T_BUFFER const& buffer, Helper::CSize const& size) const
    {
        const bool bValid = buffer.GetSize().width() == size.width() && buffer.GetSize().height() == size.height();
        zoWarning(lcPainting).noquote().nospace()
            << "CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( " << buffer.GetSize().width()
            << " / " << buffer.GetSize().height() << " ) - Requested size: ( " << size.width() << " / " << size.height()
            << " ) -> " << (bValid ? "Valid" : "Invalid");
        return bValid;
    }

    // The pixel work of one task on one buffer; temp already has the result size.
    void tPerformTask(ETask task, Helper::CRect const& rect, T_BUFFER& temp, T_BUFFER& buffer)
    {
        bool bDone = false;
        if (buffer.m_pParam->bOccupied) {
            zoInfo(lcPainting).noquote().nospace()
                << "CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task.";
            bDone = Compute(task, rect, temp, buffer);
        }
        if (!buffer.HasMemory())
            return;
        const Helper::CSize size = temp.GetSize();
        if (size.width() < 1 || size.height() < 1)
            throw Helper::CExceptionInvalidParameter();
        const std::size_t elements = std::size_t(size.width()) * std::size_t(size.height()) * kChannels;
        if (bDone && buffer.GetCapacity() == elements && temp.GetCapacity() == elements) {
            // Same amount of memory on both sides: the result changes places instead of being copied.
            buffer.SwapStorage(temp);
            temp.tCreate(size);
            return;
        }
        if (buffer.GetCapacity() == elements) {
            buffer.tCreate(size); // keeps the memory, takes the new size
            if (!bDone)
                buffer.ClrData();
        } else {
            buffer.Destroy();
            buffer.tCreate(size);
        }
        if (bDone)
            std::memcpy(buffer.GetData(), temp.GetData(), elements * sizeof(Sample));
    }

    // Keeps columns left .. right - 1 and rows top .. bottom - 1 of every buffer.
    void tCrop(SSePa_BufferDesc const& desc, Helper::CRect const& rect)
    {
        if (!m_bCreated)
            return;
        // Edge differences in 64 bits: far-apart edges must not wrap into a small size.
        const std::int64_t width = std::int64_t(rect.right()) - rect.left();
        const std::int64_t height = std::int64_t(rect.bottom()) - rect.top();
        if (width < 1 || height < 1 || width > INT_MAX || height > INT_MAX)
            throw Helper::CExceptionInvalidParameter();
        const Helper::CRect inclusive(QPoint(rect.left(), rect.top()), QPoint(rect.right() - 1, rect.bottom() - 1));
        if (!inclusive.IsGreater(Helper::CSize(0, 0)))
            throw Helper::CExceptionInvalidParameter();
        zoInfo(lcPainting).noquote().nospace()
            << "CSePa_BufferContainer::Crop() -> TL = " << inclusive.left() << "/" << inclusive.top()
            << "   BR = " << inclusive.right() << "/" << inclusive.bottom();
        const Helper::CSize size{int(width), int(height)};
        STempScope scope(m_TempBuffer, size);
        tPerformCrop(desc, inclusive, m_TempBuffer);
        scope.Release();
        m_Size = size;
    }

    void tRotateRight(SSePa_BufferDesc const& desc) { WholePicture(eTASK_ROTATE_RIGHT, desc); }
    void tRotateLeft(SSePa_BufferDesc const& desc) { WholePicture(eTASK_ROTATE_LEFT, desc); }
    void tFlip(SSePa_BufferDesc const& desc) { WholePicture(eTASK_FLIP, desc); }
    void tMirror(SSePa_BufferDesc const& desc) { WholePicture(eTASK_MIRROR, desc); }

protected:
    using Sample = std::remove_pointer_t<decltype(std::declval<T_BUFFER&>().GetData())>;
    static constexpr unsigned int kChannels = T_BUFFER::kChannels;

    // Nothing created: flag, size and counters back to their start.
    void ResetCreated()
    {
        m_bCreated = false;
        m_Size = Helper::CSize(0, 0);
        m_uiBufferCount = 0;
        m_uiBufferBytes = 0;
    }
    void CountCreated(T_BUFFER const& buffer)
    {
        ++m_uiBufferCount;
        m_uiBufferBytes += buffer.GetBytes();
    }
    // Frees a buffer's pixels and resets its record (also the record of an entry a load made no buffer
    // for); counts what was freed.
    static void FreeBuffer(T_BUFFER& buffer, std::uint64_t& count, std::uint64_t& bytes)
    {
        if (buffer.HasMemory()) {
            ++count;
            bytes += buffer.GetBytes();
            buffer.Destroy();
        }
        buffer.m_pParam->Reset();
    }
    static void CommitDestroy(std::uint64_t count, std::uint64_t bytes)
    {
        if (count != 0)
            zoInfo(lcPainting).noquote().nospace()
                << "CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> " << count << " Buffer destroyed ("
                << qPrintable(GUI::CreateMemorySizeString(static_cast<unsigned long>(bytes))) << ").";
    }
    // The file list of a save or load starts empty.
    void ClrFileList() const
    {
        m_IO.m_IOParams.clear();
        m_IO.ClrIOBuffer();
    }
    // Writes the listed buffer files, if any. Throws Helper::CExceptionIOFailure when a transfer fails.
    void tSaveListedFiles() const
    {
        if (m_IO.m_IOParams.isEmpty())
            return;
        m_IO.tSetUpIOBuffer();
        m_IO.tSaveIOBuffer();
    }

    // A load starts with no file left out.
    void ClrRefusedFiles() { m_Refused.clear(); }

    // A load makes buffers only for what it reads: an occupied entry whose file can fill a buffer of
    // `size` gets the buffer and is listed; one without such a file stays without memory and is no
    // longer occupied (its file kept in RefusedFiles()); an unoccupied one gets no buffer. A record
    // that states a large picture thus takes memory only as far as the project holds data for it.
    void tListForLoad(T_BUFFER& buffer, QString const& filePath, Helper::CSize const& size, bool bCompressed)
    {
        if (!buffer.m_pParam->bOccupied)
            return;
        int refused = 0;
        if (!SePa_BufferFileFits(filePath, Bytes(size), bCompressed, &refused)) {
            Refuse(buffer, SePa_RefusedBufferFile(filePath, size, refused));
            return;
        }
        buffer.tCreate(size);
        CountCreated(buffer);
        m_IO.m_IOParams.append({filePath, &buffer});
    }

    // Reads the listed buffer files. A file that no longer fits its buffer, or whose data does not
    // read, is left out: that buffer is emptied (zeroed, or as `empty` makes it) and unoccupied, its
    // file kept in RefusedFiles(); the others load. Throws Helper::CExceptionIOFailure when memory
    // for a transfer cannot be had.
    void tLoadListedFiles(char const* pcCaller, bool bCompressed)
    {
        tLoadListedFiles(pcCaller, bCompressed, [](T_BUFFER& buffer) { buffer.ClrData(); });
    }
    template <typename F> void tLoadListedFiles(char const* pcCaller, bool bCompressed, F const& empty)
    {
        QVarLengthArray<typename Helper::CImageBufferIO<T_BUFFER>::SIOParam, 256> readable;
        for (auto const& entry : m_IO.m_IOParams) {
            T_BUFFER& buffer = *entry.buffer;
            // The file may have been replaced since it was listed.
            int refused = 0;
            if (buffer.HasData() &&
                SePa_BufferFileFits(entry.filePath, Bytes(buffer.GetSize()), bCompressed, &refused)) {
                readable.append(entry);
                continue;
            }
            empty(buffer);
            Refuse(buffer, SePa_RefusedBufferFile(entry.filePath, buffer.GetSize(), refused));
        }
        m_IO.m_IOParams = readable;
        if (!m_IO.m_IOParams.isEmpty()) {
            m_IO.tSetUpIOBuffer();
            try {
                m_IO.tLoadIOBuffer();
            } catch (Helper::CExceptionIOFailure const&) {
                tLoadOneByOne(empty);
            }
        }
        LogRefused(pcCaller);
    }

    virtual void tPerformCrop(SSePa_BufferDesc const& desc, Helper::CRect const& rect, T_BUFFER& temp) = 0;
    virtual void tPerformMirror(SSePa_BufferDesc const& desc, T_BUFFER& temp) = 0;
    virtual void tPerformFlip(SSePa_BufferDesc const& desc, T_BUFFER& temp) = 0;
    virtual void tPerformRotateLeft(SSePa_BufferDesc const& desc, T_BUFFER& temp) = 0;
    virtual void tPerformRotateRight(SSePa_BufferDesc const& desc, T_BUFFER& temp) = 0;

    CSelectivePainter* m_pSelectivePainter; // not owned
    bool m_bCreated;
    Helper::CSize m_Size;
    T_BUFFER m_TempBuffer;
    mutable Helper::CImageBufferIO<T_BUFFER> m_IO; // filled anew by every save and load
    std::uint64_t m_uiBufferCount;
    std::uint64_t m_uiBufferBytes;
    QList<SSePa_RefusedFile> m_Refused; // by the last load

private:
    static std::uint64_t Bytes(Helper::CSize const& size)
    {
        return std::uint64_t(std::max(size.width(), 0)) * std::uint64_t(std::max(size.height(), 0)) * kChannels *
               sizeof(Sample);
    }
    void Refuse(T_BUFFER& buffer, SSePa_RefusedFile const& refused)
    {
        buffer.m_pParam->bOccupied = false;
        m_Refused.append(refused);
    }
    void LogRefused(char const* pcCaller) const
    {
        QStringList files;
        for (SSePa_RefusedFile const& refused : m_Refused)
            files << refused.path;
        if (!files.isEmpty())
            zoWarning(lcPainting).noquote().nospace()
                << pcCaller << " -> Buffer files missing, of another size or damaged, left empty: "
                << qPrintable(files.join(QStringLiteral(", ")));
    }
    // One of the listed files did not read, and the transfer does not tell which: each is read again
    // on its own, so that only those whose data is broken are left out. A buffer the reader could not
    // get memory for fails the load, as that is no fault of the file.
    template <typename F> void tLoadOneByOne(F const& empty)
    {
        const auto read = VX_GetAlignmentJobHooks().loadDataBuffer;
        if (read == nullptr)
            throw Helper::CExceptionIOFailure();
        for (auto const& entry : m_IO.m_IOParams) {
            T_BUFFER& buffer = *entry.buffer;
            int unread = 0;
            const int result = read(reinterpret_cast<char*>(buffer.GetData()), size_t(Bytes(buffer.GetSize())),
                                    entry.filePath, &unread);
            if (result == 0)
                continue;
            if (result == VX_OUTOFMEMORY)
                throw Helper::CExceptionIOFailure();
            SSePa_RefusedFile refused = SePa_RefusedBufferFile(entry.filePath, buffer.GetSize(), unread);
            // A file that still looks as if it fits holds data that does not read.
            if (unread == 0 && (result == VX_BADFILE || refused.why == SSePa_RefusedFile::eWRONG_SIZE))
                refused.why = SSePa_RefusedFile::eDAMAGED;
            empty(buffer);
            Refuse(buffer, refused);
        }
    }
    // Scratch buffer at the result size for one operation; its pixels go when the operation ends, also by an exception.
    class STempScope
    {
    public:
        STempScope(T_BUFFER& temp, Helper::CSize const& size) : m_Temp(temp)
        {
            m_Temp.tCreate(size);
            m_Temp.m_pParam->Reset();
        }
        ~STempScope() { Release(); }
        void Release()
        {
            m_Temp.Destroy();
            m_Temp.m_pParam->Reset();
        }

    private:
        T_BUFFER& m_Temp;
    };

    void WholePicture(ETask task, SSePa_BufferDesc const& desc)
    {
        if (!m_bCreated)
            return;
        if (m_Size.width() < 1 || m_Size.height() < 1)
            throw Helper::CExceptionInvalidParameter();
        const bool bTurn = task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT;
        const Helper::CSize result = bTurn ? Helper::CSize(m_Size.height(), m_Size.width()) : m_Size;
        STempScope scope(m_TempBuffer, result);
        switch (task) {
        case eTASK_ROTATE_RIGHT:
            tPerformRotateRight(desc, m_TempBuffer);
            break;
        case eTASK_ROTATE_LEFT:
            tPerformRotateLeft(desc, m_TempBuffer);
            break;
        case eTASK_FLIP:
            tPerformFlip(desc, m_TempBuffer);
            break;
        default:
            tPerformMirror(desc, m_TempBuffer);
            break;
        }
        scope.Release();
        if (bTurn)
            m_Size = result;
    }

    // The result of the task in temp; false when the sizes do not fit or the buffer holds nothing.
    static bool Compute(ETask task, Helper::CRect const& rect, T_BUFFER& temp, T_BUFFER const& buffer)
    {
        if (!buffer.HasData() || !temp.HasData())
            return false;
        const int w = buffer.GetSize().width();
        const int h = buffer.GetSize().height();
        const int tw = temp.GetSize().width();
        const int th = temp.GetSize().height();
        Sample const* src = buffer.GetData();
        Sample* dst = temp.GetData();
        switch (task) {
        case eTASK_CROP: {
            // The rectangle must lie inside the buffer on every side, not only towards right and bottom.
            if (tw != rect.width() || th != rect.height() || rect.left() < 0 || rect.top() < 0 ||
                h - rect.top() < rect.height() || w - rect.left() < rect.width())
                return false;
            const int top = rect.top();
            SePa_Detail::CopyRows<kChannels>(src, w, dst, tw, th, rect.left(), [top](int y) { return top + y; });
            return true;
        }
        case eTASK_MIRROR:
            if (tw != w || th != h)
                return false;
            SePa_Detail::Mirror<kChannels>(src, dst, w, h);
            return true;
        case eTASK_FLIP:
            if (tw != w || th != h)
                return false;
            SePa_Detail::CopyRows<kChannels>(src, w, dst, w, h, 0, [h](int y) { return h - 1 - y; });
            return true;
        case eTASK_ROTATE_LEFT:
        case eTASK_ROTATE_RIGHT:
            if (tw != h || th != w)
                return false;
            SePa_Detail::Rotate<kChannels>(src, dst, w, h, task == eTASK_ROTATE_RIGHT);
            return true;
        default:
            return false;
        }
    }
};
