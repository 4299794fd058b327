/*
 * Checks the single file that holds a whole set of 64 user textures, and the way between it and
 * the folder with one file per texture. The file has a 4-byte count, 64 flag bytes, and then one
 * 8-bit picture for each flag that is set. The helpers build such files byte by byte, without the
 * writer under test, and sum up a texture folder as a map that can be compared before and after.
 * Most tests show that reading replaces either the whole set or nothing, whatever is wrong with
 * the input, the disk or the target. Each test with files works in a temporary folder of its own.
 */
#include "texturedatabase.h"
#include "usertextures.h"

#include "../app/imagefile_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include <sys/stat.h>

using UserTextures::kFileBytes;
using UserTextures::kSlotBytes;

namespace
{
// A file that can't be opened and an empty one both give an empty array. Don't use it on a FIFO,
// where the open would wait for a writer.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT here leaves only this helper, not the test that called it, and it needs the return
// type void.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
}

// A database with the given count, flags and picture bytes (each picture one value).
QByteArray database(int32_t count, const std::map<int, uint8_t>& pictures, qint64 cut = 0)
{
    // The count goes in as given and doesn't change the number of flags, so a wrong count can be
    // put in front of an otherwise sound file. It is in the byte order of the machine.
    QByteArray data(reinterpret_cast<const char*>(&count), 4);
    QByteArray flags(64, 0);
    for (const auto& [i, v] : pictures)
        flags[i] = 1;
    data += flags;
    // The map is walked in ascending order of its keys, so the pictures follow in the order of
    // their flags.
    for (const auto& [i, v] : pictures)
        data += QByteArray(qsizetype(kSlotBytes), char(v));
    // cut takes bytes off the end: with one picture the file has 68 + 3145728 = 3145796 bytes, and
    // cut = 1 leaves 3145795.
    return data.left(data.size() - cut);
}

// The user-texture files of a folder: cell index -> file content's first 16-bit value.
std::map<int, uint16_t> cells(const QString& folder)
{
    // A cell whose file is missing or empty gets no entry, so comparing two maps also shows
    // textures that were added or removed. The folder must end in a slash, as the file name is
    // simply appended.
    std::map<int, uint16_t> found;
    for (int i = 0; i < 64; ++i) {
        const QByteArray b = readFile(folder + UserTextures::FileName(i));
        if (!b.isEmpty()) {
            uint16_t v;
            std::memcpy(&v, b.constData(), 2);
            found[i] = v;
        }
    }
    return found;
}
} // namespace

// Only the very end of the name counts, in upper or lower case, so "set.tdb.bak" still gets the
// extension. An empty path stays empty instead of becoming the bare name ".tdb".
TEST(TextureDatabase, ExtensionAppendedOnlyWhenMissing)
{
    struct Case {
        const char *in, *out;
    } cases[] = {{"/a/set", "/a/set.tdb"},
                 {"/a/set.tdb", "/a/set.tdb"},
                 {"/a/set.TDB", "/a/set.TDB"},
                 {"/a/set.tdb.bak", "/a/set.tdb.bak.tdb"},
                 {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(TextureDatabase::CompletePath(c.in), c.out) << c.in;
}

// The writer asks its callback for each cell's picture and takes nullptr as an empty cell.
TEST(TextureDatabase, WriterLayout)
{
    QTemporaryDir dir;
    const QString none = dir.filePath("none.tdb");
    std::vector<float> reports;
    ASSERT_EQ(TextureDatabase::Write(
                  none, [](int) { return nullptr; }, [&](float f) { reports.push_back(f); }),
              0);
    // The length is passed because the zero bytes would end a C string. 0x40 is 64, lowest byte
    // first.
    QByteArray expected("\x40\x00\x00\x00", 4);
    expected += QByteArray(64, 0);
    EXPECT_EQ(readFile(none), expected);
    EXPECT_EQ(reports.front(), 0.0f);
    EXPECT_EQ(reports.back(), 1.0f);

    std::vector<uint8_t> a(kSlotBytes, 0x11), b(kSlotBytes, 0x55);
    const QString two = dir.filePath("two.tdb");
    ASSERT_EQ(TextureDatabase::Write(
                  two, [&](int i) { return i == 0   ? a.data()
                                           : i == 5 ? b.data()
                                                    : nullptr; }, nullptr),
              0);
    const QByteArray file = readFile(two);
    // 68 bytes of header and two pictures of 3145728 bytes each; empty cells take no room.
    ASSERT_EQ(file.size(), 6291524);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(file[4 + i], (i == 0 || i == 5) ? 1 : 0) << i;
    EXPECT_EQ(uint8_t(file[68]), 0x11);
    EXPECT_EQ(uint8_t(file[68 + qsizetype(kSlotBytes) - 1]), 0x11);
    // Cell 5 follows cell 0 directly, at 68 + 3145728 = 3145796, because nothing is stored for
    // cells 1 to 4.
    EXPECT_EQ(uint8_t(file[68 + qsizetype(kSlotBytes)]), 0x55);

    // A file that can't be created is reported, and an existing one is kept.
    EXPECT_EQ(TextureDatabase::Write(
                  dir.filePath("missing/folder/x.tdb"), [](int) { return nullptr; }, nullptr),
              UserTextures::eWriteFailed);
    EXPECT_EQ(TextureDatabase::Write(
                  "", [](int) { return nullptr; }, nullptr),
              UserTextures::eNoPath);
}

TEST(TextureDatabase, ReadReplacesTheWholeSetWithWidenedPictures)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("textures/");
    writeFile(folder + "sp_003.dat", QByteArray(qsizetype(kFileBytes), 1)); // absent from the database
    writeFile(folder + "sp_005.dat", QByteArray(qsizetype(kFileBytes), 2));
    const QString path = dir.filePath("set.tdb");
    writeFile(path, database(64, {{0, 0x12}, {5, 0xff}}));
    std::vector<float> reports;
    ASSERT_EQ(TextureDatabase::Read(path, folder, [&](float f) { reports.push_back(f); }), 0);
    // Widening repeats the byte, which is the same as multiplying by 257: 0x12 becomes 0x1212, and
    // full white 0xff becomes full white 0xffff. A plain shift would give 0xff00.
    EXPECT_EQ(cells(folder), (std::map<int, uint16_t>{{0, 0x1212}, {5, 0xffff}}));
    EXPECT_EQ(readFile(folder + "sp_000.dat").size(), qsizetype(kFileBytes));
    // The temporary names start with a dot, so they would be missed without QDir::Hidden.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary files left";
    EXPECT_EQ(reports.back(), 1.0f);

    // All flags 0: every user texture goes.
    writeFile(path, database(64, {}));
    // A set without pictures is valid input, not an error, and it empties the folder.
    ASSERT_EQ(TextureDatabase::Read(path, folder, nullptr), 0);
    EXPECT_TRUE(cells(folder).empty());
}

TEST(TextureDatabase, MalformedFilesAreRefusedBeforeAnythingChanges)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("textures/");
    writeFile(folder + "sp_007.dat", QByteArray(qsizetype(kFileBytes), 3));
    const std::map<int, uint16_t> before = cells(folder);
    // Each case breaks one rule. With count 65 and one more byte the length of 69 would fit 65
    // flags, so only the check of the count can refuse it. In "missing record" the header is
    // complete and flag 2 promises a picture, but the file ends after 68 bytes.
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"negative count", database(-1, {})},
        {"huge count", database(0x7fffffff, {})},
        {"count 63", database(63, {})},
        {"count 65", database(65, {}) + QByteArray(1, 0)},
        {"truncated record", database(64, {{2, 9}}, 1)},
        {"missing record", database(64, {{2, 9}}).left(68)},
        {"trailing bytes", database(64, {{2, 9}}) + "x"},
        {"zero length", QByteArray()},
        {"header only in part", database(64, {}).left(30)},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("bad-%1.tdb").arg(c.name));
        writeFile(path, c.content);
        QString error;
        EXPECT_EQ(TextureDatabase::Read(path, folder, nullptr, &error), UserTextures::eBadFile) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        // Compared after each case, so that a change to the folder is reported with the name of
        // the file that caused it.
        EXPECT_EQ(cells(folder), before) << c.name;
    }
    // A path to a missing file counts as a bad file; only an empty path has a code of its own.
    EXPECT_EQ(TextureDatabase::Read(dir.filePath("absent.tdb"), folder, nullptr), UserTextures::eBadFile);
    EXPECT_EQ(TextureDatabase::Read("", folder, nullptr), UserTextures::eNoPath);
    EXPECT_EQ(cells(folder), before);
}

// A texture database that is a FIFO (an open would wait for a writer for
// ever) is refused at once, and the user textures stay.
TEST(TextureDatabase, AFifoIsRefused)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("textures/");
    writeFile(folder + "sp_007.dat", QByteArray(qsizetype(kFileBytes), 3));
    const std::map<int, uint16_t> before = cells(folder);
    const QString path = dir.filePath("pipe.tdb");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Check and Read must both refuse by the kind of the file, before opening it. If one of them
    // opened the FIFO, the test would hang here instead of failing.
    EXPECT_EQ(TextureDatabase::Check(path, nullptr, nullptr), UserTextures::eBadFile);
    EXPECT_EQ(TextureDatabase::Read(path, folder, nullptr), UserTextures::eBadFile);
    EXPECT_EQ(cells(folder), before);
}

TEST(TextureDatabase, FailedWritesKeepTheOldSet)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("textures/");
    writeFile(folder + "sp_007.dat", QByteArray(qsizetype(kFileBytes), 3));
    const QString path = dir.filePath("set.tdb");
    writeFile(path, database(64, {{1, 0x40}, {2, 0x41}}));
    {
        // One byte less than a slot file, so no texture can be completed. The limit ends with this
        // block, as the rest of the test has to write files again.
        ImageFileTest::FullDisk full(qsizetype(kFileBytes) - 1);
        EXPECT_EQ(TextureDatabase::Read(path, folder, nullptr), UserTextures::eWriteFailed);
        // The writer, too, reports a file it can't complete and leaves no half file.
        std::vector<uint8_t> a(kSlotBytes, 1);
        // Three pictures need 68 + 3 * 3145728 = 9437252 bytes, which is past the limit.
        EXPECT_EQ(TextureDatabase::Write(
                      dir.filePath("big.tdb"), [&](int i) { return i < 3 ? a.data() : nullptr; }, nullptr),
                  UserTextures::eWriteFailed);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("big.tdb")));
    // The old cell 7 is still there and neither cell 1 nor cell 2 of the new set has appeared.
    EXPECT_EQ(cells(folder), (std::map<int, uint16_t>{{7, 0x0303}}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary files left";
    // A texture folder that can't be made (a file in its place) changes nothing either.
    writeFile(dir.filePath("blocked"), "x");
    // No folder can be made below a path that is a plain file.
    EXPECT_EQ(TextureDatabase::Read(path, dir.filePath("blocked/textures/"), nullptr), UserTextures::eWriteFailed);
}

// A link planted at a temporary name is never written through, and never becomes the slot.
TEST(TextureDatabase, LinksAtTheTemporaryNamesAreNotFollowed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("textures/");
    QDir().mkpath(folder);
    const QString outside = dir.filePath("outside.bin");
    writeFile(outside, "keep");
    const QString dangling = dir.filePath("nothing-yet.bin");
    // The temporary names are hidden files beside the slots: ".sp_NNN.dat.tdbload".
    const QString temp0 = folder + "." + UserTextures::FileName(0) + ".tdbload";
    const QString temp5 = folder + "." + UserTextures::FileName(5) + ".tdbload";
    ASSERT_TRUE(QFile::link(outside, temp0));
    // Opening a dangling link for writing would create the file it points to, so this catches a
    // writer that follows links even where there is nothing to overwrite.
    ASSERT_TRUE(QFile::link(dangling, temp5));
    const QString path = dir.filePath("set.tdb");
    writeFile(path, database(64, {{0, 0x12}, {5, 0x34}}));

    ASSERT_EQ(TextureDatabase::Read(path, folder, nullptr), 0);
    EXPECT_EQ(readFile(outside), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(dangling));
    for (int i : {0, 5}) {
        const QFileInfo slot(folder + UserTextures::FileName(i));
        // isFile looks through a link at its target, so a link has to be ruled out separately.
        EXPECT_TRUE(slot.isFile() && !slot.isSymLink()) << i;
        EXPECT_EQ(slot.size(), qint64(kFileBytes)) << i;
    }
    EXPECT_EQ(cells(folder), (std::map<int, uint16_t>{{0, 0x1212}, {5, 0x3434}}));
}

// A FIFO where a file is written (the database, or a slot the set replaces)
// is never renamed over: the write fails and every file stays as it was.
TEST(TextureDatabase, AFifoAtATargetStays)
{
    QTemporaryDir dir;
    // Returns a bool so that the ASSERT stands in the test itself and ends it.
    const auto fifo = [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; };
    std::vector<uint8_t> a(kSlotBytes, 1);
    const QString pipe = dir.filePath("pipe.tdb");
    ASSERT_TRUE(fifo(pipe));
    EXPECT_EQ(TextureDatabase::Write(
                  pipe, [&](int i) { return i == 0 ? a.data() : nullptr; }, nullptr),
              UserTextures::eWriteFailed);
    EXPECT_TRUE(QFileInfo::exists(pipe) && !QFileInfo(pipe).isFile());

    const QString folder = dir.filePath("textures/");
    writeFile(folder + "sp_007.dat", QByteArray(qsizetype(kFileBytes), 3));
    ASSERT_TRUE(fifo(folder + UserTextures::FileName(3)));
    const QString path = dir.filePath("set.tdb");
    // Cell 1 comes before the blocked cell 3. A reader that put its files in place one by one,
    // without looking at all targets first, would already have created it.
    writeFile(path, database(64, {{1, 0x40}, {3, 0x41}}));
    QString error;
    EXPECT_EQ(TextureDatabase::Read(path, folder, nullptr, &error), UserTextures::eWriteFailed);
    EXPECT_TRUE(error.contains(UserTextures::FileName(3))) << error.toStdString();
    // (The slots are looked at without opening the FIFO.)
    EXPECT_EQ(readFile(folder + UserTextures::FileName(7)), QByteArray(qsizetype(kFileBytes), 3));
    EXPECT_FALSE(QFileInfo::exists(folder + UserTextures::FileName(1)));
    const QFileInfo slot(folder + UserTextures::FileName(3));
    EXPECT_TRUE(slot.exists() && !slot.isFile());
    // A FIFO isn't listed under QDir::Files, so the one entry is sp_007.dat.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary files left";
}
