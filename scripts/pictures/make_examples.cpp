// Writes the example projects of the bundle with the program's own project
// writer: each is a bracket of the test pictures, doubled to the size a
// series needs, loaded and merged by the main window and saved as
// <folder>/brova/<n>.zarnProject with its data folder.
//   make_examples <test data folder> <examples folder>
// Runs with the offscreen platform in a home folder of its own, so the
// window's settings never reach the user's.
#include "FreeImage.h"
#include "VX_settings.h"
#include "exposureseries.h"
#include "hdrapplication.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{
struct SExample {
    const char* scene;
    int count;
    const char* suffix;
};

// The example's pictures, doubled, in `folder`; empty when one cannot be read or written.
QStringList doubledBracket(const QString& data, const SExample& example, const QString& folder)
{
    const bool tiff = QLatin1String(example.suffix) == QLatin1String("tif");
    const FREE_IMAGE_FORMAT format = tiff ? FIF_TIFF : FIF_JPEG;
    QStringList files;
    for (int i = 0; i < example.count; ++i) {
        const QString source = QStringLiteral("%1/brackets/%2/exp_%3.%4")
                                   .arg(data, QLatin1String(example.scene))
                                   .arg(i)
                                   .arg(QLatin1String(example.suffix));
        FIBITMAP* picture = FreeImage_Load(format, QFile::encodeName(source).constData(), tiff ? 0 : JPEG_ACCURATE);
        if (!picture) {
            std::fprintf(stderr, "make_examples: cannot read %s\n", qPrintable(source));
            return {};
        }
        FIBITMAP* doubled = FreeImage_Rescale(picture, int(FreeImage_GetWidth(picture)) * 2,
                                              int(FreeImage_GetHeight(picture)) * 2, FILTER_BILINEAR);
        FreeImage_Unload(picture);
        const QString target = QStringLiteral("%1/%2_%3.%4")
                                   .arg(folder, QLatin1String(example.scene))
                                   .arg(i)
                                   .arg(QLatin1String(example.suffix));
        const bool saved = doubled && FreeImage_Save(format, doubled, QFile::encodeName(target).constData(),
                                                     tiff ? 0 : JPEG_QUALITYSUPERB);
        FreeImage_Unload(doubled);
        if (!saved) {
            std::fprintf(stderr, "make_examples: cannot write %s\n", qPrintable(target));
            return {};
        }
        files << target;
    }
    return files;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_examples <test data folder> <examples folder>\n");
        return 2;
    }
    const QString data = QFile::decodeName(argv[1]);
    const QString examples = QFile::decodeName(argv[2]);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    // Qt's and the libraries' folders lie in that home too: a build neither
    // reads nor changes the user's, and leaves no runtime folder of Qt's
    // (made in the temporary folder where none is set) behind.
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    if (!QDir().mkdir(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return 1;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const std::pair<const char*, const char*> folders[] = {{"XDG_CONFIG_HOME", "/.config"},
                                                           {"XDG_CACHE_HOME", "/.cache"},
                                                           {"XDG_DATA_HOME", "/.local/share"},
                                                           {"XDG_STATE_HOME", "/.local/state"}};
    for (const auto& [name, sub] : folders)
        qputenv(name, QFile::encodeName(home.path() + QLatin1String(sub)));
    qunsetenv("POCL_CACHE_DIR");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    HDRApplication::StartEngine();
    // The presets dock looks for the bundle's presets beside the executable; none are needed here.
    SPresetsDockHooks presets;
    presets.systemFolder = home.path() + QStringLiteral("/no-presets/");
    presets.noSystemPresets = [] {};
    HDRPresetsDockWidget::SetHooks(presets);
    VX_UI_SetAskForSaveProjectMode(0);
    // Nobody answers a box during a build: one is a failure, and a run that
    // waits for anything else ends after ten minutes instead of stalling the build.
    bool boxShown = false;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&boxShown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "make_examples: %s\n", qPrintable(box->text()));
            boxShown = true;
            box->reject();
        }
    });
    boxes.start(100);
    QTimer::singleShot(600000, [] {
        std::fprintf(stderr, "make_examples: no end after ten minutes\n");
        std::_Exit(1);
    });

    const SExample kExamples[] = {{"venice-aligned", 3, "tif"}, {"park-ghost", 5, "jpg"}, {"studio-shifted", 3, "jpg"}};
    const QString target = examples + QStringLiteral("/brova");
    QDir(target).removeRecursively();
    if (!QDir().mkpath(target)) {
        std::fprintf(stderr, "make_examples: cannot create %s\n", qPrintable(target));
        return 1;
    }
    auto window = std::make_unique<HDRMainWindow>();
    window->resize(1200, 800);
    window->show();
    int number = 0;
    for (const SExample& example : kExamples) {
        ++number;
        const QString pictures = home.filePath(QStringLiteral("pictures%1").arg(number));
        QDir().mkpath(pictures);
        const QStringList files = doubledBracket(data, example, pictures);
        if (files.isEmpty())
            return 1;
        window->newProject();
        window->loadExposureLatitude(files, true);
        const CExposureSeries* series = window->ExposureSeries();
        if (!series || int(series->m_vecExposures.size()) != example.count ||
            !(series->m_pBuffer || series->m_pBufferPrev)) {
            std::fprintf(stderr, "make_examples: the %s bracket did not merge\n", example.scene);
            return 1;
        }
        const QString project = QStringLiteral("%1/%2.zarnProject").arg(target).arg(number);
        if (!window->SaveProjectFromFilePath(project) || !QFileInfo::exists(project)) {
            std::fprintf(stderr, "make_examples: %s was not written\n", qPrintable(project));
            return 1;
        }
        std::printf("make_examples: %s (%s, %d pictures)\n", qPrintable(project), example.scene, example.count);
    }
    window.reset();
    return boxShown ? 1 : 0;
}
