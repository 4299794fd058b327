// Shared pieces of the model tests: a recording stand-in for the kernels the
// model runs, picture builders and test-picture paths.
#pragma once

#include "../engine/test_pictures.h"
#include "exposure.h"

#include "VX_params.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Collects the messages the model posts to the progress display (categories 0, 1, 2, 9, 10 and 22) while it lives.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    struct SLine {
        unsigned int category;
        QString text;
        unsigned int level;
        bool operator==(const SLine&) const = default;
    };
    std::vector<SLine> Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::unique_ptr<class HDRProgressThread> m_pThread;
    std::vector<SLine> m_lines;
    QMetaObject::Connection m_connection;
};

// Load options with every preparation step off and neutral values: the
// decoded picture as it is. The model tests switch on the one step they test;
// the program's own defaults (optimisation and alignment on) are the main
// window tests' business.
SExposureLoadOptions PlainLoadOptions();
SExposurePrepareOptions PlainPrepareOptions();

// Sets the preview-mode option for one scope.
class PreviewModeScope
{
public:
    explicit PreviewModeScope(bool on);
    ~PreviewModeScope();
    PreviewModeScope(const PreviewModeScope&) = delete;
    PreviewModeScope& operator=(const PreviewModeScope&) = delete;

private:
    bool m_saved;
};

// One kernel run as the engine's name dispatcher handed it to the driver.
struct SKernelRun {
    std::string name;
    unsigned width = 0;
    unsigned height = 0;
    const unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    VX_Params params{};
    int forceMode = 0; // the engine's forced calculation mode during the run
    int console = 0;   // its console switch during the run
};

// Replaces the drivers of the kernels the model runs by recorders for its
// lifetime. The re-expose recorder also does the re-exposure (from p[0][0] to
// p[1][0]), so pictures it produces can be checked; the others leave pixels alone.
class KernelRecorder
{
public:
    KernelRecorder();
    ~KernelRecorder();
    KernelRecorder(const KernelRecorder&) = delete;
    KernelRecorder& operator=(const KernelRecorder&) = delete;

    static std::vector<SKernelRun>& Runs();
    std::vector<SKernelRun> Named(const std::string& name) const;
    void Clear() { Runs().clear(); }
};

// An exposure of w x h (preview pw x ph) with created buffers: picture and
// preview filled with noise, manual maps with a ramp, automatic maps with 7.
CExposure* makeExposure(int w, int h, int pw, int ph, uint32_t seed = 1);

// An 8-bit RGB bitmap of w x h with a colour gradient; the caller unloads it.
FIBITMAP* makeBitmap(int w, int h);

// Decodes a test picture; the caller unloads it.
FIBITMAP* loadBitmap(const std::string& rel);
