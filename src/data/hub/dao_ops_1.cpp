// Fills table entries 1, 9, 17 up to 129, seventeen in all.
#define VANTARO_OPS_PART 1
#include "data/hub/dao_ops.inc"
