// A started engine for the model tests, with a home folder of their own.
#include "options.h"

#include "VX_init.h"
#include "VX_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

namespace
{
class EngineEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_home->path().toLocal8Bit());
        VX_UI_Init("", 2);
        VX_UI_SetCalcMode(1);
        VX_UI_SetCalcForceMode(1);
        VX_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        COptions::destroy();
        VX_UI_Release();
        m_home.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};
const auto* s_environment = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
} // namespace
