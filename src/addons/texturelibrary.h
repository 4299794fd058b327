// The built-in texture library: which texture file goes into which engine
// texture slot, at which size, and the families that add-ons switch on.
#pragma once

#include "io/VX_boundedread.h"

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

// The most the textures folder of an add-on package may hold: the program
// reads one raw 16-bit RGB file of its row's size for each row, and a row's
// picture may lie beside it as ".jpg" and ".tif".
SWalkBound PayloadBound();

// Slots each family marks needed itself before its rows load.
std::vector<int> OwnSlots(EFamily family);

// Family switches from the accepted add-ons of the table (logical or).
std::array<bool, eFamilyCount> FamilyFlags(const sAddon* addons, int count);
} // namespace TextureLibrary
