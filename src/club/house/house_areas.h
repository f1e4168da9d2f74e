#pragma once

// The house's props and areas that the game mode finds among its registered props.

#include "club/house/plain_props.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
