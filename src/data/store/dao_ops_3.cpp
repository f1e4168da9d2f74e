// Compiles the shared operations source as part 3 of eight.
#define VANTARO_OPS_PART 3
#include "data/store/dao_ops.inc"
