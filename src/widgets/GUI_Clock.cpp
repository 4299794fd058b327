/*
 * Gives the time in fractional milliseconds from an installed clock or, without one, from the
 * standard steady clock, chosen through an atomic pointer.
 */
#include "GUI_Clock.h"

#include <atomic>
#include <chrono>

namespace GUI
{
namespace
{
std::atomic<const IClock*> s_pClock{nullptr};
} // namespace

double ClockNowMs()
{
    if (const IClock* clock = s_pClock.load())
        return clock->NowMs();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SetClock(const IClock* pClock) { s_pClock.store(pClock); }
} // namespace GUI
