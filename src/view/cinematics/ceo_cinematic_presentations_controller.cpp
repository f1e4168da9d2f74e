/*
 * Stages one presentation and then loads the next scene. Init subscribes to the scene event and
 * hides the sets; the event handler picks the set and the cinematic, fills the sponsor logos,
 * spawns the cast and starts two independent routines, one for playback and one for the captions.
 * Playback, a skip and a missing set all finish in cinematicaEnded, where ended_ lets only the
 * first call through. currentCinematic, taCinem and idTeam must be set before the sponsor, cast,
 * playback and caption code runs, because that code reads them as shared state.
 */
#include "view/cinematics/ceo_cinematic_presentations_controller.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"
#include "characters/customizer.h"
#include "club/game_mode_ceo.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/texture_files.h"
#include "engine/ui/rich_text.h"
#include "view/emblems/team_emblem_texture.h"

namespace view {

namespace {

using Controller = CEOCinematicPresentationsController;
using core::GameMode_EventManager;

// Tells spawn how to build a character and what its id means: a staff or gamer id for Customized,
// a gamer id for WithTShirt, nothing for the two templates.
enum SpawnKind { Customized, WithTShirt, FromTemplateMale, FromTemplateFemale };

// Takes the first row of that type in the order the data returns them, so a second Coach is
// ignored; null means the club has none.
DB::CCeo_Staff_StatePtr firstStaff(int team, const char* type) {
    for (const auto& row : DB::DAO::Ceo_Staff_State->fillByid_team(team))
        if (row && row->type.str() == type) return row;
    return nullptr;
}

// The player's own CEO: the staff row of the player's biography.
DB::CCeo_Staff_StatePtr playersCeo() {
    const float bio =
        core::GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::character_bio_id)->Value;
    auto row = DB::DAO::Ceo_Staff_State->getByid_staff(static_cast<int>(bio));
    return row && row->type.str() == "CEO" ? row : nullptr;
}

std::string clubTeamName(int team) {
    auto row = DB::DAO::kyn_team_data->getByid(team);
    return row ? DB::Ckyn_team_dataDAO::getTeamName(*row) : std::string();
}

}  // namespace

engine::Routine Controller::Init() {
    GameMode_EventManager::AddListener<core::SceneLoadedEvent>(this,
                                                               &Controller::OnSceneLoadedEvent);
    // The callback holds a Ref instead of a bare pointer, so a Start press after this object is
    // gone does nothing.
    base::port<core::InputPort>().AddOnStart(this, [self = engine::Ref<Controller>(this)] {
        if (self) self->PauseGameButton();
    });
    // Lets onDestroy skip the removals when Init never got as far as subscribing.
    listening_ = true;
    for (auto& set : cinematics)
        if (set.parentGO) set.parentGO->setActive(false);
    // From here on a mouse button or Start can end the presentation, even before the scene event
    // has arrived.
    canJumpPresentation = true;
    co_await engine::nextFrame();
}

void Controller::onDestroy() {
    if (!listening_) return;
    base::port<core::InputPort>().RemoveOnStart(this);
    GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(this,
                                                                  &Controller::OnSceneLoadedEvent);
}

void Controller::OnSceneLoadedEvent(core::SceneLoadedEvent&) {
    // A skip may come before this event; starting a cast then would only stage it during a scene
    // change.
    if (ended_) return;
    currentCinematic = nullptr;
    for (auto& set : cinematics)
        if (set.type == cinematicType) {
            currentCinematic = &set;
            break;
        }
    taCinem = nullptr;
    // The cinematic is found by the enum value's name, so its name must match exactly, case
    // included.
    const std::string typeName = enumName(cinematicType);
    for (auto& cinematic : cinematicas)
        if (cinematic.name == typeName) {
            taCinem = &cinematic;
            break;
        }
    if (!currentCinematic || !taCinem) {
        // Nothing to present: go on as if it had been shown.
        engine::Log::warning("No presentation set or cinematic for " + typeName);
        cinematicaEnded();
        return;
    }
    // Splits the running time evenly over the captions: a GlobalDuration of 30 gives 10, so texts
    // show at 0, 10 and 20 seconds.
    timeBetweenTexts = taCinem->GlobalDuration / static_cast<float>(TEXT_AMOUNT);
    CEOPresentacionCinematic& set = *currentCinematic;
    for (auto* anchor : {&set.ceoAnchor, &set.presentador, &set.presentadora, &set.coachAnchor,
                         &set.entrenadorAnchor, &set.marketingAnchor, &set.gamerFichajeAnchor})
        DeleteAllChildren(*anchor);
    for (auto& anchor : set.gamersAnchor)
        DeleteAllChildren(anchor);
    // Stays 0 when no club exists yet; InitGameActors relies on that to pick the player's own CEO.
    idTeam = 0;
    const auto clubs = DB::DAO::Ceo_Team_Data->fill();
    if (clubs && !clubs->empty() && clubs->front()) idTeam = clubs->front()->id;
    InitSponsors();
    game_actors = InitGameActors();
    // The routine gets its own copy of the cast, while game_actors stays behind for the clean-up
    // in cinematicaEnded.
    StartCinematica(typeName, game_actors, [this] { cinematicaEnded(); });
    currentTextCounter = 0;
    showCaption();
    startRoutine(waitAndChangeText(timeBetweenTexts));
    for (auto& object : set.objectsToDestroy)
        if (object) engine::destroy(object.get());
}

void Controller::StartCinematica(const std::string&, std::vector<CinematicActor> cast,
                                 OnCinematicaEnd onEnd) {
    onCinematicaEnd = std::move(onEnd);
    startRoutine(playCinematic(std::move(cast)));
}

void Controller::InitSponsors() {
    CEOPresentacionCinematic& set = *currentCinematic;
    std::vector<DB::CCeo_Sponsor_StatePtr> sponsors;
    if (const auto rows = DB::DAO::Ceo_Sponsor_State->fill())
        for (const auto& row : *rows)
            if (row) sponsors.push_back(row);
    // Main sponsors move to the front and the rest keep their row order: flags 0, 1, 0 put the
    // second row first, then the first and the third.
    std::stable_sort(sponsors.begin(), sponsors.end(), [](const auto& a, const auto& b) {
        return a->is_main_sponsor > b->is_main_sponsor;
    });
    // Stops at the shorter list: surplus sponsors get no logo and surplus slots keep their
    // texture. An empty slot still uses up the sponsor at its index.
    for (size_t i = 0; i < sponsors.size() && i < set.materialSponsors.size(); ++i)
        if (set.materialSponsors[i])
            set.materialSponsors[i]->mainTexture = engine::loadTextureAsset(
                DB::CCeo_List_SponsorsDAO::GetSprite(sponsors[i]->id_sponsor).path);
    if (!set.materialTeam) return;
    auto team = DB::DAO::kyn_team_data->getByid(idTeam);
    if (!team) return;
    // The logo may arrive later; by then the set may be gone.
    std::weak_ptr<engine::Material> slot = set.materialTeam;
    DB::Ckyn_team_dataDAO::getTeamIcon(*team, [slot](int, DB::LeagueSpritePtr logo) {
        auto material = slot.lock();
        if (!material || !logo) return;
        if (auto texture = emblemTexture(*logo)) material->mainTexture = texture;
    });
}

// Returns null when there is no spawner or it yields nothing; InitGameActors drops such members,
// so a failed spawn only shortens the cast.
engine::GameObject* Controller::spawn(int kind, int id) {
    house::GameMode_SpawnerManager* spawner = house::GameMode_SpawnerManager::Current();
    if (!spawner) return nullptr;
    engine::Transform* here = &transform();
    engine::Transform* node = nullptr;
    switch (kind) {
        case WithTShirt:
            node = spawner->SpawnGamerWithTShirt(id, here);
            break;
        case FromTemplateMale:
            node = spawner->SpawnNPCFromTemplate(DB::ClothTemplateType::ECHELEON_M, here);
            break;
        case FromTemplateFemale:
            node = spawner->SpawnNPCFromTemplate(DB::ClothTemplateType::ECHELEON_F, here);
            break;
        default:
            node = spawner->SpawnGenericCustomizer(id, here);
            break;
    }
    if (!node) return nullptr;
    // A cast member keeps the place and the facing the cinematic gives it: the house's own
    // behaviour (walks, social turns) stays off while it is on the stage.
    if (auto* social = node->gameObject().getComponentInChildren<house::SocialNPCController>(true))
        social->setEnabled(false);
    return &node->gameObject();
}

// Builds the cast in a fixed order, CEO first, and that order matters: playCinematic hands out the
// entries of a type in the order the members arrive. PresentacionCEO_MANAGER_START adds nobody
// beyond the CEO.
std::vector<Controller::CinematicActor> Controller::InitGameActors() {
    std::vector<CinematicActor> cast;
    auto add = [&cast](engine::GameObject* object, ActorType type) {
        if (object) cast.emplace_back(object, type);
    };
    auto ceo = firstStaff(idTeam, "CEO");
    // Before the club is founded (the CEO's own presentation) the CEO is the player's.
    if (!ceo && idTeam == 0) ceo = playersCeo();
    if (ceo) {
        add(spawn(Customized, ceo->id_staff), ActorType::Ceo);
    } else {
        engine::Log::error("NO HAY CEO EN EL EQUIPO " + std::to_string(idTeam));
        add(spawn(Customized, kFallbackCeoId), ActorType::Ceo);
    }
    if (cinematicType == CEOCinematicType::PresentacionCEO) {
        add(spawn(FromTemplateMale, 0), ActorType::Presentador);
        add(spawn(FromTemplateFemale, 0), ActorType::Presentadora);
    }
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    // Contracts that are null or whose gamer has no data row are left out, so the sorts below
    // never meet a null.
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(idTeam))
        if (auto gamer = contract ? DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer) : nullptr)
            gamers.push_back(gamer);
    if (cinematicType == CEOCinematicType::PresentacionEquipo) {
        // Lowest current_position first, and only the first five go on stage: positions 7, 2, 4
        // appear as 2, 4, 7.
        std::stable_sort(gamers.begin(), gamers.end(), [](const auto& a, const auto& b) {
            return a->current_position < b->current_position;
        });
        for (size_t i = 0; i < gamers.size() && i < 5; ++i)
            add(spawn(WithTShirt, gamers[i]->id), ActorType::Gamer);
        const std::pair<const char*, ActorType> staff[] = {{"Coach", ActorType::Entrenador},
                                                           {"Marketing", ActorType::Marketing},
                                                           {"Shrink", ActorType::Psicologo}};
        for (const auto& [kind, type] : staff)
            if (auto row = firstStaff(idTeam, kind)) add(spawn(Customized, row->id_staff), type);
    } else if (cinematicType == CEOCinematicType::PresentacionFichaje && !gamers.empty()) {
        // Descending this time, so the gamer with the highest current_position is the signing
        // shown: 0, 5, 3 picks 5, and a tie goes to the earlier contract.
        std::stable_sort(gamers.begin(), gamers.end(), [](const auto& a, const auto& b) {
            return a->current_position > b->current_position;
        });
        add(spawn(Customized, gamers.front()->id), ActorType::Gamer);
    }
    return cast;
}

// Takes the cast by value because the coroutine outlives the call. The order is cameras and sound,
// then placing, then playing; Restore runs only after the full duration, and the end callback
// after that.
engine::Routine Controller::playCinematic(std::vector<CinematicActor> cast) {
    Cinematica& cinematic = *taCinem;
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    if (cameras && cameras->GUICamera()) cameras->GUICamera()->DisableCamera();
    core::SoundManager* sound = core::SoundManager::Instance();
    std::string sceneAmbient;
    if (cinematic.overrideSceneMusic && sound) {
        // Read before the override replaces it, to be put back after the end callback.
        sceneAmbient = sound->defaultAmbient();
        sound->ActivateSecondaryMusic(cinematic.cinematicSpecialMusic);
        sound->SetDefaultAmbient(cinematic.cinematicSpecialAmbient);
    }
    if (cameras && cameras->ActiveCamera()) cameras->ActiveCamera()->DisableCamera();

    // Marks entries already filled, so members of the same type take successive ones: with entries
    // Ceo, Gamer, Gamer, the first gamer gets index 1 and the second index 2.
    std::vector<bool> cast_given(cinematic.actors.size(), false);
    for (size_t i = 0; i < cinematic.actors.size() && i < cast.size(); ++i) {
        const std::string typeName = enumName(cast[i].type);
        bool placed = false;
        for (size_t entry = 0; entry < cinematic.actors.size() && !placed; ++entry) {
            if (cast_given[entry] ||
                !enum_detail::equalsIgnoreCase(cinematic.actors[entry].actorType, typeName))
                continue;
            cast_given[entry] = true;
            cinematic.actors[entry].Prepare(cast[i].actor.get());
            placed = true;
        }
        if (!placed)
            engine::Log::warning("No hay un actor en la cinematica: " +
                                 enumName(currentCinematic->type) + "  tipo actor" + typeName);
    }
    for (auto& prop : cinematic.atrezzo)
        prop.Prepare();
    // Needs the Prepare calls above, which find the animators that the delayed Play calls drive.
    cinematic.StartPlaying(*this);

    co_await engine::nextFrame();
    if (currentCinematic->parentGO) currentCinematic->parentGO->setActive(true);
    co_await engine::seconds(cinematic.GlobalDuration);
    co_await engine::seconds(1);
    for (auto& actor : cinematic.actors)
        actor.Restore();
    for (auto& prop : cinematic.atrezzo)
        prop.Restore();
    if (onCinematicaEnd) onCinematicaEnd();
    if (cinematic.overrideSceneMusic && (sound = core::SoundManager::Instance())) {
        sound->SetDefaultMusic();
        sound->SetDefaultAmbient(sceneAmbient);
    }
    co_await engine::seconds(1);
}

std::string Controller::getCurrentText(int counter, CEOCinematicType type) const {
    // The names are typed by the player: shown as they are, never read as markup.
    const std::string team = engine::ui::escapeRichText(clubTeamName(idTeam));
    // Counters start at 0 and literal keys at 1: counter 0 for the CEO's presentation gives
    // _ui_cinematic_ceo_presentation_1.
    const std::string number = std::to_string(counter + 1);
    if (type == CEOCinematicType::PresentacionEquipo)
        return core::LocaleManager::getLiteral("_ui_cinematic_team_presentation_" + number,
                                               {{"team_name", team}});
    std::string player;
    if (core::GameMode_Base* mode = core::GM::Get())
        if (core::GameMode_DataManager* data = mode->DataManager())
            player = engine::ui::escapeRichText(data->GetPlayerName());
    // Types other than PresentacionCEO share the player texts here; the team presentation has
    // already returned.
    const char* key = type == CEOCinematicType::PresentacionCEO
                          ? "_ui_cinematic_ceo_presentation_"
                          : "_ui_cinematic_player_presentation_";
    return core::LocaleManager::getLiteral(key + number,
                                           {{"team_name", team}, {"player_name", player}});
}

void Controller::showCaption() {
    if (cinematicText) cinematicText->setText(getCurrentText(currentTextCounter, cinematicType));
}

// A chain of single waits: each run advances one caption and starts the next. The counter goes 1,
// 2, 3, and at 3 the chain stops with the third text still showing.
engine::Routine Controller::waitAndChangeText(float seconds) {
    co_await engine::seconds(seconds);
    ++currentTextCounter;
    if (currentTextCounter <= 2) {
        showCaption();
        startRoutine(waitAndChangeText(timeBetweenTexts));
    }
}

void Controller::DeleteAllChildren(engine::Transform* transform) {
    if (!transform) return;
    while (transform->childCount() > 0) {
        engine::Transform* child = transform->child(0);
        // Detaching is what lowers childCount, so the loop ends whether or not destroy takes
        // effect at once.
        child->setParent(nullptr, true);
        engine::destroy(&child->gameObject());
    }
}

void Controller::update() {
    if (!canJumpPresentation) return;
    if (engine::Input::getMouseButton(0) || engine::Input::getMouseButton(1) ||
        engine::Input::getMouseButton(2))
        skip();
}

void Controller::PauseGameButton() {
    if (canJumpPresentation) skip();
}

void Controller::skip() {
    if (ended_) return;
    // Playback, captions and the delayed actor starts all run on this component; left running,
    // playback would reach its own end during the scene change.
    stopAllRoutines();
    cinematicaEnded();
}

void Controller::cinematicaEnded() {
    // A held button or a click then Start must not start the scene change twice.
    if (ended_) return;
    ended_ = true;
    // Only gamers that carry the house behaviour have their torso data cleaned; a member whose
    // object is already gone is passed over.
    for (const CinematicActor& member : game_actors) {
        if (member.type != ActorType::Gamer || !member.actor) continue;
        if (!member.actor->getComponentInChildren<house::SocialNPCController>(true)) continue;
        if (auto* looks = member.actor->getComponentInChildren<characters::Customizer>(true))
            looks->CleanActualTorsoData();
    }
    const bool clubMode = core::GMCEO::Get() != nullptr;
    // The season state is set before the scene change is requested, and only for the team
    // presentation inside club mode.
    if (clubMode && cinematicType == CEOCinematicType::PresentacionEquipo) {
        club::GameMode_CEO::setCurrentTimePeriod(club::GameMode_CEO::CEOGamePeriod::Period_League);
        club::GameMode_CEO::setPendingSpecialState(
            club::GameMode_CEO::CEOPendingSpecialState::LeagueStart);
    }
    switch (cinematicType) {
        case CEOCinematicType::PresentacionCEO_MANAGER_START:
            core::SceneLoader::LoadScene(core::SceneType::CEO_MANAGER_START);
            break;
        case CEOCinematicType::PresentacionCEO:
            core::SceneLoader::LoadScene(core::SceneType::CEO_CREATE_TEAM);
            break;
        default:
            core::SceneLoader::LoadCEOHouse();
            if (core::SoundManager* sound = core::SoundManager::Instance())
                sound->SetDefaultAmbient(core::AudioClipPtr());
            break;
    }
}

}  // namespace view
