/*
 * Builds the characters' skeleton and clothing out of simple shapes tied to bones, and registers
 * the pieces and animator controllers by name. Registration stores factories: when a piece is
 * made, its slot and words in its name choose the shapes and the number of materials, and these
 * become a skinned mesh with morphs. The character rig is built separately, but from the same bone
 * table as the pieces, so bone names and rest positions agree. Shapes name their bones by string
 * and their materials by sub-mesh index, so both must match the table and the material count.
 */
#include "characters/looks_content.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/util/enum_util.h"
#include "characters/animation/biped_bones.h"
#include "characters/customizer.h"
#include "engine/core/runtime.h"
#include "engine/world/animator_controller.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace characters {
namespace {

using DB::ClothType;
using engine::BodyPartSpec;
using engine::Primitive;
using engine::PrimitiveShape;
using engine::Quat;
using engine::Vec3;

// The one bone in characterBones with an empty parent; the spine and both thighs hang from it.
constexpr const char* kRoot = "Bip001";
constexpr const char* kHead = "Bip001 Head";
// The total swell shared by the morphs of one bone, in the units of the mesh: four morphs on a
// bone would get 0.005 each.
constexpr float kMorphSwell = 0.02f;

// Which bone's flesh each morph moves: the face morphs the head, the body morphs their limb.
const char* boneOfMorph(const std::string& name) {
    static const std::map<std::string, const char*> body = {
        {"cintura", "Bip001 Spine"},     {"barriga", "Bip001 Spine"},
        {"pecho", "Bip001 Spine1"},      {"dorsal", "Bip001 Spine1"},
        {"hombros", "Bip001 Spine1"},    {"brazos", "Bip001 L UpperArm"},
        {"muslo", "Bip001 L Thigh"},     {"rodilla", "Bip001 L Calf"},
        {"pantorrilla", "Bip001 L Calf"}};
    // A name absent from the table counts as a face morph. A new body morph must therefore be
    // added above, or it will swell the head.
    auto found = body.find(name);
    return found == body.end() ? kHead : found->second;
}

// Here and in the helpers below, x, y and z are full sizes, not halves: the skull passes twice
// kSkullHalf.
Primitive box(float x, float y, float z) {
    return {PrimitiveShape::Box, {x, y, z}, 4};
}
Primitive sphere(float x, float y, float z) {
    return {PrimitiveShape::Sphere, {x, y, z}, 10};
}
Primitive capsule(float x, float y, float z) {
    return {PrimitiveShape::Capsule, {x, y, z}, 10};
}
Primitive cylinder(float x, float y, float z) {
    return {PrimitiveShape::Cylinder, {x, y, z}, 12};
}

// The offset is taken from the bone. The defaults suit a piece with a single material: sub-mesh 0,
// white, unturned.
BodyPartSpec part(Primitive primitive, const char* bone, Vec3 offset, int subMesh = 0,
                  engine::Color color = engine::Color::white(), Quat rotation = Quat::identity()) {
    BodyPartSpec spec;
    spec.primitive = primitive;
    spec.bone = bone;
    spec.offset = offset;
    spec.subMesh = subMesh;
    spec.color = color;
    spec.rotation = rotation;
    return spec;
}

// The head's skull: an ellipsoid about the head bone, the face towards +z (forward).
constexpr Vec3 kSkullCentre{0, 0.12f, 0};
// Features placed through skullFront or onFace follow these sizes. Hair, beards' chin boxes,
// glasses and ears use fixed coordinates and must be adjusted by hand when the skull changes.
constexpr Vec3 kSkullHalf{0.12f, 0.14f, 0.125f};

// How far forward the skull's surface stands at (x, y) of the head bone.
float skullFront(float x, float y) {
    // Solves the ellipsoid's equation for z. For an eye at x 0.052, y 0.148: nx is 0.433 and ny
    // 0.2, so the root is 0.879 and the surface stands at 0.110.
    const float nx = x / kSkullHalf.x;
    const float ny = (y - kSkullCentre.y) / kSkullHalf.y;
    // Outside the skull's outline the sum passes 1; the max then gives 0 instead of the root of a
    // negative number. The centre's z isn't added, so this holds only while it is 0.
    return kSkullHalf.z * std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
}

// A feature sitting on the front of the skull at (x, y) of the head bone: its centre `out`
// along the skull's normal there (negative: sunk in), facing along that normal and turned by
// `tilt` degrees about it.
BodyPartSpec onFace(Primitive primitive, float x, float y, float out, int subMesh,
                    engine::Color color = engine::Color::white(), float tilt = 0) {
    const float z = skullFront(x, y);
    // The normal of an ellipsoid is each coordinate over its half size squared. The plain
    // direction from the centre would lean wrongly, as the three half sizes differ.
    const Vec3 normal = Vec3{x / (kSkullHalf.x * kSkullHalf.x),
                             (y - kSkullCentre.y) / (kSkullHalf.y * kSkullHalf.y),
                             z / (kSkullHalf.z * kSkullHalf.z)}
                            .normalized();
    // The axis that swings forward onto the normal. It vanishes where the two already agree, as at
    // x 0, y 0.12, and the identity is kept there because a zero axis defines no rotation.
    const Vec3 axis = Vec3::cross(Vec3::forward(), normal);
    Quat facing = Quat::identity();
    // Rounding can leave normal.z a hair above 1, where acos gives NaN, hence the clamp. The
    // factor turns radians into degrees.
    if (axis.magnitude() > 1e-5f)
        facing = Quat::angleAxis(std::acos(std::clamp(normal.z, -1.0f, 1.0f)) * 57.29578f, axis);
    // The tilt is the right-hand factor, so it turns the shape about its own forward axis before
    // facing swings it onto the skin.
    const Quat turned = facing * Quat::angleAxis(tilt, Vec3::forward());
    return part(primitive, kHead, Vec3{x, y, z} + normal * out, subMesh, color, turned);
}

Primitive small(PrimitiveShape shape, float x, float y, float z) {
    return {shape, {x, y, z}, shape == PrimitiveShape::Box ? 4 : 8};
}

// Skin, nose and ears; eyes (white, iris in the eyes' colour, pupil); brows; the mouth.
std::vector<BodyPartSpec> headParts() {
    const engine::Color white{0.96f, 0.96f, 0.94f, 1};
    const engine::Color pupil{0.05f, 0.05f, 0.06f, 1};
    const engine::Color lips{0.45f, 0.1f, 0.1f, 1};
    const engine::Color noseShade{0.9f, 0.84f, 0.82f, 1};
    std::vector<BodyPartSpec> parts = {
        part(sphere(kSkullHalf.x * 2, kSkullHalf.y * 2, kSkullHalf.z * 2), kHead, kSkullCentre,
             kHeadSkin),
        onFace(small(PrimitiveShape::Sphere, 0.035f, 0.055f, 0.045f), 0, 0.112f, 0.004f, kHeadSkin,
               noseShade),
        onFace(small(PrimitiveShape::Box, 0.07f, 0.016f, 0.02f), 0, 0.058f, 0, kHeadFace, lips)};
    for (float side : {-1.0f, 1.0f}) {
        const float x = 0.052f * side;
        // The ear's centre lies 0.118 out, just inside the skull's half width of 0.12, so about
        // half of it is sunk in and no gap shows.
        parts.push_back(part(small(PrimitiveShape::Sphere, 0.03f, 0.06f, 0.045f), kHead,
                             {0.118f * side, kSkullCentre.y, 0}, kHeadSkin,
                             engine::Color::white()));
        parts.push_back(onFace(small(PrimitiveShape::Sphere, 0.056f, 0.042f, 0.03f), x, 0.148f,
                               -0.006f, kHeadFace, white));
        // Iris and pupil look straight ahead, whatever way the skin turns there.
        const float eyeFront = skullFront(x, 0.147f);
        // Each layer of the eye must reach further forward than the one beneath or it is hidden.
        // Past the skin, the white reaches about 0.009, the iris 0.006 + 0.01 = 0.016 and the
        // pupil 0.012 + 0.006 = 0.018.
        parts.push_back(part(small(PrimitiveShape::Sphere, 0.028f, 0.03f, 0.02f), kHead,
                             {x, 0.147f, eyeFront + 0.006f}, kHeadEyes));
        // Shares the iris's sub-mesh and differs by its own dark colour, so it needs no further
        // material.
        parts.push_back(part(small(PrimitiveShape::Sphere, 0.014f, 0.015f, 0.012f), kHead,
                             {x, 0.147f, eyeFront + 0.012f}, kHeadEyes, pupil));
        // The tilt takes the sign of the side, 5 degrees one way and 5 the other, so the brows
        // mirror each other.
        parts.push_back(onFace(small(PrimitiveShape::Box, 0.062f, 0.014f, 0.016f), x, 0.186f,
                               0.002f, kHeadBrows, engine::Color::white(), 5 * side));
    }
    return parts;
}

bool named(const std::string& piece, const char* word) {
    // Matches the word anywhere in the name and minds upper and lower case, so a piece's name
    // decides its shape.
    return piece.find(word) != std::string::npos;
}

// The hair around the skull, leaving the face free: a cap with its fringe above the brows and
// the back and sides, then each cut's own shape.
std::vector<BodyPartSpec> hairParts(const std::string& piece) {
    // Set back by 0.018 to keep the face free: at brow height, y 0.186, the cap's front on the
    // middle line is at 0.098 and the skull's at 0.110, so skin shows there. Higher up the cap
    // comes out over the skull.
    const BodyPartSpec cap = part(sphere(0.262f, 0.17f, 0.272f), kHead, {0, 0.23f, -0.018f});
    const BodyPartSpec back = part(sphere(0.27f, 0.22f, 0.17f), kHead, {0, 0.15f, -0.055f});
    const BodyPartSpec shaved = part(sphere(0.25f, 0.19f, 0.255f), kHead, {0, 0.19f, -0.03f});
    // The first match wins, so a name holding two of these words takes the earlier shape.
    if (named(piece, "afro")) return {part(sphere(0.38f, 0.32f, 0.36f), kHead, {0, 0.27f, -0.06f})};
    if (named(piece, "rapado")) return {shaved};
    if (named(piece, "crest"))
        return {shaved, part(box(0.045f, 0.1f, 0.27f), kHead, {0, 0.3f, -0.03f})};
    if (named(piece, "asian"))
        return {cap, part(sphere(0.28f, 0.28f, 0.18f), kHead, {0, 0.11f, -0.05f})};
    if (named(piece, "coleta"))
        return {cap, back, part(sphere(0.09f, 0.09f, 0.09f), kHead, {0, 0.27f, -0.15f}),
                part(capsule(0.07f, 0.22f, 0.07f), kHead, {0, 0.16f, -0.18f})};
    if (named(piece, "heavy"))
        return {cap, back, part(box(0.28f, 0.34f, 0.1f), kHead, {0, -0.02f, -0.09f}),
                part(capsule(0.05f, 0.3f, 0.06f), kHead, {-0.125f, 0.03f, -0.02f}),
                part(capsule(0.05f, 0.3f, 0.06f), kHead, {0.125f, 0.03f, -0.02f})};
    if (named(piece, "rast")) {
        std::vector<BodyPartSpec> parts = {cap, back};
        // Five locks in an arc round the back of the head: the middle one hangs at z -0.1, the
        // outer two further forward at -0.1 + 0.11 * 0.4 = -0.056.
        for (float x : {-0.11f, -0.055f, 0.0f, 0.055f, 0.11f})
            parts.push_back(
                part(capsule(0.04f, 0.26f, 0.04f), kHead, {x, 0.05f, -0.1f + std::abs(x) * 0.4f}));
        return parts;
    }
    // Must stay after the named cuts: "hair_f_afro" holds "_f_" too and would otherwise get this
    // long back. Of the shipped names only "hair_f_standard" gets here and matches.
    if (named(piece, "_f_"))
        return {cap, back, part(box(0.26f, 0.26f, 0.08f), kHead, {0, 0.0f, -0.08f})};
    return {cap, back};
}

std::vector<BodyPartSpec> beardParts(const std::string& piece) {
    // The second part is a moustache at y 0.08, between the mouth at 0.058 and the nose at 0.112.
    // It goes through onFace to follow the skin, while the chin boxes are placed directly.
    if (named(piece, "viking"))
        return {part(box(0.19f, 0.17f, 0.08f), kHead, {0, -0.03f, 0.07f}),
                onFace(small(PrimitiveShape::Box, 0.09f, 0.022f, 0.02f), 0, 0.08f, 0.004f, 0)};
    if (named(piece, "basic"))
        return {part(box(0.17f, 0.07f, 0.06f), kHead, {0, 0.01f, 0.08f}),
                onFace(small(PrimitiveShape::Box, 0.08f, 0.02f, 0.02f), 0, 0.08f, 0.004f, 0)};
    // The fallback for other names, such as "beard_m_3days": a thin chin box without a moustache.
    return {part(box(0.17f, 0.06f, 0.05f), kHead, {0, 0.012f, 0.078f})};
}

// Two rims before the eyes, the bridge and the arms back to the ears.
std::vector<BodyPartSpec> glassesParts() {
    // Places the back of the rims at 0.132 - 0.004 = 0.128, level with the front of the pupils
    // (0.110 + 0.012 + 0.006). A smaller value would let the eyes poke through.
    constexpr float kFront = 0.132f;
    constexpr float kRim = 0.008f;
    std::vector<BodyPartSpec> parts = {
        part(box(0.03f, kRim, kRim), kHead, {0, 0.16f, kFront + 0.004f})};
    for (float side : {-1.0f, 1.0f}) {
        // The same 0.052 as in headParts, which centres each rim on its eye; change both together.
        const float x = 0.052f * side;
        parts.push_back(part(box(0.066f, kRim, kRim), kHead, {x, 0.174f, kFront}));
        parts.push_back(part(box(0.066f, kRim, kRim), kHead, {x, 0.122f, kFront}));
        parts.push_back(part(box(kRim, 0.06f, kRim), kHead, {x + 0.033f * side, 0.148f, kFront}));
        parts.push_back(part(box(kRim, 0.06f, kRim), kHead, {x - 0.033f * side, 0.148f, kFront}));
        // The arm is 0.13 long and centred at 0.065, so it runs from the ear at z 0 to the rims.
        // At 0.122 it passes just outside the skull's side.
        parts.push_back(part(box(kRim, kRim, 0.13f), kHead, {0.122f * side, 0.165f, 0.065f}));
    }
    return parts;
}

// The parts of a shipped piece by its slot and name; pieces of the same slot and shape differ by
// their materials.
std::vector<BodyPartSpec> slotParts(ClothType slot, const std::string& piece, int& materials) {
    // One material unless a slot raises it below. Each sub-mesh index in the returned parts must
    // be lower than this count, since buildClothPiece creates exactly that many materials.
    materials = 1;
    switch (slot) {
        case ClothType::Head:
            materials = kHeadMaterialCount;
            return headParts();
        case ClothType::Hair:
            return hairParts(piece);
        case ClothType::Hat: {
            materials = 2;  // the band in the hair's colour, the hat
            std::vector<BodyPartSpec> parts = {
                part(cylinder(0.27f, 0.05f, 0.27f), kHead, {0, 0.22f, 0}),
                part(cylinder(0.25f, 0.12f, 0.25f), kHead, {0, 0.3f, 0}, 1)};
            // The peak, on the hat's own material like the crown; other hats keep to the band and
            // crown.
            if (named(piece, "baseball"))
                parts.push_back(part(box(0.2f, 0.015f, 0.1f), kHead, {0, 0.225f, 0.17f}, 1));
            return parts;
        }
        case ClothType::Mask:
            return {part(sphere(0.27f, 0.31f, 0.28f), kHead, {0, 0.12f, 0})};
        case ClothType::Glasses:
            return glassesParts();
        case ClothType::Piercing:
            // One ear only: the ear is centred at x 0.118 and reaches down to y 0.09, so this sits
            // on its lobe.
            return {part(small(PrimitiveShape::Sphere, 0.018f, 0.018f, 0.018f), kHead,
                         {0.128f, 0.092f, 0.005f})};
        case ClothType::FacialHair:
            return beardParts(piece);
        case ClothType::Necks:
            return {part(cylinder(0.16f, 0.03f, 0.16f), "Bip001 Neck", {0, 0, 0})};
        case ClothType::Torso:
            materials = 2;  // cloth, bare skin of the arms
            // Limb shapes are centred about halfway down their bone. The upper arm, 0.3 long at
            // -0.14, ends at -0.29, while the forearm, whose bone starts at -0.28, reaches up to
            // -0.27; the overlap closes the elbow.
            return {part(capsule(0.4f, 0.62f, 0.25f), "Bip001 Spine1", {0, 0.05f, 0}),
                    part(capsule(0.11f, 0.3f, 0.11f), "Bip001 L UpperArm", {0, -0.14f, 0}, 1),
                    part(capsule(0.11f, 0.3f, 0.11f), "Bip001 R UpperArm", {0, -0.14f, 0}, 1),
                    part(capsule(0.1f, 0.28f, 0.1f), "Bip001 L Forearm", {0, -0.13f, 0}, 1),
                    part(capsule(0.1f, 0.28f, 0.1f), "Bip001 R Forearm", {0, -0.13f, 0}, 1)};
        case ClothType::Legs:
            return {part(box(0.34f, 0.16f, 0.22f), "Bip001 Spine", {0, -0.1f, 0}),
                    part(capsule(0.15f, 0.46f, 0.15f), "Bip001 L Thigh", {0, -0.2f, 0}),
                    part(capsule(0.15f, 0.46f, 0.15f), "Bip001 R Thigh", {0, -0.2f, 0}),
                    part(capsule(0.12f, 0.44f, 0.12f), "Bip001 L Calf", {0, -0.2f, 0}),
                    part(capsule(0.12f, 0.44f, 0.12f), "Bip001 R Calf", {0, -0.2f, 0})};
        case ClothType::Shoes:
            // The toes forward.
            return {part(box(0.11f, 0.08f, 0.24f), "Bip001 L Foot", {0, -0.03f, 0.05f}),
                    part(box(0.11f, 0.08f, 0.24f), "Bip001 R Foot", {0, -0.03f, 0.05f})};
        case ClothType::All:
            break;
    }
    // Reached for ClothType::All, which has no shape of its own: no parts, and the count stays 1.
    return {};
}

engine::AnimatorParameter parameter(const std::string& name, engine::AnimatorParameterType type) {
    engine::AnimatorParameter p;
    p.name = name;
    p.type = type;
    return p;
}

// The characters' base layer: standing idle and walking, with the triggers the locomotion and
// the social animations fire; the talk style and breaks as integers.
engine::AnimatorController characterController(const std::string& name, float walkLength) {
    using Type = engine::AnimatorParameterType;
    // States, triggers and transitions are tied together by name alone, so a name changed in one
    // place must be changed in the others. Only the dialogue transition sets a source state, idle;
    // the walk and idle ones leave theirs unset.
    engine::AnimatorController controller;
    controller.name = name;
    for (const char* trigger : {"ANY_TO_IDLE", "IDLE_TO_DIALOGUE", "StartWalk", "BREAK_TRIGGER"})
        controller.parameters.push_back(parameter(trigger, Type::Trigger));
    controller.parameters.push_back(parameter("TalkStyle", Type::Int));
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    engine::AnimatorState idle;
    idle.name = "idle";
    idle.length = 2.0f;
    idle.loop = true;
    engine::AnimatorState walk;
    walk.name = "loco_walk";
    // The one value that differs between the controllers registered below: 1.0 or 0.9.
    walk.length = walkLength;
    walk.loop = true;
    engine::AnimatorState dialogue;
    dialogue.name = "dialogue";
    dialogue.length = 2.5f;
    dialogue.loop = true;
    base.states = {idle, walk, dialogue};
    engine::AnimatorTransition toWalk;
    toWalk.to = "loco_walk";
    toWalk.trigger = "StartWalk";
    engine::AnimatorTransition toIdle;
    toIdle.to = "idle";
    toIdle.trigger = "ANY_TO_IDLE";
    engine::AnimatorTransition toDialogue;
    toDialogue.from = "idle";
    toDialogue.to = "dialogue";
    toDialogue.trigger = "IDLE_TO_DIALOGUE";
    base.transitions = {toWalk, toIdle, toDialogue};
    controller.layers.push_back(std::move(base));
    return controller;
}

}  // namespace

// Offsets are from the parent, and parents come before their children. Added up, the head bone
// stands at 0.95 + 0.1 + 0.2 + 0.28 + 0.08 = 1.61 and the feet at 0.95 - 0.05 - 0.43 - 0.42 =
// 0.05. Moving one bone carries its whole branch, and the shapes' offsets assume these lengths.
const std::vector<engine::BoneSpec>& characterBones() {
    static const std::vector<engine::BoneSpec> bones = {
        {kRoot, "", {0, 0.95f, 0}},
        {"Bip001 Spine", kRoot, {0, 0.1f, 0}},
        {"Bip001 Spine1", "Bip001 Spine", {0, 0.2f, 0}},
        {"Bip001 Neck", "Bip001 Spine1", {0, 0.28f, 0}},
        {"Bip001 Head", "Bip001 Neck", {0, 0.08f, 0}},
        {"Bip001 L UpperArm", "Bip001 Spine1", {-0.23f, 0.24f, 0}},
        {"Bip001 L Forearm", "Bip001 L UpperArm", {0, -0.28f, 0}},
        {"Bip001 R UpperArm", "Bip001 Spine1", {0.23f, 0.24f, 0}},
        {"Bip001 R Forearm", "Bip001 R UpperArm", {0, -0.28f, 0}},
        {"Bip001 L Thigh", kRoot, {-0.1f, -0.05f, 0}},
        {"Bip001 L Calf", "Bip001 L Thigh", {0, -0.43f, 0}},
        {"Bip001 L Foot", "Bip001 L Calf", {0, -0.42f, 0}},
        {"Bip001 R Thigh", kRoot, {0.1f, -0.05f, 0}},
        {"Bip001 R Calf", "Bip001 R Thigh", {0, -0.43f, 0}},
        {"Bip001 R Foot", "Bip001 R Calf", {0, -0.42f, 0}}};
    return bones;
}

Customizer* buildCharacterRig(engine::GameObject& character) {
    engine::Skeleton skeleton = engine::buildSkeleton(characterBones(), character.transform());
    // The Customizer lives on a child object beside the skeleton, not on the character itself, so
    // code that has the character must search its children, as CustomizerVisitorLooks does.
    engine::GameObject* holder = engine::GameObject::create("Customizer", character.scene());
    holder->transform().setParent(&character.transform(), false);
    auto* customizer = holder->addComponent<Customizer>();
    // Without a root bone the rig is still returned, but with no BipedBones added and bipRoot not
    // set here.
    if (engine::Transform* root = skeleton.root()) {
        root->gameObject().addComponent<BipedBones>();
        customizer->bipRoot = &root->gameObject();
    }
    customizer->clothContainer = &holder->transform();
    return customizer;
}

void buildClothPiece(engine::GameObject& piece, const std::vector<engine::BoneSpec>& bones,
                     const std::vector<BodyPartSpec>& parts, int materialCount) {
    // The piece gets the full skeleton under its own object, even for bones that none of its parts
    // use.
    engine::Skeleton skeleton = engine::buildSkeleton(bones, piece.transform());
    // Fresh materials for each built piece, named after it and numbered from 0: a two-material
    // piece called "hat" gets "hat_0" and "hat_1".
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < materialCount; ++i)
        materials.push_back(
            std::make_shared<engine::Material>(piece.name() + "_" + std::to_string(i)));
    engine::SkinnedMeshRenderer* renderer =
        engine::buildSkinnedMesh(piece, skeleton, parts, piece.name(), std::move(materials));
    auto mesh = renderer->sharedMesh();
    if (!mesh) return;
    // The morph loop reads normals[v] for vertex indices, so a shorter list would be read past its
    // end.
    if (mesh->normals.size() != mesh->vertices.size()) mesh->recalculateNormals();
    // Each morph swells the flesh of its bone a little along the normals; all the morphs of a
    // bone together by at most kMorphSwell, so a face keeps its features.
    std::map<std::string, int> morphsOfBone;
    // Counted in a pass of its own because each morph's share depends on the total for its bone.
    // Both loops walk the same names, so the divisor is at least 1.
    for (const std::string& name : morphNames())
        ++morphsOfBone[boneOfMorph(name)];
    for (const std::string& name : morphNames()) {
        const float swell = kMorphSwell / static_cast<float>(morphsOfBone[boneOfMorph(name)]);
        // Finds the bone's index in the skeleton, which is what the vertices' boneIndex is
        // compared with; it stays -1 when the bone is missing.
        int slot = -1;
        for (size_t i = 0; i < skeleton.names.size(); ++i)
            if (skeleton.names[i] == boneOfMorph(name)) slot = static_cast<int>(i);
        std::vector<Vec3> deltas(mesh->vertices.size());
        bool moves = false;
        // Looks at the first bone of each vertex only, and the second bound guards against a
        // weight list shorter than the vertex list. The weight test skips entries that name a bone
        // without being held by it.
        for (size_t v = 0; v < deltas.size() && v < mesh->boneWeights.size(); ++v)
            if (mesh->boneWeights[v].boneIndex[0] == slot && mesh->boneWeights[v].weight[0] > 0) {
                deltas[v] = mesh->normals[v] * swell;
                moves = true;
            }
        // A piece gets only the morphs that move it. Shoes get none, as no morph maps to a foot
        // bone, so users of the blend shapes can't count on finding each name.
        if (moves) mesh->addBlendShape(name, std::move(deltas));
    }
    renderer->setSharedMesh(mesh);
}

// Names double as prefab names and as the source of the shape words, so they must be unique, and
// renaming a piece can change its form.
const std::vector<std::pair<ClothType, std::string>>& shippedClothPieces() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::pair<ClothType, std::string>> pieces = [] {
        const std::vector<std::pair<ClothType, std::vector<const char*>>> bySlot = {
            {ClothType::Hair,
             {"hair_m_standard", "hair_f_standard", "hair_m_afro", "hair_f_afro", "hair_m_asian",
              "hair_f_asian", "hair_m_rapado", "hair_f_coleta_alta", "hair_m_heavy", "hair_m_rast",
              "hair_m_crest"}},
            {ClothType::Head, {"head_m_naked", "head_f_naked"}},
            {ClothType::Torso,
             {"torso_m_tshirt_shark",
              "torso_f_tshirt_alien",
              "torso_m_tshirt_punk",
              "torso_f_tshirt_punk",
              "torso_m_tshirt_heavy",
              "torso_m_tshirt_rasta",
              "torso_m_jacket_blackleather",
              "torso_m_hawai_flowers",
              "torso_m_esport_tshirt",
              "torso_f_esport_tshirt",
              "torso_m_tshirt_team",
              "torso_f_tshirt_team",
              "torso_m_suit_black",
              "torso_f_suit_black",
              "torso_m_qor",
              "torso_f_qor",
              "torso_m_ninja",
              "torso_f_ninja",
              "torso_m_robot",
              "torso_f_witch",
              "torso_f_pirate"}},
            {ClothType::Legs,
             {"legs_m_jeans_blue", "legs_f_jeans_denim", "legs_m_short_denim",
              "legs_f_leggins_black", "legs_m_shortswim_surfer", "legs_m_suit_black",
              "legs_f_suit_black", "legs_m_qor", "legs_f_qor", "legs_m_ninja", "legs_f_ninja",
              "legs_m_robot", "legs_f_witch", "legs_f_pirate"}},
            {ClothType::Shoes,
             {"shoes_m_sneakers_black", "shoes_f_sneakers_black", "shoes_m_chanclas",
              "shoes_m_zapato_black", "shoes_f_zapato_black", "shoes_m_qor", "shoes_f_qor",
              "shoes_m_ninja", "shoes_f_ninja", "shoes_m_robot", "shoes_f_witch",
              "shoes_f_pirate"}},
            {ClothType::Hat,
             {"hat_m_baseball", "hat_f_baseball", "hat_m_rasta", "hat_f_witch", "hat_f_pirate"}},
            {ClothType::Piercing, {"piercing_m_aro", "piercing_f_aro"}},
            {ClothType::Necks, {"neck_m_chain", "neck_f_chain"}},
            {ClothType::Glasses,
             {"glasses_m_standard_black", "glasses_f_standard_black", "glasses_m_robot"}},
            {ClothType::FacialHair, {"beard_m_3days", "beard_m_basic", "beard_m_viking"}},
            {ClothType::Mask, {"mask_ninja", "mask_robot"}}};
        std::vector<std::pair<ClothType, std::string>> list;
        for (const auto& [slot, names] : bySlot)
            for (const char* name : names)
                list.emplace_back(slot, name);
        return list;
    }();
    return pieces;
}

void registerLooksContent(engine::Runtime& runtime) {
    for (const auto& [slot, name] : shippedClothPieces()) {
        // Copies for the factory to hold: it runs later, when the loop's bindings are gone.
        const ClothType pieceSlot = slot;
        const std::string pieceName = name;
        runtime.registerPrefab(name, [pieceSlot, pieceName](engine::GameObject& object) {
            int materials = 1;
            // Kept as a separate statement because slotParts fills in materials, which the next
            // call reads; within one argument list the order would not be certain.
            std::vector<BodyPartSpec> parts = slotParts(pieceSlot, pieceName, materials);
            buildClothPiece(object, characterBones(), parts, materials);
        });
    }
    const std::pair<const char*, float> controllers[] = {
        {"Character/AC_Character_player", 1.0f},
        {"Character/AC_Character_player_f_Override", 0.9f},
        {"NPCs/AC_NPC_Social_Crow", 1.0f},
        {"NPCs/AC_NPC_Social_Crow_f_Override", 0.9f}};
    for (const auto& [path, walk] : controllers) {
        const std::string name = path;
        const float length = walk;
        // A controller already registered under this name is kept, not replaced.
        if (!engine::AnimatorController::has(name))
            engine::AnimatorController::registerController(
                name, [name, length] { return characterController(name, length); });
    }
}

}  // namespace characters
