// The steady clock on which the widgets measure short intervals: the key
// throttles, the second press of a slider and the progress window's delay.
// Tests put a clock of their own in its place, so that what they check does
// not depend on how fast or how loaded the machine is.
#pragma once

namespace GUI
{
class IClock
{
public:
    virtual ~IClock() = default;
    // Milliseconds since a fixed start; never goes back.
    virtual double NowMs() const = 0;
};

// Milliseconds on the clock in use; safe to call from any thread.
double ClockNowMs();
// Puts a clock in place of the steady one; nullptr restores the steady one.
// The clock must outlive its use.
void SetClock(const IClock* pClock);
} // namespace GUI
