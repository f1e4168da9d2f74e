// The torso: team shirts over the character's own torso, the torso bookkeeping, and the props a
// spawn point hands to the character.

#include "characters/customizer.h"
#include "data/characters/character_aspect.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/world/init_teams.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

using namespace characters;

namespace {

// The league's shirt material as a material of our own: a copy of the material asset at its path
// (a plain material of that name when there is none), wearing the team's shirt image when the
// league made one.
std::shared_ptr<engine::Material> shirtMaterial(const DB::LeagueMaterial& league) {
    // Three sources in turn: the copied asset, and failing that, whether the path is unknown or
    // the load gives nothing, a plain material. The result is therefore never null.
    std::shared_ptr<engine::Material> material;
    if (engine::AssetStore::exists(engine::AssetKind::Material, league.path))
        if (auto loaded = engine::Material::load(league.path)) material = loaded->copy();
    if (!material) material = std::make_shared<engine::Material>(league.path);
    // The image goes on the copy, not on the object load returned, so the loaded asset keeps its
    // own texture.
    if (league.mainTexture && league.mainTexture->image)
        material->mainTexture = league.mainTexture->image;
    return material;
}

}  // namespace

// Works in two steps: the shirt piece goes on first, then the league's material through a
// callback. The piece follows GetSex(); the sex argument serves the material request alone.
void Customizer::SetTeamTShirt(int teamId, int sex) {
    const bool male = GetSex() == static_cast<int>(DB::SexType::Male);
    std::string shirt;
    if (auto initial = DB::DAO::Ceo_List_Init_Teams_Data->getByid(teamId)) {
        shirt = initial->prefab.str();
        // Turns "torso_m_tshirt_team" into "torso_f_tshirt_team". The loop ends because a
        // replacement can't form a new "_m_".
        if (!male)
            for (size_t at = shirt.find("_m_"); at != std::string::npos; at = shirt.find("_m_"))
                shirt.replace(at, 3, "_f_");
    } else {
        shirt = male ? "torso_m_tshirt_team" : "torso_f_tshirt_team";
    }
    SetCloth(shirt, false);

    // Each call gets a fresh flag, so a late answer to an earlier call can't mark this one as
    // done. It is stored before the early return below because cSetTeamTShirt dereferences it even
    // when the team is unknown.
    auto applied = std::make_shared<bool>(false);
    shirtMaterialApplied_ = applied;
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(teamId);
    if (!team) return;
    // The callback may outlive this object, so it holds a Ref and checks it instead of using this.
    engine::Ref<Customizer> self(this);
    DB::Ckyn_team_dataDAO::getShirtMaterialCB(
        *team, sex, [self, applied](int, DB::LeagueMaterialPtr material) {
            Customizer* customizer = self.get();
            if (!customizer || !material) return;
            customizer->SetClothMaterial(shirtMaterial(*material), DB::ClothType::Torso);
            *applied = true;
        });
}

void Customizer::SetTeamShirtMaterial(const DB::LeagueMaterial& material) {
    SetClothMaterial(shirtMaterial(material), DB::ClothType::Torso);
}

engine::Routine Customizer::cSetTeamTShirt(int teamId, int sex) {
    SetTeamTShirt(teamId, sex);
    // The local copy keeps watching this request's flag even if another SetTeamTShirt call
    // replaces the member. The wait ends after ten frames at most, which is also what an unknown
    // team costs.
    std::shared_ptr<bool> applied = shirtMaterialApplied_;
    for (int frame = 0; frame < 10 && !*applied; ++frame)
        co_await engine::nextFrame();
}

void Customizer::RestoreDefaultTorso() {
    if (!aspectData || !aspectData->stored_torso.empty()) return;
    aspectData->stored_torso = aspectData->torso;
    SetCloth(aspectData->stored_torso.str(), true);
}

void Customizer::RestoreDefaultTorsoLight() {
    // Changes the record alone; unlike RestoreDefaultTorso, it makes no SetCloth call.
    if (aspectData) aspectData->torso = aspectData->stored_torso;
}

void Customizer::CleanStoredTorsoData() {
    // Acts only while a torso is recorded, so order matters: after CleanActualTorsoData has
    // emptied torso, this leaves stored_torso as it is.
    if (aspectData && !aspectData->torso.empty()) aspectData->stored_torso = DB::DbString("");
}

void Customizer::CleanActualTorsoData() {
    if (aspectData && !aspectData->torso.empty()) aspectData->torso = DB::DbString("");
}

void Customizer::ResolveSpawnPointProps(const std::vector<house::SpawnPoint_Prop>* props) {
    if (!props) return;
    // The routine runs on after this call returns, so it needs its own copy of the caller's list.
    std::vector<house::SpawnPoint_Prop> list = *props;
    engine::Ref<Customizer> self(this);
    // Self and the list are parameters, not captures: a coroutine keeps its parameters, while
    // captures would die with the temporary lambda.
    startRoutine([](engine::Ref<Customizer> self,
                    std::vector<house::SpawnPoint_Prop> list) -> engine::Routine {
        co_await engine::nextFrame();
        Customizer* customizer = self.get();
        if (!customizer) co_return;
        house::NPCController* owner = customizer->myNPCController.get();
        if (!owner) co_return;
        for (const house::SpawnPoint_Prop& prop : list)
            base::port<LooksSpawnPort>().placeProp(*owner, prop);
    }(self, std::move(list)));
}
