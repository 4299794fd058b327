// The selective-painting record as the editor fills it: the engine's record
// together with the editor's types its setters take.
#pragma once

#include "SePa_Brush.h"
#include "ZT_Global.h"
#include "sepa/VX_sepa_data.h"
