// Engine-wide lookup tables that operators fill in their pre-passes and read
// during their own run. One operation at a time uses them; nothing of them
// survives for a later call.
#pragma once

#include "VX_defs.h"

#define VX_TEMP_TABLE_SIZE 131200
#define VX_TEMP2_TABLE_SIZE 65664
#define VX_ITEMP_TABLE_SIZE 524416
#define VX_LOCALEXP_SIDE 1001

extern float VX_temp_table[VX_TEMP_TABLE_SIZE];
extern float VX_temp2_table[VX_TEMP2_TABLE_SIZE];
extern float VX_temp3_table[VX_TEMP2_TABLE_SIZE];
extern float VX_temp4_table[VX_TEMP_TABLE_SIZE];
extern float VX_temp5_table[VX_TEMP2_TABLE_SIZE];
extern int VX_itemp_table[VX_ITEMP_TABLE_SIZE];
extern int VX_itemp2_table[VX_TEMP2_TABLE_SIZE];
// Spatial kernel weights, entry (dy, dx) at (dy + 500) * 1001 + (dx + 500).
extern float localexp[VX_LOCALEXP_SIDE * VX_LOCALEXP_SIDE];
