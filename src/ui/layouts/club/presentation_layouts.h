#pragma once

// The caption bar over the club presentations.

#include "engine/core/runtime.h"

namespace layout {

constexpr const char* kPresentationCaptionPrefab = "GUI_Cinematic_Caption";
// The label the presentation writes its captions into.
constexpr const char* kPresentationCaptionLabel = "Caption";

void registerPresentationPrefabs(engine::Runtime& runtime);

}  // namespace layout
