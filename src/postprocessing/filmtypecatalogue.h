// The film-type file: "operator" elements anywhere below the root, each a
// film look of 25 numbers in attributes, or a separator line of the list.
// Read with a streaming reader that refuses document type declarations (and
// with them entity expansion) and files larger than a few megabytes.
#pragma once

#include "postprocessing.h"

#include <QString>

#include <vector>

class QIODevice;

struct SFilmTypeEntry {
    QString strName;
    // The film-type index (row of the value table), -1 for a separator line.
    int iIndex = -1;
    bool IsSeparator() const { return iIndex < 0; }
};

struct SFilmTypeCatalogue {
    // Accepted entries (film types and separators) in document order.
    std::vector<SFilmTypeEntry> entries;
    // Row i holds the values of film type i.
    std::vector<SFilmTypeValues> values;
    // The parser's message with line and column when the file was refused.
    QString strError;
    qint64 iErrorLine = 0;
    qint64 iErrorColumn = 0;
};

namespace FilmTypeCatalogue
{
constexpr int kMaxFilmTypes = 512;
constexpr int kMaxVersion = 200;
// Catalogues are a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileBytes = qint64(4) * 1024 * 1024;

// The value attributes in row order.
extern const char* const kAttributes[kFilmTypeValues];

// Reads a catalogue. On a refusal (XML error, document type declaration, a
// device larger than kMaxFileBytes) returns false with the message and
// position in `catalogue` and no entries.
bool Read(QIODevice& device, SFilmTypeCatalogue& catalogue);
// A value attribute's text as the film-type pass takes it: "." decimals; an
// unreadable or non-finite number reads 0; the value is held to the range of
// its attribute.
float ParseValue(int attribute, QStringView text);
// The line written for a refusal: "ERROR in filmtypes.xml: <message> at line L column C".
QString ErrorLine(SFilmTypeCatalogue const& catalogue);
} // namespace FilmTypeCatalogue
