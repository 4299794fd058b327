// GoogleTest main on a QApplication, so that fonts, painters and message
// boxes of the toolkit work in its tests (offscreen unless told otherwise).
#include "../ownhome.h"
#include "hdrpresetsdockwidget.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Before Qt or the engine reads the environment.
    COwnHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Main windows built here have no system presets beside them: they start
    // quietly instead of with the critical box that ends the program.
    SPresetsDockHooks presetHooks;
    presetHooks.noSystemPresets = [] {};
    HDRPresetsDockWidget::SetHooks(presetHooks);
    return RUN_ALL_TESTS();
}
