// Wall time, processor time and peak resident memory of the stages of the
// open, merge and save road, summed per stage while switched on (the
// benchmarks switch it on; off, a scope costs one relaxed load).
#pragma once

#include <cstddef>

enum class EStage { Decode, Convert, Previews, Optimise, Align, Weights, Merge, Result, Encode, Write, Count };

class CStageClock
{
public:
    struct SRow {
        double wallMs = 0.0;
        double cpuMs = 0.0;  // processor time of the whole process (all threads) during the stage
        double peakMB = 0.0; // peak resident size while the stage ran (Linux), 0 when unknown
        int runs = 0;
    };

    // Starting clears the sums and the peak figures.
    static void Start();
    static void Stop();
    static bool Running();
    static SRow Row(EStage stage);
    static const char* Name(EStage stage);
    // Highest resident size seen since Start, stages or not.
    static double PeakMB();
    // Processor time of the whole process so far (all threads), in ms.
    static double ProcessCpuMs();

    // Times one stage. Stages may nest: the inner stage's time is taken out
    // of the outer one, so the rows add up to the time spent in stages.
    class Scope
    {
    public:
        explicit Scope(EStage stage);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_bActive = false;
    };
};
