// One reverse-and-add step on very long decimal numbers: the number plus the
// number with its digits reversed. Digits are stored least significant first,
// either one per byte (unpacked) or two per byte (packed: digit k in byte
// k >> 1, low nibble for even k). The output must hold n + 1 digits; the input
// is only read. Each function returns 1 when the sum has n + 1 digits (and then
// writes digit n = 1), otherwise 0; a null buffer or table or n <= 0 returns 0
// and leaves the output untouched. Digits must be 0..9.
//
// Tables are the caller's, built once per run:
// - pair table (unpacked): 16-bit entries indexed by s = a + 256 * b, where a is
//   the sum of two digits plus the incoming carry and b the sum of the next two
//   digits; entry (a mod 10) + 256 * ((b + [a >= 10]) mod 10); at least 4,628
//   entries. The carry table holds one byte per s: [b + [a >= 10] >= 10].
// - packed table: 65,536 entries of two bytes indexed by s = 256 * R + F + carry
//   (F the byte of digits k, k + 1; R the byte with digit n - 1 - k in its high
//   and digit n - 2 - k in its low nibble): byte 0 the result byte, byte 1 the
//   outgoing carry.
#pragma once

#include "kernelthreads.h"

#include <cstdint>

int VX_MT_AddReverse(const uint8_t* in, uint8_t* out, int n, const uint16_t* pairTable, const uint8_t* carryTable);
int VX_MT_AddReverse4Bit(const uint8_t* in, uint8_t* out, int n, const uint8_t* packedTable);
// As VX_MT_AddReverse4Bit with the number of segments given; numbers of up to
// 16 digits per segment are added on the calling thread. A count below 1 is 1.
int VX_MT_AddReverse4BitThreads(const uint8_t* in, uint8_t* out, int n, const uint8_t* packedTable, int segments);

// The record the segment tasks read through TaskFuncParams::paramsv. A task adds
// the digit positions [y0, y1) with incoming carry 0 and stores its outgoing
// carry in carries[band].
struct VX_AddReverseTaskParams {
    int n;
    const uint8_t* in;
    uint8_t* out;
    const uint16_t* pairTable;  // unpacked tasks
    const uint8_t* carryTable;  // unpacked tasks
    const uint8_t* packedTable; // packed table task
    uint8_t* carries;
    uint8_t* done; // set to 1 under the band index when the task has run; may be null
};

// Unpacked segment tasks (all give the same digits).
void VX_Task_AddReverse0(TaskFuncParams tp);
void VX_Task_AddReverse1(TaskFuncParams tp);
void VX_Task_AddReverse2(TaskFuncParams tp);
void VX_Task_AddReverse3(TaskFuncParams tp);
void VX_Task_AddReverse4(TaskFuncParams tp);
// Packed segment tasks (all give the same digits).
void VX_Task_AddReverse0_4Bit(TaskFuncParams tp);
void VX_Task_AddReverse1_4Bit(TaskFuncParams tp);
void VX_Task_AddReverse2_4Bit(TaskFuncParams tp);
void VX_Task_AddReverse3_4Bit(TaskFuncParams tp);
void VX_Task_AddReverse3Table_4Bit(TaskFuncParams tp);
