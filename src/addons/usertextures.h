// The user's own textures: 64 engine slots (800 to 863) of 1024 x 1024
// pictures, each backed by a raw 16-bit file "sp_%03d.dat" in the per-user
// "textures/" folder. This file holds what needs no window: slot numbers,
// file names, safe file writing and the filling of empty grid cells.
//
// The main window's SelectivePainter* methods are the interface the
// selective painting editor's texture grid uses (hdrmainwindow_usertextures.cpp):
//   IsUserTexture, RemoveUserTexture, RemoveAllUserTextures, FreeTextures,
//   LoadTextures, LoadTexturesIfNeeded, UpdateTextures,
//   CreateAllTexturesFromUserTextures, SaveUserTextureAsImage,
//   LoadAndCreateUserTexture, Save/LoadTextureDatabase and the two
//   texture-database file dialogs. Results are the codes below.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace UserTextures
{
constexpr int kFirstSlot = 800;
constexpr int kLastSlot = 863;
constexpr int kCount = 64;
constexpr int kGrid = 8; // cells per grid row and column
constexpr int kSide = 1024;
constexpr size_t kPixels = size_t(kSide) * size_t(kSide);
constexpr size_t kFileBytes = kPixels * 6; // 16-bit RGB, as in the files
constexpr size_t kSlotBytes = kPixels * 3; // 8-bit RGB, as in the slots

// Results of the user-texture and texture-database operations.
enum EResult : int {
    eDone = 0,
    eNotLoadable = -1,  // the picture can't be loaded or scaled
    eNoMemory = -2,     // the working pictures can't be allocated
    eNoPath = -8,       // no file name
    eBadSlot = -10,     // slot number outside 800 to 863
    eCancelled = -11,   // the user cancelled a question
    eWriteFailed = -12, // a file could not be written; the previous files stay
    eBadFile = -21,     // a texture database that can't be read or is malformed
};

// One line for a result, for messages and the log; empty for eDone.
QString ResultText(int result);

inline bool IsUserSlot(int slot) { return slot >= kFirstSlot && slot <= kLastSlot; }

// "sp_%03d.dat" of a cell index 0..63.
QString FileName(int index);
// The per-user texture folder ("textures/") of a per-user folder ending in "/".
QString Folder(const QString& userFolder);
// The file of a user-texture slot; empty for a slot outside 800 to 863.
QString FilePath(const QString& userFolder, int slot);

// Writes `bytes` bytes under a temporary name beside `path` and renames it over
// `path` only when every byte is on disk; the folder is created when missing.
// On failure the previous file is untouched and `error` (if given) says why.
bool WriteFileSafely(const QString& path, const void* data, size_t bytes, QString* error = nullptr);

// 8-bit values to 16-bit: v x multiplier (256 keeps the low byte zero, 257
// copies the high byte into it).
void Expand8To16(const uint8_t* source, uint16_t* destination, size_t values, unsigned multiplier);

// ---- Filling empty cells from the present ones.

// The cells whose picture is used for filling: the present ones and the four corners.
std::array<bool, kCount> Anchors(const std::array<bool, kCount>& present);
// Grid distance of two cells, capped at 1 (a diagonal of the grid is 7).
float CellDistance(int a, int b);
// Weight of every anchor for the empty cell `cell` (0 for cells that are not anchors).
std::array<float, kCount> FillWeights(const std::array<bool, kCount>& present, int cell);
// One filled cell: per channel trunc(sum(v / 255 x g) / sum(g) x 65535) over the
// anchors with a picture (8-bit RGB slots, null for none). False, with `out`
// untouched, when no anchor with a picture carries weight.
bool FillCell(const std::array<const uint8_t*, kCount>& pictures, const std::array<float, kCount>& weights,
              uint16_t* out);
} // namespace UserTextures
