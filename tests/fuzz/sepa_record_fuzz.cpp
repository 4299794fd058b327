// The selective painter's folder in a project: its settings file, its buffer
// files and the project's stored picture size, read by the editor's own
// project reader over a small synthetic picture.
#include "fuzzdriver.h"
#include "fuzzsupport.h"

#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "cselectivepainter.h"

#include "core/VX_settings.h"

#include <QDirIterator>
#include <QSettings>

#include <memory>
#include <vector>

namespace
{
// The synthetic picture, the mask fill and the stored project size all use this width and height.
// The dictionary spells the same 64 and 48 out as text, so a change here has to be made there too,
// or its tokens no longer match the picture.
constexpr int kW = 64;
constexpr int kH = 48;
using D = CSePa_MaskDescription;

struct SState {
    fuzz::CScratch scratch;
    std::vector<unsigned short> picture;
    std::unique_ptr<CSelectivePainter> editor;
};
SState* g_pState = nullptr;

// The two image sources look up g_pState each time they are called, not when they are set. The
// state must therefore exist and hold its picture before the editor asks for an image, and the
// picture must not be resized while a metric still points into it.
std::unique_ptr<CSelectivePainter> MakeEditor()
{
    auto editor = std::make_unique<CSelectivePainter>(nullptr);
    editor->SetImageSources([] { return Helper::SImageMetric(g_pState->picture.data(), Helper::CSize(kW, kH)); },
                            [] { return Helper::SImageMetric(g_pState->picture.data(), Helper::CSize(kW, kH)); });
    return editor;
}
} // namespace

namespace fuzz
{
void Init()
{
    g_pState = new SState;
    // Three values a pixel, 64 * 48 * 3 = 9216 in all. The fill below wraps at 16 bits: index 67
    // gives 65459, index 68 gives 900, so the picture has steep steps and is the same in each run.
    g_pState->picture.resize(size_t(kW) * kH * 3);
    for (size_t i = 0; i < g_pState->picture.size(); ++i)
        g_pState->picture[i] = static_cast<unsigned short>((i * 977u) & 0xffffu);
    g_pState->editor = MakeEditor();
}

QStringList Dictionary()
{
    // Most tokens end in a line break, so that one insertion makes a whole line of the settings
    // file. "fIntensityRel=" stays open, and whatever bytes follow it become the value.
    return {QStringLiteral("VersionMajor=2\n"),
            QStringLiteral("VersionMinor=0\n"),
            QStringLiteral("BufferCompression=1\n"),
            QStringLiteral("MaskResolution=@Size(64 48)\n"),
            QStringLiteral("CompositeImageResolution=@Size(64 48)\n"),
            QStringLiteral("[Mask_Standard_03]\n"),
            QStringLiteral("bOccupied=true\n"),
            QStringLiteral("bActive=true\n"),
            QStringLiteral("fIntensityRel="),
            QStringLiteral("[ExposureSeries]\nWidth=64\nHeight=48\n"),
            QStringLiteral("StandardMask03.dat\n"),
            QStringLiteral("CompositeMask01.dat\n"),
            QStringLiteral("CompositeImage01.dat\n")};
}

void WriteSeeds(QString const& folder)
{
    // The compression mode is global to the program, so it is remembered here and put back after
    // the loop; the inputs run later then meet the mode they would have met without seeding.
    const int oldMode = VX_UI_GetBufferCompressionMode();
    CBoxAnswerer boxes;
    for (int mode : {0, 1}) {
        VX_UI_SetBufferCompressionMode(mode);
        auto editor = MakeEditor();
        if (!editor->Init())
            continue;
        editor->show();
        QApplication::processEvents();
        const D mask(D::eTYPE_STANDARD, 3u);
        editor->GetMaskContainer()->OnSelectMask(mask);
        CSePa_MaskBuffer& buffer = editor->GetMaskContainer()->AccessMaskBuffer(mask);
        // One value a pixel, from 1 up to 3071 * 7 + 1 = 21498: nothing wraps and no pixel is
        // zero.
        for (size_t i = 0; i < size_t(kW) * kH; ++i)
            buffer.GetData()[i] = static_cast<unsigned short>(i * 7 + 1);
        SSePa_MaskBufferParam& p = editor->GetMaskContainer()->GetBufferParam(mask);
        p.bOccupied = true;
        p.bActive = true;
        p.fIntensityRel = 0.7f;
        editor->hide();
        editor->Exit();
        QTemporaryDir data;
        {
            // The inner block matters: QSettings writes its file at the latest when it is
            // destroyed, and project.ini is read back just below.
            QSettings project(data.filePath(QStringLiteral("project.ini")), QSettings::IniFormat);
            project.setValue(QStringLiteral("ExposureSeries/Width"), kW);
            project.setValue(QStringLiteral("ExposureSeries/Height"), kH);
            editor->SaveProject(project, data.path());
        }
        const QString saved = data.filePath(QStringLiteral("SelectivePainter"));
        QFile ini(saved + QStringLiteral("/SelectivePainter.ini"));
        QFile project(data.filePath(QStringLiteral("project.ini")));
        if (!ini.open(QIODevice::ReadOnly) || !project.open(QIODevice::ReadOnly))
            continue;
        // RunOne takes the parts by position, so the settings file has to come first and the
        // project's file second. The buffer files carry their names with them and follow in name
        // order, which keeps the seed's layout stable.
        std::vector<QByteArray> parts{ini.readAll(), project.readAll()};
        for (QString const& name : QDir(saved).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name)) {
            QFile f(saved + QLatin1Char('/') + name);
            if (f.open(QIODevice::ReadOnly))
                parts.push_back(NamedPart(name, f.readAll()));
        }
        WriteBytes(folder + QStringLiteral("/seed-mode%1").arg(mode), JoinParts(parts));
    }
    VX_UI_SetBufferCompressionMode(oldMode);
}

// Parts: the settings file, the project's file, then named buffer files.
uint64_t RunOne(QByteArray const& input)
{
    // Six parts leave room for four buffer files after the two settings files.
    const std::vector<QByteArray> parts = SplitParts(input, 6);
    const QString data = g_pState->scratch.Fresh(QStringLiteral("data"));
    const QString folder = data + QStringLiteral("/SelectivePainter");
    QDir().mkpath(folder);
    WriteBytes(folder + QStringLiteral("/SelectivePainter.ini"), parts[0]);
    WriteBytes(data + QStringLiteral("/project.ini"), parts[1]);
    // The result is ignored on purpose: a part with a refused name is simply not written, and the
    // reader then meets a folder that lacks that file.
    for (size_t i = 2; i < parts.size(); ++i)
        WriteNamedPart(folder, parts[i]);
    CBoxAnswerer boxes;
    CSelectivePainter& editor = *g_pState->editor;
    {
        QSettings project(data + QStringLiteral("/project.ini"), QSettings::IniFormat);
        editor.LoadProject(project, data);
    }
    // What was loaded is used as the editor uses it: drawn once.
    uint64_t h = 0xcbf29ce484222325ull;
    // Only whether a box appeared counts, not how many, so a file that warns five times is no new
    // find beside one that warns once. With the two container states this makes at most eight
    // signatures.
    h = Mix(h, uint64_t(boxes.Boxes() > 0));
    h = Mix(h, editor.GetMaskContainer()->IsCreated());
    h = Mix(h, editor.GetImageContainer()->IsCreated());
    // Drawing adds nothing to the signature; it is here so that bad data which loaded quietly can
    // still fail when it is used.
    if (editor.Init()) {
        editor.show();
        QApplication::processEvents();
        editor.hide();
        editor.Exit();
    }
    // The one editor serves all inputs, so it is cleared before the next one is loaded.
    editor.Clear();
    return h;
}
} // namespace fuzz
