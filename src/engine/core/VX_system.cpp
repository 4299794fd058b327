#include "VX_system.h"

#include "VX_ownvalues.h"
#include "VX_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/time.h>

int VX_iinterpoltable[256] = {};
long long c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0, c8 = 0, c9 = 0;

void VX_UI_CalcZoomTable(int type)
{
    if (VX_UI_GetShowExecuteKernelOutput())
        printf("VX_UI_CalcZoomTable: %d\r\n", type);
    int* table = VX_CurrentZoomTable();
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        const double d = t - 0.5;
        const double a = 2.0 * std::fabs(d);
        // Sign and magnitude are split because sqrt and a fractional pow of a negative number give
        // NaN. The curves are thus mirrored about the middle.
        const double s = d > 0 ? 1.0 : (d < 0 ? -1.0 : 0.0);
        double w = 0;
        switch (type) {
        case 1:
            w = t;
            break;
        case 2:
            // Steepest in the middle: for i = 191, a is about 0.498 and w about 0.853, so the
            // entry is 13973, where type 1 gives 12271.
            w = (s * std::sqrt(a) + 1) * 0.5;
            break;
        case 3:
            w = (s * std::pow(a, 0.333) + 1) * 0.5;
            break;
        case 4:
            w = (1 + std::sin(d * M_PI)) * 0.5;
            break;
        case 5:
            w = (1 + std::sin(s * std::sqrt(a) * 0.5 * M_PI)) * 0.5;
            break;
        case 6:
            w = (1 + std::sin(s * std::pow(a, 0.333) * 0.5 * M_PI)) * 0.5;
            break;
        default:
            // An unknown type fills the table with zeros.
            w = 0;
        }
        // Fixed point with 16384 as 1.0. The clamp catches rounding beyond the ends, and the cast
        // truncates.
        table[i] = int(std::clamp(w, 0.0, 1.0) * 16384.0);
    }
}

// Each thread times its own stretch: a run beside the windows never resets theirs.
static thread_local struct timeval g_time = {0, 0};

double VX_UI_GetActualTime()
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    return double(now.tv_sec) * 1000.0 + double(now.tv_usec) / 1000.0;
}

double VX_UI_CalcTimeDifference(double t0) { return VX_UI_GetActualTime() - t0; }

void VX_UI_SetTime() { gettimeofday(&g_time, nullptr); }

double VX_UI_GetTimeDifference()
{
    struct timeval now;
    gettimeofday(&now, nullptr);
    // The microsecond part may be negative: from 1.9 s to 2.1 s it is 1000 - 800 = 200 ms. Without
    // an earlier VX_UI_SetTime on this thread the result counts from 1970.
    return double(now.tv_sec - g_time.tv_sec) * 1000.0 + double(now.tv_usec - g_time.tv_usec) / 1000.0;
}

float VX_UI_CalcUsableMemoryMB(float physical)
{
    float share = 0.5f;
    if (physical >= 65536)
        share = 0.92f;
    else if (physical >= 32768)
        share = 0.85f;
    else if (physical >= 16384)
        share = 0.75f;
    else if (physical >= 8192)
        share = 0.65f;
    // The floor takes effect below 2048 MB, where half the memory would be less than 1024.
    return std::max(1024.0f, physical * share);
}

void VX_UI_GetMemoryInformation(float* physicalMB, float* usableMB)
{
    // Defaults go in first, so a failed sysinfo still leaves the caller usable numbers.
    if (physicalMB)
        *physicalMB = 4095;
    if (usableMB)
        *usableMB = 2047;
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return;
    const float physical = float(double(info.totalram) * double(info.mem_unit) / 1048576.0);
    if (physicalMB)
        *physicalMB = physical;
    if (usableMB)
        *usableMB = VX_UI_CalcUsableMemoryMB(physical);
}

void VX_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB)
{
    struct statvfs st;
    const bool ok = path && statvfs(path, &st) == 0;
    const double gb = 1073741824.0;
    if (totalGB)
        *totalGB = ok ? double(st.f_blocks) * double(st.f_frsize) / gb : -1.0;
    if (freeGB)
        *freeGB = ok ? double(st.f_bfree) * double(st.f_frsize) / gb : -1.0;
}

// Linux hands out address space freely and only fails when pages are touched,
// so a test allocation says nothing; MemAvailable is what the kernel can really give.
uint64_t VX_UI_GetAvailableMemoryBytes()
{
    FILE* f = fopen("/proc/meminfo", "r");
    if (f) {
        char line[256];
        unsigned long long kb = 0;
        bool found = false;
        while (fgets(line, sizeof line, f)) {
            if (sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
                found = true;
                break;
            }
        }
        fclose(f);
        if (found)
            return uint64_t(kb) * 1024u;
    }
    struct sysinfo info;
    // Reached when the file cannot be opened or has no MemAvailable line. Page cache is not
    // counted here, so the figure tends to be lower.
    if (sysinfo(&info) == 0)
        return (uint64_t(info.freeram) + uint64_t(info.bufferram)) * info.mem_unit;
    return 0;
}

int VX_UI_getPossibleThreadsForAvailableMemory(uint64_t n, uint64_t available)
{
    // Starting at 2 guarantees at least one thread, even with 0 bytes available. With n =
    // 100000000 and 350000000 available, k = 4 is the first that does not fit, so the result is 3.
    for (uint64_t k = 2; k <= 32; ++k)
        if (k * n + 65536u > available)
            return int(k - 1);
    return 32;
}

int VX_UI_getPossibleThreadsFromMemorySize(unsigned int w, unsigned int h, unsigned int bpp)
{
    // Widened before multiplying: 20000 x 20000 x 16 is 6.4e9, too large for 32 bits.
    const uint64_t n = uint64_t(w) * uint64_t(h) * uint64_t(bpp);
    return VX_UI_getPossibleThreadsForAvailableMemory(n, VX_UI_GetAvailableMemoryBytes());
}

void VX_C1C9_CLEAR() { c1 = c2 = c3 = c4 = c5 = c6 = c7 = c8 = c9 = 0; }

void VX_C1C9_PRINT()
{
    const long long* all[9] = {&c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9};
    for (int i = 0; i < 9; ++i)
        printf("c%d:%lld\r\n", i + 1, *all[i]);
}
