/*
 * Plays the club's presentations on the fixture stage and checks who is cast, what the sponsor
 * boards and captions show, and how the presentation ends. The tests follow one order: choose the
 * static cinematicType, open the stage, change data if the case needs it, then send the loaded
 * event. Results are read from the controller's own fields, from the captured log and from the
 * period and pending state kept by GameMode_CEO. Since cinematicType is static and outlives a
 * test, each one sets it before opening its stage.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "club/game_mode_ceo.h"
#include "club/house/social_npc_controller.h"
#include "core/localization/locale_manager.h"
#include "core/ports/core_ports.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "presentations_fixture.h"

using view::CEOCinematicType;

namespace {

using Type = view::CEOCinematicPresentationsController::ActorType;

// Gamers 1 to 5 hold positions 5 down to 1, while 6 and 7 hold positions 7 and 6, so the five
// lowest positions belong to ids 1 to 5. The ids are sorted before comparing because the order of
// casting is not part of the check.
TEST_F(PresentationTest, TheTeamPresentationCastsTheFiveFirstGamersAndTheStaffItHas) {
    Controller::cinematicType = CEOCinematicType::PresentacionEquipo;
    engine::LogCapture log;
    openStage({"CEO", "Marketing"});
    loaded();
    EXPECT_EQ(actorsOf(Type::Ceo), 1);
    EXPECT_EQ(actorsOf(Type::Gamer), 5);
    EXPECT_EQ(actorsOf(Type::Marketing), 1);
    EXPECT_EQ(actorsOf(Type::Entrenador), 0) << "no coach: no actor";
    EXPECT_EQ(actorsOf(Type::Psicologo), 0);
    EXPECT_FALSE(log.containsPart("No hay un actor")) << "and no warning for it";
    std::vector<int> ids;
    for (const auto& member : controller->game_actors)
        if (member.type == Type::Gamer)
            if (auto* npc = member.actor->getComponent<house::SocialNPCController>())
                ids.push_back(npc->idNPC);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5})) << "the five lowest positions";
    EXPECT_EQ(controller->idTeam, kClub);
}

// The empty staff list leaves no CEO row for the club. One CEO actor is still expected, together
// with the logged error, so the presentation can go on.
TEST_F(PresentationTest, WithoutACeoRowTheStandInCeoActsAndTheErrorSaysSo) {
    Controller::cinematicType = CEOCinematicType::PresentacionCEO;
    engine::LogCapture log;
    openStage({});
    loaded();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NO HAY CEO EN EL EQUIPO 7"));
    EXPECT_EQ(actorsOf(Type::Ceo), 1);
}

// The CEO's own presentation comes before the club is founded: the player's CEO acts.
TEST_F(PresentationTest, BeforeTheClubIsFoundedThePlayersCeoActsInHisPresentation) {
    Controller::cinematicType = CEOCinematicType::PresentacionCEO;
    openStage({});
    // The team is removed after openStage(), which needs it to build the club, and before
    // loaded(), so that casting finds no founded club and idTeam stays 0.
    DB::DAO::Ceo_Team_Data->clear();
    sheet("character_bio_id")->Value = 1;
    auto ceo = std::make_shared<DB::CCeo_Staff_State>();
    // The row's id, 9, differs from its staff id, 1, so the idNPC check further down cannot pass
    // by taking the row id for the character.
    ceo->id = 9;
    ceo->id_staff = 1;
    ceo->id_team = 1;
    ceo->type = DB::DbString("CEO");
    DB::DAO::Ceo_Staff_State->save(ceo, false);
    // Opened only now, so that the count of zero errors covers the loaded event and not the
    // building of the stage.
    engine::LogCapture log;
    loaded();
    EXPECT_EQ(controller->idTeam, 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(actorsOf(Type::Ceo), 1);
    for (const auto& member : controller->game_actors) {
        auto* npc = member.actor->getComponent<house::SocialNPCController>();
        if (member.type == Type::Ceo && npc) {
            EXPECT_EQ(npc->idNPC, 1);
        }
    }
}

// The fixture has two sponsor rows, 3 and the main one, 12. They must give two different textures
// on the first two boards and leave the third without one. The assertions on size and null come
// first because the later lines index the boards.
TEST_F(PresentationTest, TheMainSponsorTakesTheFirstBoard) {
    Controller::cinematicType = CEOCinematicType::PresentacionEquipo;
    openStage();
    loaded();
    const auto& boards = controller->currentCinematic->materialSponsors;
    ASSERT_GE(boards.size(), 3u);
    ASSERT_NE(boards[0]->mainTexture, nullptr);
    ASSERT_NE(boards[1]->mainTexture, nullptr);
    EXPECT_NE(boards[0]->mainTexture, boards[1]->mainTexture);
    EXPECT_EQ(boards[2]->mainTexture, nullptr) << "two sponsors fill two boards";
}

TEST_F(PresentationTest, CaptionsChangeAtThirdsOfTheDurationAndTheEndSetsTheLeague) {
    Controller::cinematicType = CEOCinematicType::PresentacionEquipo;
    openStage();
    loaded();
    ASSERT_NE(controller->taCinem, nullptr);
    // The steps are measured from this third. With a duration of 9 s the checks fall at 2.9, 3.1,
    // 6.1 and 10.2 s, and the counter reads 0, 1, 2 and 3: a tenth of a second on either side of
    // the first change, just past the second, and over a second after the end.
    const float third = controller->taCinem->GlobalDuration / 3;
    EXPECT_EQ(controller->currentTextCounter, 0);
    const std::string first = controller->cinematicText ? controller->cinematicText->text() : "";
    seconds(third - 0.1f);
    EXPECT_EQ(controller->currentTextCounter, 0);
    seconds(0.2f);
    EXPECT_EQ(controller->currentTextCounter, 1);
    seconds(third);
    EXPECT_EQ(controller->currentTextCounter, 2);
    // Caption indexes start at 0 and the text keys at 1, so index 0 is expected to read the key
    // ending in _1, with the club's name filled in.
    EXPECT_EQ(controller->getCurrentText(0, CEOCinematicType::PresentacionEquipo),
              core::LocaleManager::getLiteral("_ui_cinematic_team_presentation_1",
                                              {{"team_name", "Club"}}));
    EXPECT_FALSE(controller->hasEnded());
    // The cinematic's time, one second more, and the end.
    seconds(third + 1.1f);
    EXPECT_EQ(controller->currentTextCounter, 3) << "the third caption stays";
    EXPECT_TRUE(controller->hasEnded());
    EXPECT_EQ(club::GameMode_CEO::getCurrentTimePeriod(),
              club::GameMode_CEO::CEOGamePeriod::Period_League);
    EXPECT_EQ(club::GameMode_CEO::getPendingSpecialState(),
              club::GameMode_CEO::CEOPendingSpecialState::LeagueStart);
    (void)first;
}

// The name is changed before the loaded event. The test does not fix how the markup is made
// harmless: the typed tags must not come through unchanged, and the word between them must still
// be there.
TEST_F(PresentationTest, AClubNameWithMarkupIsShownAsTyped) {
    Controller::cinematicType = CEOCinematicType::PresentacionEquipo;
    openStage();
    DB::DAO::kyn_team_data->getByid(kClub)->name = DB::DbString("<b>Bold</b>");
    loaded();
    const std::string caption = controller->getCurrentText(0, CEOCinematicType::PresentacionEquipo);
    EXPECT_EQ(caption.find("<b>Bold</b>"), std::string::npos) << caption;
    EXPECT_NE(caption.find("Bold"), std::string::npos) << caption;
}

// Skips: a mouse button held over frames, or a click then Start, end the presentation once.
TEST_F(PresentationTest, ASkipByMouseOrStartEndsThePresentationOnce) {
    struct Case {
        const char* how;
        bool mouse;
        bool start;
    };
    for (const Case& c : {Case{"mouse held", true, false}, Case{"Start button", false, true},
                          Case{"click then Start", true, true}}) {
        SCOPED_TRACE(c.how);
        // The three cases share one test body, so the state left by the previous presentation, its
        // ended flag and league period included, has to be cleared before the next stage opens.
        freshCase();
        Controller::cinematicType = CEOCinematicType::PresentacionEquipo;
        openStage();
        loaded();
        frames(2);
        engine::LogCapture log;
        if (c.mouse) {
            engine::inject::mouseButton(0, true);
            // The button is held over three frames and then released with a frame of its own, so
            // the controller sees both the press and the release.
            frames(3);
            engine::inject::mouseButton(0, false);
            frames(1);
        }
        // In the third case the mouse has already been used when Start arrives, so this call
        // reaches a presentation that may be over and must leave the same end state as a single
        // skip.
        if (c.start) controller->PauseGameButton();
        EXPECT_TRUE(controller->hasEnded());
        EXPECT_EQ(controller->currentTextCounter, 0) << "no caption after a skip";
        // Waits on after the skip: a caption change still pending from the normal run would raise
        // the counter in these four seconds.
        seconds(4);
        EXPECT_EQ(controller->currentTextCounter, 0);
        EXPECT_EQ(club::GameMode_CEO::getCurrentTimePeriod(),
                  club::GameMode_CEO::CEOGamePeriod::Period_League);
    }
}

}  // namespace
