#include "VX_init.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_system.h"

// Minimal start-up: thread count, clock, texture table, zoom table. The lookup
// tables and the full list of start-up values are built on top of this.
void VX_UI_Init(const char* /*texturePath*/, int threads)
{
    VX_UI_SetIdealThreadCount(threads);
    VX_UI_SetTime();
    VX_UI_InitTexturesData();
    VX_UI_CalcZoomTable(1);
}

void VX_UI_Release()
{
    VX_ClearBuffer();
    VX_UI_FreeTexturesData();
}
