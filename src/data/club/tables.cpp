#include "data/club/tables.h"
