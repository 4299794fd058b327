/*
 * Packs columns and record pointer into task parameters and hands the rows to the dispatcher.
 */
#include "VX_sepa_frame.h"

#include "VX_settings.h"

namespace sepa
{

void dispatchArea(VX_TaskFunc task, void* record, int x0, int y0, int x1, int y1)
{
    TaskFuncParams tp{};
    tp.x0 = x0;
    tp.x1 = x1;
    tp.paramsv = record;
    VX_DispatchRect(task, tp, y0, y1, VX_idealThreadCount);
}

} // namespace sepa
