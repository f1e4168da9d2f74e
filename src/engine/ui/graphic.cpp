/*
 * Turns images into draw commands. Each populate reads the graphic's fields and the frame's
 * DrawContext and appends at most one command to the context's list: a nine-slice for a sliced
 * image whose sprite has a texture and a border, a quad otherwise. Fitting to proportions goes
 * through pictureSize, so it follows the part of the texture that the uv rectangle selects.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The largest rectangle of the picture's proportions centred in the box; the box itself when
// the picture has no size.
Rect fitted(const Rect& box, Vec2 picture) {
    // The negated tests also catch NaN, and they keep zero sizes out of the divisions below.
    if (!(picture.x > 0) || !(picture.y > 0) || !(box.width > 0) || !(box.height > 0)) return box;
    // The smaller ratio lets both sides fit: a 200 by 100 picture in a 100 by 100 box gets scale
    // 0.5, so it becomes 100 by 50 and starts at box.y + 25.
    const float scale = std::min(box.width / picture.x, box.height / picture.y);
    const float width = picture.x * scale, height = picture.y * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

Vec2 regionOf(int width, int height, const Rect& uv) {
    return {static_cast<float>(width) * uv.width, static_cast<float>(height) * uv.height};
}

}  // namespace

Vec2 Image::pictureSize() const {
    if (!sprite || !sprite->texture) return {};
    return regionOf(sprite->texture->width(), sprite->texture->height(), sprite->uv);
}

Vec2 RawImage::pictureSize() const {
    if (renderTexture) return regionOf(renderTexture->width(), renderTexture->height(), uvRect);
    if (texture) return regionOf(texture->width(), texture->height(), uvRect);
    return {};
}

void Image::setFillAmount(float amount) {
    // clamp would let NaN through, so a non-finite amount, infinity included, becomes 0.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
}

void Image::populate(DrawContext& context) const {
    Color tint = tinted(context.alpha);
    // The test reads the image's own colour and not stateTint, so a tint from a selectable's state
    // does not make a missing picture appear.
    if (hiddenWithoutSprite && (!sprite || !sprite->texture) && color.r >= 0.99f &&
        color.g >= 0.99f && color.b >= 0.99f)
        return;
    if (type == Type::Sliced && sprite && sprite->texture && sprite->hasBorder()) {
        render::NineSlice slice;
        slice.rect = context.rect;
        slice.color = tint;
        slice.texture = sprite->texture;
        slice.left = sprite->left;
        slice.top = sprite->top;
        slice.right = sprite->right;
        slice.bottom = sprite->bottom;
        // The floor of 0.01 keeps a zero or negative multiplier from dividing by zero or turning
        // the border scale negative.
        slice.borderScale = context.scale / std::max(0.01f, pixelsPerUnitMultiplier);
        slice.clip = context.clip;
        context.list.commands.emplace_back(std::move(slice));
        return;
    }
    render::Quad quad;
    quad.rect = context.rect;
    quad.color = tint;
    if (sprite) {
        quad.texture = sprite->texture;
        quad.uv = sprite->uv;
        if (preserveAspect && type == Type::Simple) quad.rect = fitted(context.rect, pictureSize());
    }
    if (type == Type::Filled) {
        quad.fill.method = fillMethod;
        quad.fill.origin = fillOrigin;
        quad.fill.amount = fillAmount_;
        quad.fill.clockwise = fillClockwise;
        if (fillAmount_ <= 0) return;
    }
    quad.clip = context.clip;
    context.list.commands.emplace_back(std::move(quad));
}

void RawImage::populate(DrawContext& context) const {
    render::Quad quad;
    quad.rect = context.rect;
    quad.color = tinted(context.alpha);
    quad.texture = texture;
    quad.renderTexture = renderTexture;
    quad.uv = uvRect;
    if (preserveAspect) quad.rect = fitted(context.rect, pictureSize());
    quad.clip = context.clip;
    context.list.commands.emplace_back(std::move(quad));
}

}  // namespace engine::ui
