// The OpenCL device objects of OpenCLManager: private to the manager's files.
#pragma once

#include "openclmanager.h"

#include <CL/cl.h>

struct OpenCLManager::DeviceObjects {
    int m_iError = 0;
    cl_context m_pContextCPU = nullptr;
    cl_command_queue m_pQueueCPU = nullptr;
    cl_program m_pProgramCPU = nullptr;
    cl_context m_pContextGPU = nullptr;
    cl_command_queue m_pQueueGPU = nullptr;
    cl_program m_pProgramGPU = nullptr;
    cl_mem m_pChainBuffer[2] = {nullptr, nullptr};
    int m_iChainInput = 0;
    int m_iChainOutput = 1;
};
