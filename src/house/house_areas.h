#pragma once

// The house's props and areas that the game mode finds among its registered props.

#include "house/plain_props.h"
#include "house/service_areas.h"
#include "house/task_areas.h"
