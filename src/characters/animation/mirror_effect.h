#pragma once

// The wardrobe mirror's quality switch: a sharp reflection while a character is dressed, a
// cheap one otherwise.

#include "engine/core/object.h"

namespace characters {

// A planar mirror reflection rendering into a square texture of that size.
class MirrorReflection : public engine::Component {
  public:
    int textureSize = 128;
};

class MirrorEffect : public engine::Component {
  public:
    static constexpr int kPreparedSize = 1024;
    static constexpr int kReleasedSize = 128;

    MirrorReflection* mirrorReflection = nullptr;

    void start() override { Release(); }
    void Prepare() { setSize(kPreparedSize); }
    void Release() { setSize(kReleasedSize); }

  private:
    void setSize(int size) {
        if (mirrorReflection) mirrorReflection->textureSize = size;
    }
};

}  // namespace characters
