// Full-size work buffers that the merge and the result stage's operators share
// across stages and runs. A block given back is handed out again instead of a
// fresh one whose pages the kernel would have to clear; the pool is sized by
// the picture and empties when the series closes or the picture size changes.
#pragma once

#include <cstddef>

// Public: the picture whose full-size work buffers the pool keeps (16-bit RGB,
// width x height x 6 bytes). Another size releases what the pool holds.
void VX_UI_PoolSetPicture(int width, int height);
// Public: releases every buffer the pool holds (the series closes). Buffers
// out at the time are freed when they come back.
void VX_UI_PoolRelease();
// Public: bytes the pool holds idle, and how many buffers are out.
size_t VX_UI_PoolIdleBytes();
int VX_UI_PoolTakenCount();

// Drivers: a work buffer of at least `bytes`, null when none can be had. Up to
// the pool's block size it is a pooled block; a larger or a small request with
// no idle block gets memory of its own, freed when it comes back. Contents are
// whatever the last user left.
void* VX_PoolTake(size_t bytes);
// Drivers: gives back what VX_PoolTake handed out (null is ignored).
void VX_PoolGive(void* buffer);
// Frees the idle blocks: where the program hands memory back between steps, a
// block kept for the next take would only sit on top of the next step's own.
void VX_PoolTrim();

// A work buffer for one scope.
class VX_PoolBuffer
{
public:
    explicit VX_PoolBuffer(size_t bytes) : m_p(VX_PoolTake(bytes)) {}
    ~VX_PoolBuffer() { VX_PoolGive(m_p); }
    VX_PoolBuffer(const VX_PoolBuffer&) = delete;
    VX_PoolBuffer& operator=(const VX_PoolBuffer&) = delete;
    template <typename T> T* as() const { return static_cast<T*>(m_p); }
    explicit operator bool() const { return m_p != nullptr; }

private:
    void* m_p;
};
