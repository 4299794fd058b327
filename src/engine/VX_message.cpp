/*
 * Takes progress reports from C callers, stores the fraction in the global progress value and then
 * passes it to a hook that can be exchanged at run time; also turns status codes into log names.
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
    // Loaded once into a local, so a hook cleared by another thread after the test cannot lead to
    // a null call.
    if (VX_MessageHook hook = s_messageHook.load())
        hook(category, fraction);
}

const char* VX_StatusName(int status)
{
    switch (status) {
    case VX_SUCCESS:
        return "VX_SUCCESS";
    case VX_OUTOFMEMORY:
        return "VX_OUTOFMEMORY";
    case VX_ZEROPOINTER:
        return "VX_ZEROPOINTER";
    case VX_NOPATH:
        return "VX_NOPATH";
    case VX_NORESOLUTION:
        return "VX_NORESOLUTION";
    default:
        return "VX_UNKNOWN";
    }
}
