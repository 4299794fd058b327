// The calculation engine's flat interface: settings, task pool, tables,
// helpers and the core picture functions. Operator families have their own
// headers (VX_calccl.h, VX_calc_hdr.h, VX_calc_mask.h, VX_calc_tm.h).
#pragma once

#include "VX_buffers.h"
#include "VX_defs.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tables.h"
#include "kernelthreads.h"

#include "VX_blur.h"
#include "VX_compress.h"
#include "VX_dct.h"
#include "VX_grey.h"
#include "VX_imagelib.h"
#include "VX_init.h"
#include "VX_interpol.h"
#include "VX_layer.h"
#include "VX_lines.h"
#include "VX_math.h"
#include "VX_optimizer.h"
#include "VX_rotate.h"
#include "VX_spline.h"
#include "VX_statistics.h"
#include "VX_zoom.h"
#include "VX_addreverse.h"
#include "VX_noisearea.h"
#include "VX_structure.h"
