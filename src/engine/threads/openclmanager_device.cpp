// The OpenCL side of OpenCLManager: device set-up, memory limits, device
// runs of whole pictures and of 500-row stripes, and the enqueue partitions.
#include "openclmanager_device.h"

#include "VX_buffers.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "kernel/VX_kerneltable.h"
#include "kernelthreads.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

// The kernel source is a resource of the static engine library; it has to be
// registered explicitly before the first read.
static void registerKernelResourceOnce() { Q_INIT_RESOURCE(vxkernels); }
// Both functions stand at global scope because Q_INIT_RESOURCE cannot be used inside a namespace,
// and call_once lets several threads come here without registering twice.
static void registerKernelResource()
{
    static std::once_flag once;
    std::call_once(once, registerKernelResourceOnce);
}

namespace
{

const char* const kUnderscores = "_____________________________________________________________";

// Lets the device compiler turn a * b + c into a faster, less exact step, so device results may
// differ slightly from those of the CPU.
const char* const kBuildOptions = "-cl-mad-enable";

// Bytes of the parameter block on the device: always the host size.
constexpr size_t kParamsBytes = sizeof(VX_Params);

// Device runs fail with these before the CPU takes over.
constexpr int kDeviceOutOfMemory = -1;
constexpr int kDeviceFailed = VX_DEVICEFAILED;

// Whatever is not the GPU mode counts as a CPU device, the plain CPU mode included.
cl_device_type deviceTypeOf(int mode) { return mode == VX_CALCMODE_OCL_GPU ? CL_DEVICE_TYPE_GPU : CL_DEVICE_TYPE_CPU; }

// Flushed at once, so the last line shown names the driver call in progress if that call does not
// return.
void line(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Progress of a device run: to the progress thread for a category, always
// to the engine's global progress.
void reportProgress(int cat, float p)
{
    if (cat >= 0)
        C_AddMessage(cat, p);
    else
        VX_UI_SetGlobalCalculationProgress(p);
}

// Chosen local and global sizes of one enqueue.
struct Range {
    size_t offset[2];
    size_t global[2];
    size_t local[2];
};

} // namespace

// ---------------------------------------------------------------- error reports

bool OpenCLManager::checkErr(int status, const char* what)
{
    if (status == CL_SUCCESS)
        return true;
    std::printf("ERROR checkErr: %s (%d)\n", what ? what : "", status);
    std::fflush(stdout);
    return false;
}

// Asks for the length of the log first, then for the text. The buffer has one byte more than the
// log, so the write at log[size] is in range and ends the text, even for an empty log.
bool OpenCLManager::checkBuildErr(int status, const char* what, cl_device_id device, cl_program program)
{
    if (status == CL_SUCCESS)
        return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", what ? what : "", status);
    size_t size = 0;
    if (program && clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        std::vector<char> log(size + 1, '\0');
        if (clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) != CL_SUCCESS)
            log[0] = '\0';
        log[size] = '\0';
        std::printf("%s\n", log.data());
    } else {
        std::printf("\n");
    }
    std::fflush(stdout);
    return false;
}

bool OpenCLManager::checkFuncPtr(void* pointer, const char* name)
{
    std::printf("%scheckFuncPtr: %s %p\n", pointer ? "SUCCESS " : "ERROR ", name ? name : "", pointer);
    std::fflush(stdout);
    return pointer != nullptr;
}

// Nothing is measured here: the pack size is set to the fixed value 8192, whatever the device.
void OpenCLManager::calcPixelPerKernelPack()
{
    line(kUnderscores);
    line("Calculating PixelPerKernelPack");
    VX_UI_SetPixelPerKernelPack(8192);
    std::printf("MaxPixelPerKernelPack: %d\n", VX_UI_GetPixelPerKernelPack());
    line(kUnderscores);
}

// ---------------------------------------------------------------- set-up

OpenCLManager::OpenCLManager() : m_pDevice(std::make_unique<DeviceObjects>()) {}

// Releases what init and the runs created and skips null handles. For both device modes the
// context goes last, because queue and program were made from it. The engine lock is not taken, so
// no run may be in progress.
OpenCLManager::~OpenCLManager()
{
    // Kept chain buffers belong to a context: they go first.
    for (cl_mem& m : m_pDevice->m_pChainBuffer)
        if (m) {
            clReleaseMemObject(m);
            m = nullptr;
        }
    if (m_pDevice->m_pProgramCPU)
        checkErr(clReleaseProgram(m_pDevice->m_pProgramCPU), "clReleaseProgram");
    if (m_pDevice->m_pQueueCPU)
        checkErr(clReleaseCommandQueue(m_pDevice->m_pQueueCPU), "clReleaseCommandQueue");
    if (m_pDevice->m_pContextCPU)
        checkErr(clReleaseContext(m_pDevice->m_pContextCPU), "clReleaseContext");
    if (m_pDevice->m_pProgramGPU)
        checkErr(clReleaseProgram(m_pDevice->m_pProgramGPU), "clReleaseProgram");
    if (m_pDevice->m_pQueueGPU)
        checkErr(clReleaseCommandQueue(m_pDevice->m_pQueueGPU), "clReleaseCommandQueue");
    if (m_pDevice->m_pContextGPU)
        checkErr(clReleaseContext(m_pDevice->m_pContextGPU), "clReleaseContext2");
}

// A mode that was not set up gives nulls as well. clCreateBuffer then fails on the null context,
// DeviceRun records it and the run ends up on the CPU.
void OpenCLManager::modeObjects(int mode, cl_context* context, cl_command_queue* queue, cl_program* program) const
{
    *context = mode == VX_CALCMODE_OCL_CPU   ? m_pDevice->m_pContextCPU
               : mode == VX_CALCMODE_OCL_GPU ? m_pDevice->m_pContextGPU
                                             : nullptr;
    *queue = mode == VX_CALCMODE_OCL_CPU   ? m_pDevice->m_pQueueCPU
             : mode == VX_CALCMODE_OCL_GPU ? m_pDevice->m_pQueueGPU
                                           : nullptr;
    *program = mode == VX_CALCMODE_OCL_CPU   ? m_pDevice->m_pProgramCPU
               : mode == VX_CALCMODE_OCL_GPU ? m_pDevice->m_pProgramGPU
                                             : nullptr;
}

// Called by init with the engine lock held. It works on the program slot of the mode by reference,
// so the old program is gone before the new one is stored. A null program from a failed creation
// makes clBuildProgram fail too, which takes the same error path.
int OpenCLManager::buildProgram(unsigned mode, cl_device_id device, cl_context context, const char* text, size_t length,
                                double startTime)
{
    if (mode != VX_CALCMODE_OCL_CPU && mode != VX_CALCMODE_OCL_GPU)
        return 0;
    cl_program& program = mode == VX_CALCMODE_OCL_CPU ? m_pDevice->m_pProgramCPU : m_pDevice->m_pProgramGPU;
    if (program) {
        clReleaseProgram(program);
        program = nullptr;
    }
    program = clCreateProgramWithSource(context, 1, &text, &length, &m_pDevice->m_iError);
    checkErr(m_pDevice->m_iError, "clCreateProgramWithSource");
    std::printf("%lld ms - clCreateProgramWithSource\n", (long long)VX_UI_CalcTimeDifference(startTime));
    if (mode == VX_CALCMODE_OCL_GPU)
        std::printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", kBuildOptions);
    std::fflush(stdout);
    m_pDevice->m_iError = clBuildProgram(program, 1, &device, kBuildOptions, nullptr, nullptr);
    const bool built = checkBuildErr(m_pDevice->m_iError, "clBuildProgram", device, program);
    // A failed CPU-device build keeps its program: every kernel creation from
    // it fails and the runs go to the CPU.
    return (mode == VX_CALCMODE_OCL_GPU && !built) ? -1 : 0;
}

// Sets up the first device of the first platform: queries, context, queue, then program.
// setMaxMemAllocSize has to run for the mode beforehand, as a limit of 0 ends in -1. On that path
// the objects of an earlier init stay in place.
int OpenCLManager::init(unsigned mode)
{
    // Replaces device objects that a run on another thread may be using.
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    line(kUnderscores);
    line("OpenCLManager::init");
    if (mode == VX_CALCMODE_OCL_CPU)
        line("Initializing OpenCL: CPU");
    else if (mode == VX_CALCMODE_OCL_GPU)
        line("Initializing OpenCL: GPU");
    const cl_device_type type = deviceTypeOf(int(mode));
    int result = 0;

    cl_platform_id platforms[2] = {nullptr, nullptr};
    cl_uint numPlatforms = 0;
    line("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    m_pDevice->m_iError = clGetPlatformIDs(2, platforms, &numPlatforms);
    const bool havePlatform = checkErr(m_pDevice->m_iError, "clGetPlatformIDs") && numPlatforms > 0;

    char info[512];
    // Attributes 0x0900 to 0x0904 are profile, version, name, vendor and extensions. The texts are
    // not used; a failure, such as a text longer than 512 bytes, is reported and the set-up goes
    // on.
    for (int i = 0; i < 5; ++i) {
        line("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
             "&param_value_size_ret)");
        size_t ret = 0;
        m_pDevice->m_iError =
            havePlatform ? clGetPlatformInfo(platforms[0], cl_platform_info(0x0900 + i), sizeof(info), info, &ret)
                         : CL_INVALID_PLATFORM;
        checkErr(m_pDevice->m_iError, "clGetPlatformInfo");
    }

    cl_device_id devices[2] = {nullptr, nullptr};
    cl_uint numDevices = 0;
    line("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    // Without a platform there is nothing to ask: the query counts as failed.
    m_pDevice->m_iError =
        havePlatform ? clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices) : CL_DEVICE_NOT_FOUND;
    if (m_pDevice->m_iError != CL_SUCCESS || numDevices == 0 || VX_UI_GetMaxMemAllocSize(int(mode)) <= 0) {
        result = -1;
    } else {
        checkErr(m_pDevice->m_iError, "clGetDeviceIDs");
        const cl_device_id dev = devices[0];

        cl_uint computeUnits = 0, dims = 0;
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
             "&max_compute_units, NULL)");
        m_pDevice->m_iError =
            clGetDeviceInfo(dev, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(computeUnits), &computeUnits, nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
        std::printf("Compute units: %u\n", computeUnits);

        line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(max_work_item_dimensions), "
             "&max_work_item_dimensions, NULL)");
        m_pDevice->m_iError = clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        std::printf("Max. workitem dimensions: %u\n", dims);

        // One entry at least, so that data() has memory behind it when the dimension query failed
        // and dims is still 0.
        std::vector<size_t> sizes(std::max<cl_uint>(dims, 1), 0);
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, max_work_item_dimensions*sizeof(size_t), "
             "max_work_item_sizes, NULL)");
        m_pDevice->m_iError =
            clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizes.size() * sizeof(size_t), sizes.data(), nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        std::printf("Max. workitem sizes: ");
        for (size_t i = 0; i < dims && i < sizes.size(); ++i)
            std::printf(i ? "/%zu" : "%zu", sizes[i]);
        std::printf("\n");

        size_t groupSize = 0;
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
             "&max_work_group_size, NULL)");
        m_pDevice->m_iError =
            clGetDeviceInfo(dev, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize, nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
        std::printf("Max. workgroup size: %zu\n", groupSize);

        cl_ulong maxAlloc = 0, globalMem = 0, constMem = 0, localMem = 0;
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
             "&max_mem_alloc_size, NULL)");
        m_pDevice->m_iError = clGetDeviceInfo(dev, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        std::printf("Max. memory allocsize: %g MB\n", double(float(maxAlloc) / 1048576.0f));
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), &global_mem_size, "
             "NULL)");
        m_pDevice->m_iError = clGetDeviceInfo(dev, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(globalMem), &globalMem, nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(max_constant_buffer_size), "
             "&max_constant_buffer_size, NULL)");
        m_pDevice->m_iError =
            clGetDeviceInfo(dev, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(constMem), &constMem, nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), &local_mem_size, "
             "NULL)");
        m_pDevice->m_iError = clGetDeviceInfo(dev, CL_DEVICE_LOCAL_MEM_SIZE, sizeof(localMem), &localMem, nullptr);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
        // Zeroed, and one byte is held back from the query, so the name ends in a zero byte in
        // either case.
        char deviceName[512] = {};
        size_t nameLength = 0;
        line("call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
             "&device_name_size_ret)");
        m_pDevice->m_iError = clGetDeviceInfo(dev, CL_DEVICE_NAME, sizeof(deviceName) - 1, deviceName, &nameLength);
        checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_NAME");
        std::printf("Device: %s\n", deviceName);

        // Context and queue; a second init of a mode replaces its objects.
        line("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
        // Pairs of property and value, ended by 0; they tie the context to the platform the device
        // came from.
        const cl_context_properties props[3] = {CL_CONTEXT_PLATFORM, cl_context_properties(platforms[0]), 0};
        cl_context context = nullptr;
        if (mode == VX_CALCMODE_OCL_CPU || mode == VX_CALCMODE_OCL_GPU) {
            const bool cpu = mode == VX_CALCMODE_OCL_CPU;
            cl_context& ctx = cpu ? m_pDevice->m_pContextCPU : m_pDevice->m_pContextGPU;
            cl_command_queue& queue = cpu ? m_pDevice->m_pQueueCPU : m_pDevice->m_pQueueGPU;
            cl_program& program = cpu ? m_pDevice->m_pProgramCPU : m_pDevice->m_pProgramGPU;
            // The chain buffers serve both device modes and do not record their context, so they
            // are dropped whichever mode is set up. Then follow program, queue and context, in the
            // reverse order of their creation.
            for (cl_mem& m : m_pDevice->m_pChainBuffer)
                if (m) {
                    clReleaseMemObject(m);
                    m = nullptr;
                }
            if (program)
                clReleaseProgram(program), program = nullptr;
            if (queue)
                clReleaseCommandQueue(queue), queue = nullptr;
            if (ctx)
                clReleaseContext(ctx), ctx = nullptr;
            ctx = clCreateContext(props, 1, &dev, nullptr, nullptr, &m_pDevice->m_iError);
            checkErr(m_pDevice->m_iError, "clCreateContext");
            line(cpu ? "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"
                     : "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)");
            // Properties 0 make an in-order queue: write, kernel and read take effect in the order
            // they are enqueued. The device runs rely on this, as they pass no events.
            queue = clCreateCommandQueue(ctx, dev, 0, &m_pDevice->m_iError);
            context = ctx;
        } else {
            checkErr(m_pDevice->m_iError, "clCreateContext");
        }
        checkErr(m_pDevice->m_iError, "clCreateCommandQueue");

        registerKernelResource();
        QFile file(QStringLiteral(":/kernels/VX_calc.cl"));
        const bool open = file.open(QIODevice::ReadOnly);
        checkErr(open ? 0 : -1, "VX_calc.cl");
        // Without the resource the program consists of the defines alone, so creating a kernel
        // from it fails and the runs go to the CPU.
        QString text = open ? QString::fromUtf8(file.readAll()) : QString();
        // Put ahead one by one, so the text begins with the last.
        for (const std::string& name : VX_deviceProgramDefines())
            text.prepend(QStringLiteral("#define ") + QString::fromStdString(name) + QStringLiteral(" \r\n"));
        file.close();

        const QByteArray source = text.toLatin1();
        // Latin-1 has one byte for each QChar, so text.size() is the byte count of source too. The
        // extra one takes in the zero byte that QByteArray keeps at the end.
        const size_t length = size_t(text.size()) + 1;
        line("Creating program from source");
        line("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
        if (mode == VX_CALCMODE_OCL_CPU || mode == VX_CALCMODE_OCL_GPU)
            result = buildProgram(mode, dev, context, source.constData(), length, t0);
        else
            std::printf("%lld ms - clCreateProgramWithSource\n", (long long)VX_UI_CalcTimeDifference(t0));
    }
    std::printf("%lld ms - OpenCL Init\n", (long long)VX_UI_CalcTimeDifference(t0));
    std::fflush(stdout);
    return result;
}

// The limit stored here decides whether a device is used: chooseMode compares it with the need,
// and init refuses a mode whose limit is 0. It is cleared first and gets its value after the last
// test, so an early return leaves the mode out of the automatic choice.
int OpenCLManager::setMaxMemAllocSize(unsigned mode)
{
    line(kUnderscores);
    line("OpenCLManager::setMaxMemAllocSize");
    VX_UI_SetMaxMemAllocSize(int(mode), 0);
    const cl_device_type type = deviceTypeOf(int(mode));
    std::printf("Device Type: %d\n", int(type));

    cl_uint numPlatforms = 0;
    line("call clGetPlatformIDs(0, NULL, &num_platforms)");
    m_pDevice->m_iError = clGetPlatformIDs(0, nullptr, &numPlatforms);
    std::printf("%d - num_platforms:%u\n", m_pDevice->m_iError, numPlatforms);
    if (!checkErr(m_pDevice->m_iError, "clGetPlatformIDs"))
        return -1;

    cl_platform_id platforms[2] = {nullptr, nullptr};
    line("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    m_pDevice->m_iError = clGetPlatformIDs(2, platforms, &numPlatforms);
    std::printf("%d\n", m_pDevice->m_iError);
    if (!checkErr(m_pDevice->m_iError, "clGetPlatformIDs") || numPlatforms == 0)
        return -1;

    cl_device_id devices[2] = {nullptr, nullptr};
    cl_uint numDevices = 0;
    line("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    m_pDevice->m_iError = clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices);
    std::printf("%d\n", m_pDevice->m_iError);
    if (m_pDevice->m_iError != CL_SUCCESS || numDevices == 0)
        return -1;

    cl_bool available = CL_FALSE, compilerAvailable = CL_FALSE;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    m_pDevice->m_iError = clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    std::printf("%d\n", m_pDevice->m_iError);
    if (!checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
         "&compileravailable, NULL)");
    m_pDevice->m_iError = clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                                          &compilerAvailable, nullptr);
    std::printf("%d\n", m_pDevice->m_iError);
    if (!checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;
    // A device that is present but not available, or has no compiler, returns 0 and not -1; the
    // limit of 0 is what keeps it out.
    if (!available || !compilerAvailable)
        return 0;

    cl_ulong maxAlloc = 0;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
         "&max_mem_alloc_size, NULL)");
    m_pDevice->m_iError =
        clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    std::printf("%d\n", m_pDevice->m_iError);
    if (!checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;

    char version[512] = {};
    size_t versionLength = 0;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
         "&device_version_size_ret)");
    m_pDevice->m_iError = clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, &versionLength);
    std::printf("%d\n", m_pDevice->m_iError);
    std::fflush(stdout);
    if (!checkErr(m_pDevice->m_iError, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    // The version text starts with "OpenCL", a space and the number, so ten characters settle it:
    // "OpenCL 1.0 ..." is refused and "OpenCL 1.2 ..." passes.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) {
        VX_UI_SetMaxMemAllocSize(int(mode), 0);
        return -1;
    }
    // Stays 128 KB below what the driver reports: 268435456 becomes 268304384. A report of 131072
    // or less gives a limit of 0 or below, which init refuses.
    VX_UI_SetMaxMemAllocSize(int(mode), double(maxAlloc) - 131072.0);
    return 0;
}

// ---------------------------------------------------------------- partitions

bool OpenCLManager::queryDeviceSizes(bool report, size_t itemSizes[3], size_t* groupSize)
{
    // The device type follows the current calculation mode and the driver is asked anew on each
    // call, so the mode has to be set before.
    const cl_device_type type = deviceTypeOf(VX_UI_GetCalcMode());
    auto ok = [&](const char* label) {
        return report ? checkErr(m_pDevice->m_iError, label) : m_pDevice->m_iError == CL_SUCCESS;
    };

    cl_platform_id platform = nullptr;
    m_pDevice->m_iError = clGetPlatformIDs(1, &platform, nullptr);
    if (!ok("clGetPlatformIDs, num_entries"))
        return false;
    cl_device_id device = nullptr;
    m_pDevice->m_iError = clGetDeviceIDs(platform, type, 1, &device, nullptr);
    if (!ok("clGetDeviceIDs, platforms"))
        return false;
    cl_uint dims = 0;
    m_pDevice->m_iError = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr);
    if (!ok("max_work_item_dimensions"))
        return false;
    // Three entries at least, since three are copied below; dimensions the device does not have
    // read as 0.
    std::vector<size_t> sizes(std::max<cl_uint>(dims, 3), 0);
    m_pDevice->m_iError =
        clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes.data(), nullptr);
    if (!ok("max_work_item_sizes"))
        return false;
    std::copy_n(sizes.begin(), 3, itemSizes);
    m_pDevice->m_iError =
        clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(*groupSize), groupSize, nullptr);
    if (!ok("max_work_group_size"))
        return false;
    return true;
}

// Covers the rows with enqueues whose work-groups are one row high, in packs that stay within
// maxPixels unless a single row exceeds it, and waits after each. Returns kDeviceFailed on an
// OpenCL error, but 0 when cancelled, so callers test the cancel request themselves before they
// use the output.
int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                                       unsigned maxPixels, cl_command_queue queue, int category, float progressStart,
                                       float progressDelta)
{
    if (VX_UI_GetIsCalculatingCancelRequest() == 1)
        return 0;
    double lastReport = VX_UI_GetActualTime();
    if (width == 0 || rows == 0)
        return 0;

    size_t itemSizes[3] = {0, 0, 0};
    size_t groupSize = 0;
    if (!queryDeviceSizes(true, itemSizes, &groupSize))
        return kDeviceFailed;
    groupSize = std::min<size_t>(groupSize, 256);

    // The local width is bounded by the item size and group size of the device, by 256 and by the
    // picture width, and is at least 1. For width 1000, item size 1024 and group size 256 it is
    // 256.
    size_t lx = std::min(itemSizes[0], groupSize);
    if (width < lx)
        lx = width;
    if (lx == 0)
        lx = 1;
    // The global width of an enqueue has to be a multiple of its local width. With width 1000 and
    // lx 256 the first block has 3 * 256 = 768 columns, and 232 are left for the second.
    const size_t rowPixels = (width / lx) * lx;
    const double total = double(width) * double(rows);
    double done = 0;
    bool failed = false;

    // Queues one pack and waits for it. The first error sets failed, which stops both blocks.
    auto enqueue = [&](size_t x0, size_t y0, size_t w, size_t h, size_t localW) {
        const size_t offset[2] = {x0, y0};
        const size_t global[2] = {w, h};
        const size_t local[2] = {localW, 1};
        m_pDevice->m_iError = clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, 0, nullptr, nullptr);
        if (!checkErr(m_pDevice->m_iError, "clEnqueueNDRangeKernel")) {
            failed = true;
            return;
        }
        done += double(w) * double(h);
        // Maps the share done into the span of the caller: half of the pixels, start 0.2 and delta
        // 0.6 give 0.5.
        const float p = float(done * progressDelta / total + progressStart);
        // Messages are limited to one in 100 ms, while the global progress below follows each pack
        // queued.
        if (category >= 0 && VX_UI_CalcTimeDifference(lastReport) >= 100.0) {
            C_AddMessage(category, p);
            lastReport = VX_UI_GetActualTime();
        }
        VX_UI_SetGlobalCalculationProgress(p);
        // Waiting here, pack by pack, lets a cancel request take effect between packs instead of
        // after the whole picture.
        m_pDevice->m_iError = clFinish(queue);
        if (!checkErr(m_pDevice->m_iError, "clFinish"))
            failed = true;
    };
    // Rows of a block of columns in packs of at most maxPixels work items; a
    // pack is at least one row, so the partition always ends.
    auto block = [&](size_t x0, size_t w, size_t localW) {
        // With maxPixels 8192 a block of 768 columns gets 10 rows a pack and one of 232 columns
        // gets 35. For 500 rows the latter makes 14 packs of 35 rows and a last one of 10.
        size_t perPack = std::min<size_t>(maxPixels / w, rows);
        if (perPack == 0)
            perPack = 1;
        size_t y = 0;
        while (!failed && y + perPack <= rows && VX_UI_GetIsCalculatingCancelRequest() != 1) {
            enqueue(x0, firstRow + y, w, perPack, localW);
            y += perPack;
        }
        if (!failed && y < rows && VX_UI_GetIsCalculatingCancelRequest() != 1)
            enqueue(x0, firstRow + y, w, rows - y, localW);
    };

    block(0, rowPixels, lx);
    // The columns left over are fewer than lx, so their number itself is a valid local width.
    if (rowPixels < width && !failed)
        block(rowPixels, width - rowPixels, width - rowPixels);
    return failed ? kDeviceFailed : 0;
}

// Queues the whole range in one go and does not wait, so the caller has to finish the queue or use
// a blocking read to get the output. An error is printed and kept in m_iError, not returned.
void OpenCLManager::partitionNoneKernel(cl_kernel kernel, unsigned firstRow, unsigned width, unsigned rows,
                                        cl_command_queue queue)
{
    size_t local[2] = {1, 1};
    generateKernelLocalSize(width, rows, &local[0], &local[1]);
    const size_t offset[2] = {0, firstRow};
    const size_t global[2] = {width, rows};
    m_pDevice->m_iError = clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, 0, nullptr, nullptr);
    checkErr(m_pDevice->m_iError, "clEnqueueNDRangeKernel");
}

// Cuts the picture into full-width tiles of one height: the largest multiple of the local height
// that divides the picture height and lies below maxPixels / width. For 640 x 480, maxPixels 65536
// and local height 8 the limit is 102 and a tile has 96 rows, which makes five tiles. Errors are
// printed, not returned, and nothing here waits for the queue.
void OpenCLManager::partitionTileKernel(cl_kernel kernel, unsigned width, unsigned height, unsigned maxPixels,
                                        cl_command_queue queue)
{
    size_t local[2] = {1, 1};
    generateKernelLocalSize(width, height, &local[0], &local[1]);
    const size_t ly = std::max<size_t>(local[1], 1);
    const size_t limit = width ? maxPixels / width : 0;
    size_t tile = 0;
    for (size_t t = ly; t < limit; t += ly)
        if (height % t == 0)
            tile = t;
    // generateKernelLocalSize picks a local height that divides the picture height, so tiles of
    // this height still end exactly at the last row.
    if (tile == 0)
        tile = ly;
    for (size_t y = 0; y < height; y += tile) {
        const size_t offset[2] = {0, y};
        const size_t global[2] = {width, tile};
        m_pDevice->m_iError = clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, 0, nullptr, nullptr);
        checkErr(m_pDevice->m_iError, "clEnqueueNDRangeKernel");
    }
}

// Tries the pairs that divide width and height and keeps the largest product the device allows; a
// tie goes to the first found, the one with the smaller ly. For 640 x 480 with item sizes and
// group size of 256, ly 1 reaches 160 and ly 2 reaches 128 * 2 = 256, so the result is 128 by 2.
void OpenCLManager::generateKernelLocalSize(unsigned width, unsigned height, size_t* localX, size_t* localY)
{
    size_t itemSizes[3] = {0, 0, 0};
    size_t groupSize = 0;
    // If an earlier query failed, the item sizes are still 0 and 1 by 1 is returned. The
    // replacement value counts when just the last query, the one for the group size, failed.
    if (!queryDeviceSizes(false, itemSizes, &groupSize))
        groupSize = VX_UI_GetCalcMode() == VX_CALCMODE_OCL_GPU ? 256 : 1;
    size_t bestX = 1, bestY = 1, best = 0;
    if (itemSizes[1] != 0 && groupSize != 0) {
        for (size_t ly = 1; ly <= itemSizes[1] && ly <= groupSize; ++ly) {
            if (height % ly != 0)
                continue;
            for (size_t lx = 1; lx <= itemSizes[0] && lx * ly <= groupSize; ++lx)
                if (width % lx == 0 && lx * ly > best) {
                    best = lx * ly;
                    bestX = lx;
                    bestY = ly;
                }
        }
    }
    if (localX)
        *localX = bestX;
    if (localY)
        *localY = bestY;
}

// ---------------------------------------------------------------- device runs

namespace
{

// One device run: every call is reported, and the first failure decides
// the run's status (-1 out of device memory, -6 anything else).
struct DeviceRun {
    OpenCLManager& manager;
    // Refers to the manager's m_iError, so the last OpenCL code stays readable there after the
    // run.
    int& lastError;
    cl_context context;
    int status = 0;

    // Answers whether the whole run is still good, not just this call: once status is set the
    // result stays false, and later steps that test status skip their OpenCL call.
    bool ok(cl_int e, const char* label)
    {
        lastError = e;
        if (!manager.checkErr(e, label) && status == 0)
            status = kDeviceFailed;
        return status == 0;
    }
    cl_mem buffer(cl_mem_flags flags, size_t size)
    {
        if (status != 0)
            return nullptr;
        cl_int e = CL_SUCCESS;
        cl_mem m = clCreateBuffer(context, flags, size, nullptr, &e);
        // ok has just set the general failure, which is narrowed here to the out-of-memory status.
        // status was 0 on entry, so no earlier failure is overwritten.
        if (!ok(e, "clCreateBuffer") && e == CL_MEM_OBJECT_ALLOCATION_FAILURE)
            status = kDeviceOutOfMemory;
        return m;
    }
    cl_kernel kernel(cl_program program, const char* name)
    {
        if (status != 0)
            return nullptr;
        cl_int e = CL_SUCCESS;
        cl_kernel k = clCreateKernel(program, name, &e);
        ok(e, "clCreateKernel");
        return k;
    }
    // The five arguments every kernel takes.
    bool arguments(cl_kernel k, cl_uint width, cl_uint rows, cl_mem in, cl_mem out, cl_mem params)
    {
        // The chain stops at the first argument refused. The kernel is then not queued, as both
        // runs test status before they call partitionLineKernel.
        return status == 0 && ok(clSetKernelArg(k, 0, sizeof(width), &width), "clSetKernelArg") &&
               ok(clSetKernelArg(k, 1, sizeof(rows), &rows), "clSetKernelArg") &&
               ok(clSetKernelArg(k, 2, sizeof(cl_mem), &in), "clSetKernelArg") &&
               ok(clSetKernelArg(k, 3, sizeof(cl_mem), &out), "clSetKernelArg") &&
               ok(clSetKernelArg(k, 4, sizeof(cl_mem), &params), "clSetKernelArg");
    }
    bool write(cl_command_queue q, cl_mem m, size_t offset, size_t size, const void* from)
    {
        // The write blocks, so the memory it reads from may change as soon as it returns;
        // runStripedOnDevice alters params for the next stripe.
        return status == 0 &&
               ok(clEnqueueWriteBuffer(q, m, CL_TRUE, offset, size, from, 0, nullptr, nullptr), "clEnqueueWriteBuffer");
    }
    bool read(cl_command_queue q, cl_mem m, size_t offset, size_t size, void* to)
    {
        // A blocking read on an in-order queue: the kernel enqueued before it has finished, and
        // the data is complete on return.
        return status == 0 &&
               ok(clEnqueueReadBuffer(q, m, CL_TRUE, offset, size, to, 0, nullptr, nullptr), "clEnqueueReadBuffer");
    }
    bool flushAndFinish(cl_command_queue q)
    {
        return status == 0 && ok(clFlush(q), "clFlush") && ok(clFinish(q), "clFinish");
    }
};

} // namespace

// Sends the picture in stripes of VX_KERNELSTRIPE_HEIGHT rows through one set of device buffers
// and gathers the results in staging memory. The destination is written once, after the last
// stripe, so a failed run leaves it untouched for the CPU. If source and destination are the same
// picture, later stripes still read original rows. Returns 0 when cancelled too.
int OpenCLManager::runStripedOnDevice(const char* name, unsigned width, unsigned height, float* source,
                                      float* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params,
                                      int radius, float progressStart, float progressDelta)
{
    const size_t w = width, h = height, r = size_t(std::max(radius, 0));
    const size_t windowRows = 2 * r + VX_KERNELSTRIPE_HEIGHT;
    auto* staging = static_cast<unsigned char*>(VX_UpdateBuffer(uint64_t(h) * w * dstBpp));
    if (!staging)
        return kDeviceOutOfMemory;

    cl_context context;
    cl_command_queue queue;
    cl_program program;
    modeObjects(VX_UI_GetCalcMode(), &context, &queue, &program);

    DeviceRun run{*this, m_pDevice->m_iError, context};
    // Sized for the largest window, so one set serves all stripes, and the device needs room for 2
    // * r + VX_KERNELSTRIPE_HEIGHT rows instead of the picture.
    cl_mem bufIn = run.buffer(CL_MEM_READ_ONLY, w * windowRows * srcBpp);
    cl_mem bufOut = run.buffer(CL_MEM_WRITE_ONLY, w * windowRows * dstBpp);
    cl_mem bufParams = run.buffer(CL_MEM_READ_ONLY, kParamsBytes);
    cl_kernel kernel = run.kernel(program, name);

    const auto* src = reinterpret_cast<const unsigned char*>(source);
    // At least 1, because a negative value would turn into a huge unsigned number.
    const unsigned maxPixels = unsigned(std::max(VX_UI_getMaxPixelPerKernel(name, params), 1));
    for (size_t end = VX_KERNELSTRIPE_HEIGHT; run.status == 0 && end - VX_KERNELSTRIPE_HEIGHT < h;
         end += VX_KERNELSTRIPE_HEIGHT) {
        // Take 1200 rows, r 10 and 500-row stripes. Stripe 1 reads rows 0 to 509 and keeps 500;
        // stripe 2 starts at row 490, reads 520, skips 10 and keeps 500; stripe 3 starts at row
        // 990, reads the 210 that are left, skips 10 and keeps 200.
        const size_t top = end - VX_KERNELSTRIPE_HEIGHT; // first output row of the stripe
        const bool first = top < r;
        const size_t yoff = first ? 0 : top - r;
        // The input window: r rows above the stripe (none for the first) and
        // r below, cut at the last picture row.
        const size_t inRows = std::min(first ? r + VX_KERNELSTRIPE_HEIGHT : windowRows, h - yoff);
        const size_t skip = first ? 0 : r;
        const size_t outRows = h < end ? h - top : VX_KERNELSTRIPE_HEIGHT;

        // Has to be set before the block is written below: the device works on its own copy, which
        // is sent anew for each stripe.
        params->y_offset = int(yoff);
        run.write(queue, bufIn, 0, w * inRows * srcBpp, src + yoff * w * srcBpp);
        run.write(queue, bufParams, 0, kParamsBytes, params);
        // The kernel is told the height of the window, not of the picture; y_offset links the two.
        run.arguments(kernel, cl_uint(w), cl_uint(inRows), bufIn, bufOut, bufParams);
        if (run.status == 0 && partitionLineKernel(kernel, unsigned(skip), width, unsigned(outRows), maxPixels, queue,
                                                   -1, 0.0f, 0.0f) != 0)
            run.status = kDeviceFailed;
        // After a cancel the output may be partly calculated, so it is not fetched.
        if (VX_UI_GetIsCalculatingCancelRequest() != 1)
            run.read(queue, bufOut, skip * w * dstBpp, w * outRows * dstBpp, staging + top * w * dstBpp);
        run.flushAndFinish(queue);
        if (run.status == 0)
            reportProgress(category, float(double(end) * progressDelta / double(h) + progressStart));
    }

    // A cancelled run leaves the destination as it was: the staging rows of
    // the stripes that were skipped hold nothing of this picture.
    if (run.status == 0 && VX_UI_GetIsCalculatingCancelRequest() != 1)
        std::memcpy(destination, staging, h * w * dstBpp);
    if (kernel)
        clReleaseKernel(kernel);
    for (cl_mem m : {bufIn, bufOut, bufParams})
        if (m)
            clReleaseMemObject(m);
    return run.status;
}

// Runs the whole picture and can leave it on the device for the next operator: without download
// the two chain buffers are kept and swap roles, so the output of one run is the input of the
// next. With download, or after a failure, they are released. Passing upload as false is meant for
// a run that follows such a kept one.
int OpenCLManager::runFullOnDevice(const char* name, unsigned width, unsigned height, float* source, float* destination,
                                   unsigned srcBpp, unsigned dstBpp, VX_Params* params, int category,
                                   float progressStart, float progressDelta, bool upload, bool download)
{
    const size_t inSize = size_t(srcBpp) * height * width;
    const size_t outSize = size_t(height) * width * dstBpp;
    cl_context context;
    cl_command_queue queue;
    cl_program program;
    modeObjects(VX_UI_GetCalcMode(), &context, &queue, &program);
    DeviceRun run{*this, m_pDevice->m_iError, context};

    // A kept chain buffer smaller than this run needs is replaced: the kernel
    // would otherwise read and write past its end.
    auto fits = [](cl_mem m, size_t size) {
        size_t have = 0;
        return clGetMemObjectInfo(m, CL_MEM_SIZE, sizeof(have), &have, nullptr) == CL_SUCCESS && have >= size;
    };
    // References to the manager's slots, so a buffer created or dropped below is replaced for the
    // next run as well.
    cl_mem& in = m_pDevice->m_pChainBuffer[m_pDevice->m_iChainInput];
    cl_mem& out = m_pDevice->m_pChainBuffer[m_pDevice->m_iChainOutput];
    for (auto [m, size] : {std::pair<cl_mem*, size_t>{&in, inSize}, {&out, outSize}})
        if (*m && !fits(*m, size)) {
            clReleaseMemObject(*m);
            *m = nullptr;
        }
    // Noted before the buffer is created, because from then on a new buffer can no longer be told
    // from a kept one.
    const bool freshInput = !in;
    // Readable and writable, since the output buffer of one run becomes the input of the next.
    if (!in)
        in = run.buffer(CL_MEM_READ_WRITE, inSize);
    if (!out)
        out = run.buffer(CL_MEM_READ_WRITE, outSize);
    cl_mem bufParams = run.buffer(CL_MEM_READ_ONLY, kParamsBytes);

    // A new input buffer holds nothing yet: it always takes the source.
    if (upload || freshInput)
        run.write(queue, in, 0, inSize, source);
    run.write(queue, bufParams, 0, kParamsBytes, params);
    cl_kernel kernel = run.kernel(program, name);
    run.arguments(kernel, width, height, in, out, bufParams);
    if (run.status == 0 &&
        partitionLineKernel(kernel, 0, width, height, unsigned(std::max(VX_UI_getMaxPixelPerKernel(name, params), 1)),
                            queue, category, progressStart, progressDelta) != 0)
        run.status = kDeviceFailed;
    // On cancel the destination keeps its content; the return is still 0 if no call failed, so no
    // CPU run follows.
    if (VX_UI_GetIsCalculatingCancelRequest() != 1 && download)
        run.read(queue, out, 0, outSize, destination);
    run.flushAndFinish(queue);

    if (kernel)
        clReleaseKernel(kernel);
    if (bufParams)
        clReleaseMemObject(bufParams);
    if (download || run.status != 0) {
        // A failed run leaves nothing on the device worth chaining.
        for (cl_mem& m : m_pDevice->m_pChainBuffer)
            if (m) {
                clReleaseMemObject(m);
                m = nullptr;
            }
    } else {
        // If slot 0 was the input and slot 1 the output, the next run reads slot 1 and writes slot
        // 0. The references in and out still name the old slots.
        m_pDevice->m_iChainInput = (m_pDevice->m_iChainInput + 1) % 2;
        m_pDevice->m_iChainOutput = (m_pDevice->m_iChainOutput + 1) % 2;
    }
    return run.status;
}
