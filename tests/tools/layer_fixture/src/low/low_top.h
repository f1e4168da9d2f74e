#pragma once

// Of the top layer, so it may reach up to high.
#include "high/high.h"
