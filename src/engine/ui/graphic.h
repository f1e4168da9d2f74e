#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

// Where a graphic is drawn this frame: its rectangle in pixels, the pixels per canvas unit,
// the combined opacity of its groups and the clip of the scroll views around it.
struct DrawContext {
    render::DrawList& list;
    Rect rect;
    float scale = 1;
    float alpha = 1;
    render::Clip clip;
};

// Anything a canvas draws. It can be hit by the pointer when `raycastTarget` is set.
class Graphic : public Component {
  public:
    Color color = Color::white();
    // Multiplies the colour; selectables set it from their state.
    Color stateTint = Color::white();
    bool raycastTarget = true;

    virtual void populate(DrawContext& context) const = 0;

  protected:
    Color tinted(float alpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                color.a * stateTint.a * alpha};
    }
};

// A part of a texture with borders that nine-slice drawing keeps unscaled (texture pixels).
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect uv{0, 0, 1, 1};
    float left = 0, top = 0, right = 0, bottom = 0;
    bool hasBorder() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// A sprite, or a plain colour without one.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<const Sprite> sprite;
    // A picture that is not there draws nothing rather than a white block (tinted, it still
    // draws its colour).
    bool hiddenWithoutSprite = false;
    Type type = Type::Simple;
    // A simple picture keeps its proportions: it is drawn as large as it fits, centred in its
    // rectangle, rather than stretched to it.
    bool preserveAspect = false;
    render::FillMethod fillMethod = render::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    // The size in pixels of what it shows: its sprite's part of the texture; zero without one.
    Vec2 pictureSize() const;

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void setFillAmount(float amount);

    void populate(DrawContext& context) const override;

  private:
    float fillAmount_ = 1;
};

// A whole texture (a portrait) or render texture (what a camera films) with a uv rectangle;
// the render texture, when set, is shown instead of the texture.
class RawImage : public Graphic {
  public:
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<RenderTexture> renderTexture;
    Rect uvRect{0, 0, 1, 1};
    // Drawn as large as it fits, centred, in the proportions of what it shows.
    bool preserveAspect = false;

    // The size in pixels of what it shows: the uv rectangle of the render texture, else of the
    // texture; zero without either.
    Vec2 pictureSize() const;

    void populate(DrawContext& context) const override;
};

}  // namespace engine::ui
