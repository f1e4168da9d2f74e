#include "data/characters/tables.h"
