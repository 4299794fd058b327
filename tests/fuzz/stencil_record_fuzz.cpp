// The stencils of a project, read by the post-processing dock of a quiet main
// window into its stencil painter.
#include "fuzzdriver.h"
#include "fuzzsupport.h"

#include "cstencilpainter.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"

#include <QSettings>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{
// HOME points into the first folder while the window lives, so both are held here together for the
// whole run.
struct SState {
    QTemporaryDir home;
    fuzz::CScratch scratch;
    std::unique_ptr<HDRMainWindow> window;
};
SState* g_pState = nullptr;

// The main window writes a good deal to standard output while it is built and while it reads.
class CQuiet
{
public:
    // Works on the descriptor, so text written past stdio is silenced as well. The flush comes
    // before the switch, so that text already buffered still reaches the real output. If /dev/null
    // cannot be opened, output just stays visible.
    CQuiet() : m_iSaved(dup(STDOUT_FILENO))
    {
        std::fflush(stdout);
        if (FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            std::fclose(null);
        }
    }
    ~CQuiet()
    {
        // Flushed while the descriptor still leads to /dev/null; after dup2 the buffered noise
        // would come out on the real output.
        std::fflush(stdout);
        dup2(m_iSaved, STDOUT_FILENO);
        close(m_iSaved);
    }

private:
    int m_iSaved;
};
} // namespace

namespace fuzz
{
void Init()
{
    g_pState = new SState;
    // HOME and the hooks are set before the window is built, since its constructor may already use
    // them.
    qputenv("HOME", g_pState->home.path().toLocal8Bit());
    // Without system presets, as the window tests run: no critical box, no exit.
    SPresetsDockHooks hooks;
    hooks.systemFolder = QStringLiteral("/nonexistent-preset-folder/");
    hooks.noSystemPresets = [] {};
    HDRPresetsDockWidget::SetHooks(hooks);
    CBoxAnswerer boxes;
    CQuiet quiet;
    g_pState->window = std::make_unique<HDRMainWindow>();
}

QStringList Dictionary()
{
    // "\\opacity=1" and "\\findbestmatch=true" lack the stencil's name, so they can complete a key
    // that a mutation cut short. Stencil199 lies far beyond the three stencils of the largest
    // seed.
    return {QStringLiteral("[PostProcessingDock]\n"),  QStringLiteral("StencilAmount=3\n"),
            QStringLiteral("StencilActive=true\n"),    QStringLiteral("Stencil0\\srcx=0.3\n"),
            QStringLiteral("Stencil1\\radius=0.02\n"), QStringLiteral("Stencil2\\dsty=0.4\n"),
            QStringLiteral("\\opacity=1\n"),           QStringLiteral("\\findbestmatch=true\n"),
            QStringLiteral("@Variant(\\0\\0\\0\\x87"), QStringLiteral("Stencil199\\dstx=")};
}

void WriteSeeds(QString const& folder)
{
    HDRMainWindow& window = *g_pState->window;
    CStencilPainter* painter = window.StencilPainter();
    for (int amount : {1, 3}) {
        painter->Clear();
        for (int i = 0; i < amount; ++i) {
            // All positions stay within 0 to 1: the third stencil goes from (0.4, 0.3) to (0.5,
            // 0.5) with radius 0.04.
            SStencilData d;
            d.ptSrcPosRel = QPointF(0.2 + 0.1 * i, 0.3);
            d.ptDstPosRel = QPointF(0.5, 0.1 + 0.2 * i);
            d.fRadiusRel = 0.02f + 0.01f * float(i);
            d.bFindBestMatch = i % 2 == 0;
            painter->SetStencilData(unsigned(i), d);
        }
        const QString path = folder + QStringLiteral("/seed-%1.ini").arg(amount);
        {
            // Declared before the settings, so it is destroyed after them and covers their final
            // write too.
            CQuiet quiet;
            QSettings s(path, QSettings::IniFormat);
            window.PostProcessingDockWidget()->SaveProject(s, QString());
        }
    }
    painter->Clear();
}

uint64_t RunOne(QByteArray const& input)
{
    const QString folder = g_pState->scratch.Fresh(QStringLiteral("project"));
    const QString path = folder + QStringLiteral("/project.ini");
    WriteBytes(path, input);
    HDRMainWindow& window = *g_pState->window;
    CStencilPainter* painter = window.StencilPainter();
    CBoxAnswerer boxes;
    {
        CQuiet quiet;
        QSettings s(path, QSettings::IniFormat);
        window.PostProcessingDockWidget()->LoadProject(s, folder);
    }
    uint64_t h = 0xcbf29ce484222325ull;
    const unsigned n = painter->GetNumStencils();
    // The count enters as none, one or several; each stencil then adds two yes-or-no facts.
    // Opacities 0.3 and 0.7 look alike, while 1.5 or NaN, which fails both comparisons, gives
    // another signature.
    h = Mix(h, n == 0 ? 0 : n == 1 ? 1 : 2);
    // What was read is what the painter later draws from.
    for (unsigned i = 0; i < n; ++i) {
        SStencilData const& d = painter->GetStencilData(i);
        h = Mix(h, d.bFindBestMatch);
        h = Mix(h, d.fOpacity >= 0.0f && d.fOpacity <= 1.0f);
    }
    return h;
}
} // namespace fuzz
