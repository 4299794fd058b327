#include "SePa_BufferContainer.h"
#include "logcategories.h"

#include "alignmentthreads.h"

#include <iostream>

const char* CSePa_ExceptionMasksNotAvailable::what() const noexcept { return "Masks are not available"; }

const char* CSePa_ExceptionImagesNotAvailable::what() const noexcept { return "Images are not available"; }

bool SePa_BufferFileFits(QString const& path, std::uint64_t bytes, bool bCompressed)
{
    return VX_DataBufferFileFits(path, bytes, bCompressed, true);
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
