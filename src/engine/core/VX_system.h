// Engine clock, system queries, the zoom interpolation table and debug counters.
#pragma once

#include "VX_defs.h"

extern int VX_iinterpoltable[256];
extern long long c1, c2, c3, c4, c5, c6, c7, c8, c9;

// Fills the calling thread's zoom table (its own or the program's, VX_ownvalues.h).
void VX_UI_CalcZoomTable(int type);

double VX_UI_GetActualTime();
double VX_UI_CalcTimeDifference(double t0);
// A stopwatch of the calling thread: the time since its last VX_UI_SetTime, in ms.
void VX_UI_SetTime();
double VX_UI_GetTimeDifference();

void VX_UI_GetMemoryInformation(float* physicalMB, float* usableMB);
// Usable share of physical memory in megabytes (at least 1024).
float VX_UI_CalcUsableMemoryMB(float physicalMB);
void VX_UI_GetDiskSpaceInformationInGB(const char* path, double* totalGB, double* freeGB);

// Bytes of memory the system reports as available for new allocations; 0 when unknown.
uint64_t VX_UI_GetAvailableMemoryBytes();
int VX_UI_getPossibleThreadsFromMemorySize(unsigned int w, unsigned int h, unsigned int bytesPerPixel);
// The same decision for a given amount of available memory.
int VX_UI_getPossibleThreadsForAvailableMemory(uint64_t pictureBytes, uint64_t availableBytes);

void VX_C1C9_CLEAR();
void VX_C1C9_PRINT();
