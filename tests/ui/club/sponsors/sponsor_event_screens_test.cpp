/*
 * Checks a sponsor event from the question to its outcome, then the challenge panel. One contract
 * state and one event row are shared through SetUp: the prompt changes the state's counters and
 * raises the answer, and the result screen previews energy and relation before anything is
 * applied. The prompt is built straight from its layout, while the result screen is opened through
 * the GUI manager and then given its data. The challenge panel is reached by requests to the
 * screen service, one showing it and another completing it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../framework/widgets/card_controls.h"
#include "core/screens/screen_service.h"
#include "core/screens/sponsor_requests.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/sponsor_events.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "sponsor_screens_fixture.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/sponsors/sponsor_layouts.h"
#include "ui/club/sponsors/ui_ceo_mission.h"
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"

namespace {

using ui::UICEOSponsorEventResult;
using ui::UICEOSponsorEventStart;
using Assistance = UICEOSponsorEventResult::SponsorEventAsistanceType;

// The state and the event are kept as shared pointers to the rows, so a test can change a field
// and the next screen it fills works with the new value.
class SponsorEventScreensTest : public SponsorScreensTest {
  protected:
    void SetUp() override {
        SponsorScreensTest::SetUp();
        if (HasFatalFailure()) return;
        load(tableSection("Ceo_GameBalance", {"id", "value"}, {{"gb_sponsor_event_go", "10"}}));
        auto definition = std::make_shared<DB::CCeo_List_Sponsors_Events>();
        definition->id = 1;
        definition->locale = DB::DbString("_sponsor_event_signing");
        definition->duration = 3;
        // The cost is stored as a negative change of energy; the prompt shows it without the sign,
        // as 30.
        definition->energy = -30;
        definition->hype = 8;
        DB::DAO::Ceo_List_Sponsors_Events->save(definition, false);
        state = contract(1, true);
        event = std::make_shared<DB::CCeo_Sponsor_Event>();
        event->id_sponsor = 1;
        event->id_event = 1;
        event->followers = 400;
        DB::DAO::Ceo_Sponsor_Event->save(event, true);
    }

    // Builds a new panel at each call, so a button that has already answered does not affect the
    // next case.
    UICEOSponsorEventStart* prompt() {
        return cards::build<UICEOSponsorEventStart>(layout::sponsorEventStartLayout());
    }
    // The order matters: the screen is shown, SetData hands it the event and the answer, and
    // FillData then writes the texts and bars from them. Null is returned before that if the
    // screen did not load.
    UICEOSponsorEventResult* result(Assistance assistance) {
        auto* screen = show<UICEOSponsorEventResult>(ui::GUIType::CEO_SPONSOR_EVENT_RESULT);
        if (!screen) return nullptr;
        screen->SetData(event, assistance);
        screen->FillData();
        return screen;
    }
    static std::string text(const engine::Ref<engine::ui::Text>& label) { return label->text(); }

    DB::CCeo_Sponsor_StatePtr state;
    DB::CCeo_Sponsor_EventPtr event;
};

// Showing the prompt counts the event as created whatever the answer is; accepting it also raises
// the assisted counts of the week and of the contract. Repeating SetData or a press must not count
// again.
TEST_F(SponsorEventScreensTest, PromptCountsTheEventOnceAndEachAnswerOnce) {
    struct Case {
        bool accept;
        int assistedWeek, assisted;
    };
    for (const Case& c : {Case{false, 0, 0}, Case{true, 1, 1}}) {
        SCOPED_TRACE(c.accept);
        // The state is shared by both passes, so its counters go back to zero; otherwise the
        // second pass would start from the first one's created event.
        state->this_week_events_created = state->this_week_events_assisted = 0;
        state->events_assisted = 0;
        player->events.clear();
        UICEOSponsorEventStart* panel = prompt();
        panel->SetData(event, state, false);
        panel->SetData(event, state, false);  // the HUD shown again
        EXPECT_EQ(state->this_week_events_created, 1);
        EXPECT_EQ(text(panel->eventEnergyCostText), "30");
        auto& button = c.accept ? panel->okButton : panel->noButton;
        button->press();
        button->press();
        EXPECT_EQ(state->this_week_events_assisted, c.assistedWeek);
        EXPECT_EQ(state->events_assisted, c.assisted);
        // Fatal on purpose: the next line takes the first recorded event and needs one to be
        // there.
        ASSERT_EQ(raised<club::CEOQuestionGoToSponorEvent>(), 1);
        auto* answer = dynamic_cast<club::CEOQuestionGoToSponorEvent*>(player->events[0].get());
        EXPECT_EQ(answer->answer, c.accept);
        EXPECT_EQ(answer->eventState, event);
    }
}

// For an event still to come there is nothing to accept yet, so the go button gives way to the
// close button.
TEST_F(SponsorEventScreensTest, AFutureEventHidesGoAndAMissingDefinitionIsLogged) {
    UICEOSponsorEventStart* panel = prompt();
    panel->SetData(event, state, true);
    EXPECT_FALSE(panel->okButton->gameObject().activeSelf());
    EXPECT_TRUE(panel->closeButton->gameObject().activeSelf());
    // No definition has this id, so the lookup fails. A fresh panel is used, because the first one
    // has already been given the event.
    event->id_event = 99;
    engine::LogCapture log;
    prompt()->SetData(event, state, false);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NO SPONSOR EVENTT"));
}

// The relation moves by up to 10 and stops at the ends of its range. At 50 a cancelled event shows
// -10 and 40; at 4 there are just 4 points to lose, so it shows -4 and 0. At 95 the gain shown is
// the 5 points left up to 100.
TEST_F(SponsorEventScreensTest, ResultPreviewsTheRelationByTheAnswer) {
    struct Case {
        float relation;
        Assistance assistance;
        const char* change;
        const char* relationText;
        const char* colour;
        bool good, bad;
    };
    const Case cases[] = {{95, Assistance::ASSISTED, "+5", "105", "positive_result", true, false},
                          {4, Assistance::CANCELED, "-4", "0", "negative_result", false, true},
                          {50, Assistance::CANCELED, "-10", "40", "negative_result", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        // Set before the screen is filled, as the texts are worked out at that moment.
        state->team_relation = c.relation;
        UICEOSponsorEventResult* screen = result(c.assistance);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(text(screen->eventRelationshipTextIncrease), c.change);
        EXPECT_EQ(text(screen->eventRelationshipText), c.relationText);
        EXPECT_EQ(screen->eventRelationshipTextIncrease->color, color(c.colour));
        // The relation bar's increase shows in the change's colour.
        ASSERT_TRUE(screen->eventRelationshipSliderIncrease->fillRect);
        auto* fill = screen->eventRelationshipSliderIncrease->fillRect->gameObject()
                         .getComponent<engine::ui::Image>();
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->color, color(c.colour));
        // The good and bad remarks belong to the ends of the range; the middle case shows neither.
        EXPECT_EQ(screen->currentRelationGoodTextGO->activeSelf(), c.good);
        EXPECT_EQ(screen->currentRelationBadTextGO->activeSelf(), c.bad);
        const bool assisted = c.assistance == Assistance::ASSISTED;
        EXPECT_EQ(screen->assistPanel->activeSelf(), assisted);
        EXPECT_EQ(screen->cancelAssistPanel->activeSelf(), !assisted);
        EXPECT_EQ(screen->timeSpentGO->activeSelf(), assisted);
        // Closed so that the next case opens and fills the screen from the start.
        gui->DisableGUI(ui::GUIType::CEO_SPONSOR_EVENT_RESULT);
    }
}

// A member's mood runs from 0 to 100: a bar of another range shows a half mood as full.
TEST_F(SponsorEventScreensTest, MemberMoodBarsRunFromZeroToAHundred) {
    UICEOSponsorEventResult* screen = result(Assistance::ASSISTED);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->memberBox.size(), 5u);
    // Front and back bars lie over each other for one mood, so they need the same range to be
    // comparable.
    for (const auto& row : screen->memberBox) {
        ASSERT_TRUE(row && row->moodSliderFront && row->moodSliderBack);
        EXPECT_FLOAT_EQ(row->moodSliderFront->maxValue(), 100);
        EXPECT_FLOAT_EQ(row->moodSliderBack->maxValue(), 100);
    }
}

// The event costs 30 and the team has 20: the loss shown is cut to 20, the remainder to 0, and the
// bar that marks the loss covers the 20 that go.
TEST_F(SponsorEventScreensTest, AnEventCostingMoreThanTheEnergyLeavesNone) {
    team->setTeamEnergy(20);
    UICEOSponsorEventResult* screen = result(Assistance::ASSISTED);
    EXPECT_EQ(text(screen->energyText), "0");
    EXPECT_EQ(text(screen->energyTextIncrease), "-20");
    EXPECT_FLOAT_EQ(screen->energySliderIncrease->value(), 20);
}

// The second press comes before any frame has run, so the screen itself has to ignore it.
TEST_F(SponsorEventScreensTest, OkClosesTheFlowOnce) {
    UICEOSponsorEventResult* screen = result(Assistance::ASSISTED);
    screen->okButton->press();
    screen->okButton->press();
    EXPECT_EQ(raised<core::ClickedCloseEvent>(), 1);
}

// --- Challenge panel ---

TEST_F(SponsorEventScreensTest, ChallengePanelShowsProgressAndCompletion) {
    // The panel's type is worked out from the challenge_type text, and the amount required becomes
    // the range of its bars.
    auto challenge = std::make_shared<DB::CCeo_List_Sponsor_Challenges>();
    challenge->id = 1;
    challenge->name = DB::DbString("_sponsor_challenge_kills_total");
    challenge->challenge_type = DB::DbString("kill_enemies_total");
    challenge->amount_required = 5;
    core::screens().open(core::SponsorChallengeRequest{challenge});
    ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_SPONSOR_CHALLENGE);
    // The loader may be null if the request opened nothing; the assertion below then stops the
    // test before the panel is used.
    auto* panel = dynamic_cast<ui::UICEOMission*>(loader ? loader->screen.get() : nullptr);

    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->type, ui::SponsorChallengeType::KILL_ENEMIES_TOTAL);
    EXPECT_EQ(text(panel->shortProgressText), "0/5");
    EXPECT_EQ(text(panel->longProgressText), "0/5");
    EXPECT_FLOAT_EQ(panel->shortProgressSlider->maxValue(), 5);

    // This request carries just the progress. It updates the panel that is already open, so the
    // pointer taken above is still the one to look at.
    core::screens().open(core::SponsorChallengeCompletedRequest{5.0f});
    EXPECT_EQ(text(panel->shortProgressText), "5/5");
    EXPECT_FLOAT_EQ(panel->longProgressSlider->value(), 5);
    EXPECT_TRUE(panel->shortAnim->isTriggerSet("Completed"));
    EXPECT_TRUE(panel->longAnim->isTriggerSet("Completed"));
}

}  // namespace
