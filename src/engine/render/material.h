#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {

// How a material is shaded: by the scene's lights, or at its colour alone.
enum class ShadingModel { Lit, Unlit };

// Colours by property name and a main texture. The main colour is "_Color" (white unless set);
// the vertex colours and the main texture multiply it.
class Material {
  public:
    explicit Material(std::string name = {}, ShadingModel shading = ShadingModel::Lit);

    std::string name;
    ShadingModel shading = ShadingModel::Lit;
    std::shared_ptr<const Texture> mainTexture;
    // A render target as the main texture; when set it is drawn instead of `mainTexture`.
    std::shared_ptr<const RenderTexture> mainRenderTexture;

    Color color() const { return getColor("_Color"); }
    void setColor(const Color& value) { setColor("_Color", value); }
    // White for a property never set.
    Color getColor(std::string_view property) const;
    void setColor(std::string_view property, const Color& value);
    bool hasColor(std::string_view property) const;
    // Further textures by property name ("_EmissionMap"); none for one never set.
    std::shared_ptr<const Texture> getTexture(std::string_view property) const;
    void setTexture(std::string_view property, std::shared_ptr<const Texture> texture);

    // A new material with the same properties, named "<name> (Instance)".
    std::shared_ptr<Material> copy() const;

    // The material asset at `path` below the resources root (a ".material" file), shared by
    // everyone who loads it; none, with a warning, when it is missing or unreadable.
    static std::shared_ptr<Material> load(const std::string& path);
    // Reads a material text: JSON with "shader" ("lit" or "unlit"), colour properties as
    // "#RRGGBB[AA]" texts or [r, g, b(, a)] arrays, and "mainTexture", the path of an image
    // below the resources root. A wrong entry is warned about and skipped.
    static std::shared_ptr<Material> parse(std::string name, std::string_view text);

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

}  // namespace engine
