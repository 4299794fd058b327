// The engine's progress entry point towards the application.
#pragma once

// Receives every progress report after it has reached the global progress.
// The application installs its progress thread here; nullptr removes it.
typedef void (*VX_MessageHook)(int category, float fraction);
void VX_SetMessageHook(VX_MessageHook hook);
VX_MessageHook VX_GetMessageHook();

extern "C" {
// Progress of the running operation: category and fraction 0..1.
void C_AddMessage(int category, float fraction);
}
