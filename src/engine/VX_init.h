// Engine start-up and release.
#pragma once

#include "VX_defs.h"

void VX_UI_Init(const char* texturePath, int threads);
void VX_UI_Release();
