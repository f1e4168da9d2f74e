#pragma once

// A low header that reaches up: the checker names this line.
#include "high/high.h"
