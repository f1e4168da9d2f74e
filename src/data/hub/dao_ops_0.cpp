// Fills table entries 0, 8, 16 up to 128, seventeen in all.
#define VANTARO_OPS_PART 0
#include "data/hub/dao_ops.inc"
