#pragma once

#include "VX_defs.h"
