/*
 * Builds widgets directly as live objects under a parent, without a layout tree. Placement comes
 * in two kinds, which the other builders rest on: node stretches over the parent with insets, and
 * box sits at a fixed rectangle. The widget builders add their component to such an object and
 * return a reference to it, so the caller can go on adjusting the widget.
 */
#include "ui/layouts/widget_builders.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace layout {

namespace {

GameObject& make(GameObject& parent, const std::string& name) {
    // The object is created in the parent's scene, so both belong to the same one when they are
    // joined.
    GameObject* object = GameObject::create(name, parent.scene());
    object->transform().setParent(&parent.transform(), false);
    return *object;
}

}  // namespace

GameObject& node(GameObject& parent, const std::string& name, float left, float top, float right,
                 float bottom) {
    GameObject& object = make(parent, name);
    engine::ui::rectTransformOf(object).stretch(left, top, right, bottom);
    return object;
}

GameObject& box(GameObject& parent, const std::string& name, Rect rect) {
    GameObject& object = make(parent, name);
    engine::ui::rectTransformOf(object).setTopLeft(rect.x, rect.y, rect.width, rect.height);
    return object;
}

engine::ui::Image& fill(GameObject& parent, const std::string& name, Color color, float left,
                        float top, float right, float bottom) {
    auto* image = node(parent, name, left, top, right, bottom).addComponent<engine::ui::Image>();
    image->color = color;
    return *image;
}

engine::ui::Image& panel(GameObject& parent, const std::string& name, Rect rect, Color color) {
    auto* image = box(parent, name, rect).addComponent<engine::ui::Image>();
    image->color = color;
    return *image;
}

ui::TextZanth& label(GameObject& parent, const std::string& name, Rect rect, const std::string& key,
                     float fontSize, engine::ui::HorizontalAlign align) {
    auto* text = box(parent, name, rect).addComponent<ui::TextZanth>();
    text->color = palette::text;
    text->fontSize = fontSize;
    text->horizontalAlignment = align;
    // The key goes into the key field and is also set as the text, so the label has something to
    // show from the start.
    text->key_label = key;
    text->setText(key);
    return *text;
}

engine::ui::Button& button(GameObject& parent, const std::string& name, Rect rect,
                           const std::string& key, Color color) {
    GameObject& object = box(parent, name, rect);
    auto* background = object.addComponent<engine::ui::Image>();
    background->color = color;
    auto* widget = object.addComponent<engine::ui::Button>();
    // The background on the same object is the graphic the button acts on, so the image has to be
    // added first.
    widget->targetGraphic = engine::Ref<engine::ui::Graphic>(background);
    auto* text = node(object, "Label", 8, 0, 8, 0).addComponent<ui::TextZanth>();
    text->color = palette::text;
    // The font follows the button's height but stays at 12 or more: a height of 64 gives 28.8,
    // while 20 would give 9 and is raised to 12. With wrapping off, a long text stays on one line.
    text->fontSize = std::max(12.f, rect.height * 0.45f);
    text->horizontalAlignment = engine::ui::HorizontalAlign::Center;
    text->wrap = false;
    text->key_label = key;
    text->setText(key);
    return *widget;
}

engine::ui::VerticalLayoutGroup& column(GameObject& parent, const std::string& name, Rect rect,
                                        float spacing) {
    // The rectangle places the group itself; the caller adds the children afterwards.
    auto* group = box(parent, name, rect).addComponent<engine::ui::VerticalLayoutGroup>();
    group->spacing = spacing;
    return *group;
}

engine::ui::HorizontalLayoutGroup& row(GameObject& parent, const std::string& name, Rect rect,
                                       float spacing) {
    auto* group = box(parent, name, rect).addComponent<engine::ui::HorizontalLayoutGroup>();
    group->spacing = spacing;
    return *group;
}

}  // namespace layout
