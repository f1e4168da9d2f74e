#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/ui/rich_text.h"

namespace engine::ui {

// Laid-out text kept by its spans (text, font, size, colour) and layout settings (wrap width,
// alignment, box height, spacing), so that unchanged labels are not measured again every frame.
// Bounded: past `kCapacity` entries the least recently used half is dropped. Installing other
// text metrics makes every entry stale.
class TextLayoutCache {
  public:
    static constexpr std::size_t kCapacity = 4096;

    using Compute = std::function<TextLayout()>;
    // The cached layout, or `compute`'s, which is kept.
    static TextLayout find(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                           const Compute& compute);
    static std::size_t size();
    static void clear();
};

}  // namespace engine::ui
