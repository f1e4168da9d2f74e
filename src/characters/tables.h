#pragma once

#include "data/characters/tables.h"
