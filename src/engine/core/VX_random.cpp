// The engine's seeded generators. The states are engine settings; the steps
// wrap in 32-bit unsigned arithmetic so a seed always yields the same sequence.
#include "VX_math.h"

#include "VX_ownvalues.h"
#include "VX_settings.h"

#include <cstdint>

// One step of the linear congruential generator; returns the 15-bit value.
static int advance(int& state)
{
    const uint32_t next = uint32_t(state) * 214013u + 2531011u;
    state = int(next);
    return int((next >> 16) & 32767u);
}

int VX_rand() { return advance(VX_CurrentRandomSeed()); }

void VX_UI_SetNewRandomSeed() { VX_CurrentRandomSeed() = VX_rand(); }

int VX_ArrayRand(int i)
{
    // An index outside the 1024 streams has no state to advance.
    if (i < 0 || i >= 1024)
        return 0;
    return advance(VX_arrayrandomseed[i]);
}

int VX_randXY(int x, int y)
{
    const uint32_t ux = uint32_t(x);
    const uint32_t uy = uint32_t(y);
    const uint32_t a = (uy + 17u) * (ux + 7u) + 117u;
    const uint32_t b = (uy + 11u) * (51379u * ux + 667927u) + 5292037u;
    const uint32_t v = a * b + uint32_t(VX_CurrentRandomSeed()) * 2134756169u;
    return int((v >> 16) & 32767u);
}
