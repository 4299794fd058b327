// The film-type file: which entries become film types or separator lines, the
// cap of 512 film types, the version limit, the value rules, and the files
// that are refused whole.
#include "filmtypecatalogue.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>

namespace
{
// Feeds XML text to the reader through a memory device and passes on its verdict. The catalogue is
// the caller's, so tests can look at it after a refusal too.
bool ReadText(QByteArray const& xml, SFilmTypeCatalogue& catalogue)
{
    QBuffer buffer;
    // Has to come before open(): QBuffer ignores new data while it is open.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return FilmTypeCatalogue::Read(buffer, catalogue);
}

// `extra` replaces the default attributes, so a caller who passes its own must include
// visible=\"1\" to have the entry accepted. Nothing is escaped: the name goes into the XML as it
// stands.
QByteArray Entry(QByteArray const& name, QByteArray const& extra = "visible=\"1\"")
{
    return "<operator " + extra + " name=\"" + name + "\"/>\n";
}

QByteArray Document(QByteArray const& body) { return "<filmtypes>\n" + body + "</filmtypes>\n"; }

// Puts a bar before separator names, so that one list comparison checks kind, name and order
// together.
QStringList Names(SFilmTypeCatalogue const& c)
{
    QStringList names;
    for (SFilmTypeEntry const& e : c.entries)
        names << (e.IsSeparator() ? QStringLiteral("|") : QString()) + e.strName;
    return names;
}
} // namespace

TEST(FilmTypeCatalogue, AcceptedEntriesBecomeFilmTypesOrSeparatorsInDocumentOrder)
{
    SFilmTypeCatalogue c;
    // The hidden entry and the separator carry values of their own. If either took a row, B and C
    // would move down and the checks on c.values would fail.
    const QByteArray xml = Document("<operator visible=\"1\" name=\"A\" gradation=\"0.1\" whitepoint=\"0.9\"/>\n"
                                    "<operator visible=\"0\" name=\"hidden\" gradation=\"0.9\"/>\n"
                                    "<operator visible=\"1\" name=\"Separator1\" gradation=\"0.7\"/>\n"
                                    // Nested below another element: still an entry.
                                    "<group><operator visible=\"1\" name=\"B\" brightness=\"0.6\"/></group>\n"
                                    "<operator visible=\"1\" name=\"C\" pal_mag=\"0.25\"/>\n");
    ASSERT_TRUE(ReadText(xml, c));
    EXPECT_EQ(Names(c), (QStringList{"A", "|Separator1", "B", "C"}));
    // iIndex is the row in c.values, not the place in c.entries. B is the third entry but the
    // second film type, so it has index 1.
    EXPECT_EQ(c.entries[0].iIndex, 0);
    EXPECT_EQ(c.entries[2].iIndex, 1);
    EXPECT_EQ(c.entries[3].iIndex, 2);
    // Guards the row accesses below; three rows for four entries also shows that the separator has
    // none.
    ASSERT_EQ(c.values.size(), 3u);
    // The columns follow the attribute order: gradation is 0, brightness 1, pal_mag 15 and
    // whitepoint 24.
    EXPECT_FLOAT_EQ(c.values[0][0], 0.1f);
    EXPECT_FLOAT_EQ(c.values[0][24], 0.9f);
    EXPECT_FLOAT_EQ(c.values[1][1], 0.6f);
    EXPECT_FLOAT_EQ(c.values[2][15], 0.25f);
    // A missing attribute reads 0, "whitepoint" included.
    EXPECT_FLOAT_EQ(c.values[1][24], 0.0f);
}

TEST(FilmTypeCatalogue, OnlyTheCaseSensitiveWordMakesASeparator)
{
    // The word may stand anywhere in the name, but its case must match. An entry with an empty
    // name is still accepted, as a film type.
    const struct {
        const char* name;
        bool separator;
    } cases[] = {{"Separator", true},  {"-- Separator --", true},  {"separator", false},
                 {"SEPARATOR", false}, {"Farbe Separator2", true}, {"", false}};
    for (auto const& k : cases) {
        SFilmTypeCatalogue c;
        ASSERT_TRUE(ReadText(Document(Entry(k.name)), c)) << k.name;
        ASSERT_EQ(c.entries.size(), 1u) << k.name;
        EXPECT_EQ(c.entries[0].IsSeparator(), k.separator) << k.name;
        // A separator is listed among the entries but adds no row of values.
        EXPECT_EQ(c.values.size(), k.separator ? 0u : 1u) << k.name;
    }
}

TEST(FilmTypeCatalogue, VisibleMustBeExactlyOneAndVersionAtMost200)
{
    // \"visible\" is compared as text, without trimming, so \" 1\" fails. A version that is
    // missing, negative or not a number does not shut an entry out; only a number above 200 does.
    const struct {
        const char* attributes;
        bool accepted;
    } cases[] = {
        {"visible=\"1\" version=\"200\"", true},
        {"visible=\"1\" version=\"201\"", false},
        {"visible=\"1\"", true},
        {"visible=\"1\" version=\"abc\"", true},
        {"visible=\"1\" version=\"-3\"", true},
        {"visible=\" 1\"", false},
        {"visible=\"true\"", false},
        {"version=\"1\"", false},
    };
    for (auto const& k : cases) {
        SFilmTypeCatalogue c;
        // Reading succeeds even when the only entry is turned down: a skipped entry is not an
        // error of the file.
        ASSERT_TRUE(ReadText(Document(Entry("X", k.attributes)), c)) << k.attributes;
        EXPECT_EQ(c.entries.size(), k.accepted ? 1u : 0u) << k.attributes;
    }
}

TEST(FilmTypeCatalogue, At512FilmTypesLaterEntriesAreSkippedSeparatorsIncluded)
{
    QByteArray body;
    for (int i = 0; i < 600; ++i) {
        body += Entry("T" + QByteArray::number(i));
        // T511 is the 512th film type and fills the table, so the separator right behind it is the
        // first entry to come too late.
        if (i == 511)
            body += Entry("Separator late");
    }
    SFilmTypeCatalogue c;
    ASSERT_TRUE(ReadText(Document(body), c));
    EXPECT_EQ(c.values.size(), 512u);
    // The same number as the rows: neither the 88 surplus film types nor the late separator were
    // listed.
    ASSERT_EQ(c.entries.size(), 512u);
    EXPECT_EQ(c.entries.back().strName, QStringLiteral("T511"));
    // Skipped entries take no index: the next accepted one gets the next free row.
    SFilmTypeCatalogue d;
    ASSERT_TRUE(ReadText(Document(Entry("A") + Entry("B", "visible=\"0\"") + Entry("C")), d));
    // Entry 1 is C here, since the hidden B left neither an entry nor a gap in the numbering.
    EXPECT_EQ(d.entries[1].iIndex, 1);
}

TEST(FilmTypeCatalogue, ValuesAreNumbersWithinWhatThePassTakes)
{
    // Out-of-range numbers are clamped, while text that is no finite number gives 0. So 1e39, too
    // large for a float, becomes 1, but \"inf\" becomes 0. Brightness stops at 0 from below;
    // gradation may go down to -1. A decimal comma is not understood, blanks around the number
    // are.
    const struct {
        int attribute;
        const char* text;
        float value;
    } cases[] = {
        {1, "0.75", 0.75f}, {1, "nan", 0.0f}, {1, "inf", 0.0f},    {1, "1e39", 1.0f},   {1, "abc", 0.0f},
        {1, "", 0.0f},      {1, "-2", 0.0f},  {1, "0,5", 0.0f},    {0, "-0.3", -0.3f},  {0, "-1e39", -1.0f},
        {3, "-0.4", -0.4f}, {22, "5", 1.0f},  {24, " 0.9 ", 0.9f}, {16, "-0.2", -0.2f},
    };
    for (auto const& k : cases)
        EXPECT_FLOAT_EQ(FilmTypeCatalogue::ParseValue(k.attribute, QString::fromLatin1(k.text)), k.value)
            << FilmTypeCatalogue::kAttributes[k.attribute] << " = '" << k.text << "'";
}

TEST(FilmTypeCatalogue, RefusedFilesGiveNoEntriesAndAPositionedMessage)
{
    // The first case holds a complete entry before the break. It must not survive: a file that
    // fails late gives as little as one that fails at once.
    const struct {
        const char* what;
        QByteArray xml;
    } cases[] = {
        {"unclosed element", "<filmtypes>\n<operator visible=\"1\" name=\"A\"/>\n<operator"},
        {"document type with an entity", "<?xml version=\"1.0\"?>\n<!DOCTYPE f [<!ENTITY big \"xxxxxxxx\">]>\n"
                                         "<filmtypes><operator visible=\"1\" name=\"&big;\"/></filmtypes>"},
        {"undeclared entity", "<filmtypes><operator visible=\"1\" name=\"&x;\"/></filmtypes>"},
        {"not XML", "abc"},
    };
    for (auto const& k : cases) {
        SFilmTypeCatalogue c;
        EXPECT_FALSE(ReadText(k.xml, c)) << k.what;
        EXPECT_TRUE(c.entries.empty()) << k.what;
        EXPECT_TRUE(c.values.empty()) << k.what;
        EXPECT_FALSE(c.strError.isEmpty()) << k.what;
        EXPECT_GT(c.iErrorLine, 0) << k.what;
    }
    // Filled by hand, because the wording of the parser's own messages is not what is checked
    // here.
    SFilmTypeCatalogue c;
    c.strError = QStringLiteral("boom");
    c.iErrorLine = 3;
    c.iErrorColumn = 7;
    EXPECT_EQ(FilmTypeCatalogue::ErrorLine(c), QStringLiteral("ERROR in filmtypes.xml: boom at line 3 column 7"));
}

TEST(FilmTypeCatalogue, AFileLargerThanTheLimitIsRefusedBeforeParsing)
{
    QByteArray big = "<filmtypes>";
    // The padding alone is as long as the limit, so the opening tag already takes the file over
    // it. The XML stays well formed, which leaves the size as the only reason to refuse it.
    big += QByteArray(int(FilmTypeCatalogue::kMaxFileBytes), ' ');
    big += Entry("A") + "</filmtypes>";
    SFilmTypeCatalogue c;
    EXPECT_FALSE(ReadText(big, c));
    EXPECT_TRUE(c.entries.empty());
}

TEST(FilmTypeCatalogue, TheBundledCatalogueReadsWithSeparatorsAndNeutralFirstEntry)
{
    QFile file(QStringLiteral(ZO_TESTDATA_DIR "/../../src/resources/bundle/settings/filmtypes_brova.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    SFilmTypeCatalogue c;
    ASSERT_TRUE(FilmTypeCatalogue::Read(file, c)) << qPrintable(FilmTypeCatalogue::ErrorLine(c));
    // Makes the access to the first row valid; together with the next check, that row is known to
    // belong to the first entry.
    ASSERT_GE(c.values.size(), 2u);
    EXPECT_FALSE(c.entries[0].IsSeparator());
    // Film type 0 means no look.
    EXPECT_FLOAT_EQ(c.values[0][24], 1.0f);
    bool separator = false;
    for (SFilmTypeEntry const& e : c.entries)
        separator = separator || e.IsSeparator();
    EXPECT_TRUE(separator);
}
