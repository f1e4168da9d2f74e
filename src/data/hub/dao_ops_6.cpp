// Fills table entries 6, 14, 22 up to 126, sixteen in all.
#define VANTARO_OPS_PART 6
#include "data/hub/dao_ops.inc"
