#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The largest rectangle of the picture's proportions centred in the box; the box itself when
// the picture has no size.
Rect fitted(const Rect& box, float pictureWidth, float pictureHeight) {
    if (!(pictureWidth > 0) || !(pictureHeight > 0) || !(box.width > 0) || !(box.height > 0))
        return box;
    const float scale = std::min(box.width / pictureWidth, box.height / pictureHeight);
    const float width = pictureWidth * scale, height = pictureHeight * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

}  // namespace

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
        if (preserveAspect && type == Type::Simple && sprite->texture)
            quad.rect = fitted(context.rect, sprite->texture->width() * sprite->uv.width,
                               sprite->texture->height() * sprite->uv.height);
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
    if (preserveAspect) {
        if (renderTexture)
            quad.rect = fitted(context.rect, renderTexture->width() * uvRect.width,
                               renderTexture->height() * uvRect.height);
        else if (texture)
            quad.rect = fitted(context.rect, texture->width() * uvRect.width,
                               texture->height() * uvRect.height);
    }
    quad.clip = context.clip;
    context.list.commands.emplace_back(std::move(quad));
}

}  // namespace engine::ui
