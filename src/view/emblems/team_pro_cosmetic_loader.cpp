#include "view/emblems/team_pro_cosmetic_loader.h"

#include <string>

#include "assets/team_logos.h"
#include "assets/ts_resources_catalog.h"
#include "core/options/game_options.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/texture_files.h"
#include "engine/world/mesh_renderer.h"

namespace view {
namespace {

// The league's shirt material as one of ours: a copy of the material asset at its path (a plain
// material of that name when there is none), wearing the team's rendered shirt when it has one.
std::shared_ptr<engine::Material> shirtMaterial(const DB::LeagueMaterialPtr& league) {
    if (!league) return nullptr;
    std::shared_ptr<engine::Material> material;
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
    static std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder builder;
        builder.add({engine::PrimitiveShape::Quad, {1, 1, 0}});
        return builder.build("FlatLogo");
    }();
    return mesh;
}

}  // namespace

void TeamProCosmeticLoader::registerContent(engine::Runtime& runtime) {
    const auto& eagle = assets::TSResources::ProTeamLogos3D::kyn_team_icon_3d_eagle();
    runtime.registerPrefab(eagle.Name(), [](engine::GameObject& emblem) {
        engine::Primitive disc;
        disc.shape = engine::PrimitiveShape::Cylinder;
        disc.size = {1.1f, 0.12f, 1.1f};
        disc.segments = 24;
        engine::MeshBuilder builder;
        builder.add(disc, {}, engine::Quat::euler(90, 0, 0));
        emblem.addComponent<engine::MeshFilter>()->mesh = builder.build("Eagle_Emblem_3D");
        auto gold = std::make_shared<engine::Material>("Eagle_Gold");
        gold->setColor({0.86f, 0.68f, 0.25f, 1});
        emblem.addComponent<engine::MeshRenderer>()->materials = {gold};
        engine::GameObject* face = AddFlatLogo(
            emblem, engine::loadTextureAsset(
                        assets::TSResources::kyn_Team_Icons::kyn_team_icon_eagle().Path()));
        face->transform().localPosition = {0, 0, -0.07f};
        face->transform().localScale = {0.9f, 0.9f, 1};
    });
}

int TeamProCosmeticLoader::ShownTeamId() {
    const int favourite = core::GameOptions::GetFavouriteTeam();
    return favourite == 0 ? kDefaultTeam : favourite;
}

engine::GameObject* TeamProCosmeticLoader::AddFlatLogo(
    engine::GameObject& holder, std::shared_ptr<const engine::Texture> image) {
    engine::GameObject* logo = engine::GameObject::create("Logo");
    logo->transform().setParent(&holder.transform(), false);
    logo->addComponent<engine::MeshFilter>()->mesh = flatLogoMesh();
    auto material = std::make_shared<engine::Material>("FlatLogo", engine::ShadingModel::Unlit);
    material->mainTexture = std::move(image);
    logo->addComponent<engine::MeshRenderer>()->materials = {material};
    return logo;
}

void TeamProCosmeticLoader::Init() {
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(ShownTeamId());
    if (team) {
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
    engine::Ref<engine::GameObject> flat(AddFlatLogo(*rightHUDLogo, nullptr));
    // The emblem may arrive after the scene was left.
    DB::Ckyn_team_dataDAO::getTeamIcon(*team, [flat](int, DB::LeagueSpritePtr emblem) {
        engine::GameObject* logo = flat.get();
        if (!logo || !emblem) return;
        if (auto* renderer = logo->getComponent<engine::MeshRenderer>())
            if (auto material = renderer->material())
                material->mainTexture = engine::loadTextureAsset(emblem->path);
    });
}

void TeamProCosmeticLoader::InitAll() {
    for (TeamProCosmeticLoader* loader :
         engine::Runtime::get().findObjectsOfType<TeamProCosmeticLoader>())
        loader->Init();
}

}  // namespace view
