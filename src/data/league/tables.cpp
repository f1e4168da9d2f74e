#include "data/league/tables.h"
