// Compiles the shared operations source as part 7, the last of eight.
#define VANTARO_OPS_PART 7
#include "data/store/dao_ops.inc"
