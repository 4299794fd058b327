// The manager's public header is what the GUI includes: it must not bring in
// the OpenCL headers.
#include "openclmanager.h"

#ifdef CL_SUCCESS
#error "openclmanager.h includes the OpenCL headers"
#endif

#include <gtest/gtest.h>

TEST(OpenCLManagerHeader, RunsAnOperatorWithoutTheOpenCLHeaders)
{
    OpenCLManager* manager = OpenCLManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(OpenCLManager::getInstancePtr(), manager);
    size_t x = 0, y = 0;
    manager->generateKernelLocalSize(8, 8, &x, &y);
    EXPECT_GT(x, 0u);
}
