// Fills table entries 3, 11, 19 up to 131, seventeen in all.
#define VANTARO_OPS_PART 3
#include "data/hub/dao_ops.inc"
