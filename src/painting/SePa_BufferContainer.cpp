#include "SePa_BufferContainer.h"
#include "logcategories.h"

#include "io/VX_safefile.h"

#include <QFileInfo>

#include <iostream>

const char* CSePa_ExceptionMasksNotAvailable::what() const noexcept { return "Masks are not available"; }

const char* CSePa_ExceptionImagesNotAvailable::what() const noexcept { return "Images are not available"; }

bool SePa_BufferFileFits(QString const& path, std::uint64_t bytes, bool bCompressed)
{
    // A FIFO or device in a buffer's place is never opened: it would block the load.
    QFile file(path);
    if (!VX_OpenRegularFile(file))
        return false;
    if (!bCompressed)
        return std::uint64_t(file.size()) == bytes;
    unsigned char length[4];
    if (file.read(reinterpret_cast<char*>(length), 4) != 4)
        return false;
    const std::uint64_t announced = (std::uint64_t(length[0]) << 24) | (std::uint64_t(length[1]) << 16) |
                                    (std::uint64_t(length[2]) << 8) | std::uint64_t(length[3]);
    // A stream unpacks into at most 1032 times its length (header and check sum aside): a few bytes that
    // announce a large buffer do not fill it.
    return announced == bytes && bytes <= (std::uint64_t(file.size()) - 4 + 64) * 1032;
}

QSize SePa_StoredResolution(QVariant const& value, char const* pcCaller)
{
    const QSize size = value.toSize();
    if (size.width() < 1 || size.height() < 1)
        return QSize(0, 0);
    if (size.width() > iSEPA_MAX_SIDE || size.height() > iSEPA_MAX_SIDE ||
        std::uint64_t(size.width()) * std::uint64_t(size.height()) > uiSEPA_MAX_PIXELS) {
        zoWarning(lcPainting).noquote().nospace()
            << pcCaller << " -> Resolution out of range, not loaded: " << size.width() << " x " << size.height();
        return QSize(0, 0);
    }
    return size;
}
