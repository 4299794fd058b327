/*
 * Keeps one process-wide set of exposure addresses, and Mark, Unmark and Holds each lock its mutex
 * for their single access.
 */
#include "paintedmaps.h"

#include <mutex>
#include <unordered_set>

namespace
{

// Alignment jobs crop exposures on worker threads while they read the marks.
struct Marks {
    std::mutex lock;
    // The addresses serve only as keys and are not dereferenced here; a mark left behind would
    // pass to a new exposure at the same address.
    std::unordered_set<const CExposure*> painted;
};

Marks& marks()
{
    static Marks m;
    return m;
}

} // namespace

namespace PaintedMaps
{

void Mark(const CExposure* exposure)
{
    if (!exposure)
        return;
    Marks& m = marks();
    const std::lock_guard<std::mutex> guard(m.lock);
    m.painted.insert(exposure);
}

void Unmark(const CExposure* exposure)
{
    Marks& m = marks();
    const std::lock_guard<std::mutex> guard(m.lock);
    m.painted.erase(exposure);
}

bool Holds(const CExposure* exposure)
{
    Marks& m = marks();
    const std::lock_guard<std::mutex> guard(m.lock);
    return m.painted.count(exposure) != 0;
}

} // namespace PaintedMaps
