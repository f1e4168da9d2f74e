#include "data/world/tables.h"
