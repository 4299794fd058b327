/*
 * Charges time and peak memory to stages through one stack of open scopes shared by the whole
 * process. Opening or closing a scope ends the current stretch: the peak goes to every open stage,
 * the time to the innermost one only, and the next stretch starts at the same clock reading. One
 * mutex guards the rows, the stack and the peak, while the running flag is atomic so that a scope
 * can test it without the lock. Scopes must close in the reverse order of opening, because a
 * closing scope pops whatever is on top.
 */
#include "stageclock.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

namespace
{
constexpr size_t kStages = size_t(EStage::Count);

struct SOpen {
    EStage stage;
    double wallFrom;
    double cpuFrom;
};

std::atomic<bool> s_running{false};
std::mutex s_mutex;
std::array<CStageClock::SRow, kStages> s_rows;
std::vector<SOpen> s_open;
double s_peakMB = 0.0;

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuMs()
{
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0)
        return 0.0;
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

// Peak resident size since the last restart of the kernel's peak, in MB.
double peakSinceRestartMB()
{
    // The kernel gives the figure in kB, so "VmHWM: 204800 kB" becomes 200; strtod skips the
    // blanks and stops before the unit. Without the file or the line the result stays 0.
    double mb = 0.0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                mb = std::strtod(line + 6, nullptr) / 1024.0;
                break;
            }
        std::fclose(f);
    }
    return mb;
}

// Writing 5 to clear_refs sets the peak back to the current resident size; if the file cannot be
// opened, the old peak stands.
void restartPeak()
{
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The peak since the last stage boundary belongs to every stage open now;
// then the kernel starts a new peak for the next stretch.
void takePeak()
{
    const double peak = peakSinceRestartMB();
    s_peakMB = std::max(s_peakMB, peak);
    for (const SOpen& open : s_open) {
        CStageClock::SRow& row = s_rows[size_t(open.stage)];
        row.peakMB = std::max(row.peakMB, peak);
    }
    restartPeak();
}

// Example: an outer stage from 0 to 100 ms with an inner one from 30 to 50 gets 30 + 50 = 80 ms,
// the inner one 20. The caller must hold s_mutex.
void closeStretch(double wall, double cpu)
{
    if (s_open.empty())
        return;
    SOpen& top = s_open.back();
    CStageClock::SRow& row = s_rows[size_t(top.stage)];
    row.wallMs += wall - top.wallFrom;
    row.cpuMs += cpu - top.cpuFrom;
}
} // namespace

void CStageClock::Start()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_rows = {};
    s_open.clear();
    restartPeak();
    // Read after the restart, so the first value is the size at Start and not an earlier peak.
    s_peakMB = peakSinceRestartMB();
    s_running = true;
}

void CStageClock::Stop()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_running)
        takePeak();
    s_running = false;
}

bool CStageClock::Running() { return s_running.load(std::memory_order_relaxed); }

CStageClock::SRow CStageClock::Row(EStage stage)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return stage < EStage::Count ? s_rows[size_t(stage)] : SRow{};
}

const char* CStageClock::Name(EStage stage)
{
    // Indexed by EStage, so the order must follow the enumeration.
    static const char* const names[kStages] = {"decode",  "conversion", "previews", "optimisation", "alignment",
                                               "weights", "merge",      "result",   "encode",       "write"};
    return stage < EStage::Count ? names[size_t(stage)] : "";
}

double CStageClock::ProcessCpuMs() { return cpuMs(); }

double CStageClock::PeakMB()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_running)
        takePeak();
    return s_peakMB;
}

CStageClock::Scope::Scope(EStage stage)
{
    if (!Running() || stage >= EStage::Count)
        return;
    std::lock_guard<std::mutex> lock(s_mutex);
    // Both clocks are read once and serve as the end of one stretch and the start of the next, so
    // no time falls between rows.
    const double wall = wallMs(), cpu = cpuMs();
    // Taken before the push: the peak so far belongs to the stages already open, not to the new
    // one.
    takePeak();
    closeStretch(wall, cpu);
    s_open.push_back({stage, wall, cpu});
    ++s_rows[size_t(stage)].runs;
    m_bActive = true;
}

CStageClock::Scope::~Scope()
{
    if (!m_bActive)
        return;
    std::lock_guard<std::mutex> lock(s_mutex);
    // Start() empties the stack, so a scope opened before it may find nothing to close.
    if (s_open.empty())
        return;
    const double wall = wallMs(), cpu = cpuMs();
    takePeak();
    closeStretch(wall, cpu);
    s_open.pop_back();
    // The outer stage goes on from here.
    if (!s_open.empty()) {
        s_open.back().wallFrom = wall;
        s_open.back().cpuFrom = cpu;
    }
}
