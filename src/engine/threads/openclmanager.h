// The one entry point through which every operator runs: completes the
// operator's parameter block, chooses where it runs and logs the run.
#pragma once

#include "VX_defs.h"

#include <cstddef>
#include <memory>

struct VX_Params;

// The OpenCL handle types by their declarations in <CL/cl.h>: callers of the
// manager never include the OpenCL headers.
typedef struct _cl_kernel* cl_kernel;
typedef struct _cl_command_queue* cl_command_queue;
typedef struct _cl_device_id* cl_device_id;
typedef struct _cl_context* cl_context;
typedef struct _cl_program* cl_program;
typedef struct _cl_event* cl_event;

// Load counter of the kernel settings file (see kernelSpeedFromSettings).
extern int forceCPU_VX_loaded;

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

    // ---- OpenCL device (mode 2: CPU device, mode 3: GPU device)
    int init(unsigned mode);
    int setMaxMemAllocSize(unsigned mode);
    int partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows, unsigned maxPixels,
                            cl_command_queue queue, int category, float progressStart, float progressDelta);
    void partitionNoneKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                             cl_command_queue queue);
    void partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned maxPixels,
                             cl_command_queue queue);
    void generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY);
    bool checkErr(int status, const char* what);
    bool checkBuildErr(int status, const char* what, cl_device_id device, cl_program program);
    bool checkFuncPtr(void* pointer, const char* name);
    int LoadOpenCL_DLL() { return 1; }
    cl_event* getWriteEventList() { return nullptr; }
    int getWriteEventListSize() { return 0; }
    cl_event* getKernelEventList() { return nullptr; }
    int getKernelEventListSize() { return 0; }
    void calcPixelPerKernelPack();

    // ---- Kernel speed comparison and the kernel settings file
    bool checkKernelSpeed(const char* name, int width, int height, float* source, float* destination, int srcBpp,
                          int dstBpp, VX_Params* params, bool upload, bool download, double copyTime);
    void compareKernelSpeeds();
    void kernelSpeedToSettings();
    bool kernelSpeedFromSettings();

private:
    friend class OpenCLManagerDeviceAccess; // device tests reach the striped run directly
    OpenCLManager();
    ~OpenCLManager(); // releases the device objects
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

    // Creates and builds the program of a device mode from kernel source text,
    // replacing the mode's program; -1 when a GPU build failed, else 0.
    int buildProgram(unsigned mode, cl_device_id device, cl_context context, const char* text, size_t length,
                     double startTime);
    // The context, queue and program of a device mode (nulls for any other mode).
    void modeObjects(int mode, cl_context* context, cl_command_queue* queue, cl_program* program) const;
    // Pack geometry of partitionLineKernel: the first device's work-item and
    // work-group sizes; false when a query failed.
    bool queryDeviceSizes(bool report, size_t itemSizes[3], size_t* groupSize);

    // The device objects (contexts, queues, programs, chain buffers), known
    // only to the manager's own files.
    struct DeviceObjects;
    std::unique_ptr<DeviceObjects> m_pDevice;

    char m_szKernelName[VX_KERNELNAME_SIZE] = {};
    char m_szFullKernelName[VX_KERNELNAME_SIZE] = {};
};
