#include "high/high.h"

// The top layer, though its file sits in the low folder: the checker names this line.
#include "low/low_top.h"
