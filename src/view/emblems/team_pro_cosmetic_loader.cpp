/*
 * Builds the 3D team emblems and dresses a scene's props with them. registerContent records a
 * builder for each emblem name, which makes a metal disc and puts the flat icon on its front. Init
 * works on one loader's holders: shirts first, then 3D logos, then the two flat ones, the last
 * filled by a callback. Without team data the eagle logos are still placed, while the shirts and
 * the team's own logos are left out. Logos are added without looking for earlier ones, so a second
 * Init on the same loader puts another set on the holders.
 */
#include "view/emblems/team_pro_cosmetic_loader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/team_logos.h"
#include "assets/ts_resources_catalog.h"
#include "core/options/game_options.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/render/texture_files.h"
#include "engine/world/mesh_renderer.h"
#include "view/emblems/team_emblem_texture.h"

namespace view {
namespace {

// The league's shirt material as one of ours: a copy of the material asset at its path (a plain
// material of that name when there is none), wearing the team's rendered shirt when it has one.
std::shared_ptr<engine::Material> shirtMaterial(const DB::LeagueMaterialPtr& league) {
    if (!league) return nullptr;
    std::shared_ptr<engine::Material> material;
    // The copy takes the team's shirt texture below, so the loaded material itself is not changed.
    if (engine::AssetStore::exists(engine::AssetKind::Material, league->path))
        if (auto loaded = engine::Material::load(league->path)) material = loaded->copy();
    if (!material) material = std::make_shared<engine::Material>(league->path);
    if (league->mainTexture && league->mainTexture->image)
        material->mainTexture = league->mainTexture->image;
    return material;
}

void dressShirts(const std::vector<engine::Ref<engine::Renderer>>& shirts,
                 const std::shared_ptr<engine::Material>& shirt) {
    for (const auto& ref : shirts) {
        engine::Renderer* renderer = ref.get();
        // Slot 1 is read below, so a renderer with fewer than two materials is left as it is. The
        // others end with exactly two: the shirt in slot 0 and their old second material.
        if (!renderer || renderer->materials.size() <= 1) continue;
        renderer->materials = {shirt, renderer->materials[1]};
    }
}

void placeCopies(const std::vector<engine::Ref<engine::GameObject>>& holders,
                 const std::shared_ptr<engine::TemplateAsset>& logo) {
    if (!logo) return;
    for (const auto& holder : holders)
        if (holder) logo->instantiate(&holder->transform());
}

std::shared_ptr<engine::Mesh> flatLogoMesh() {
    // Built on first use and shared by all flat logos, so a change to this mesh would show on each
    // of them.
    static std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder builder;
        builder.add({engine::PrimitiveShape::Quad, {1, 1, 0}});
        return builder.build("FlatLogo");
    }();
    return mesh;
}

constexpr engine::Color kEagleGold{0.86f, 0.68f, 0.25f, 1};
constexpr engine::Color kSteel{0.55f, 0.58f, 0.62f, 1};

std::shared_ptr<engine::Mesh> plateMesh() {
    static std::shared_ptr<engine::Mesh> mesh = [] {
        engine::Primitive disc;
        disc.shape = engine::PrimitiveShape::Cylinder;
        disc.size = {1.1f, 0.12f, 1.1f};
        disc.segments = 24;
        engine::MeshBuilder builder;
        // The quarter turn about x lays the cylinder's axis along z, so its round faces look along
        // -z and +z.
        builder.add(disc, {}, engine::Quat::euler(90, 0, 0));
        return builder.build("Team_Emblem_3D");
    }();
    return mesh;
}

// The plate's metal: the picture's mean opaque colour, a little darker so the icon stands out
// on it; steel when there is no picture.
engine::Color plateColour(const engine::Texture* picture) {
    if (!picture || picture->empty()) return kSteel;
    double sum[3] = {0, 0, 0};
    double weight = 0;
    const std::vector<std::uint8_t>& pixels = picture->pixels();
    // Four bytes per pixel, alpha last; the i + 3 bound keeps the reads inside the data.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const double alpha = pixels[i + 3] / 255.0;
        // Weighting by alpha keeps the colour stored in transparent pixels out of the mean.
        for (int c = 0; c < 3; ++c)
            sum[c] += alpha * pixels[i + static_cast<std::size_t>(c)];
        weight += alpha;
    }
    // Less than one opaque pixel in total gives no useful mean, and this also keeps a zero weight
    // out of the division.
    if (weight < 1) return kSteel;
    // A mean of 200 becomes 200 / 255 * 0.7, about 0.55.
    auto channel = [&](int c) { return static_cast<float>(sum[c] / weight / 255.0 * 0.7); };
    return {channel(0), channel(1), channel(2), 1};
}

// A disc plate facing -z whose front carries the flat icon, square within the disc's rim; a
// plate without a picture stays bare.
void buildPlate(engine::GameObject& emblem, const std::string& name,
                std::shared_ptr<const engine::Texture> picture,
                std::optional<engine::Color> metal) {
    emblem.addComponent<engine::MeshFilter>()->mesh = plateMesh();
    auto plate = std::make_shared<engine::Material>(name + "_Plate");
    // A given metal wins over the picture's mean colour. The picture is read here, before it is
    // moved into the flat logo below.
    plate->setColor(metal ? *metal : plateColour(picture.get()));
    emblem.addComponent<engine::MeshRenderer>()->materials = {plate};
    if (!picture || picture->empty()) return;
    engine::GameObject* face = TeamProCosmeticLoader::AddFlatLogo(emblem, std::move(picture));
    // The disc is 0.12 thick, so its front lies at -0.06 and the icon sits just before it. A
    // square of 0.76 has a diagonal of about 1.07, which stays within the disc's 1.1 diameter.
    face->transform().localPosition = {0, 0, -0.07f};
    face->transform().localScale = {0.76f, 0.76f, 1};
}

}  // namespace

void TeamProCosmeticLoader::registerContent(engine::Runtime& runtime) {
    const std::string prefix = assets::TeamLogos::k3DPrefix;
    for (assets::ResourceHandle* handle : assets::TSResources::ProTeamLogos3D::GetContents()) {
        const std::string name = handle->Name();
        if (name.rfind(prefix, 0) != 0) continue;
        // The icon's name is the emblem's with the prefix swapped; the rest must match for the
        // picture to be found.
        const std::string icon = assets::TeamLogos::kIconPrefix + name.substr(prefix.size());
        // Name and icon are captured by value, because the builder outlives this pass of the loop.
        runtime.registerPrefab(name, [name, icon](engine::GameObject& emblem) {
            // The icon is read when the logo is built, so it shows whatever picture is there.
            auto picture = engine::loadTextureAsset(assets::TeamLogos::LogoPath(icon));
            const bool eagle =
                name == assets::TSResources::ProTeamLogos3D::kyn_team_icon_3d_eagle().Name();
            buildPlate(emblem, name, std::move(picture),
                       eagle ? std::optional<engine::Color>(kEagleGold) : std::nullopt);
        });
    }
}

int TeamProCosmeticLoader::ShownTeamId() {
    const int favourite = core::GameOptions::GetFavouriteTeam();
    // A favourite of 0 stands for no choice.
    return favourite == 0 ? kDefaultTeam : favourite;
}

engine::GameObject* TeamProCosmeticLoader::AddFlatLogo(
    engine::GameObject& holder, std::shared_ptr<const engine::Texture> image) {
    engine::GameObject* logo = engine::GameObject::create("Logo");
    logo->transform().setParent(&holder.transform(), false);
    logo->addComponent<engine::MeshFilter>()->mesh = flatLogoMesh();
    // Each logo gets its own material, so a texture set later on one does not show on the others.
    auto material = std::make_shared<engine::Material>("FlatLogo", engine::ShadingModel::Unlit);
    material->mainTexture = std::move(image);
    logo->addComponent<engine::MeshRenderer>()->materials = {material};
    return logo;
}

void TeamProCosmeticLoader::Init() {
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(ShownTeamId());
    if (team) {
        // One material serves both shirt lists, so a later change to it shows on all of these
        // props.
        auto shirt = shirtMaterial(DB::Ckyn_team_dataDAO::getShirtTeamMaterial(*team, 1));
        dressShirts(part2TShirts, shirt);
        dressShirts(part3TShirts, shirt);
    }
    placeCopies(leftLogosTransform,
                assets::TSResources::ProTeamLogos3D::kyn_team_icon_3d_eagle().Load());
    if (team)
        placeCopies(rightLogosTransform,
                    assets::TeamLogos::Logo3D(team->icon.str(), team->name.str()));

    if (leftHUDLogo)
        AddFlatLogo(*leftHUDLogo,
                    engine::loadTextureAsset(
                        assets::TSResources::kyn_Team_Icons::kyn_team_icon_eagle().Path()));
    if (!rightHUDLogo || !team) return;
    // The quad is made blank before the icon is asked for, so the callback has a logo to fill
    // whenever it runs. It holds a Ref and not a bare pointer, and gives up when that is empty or
    // no emblem came.
    engine::Ref<engine::GameObject> flat(AddFlatLogo(*rightHUDLogo, nullptr));
    // The emblem may arrive after the scene was left.
    DB::Ckyn_team_dataDAO::getTeamIcon(*team, [flat](int, DB::LeagueSpritePtr emblem) {
        engine::GameObject* logo = flat.get();
        if (!logo || !emblem) return;
        if (auto* renderer = logo->getComponent<engine::MeshRenderer>())
            if (auto material = renderer->material())
                material->mainTexture = emblemTexture(*emblem);
    });
}

void TeamProCosmeticLoader::InitAll() {
    for (TeamProCosmeticLoader* loader :
         engine::Runtime::get().findObjectsOfType<TeamProCosmeticLoader>())
        loader->Init();
}

}  // namespace view
