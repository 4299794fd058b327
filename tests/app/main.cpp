#include "hdrapplication.h"
#include "testregistry.h"

#include <QApplication>
#include <QTest>
#include <memory>

std::vector<std::pair<const char*, TestRegistry::Factory>>& TestRegistry::all()
{
    static std::vector<std::pair<const char*, Factory>> tests;
    return tests;
}

// Runs every registered test class; arguments after the program name select
// classes by name (all when none are given).
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows run on the engine the program starts, with every job table.
    HDRApplication::StartEngine();
    QStringList wanted;
    for (int i = 1; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    int failed = 0;
    for (auto& [name, make] : TestRegistry::all()) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(name)))
            continue;
        std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), QStringList{QString::fromLocal8Bit(argv[0])});
    }
    return failed == 0 ? 0 : 1;
}
