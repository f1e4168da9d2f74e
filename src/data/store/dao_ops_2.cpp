// Compiles the shared operations source as part 2 of eight.
#define VANTARO_OPS_PART 2
#include "data/store/dao_ops.inc"
