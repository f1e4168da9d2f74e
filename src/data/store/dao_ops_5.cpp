// Compiles the shared operations source as part 5 of eight.
#define VANTARO_OPS_PART 5
#include "data/store/dao_ops.inc"
