// Fills table entries 2, 10, 18 up to 130, seventeen in all.
#define VANTARO_OPS_PART 2
#include "data/hub/dao_ops.inc"
