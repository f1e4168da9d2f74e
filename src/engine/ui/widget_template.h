#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine::ui {

// A widget that screens copy under a parent (list rows, items): a builder that fills a new
// object. Copies are made in the parent's scene, placed as its last child.
class WidgetTemplate {
  public:
    using Builder = std::function<void(GameObject&)>;

    WidgetTemplate() = default;
    WidgetTemplate(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }
    const std::string& name() const { return name_; }
    // A new copy under the parent; none when the template is empty.
    GameObject* instantiate(Transform& parent) const {
        if (!builder_) return nullptr;
        GameObject* copy = GameObject::create(name_, parent.gameObject().scene());
        copy->transform().setParent(&parent, false);
        builder_(*copy);
        return copy;
    }

  private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine::ui
