/*
 * Checks how the name of a texture becomes a file on disk, how raw texture data is read into a
 * block of fixed size, and what the built-in table of textures holds. The search tests lay out
 * small folders for add-on, user and bundle and compare the path that is chosen. The table tests
 * check totals over all rows and then single rows, so that a slip in one series shows. The last
 * test links the table with the add-ons: only accepted ones switch their texture families on.
 */
#include "addontable.h"
#include "texturefiles.h"
#include "texturelibrary.h"
#include "usertextures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <sys/stat.h>

namespace
{
// The content is a single "x" by default, so the search tests also show that a file is chosen by
// its name and place, not by whether it holds a picture.
void touch(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

TEST(TextureFiles, FoldersOfTheUserFolderAndTheBundle)
{
    // The bundle lies beside the program folder, not in it: "/opt/zo/bin" gives
    // "/opt/zo/textures/". The results end in a slash because file names are appended to them.
    const TextureFiles::SFolders f = TextureFiles::FoldersFor("/home/u/Zarn Orvella 2/", "/opt/zo/bin");
    EXPECT_EQ(f.addon, "/home/u/Zarn Orvella 2/Addons/textures/");
    EXPECT_EQ(f.user, "/home/u/Zarn Orvella 2/textures/");
    EXPECT_EQ(f.bundle, "/opt/zo/textures/");
}

// Within a folder a .tif wins over a .jpg, and both win over the .dat that was asked for. The next
// folder matters only when this one has none of the three, so a .dat of an add-on beats a .tif of
// the user.
TEST(TextureFiles, FolderOrderBeatsFileKind)
{
    struct Case {
        std::vector<const char*> files; // "<folder>/<file>" with folder a(ddon), u(ser), b(undle)
        const char* chosen;             // "" for none
    } cases[] = {
        {{"a/t.dat", "u/t.tif", "b/t.tif"}, "a/t.dat"},
        {{"u/t.dat", "u/t.jpg", "u/t.tif"}, "u/t.tif"},
        {{"b/t.dat", "b/t.jpg"}, "b/t.jpg"},
        {{"u/t.jpg", "b/t.tif"}, "u/t.jpg"},
        {{"b/t.dat"}, "b/t.dat"},
        {{"a/other.dat", "b/t.png"}, ""}, // no other kind is tried
        {{}, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const TextureFiles::SFolders folders{dir.path() + "/a/", dir.path() + "/u/", dir.path() + "/b/"};
        for (const char* file : c.files)
            touch(dir.path() + "/" + file);
        const QString chosen = TextureFiles::Choose(folders, "t.dat");
        // An empty expectation stands for no match; a null QString compares equal to an empty one.
        EXPECT_EQ(chosen, *c.chosen ? dir.path() + "/" + c.chosen : QString()) << c.chosen;
    }
}

TEST(TextureFiles, BaseNameDropsEveryDat)
{
    QTemporaryDir dir;
    const TextureFiles::SFolders folders{dir.path() + "/a/", dir.path() + "/u/", dir.path() + "/b/"};
    touch(dir.path() + "/u/x.tif");
    // If only one ".dat" were dropped, the search would look for "x.dat.tif" and find nothing.
    EXPECT_EQ(TextureFiles::Choose(folders, "x.dat.dat"), dir.path() + "/u/x.tif");
}

// The result is the number of bytes read: 20 bytes in the file and room for 12 give 12, and 5
// bytes in the file give 5. A file that can't be read gives 0.
TEST(TextureFiles, RawReadIsBoundedByTheBlock)
{
    QTemporaryDir dir;
    QByteArray content;
    for (int i = 0; i < 20; ++i)
        content.append(char(i + 1));
    touch(dir.path() + "/long.dat", content);
    touch(dir.path() + "/short.dat", content.left(5));
    touch(dir.path() + "/empty.dat", QByteArray());
    struct Case {
        const char* file;
        size_t expected;
    } cases[] = {{"long.dat", 12}, {"short.dat", 5}, {"empty.dat", 0}, {"missing.dat", 0}, {"", 0}};
    for (const Case& c : cases) {
        // The last 4 bytes lie past the size passed to the reader, so a write beyond the bound
        // shows as a changed 0xEE.
        std::vector<unsigned char> block(16, 0xEE); // 12 in use, 4 guard bytes
        EXPECT_EQ(TextureFiles::ReadRaw(dir.path() + "/" + c.file, block.data(), 12), c.expected) << c.file;
        for (size_t i = 0; i < c.expected; ++i)
            EXPECT_EQ(block[i], i + 1);
        // This starts at the bytes really read, so for the short file it also shows that bytes 5
        // to 11 are left alone and not cleared.
        for (size_t i = c.expected; i < 16; ++i)
            EXPECT_EQ(block[i], 0xEE) << c.file << " byte " << i;
    }
    // A folder named as a texture is no file.
    QDir().mkpath(dir.path() + "/folder.dat");
    unsigned char b[4] = {};
    EXPECT_EQ(TextureFiles::ReadRaw(dir.path() + "/folder.dat", b, 4), 0u);
}

// A FIFO named like a texture (an open would wait for a writer for ever) is
// no texture file: the search passes it by and the raw reader refuses it.
TEST(TextureFiles, FifosAreNoTextureFiles)
{
    QTemporaryDir dir;
    const TextureFiles::SFolders folders{dir.path() + "/a/", dir.path() + "/u/", dir.path() + "/b/"};
    // Makes the parent folder too, since mkfifo doesn't.
    const auto fifo = [&dir](const char* file) {
        const QString path = dir.path() + "/" + file;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    // By kind this FIFO would come before a/t.dat, so the search has to pass it by and go on in
    // the same folder. For "s" both files in the first folder are FIFOs, and the search must move
    // on to the bundle.
    ASSERT_TRUE(fifo("a/t.tif"));
    touch(dir.path() + "/a/t.dat");
    ASSERT_TRUE(fifo("a/s.jpg"));
    ASSERT_TRUE(fifo("a/s.dat"));
    touch(dir.path() + "/b/s.tif");
    ASSERT_TRUE(fifo("u/r.dat"));
    EXPECT_EQ(TextureFiles::Choose(folders, "t.dat"), dir.path() + "/a/t.dat");
    EXPECT_EQ(TextureFiles::Choose(folders, "s.dat"), dir.path() + "/b/s.tif");
    EXPECT_EQ(TextureFiles::Choose(folders, "r.dat"), QString());
    unsigned char b[4] = {};
    EXPECT_EQ(TextureFiles::ReadRaw(dir.path() + "/u/r.dat", b, 4), 0u);
}

// There are 17 rows more than slots, as some textures share one. The family counts below add up to
// the 515 rows.
TEST(TextureLibrary, TableHas515RowsIn498SlotsByFamily)
{
    const auto& rows = TextureLibrary::Rows();
    ASSERT_EQ(rows.size(), 515u);
    std::set<int> used;
    std::map<int, int> perFamily;
    double bytes = 0;
    std::map<int, double> slotBytes;
    for (const auto& r : rows) {
        used.insert(r.slot);
        ++perFamily[r.family];
        EXPECT_TRUE(r.name.endsWith(".dat"));
        // Assigned, not added, so a slot with several rows counts once, with the size of its last
        // row. A pixel takes 3 bytes with 8 bits per channel and 6 with 16.
        slotBytes[r.slot] = double(r.width) * r.height * (r.eightBit ? 3 : 6);
    }
    for (const auto& [slot, b] : slotBytes)
        bytes += b;
    EXPECT_EQ(used.size(), 498u);
    EXPECT_EQ(perFamily[TextureLibrary::eFamily2D], 110);
    EXPECT_EQ(perFamily[TextureLibrary::eFamilyCD0], 42);
    EXPECT_EQ(perFamily[TextureLibrary::eFamilyCD2], 18);
    EXPECT_EQ(perFamily[TextureLibrary::eFamilyAN], 215);
    EXPECT_EQ(perFamily[TextureLibrary::eFamilyNAT], 10);
    EXPECT_EQ(perFamily[TextureLibrary::eFamilyLI], 102);
    EXPECT_EQ(perFamily[TextureLibrary::eFamilyGrain], 18);
    EXPECT_NEAR(bytes / 1048576.0, 632, 3); // "about 632 MiB" with shared slots counted once

    // Spot checks across the odd series.
    auto find = [&rows](const char* name) {
        for (const auto& r : rows)
            if (r.name == name)
                return r;
        // A name that isn't in the table gives a default-made row, so the checks below compare
        // against that instead of reading past the end.
        return TextureLibrary::SRow{};
    };
    EXPECT_EQ(find("2d_structure.dat").slot, 2);
    EXPECT_EQ(find("2d_structure.dat").width, 993);
    EXPECT_EQ(find("2d_puzzle2.dat").slot, 34);
    EXPECT_EQ(find("2d_puzzle2.dat").width, 768);
    EXPECT_EQ(find("2d_puzzle2.dat").height, 1024);
    EXPECT_EQ(find("2d_puzzle7.dat").width, 512);
    EXPECT_EQ(find("cd0_motiv_10.dat").slot, 429);
    EXPECT_EQ(find("nat_snow.dat").width, 576);
    EXPECT_EQ(find("nat_snow.dat").height, 640);
    EXPECT_EQ(find("nat_moon.dat").slot, 1);
    EXPECT_TRUE(find("nat_moon.dat").eightBit);
    EXPECT_EQ(find("an_obscura06.dat").type, 3);
    EXPECT_EQ(find("an_double01.dat").type, 2);
    EXPECT_EQ(find("2d_theme04.dat").slot, 543);
    EXPECT_FALSE(find("2d_theme04.dat").eightBit);
    EXPECT_EQ(find("li_spot08.dat").slot, 767);
    EXPECT_EQ(find("gr_grain18.dat").slot, 917);
    // The order of the rows is checked as well, at both ends.
    EXPECT_EQ(rows.front().name, "2d_structure.dat");
    EXPECT_EQ(rows.back().name, "gr_grain18.dat");
}

// The bound an add-on's textures are copied within holds every texture file
// the program itself reads: each library row and a user texture, all 16-bit RGB.
TEST(TextureLibrary, EveryTextureFileFitsTheRawBound)
{
    qint64 largest = 0;
    // The width is widened first so that the product is worked out in 64 bits. Rows with 8 bits
    // per channel are counted with 6 bytes per pixel too.
    for (const auto& r : TextureLibrary::Rows())
        largest = std::max(largest, qint64(r.width) * r.height * 6);
    // Equal, not just within: a larger texture in the table needs a larger bound, and a bound with
    // room to spare fails as well.
    EXPECT_EQ(largest, TextureFiles::kMaxRawBytes);
    EXPECT_LE(qint64(UserTextures::kFileBytes), TextureFiles::kMaxRawBytes);
}

TEST(TextureLibrary, FamilyFlagsComeFromAcceptedAddonsOnly)
{
    Addons::AddonTable table;
    auto on = TextureLibrary::FamilyFlags(table.data(), Addons::kMaxAddons);
    // Without any add-on only the grain family is on. The loop relies on the other families having
    // lower numbers than it.
    for (int f = 0; f < TextureLibrary::eFamilyGrain; ++f)
        EXPECT_FALSE(on[f]);
    EXPECT_TRUE(on[TextureLibrary::eFamilyGrain]);
    // The flag alone isn't enough; without bValid the add-on must not count.
    table[5].bTexturesLI = true; // not accepted
    table[6].bValid = true;
    table[6].bTextures3D = true; // no such family
    table[7].bValid = true;
    table[7].bTexturesNAT = true;
    on = TextureLibrary::FamilyFlags(table.data(), Addons::kMaxAddons);
    EXPECT_FALSE(on[TextureLibrary::eFamilyLI]);
    EXPECT_TRUE(on[TextureLibrary::eFamilyNAT]);
    // The order matters here: slot 32 comes before slot 1.
    EXPECT_EQ(TextureLibrary::OwnSlots(TextureLibrary::eFamilyNAT), (std::vector<int>{32, 1}));
    EXPECT_EQ(TextureLibrary::OwnSlots(TextureLibrary::eFamilyGrain).size(), 18u);
    // This family has 215 rows in the table and yet no slots of its own.
    EXPECT_TRUE(TextureLibrary::OwnSlots(TextureLibrary::eFamilyAN).empty());
}
