/*
 * Takes progress reports from the running operation and turns status codes into text. A report
 * first raises the global progress and then goes on, with its category and unclamped fraction, to
 * the hook the application installed. The hook is held in an atomic, so it can be exchanged while
 * other threads report.
 */
#include "VX_message.h"

#include "VX_defs.h"
#include "VX_settings.h"

#include <atomic>

static std::atomic<VX_MessageHook> s_messageHook{nullptr};

void VX_SetMessageHook(VX_MessageHook hook) { s_messageHook.store(hook); }
VX_MessageHook VX_GetMessageHook() { return s_messageHook.load(); }

extern "C" void C_AddMessage(int category, float fraction)
{
    VX_UI_SetGlobalCalculationProgress(fraction);
    // One load serves both the test and the call, so a hook removed in between cannot become a
    // null call.
    if (VX_MessageHook hook = s_messageHook.load())
        hook(category, fraction);
}

const char* VX_StatusName(int status)
{
    switch (status) {
#define VX_STATUS_NAME(code)                                                                                           \
    case code:                                                                                                         \
        return #code;
        VX_STATUS_NAME(VX_SUCCESS)
        VX_STATUS_NAME(VX_OUTOFMEMORY)
        VX_STATUS_NAME(VX_ZEROPOINTER)
        VX_STATUS_NAME(VX_ALIGN_NOINFORMATION)
        VX_STATUS_NAME(VX_ALIGN_NOTNEEDED)
        VX_STATUS_NAME(VX_ALIGN_NOIMPROVEMENT)
        VX_STATUS_NAME(VX_DEVICEFAILED)
        VX_STATUS_NAME(VX_NOMASKRESOLUTION)
        VX_STATUS_NAME(VX_NOPATH)
        VX_STATUS_NAME(VX_NOFUNCTION)
        VX_STATUS_NAME(VX_BADFILE)
        VX_STATUS_NAME(VX_NOKERNEL)
        VX_STATUS_NAME(VX_NORESOLUTION)
#undef VX_STATUS_NAME
    default:
        return "VX_UNKNOWN";
    }
}
