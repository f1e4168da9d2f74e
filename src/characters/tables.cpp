#include "characters/tables.h"
