// Engine-wide scratch lookup tables. Whoever runs fills the entries it needs
// and reads them during its own run; one engine operation at a time uses them.
#pragma once

#include "VX_defs.h"

#define VX_ITEMP_TABLE_SIZE 524416

extern int VX_itemp_table[VX_ITEMP_TABLE_SIZE];
