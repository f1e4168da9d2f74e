// Fills table entries 5, 13, 21 up to 133, the last table.
#define VANTARO_OPS_PART 5
#include "data/hub/dao_ops.inc"
