// Compiles the shared operations source as part 0 of eight.
#define VANTARO_OPS_PART 0
#include "data/store/dao_ops.inc"
