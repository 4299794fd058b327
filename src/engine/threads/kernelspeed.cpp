// Kernel by kernel, whether the CPU or the OpenCL device is faster, and the
// per-kernel CPU flags kept in "kernel.ini" of the user folder.
#include "openclmanager.h"

#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "kernel/VX_kerneltable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

// kernelSpeedFromSettings sets this to the raised count, or to 0 when the stored count is refused,
// and kernelSpeedToSettings writes it out. An absent or refused file leaves it unchanged.
int forceCPU_VX_loaded = 0;

namespace
{

// The file holds the load counter and then the per-kernel flags in their list's order.
constexpr const char* kLoadedKey = "forceCPU_VX_loaded";

// Loads past this many refuse the stored results.
constexpr unsigned kMaxSettingsLoads = 19;

QString kernelSettingsPath() { return QDir::homePath() + QStringLiteral("/Zarn Orvella 2/kernel.ini"); }

const char* const kUnderscores = "_____________________________________________________________";

constexpr int kTestWidth = 700;
constexpr int kTestHeight = 700;
// Six bytes a pixel, filled below as three unsigned shorts, give 700 * 700 * 6 = 2940000 bytes. A
// check with a size above 700 would run past both buffers.
constexpr size_t kTestBytes = size_t(kTestWidth) * kTestHeight * 6;

// Six curve points on the diagonal as x, y pairs.
void setDiagonalCurve(float* group)
{
    for (int i = 0; i < 6; ++i)
        group[2 * i] = group[2 * i + 1] = 0.2f * float(i);
}

// Resets part of the block: group 0 gets just its first value and groups 2 and 4 their first two,
// so other values set there by an earlier check stay in place.
void setBaseParameters(VX_Params& pa)
{
    pa.p[0][0] = 0.4f;
    setDiagonalCurve(pa.p[1]);
    pa.p[2][0] = 0.0f;
    pa.p[2][1] = 100.0f;
    std::memset(pa.p[3], 0, sizeof(pa.p[3]));
    pa.p[4][0] = 0.0f;
    pa.p[4][1] = 100.0f;
}

} // namespace

// Times the operator under forced CPU mode, then under force mode 0, where chooseMode decides, and
// returns true when the CPU is clearly faster. It leaves the force mode at 0 and the run output
// switched on, whatever they were before.
bool OpenCLManager::checkKernelSpeed(const char* name, int width, int height, float* source, float* destination,
                                     int srcBpp, int dstBpp, VX_Params* params, bool upload, bool download,
                                     double copyTime)
{
    VX_UI_SetShowExecuteKernelOutput(0);
    auto timedRun = [&](int forceMode) {
        VX_UI_SetCalcForceMode(forceMode);
        // executeKernel restarts this clock once it holds the engine lock, so a wait for another
        // run is not counted.
        VX_UI_SetTime();
        executeKernel(name, unsigned(width), unsigned(height), source, destination, unsigned(srcBpp), unsigned(dstBpp),
                      params, -1, 0.0f, 0.0f, upload, download);
        return VX_UI_GetTimeDifference();
    };
    const double tCPU = timedRun(VX_CALCMODE_CPU);
    const double tDevice = timedRun(0);

    // The transfer time counts against the CPU, because compareKernelSpeeds has the device run
    // timed without upload and download. With 10 ms CPU, 2 ms copy and 20 ms device the ratio is
    // 0.6 and the CPU wins; with 18 ms CPU it is 1.0 and the device stays.
    const double ratio = (tCPU + copyTime) / tDevice;
    const bool cpu = ratio < 0.98; // a ratio that is not a number keeps the device
    if (cpu)
        std::cout << name << " --> CPU: " << tCPU << " vs GPU: " << tDevice << std::endl;
    else
        std::cout << name << " --> GPU: " << tDevice << " vs CPU: " << tCPU << std::endl;
    VX_UI_SetShowExecuteKernelOutput(1);
    return cpu;
}

// Measures the buffer transfer first, then hands that time to the checks, whose results go
// straight into the CPU flags. The flags reach the file when kernelSpeedToSettings runs. If a
// buffer cannot be allocated, the flags keep their values.
void OpenCLManager::compareKernelSpeeds()
{
    const double t0 = VX_UI_GetActualTime();
    std::printf("%s\nChecking kernel specific execution speeds\n", kUnderscores);
    std::fflush(stdout);

    auto* source = static_cast<unsigned short*>(std::malloc(kTestBytes));
    auto* destination = static_cast<unsigned short*>(std::malloc(kTestBytes));
    if (source && destination) {
        for (size_t i = 0; i < kTestBytes / 2; ++i)
            source[i] = (unsigned short)(std::rand() % 32767);
        float* src = reinterpret_cast<float*>(source);
        float* dst = reinterpret_cast<float*>(destination);

        VX_Params pa;
        std::memset(&pa, 0, sizeof(pa));
        VX_UI_GetLuminanzConvRGB(&pa.lumr, &pa.lumg, &pa.lumb);
        pa.lummin = 0.1f;
        pa.lummax = 0.9f;
        pa.previewscalingfactor = 1.0f;
        pa.kernel_exponent = VX_UI_GetKernelExponent();
        pa.loopstep = VX_UI_GetLoopstep();

        auto run = [&](bool upload, bool download) {
            setBaseParameters(pa);
            executeKernel("VX_calcPixelColorIntensity", kTestWidth, kTestHeight, src, dst, 6, 6, &pa, -1, 0.0f, 0.0f,
                          upload, download);
        };
        std::printf("Calulating GPU buffer copy time ...\n");
        std::fflush(stdout);
        // This run is not timed, so one-off costs of a first call stay out of tWith.
        run(true, true);
        VX_UI_SetCalcForceMode(0);
        VX_UI_SetTime();
        run(true, true);
        const double tWith = VX_UI_GetTimeDifference();
        // Without a download the device buffers are kept and swap roles, so the next run finds its
        // input there and tWithout is free of transfers. A download would release them, and the
        // next run would have to upload again.
        run(true, false);
        VX_UI_SetTime();
        run(false, false);
        const double tWithout = VX_UI_GetTimeDifference();
        const double copy = tWith - tWithout;
        std::cout << "Time with Buffercopy: " << tWith << std::endl;
        std::cout << "Time without Buffercopy: " << tWithout << std::endl;
        std::cout << "Time Buffercopy: " << copy << std::endl;

        auto check = [&](const char* name, int size) {
            return checkKernelSpeed(name, size, size, src, dst, 6, 6, &pa, false, false, copy) ? 1 : 0;
        };
        pa.p[0][0] = 0.5f;
        pa.p[1][0] = 0.5f;
        forceCPU_VX_calcPixelReExposePicture = check("VX_calcPixelReExposePicture", 700);
        pa.p[0][0] = 0.4f;
        forceCPU_VX_calcPixelSyntheticExposePicture = check("VX_calcPixelSyntheticExposePicture", 700);
        setBaseParameters(pa);
        forceCPU_VX_calcPixelColorIntensity = check("VX_calcPixelColorIntensity", 700);
        setBaseParameters(pa);
        pa.p[0][0] = 0.5f;
        forceCPU_VX_calcPixelDeNoiseMedian = check("VX_calcPixelDeNoiseMedian", 700);
        setBaseParameters(pa);
        pa.p[0][0] = 0.5f;
        forceCPU_VX_calcPixelSharpen = check("VX_calcPixelSharpen", 700);
        for (int i = 0; i <= 8; ++i)
            pa.p[0][i] = 0.5f;
        forceCPU_VX_calcPixelColorSpaceConversion = check("VX_calcPixelColorSpaceConversion", 700);
        // This operator takes its values one group further on: the curve moves to group 2, the
        // pair 0 and 100 to group 3 and the zeros to group 4.
        pa.p[0][0] = 0.5f;
        pa.p[1][0] = 0.445f;
        setDiagonalCurve(pa.p[2]);
        pa.p[3][0] = 0.0f;
        pa.p[3][1] = 100.0f;
        std::memset(pa.p[4], 0, sizeof(pa.p[4]));
        forceCPU_VX_calcPixelDeNoiseLumHD = check("VX_calcPixelDeNoiseLumHD", 500);
        forceCPU_VX_calcPixelHDLumSharpen = forceCPU_VX_calcPixelDeNoiseLumHD;
    }
    std::free(source);
    std::free(destination);
    std::cout << "compareKernelSpeeds: " << VX_UI_CalcTimeDifference(t0) << " ms" << std::endl;
}

void OpenCLManager::kernelSpeedToSettings()
{
    const QString path = kernelSettingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Only the program's own measurements are replaced.
    if (!VX_ReadableOrMissing(path, EReadKind::Settings)) {
        std::printf("kernelSpeedToSettings: %s\n",
                    qPrintable(VX_ReadRefusalText(path, VX_CheckReadable(path, EReadKind::Settings),
                                                  VX_ReadBound(EReadKind::Settings))));
        std::fflush(stdout);
        return;
    }
    // Written whole under a temporary name and renamed, so a crash never
    // leaves half a file; keys stay in table order.
    CSafeFile file(path);
    if (!file.open()) {
        std::printf("kernelSpeedToSettings: cannot write %s\n", qPrintable(path));
        std::fflush(stdout);
        return;
    }
    // QSettings keeps keys without a group under [General] in INI files, so
    // kernelSpeedFromSettings finds these by their bare names.
    QByteArray text("[General]\n");
    text += QByteArray(kLoadedKey) + '=' + QByteArray::number(forceCPU_VX_loaded) + '\n';
    int count = 0;
    const VX_CpuForceFlag* flags = VX_cpuForceFlags(&count);
    for (int i = 0; i < count; ++i)
        text += QByteArray(flags[i].key) + '=' + QByteArray::number(*flags[i].flag) + '\n';
    file.write(text);
    if (!file.commit()) {
        std::printf("kernelSpeedToSettings: cannot write %s\n", qPrintable(path));
        std::fflush(stdout);
    }
}

// Returns true after taking the flags and storing the raised count. On false the flags have kept
// their values, so the caller has no stored measurement to go by.
bool OpenCLManager::kernelSpeedFromSettings()
{
    const QString path = kernelSettingsPath();
    if (!QFile::exists(path))
        return false;
    // Anything but the program's own file there counts as no measurement.
    CIniFile ini(path, EReadKind::Settings);
    if (ini.refused())
        return false;
    QSettings& settings = *ini;
    // The count is checked before it is counted on: one the program never
    // writes (no number, below 0, beyond the loads a measurement serves) would
    // wrap round and keep a stale measurement for ever. Its flags are not taken.
    const QVariant stored = settings.value(QLatin1String(kLoadedKey));
    bool ok = !stored.isValid();
    const qulonglong loads = ok ? 0 : stored.toString().trimmed().toULongLong(&ok);
    // A missing count passes as 0. A stored 18 is accepted and becomes 19, which the next load
    // refuses; "-1" and "abc" clear ok. A measurement written with count 0 thus serves 19 loads.
    if (!ok || loads >= kMaxSettingsLoads) {
        // The file itself is left alone and is refused again until kernelSpeedToSettings replaces
        // it, now with count 0.
        forceCPU_VX_loaded = 0;
        return false;
    }
    const unsigned counter = unsigned(loads) + 1;
    forceCPU_VX_loaded = int(counter);
    settings.setValue(QLatin1String(kLoadedKey), counter);
    int count = 0;
    const VX_CpuForceFlag* flags = VX_cpuForceFlags(&count);
    // Entries not marked for reading keep their value; a key absent from the file gives 0.
    for (int i = 0; i < count; ++i)
        if (flags[i].read)
            *flags[i].flag = settings.value(QLatin1String(flags[i].key), 0).toInt();
    settings.sync();
    return true;
}
