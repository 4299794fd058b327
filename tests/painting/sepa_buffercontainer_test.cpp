// The container frame: per-buffer crop, mirror, flip and turns, the fate of
// unoccupied buffers, the size bookkeeping, and the buffer-file list.
#include "../widgets/capturelog.h"
#include "SePa_BufferContainer.h"
#include "sepa_compression.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using Helper::CRect;
using Helper::CSize;

// A container of n buffers that works on all of them, or on one when the description names it.
template <typename T_BUFFER> class CTestContainer : public CSePa_BufferContainer<T_BUFFER>
{
public:
    using Base = CSePa_BufferContainer<T_BUFFER>;
    using Desc = typename Base::SSePa_BufferDesc;

    // Only builds the buffer objects, numbered 0 to count - 1. They hold no pixels and the
    // container does not count as created until Create() runs, which lets a test look at the state
    // before creation.
    CTestContainer(int count, SSePa_ParamBase::EType type) : Base(nullptr)
    {
        for (int i = 0; i < count; ++i)
            m_Buffers.push_back(std::make_unique<T_BUFFER>(type, unsigned(i)));
    }
    // Plays the part of a derived container's own creation. Count and bytes are added up before
    // SetCreated(), because the log line written there reports the number of buffers; with the
    // order reversed it would report none. The counters are added to rather than set, so call it
    // once per container.
    void Create(CSize const& size)
    {
        for (auto& b : m_Buffers) {
            b->tCreate(size);
            ++this->m_uiBufferCount;
            this->m_uiBufferBytes += b->GetBytes();
        }
        this->SetCreated(size);
    }
    T_BUFFER& At(int i) { return *m_Buffers[size_t(i)]; }
    Helper::CImageBufferIO<T_BUFFER>& IO() { return this->m_IO; }
    T_BUFFER const& Temp() const { return this->m_TempBuffer; }

private:
    // Runs one task over the selected buffers. A negative index selects all of them and is tested
    // before the cast to size_t, which would turn -1 into a huge number. An index past the end
    // matches nothing, so nothing is done. The same scratch buffer is handed to each selected
    // buffer in turn.
    void Each(typename Base::ETask task, Desc const& desc, CRect const& rect, T_BUFFER& temp)
    {
        for (size_t i = 0; i < m_Buffers.size(); ++i)
            if (desc.iIndex < 0 || size_t(desc.iIndex) == i)
                this->tPerformTask(task, rect, temp, *m_Buffers[i]);
    }
    void tPerformCrop(Desc const& d, CRect const& r, T_BUFFER& t) override { Each(Base::eTASK_CROP, d, r, t); }
    void tPerformMirror(Desc const& d, T_BUFFER& t) override { Each(Base::eTASK_MIRROR, d, Whole(), t); }
    void tPerformFlip(Desc const& d, T_BUFFER& t) override { Each(Base::eTASK_FLIP, d, Whole(), t); }
    void tPerformRotateLeft(Desc const& d, T_BUFFER& t) override { Each(Base::eTASK_ROTATE_LEFT, d, Whole(), t); }
    void tPerformRotateRight(Desc const& d, T_BUFFER& t) override { Each(Base::eTASK_ROTATE_RIGHT, d, Whole(), t); }
    // Mirror, flip and the turns have no rectangle of their own, yet tPerformTask() takes one, so
    // they pass this filler whose bottom-right corner lies before its top-left.
    static CRect Whole() { return CRect(QPoint(0, 0), QPoint(-1, -1)); }

    // Owns the buffers. Each has its own allocation, so references from At() and the raw pointers
    // put into the IO list hold as long as the container lives.
    std::vector<std::unique_ptr<T_BUFFER>> m_Buffers;
};

using MaskContainer = CTestContainer<CSePa_MaskBuffer>;
using ImageContainer = CTestContainer<CSePa_ImageBuffer>;

// Distinct values (up to 65535 samples): pixel (x, y) channel c = 1 + (y * w + x) * C + c.
template <typename T_BUFFER> void Fill(T_BUFFER& b)
{
    // The buffer needs its memory before this is called. Numbering starts at 1 so that a filled
    // buffer can be told from a cleared one: in a 5 x 3 picture the samples run from 1 to 45. The
    // 1031 x 617 picture has 1908381 samples, so there the cast to 16 bits wraps and values repeat
    // every 65536 samples.
    const int w = b.GetSize().width(), h = b.GetSize().height();
    constexpr unsigned int C = T_BUFFER::kChannels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (unsigned int c = 0; c < C; ++c)
                b.GetData()[(size_t(y) * size_t(w) + size_t(x)) * C + c] =
                    static_cast<unsigned short>(1 + (y * w + x) * int(C) + int(c));
}

// Reads with the buffer's present width, so it stays right after a turn has exchanged the sides.
// Coordinates are not checked; callers assert the size first where it may have changed.
template <typename T_BUFFER> unsigned short At(T_BUFFER const& b, int x, int y, unsigned int c = 0)
{
    return b.GetData()[(size_t(y) * size_t(b.GetSize().width()) + size_t(x)) * T_BUFFER::kChannels + c];
}

template <typename T_BUFFER> bool AllZero(T_BUFFER const& b)
{
    // A buffer of size 0 x 0 gives n = 0 and counts as all zero without its data being read, so
    // the tests check the size as well.
    const size_t n = size_t(b.GetSize().width()) * size_t(b.GetSize().height()) * T_BUFFER::kChannels;
    for (size_t i = 0; i < n; ++i)
        if (b.GetData()[i] != 0)
            return false;
    return true;
}

// Source pixel of result pixel (x, y) for a w x h source; turned: width and height exchanged.
struct TaskCase {
    const char* name;
    std::function<void(CSePa_BufferContainer<CSePa_ImageBuffer>&)> run; // empty: crop
    bool turned;
    // Going from result to source makes the check visit each result pixel once. For a turn, x runs
    // below h and y below w.
    std::function<QPoint(int x, int y, int w, int h)> source;
};

// Every task runs on a container of two buffers of which only the first is occupied, so one call
// shows both outcomes: pixels moved in one, an empty buffer of the new size in the other.
TEST(SePaBufferContainer, EachTaskMapsEveryPixel)
{
    using B = CSePa_BufferContainer<CSePa_ImageBuffer>;
    // The first four run through the base class, with -1 standing for all buffers. On the 5 x 3
    // picture, mirror takes result (0, 0) from source (4, 0) and flip takes it from (0, 2).
    const TaskCase cases[] = {
        {"mirror", [](B& c) { c.tMirror(-1); }, false, [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
        {"flip", [](B& c) { c.tFlip(-1); }, false, [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
        // Left: source (x, y) lands on (y, w - 1 - x), so result (X, Y) comes from (w - 1 - Y, X).
        {"rotate left", [](B& c) { c.tRotateLeft(-1); }, true,
         [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); }},
        // Right: source (x, y) lands on (h - 1 - y, x), so result (X, Y) comes from (Y, h - 1 - X).
        {"rotate right", [](B& c) { c.tRotateRight(-1); }, true,
         [](int x, int y, int, int h) { return QPoint(y, h - 1 - x); }},
        {"crop", nullptr, false, [](int x, int y, int, int) { return QPoint(x + 1, y + 1); }},
    };
    // The small picture of distinct values, and one large enough to be spread over the thread pool.
    for (const CSize size : {CSize(5, 3), CSize(1031, 617)}) {
        const int w = size.width(), h = size.height();
        for (const TaskCase& c : cases) {
            // A new container for each case keeps the operations from building on one another.
            ImageContainer container(2, SSePa_ParamBase::eIMAGE_COMPOSITE);
            container.Create(size);
            container.At(0).m_pParam->bOccupied = true;
            Fill(container.At(0));
            // The operation replaces the pixels of the container's buffer, so an equal picture is
            // kept aside to compare with.
            CSePa_ImageBuffer reference(SSePa_ParamBase::eNONE, 0);
            reference.tCreate(size);
            Fill(reference);
            CSize result = size;
            if (c.run) {
                c.run(container);
                if (c.turned)
                    result = CSize(h, w);
            } else {
                // Right and bottom are exclusive: for 5 x 3 the edges 1 to 4 and 1 to 2 keep
                // columns 1 to 3 of row 1, a 3 x 1 result.
                container.tCrop(-1, CRect(QPoint(1, 1), QPoint(w - 1, h - 1))); // one pixel off every side
                result = CSize(w - 2, h - 2);
            }
            EXPECT_EQ(container.GetSize(), result) << c.name;
            CSePa_ImageBuffer const& out = container.At(0);
            ASSERT_EQ(out.GetSize(), result) << c.name;
            // The flag ends both loops at the first wrong pixel. The expectation sits inside the
            // inner loop so that its message can name that pixel, and a broken task gives one
            // failure instead of hundreds of thousands.
            bool same = true;
            for (int y = 0; y < result.height() && same; ++y)
                for (int x = 0; x < result.width() && same; ++x) {
                    const QPoint s = c.source(x, y, w, h);
                    for (unsigned int ch = 0; ch < 3; ++ch)
                        same = same && At(out, x, y, ch) == At(reference, s.x(), s.y(), ch);
                    EXPECT_TRUE(same) << c.name << " " << w << "x" << h << " at " << x << "," << y;
                }
            EXPECT_TRUE(out.m_pParam->bOccupied) << c.name;
            // The unoccupied buffer beside it comes out empty at the new size.
            EXPECT_EQ(container.At(1).GetSize(), result) << c.name;
            EXPECT_TRUE(AllZero(container.At(1))) << c.name;
            // The scratch buffer holds no pixels between operations.
            EXPECT_EQ(container.Temp().GetData(), nullptr) << c.name;
            // The scratch buffer's record must be neutral again too, so that no type or index of a
            // processed buffer is left in it.
            EXPECT_EQ(container.Temp().m_pParam->eType, SSePa_ParamBase::eNONE);
            EXPECT_EQ(container.Temp().m_pParam->uiIndex, SSePa_ParamBase::uiNO_INDEX);
        }
    }
    // Two literal corners: a right turn brings the bottom-left pixel to the top-left.
    ImageContainer turned(1, SSePa_ParamBase::eIMAGE_COMPOSITE);
    turned.Create(CSize(5, 3));
    turned.At(0).m_pParam->bOccupied = true;
    Fill(turned.At(0));
    turned.tRotateRight(-1);
    // Bottom-left is source (0, 2), pixel number 2 * 5 + 0 = 10, and its first channel holds 1 +
    // 10 * 3 = 31.
    EXPECT_EQ(At(turned.At(0), 0, 0), 1 + 10 * 3);
    // The result is 3 wide, so x = 2 is its top-right corner, where source (0, 0) with the value 1
    // arrives.
    EXPECT_EQ(At(turned.At(0), 2, 0), 1);
}

TEST(SePaBufferContainer, TurnsCombineAndRestore)
{
    // 300 x 200 is not square, so a turn that forgot to exchange the sides would show. With one
    // channel it has 60000 samples, which fit 16 bits without repeating, so a match identifies its
    // source pixel.
    MaskContainer c(3, SSePa_ParamBase::eMASK_STANDARD);
    c.Create(CSize(300, 200));
    c.At(0).m_pParam->bOccupied = true;
    Fill(c.At(0));
    CSePa_MaskBuffer original(SSePa_ParamBase::eNONE, 0);
    original.tCreate(CSize(300, 200));
    Fill(original);

    c.tRotateRight(-1);
    EXPECT_EQ(c.GetSize(), CSize(200, 300));
    c.tRotateRight(-1);
    EXPECT_EQ(c.GetSize(), CSize(300, 200));
    ASSERT_EQ(c.At(0).GetSize(), CSize(300, 200));
    // Two right turns make a half turn: (x, y) comes from (299 - x, 199 - y), so the top-left
    // pixel must be the former bottom-right one.
    bool rotated180 = true;
    for (int y = 0; y < 200 && rotated180; ++y)
        for (int x = 0; x < 300 && rotated180; ++x)
            rotated180 = At(c.At(0), x, y) == At(original, 299 - x, 199 - y);
    EXPECT_TRUE(rotated180);

    c.tRotateLeft(-1); // two left turns undo the two right ones
    c.tRotateLeft(-1);
    // The length is in bytes: 300 * 200 samples of one channel, two bytes each.
    EXPECT_EQ(std::memcmp(c.At(0).GetData(), original.GetData(), 300 * 200 * 2), 0);
    // The opposite order from before: left first, then right.
    c.tRotateLeft(-1);
    c.tRotateRight(-1);
    EXPECT_EQ(std::memcmp(c.At(0).GetData(), original.GetData(), 300 * 200 * 2), 0);
    // Mirror and flip each undo themselves, so after both pairs the picture must be the original
    // again, byte for byte.
    c.tMirror(-1);
    c.tMirror(-1);
    c.tFlip(-1);
    c.tFlip(-1);
    EXPECT_EQ(std::memcmp(c.At(0).GetData(), original.GetData(), 300 * 200 * 2), 0);
}

TEST(SePaBufferContainer, BuffersWithoutMemoryOrOccupationAfterEachOperation)
{
    // Three states side by side, none of them occupied: buffer 0 as created, buffer 1 with
    // content, buffer 2 without memory.
    MaskContainer c(3, SSePa_ParamBase::eMASK_STANDARD);
    c.Create(CSize(300, 200));
    Fill(c.At(1)); // held but not occupied: its content is not kept
    c.At(2).Destroy();
    c.At(1).m_pParam->bActive = true;
    c.tRotateLeft(-1);
    EXPECT_EQ(c.At(1).GetSize(), CSize(200, 300));
    EXPECT_TRUE(AllZero(c.At(1)));
    EXPECT_TRUE(c.At(1).m_pParam->bActive); // records are not touched
    EXPECT_EQ(c.At(2).GetData(), nullptr);
    // A buffer that has given up its memory reports 0 x 0 and is not given memory by the
    // operation, although the container's size changes.
    EXPECT_EQ(c.At(2).GetSize(), CSize(0, 0));
    // The left turn made the container 200 x 300, so this rectangle lies inside it and leaves 110
    // - 10 by 70 - 20 pixels.
    c.tCrop(-1, CRect(QPoint(10, 20), QPoint(110, 70)));
    EXPECT_EQ(c.At(2).GetData(), nullptr);
    EXPECT_EQ(c.At(1).GetSize(), CSize(100, 50));
    // An occupied buffer without memory has nothing to transform and stays without memory.
    c.At(2).m_pParam->bOccupied = true;
    c.tFlip(-1);
    EXPECT_EQ(c.At(2).GetData(), nullptr);
}

TEST(SePaBufferContainer, CropKeepsTheRectangleWithExclusiveEdges)
{
    MaskContainer c(1, SSePa_ParamBase::eMASK_STANDARD);
    c.Create(CSize(300, 200));
    c.At(0).m_pParam->bOccupied = true;
    Fill(c.At(0));
    CSePa_MaskBuffer original(SSePa_ParamBase::eNONE, 0);
    original.tCreate(CSize(300, 200));
    Fill(original);
    std::string log;
    {
        // The inner scope ends the capture before the checks run, while the text lives on in the
        // string declared outside.
        CaptureLog capture;
        c.tCrop(-1, CRect(QPoint(10, 20), QPoint(110, 70)));
        log = capture.Text();
    }
    // The log names the last pixel kept, not the exclusive edge: 110 - 1 and 70 - 1.
    EXPECT_NE(log.find("CSePa_BufferContainer::Crop() -> TL = 10/20   BR = 109/69"), std::string::npos) << log;
    EXPECT_EQ(c.GetSize(), CSize(100, 50));
    ASSERT_EQ(c.At(0).GetSize(), CSize(100, 50));
    EXPECT_EQ(At(c.At(0), 0, 0), At(original, 10, 20));
    // The last result pixel (99, 49) plus the offset (10, 20) gives (109, 69); the next check does
    // the same for a point in the interior.
    EXPECT_EQ(At(c.At(0), 99, 49), At(original, 109, 69));
    EXPECT_EQ(At(c.At(0), 57, 13), At(original, 67, 33));
}

TEST(SePaBufferContainer, CropRectanglesThatCannotBeKept)
{
    struct Case {
        const char* name;
        CRect rect;
        bool throws;
        CSize size; // afterwards
    };
    // Two outcomes are pinned down. Rectangles without area or too large throw and leave
    // everything as it was. Rectangles reaching outside the picture are accepted at their full
    // size, but the result is empty, even where they overlap it: 250 to 350 by 150 to 250 gives
    // 100 x 100 zeros. The "far apart" edges differ by 4294967294, more than an int holds, and
    // 100000 x 100000 is ten thousand million pixels.
    const Case cases[] = {
        {"right equals left", CRect(QPoint(10, 20), QPoint(10, 70)), true, CSize(300, 200)},
        {"bottom above top", CRect(QPoint(10, 20), QPoint(110, 5)), true, CSize(300, 200)},
        {"edges far apart", CRect(QPoint(INT_MIN + 1, 0), QPoint(INT_MAX, 10)), true, CSize(300, 200)},
        {"too many pixels", CRect(QPoint(0, 0), QPoint(100000, 100000)), true, CSize(300, 200)},
        {"beyond right and bottom", CRect(QPoint(250, 150), QPoint(350, 250)), false, CSize(100, 100)},
        {"beyond left", CRect(QPoint(-10, 0), QPoint(20, 10)), false, CSize(30, 10)},
    };
    for (const Case& c : cases) {
        MaskContainer container(1, SSePa_ParamBase::eMASK_STANDARD);
        container.Create(CSize(300, 200));
        container.At(0).m_pParam->bOccupied = true;
        Fill(container.At(0));
        if (c.throws) {
            // Caught by hand instead of with EXPECT_THROW because the message text is checked too.
            try {
                container.tCrop(-1, c.rect);
                ADD_FAILURE() << c.name << " did not throw";
            } catch (Helper::CExceptionInvalidParameter const& e) {
                EXPECT_STREQ(e.what(), "Invalid parameter detected");
            }
            // The last pixel holds 1 + 199 * 300 + 299 = 60000, so the content has survived the
            // refused crop.
            EXPECT_EQ(At(container.At(0), 299, 199), 60000) << c.name;
        } else {
            container.tCrop(-1, c.rect);
            EXPECT_TRUE(AllZero(container.At(0))) << c.name;
        }
        EXPECT_EQ(container.GetSize(), c.size) << c.name;
        EXPECT_EQ(container.At(0).GetSize(), c.size) << c.name;
        // Holds on both paths: a refused crop must not leave memory in the scratch buffer either.
        EXPECT_EQ(container.Temp().GetData(), nullptr) << c.name;
    }
}

TEST(SePaBufferContainer, NothingHappensBeforeCreation)
{
    MaskContainer c(1, SSePa_ParamBase::eMASK_STANDARD);
    // Memory is given to the buffer directly, past Create(). There is an occupied buffer with
    // pixels to work on, and only the container's missing creation keeps the operations from
    // touching it.
    c.At(0).tCreate(CSize(4, 2));
    c.At(0).m_pParam->bOccupied = true;
    Fill(c.At(0));
    c.tRotateRight(-1);
    c.tMirror(-1);
    c.tCrop(-1, CRect(QPoint(0, 0), QPoint(0, 0))); // not even checked
    EXPECT_FALSE(c.IsCreated());
    EXPECT_EQ(c.GetSize(), CSize(0, 0));
    EXPECT_EQ(c.At(0).GetSize(), CSize(4, 2));
    // Pixel (1, 0) still holds its fill value 1 + 1 = 2. Mirroring the 4-wide row would have put 3
    // there.
    EXPECT_EQ(At(c.At(0), 1, 0), 2);
}

TEST(SePaBufferContainer, OneBufferSelectedByItsIndex)
{
    ImageContainer c(2, SSePa_ParamBase::eIMAGE_COMPOSITE);
    c.Create(CSize(5, 3));
    for (int i = 0; i < 2; ++i) {
        c.At(i).m_pParam->bOccupied = true;
        Fill(c.At(i));
    }
    // A description that names a buffer reaches only that one through Each(). Mirroring keeps the
    // size, so the two buffers still agree with the container.
    c.tMirror(1);
    EXPECT_EQ(At(c.At(0), 0, 0), 1);
    // The last pixel of the 5-wide first row has moved to the front: 1 + 4 * 3 = 13.
    EXPECT_EQ(At(c.At(1), 0, 0), 13);
}

TEST(SePaBufferContainer, CreationBookkeepingAndSizeCheck)
{
    MaskContainer c(2, SSePa_ParamBase::eMASK_STANDARD);
    std::string log;
    {
        CaptureLog capture;
        c.Create(CSize(64, 32));
        EXPECT_TRUE(c.IsBufferValid(c.At(0), CSize(64, 32)));
        // Both sizes hold 2048 pixels, so the check has to compare width and height and not just
        // the amount of memory.
        EXPECT_FALSE(c.IsBufferValid(c.At(0), CSize(32, 64)));
        log = capture.Text();
    }
    EXPECT_TRUE(c.IsCreated());
    // Only the start of the line is compared; what follows the equals sign is left open.
    EXPECT_NE(log.find("CSePa_BufferContainer::SetCreated() -> 2 Buffer created (64/32 = "), std::string::npos) << log;
    EXPECT_NE(log.find("IsBufferValid() -> Buffer size ( 64 / 32 ) - Requested size: ( 64 / 32 ) -> Valid"),
              std::string::npos);
    EXPECT_NE(log.find("Requested size: ( 32 / 64 ) -> Invalid"), std::string::npos);
    EXPECT_STREQ(CSePa_ExceptionMasksNotAvailable().what(), "Masks are not available");
    EXPECT_STREQ(CSePa_ExceptionImagesNotAvailable().what(), "Images are not available");
    // Sizes the buffer cannot hold are refused before anything is allocated.
    for (CSize bad : {CSize(0, 5), CSize(-3, 5), CSize(INT_MAX, INT_MAX), CSize(70000, 70000)}) {
        CSePa_ImageBuffer b(SSePa_ParamBase::eIMAGE_COMPOSITE, 0);
        EXPECT_THROW(b.tCreate(bad), Helper::CExceptionInvalidParameter) << bad.width();
        EXPECT_EQ(b.GetData(), nullptr);
    }
    // The third constructor argument ends up in the display flag.
    EXPECT_FALSE(CSePa_MaskBuffer(SSePa_ParamBase::eMASK_3D, 0, false).m_bTransparentDisplay);
}

using SePaBufferContainerIO = SePaFilesTest;

// Pixels go from one set of containers through files into a second set, once for each way of
// storing. Reading into separate buffers makes sure that equal content really came from the files.
TEST_P(SePaBufferContainerIO, MaskAndPictureRoundTrip)
{
    MaskContainer masks(2, SSePa_ParamBase::eMASK_STANDARD), masksIn(2, SSePa_ParamBase::eMASK_STANDARD);
    ImageContainer images(1, SSePa_ParamBase::eIMAGE_COMPOSITE), imagesIn(1, SSePa_ParamBase::eIMAGE_COMPOSITE);
    masks.Create(CSize(37, 21));
    masksIn.Create(CSize(37, 21));
    images.Create(CSize(37, 21));
    imagesIn.Create(CSize(37, 21));
    // Neither buffer is marked occupied, and they are written all the same: here it is the memory
    // that decides whether there is a file.
    Fill(masks.At(0));
    Fill(images.At(0));
    masks.At(1).Destroy(); // no memory: listed without data, no file
    // The list holds plain pointers; the container keeps ownership of the buffers and must outlive
    // the list.
    masks.IO().m_IOParams.append({Path("StandardMask01.dat"), &masks.At(0)});
    masks.IO().m_IOParams.append({Path("StandardMask02.dat"), &masks.At(1)});
    images.IO().m_IOParams.append({Path("CompositeImage00.dat"), &images.At(0)});
    // Must come after the list has been filled, since setting up with an empty list throws, as the
    // end of the test shows.
    masks.IO().tSetUpIOBuffer();
    images.IO().tSetUpIOBuffer();
    // Zero means success. The entry without memory is skipped and does not count as a failure.
    EXPECT_EQ(masks.IO().tSaveIOBuffer(), 0);
    EXPECT_EQ(images.IO().tSaveIOBuffer(), 0);
    EXPECT_FALSE(QFile::exists(Path("StandardMask02.dat")));
    if (GetParam() == 0) {
        // Plain files hold the samples and nothing else: 777 pixels make 1554 bytes for a mask and
        // 4662 for a picture with three channels. No size is asserted for compressed files.
        EXPECT_EQ(QFile(Path("StandardMask01.dat")).size(), 37 * 21 * 2);
        EXPECT_EQ(QFile(Path("CompositeImage00.dat")).size(), 37 * 21 * 6);
    }

    // The receiving buffers already have their memory from Create() at the same size, and the
    // paths are those just written.
    masksIn.IO().m_IOParams.append({Path("StandardMask01.dat"), &masksIn.At(0)});
    imagesIn.IO().m_IOParams.append({Path("CompositeImage00.dat"), &imagesIn.At(0)});
    masksIn.IO().tSetUpIOBuffer();
    imagesIn.IO().tSetUpIOBuffer();
    EXPECT_EQ(masksIn.IO().tLoadIOBuffer(), 0);
    EXPECT_EQ(imagesIn.IO().tLoadIOBuffer(), 0);
    EXPECT_EQ(std::memcmp(masksIn.At(0).GetData(), masks.At(0).GetData(), 37 * 21 * 2), 0);
    EXPECT_EQ(std::memcmp(imagesIn.At(0).GetData(), images.At(0).GetData(), 37 * 21 * 6), 0);
    // An empty list is refused.
    MaskContainer none(1, SSePa_ParamBase::eMASK_STANDARD);
    EXPECT_THROW(none.IO().tSetUpIOBuffer(), Helper::CExceptionIOFailure);
}

// Parameter 0 runs the plain format, whose exact file sizes are checked above, and 1 the
// compressed one.
INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, SePaBufferContainerIO, ::testing::Values(0, 1));
} // namespace
