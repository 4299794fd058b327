#include "../ownhome.h"
#include "hdrapplication.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "testregistry.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <memory>

std::vector<std::pair<const char*, TestRegistry::Factory>>& TestRegistry::all()
{
    static std::vector<std::pair<const char*, Factory>> tests;
    return tests;
}

// Runs every registered test class; arguments after the program name select
// classes by name (all when none are given), or one test function of a class
// as Class::function.
int main(int argc, char* argv[])
{
    // Before Qt or the engine reads the environment.
    COwnHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows run on the engine the program starts, with every job table.
    HDRApplication::StartEngine();
    // The window tests run without system presets (the presets dock's own
    // tests bring theirs): no critical box, no exit.
    SPresetsDockHooks presetHooks;
    presetHooks.systemFolder = QStringLiteral("/nonexistent-preset-folder/");
    presetHooks.noSystemPresets = [] {};
    HDRPresetsDockWidget::SetHooks(presetHooks);
    QStringList wanted;
    for (int i = 1; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    QStringList registered;
    for (auto& entry : TestRegistry::all())
        registered << QLatin1String(entry.first);
    registered.sort();
    // The build runs each class on its own: it checks that its list is the registry's.
    if (wanted.size() == 2 && wanted[0] == QLatin1String("--classes-are")) {
        if (wanted[1].split(QLatin1Char(',')) == registered)
            return 0;
        fprintf(stderr, "registered classes differ from the build's list:\n%s\n",
                qPrintable(registered.join(QLatin1Char(','))));
        return 1;
    }
    // A name that selects nothing is a fault of the caller, not a pass.
    for (const QString& w : wanted)
        if (!registered.contains(w.section(QStringLiteral("::"), 0, 0))) {
            fprintf(stderr, "no test class %s\n", qPrintable(w));
            return 1;
        }
    int failed = 0;
    for (auto& [name, make] : TestRegistry::all()) {
        QStringList arguments{QString::fromLocal8Bit(argv[0])};
        const QString prefix = QLatin1String(name) + QStringLiteral("::");
        for (const QString& w : wanted)
            if (w.startsWith(prefix))
                arguments << w.mid(prefix.size());
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(name)) && arguments.size() == 1)
            continue;
        std::unique_ptr<QObject> test(make());
        HDRMainWindow::ResetStrayMergeCount();
        failed += QTest::qExec(test.get(), arguments);
        // A merge of a window's series begun outside its guarded road fails the class.
        if (const unsigned stray = HDRMainWindow::StrayMergeCount()) {
            fprintf(stderr, "FAIL: %s started %u merge(s) outside the guarded road\n", name, stray);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
