/*
 * Reads a figure or prop from JSON and builds it as a game object. parseBodyDescription() takes
 * the entries one by one through Reader, so a bad entry doesn't cost the rest. buildBody() then
 * makes a skinned mesh if at least one bone was read and a plain mesh if none was.
 */
#include "engine/world/body_description.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/world/mesh_renderer.h"

namespace engine {
namespace {

using nlohmann::json;

// A missing key is silent and a value of the wrong type warns; either way the caller is left with
// a default. The name is held by reference, so a Reader must not outlive the string it was given.
class Reader {
  public:
    explicit Reader(const std::string& name) : name_(name) {}

    void warn(const std::string& what) const { Log::warning("Body " + name_ + ": " + what); }
    // All three numbers are checked before writing, so out is either fully set or untouched, and
    // callers can preset its default.
    bool vec3(const json& entry, const char* key, Vec3& out) const {
        if (!entry.contains(key)) return false;
        const json& value = entry[key];
        if (!value.is_array() || value.size() != 3 || !value[0].is_number() ||
            !value[1].is_number() || !value[2].is_number()) {
            warn(std::string(key) + " is not three numbers");
            return false;
        }
        out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
        return true;
    }
    std::string text(const json& entry, const char* key) const {
        if (!entry.contains(key)) return {};
        if (!entry[key].is_string()) {
            warn(std::string(key) + " is not a text");
            return {};
        }
        return entry[key].get<std::string>();
    }
    int integer(const json& entry, const char* key, int fallback) const {
        if (!entry.contains(key)) return fallback;
        // 12 passes, but 12.0 is parsed as a floating point number, so it warns and gives the
        // fallback.
        if (!entry[key].is_number_integer()) {
            warn(std::string(key) + " is not a whole number");
            return fallback;
        }
        return entry[key].get<int>();
    }

  private:
    const std::string& name_;
};

// Case matters: "Box" gives none, and so does the empty text read for a missing shape.
std::optional<PrimitiveShape> shapeNamed(const std::string& shape) {
    if (shape == "box") return PrimitiveShape::Box;
    if (shape == "cylinder") return PrimitiveShape::Cylinder;
    if (shape == "sphere") return PrimitiveShape::Sphere;
    if (shape == "capsule") return PrimitiveShape::Capsule;
    if (shape == "quad") return PrimitiveShape::Quad;
    return std::nullopt;
}

}  // namespace

std::optional<BodyDescription> parseBodyDescription(std::string_view text,
                                                    const std::string& name) {
    // The false turns exceptions off: a syntax error comes back as a discarded value, which the
    // test below catches.
    json document = json::parse(text, nullptr, false);
    Reader read(name);
    if (document.is_discarded() || !document.is_object()) {
        read.warn("not a JSON object");
        return std::nullopt;
    }
    BodyDescription body;
    // Bones that are absent or not an array are passed over without a warning, and the body then
    // has no skeleton.
    if (document.contains("bones") && document["bones"].is_array()) {
        for (const json& entry : document["bones"]) {
            if (!entry.is_object()) {
                read.warn("a bone is not an object");
                continue;
            }
            BoneSpec bone{read.text(entry, "name"), read.text(entry, "parent"), {}};
            read.vec3(entry, "position", bone.localPosition);
            if (bone.name.empty()) {
                read.warn("a bone has no name");
                continue;
            }
            body.bones.push_back(std::move(bone));
        }
    }
    if (document.contains("parts") && document["parts"].is_array()) {
        for (const json& entry : document["parts"]) {
            if (!entry.is_object()) {
                read.warn("a part is not an object");
                continue;
            }
            const std::string shapeName = read.text(entry, "shape");
            std::optional<PrimitiveShape> shape = shapeNamed(shapeName);
            if (!shape) {
                read.warn("unknown shape \"" + shapeName + "\"; the part is skipped");
                continue;
            }
            BodyPartSpec part;
            part.primitive.shape = *shape;
            read.vec3(entry, "size", part.primitive.size);
            part.primitive.segments = read.integer(entry, "segments", part.primitive.segments);
            part.bone = read.text(entry, "bone");
            read.vec3(entry, "offset", part.offset);
            // The part's rotation is replaced only when three numbers were read; otherwise its
            // default stays.
            Vec3 euler;
            if (read.vec3(entry, "rotation", euler))
                part.rotation = Quat::euler(euler.x, euler.y, euler.z);
            // Empty means no usable text was given, which text() has already warned about if it
            // had to, so only a written colour that can't be read warns here.
            if (std::string colour = read.text(entry, "color");
                !colour.empty() && !tryParseHtmlColor(colour, part.color))
                read.warn("color \"" + colour + "\" is not a colour");
            part.subMesh = read.integer(entry, "subMesh", 0);
            // The part itself is kept: a subMesh of 16 or -1 becomes 0.
            if (part.subMesh < 0 || part.subMesh > 15) {
                read.warn("subMesh is out of range 0 to 15");
                part.subMesh = 0;
            }
            body.parts.push_back(std::move(part));
        }
    }
    return body;
}

GameObject* buildBody(const BodyDescription& description, const std::string& name,
                      std::vector<std::shared_ptr<Material>> materials, Transform* parent) {
    GameObject* object = GameObject::create(name, parent ? parent->gameObject().scene() : nullptr);
    if (parent) object->transform().setParent(parent, false);
    if (!description.bones.empty()) {
        // The skeleton comes first because the skinned mesh is built against it.
        Skeleton skeleton = buildSkeleton(description.bones, object->transform());
        buildSkinnedMesh(*object, skeleton, description.parts, name, std::move(materials));
        return object;
    }
    // Without bones, all parts go into one mesh and the bone names they carry are not used.
    MeshBuilder builder;
    for (const BodyPartSpec& part : description.parts)
        builder.add(part.primitive, part.offset, part.rotation, part.color, part.subMesh);
    object->addComponent<MeshFilter>()->mesh = builder.build(name);
    object->addComponent<MeshRenderer>()->materials = std::move(materials);
    return object;
}

}  // namespace engine
