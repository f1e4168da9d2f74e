#pragma once

// Moved beside its screen; kept for the previews until they include the new place.

#include "ui/story/story_layouts.h"
