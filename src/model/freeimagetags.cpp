/*
 * Converts a tag and builds the QString copy before the lock is released, so no pointer into the
 * library's buffer escapes.
 */
#include "freeimagetags.h"

#include <mutex>

QString FreeImageTagText(FREE_IMAGE_MDMODEL model, FITAG* tag)
{
    if (!tag)
        return QString();
    static std::mutex s_Buffer;
    const std::lock_guard<std::mutex> lock(s_Buffer);
    const char* text = FreeImage_TagToString(model, tag, nullptr);
    return text ? QString::fromUtf8(text) : QString();
}
