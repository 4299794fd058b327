/*
 * Packs up to 64 user textures into one file and unpacks such a file into a folder of slot files.
 * Write collects the picture pointers first, then streams header and pictures into a file that is
 * committed only if its length is right. Read lets Check validate the header and length, expands
 * each picture into a temporary file beside its slot, and swaps the files in only after every one
 * has been written. Results are UserTextures codes, and once the work has begun, progress ends at
 * 1.0 on failure too.
 */
#include "texturedatabase.h"

#include "usertextures.h"

#include "io/VX_safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <memory>
#include <new>
#include <vector>

static_assert(std::endian::native == std::endian::little, "texture files are stored least significant byte first");

namespace TextureDatabase
{
namespace
{
using UserTextures::kSlotBytes;

void reportTo(const Report& report, float fraction)
{
    if (report)
        report(fraction);
}

// A single read may deliver less than asked for, so it is repeated until the count is reached; 0
// (end of file) and -1 (error) both count as failure.
bool readAll(QFile& file, char* to, qint64 bytes)
{
    qint64 done = 0;
    while (done < bytes) {
        const qint64 got = file.read(to + done, bytes - done);
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// The name lies in the target folder itself, so the later rename stays within one folder. `folder`
// must end in "/", as the parts are simply joined.
QString temporaryName(const QString& folder, int index)
{
    return folder + QStringLiteral(".") + UserTextures::FileName(index) + QStringLiteral(".tdbload");
}
} // namespace

QString CompletePath(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".tdb");
}

// Flags and pictures come from the same list of pointers, so they can't disagree. Each pointer
// must stay valid until the function returns and lead to kSlotBytes bytes. An empty `cell`
// function writes a file with 64 zero flags.
int Write(const QString& path, const CellPicture& cell, const Report& report)
{
    if (path.isEmpty())
        return UserTextures::eNoPath;
    reportTo(report, 0.0f);
    std::array<const uint8_t*, kCells> picture{};
    for (int i = 0; i < kCells; ++i)
        picture[size_t(i)] = cell ? cell(i) : nullptr;

    // Never over a FIFO, device or folder; the new file replaces the old one
    // only once all of it is on the disk.
    CSafeFile file(path);
    bool ok = file.open();
    if (ok) {
        const int32_t count = kCells;
        ok = file.write(reinterpret_cast<const char*>(&count), 4);
        char flags[kCells];
        for (int i = 0; i < kCells; ++i)
            flags[i] = picture[size_t(i)] ? 1 : 0;
        ok = ok && file.write(flags, kCells);
        for (int i = 0; i < kCells && ok; ++i) {
            if (picture[size_t(i)])
                ok = file.write(reinterpret_cast<const char*>(picture[size_t(i)]), qint64(kSlotBytes));
            reportTo(report, float(i + 1) / float(kCells));
        }
        // Counts the cells that have a picture. With two of them the file must be 68 + 2 x
        // 3,145,728 = 6,291,524 bytes, otherwise it is not committed.
        const qint64 stored = kCells - qint64(std::count(picture.begin(), picture.end(), nullptr));
        ok = ok && file.size() == kHeaderBytes + stored * qint64(kSlotBytes) && file.commit();
    }
    reportTo(report, 1.0f);
    return ok ? UserTextures::eDone : UserTextures::eWriteFailed;
}

// The tests build on each other: the minimum length allows the header to be read, and the flags
// then give the exact length. Any non-zero flag means a picture. `present` is filled only on
// success, and an empty path returns without an error text. A file of 68 bytes with all flags zero
// passes, and Read then empties every slot.
int Check(const QString& path, std::array<bool, kCells>* present, QString* error)
{
    auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return int(UserTextures::eBadFile);
    };
    if (path.isEmpty())
        return UserTextures::eNoPath;
    QFile file(path);
    if (!VX_OpenRegularFile(file))
        return refuse(QStringLiteral("cannot open ") + path);
    const qint64 size = file.size();
    if (size < kHeaderBytes)
        return refuse(QStringLiteral("too short for a texture database"));
    int32_t count = 0;
    if (!readAll(file, reinterpret_cast<char*>(&count), 4))
        return refuse(QStringLiteral("cannot read the count"));
    if (count != kCells)
        return refuse(QStringLiteral("count %1 instead of 64").arg(count));
    char flags[kCells];
    if (!readAll(file, flags, kCells))
        return refuse(QStringLiteral("cannot read the flags"));
    qint64 pictures = 0;
    for (int i = 0; i < kCells; ++i)
        pictures += flags[i] != 0;
    const qint64 expected = kHeaderBytes + pictures * qint64(kSlotBytes);
    if (size != expected)
        return refuse(QStringLiteral("%1 bytes instead of %2").arg(size).arg(expected));
    if (present)
        for (int i = 0; i < kCells; ++i)
            (*present)[size_t(i)] = flags[i] != 0;
    return UserTextures::eDone;
}

int Read(const QString& path, const QString& folder, const Report& report, QString* error)
{
    if (path.isEmpty())
        return UserTextures::eNoPath;
    reportTo(report, 0.0f);
    std::array<bool, kCells> present{};
    const int checked = Check(path, &present, error);
    if (checked != UserTextures::eDone) {
        reportTo(report, 1.0f);
        return checked;
    }
    // Common way out once the check has passed: removes the temporary file of every cell, whether
    // or not it was reached.
    auto fail = [&](int code, const QString& why) {
        if (error)
            *error = why;
        for (int i = 0; i < kCells; ++i)
            QFile::remove(temporaryName(folder, i));
        reportTo(report, 1.0f);
        return code;
    };

    std::unique_ptr<uint8_t[]> picture(new (std::nothrow) uint8_t[kSlotBytes]);
    std::unique_ptr<uint16_t[]> wide(new (std::nothrow) uint16_t[UserTextures::kPixels * 3]);
    if (!picture || !wide)
        return fail(UserTextures::eNoMemory, QStringLiteral("not enough memory"));
    if (!QDir().mkpath(folder))
        return fail(UserTextures::eWriteFailed, QStringLiteral("cannot create ") + folder);
    QFile file(path);
    if (!VX_OpenRegularFile(file) || !file.seek(kHeaderBytes))
        return fail(UserTextures::eBadFile, QStringLiteral("cannot read ") + path);

    // The whole new set goes to temporary files first: a short read or a full
    // disk leaves the user's textures as they were.
    for (int i = 0; i < kCells; ++i) {
        // Pictures are stored without gaps in cell order, so reading straight on from the header
        // finds each one and a cell without a flag skips nothing. One pair of buffers serves all
        // cells in turn.
        if (present[size_t(i)]) {
            if (!readAll(file, reinterpret_cast<char*>(picture.get()), qint64(kSlotBytes)))
                return fail(UserTextures::eBadFile, QStringLiteral("picture %1 is truncated").arg(i));
            // The factor 257 maps the full range exactly: 0 stays 0, 128 becomes 32896 and 255
            // becomes 65535.
            UserTextures::Expand8To16(picture.get(), wide.get(), kSlotBytes, 257);
            // Created anew and exclusively: whatever lies at the name (a left-over or a planted link)
            // is removed, and a name taken again meanwhile fails the open instead of being written through.
            QFile out(temporaryName(folder, i));
            QFile::remove(out.fileName());
            const qint64 bytes = qint64(UserTextures::kFileBytes);
            const bool written = out.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                                 out.write(reinterpret_cast<const char*>(wide.get()), bytes) == bytes && out.flush() &&
                                 out.size() == bytes;
            out.close();
            // The error is looked at after closing, because closing can itself fail to write.
            if (!written || out.error() != QFileDevice::NoError)
                return fail(UserTextures::eWriteFailed, QStringLiteral("cannot write ") + out.fileName());
        }
        reportTo(report, float(i + 1) / float(kCells));
    }

    // Every slot file is replaced or removed: only when each is a regular file
    // (or none is there) does any of them change.
    for (int i = 0; i < kCells; ++i) {
        const QString target = folder + UserTextures::FileName(i);
        if (!VX_IsRegularFileOrMissing(target))
            return fail(UserTextures::eWriteFailed, target + QStringLiteral(" is not a regular file"));
    }
    bool renamed = true;
    for (int i = 0; i < kCells; ++i) {
        const QString target = folder + UserTextures::FileName(i);
        // QFile::rename refuses a target that exists, so the old slot file has to go first. For a
        // cell without a picture this removal is the whole step.
        QFile::remove(target);
        // Only the file written above becomes the slot, never a link put in its place.
        const QString temp = temporaryName(folder, i);
        if (present[size_t(i)] && (QFileInfo(temp).isSymLink() || !QFile::rename(temp, target)))
            renamed = false;
    }
    if (!renamed)
        return fail(UserTextures::eWriteFailed, QStringLiteral("cannot rename the new textures into ") + folder);
    reportTo(report, 1.0f);
    return UserTextures::eDone;
}
} // namespace TextureDatabase
