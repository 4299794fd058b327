/*
 * Gives the shared scratch table its single, zero-filled definition.
 */
#include "VX_tables.h"

int VX_itemp_table[VX_ITEMP_TABLE_SIZE];
