#include "story/tables.h"
