// The detail-removal merges: per pixel they decide which exposures of a series
// show the same scene (or the most extreme one) and write those decisions as
// the exposures' weight maps. Drivers are declared in VX_calc_hdr.h.
#pragma once

#include "VX_calc_hdr.h"

#include <atomic>
#include <cstdint>

struct TaskFuncParams;

// What the tasks of one detail-removal merge read; TaskFuncParams::paramsv points here.
struct VX_DetailTaskParams {
    // The compression while the table is built; the spread of the outlier merge afterwards.
    float value = 0.0f;
    int radius = 0; // half side of the sampling window, also the number of majority passes
    int count = 0;  // exposures
    int classes = 0;
    VX_HDR_DATA* data = nullptr;
    const uint16_t* source = nullptr; // majority pass maps
    uint16_t* destination = nullptr;
    // Set by a task that could not get its work arrays.
    std::atomic<int> failed{0};
};

// Brightness compression table: the sine S-curve of strength c (0..1) into VX_itemp_table[0..65535].
void VX_calcDetailCompressionTable(float compression);
void VX_TaskPre_calcDetailCompressionTable(TaskFuncParams t);
// One 3 x 3 majority pass over rows y0..y1-1 from `source` into `destination`.
void VX_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t);

// The merge tasks (rows y0..y1-1, all columns).
void VX_Task_calcPixelHDRDetailMedian(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailLumBubble(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailSimpleMedian(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailCreateBright(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailCreateDark(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailCreateSaturationMaximum(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailRevealLum(TaskFuncParams t);
void VX_Task_calcPixelHDRDetailSigma(TaskFuncParams t);
// The four-key form of the outlier merge on uncompressed means; no driver runs it.
void VX_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams t);

// ---- Small sorts: int keys ascending in place, parallel arrays moved along.
// Ranges include both ends unless the name says end (exclusive).
void VX_insertionSort(int* keys, int* par, int start, int end);
void VX_quickSortInsertion(int* keys, int* par, int first, int last);
void VX_insertionSortRGB(int* keys, int* a, int* b, int* c, int* d, int start, int end);
void VX_quickSortInsertionRGB(int* keys, int* a, int* b, int* c, int* d, int first, int last);
int VX_partition(int* keys, int* par, int first, int last);
void VX_quickSort(int* keys, int* par, int lo, int hi);
int VX_partitionRGB(int* keys, int* a, int* b, int* c, int* d, int first, int last);
void VX_quickSortRGB(int* keys, int* a, int* b, int* c, int* d, int lo, int hi);
void VX_quickSortSingle(int* keys, int* par, int n);
void VX_quickSortSingle2(int* keys, int* par, int lo, int hi);
int VX_selection_partitions(int* keys, int* par, int lo, int hi);
// Position of the k-th smallest key (k from 1) of lo..hi; the arrays end partly ordered.
int VX_selection_algorithm(int* keys, int* par, int lo, int hi, int k);
