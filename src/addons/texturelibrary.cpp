/*
 * Describes the built-in texture files as a flat list of rows, expanded from a compact table of
 * numbered series. Rows builds the list on the first call and hands out the same one afterwards;
 * PayloadBound adds up sizes over it. OwnSlots and FamilyFlags don't use the table: the first
 * returns fixed slot numbers per family, the second works out from the addon entries which
 * families are on.
 */
#include "texturelibrary.h"

#include "addontable.h"

namespace TextureLibrary
{
namespace
{
// One numbered series: files prefix + number (digits wide; 0 = the prefix
// alone names the only file) + ".dat" into consecutive slots.
struct SSeries {
    EFamily family;
    int firstSlot;
    int count;
    const char* prefix;
    int digits;
    // A width of 0 makes buildRows take both sides from kPuzzleSizes, which has seven entries; a
    // series marked this way can't be longer than that.
    int width;
    int height;
    int type;
    bool eightBit;
};

// A slot number alone does not identify a texture: 18 to 24 belong to both "2d_paper" and
// "an_paper", and 680 to 689 to both "an_lierr" and "li_lierr". The family is needed as well.
constexpr SSeries kSeries[] = {
    {eFamily2D, 2, 1, "2d_structure", 0, 993, 993, 0, false},
    {eFamily2D, 3, 1, "2d_cubes", 0, 512, 512, 0, false},
    {eFamily2D, 4, 7, "2d_Fabric", 2, 512, 512, 0, true},
    {eFamily2D, 11, 7, "2d_crack", 2, 512, 512, 0, true},
    {eFamily2D, 18, 7, "2d_paper", 2, 512, 512, 0, true},
    {eFamily2D, 25, 7, "2d_metal", 2, 512, 512, 0, true},
    {eFamily2D, 33, 7, "2d_puzzle", 1, 0, 0, 0, true}, // sizes per file below
    {eFamily2D, 40, 6, "2d_bubble", 1, 128, 128, 0, false},
    {eFamily2D, 46, 7, "2d_linen", 2, 512, 512, 0, true},
    {eFamily2D, 400, 4, "2d_wave", 2, 1024, 1024, 0, true},
    {eFamily2D, 440, 32, "2d_pbrush", 2, 64, 64, 0, false},
    {eFamily2D, 510, 4, "2d_chalk", 2, 512, 512, 1, true},
    {eFamily2D, 540, 4, "2d_theme", 2, 384, 384, 1, false},
    {eFamily2D, 770, 16, "2d_Aquarell", 2, 128, 128, 0, false},
    {eFamilyCD0, 360, 32, "cd0_flag", 2, 1024, 768, 1, true},
    {eFamilyCD0, 420, 10, "cd0_motiv_", 2, 1024, 768, 1, true},
    {eFamilyCD2, 480, 18, "cd2_hwmotiv", 2, 1024, 1024, 1, true},
    {eFamilyAN, 18, 7, "an_paper", 2, 512, 512, 0, true},
    {eFamilyAN, 680, 10, "an_lierr", 2, 1024, 1024, 1, true},
    {eFamilyAN, 200, 28, "an_stone", 2, 512, 512, 0, true},
    {eFamilyAN, 61, 7, "an_Staub", 2, 512, 512, 0, false},
    {eFamilyAN, 68, 32, "an_Bokeh", 2, 64, 64, 0, false},
    {eFamilyAN, 110, 30, "an_light", 2, 512, 512, 1, false},
    {eFamilyAN, 140, 32, "an_tone", 2, 128, 128, 1, false},
    {eFamilyAN, 240, 21, "an_vignette", 2, 320, 320, 1, true},
    {eFamilyAN, 280, 12, "an_double", 2, 768, 768, 2, true},
    {eFamilyAN, 300, 30, "an_frame", 2, 1024, 1024, 1, true},
    {eFamilyAN, 340, 6, "an_obscura", 2, 1024, 1024, 3, true},
    {eFamilyNAT, 32, 1, "nat_snow", 0, 576, 640, 1, false},
    {eFamilyNAT, 1, 1, "nat_moon", 0, 1000, 1000, 0, true},
    {eFamilyNAT, 520, 8, "nat_fog", 2, 512, 512, 1, true},
    {eFamilyLI, 600, 24, "li_glow", 2, 1000, 1000, 1, true},
    {eFamilyLI, 630, 24, "li_border", 2, 1000, 1000, 1, true},
    {eFamilyLI, 660, 18, "li_bokeh", 2, 64, 64, 0, false},
    {eFamilyLI, 680, 10, "li_lierr", 2, 1024, 1024, 1, true},
    {eFamilyLI, 720, 18, "li_firework", 2, 512, 512, 1, true},
    {eFamilyLI, 760, 8, "li_spot", 2, 600, 600, 1, true},
    {eFamilyGrain, 900, 18, "gr_grain", 2, 64, 64, 0, false},
};

constexpr int kPuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                    {1024, 768}, {768, 1024}, {512, 512}};

// File numbers start at 1 while slots start at firstSlot: "2d_Fabric" yields "2d_Fabric01.dat" in
// slot 4 up to "2d_Fabric07.dat" in slot 10. The counts in the table add up to the 515 rows
// reserved.
std::vector<SRow> buildRows()
{
    std::vector<SRow> rows;
    rows.reserve(515);
    for (const SSeries& s : kSeries) {
        const bool puzzle = s.width == 0;
        for (int n = 0; n < s.count; ++n) {
            QString name = QString::fromLatin1(s.prefix);
            if (s.digits > 0)
                name += QStringLiteral("%1").arg(n + 1, s.digits, 10, QLatin1Char('0'));
            name += QStringLiteral(".dat");
            rows.push_back(SRow{s.family, s.firstSlot + n, name, puzzle ? kPuzzleSizes[n][0] : s.width,
                                puzzle ? kPuzzleSizes[n][1] : s.height, s.type, s.eightBit});
        }
    }
    return rows;
}
} // namespace

const std::vector<SRow>& Rows()
{
    static const std::vector<SRow> rows = buildRows();
    return rows;
}

// Takes six bytes per pixel for every row, the size of 16-bit RGB, even where eightBit is set. A
// 64 x 64 row thus adds 24,576 bytes. The first member is four per row.
SWalkBound PayloadBound()
{
    quint64 bytes = 0;
    for (const SRow& row : Rows())
        bytes += quint64(row.width) * quint64(row.height) * 6;
    return {quint64(Rows().size()) * 4, bytes};
}

// These numbers repeat slots of kSeries by hand: for the 2D family they are "2d_structure",
// "2d_cubes" and the six "2d_bubble" files. A change of those slots in the table has to be made
// here too. Families not named get an empty list.
std::vector<int> OwnSlots(EFamily family)
{
    switch (family) {
    case eFamily2D:
        return {2, 3, 40, 41, 42, 43, 44, 45};
    case eFamilyNAT:
        return {32, 1};
    case eFamilyGrain: {
        std::vector<int> own;
        for (int slot = 900; slot <= 917; ++slot)
            own.push_back(slot);
        return own;
    }
    default:
        return {};
    }
}

// A family is on as soon as one valid entry has its flag; entries that are not valid are passed
// over. Grain needs no entry, so a null table or a count of 0 leaves it as the only family on.
std::array<bool, eFamilyCount> FamilyFlags(const sAddon* addons, int count)
{
    std::array<bool, eFamilyCount> on{};
    on[eFamilyGrain] = true;
    for (int k = 0; addons && k < count; ++k) {
        const sAddon& a = addons[k];
        if (!a.bValid)
            continue;
        on[eFamily2D] = on[eFamily2D] || a.bTextures2D;
        on[eFamilyCD0] = on[eFamilyCD0] || a.bTexturesCD0;
        on[eFamilyCD2] = on[eFamilyCD2] || a.bTexturesCD2;
        on[eFamilyAN] = on[eFamilyAN] || a.bTexturesAN;
        on[eFamilyNAT] = on[eFamilyNAT] || a.bTexturesNAT;
        on[eFamilyLI] = on[eFamilyLI] || a.bTexturesLI;
    }
    return on;
}
} // namespace TextureLibrary
