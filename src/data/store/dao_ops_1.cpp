// Compiles the shared operations source as part 1 of eight.
#define VANTARO_OPS_PART 1
#include "data/store/dao_ops.inc"
