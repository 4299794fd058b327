// The processor time the calling thread has used, in ms: what a piece of work
// costs it. Other programs on a busy machine stretch the wall time of that
// work, not this.
#pragma once

#include <ctime>

inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}
