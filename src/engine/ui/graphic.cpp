#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
}

void Image::populate(DrawContext& context) const {
    Color tint = tinted(context.alpha);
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
    quad.clip = context.clip;
    context.list.commands.emplace_back(std::move(quad));
}

}  // namespace engine::ui
