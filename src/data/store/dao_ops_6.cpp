// Compiles the shared operations source as part 6 of eight.
#define VANTARO_OPS_PART 6
#include "data/store/dao_ops.inc"
