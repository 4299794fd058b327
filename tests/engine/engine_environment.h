// The started engine of the engine tests, and the snapshot of its settings
// that every test gets back after it ran.
#pragma once

#include <gtest/gtest.h>

#include <memory>

// Every engine setting a test may change: the settings block, the alignment
// values, the CPU-force flags, the message hook and the worker-job hooks.
class EngineSettingsSnapshot
{
public:
    EngineSettingsSnapshot();
    ~EngineSettingsSnapshot();
    // Puts every value back as it was when the snapshot was taken.
    void restore() const;

private:
    struct Values;
    std::unique_ptr<Values> m_values;
};

// Tests that change settings on purpose may derive from this fixture; every
// other test gets them back through the environment's listener as well.
class EngineSettingsTest : public ::testing::Test
{
protected:
    void TearDown() override { m_saved.restore(); }

private:
    EngineSettingsSnapshot m_saved;
};
