// The question a load asks when its pictures do not fit into memory.
#pragma once

#include "exposureseries.h"

// Shows the warning on the GUI thread and returns the user's choice; a box
// closed without a choice loads the pictures as they are.
ELowMemoryChoice HDRAskLowMemory();
