// A clock a test moves by hand in place of the widgets' steady clock, so that
// throttles and delays are checked by the order of events, not by how fast
// the machine runs.
#pragma once

#include "GUI_Clock.h"

#include <atomic>

class TestClock : public GUI::IClock
{
public:
    // Starts far from zero: a widget that has seen no event yet keeps no time 0.
    explicit TestClock(double startMs = 1.0e6) : m_dNow(startMs) { GUI::SetClock(this); }
    ~TestClock() override { GUI::SetClock(nullptr); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    double NowMs() const override
    {
        ++m_iReads;
        return m_dNow.load();
    }
    void Advance(double ms) { m_dNow.fetch_add(ms); }
    // How often the code under test (or the test) has read the clock.
    int Reads() const { return m_iReads.load(); }

private:
    std::atomic<double> m_dNow;
    mutable std::atomic<int> m_iReads{0};
};
