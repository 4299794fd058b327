// Buffer-file tests run once with raw and once with compressed files.
#pragma once

#include "VX_settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs each test under the buffer compression mode in its parameter. The old mode is saved before
// anything can fail, so TearDown puts back the right one even after a failed SetUp.
class SePaFilesTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_iOldMode = VX_UI_GetBufferCompressionMode();
        VX_UI_SetBufferCompressionMode(GetParam());
        ASSERT_TRUE(m_Dir.isValid());
    }
    void TearDown() override { VX_UI_SetBufferCompressionMode(m_iOldMode); }
    QString Path(const char* name) const { return m_Dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_Dir;
    int m_iOldMode = 0;
};
