/*
 * Fills the day summary from a small set of tables and checks which boxes land under yesterday and
 * tomorrow, what they say and which events the screen sends to its manager. start does the whole
 * job in a fixed order: tables, club, unlocked leagues, recording manager, screen, data. A test
 * that calls it a second time goes through freshCase first, so that rows from the earlier day do
 * not remain.
 */
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../../support/ui_input.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/hero_mastery.h"
#include "data/hub/dao.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/club/dayflow/dayflow_layouts.h"
#include "ui/club/dayflow/ui_ceo_day_summary.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

class RecordingManager : public club::PlayerControllerCEO {
  public:
    // Events are only recorded; the base class does not get to act on them.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    // Compares the exact type, so an event of a class derived from E is not counted as E.
    template <class E>
    int count() const {
        int n = 0;
        for (const auto& e : events)
            if (typeid(*e) == typeid(E)) ++n;
        return n;
    }
    std::vector<core::BaseEventPtr> events;
};

// Times are counted in days, so an offset of -0.5 means 5.0 and one of 0.5 means 6.0.
constexpr float kNow = 5.5f;

// A club of five starters against the Rivals in one league; the day is day 5 at noon. A match
// and a sponsor event may be given as game times relative to now.
class DaySummaryTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        startClockAt(kNow);
    }
    // An empty optional means that there is no such row at all. The sign of an offset decides
    // whether the row is written as already over.
    struct Day {
        std::optional<float> match;  // played 2 - 1 when in the past
        std::optional<float> event;
        bool leagues = true;
    };
    void start(const Day& day) {
        std::vector<std::vector<std::string>> matches, events;
        if (day.match) {
            // Winner and score have to agree with the date: -0.5 gives date 5.0, winner 7 and 2 -
            // 1, while 0.5 gives date 6.0, no winner and 0 - 0. An offset of exactly 0 counts as
            // not yet played.
            bool played = *day.match < 0;
            matches.push_back({"1", "1", "7", "8", played ? "7" : "0", "1",
                               std::to_string(kNow + *day.match), played ? "2" : "0",
                               played ? "1" : "0", "12"});
        }
        // The last column marks the event as processed when it lies in the past. The relation
        // change of -4 and the 30 followers are the same either way.
        if (day.event)
            events.push_back({"1", "1", "1", std::to_string(kNow + *day.event), "-4", "30", "1",
                              *day.event < 0 ? "1" : "0"});
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
                 tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                              {{"1", "ProLeague2ndDivision", "0", "Global", "1"}}) +
                     tableSection("kyn_league_team", {"id", "idLeague", "idTeam"},
                                  {{"1", "1", "7"}, {"2", "1", "8"}}) +
                     tableSection("kyn_league_match_data",
                                  {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round",
                                   "date", "scoreTeam1", "scoreTeam2", "team_followers_change"},
                                  matches) +
                     tableSection("Ceo_List_Fame_Levels", {"id", "Followers_Min", "Followers_Max"},
                                  {{"desconocido", "0", "999"}}) +
                     tableSection("Ceo_Sponsor_Event",
                                  {"id", "id_sponsor", "id_event", "time", "team_relation_change",
                                   "followers", "calendar_created", "processed"},
                                  events));
        startClub();
        // This row is what unlocks the leagues. It is loaded before the screen is built, so the
        // summary already finds it when filled.
        if (day.leagues)
            load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "LEAGUES"}}));
        controller = mode->gameObject().addComponent<RecordingManager>();
        // The recorder takes over as the manager before the screen exists, so nothing the screen
        // sends is missed.
        mode->setPlayer(controller);
        summary = cards::build<ui::UICEODaySummary>(layout::daySummaryLayout());
        ASSERT_NE(summary, nullptr);
        // Building only creates the widgets; the boxes and texts come from this call.
        summary->FillData();
    }
    // Returns the direct children only, in their order, so one entry stands for one placed box.
    static std::vector<engine::GameObject*> boxes(engine::ui::RectTransform& container) {
        std::vector<engine::GameObject*> placed;
        for (engine::Transform* child : container.transform().children())
            placed.push_back(&child->gameObject());
        return placed;
    }
    RecordingManager* controller = nullptr;
    ui::UICEODaySummary* summary = nullptr;
};

TEST_F(DaySummaryTest, LockedLeaguesShowOnlyTheMembers) {
    // A match from yesterday is supplied on purpose: the empty container below is then due to the
    // lock and not to a lack of matches.
    start({.match = -0.5f, .leagues = false});
    // The loop below indexes the list, so the size has to be certain first.
    ASSERT_EQ(summary->playerBoxes.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(summary->playerBoxes[k]->gamerDataCEO);
        EXPECT_EQ(summary->playerBoxes[k]->gamerDataCEO->id, k + 1);
        EXPECT_FALSE(summary->playerBoxes[k]->skill_currentPoints->text().empty());
    }
    EXPECT_FALSE(summary->yesterdayRoot->activeSelf());
    EXPECT_FALSE(summary->tomorrowRoot->activeSelf());
    EXPECT_TRUE(boxes(*summary->yesterdayContainer).empty());
    // Gamers who have played no hero yet get no mastery row for hero 0.
    for (const auto& row : *DB::DAO::Ceo_Gamer_Domain->fill())
        EXPECT_NE(row->id_domain, 0) << "gamer " << row->id_gamer;
}

TEST_F(DaySummaryTest, EachDayShowsOneBoxAndAMatchGoesBeforeAnEvent) {
    struct Case {
        const char* name;
        Day day;
        bool yesterdayMatch, yesterdayEvent, tomorrowMatch, tomorrowEvent;
    };
    // The first row has both kinds in reach, and the event at -0.3 is nearer to now than the match
    // at -0.5, so the match wins by its kind and not by its time. A match at -1.0 falls on 4.5 and
    // is already too old for yesterday; one at 2.0 falls on 7.5 and is too far off for tomorrow.
    const Case cases[] = {
        {"a match and an event yesterday", {-0.5f, -0.3f}, true, false, false, false},
        {"an event yesterday", {std::nullopt, -0.3f}, false, true, false, false},
        {"a match exactly a day ago", {-1.0f, std::nullopt}, false, false, false, false},
        {"a match tomorrow", {0.5f, std::nullopt}, false, false, true, false},
        {"an event tomorrow", {std::nullopt, 0.5f}, false, false, false, true},
        {"a match two days ahead", {2.0f, std::nullopt}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        start(c.day);
        // A failed ASSERT in here leaves only the lambda, so the other day is still checked.
        auto check = [](engine::ui::RectTransform& container, engine::GameObject& empty, bool match,
                        bool event) {
            std::vector<engine::GameObject*> placed = boxes(container);
            // The condition is the whole of match or event: one box for either, none without both.
            ASSERT_EQ(placed.size(), match || event ? 1u : 0u);
            // The text for an empty day and a box exclude each other: exactly one of them is
            // there.
            EXPECT_EQ(empty.activeSelf(), !match && !event);
            if (match) {
                EXPECT_NE(placed[0]->getComponent<ui::UICEODaySummaryMatchBox>(), nullptr);
            }
            if (event) {
                EXPECT_NE(placed[0]->getComponent<ui::UICEODaySummaryEventBox>(), nullptr);
            }
        };
        check(*summary->yesterdayContainer, *summary->yesterday_emptyText, c.yesterdayMatch,
              c.yesterdayEvent);
        check(*summary->tomorrowContainer, *summary->tomorrow_emptyText, c.tomorrowMatch,
              c.tomorrowEvent);
    }
}

TEST_F(DaySummaryTest, ThePlayedMatchShowsItsScoreAndFollowersAndTheEventItsRelation) {
    start({-0.5f, std::nullopt});
    auto* match =
        boxes(*summary->yesterdayContainer)[0]->getComponent<ui::UICEODaySummaryMatchBox>();
    // These values come straight from the row written by start: the club is the first team, so it
    // stands on the left with its 2 goals, and the 12 followers get a plus sign.
    EXPECT_EQ(match->resultText->text(), "2 - 1");
    EXPECT_EQ(match->famePointsText->text(), "+12");
    EXPECT_EQ(match->leftTeamNameText->text(), "Club");
    EXPECT_EQ(match->rightTeamNameText->text(), "Rivals");
    EXPECT_TRUE(match->fameBox->activeSelf());
    // The fame level by its name, never by its table id.
    EXPECT_EQ(match->fameStatusText->text(),
              core::LocaleManager::getLiteral("_ui_fame_level_name_desconocido"));
    // Guards against a fame level shown by the raw id of the Ceo_List_Fame_Levels row.
    EXPECT_NE(match->fameStatusText->text(), "desconocido");

    // The earlier screen belongs to the finished case, so match is not used after this.
    freshCase();
    start({std::nullopt, -0.3f});
    auto* event =
        boxes(*summary->yesterdayContainer)[0]->getComponent<ui::UICEODaySummaryEventBox>();
    // A refused event keeps its minus sign; the sponsor is not the club's: relation 0.
    EXPECT_EQ(event->pointsRelationText->text(), "-4");
    EXPECT_FLOAT_EQ(event->relationSponsorSlider->value(), 0);
    // The follower gain is shown with its own sign, independent of the negative relation beside
    // it.
    EXPECT_EQ(event->famePointsText->text(), "+30");
}

TEST_F(DaySummaryTest, TheScheduleButtonAsksForTheScheduleAndClosingForTheCompetitionAlert) {
    start({});
    // By keyboard: Return on the focused button.
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    cards::useKeyboard();
    // If the button could not be reached, Return would act on whatever else has the focus.
    ASSERT_TRUE(cards::tabTo("Schedule"));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(controller->count<club::CEODaySummaryShowSchedule>(), 1);
    EXPECT_EQ(controller->count<club::CEOAlertStartCompetitionEvent>(), 0);
    // By pad: A on the focused button.
    ui_input::pressPad(engine::PadButton::A);
    // The count runs on from the keyboard press: one by Return and one by the pad make 2. It also
    // shows that the button kept its focus.
    EXPECT_EQ(controller->count<club::CEODaySummaryShowSchedule>(), 2);
    summary->CloseScreen();
    EXPECT_EQ(controller->count<club::CEOAlertStartCompetitionEvent>(), 1);
    // The alert event answers the close: a close event too would end the night first.
    EXPECT_EQ(controller->count<core::ClickedCloseEvent>(), 0);
}

}  // namespace
