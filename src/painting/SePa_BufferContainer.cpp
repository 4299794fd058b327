/*
 * Guards the loading of stored buffers: a resolution is checked before memory is taken for it, and
 * a file that cannot fill its buffer gets a reason the user can be told. The reason is found by
 * looking at the file afresh, from system error through file kind to opening it, so the first
 * finding wins.
 */
#include "SePa_BufferContainer.h"
#include "logcategories.h"

#include "alignmentthreads.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <cerrno>
#include <iostream>
#include <limits>

const char* CSePa_ExceptionMasksNotAvailable::what() const noexcept { return "Masks are not available"; }

const char* CSePa_ExceptionImagesNotAvailable::what() const noexcept { return "Images are not available"; }

bool SePa_BufferFileFits(QString const& path, std::uint64_t bytes, bool bCompressed, int* refused)
{
    return VX_DataBufferFileFits(path, bytes, bCompressed, true, refused);
}

SSePa_RefusedFile SePa_RefusedBufferFile(QString const& path, QSize const& size, int refusedError)
{
    SSePa_RefusedFile refused;
    refused.path = path;
    refused.size = size;
    // What the drive would not hand over is neither missing nor of another size.
    const auto unread = [&refused](int error) {
        refused.why = SSePa_RefusedFile::eUNREADABLE;
        refused.error = error;
        return refused;
    };
    // A file the user may not read is the file's own state, told as such
    // below; the rest of the painting loads without it.
    if (refusedError != 0 && refusedError != EACCES && refusedError != EPERM)
        return unread(refusedError);
    qint64 length = 0;
    int looked = 0;
    // The limit is the largest qint64, so length alone refuses nothing here; the size mismatch is
    // concluded at the end.
    const EReadCheck check = VX_CheckReadable(path, std::numeric_limits<qint64>::max(), &length, &looked);
    if (looked != 0)
        return unread(looked);
    switch (check) {
    case EReadCheck::Missing:
        // A link to nothing is there, but is no file.
        if (const SVXLook link = VX_Look(path); link.refused())
            return unread(link.error);
        else
            refused.why = link.link() ? SSePa_RefusedFile::eNOT_REGULAR : SSePa_RefusedFile::eMISSING;
        return refused;
    case EReadCheck::NotRegular:
    case EReadCheck::TooLong:
        refused.why = SSePa_RefusedFile::eNOT_REGULAR;
        return refused;
    case EReadCheck::Fits:
        break;
    }
    refused.length = length;
    QFile file(path);
    // A regular file that opens leaves only its size as the reason; tLoadOneByOne may turn that
    // into eDAMAGED. A failed open leaves error at 0.
    refused.why = VX_OpenRegularFile(file) ? SSePa_RefusedFile::eWRONG_SIZE : SSePa_RefusedFile::eUNREADABLE;
    return refused;
}

QSize SePa_StoredResolution(QVariant const& value, char const* pcCaller)
{
    const QSize size = value.toSize();
    // A value that is no size converts to -1 x -1 and ends here too, without a warning.
    if (size.width() < 1 || size.height() < 1)
        return QSize(0, 0);
    // The product is taken in 64 bits, as two int sides could overflow. For the pixel limit alone,
    // 16384 x 8192 is exactly 2^27 and passes; one more row fails.
    if (size.width() > iSEPA_MAX_SIDE || size.height() > iSEPA_MAX_SIDE ||
        std::uint64_t(size.width()) * std::uint64_t(size.height()) > uiSEPA_MAX_PIXELS) {
        zoWarning(lcPainting).noquote().nospace()
            << pcCaller << " -> Resolution out of range, not loaded: " << size.width() << " x " << size.height();
        return QSize(0, 0);
    }
    return size;
}
