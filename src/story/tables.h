#pragma once

#include "data/story/tables.h"
