// The built-in texture library: which texture file goes into which engine
// texture slot, at which size, and the families that add-ons switch on.
#pragma once

#include <QString>

#include <array>
#include <vector>

struct sAddon;

namespace TextureLibrary
{
// Loading order of the families; grain is always loaded.
enum EFamily { eFamily2D, eFamilyCD0, eFamilyCD2, eFamilyAN, eFamilyNAT, eFamilyLI, eFamilyGrain, eFamilyCount };

struct SRow {
    EFamily family;
    int slot;
    QString name; // ".dat" file name
    int width;
    int height;
    int type;
    bool eightBit;
};

// All 515 rows in loading order.
const std::vector<SRow>& Rows();

// Slots each family marks needed itself before its rows load.
std::vector<int> OwnSlots(EFamily family);

// Family switches from the accepted add-ons of the table (logical or).
std::array<bool, eFamilyCount> FamilyFlags(const sAddon* addons, int count);
} // namespace TextureLibrary
