// Short names of a series: the master's camera, the camera as a profile name
// and the default base name of files made from the whole series.
#include "exposureseries.h"

#include "hdrmainwindow.h"

#include <algorithm>

namespace
{

// Maker names as the program writes them; later entries win over earlier ones
// they contain (KONICA MINOLTA becomes Minolta, SONY ERICSSON Sony Ericsson).
const char* const kMakers[] = {
    "Canon",           "Fujifilm", "Leica",    "Nikon", "Olympus",       "Panasonic", "Pentax",         "Ricoh",
    "Samsung",         "Sigma",    "Sony",     "Apple", "Asus",          "BenQ",      "Casio",          "Epson",
    "Hewlett Packard", "HTC",      "JVC",      "Kodak", "Konica",        "Kyocera",   "LG Electronics", "Maxell",
    "Medion",          "Minolta",  "Motorola", "Sanyo", "Sony Ericsson", "Toshiba"};

// Characters that may stand in a file name made from a camera name.
const QString kSafeCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

// False while there is no main window, so the names can be made without one.
bool startedFromLightroom()
{
    return g_pHDRMainWindow && g_pHDRMainWindow->GetImportApplication() == QLatin1String("Lightroom");
}

} // namespace

// Example: maker "NIKON CORPORATION" and model "NIKON D850" at ISO 100 give "Nikon D850 - ISO 100"
// with withISO set: the maker is dropped because the model already names it, and the last loop
// mends the capitals. Empty when no master exposure has a usable maker or model.
QString CExposureSeries::GetMakerAndCameraName(bool withISO)
{
    QString result;
    for (const CExposure* e : m_vecExposures) {
        if (!e || !e->m_bMaster)
            continue;
        const QString makerText = e->m_strCameraMaker.trimmed();
        QString maker = makerText;
        QString model = e->m_strCameraModel.trimmed();
        // There is no break on a hit, so the last match in the table wins; a maker the table lacks
        // keeps its own trimmed text.
        for (const char* entry : kMakers)
            if (makerText.contains(QLatin1String(entry), Qt::CaseInsensitive))
                maker = QLatin1String(entry);
        for (const char* entry : kMakers)
            if (model.contains(QLatin1String(entry), Qt::CaseInsensitive))
                maker.clear();
        // Cut only after the lookups, so that a long maker text is still searched in full.
        model.truncate(25);
        maker.truncate(20);
        if (maker.size() > 1)
            result += maker + QLatin1Char(' ');
        if (model.size() > 1) {
            result += model;
            if (withISO && e->m_iISOSpeedRatings > 0)
                result += QString::asprintf(" - ISO %d", e->m_iISOSpeedRatings);
        }
    }
    // The search is case-sensitive and looks for the name wholly in capitals, so other spellings
    // stay as the camera wrote them.
    for (const char* entry : kMakers) {
        const QString capitals = QString::fromLatin1(entry).toUpper();
        if (result.contains(capitals, Qt::CaseSensitive))
            result.replace(capitals, QLatin1String(entry), Qt::CaseSensitive);
    }
    return result;
}

QString CExposureSeries::GetProfileName(bool fileNameForm)
{
    QString name = GetMakerAndCameraName(true);
    if (name.isEmpty())
        return QStringLiteral("Unknown");
    if (!fileNameForm)
        return name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // This replaces every occurrence of the character, one for one, so the length and the
        // index stay valid.
        if (!kSafeCharacters.contains(c))
            name.replace(c, QLatin1Char('_'));
    }
    return name.trimmed();
}

// Example: IMG_001.jpg to IMG_005.jpg share "IMG_00" and give "IMG_001_2_3_4_5"; if that is longer
// than maximumLength, the result is "IMG_001_2___5", the first two and the last.
QString CExposureSeries::GetMergedFilename(int maximumLength, bool singlePictureMark)
{
    QStringList names;
    for (const CExposure* e : m_vecExposures) {
        if (!e || e->m_bSynthetic)
            continue;
        const int dot = e->m_strFileName.lastIndexOf(QLatin1Char('.'));
        names << (dot < 0 ? e->m_strFileName : e->m_strFileName.left(dot));
    }
    const qsizetype n = names.size();
    if (n == 0)
        return QString();
    std::stable_sort(names.begin(), names.end(),
                     startedFromLightroom() ? caseInsensitiveGreaterThan : caseInsensitiveLessThan);

    qsizetype shortest = names.first().size();
    for (const QString& name : names)
        shortest = std::min(shortest, name.size());
    // The prefix is compared case-sensitively although the sort ignores case, and it ends at the
    // shortest name.
    qsizetype common = 0;
    for (qsizetype c = 1; c <= shortest; ++c) {
        const QStringView head = QStringView(names.first()).left(c);
        if (!std::all_of(names.begin(), names.end(), [&](const QString& s) { return QStringView(s).left(c) == head; }))
            break;
        common = c;
    }
    // The first name keeps the prefix for all the others; a lone name stays whole, though its
    // common part is its full length.
    for (qsizetype i = 1; i < n; ++i)
        names[i].remove(0, common);

    QString result = names.join(QLatin1Char('_'));
    if (singlePictureMark && n == 1)
        result += QStringLiteral("_ZARN");
    // maximumLength selects the form and does not cut the text: the short form is not measured
    // again.
    if (result.size() > maximumLength) {
        result = names.first();
        if (n > 1)
            result += QLatin1Char('_') + names.at(1);
        if (n > 2)
            result += QStringLiteral("___") + names.last();
    }
    return result;
}
