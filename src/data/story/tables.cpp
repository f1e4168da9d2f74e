#include "data/story/tables.h"
