// Metadata of an exposure's picture file: the EXIF values the model uses, the
// capture time, one HTML table per metadata model for the EXIF dock and the
// GPS position in decimal degrees.
#include "exposure.h"
#include "logcategories.h"

#include "freeimagetags.h"

#include "VX_settings.h"
#include "VX_system.h"
#include "io/VX_imagelib.h"
#include "io/VX_safefile.h"

#include <QByteArray>

#include <climits>
#include <cmath>
#include <cstdio>

namespace
{

// Integer value of a text; 0 when it is not one.
int toInt(const QString& text) { return text.trimmed().toInt(); }

// A positive quotient of two such values as a whole number, at most the
// largest int: 2147483647 / 1 is 2^31 in single precision, beyond an int.
int wholeQuotient(float v) { return v < 2147483520.0f ? int(v) : INT_MAX; }

// Shutter denominators snap to the values cameras show.
int snapShutter(int d)
{
    struct SSeries {
        int from, to, step, tolerance;
    };
    static constexpr SSeries kSeries[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
    for (const SSeries& s : kSeries)
        for (int c = s.from; c <= s.to; c += s.step)
            if (c - s.tolerance <= d && d <= c + s.tolerance)
                d = c;
    return d;
}

// Decimal degrees of a degrees:minutes:seconds.hundredths text.
QString decimalDegrees(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const QStringList parts = text.split(QLatin1Char(':'));
    const int degrees = toInt(parts.value(0));
    const int minutes = toInt(parts.value(1));
    const QString rest = parts.value(2);
    const int dot = rest.indexOf(QLatin1Char('.'));
    const int seconds = toInt(dot < 0 ? rest : rest.left(dot));
    const int fraction = dot < 0 ? 0 : toInt(rest.mid(dot + 1));
    const float v = float(degrees) + float(minutes) / 60.0f + float(seconds) / 3600.0f + float(fraction) / 360000.0f;
    return QString::asprintf("%.8f", double(v));
}

} // namespace

void CExposure::SetGPSData(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude)
{
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}

QString CExposure::GetGPSNSvalue() const { return decimalDegrees(m_strGPSLatitude); }
QString CExposure::GetGPSWEvalue() const { return decimalDegrees(m_strGPSLongitude); }

// Seconds since 1980-01-01 00:00:00 of the camera clock; 64 bits carry dates past 2048.
void CExposure::SetDateTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iCaptureTime = -1;
        return;
    }
    QString text = FreeImageTagText(FIMD_EXIF_MAIN, tag);
    text.replace(QLatin1Char(' '), QLatin1Char(':'));
    auto takeLast = [&text]() {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        const int value = toInt(text.mid(colon + 1));
        text = colon >= 0 ? text.left(colon) : QString();
        return value;
    };
    const int64_t seconds = takeLast(), minutes = takeLast(), hours = takeLast(), day = takeLast();
    const int month = takeLast();
    const int64_t year = toInt(text);
    if (year < 1980 || year > 2054) {
        m_iCaptureTime = -1;
        return;
    }
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t days = 365 * (year - 1980) + (year - 1980 + 3) / 4;
    if (year % 4 == 0 && month >= 3)
        days += 1;
    for (int m = 1; m < month && m <= 12; ++m)
        days += kMonthDays[m - 1];
    m_iCaptureTime = (days + day - 1) * 86400 + hours * 3600 + minutes * 60 + seconds;
}

// Every text from the file is HTML-escaped before it goes into a table: the
// EXIF dock shows the tables as rich text.
void CExposure::ParseMetadata(FIBITMAP* bitmap, const char* title, FREE_IMAGE_MDMODEL model)
{
    QString tableTitle, table;
    FITAG* tag = nullptr;
    FIMETADATA* search = bitmap ? FreeImage_FindFirstMetadata(model, bitmap, &tag) : nullptr;
    if (search) {
        tableTitle = QString::fromUtf8(title ? title : "").toHtmlEscaped();
        table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
        do {
            const QString original = FreeImageTagText(model, tag);
            QString value = original;
            const char* keyText = FreeImage_GetTagKey(tag);
            const QString key = QString::fromUtf8(keyText ? keyText : "");
            if (key == QLatin1String("ExposureTime")) {
                SetExposureTimeString(value);
                const int slash = value.indexOf(QLatin1Char('/'));
                const int blank = value.lastIndexOf(QLatin1Char(' '));
                const int n = toInt(slash < 0 ? value : value.left(slash));
                const int m = slash < 0 ? toInt(value.left(blank < 0 ? value.size() : blank))
                                        : toInt(value.mid(slash + 1, blank > slash ? blank - slash - 1 : -1));
                if (n > 0 && m > 0) {
                    const QString unit = blank < 0 ? QString() : value.mid(blank + 1);
                    if (n < m) {
                        const float ratio = float(n) / float(m);
                        const int d = snapShutter(wholeQuotient(1.0f / ratio));
                        value = QString::asprintf("1/%i ", d) + unit;
                    } else {
                        value = QString::asprintf("%i ", wholeQuotient(float(n) / float(m))) + unit;
                    }
                }
                SetExposureTime(n != 0 ? (m != 0 ? float(n) / float(m) : 0.0f) : float(m));
            } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                SetSourceDPIValue(toInt(value));
                SetDestDPIValue(toInt(value));
            } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
                SetISOSpeedRatings(toInt(value));
            } else if (key == QLatin1String("Make")) {
                SetCameraMaker(value);
            } else if (key == QLatin1String("Model")) {
                SetCameraModel(value);
            } else if (key == QLatin1String("FNumber")) {
                SetFNumber(value);
            } else if (key == QLatin1String("FocalLength")) {
                SetFocalLength(value);
            } else if (key == QLatin1String("DateTime")) {
                SetDateTimeString(value);
            } else if (key == QLatin1String("DateTimeOriginal")) {
                SetDateTimeOriginalString(value);
            } else if (key == QLatin1String("GPSLatitudeRef")) {
                SetGPSData(value, QString(), QString(), QString());
            } else if (key == QLatin1String("GPSLongitudeRef")) {
                SetGPSData(QString(), value, QString(), QString());
            } else if (key == QLatin1String("GPSLatitude")) {
                SetGPSData(QString(), QString(), value, QString());
            } else if (key == QLatin1String("GPSLongitude")) {
                SetGPSData(QString(), QString(), QString(), value);
            }
            const char* description = FreeImage_GetTagDescription(tag);
            if (description) {
                table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD>"
                                        "<TD width=\"200\">%3</TD></TR>")
                             .arg(key.toHtmlEscaped(), value.toHtmlEscaped(),
                                  QString::fromUtf8(description).toHtmlEscaped());
            } else {
                table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD>"
                                        "<TD width=\"200\">&nbsp;</TD></TR>")
                             .arg(key.toHtmlEscaped(), original.toHtmlEscaped());
            }
        } while (FreeImage_FindNextMetadata(search, &tag));
        table += QStringLiteral("</table>");
        FreeImage_FindCloseMetadata(search);
    }
    m_mapExifTitle[unsigned(model)] = tableTitle;
    m_mapExifHtml[unsigned(model)] = table;
}

void CExposure::ParseExif(FIBITMAP* bitmap)
{
    SetSourceDPIValue(300);
    SetDestDPIValue(300);
    if (!bitmap)
        return;
    auto dpi = [](unsigned dotsPerMeter) { return int(std::trunc(double(dotsPerMeter) / 100.0 * 2.54 + 0.5)); };
    const int resolution = std::max(dpi(FreeImage_GetDotsPerMeterX(bitmap)), dpi(FreeImage_GetDotsPerMeterY(bitmap)));
    if (resolution > 0) {
        SetSourceDPIValue(resolution);
        SetDestDPIValue(resolution);
    }
    if (FreeImage_GetMetadataCount(FIMD_COMMENTS, bitmap) > 0)
        ParseMetadata(bitmap, "Comments", FIMD_COMMENTS);
    // These categories are always in the record: one the file has no tags of
    // keeps an empty title and table, and the EXIF dock shows it empty.
    static const struct {
        FREE_IMAGE_MDMODEL model;
        const char* title;
    } kModels[] = {{FIMD_EXIF_MAIN, "Exif - main info"},
                   {FIMD_EXIF_EXIF, "Exif - advanced info"},
                   {FIMD_EXIF_GPS, "Exif GPS"},
                   {FIMD_EXIF_INTEROP, "Exif interoperability"}};
    for (const auto& m : kModels)
        ParseMetadata(bitmap, m.title, m.model);

    FITAG* make = nullptr;
    if (FreeImage_GetMetadataCount(FIMD_EXIF_MAKERNOTE, bitmap) > 0 &&
        FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make) {
        const QByteArray title = (FreeImageTagText(FIMD_EXIF_MAIN, make) + QStringLiteral(" Makernote")).toUtf8();
        ParseMetadata(bitmap, title.constData(), FIMD_EXIF_MAKERNOTE);
    }
    if (FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) > 0)
        ParseMetadata(bitmap, "IPTC/NAA", FIMD_IPTC);
    ParseMetadata(bitmap, "GEOTIFF", FIMD_GEOTIFF);
}

// Metadata are read from the file itself, without decoding pixels where the
// format allows it.
void CExposure::LoadExif()
{
    const double t0 = VX_UI_GetActualTime();
    // A project names the file: only a regular one is read, a FIFO or device
    // would keep the image library waiting for ever.
    const QByteArray path = VX_IsRegularFile(m_strFilePath) ? m_strFilePath.toLocal8Bit() : QByteArray();
    FREE_IMAGE_FORMAT format = path.isEmpty() ? FIF_UNKNOWN : FreeImage_GetFileType(path.constData(), 0);
    if (format == FIF_UNKNOWN && !path.isEmpty())
        format = VX_FormatFromFileName(path.constData());
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format)) {
        // Header-only loads carry the metadata (a camera RAW file's from its
        // embedded preview); formats the library can only decode whole hold
        // none of the models read here, so they are not decoded for it.
        int flags = -1;
        switch (format) {
        case FIF_JPEG:
        case FIF_PNG:
        case FIF_TIFF:
        case FIF_GIF:
        case FIF_RAW:
            flags = FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS : -1;
            break;
        default:
            break;
        }
        if (flags >= 0) {
            if (FIBITMAP* bitmap = FreeImage_Load(format, path.constData(), flags)) {
                ParseExif(bitmap);
                FreeImage_Unload(bitmap);
            }
        }
    }
    m_bExifLoaded = true;
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcModel, "%11.4f ms LoadExif()", VX_UI_CalcTimeDifference(t0));
}

const CExposure::SExifRecord* CExposure::GetExif()
{
    if (!m_bExifLoaded)
        LoadExif();
    return &m_ExifRecord;
}
