// The one entry point through which every operator runs: completes the
// operator's parameter block, chooses where it runs and logs the run.
#pragma once

#include "VX_defs.h"

struct VX_Params;

#define VX_KERNELNAME_SIZE 256

class OpenCLManager
{
public:
    // The instance, created on first call.
    static OpenCLManager* getInstance();
    // The instance or nullptr; never creates one.
    static OpenCLManager* getInstancePtr();
    static void destroy();

    // Runs the named operator on width x height pictures (byte addresses
    // passed as float pointers). Returns the operator's result, 0 when the
    // run was skipped (cancel request, parameters that change nothing).
    int executeKernel(const char* name, unsigned width, unsigned height, float* source, float* destination,
                      unsigned srcBpp, unsigned dstBpp, VX_Params* params, int category, float progressStart,
                      float progressDelta, bool upload, bool download);
    // The whole-picture run; the caller has completed the block.
    int executeKernelFull(const char* name, unsigned width, unsigned height, float* source, float* destination,
                          unsigned srcBpp, unsigned dstBpp, VX_Params* params, int category, float progressStart,
                          float progressDelta, bool upload, bool download);

    float getKernelMultiplier(const char* name);
    void setKernelSuperquadricTable(int radius, VX_Params* params);
    // Stores one region shape: p[group][shape * 8 + i] = v[i].
    void SetGeometryToParams(VX_Params* params, int group, int shape, float kind, float v1, float v2, float v3,
                             float v4, float v5, float v6, float v7);

private:
    OpenCLManager() = default;
    ~OpenCLManager() = default;
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    // The CPU run, also the fallback of a failed device run.
    int runOnCPU(const char* name, unsigned width, unsigned height, float* source, float* destination, unsigned srcBpp,
                 unsigned dstBpp, VX_Params* params, int category, float progressStart, float progressDelta);
    // Chooses 1, or a device mode whose memory limit exceeds `need` bytes, then the force mode.
    void chooseMode(const char* name, unsigned width, unsigned height, double need);

    // Device branches (OpenCL modes 2 and 3). Without an initialised device
    // they report failure, and the run falls back to the CPU.
    int runStripedOnDevice(const char* name, unsigned width, unsigned height, float* source, float* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params, int radius, float progressStart,
                           float progressDelta);
    int runFullOnDevice(const char* name, unsigned width, unsigned height, float* source, float* destination,
                        unsigned srcBpp, unsigned dstBpp, VX_Params* params, int category, float progressStart,
                        float progressDelta, bool upload, bool download);

    static OpenCLManager* m_pInstance;

    char m_szKernelName[VX_KERNELNAME_SIZE] = {};
    char m_szFullKernelName[VX_KERNELNAME_SIZE] = {};
    int m_iChainInput = 0;
    int m_iChainOutput = 1;
};
