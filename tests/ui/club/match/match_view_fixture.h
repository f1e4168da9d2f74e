#pragma once

// A fixture club's round of the match engine (the club, team 1, against team 2), with a canvas
// for the live match view's widgets, a texts table whose texts show their labels, and named
// heroes and gamers.

#include <memory>
#include <string>

#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "data/characters/character_bio.h"
#include "data/club/team_data.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "match/match_fixture.h"
#include "ui/club/match/match_view_time.h"
#include "ui/club/match/simulator/match_view_layouts.h"

class MatchViewTest : public MatchTest {
  protected:
    static constexpr const char* kHeroNames[] = {"Aren", "Bryn", "Cade", "Dax", "Eira"};
    static constexpr const char* kRivalHeroNames[] = {"Fenn", "Gale", "Hox", "Ivo", "Juno"};

    void SetUp() override {
        MatchTest::SetUp();
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        engine::ui::Screen::setSize(1920, 1080);
        canvas = engine::GameObject::create("Match Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        auto* scaler = canvas->addComponent<engine::ui::CanvasScaler>();
        scaler->referenceResolution = {1920, 1080};
        scaler->matchWidthOrHeight = 1;
        engine::ui::rectTransformOf(*canvas).stretch();
        // Each key shows as "key:" and its labels, so that a test reads which text and values.
        core::LocaleManager::locale.emplace();
        core::LocaleManager::isInitialized = true;
        text("_ui_match_log_iniciative_result", "_ui_match_log_iniciative_result:[equipo]");
        text("_ui_match_log_lane_attack", "_ui_match_log_lane_attack:[linea]");
        for (const char* key :
             {"_ui_match_log_heroe_attack_kill", "_ui_match_log_heroe_attack_kill_bot",
              "_ui_match_log_heroe_attack_miss", "_ui_match_log_heroe_attack_miss_bot",
              "_ui_match_log_dragon_attack", "_ui_match_log_Tower_attack"})
            text(key, std::string(key) + ":[heroe]");
        text("_ui_ceo_match_team_has_dragon_buff", "Dragon +[bono]%");
        text("_ui_common_lane_mid_short", "Mid");
        text("_ui_match_tactic_agres_attack", "Aggressive");
        text("_ui_match_tactic_agres_defensive", "Defensive");
        text("_ui_match_tactic_agres_balanced", "Balanced");
        engine::GameObject::create("Sound")->addComponent<core::SoundManager>();
    }

    void TearDown() override {
        engine::Time::setTimeScale(1);
        MatchTest::TearDown();
    }

    static void text(const std::string& key, const std::string& value) {
        (*core::LocaleManager::locale)[key] = value;
    }

    // The sides' gamers get nicks and their heroes names; the club's row is named `clubName`.
    void nameSides(const std::string& clubName = "Vantaro Club") {
        for (const match::MatchSide* s : {&clubSide, &rivalSide})
            for (size_t i = 0; i < s->gamers.size(); ++i) {
                const auto& gamer = s->gamers[i];
                auto bio = std::make_shared<DB::CCharacter_Bio>();
                bio->id = gamer->id.get();
                bio->Nick = DB::DbString((s == &clubSide ? "Blue" : "Red") + std::to_string(i + 1));
                DB::DAO::Character_Bio->save(bio, false);
                const auto& hero = s->picks[i].hero;
                std::string name = s == &clubSide ? kHeroNames[i] : kRivalHeroNames[i];
                hero->loca_name = DB::DbString("_hero_" + name);
                text("_hero_" + name, name);
            }
        auto club = std::make_shared<DB::CCeo_Team_Data>();
        club->id = 1;
        club->name = DB::DbString(clubName);
        DB::DAO::Ceo_Team_Data->save(club, false);
    }

    // A round of the club with `clubTactic` against the rival with `rivalTactic`.
    match::MatchRoundResultPtr tacticRound(DB::CCeo_Tactics_QorPtr clubTactic,
                                           DB::CCeo_Tactics_QorPtr rivalTactic) {
        clubSide = side(1);
        rivalSide = side(2);
        clubSide.tactic = std::move(clubTactic);
        rivalSide.tactic = std::move(rivalTactic);
        nameSides();
        return simulator->setUpRound(clubSide, rivalSide, nullptr);
    }

    // The panel of a side set up for the round as the view's round set-up does.
    ui::UICEOMatchSimulatorExtendedSetTeam& panelFor(const match::MatchRoundResultPtr& r,
                                                     bool club) {
        auto& panel = layout::buildMatchTeamPanel(*canvas, club);
        if (club)
            panel.Init(r->myStats, r->rivalStats, 0, r->myTowersMaxHP, r->myNexusMaxHP);
        else
            panel.Init(r->rivalStats, r->myStats, 1, r->rivalTowersMaxHP, r->rivalNexusMaxHP);
        return panel;
    }

    static std::string shown(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->shownText() : std::string("<none>");
    }
    static bool active(const engine::Component* widget) {
        return widget && widget->gameObject().activeSelf();
    }
    static bool active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static void frames(int count) { engine::Runtime::get().runFrames(count); }

    engine::GameObject* canvas = nullptr;
};
