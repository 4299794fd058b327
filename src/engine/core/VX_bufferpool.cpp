#include "VX_bufferpool.h"

#include "kernelthreads.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace
{

// Idle blocks kept at most: one carries a work buffer into the next take
// without fresh pages; more would sit on top of the next step's own memory.
constexpr size_t kKeptIdle = 1;

struct Taken {
    void* p;
    bool pooled;
    uint64_t generation; // a block of an earlier picture size is freed when it comes back
};

// The pool's own lock guards its lists only: drivers take and give without
// the engine lock, and worker jobs may take at the same time.
struct Pool {
    std::mutex lock;
    size_t blockBytes = 0;
    uint64_t generation = 0;
    std::vector<void*> idle;
    std::vector<Taken> out;

    void releaseIdle()
    {
        for (void* p : idle)
            std::free(p);
        idle.clear();
    }
};

Pool& pool()
{
    static Pool p;
    return p;
}

} // namespace

void VX_UI_PoolSetPicture(int width, int height)
{
    VX_EngineLock engine(VX_EngineMutex());
    Pool& p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    size_t bytes = 0;
    if (width > 0 && height > 0 && size_t(width) <= SIZE_MAX / 6 / size_t(height))
        bytes = size_t(width) * size_t(height) * 6;
    if (bytes == p.blockBytes)
        return;
    p.releaseIdle();
    ++p.generation;
    p.blockBytes = bytes;
}

void VX_UI_PoolRelease()
{
    VX_EngineLock engine(VX_EngineMutex());
    Pool& p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    p.releaseIdle();
    ++p.generation;
    p.blockBytes = 0;
}

size_t VX_UI_PoolIdleBytes()
{
    VX_EngineLock engine(VX_EngineMutex());
    Pool& p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    return p.idle.size() * p.blockBytes;
}

int VX_UI_PoolTakenCount()
{
    VX_EngineLock engine(VX_EngineMutex());
    Pool& p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    return int(p.out.size());
}

void* VX_PoolTake(size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    Pool& p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    // Blocks serve requests of a full picture's order; smaller ones would pin
    // a block that a full-size request needs next.
    const bool fits = bytes <= p.blockBytes && bytes > p.blockBytes / 2;
    void* block = nullptr;
    if (fits && !p.idle.empty()) {
        block = p.idle.back();
        p.idle.pop_back();
    } else {
        block = std::malloc(fits ? p.blockBytes : bytes);
    }
    if (!block)
        return nullptr;
    p.out.push_back({block, fits, p.generation});
    return block;
}

void VX_PoolGive(void* buffer)
{
    if (!buffer)
        return;
    Pool& p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    const auto it = std::find_if(p.out.begin(), p.out.end(), [&](const Taken& t) { return t.p == buffer; });
    if (it == p.out.end())
        return; // not the pool's: never free what it did not hand out
    const Taken t = *it;
    p.out.erase(it);
    if (t.pooled && t.generation == p.generation && p.idle.size() < kKeptIdle)
        p.idle.push_back(t.p);
    else
        std::free(t.p);
}

void VX_PoolTrim()
{
    Pool& p = pool();
    const std::lock_guard<std::mutex> guard(p.lock);
    p.releaseIdle();
}
