// Compiles the shared operations source as part 4 of eight.
#define VANTARO_OPS_PART 4
#include "data/store/dao_ops.inc"
