#include "data/catalogs/tables.h"
