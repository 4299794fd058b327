/*
 * Checks the user texture slots: how a slot number maps to a file, how a file is replaced on disk,
 * how 8-bit values widen to 16 bits, and how empty cells get a blended picture. The file tests run
 * in temporary folders and look for leftovers as well as contents. The blending tests follow the
 * data path: FillWeights turns the present cells into one weight per anchor, and FillCell mixes
 * the anchors' pictures by those weights. Uniform pictures make the expected colour the same at
 * every pixel.
 */
#include "usertextures.h"

#include "../app/imagefile_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <sys/stat.h>

using namespace UserTextures;

namespace
{
// An 8-bit slot picture whose every pixel is (r, g, b).
std::vector<uint8_t> uniformSlot(uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> picture(kSlotBytes);
    for (size_t i = 0; i < kPixels; ++i) {
        picture[i * 3] = r;
        picture[i * 3 + 1] = g;
        picture[i * 3 + 2] = b;
    }
    return picture;
}

// Gives an empty array when the file can't be opened, so a missing file fails a comparison with
// non-empty contents.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(UserTextures, SlotsAndFileNames)
{
    // Slot 800 has file number 0, so 807 gives 007 and 863 gives 063; 799 and 864 are the first
    // numbers outside the range.
    EXPECT_EQ(FilePath("/h/", 807), "/h/textures/sp_007.dat");
    EXPECT_EQ(FilePath("/h/", 863), "/h/textures/sp_063.dat");
    for (int slot : {799, 864, -1, 0})
        EXPECT_TRUE(FilePath("/h/", slot).isEmpty()) << slot;
}

TEST(UserTextures, SafeWriteReplacesOnlyWhenComplete)
{
    QTemporaryDir dir;
    // The "textures" folder doesn't exist yet, so the first write has to create it.
    const QString path = dir.filePath("textures/sp_000.dat");
    const QByteArray first(1000, 'a'), second(3000, 'b');
    ASSERT_TRUE(WriteFileSafely(path, first.constData(), size_t(first.size())));
    ASSERT_TRUE(WriteFileSafely(path, second.constData(), size_t(second.size())));
    EXPECT_EQ(readFile(path), second);
    // Hidden files are counted too, so a temporary file left behind would make this 2.
    EXPECT_EQ(QDir(dir.filePath("textures")).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A write that runs out of room keeps the old file and says so.
    const QByteArray big(5000, 'c');
    QString error;
    {
        // The 5000 bytes exceed these 4096; the block ends the shortage before the old file is
        // read back.
        ImageFileTest::FullDisk full(4096);
        EXPECT_FALSE(WriteFileSafely(path, big.constData(), size_t(big.size()), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), second);
    EXPECT_EQ(QDir(dir.filePath("textures")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A folder that can't be made: a file stands in its place.
    EXPECT_FALSE(WriteFileSafely(path + "/x.dat", big.constData(), size_t(big.size()), &error));
}

// A FIFO at the slot's name is never renamed over: the write fails and it stays.
TEST(UserTextures, SafeWriteLeavesAFifoAsItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("textures")));
    const QString path = dir.filePath("textures/sp_000.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QByteArray data(1000, 'a');
    QString error;
    EXPECT_FALSE(WriteFileSafely(path, data.constData(), size_t(data.size()), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path) && !QFileInfo(path).isFile());
    // QDir::Files doesn't list a FIFO, so 0 means that no temporary file stayed beside it.
    EXPECT_EQ(QDir(dir.filePath("textures")).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(UserTextures, EightBitValuesWidenByTheMultiplier)
{
    const uint8_t in[] = {0, 1, 0x12, 200, 255};
    struct Case {
        unsigned multiplier;
        // 0x12 times 256 is 0x1200, times 257 it is 0x1212. Only 257 takes 255 to the full 65535;
        // 256 ends at 65280.
        uint16_t out[5];
    } cases[] = {{256, {0, 256, 0x1200, 51200, 65280}}, {257, {0, 257, 0x1212, 51400, 65535}}};
    for (const Case& c : cases) {
        uint16_t out[5] = {};
        Expand8To16(in, out, 5, c.multiplier);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(out[i], c.out[i]) << c.multiplier << " " << i;
    }
}

TEST(UserTextures, CornersAloneWeighByOneMinusDistance)
{
    const std::array<bool, kCount> none{};
    // Cells count row by row on an 8 x 8 grid: cell 9 is row 1, column 1, so corner 0 weighs 1 -
    // sqrt(2)/7, about 0.80.
    for (int cell : {1, 9, 27, 36, 62}) {
        const auto w = FillWeights(none, cell);
        for (int l = 0; l < kCount; ++l) {
            const bool corner = l == 0 || l == 7 || l == 56 || l == 63;
            EXPECT_FLOAT_EQ(w[size_t(l)], corner ? 1.0f - CellDistance(cell, l) : 0.0f) << cell << " " << l;
        }
    }
    // Distances: grid steps over 7, capped at 1.
    EXPECT_FLOAT_EQ(CellDistance(0, 7), 1.0f);
    EXPECT_FLOAT_EQ(CellDistance(0, 9), std::sqrt(2.0f) / 7.0f);
    EXPECT_FLOAT_EQ(CellDistance(0, 63), 1.0f);
}

TEST(UserTextures, DenseAnchorsSharpenTheWeights)
{
    // Present cells 1 and 2 next to each other: density 1/7, the cell between
    // corner 0 and them takes the nearest anchors far more strongly.
    std::array<bool, kCount> present{};
    present[1] = present[2] = true;
    const int cell = 9;
    const float b = 1.0f / 7.0f;
    const float m = CellDistance(9, 1); // nearest anchor
    // Here m and b are both 1/7, so the bracket is 6/49 + 1/49 = 1/7 and e = 1 + 7 * 6/7 = 7. Cell
    // 1 then weighs (6/7)^7, about 0.34.
    const float e = 1.0f + 7.0f * (1.0f - (m * (1.0f - b) + b * b));
    const auto w = FillWeights(present, cell);
    EXPECT_FLOAT_EQ(w[1], std::pow(1.0f - CellDistance(cell, 1), e));
    EXPECT_FLOAT_EQ(w[63], std::pow(1.0f - CellDistance(cell, 63), e));
    // Cell 3 is neither present nor a corner, so it is no anchor.
    EXPECT_FLOAT_EQ(w[3], 0.0f);
    EXPECT_GT(w[1] / w[7], (1.0f - CellDistance(cell, 1)) / (1.0f - CellDistance(cell, 7)));
}

TEST(UserTextures, FilledCellIsTheWeightedMeanOfTheAnchors)
{
    const std::vector<uint8_t> a = uniformSlot(255, 0, 10), b = uniformSlot(0, 255, 20), c = uniformSlot(40, 40, 30),
                               d = uniformSlot(100, 7, 200);
    // Holds bare pointers into the vectors above, which must outlive it; null marks a cell without
    // a picture.
    std::array<const uint8_t*, kCount> pictures{};
    pictures[0] = a.data();
    pictures[7] = b.data();
    pictures[56] = c.data();
    pictures[63] = d.data();
    const std::array<bool, kCount> none{};
    std::vector<uint16_t> out(kPixels * 3, 0);
    for (int cell : {9, 35}) {
        const auto w = FillWeights(none, cell);
        ASSERT_TRUE(FillCell(pictures, w, out.data()));
        for (int ch = 0; ch < 3; ++ch) {
            float colour = 0.0f, weight = 0.0f;
            for (int l : {0, 7, 56, 63}) {
                // The result is compared exactly after truncation to 16 bits, so a differently
                // rounded sum could be off by one.
                colour += float(pictures[size_t(l)][ch]) * (w[size_t(l)] * (1.0f / 255.0f));
                weight += w[size_t(l)];
            }
            const uint16_t expected = uint16_t(colour / weight * 65535.0f);
            for (size_t pixel : {size_t(0), kPixels / 2 + 3, kPixels - 1})
                EXPECT_EQ(out[pixel * 3 + size_t(ch)], expected) << cell << " " << ch << " " << pixel;
        }
    }
}

TEST(UserTextures, AnchorsWithoutPictureAreSkippedAndNoWeightWritesNothing)
{
    const std::vector<uint8_t> a = uniformSlot(200, 100, 50);
    std::array<const uint8_t*, kCount> pictures{};
    pictures[0] = a.data(); // the other corners have no picture
    const std::array<bool, kCount> none{};
    std::vector<uint16_t> out(kPixels * 3, 0);
    ASSERT_TRUE(FillCell(pictures, FillWeights(none, 9), out.data()));
    // Dividing by the weight sum cancels corner 0's own weight, leaving its plain colour: 200
    // becomes about 51400.
    EXPECT_NEAR(out[0], 200.0 / 255.0 * 65535.0, 1.0); // corner 0 alone

    // Cell 63 is diagonal to corner 0: distance 1, weight 0; no other anchor
    // has a picture, so nothing is written (never NaN).
    std::fill(out.begin(), out.end(), uint16_t(4711));
    EXPECT_FALSE(FillCell(pictures, FillWeights(none, 63), out.data()));
    EXPECT_EQ(out[0], 4711);
    pictures[0] = nullptr;
    EXPECT_FALSE(FillCell(pictures, FillWeights(none, 9), out.data()));
    EXPECT_EQ(out[kPixels], 4711);
}
