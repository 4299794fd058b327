/*
 * Reads what other programs hand over: an XML interchange file naming folders and pictures, and a
 * text message holding one or more paths. ReadInterchangeFile loads the file within a size bound
 * and walks its elements once, in document order, so the image count and the import path must
 * stand before the image elements that depend on them. ParseReceivedMessage takes out a flag, then
 * sorts the text by its endings into a project, an interchange file, one picture or a list. The
 * two share no state.
 */
#include "hdrinterchangefile.h"
#include "io/VX_boundedread.h"
#include "logcategories.h"

#include <QTextDocumentFragment>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <iostream>

namespace
{
// A plug-in's file names a few folders and pictures; anything near these
// sizes is not one.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// Bounds both the declared count and the list of pictures.
constexpr int kMaxImageCount = 10000;
constexpr qsizetype kMaxValueChars = 4096;

// Leaves the reader at the element's end tag, so the caller's loop goes on behind it even when an
// overlong value is dropped. The text is decoded twice, as XML and then as HTML: "&amp;amp;" in
// the file becomes "&amp;" and then "&".
QString elementValue(QXmlStreamReader& reader)
{
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (text.size() > kMaxValueChars)
        return QString();
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// Numbers count from 0 and must lie below the declared count. With a count of 3, "Image0002" is
// accepted, while "Image0003" is out of range and "Image00002" has a zero too many.
bool isImageElement(QStringView name, int count)
{
    if (!name.startsWith(QLatin1String("Image")) || name.size() < 9)
        return false;
    const QStringView digits = name.mid(5);
    for (QChar c : digits)
        if (!c.isDigit())
            return false;
    // "Image%04d": at least four digits, and no leading zeros beyond those.
    if (digits.size() > 4 && digits.front() == QLatin1Char('0'))
        return false;
    bool ok = false;
    const int index = digits.toInt(&ok);
    // A number too large for an int leaves `ok` false and is refused.
    return ok && index >= 0 && index < count;
}
} // namespace

SInterchangeFile ReadInterchangeFile(QString const& path)
{
    SInterchangeFile result;
    // Only a regular file is opened: a FIFO or device under the name would never end.
    QByteArray bytes;
    EReadCheck check = EReadCheck::Missing;
    if (!VX_ReadWholeFile(path, kMaxFileBytes, &bytes, &check)) {
        result.error = check == EReadCheck::TooLong      ? QStringLiteral("the file is too large")
                       : check == EReadCheck::NotRegular ? QStringLiteral("not a regular file")
                                                         : QStringLiteral("cannot open the file");
        return result;
    }
    // Decoded before parsing, so an encoding named in the XML declaration has no effect.
    QTextStream stream(bytes);
    const QString content = stream.readAll();

    QXmlStreamReader reader(content);
    // Only the predefined and numeric entities are decoded; declared ones stay unexpanded.
    reader.setEntityExpansionLimit(0);
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            zoWarning(lcMainWindow).noquote().nospace() << "Invalid token found";
            break;
        }
        // Unknown elements, the root among them, are merely stepped into, so the known ones are
        // found at any depth.
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("SourceApplication")) {
            result.sourceApplication = elementValue(reader);
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            const int count = elementValue(reader).trimmed().toInt(&ok);
            // "-5" and "abc" give 0, which lets no image element through; 20000 gives 10000.
            result.imageCount = ok ? std::clamp(count, 0, kMaxImageCount) : 0;
        } else if (name == QLatin1String("ImportPath")) {
            result.importPath = elementValue(reader);
        } else if (name == QLatin1String("ExportPath")) {
            result.exportPath = elementValue(reader);
        } else if (name == QLatin1String("PluginType")) {
            result.pluginType = elementValue(reader);
        } else if (name == QLatin1String("ExportImage")) {
            result.exportImage = elementValue(reader);
        } else if (name == QLatin1String("SourcePath")) {
            const QString value = elementValue(reader);
            result.sourcePath = value == QLatin1String("NA") ? QString() : value + QLatin1Char('/');
        } else if (isImageElement(name, result.imageCount) && result.pictures.size() < kMaxImageCount) {
            // Uses the import path read so far. A repeated image element is appended again, which
            // is why the list's size is bounded apart from the index.
            result.pictures.append(result.importPath + QLatin1Char('/') + elementValue(reader));
        }
    }
    // Values read before the error stay in the result, so a filled record alone does not mean the
    // whole file was read.
    if (reader.hasError())
        result.error = reader.errorString();
    return result;
}

namespace
{
const QString kRawDevelopmentPrefix = QStringLiteral("-rawdevelopment ");
const QString kProjectSuffix = QStringLiteral(".zarnProject");

// Tried in this order; ".srw" stands twice.
constexpr std::array<const char*, 45> kPictureSuffixes = {
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif",  ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd",
    ".pcx", ".tga", ".exr", ".hdr", ".cr2",  ".crw",  ".raf",  ".fff", ".3fr",   ".dng", ".kdc", ".dcr",
    ".mrw", ".nef", ".nrw", ".nrf", ".orf",  ".rw2",  ".raw",  ".rwl", ".pef",   ".srw", ".sr2", ".srf",
    ".srw", ".pcd", ".koa", ".iff", ".lbm",  ".pict", ".pct",  ".pic", ".sgi"};

// Where the suffix ends one path of the text: at the end or before the blank
// that separates it from the next one. ".jpe" inside ".jpeg" or ".tif" inside
// ".tif32" is no end of a path.
qsizetype findPathEnd(QString const& lower, QString const& suffix, qsizetype from)
{
    // In "a.jpeg b.jpe" the ".jpe" at 1 is followed by "g" and passed over; the one at 8 ends the
    // text and is returned.
    for (qsizetype q = lower.indexOf(suffix, from); q >= 0; q = lower.indexOf(suffix, q + 1)) {
        const qsizetype end = q + suffix.size();
        if (end == lower.size() || lower.at(end) == QLatin1Char(' '))
            return q;
    }
    return -1;
}

int countPathEnds(QString const& lower, QString const& suffix)
{
    int n = 0;
    for (qsizetype q = findPathEnd(lower, suffix, 0); q >= 0; q = findPathEnd(lower, suffix, q + 1))
        ++n;
    return n;
}
} // namespace

SReceivedMessage ParseReceivedMessage(QString message)
{
    SReceivedMessage result;
    // The flag may stand anywhere and goes before the endings are tested, so that it does not
    // become part of a path.
    result.rawDevelopment = message.contains(kRawDevelopmentPrefix);
    message.remove(kRawDevelopmentPrefix);
    result.text = message;
    if (message.isEmpty())
        return result;
    if (message.endsWith(kProjectSuffix)) {
        result.kind = SReceivedMessage::Project;
        result.paths << message.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return result;
    }
    if (message.endsWith(QLatin1String(".lif"))) {
        result.kind = SReceivedMessage::Interchange;
        result.paths << message;
        return result;
    }
    // Only the search uses the lower-case copy; the paths are cut from `message` and keep their
    // case. The project and ".lif" endings above are matched in exact case.
    QString lower = message.toLower();
    for (size_t p = 0; p < kPictureSuffixes.size(); ++p) {
        const QString suffix = QLatin1String(kPictureSuffixes[p]);
        const int n = countPathEnds(lower, suffix);
        // A single end inside the text belongs to a folder name, as ".jpg" does in "/x.jpg
        // old/b.png"; the search goes on until ".png" takes the whole text as one path.
        if (n == 0 || (n == 1 && !lower.endsWith(suffix)))
            continue;
        message.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A position in the table, so reordering the table changes it. The first match wins:
        // ".srw" gives 33, never 36.
        result.suffixIndex = int(p);
        if (n == 1) {
            result.kind = SReceivedMessage::Picture;
            result.paths << message;
            return result;
        }
        // Each path is followed by one separator; the last one ends the text.
        result.kind = SReceivedMessage::PictureList;
        // For "/a.tif /b.tif" the first end is 6: "/a.tif" is taken and 7 characters go from both
        // strings, leaving "/b.tif". Both must be cut alike, since positions found in `lower` are
        // applied to `message`. Each round uses up one of the `n` ends counted before, so the
        // search does not come back with -1.
        for (int i = 0; i < n; ++i) {
            const qsizetype end = findPathEnd(lower, suffix, 0) + suffix.size();
            result.paths << message.left(end);
            if (end + 1 <= lower.size()) {
                message.remove(0, end + 1);
                lower.remove(0, end + 1);
            }
        }
        return result;
    }
    // No ending matched: the paths stay empty and only the text and the flag are filled.
    return result;
}
