// Fills table entries 7, 15, 23 up to 127, sixteen in all.
#define VANTARO_OPS_PART 7
#include "data/hub/dao_ops.inc"
