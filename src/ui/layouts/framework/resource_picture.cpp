/*
 * Makes an image node of a given size and adds a binding that sets its sprite on the built object.
 */
#include "ui/layouts/framework/resource_picture.h"

#include "engine/ui/graphic.h"
#include "ui/framework/resource_sprite.h"

namespace layout {

toolkit::ImagePart ResourcePicture(const std::string& name, const std::string& path, float width,
                                   float height) {
    toolkit::Node node = toolkit::Image(name).size(width, height);
    // Captures the path by value, since the binding runs after this call has returned.
    node.bindings.push_back([path](engine::GameObject& object) {
        auto* image = object.getComponent<engine::ui::Image>();
        if (!image) return false;
        image->sprite = ui::resourceSprite(path);
        return true;
    });
    return toolkit::ImagePart(std::move(node));
}

}  // namespace layout
