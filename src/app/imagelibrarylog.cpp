/*
 * Installs two libtiff handlers that turn its printf-style messages into debug lines of one Qt
 * category, where only the word in the line tells an error from a warning.
 */
#include "imagelibrarylog.h"

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>

Q_LOGGING_CATEGORY(lcImageLibrary, "zarn.imagelibrary", QtInfoMsg)

namespace
{

void report(const char* kind, const char* module, const char* fmt, va_list ap)
{
    // Checked first, so a switched-off category costs no formatting.
    if (!lcImageLibrary().isDebugEnabled())
        return;
    // vsnprintf cuts a longer message to 1023 characters.
    char text[1024];
    std::vsnprintf(text, sizeof text, fmt ? fmt : "", ap);
    qCDebug(lcImageLibrary, "TIFF %s: %s%s%s", kind, module ? module : "", module ? ": " : "", text);
}

void tiffWarning(const char* module, const char* fmt, va_list ap) { report("warning", module, fmt, ap); }
void tiffError(const char* module, const char* fmt, va_list ap) { report("error", module, fmt, ap); }

} // namespace

void InstallImageLibraryLog()
{
    // A failed read still fails the load, and the loader reports that itself.
    TIFFSetWarningHandler(tiffWarning);
    TIFFSetErrorHandler(tiffError);
}
