// Shared pieces of the post-processing tests: a started engine on a
// QApplication, a recording stand-in for operator kernels, a recorder of the
// progress reports and the merged test pictures.
#pragma once

#include "../engine/test_pictures.h"
#include "postprocessing.h"

#include "VX_calccl.h"
#include "VX_params.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QString>
#include <QThread>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using testpics::checksum;
using testpics::pattern;

// One kernel run as the dispatcher handed it to the driver.
struct SRecordedRun {
    std::string name;
    std::shared_ptr<VX_Params> params;
    const unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    int category = 0;
    float start = 0.0f;
    float span = 0.0f;
    int forceMode = 0;
    int calculating = 0;    // the engine's calculating mode during the run
    uint64_t sourceSum = 0; // checksum of the source picture when the run began
    QThread* thread = nullptr;
};

// Replaces the drivers of the named kernels by recorders while it lives. A
// recorder leaves the picture alone unless the kernel is "darkening": then it
// halves every value of the destination (from the source).
class KernelRecorder
{
public:
    explicit KernelRecorder(std::vector<std::string> names, std::vector<std::string> darkening = {});
    ~KernelRecorder();
    KernelRecorder(const KernelRecorder&) = delete;
    KernelRecorder& operator=(const KernelRecorder&) = delete;

    std::vector<SRecordedRun> Runs() const;
    std::vector<std::string> Names() const;
    void Clear();

private:
    std::vector<std::string> m_names;
    std::vector<VX_KernelDriver> m_saved;
};

// Collects the progress reports of post-processing (categories 5, 12, 13, 20 and 21) while it lives.
class ProgressRecorder
{
public:
    ProgressRecorder();
    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    struct SReport {
        unsigned category;
        QString text;
        float fraction;
    };
    std::vector<SReport> Reports() const;
    std::vector<float> Fractions(unsigned category) const;

private:
    struct SImpl;
    std::unique_ptr<SImpl> m;
};

// A merged picture of the test data (a radiance map as 16-bit RGB) with its size.
struct SPicture {
    std::vector<uint16_t> rgb;
    int width = 0;
    int height = 0;
};
SPicture loadMergedPicture(const std::string& rel);

// An operator with the given sets (kinds), all values zero, active.
SOperator makeOperator(const char* kernel, std::vector<int> kinds);

// Frees the result buffers and restores the engine settings a run may change.
class PostProcessingTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// The kernel names of recorded runs, in order.
std::vector<std::string> namesOf(const std::vector<SRecordedRun>& runs);

// Makes the state what the windows show for the following runs.
void useWindowState(const SPostProcessingWindowState& state);

// A curve row: six points at x = 0, 0.2, .., 1 with these y values.
void expectCurve(const float* row, std::initializer_list<float> y, const std::string& what);

// Collects the optima the optimizer passes write back to the panel while it lives.
class OptimumRecorder
{
public:
    OptimumRecorder();
    ~OptimumRecorder();
    OptimumRecorder(const OptimumRecorder&) = delete;
    OptimumRecorder& operator=(const OptimumRecorder&) = delete;
    std::vector<std::pair<int, float>> values;

private:
    QMetaObject::Connection m_connection;
};
