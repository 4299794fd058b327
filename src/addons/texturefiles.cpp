/*
 * Finds the file that stands for a texture name in three folders and reads raw texture data,
 * accepting regular files alone.
 */
#include "texturefiles.h"

#include "io/VX_safefile.h"

#include <QFile>

namespace TextureFiles
{
// Cuts the last path component: "/X.app/Contents/MacOS" gives "/X.app/Contents/textures/". A path
// without a slash is used whole.
SFolders FoldersFor(const QString& userFolder, const QString& applicationDir)
{
    const int cut = applicationDir.lastIndexOf(QLatin1Char('/'));
    const QString contents = cut >= 0 ? applicationDir.left(cut) : applicationDir;
    return SFolders{userFolder + QStringLiteral("Addons/textures/"), userFolder + QStringLiteral("textures/"),
                    contents + QStringLiteral("/textures/")};
}

QString Choose(const SFolders& folders, const QString& name)
{
    QString base = name;
    base.remove(QStringLiteral(".dat"));
    for (const QString& folder : {folders.addon, folders.user, folders.bundle}) {
        // The folder loop is the outer one, so a ".dat" in an earlier folder wins over a ".tif" in
        // a later one.
        const QString tif = folder + base + QStringLiteral(".tif");
        const QString jpg = folder + base + QStringLiteral(".jpg");
        const QString dat = folder + name;
        const bool hasTif = VX_IsRegularFile(tif);
        const bool hasJpg = VX_IsRegularFile(jpg);
        const bool hasDat = VX_IsRegularFile(dat);
        if (hasTif)
            return tif;
        if (hasJpg)
            return jpg;
        if (hasDat)
            return dat;
    }
    return QString();
}

// A short file is no error here; the caller must compare the returned count with `bytes`. 0 also
// stands for a file that can't be opened.
size_t ReadRaw(const QString& path, void* block, size_t bytes)
{
    if (!block || bytes == 0)
        return 0;
    QFile f(path);
    if (!VX_OpenRegularFile(f))
        return 0;
    char* out = static_cast<char*>(block);
    size_t done = 0;
    while (done < bytes) {
        const qint64 got = f.read(out + done, qint64(bytes - done));
        if (got <= 0)
            break;
        done += size_t(got);
    }
    return done;
}
} // namespace TextureFiles
