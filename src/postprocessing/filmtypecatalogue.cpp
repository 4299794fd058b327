/*
 * Turns the film-type XML into a list of entries and a table of numbers. Read() walks the tokens,
 * filters the operator elements and passes each attribute named in kAttributes through
 * ParseValue(), whose range comes from IsSigned(). It collects into a local catalogue and hands
 * that over only after the whole document parsed; on a refusal the caller's catalogue holds just
 * the message and position, which ErrorLine() formats.
 */
#include "filmtypecatalogue.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace FilmTypeCatalogue
{
// The order is the column order of the value table, and IsSigned() picks its cases by these
// positions: moving a name means changing both.
const char* const kAttributes[kFilmTypeValues] = {
    "gradation", "brightness", "contrast",   "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",    "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared",   "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};

namespace
{
// Strengths that may turn either way (curve, de-noise or sharpen, infrared,
// tint, aura, vignette) take -1..1; every other value is a fraction 0..1.
bool IsSigned(int attribute)
{
    switch (attribute) {
    case 0:
    case 3:
    case 16:
    case 17:
    case 21:
    case 22:
        return true;
    default:
        return false;
    }
}
} // namespace

float ParseValue(int attribute, QStringView text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    // An absent attribute arrives as empty text and so reads 0. The text "-0.4" stays -0.4 for
    // gradation (0) but becomes 0 for brightness (1).
    if (!ok || !std::isfinite(d))
        return 0.0f;
    const double low = IsSigned(attribute) ? -1.0 : 0.0;
    return float(std::clamp(d, low, 1.0));
}

QString ErrorLine(SFilmTypeCatalogue const& catalogue)
{
    return QStringLiteral("ERROR in filmtypes.xml: ") + catalogue.strError + QStringLiteral(" at line ") +
           QString::number(catalogue.iErrorLine) + QStringLiteral(" column ") + QString::number(catalogue.iErrorColumn);
}

bool Read(QIODevice& device, SFilmTypeCatalogue& catalogue)
{
    catalogue = SFilmTypeCatalogue();
    // A sequential device's size() is just what is ready to read, so this test is left to devices
    // with a real size.
    if (!device.isSequential() && device.size() > kMaxFileBytes) {
        catalogue.strError = QStringLiteral("file larger than %1 bytes").arg(kMaxFileBytes);
        return false;
    }
    SFilmTypeCatalogue read;
    QXmlStreamReader xml(&device);
    // Undeclared entities are errors; with no DTD allowed none can be declared.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            xml.raiseError(QStringLiteral("document type declarations are not accepted"));
            break;
        }
        if (token == QXmlStreamReader::EntityReference) {
            xml.raiseError(QStringLiteral("entity references are not accepted"));
            break;
        }
        if (device.pos() > kMaxFileBytes) {
            xml.raiseError(QStringLiteral("file larger than %1 bytes").arg(kMaxFileBytes));
            break;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() != QLatin1String("operator"))
            continue;
        // Counts film types, not entries: separators do not use up the limit.
        if (int(read.values.size()) >= kMaxFilmTypes)
            continue; // the list is full: later entries, separators included, are skipped
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(QLatin1String("visible")) != QLatin1String("1"))
            continue;
        bool ok = false;
        const int version = a.value(QLatin1String("version")).toInt(&ok);
        // A missing or unreadable version counts as 0 and is accepted; 201 is skipped.
        if ((ok ? version : 0) > kMaxVersion)
            continue;
        SFilmTypeEntry entry;
        entry.strName = a.value(QLatin1String("name")).toString();
        if (!entry.strName.contains(QLatin1String("Separator"))) {
            // Separators take no row: film, separator, film get the indexes 0, -1 and 1.
            entry.iIndex = int(read.values.size());
            SFilmTypeValues row{};
            for (int i = 0; i < kFilmTypeValues; ++i)
                row[size_t(i)] = ParseValue(i, a.value(QLatin1String(kAttributes[i])));
            read.values.push_back(row);
        }
        read.entries.push_back(std::move(entry));
    }
    if (xml.hasError()) {
        catalogue.strError = xml.errorString();
        catalogue.iErrorLine = xml.lineNumber();
        catalogue.iErrorColumn = xml.columnNumber();
        return false;
    }
    catalogue.entries = std::move(read.entries);
    catalogue.values = std::move(read.values);
    return true;
}
} // namespace FilmTypeCatalogue
