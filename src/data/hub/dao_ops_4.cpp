// Fills table entries 4, 12, 20 up to 132, seventeen in all.
#define VANTARO_OPS_PART 4
#include "data/hub/dao_ops.inc"
