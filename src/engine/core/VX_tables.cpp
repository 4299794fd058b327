/*
 * Reserves the lookup tables' storage; without initialisers these globals start at zero, and the
 * header's macros fix their sizes.
 */
#include "VX_tables.h"

float VX_temp_table[VX_TEMP_TABLE_SIZE];
float VX_temp2_table[VX_TEMP2_TABLE_SIZE];
float VX_temp3_table[VX_TEMP2_TABLE_SIZE];
float VX_temp4_table[VX_TEMP_TABLE_SIZE];
float VX_temp5_table[VX_TEMP2_TABLE_SIZE];
int VX_itemp_table[VX_ITEMP_TABLE_SIZE];
int VX_itemp2_table[VX_TEMP2_TABLE_SIZE];
float localexp[VX_LOCALEXP_SIDE * VX_LOCALEXP_SIDE];
