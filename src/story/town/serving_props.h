#pragma once

// The bar's glass and bottle, which the waiter takes from the object pool.

#include "engine/core/runtime.h"

namespace story {

void registerServingProps(engine::Runtime& runtime);

}  // namespace story
