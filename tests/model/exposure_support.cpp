/*
 * Shared plumbing for the exposure tests: it filters recorded messages, moves bytes between disk,
 * memory and FreeImage, caps the address space and swaps the static load and preparation options.
 * The file helpers report trouble through non-fatal gtest expectations and still return a value,
 * so the calling test runs on after a failure. OptionsGuard works by scope: its destructor puts
 * back what its constructor saved.
 */
#include "exposure_support.h"

#include "alignmentthreads.h"

#include <QFile>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

QStringList messageTexts(const MessageRecorder& recorder, unsigned category, unsigned level)
{
    QStringList out;
    for (const MessageRecorder::SLine& line : recorder.Lines())
        if (line.category == category && line.level == level && !line.text.isEmpty())
            out << line.text;
    return out;
}

QString testPicture(const char* rel) { return QStringLiteral(ZO_TESTDATA_DIR "/") + QLatin1String(rel); }

FIBITMAP* decodeFile(const QString& path)
{
    // Decoding goes through the hook table, so the hooks are registered before it is read.
    CExposure::RegisterJobHooks();
    return VX_GetAlignmentJobHooks().loadImageToFiBitmap(path, nullptr);
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

QByteArray savedBytes(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    EXPECT_TRUE(FreeImage_SaveToMemory(format, bitmap, memory, flags));
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // This copies the bytes; data points into the memory stream and dies with
    // FreeImage_CloseMemory.
    const QByteArray out(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    return out;
}

void limitAddressSpace(uint64_t bytes)
{
    unsigned long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    rlimit limit{};
    // The first statm field counts pages, hence the multiplication. The hard limit drops too, so
    // an unprivileged process cannot raise it again.
    limit.rlim_cur = limit.rlim_max = rlim_t(pages * uint64_t(sysconf(_SC_PAGESIZE)) + bytes);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
}

OptionsGuard::OptionsGuard() : m_Load(CExposure::sm_LoadOptions), m_Prepare(CExposure::sm_PrepareOptions)
{
    CExposure::sm_LoadOptions = PlainLoadOptions();
    CExposure::sm_PrepareOptions = PlainPrepareOptions();
}

OptionsGuard::~OptionsGuard()
{
    CExposure::sm_LoadOptions = m_Load;
    CExposure::sm_PrepareOptions = m_Prepare;
}
