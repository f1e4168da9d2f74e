// The hero draft on the fixture club's league match: the turn order and pacing of bans and
// picks, what the grid lets the club click, the rival's picks, the skip with and without a
// pending move, back, the hand-over's initiative, and the hovers.

#include "ban_heroes_fixture.h"
#include "club/flow/ceo_state_play_match.h"
#include "data/catalogs/gamer_data.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_pass.h"

namespace {

using Phase = ui::UICEOBanHeroes::MapPhase;
using match::CEOMatchHeroTacticHoverEvent;

// The event manager is given a plain function, which cannot capture a test's locals, so the events
// are kept in a static. They survive from one test to the next; a test clears the list before it
// counts.
std::vector<CEOMatchHeroTacticHoverEvent>& hovers() {
    static std::vector<CEOMatchHeroTacticHoverEvent> raised;
    return raised;
}
// Stores a copy, because the event passed in is a reference that may be gone by the time the test
// looks at it.
void noteHover(CEOMatchHeroTacticHoverEvent& e) {
    hovers().push_back(e);
}

int positionOf(const DB::CCeo_List_HeroesPtr& hero) {
    return DB::CCeo_List_HeroesDAO::getHeroPosition(*hero);
}

// Plays all six bans in real order, clicking for the club and running frames for the rival, and
// measures each wait in game seconds with a tolerance of about one frame.
TEST_F(BanHeroesTest, BansAlternateClubRivalRivalClubClubRivalThenPicksStartWithTheClub) {
    auto& screen = opened();
    // Five lanes of seven heroes: the two sides' own ten plus the 25 that opened() adds.
    ASSERT_EQ(screen.heroBoxes.size(), 35u);
    ASSERT_EQ(missions(), std::vector<DB::CEOMissions>{DB::CEOMissions::TASK_BAN_HEROES});
    const bool clubBans[] = {true, false, false, true, true, false};
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(screen.banTurn, turn);
        if (clubBans[turn]) {
            EXPECT_TRUE(clubTurn(screen));
            ASSERT_TRUE(click(firstClickable(screen)));
            // The ban takes effect within the click, and the grid locks at once, so a second click
            // during the 0.4 s before the next turn cannot ban again.
            EXPECT_EQ(clickableCount(screen), 0);
        } else {
            EXPECT_TRUE(rivalTurn(screen));
            EXPECT_EQ(clickableCount(screen), 0);
            // The rival waits two seconds, then bans.
            EXPECT_NEAR(until([&] { return screen.bannedHeroes.size() > size_t(turn); }), 2.0,
                        0.02);
        }
        EXPECT_EQ(screen.bannedHeroes.size(), static_cast<size_t>(turn + 1));
        // The next turn begins 0.4 s after the move.
        if (turn < 5) {
            // Turns count from 0, so after turn 5 there is no further ban turn to wait for; the
            // change of phase is timed below instead.
            EXPECT_NEAR(until([&] { return screen.banTurn > turn; }), 0.4, 0.02);
        }
    }
    // The phase ends 0.4 s after the sixth ban, and the first pick turn begins 0.4 s later.
    EXPECT_NEAR(until([&] { return screen.phase == Phase::Pick; }), 0.4, 0.02);
    EXPECT_EQ(missions().back(), DB::CEOMissions::TASK_PICK_HEROES);
    EXPECT_TRUE(active(screen.picksTitle));
    EXPECT_FALSE(active(screen.bansTitle));
    // -1 marks the gap in which the phase is already Pick but no side has its turn yet.
    EXPECT_EQ(screen.pickTurn, -1);
    EXPECT_NEAR(until([&] { return screen.pickTurn == 0; }), 0.4, 0.02);
    EXPECT_TRUE(clubTurn(screen));
    EXPECT_EQ(shown(screen.playerTurnText), "Vantaro Club picks");
    // Every ban greys its item with the ban mark; each side's panel holds three.
    for (const auto& item : screen.heroBoxes) {
        if (item->banned) {
            EXPECT_TRUE(active(item->blockGo));
        }
    }
    // The index counts the bans a panel has taken: turns 0, 3 and 4 for the club, turns 1, 2 and 5
    // for the rival.
    EXPECT_EQ(screen.playerBanPanel->currentIndex, 3);
    EXPECT_EQ(screen.rivalBanPanel->currentIndex, 3);
}

TEST_F(BanHeroesTest, OnAClubPickTurnFilledPositionsBannedAndPickedHeroesCannotBeClicked) {
    auto& screen = opened();
    screen.onClickSkipButton();  // the bans
    seconds(0.45);
    ASSERT_EQ(screen.pickTurn, 0);
    // A Jungler hero goes to the club's Jungler, whatever the order of the picks.
    ASSERT_TRUE(click(firstClickable(screen, 4)));
    ASSERT_EQ(screen.myHeroPicks.size(), 1u);
    // Gamer 14 is the club's starter at position 4. A pick is matched to a gamer by the hero's
    // position, so this first pick does not go to gamer 11.
    EXPECT_EQ(screen.myHeroPicks[0].idGamer, 14);
    EXPECT_EQ(DB::DAO::Gamer_Data_Ceo->getByid(14)->last_selected_hero,
              screen.myHeroPicks[0].hero->id);
    // The images are indexed from 0, so position 4 is image 3.
    EXPECT_TRUE(screen.playerGamerHeroImages[3]->gameObject().activeSelf());
    // The rival's two picks, then the club's turn 3.
    seconds(0.45 + 2.05 + 0.45 + 2.05 + 0.45);
    // The wait covers 0.45 s to reach each turn and 2.05 s for each rival pause, a little over the
    // real 0.4 and 2: 5.45 s in all. The order is club, rival, rival, club, so turn 3 is the
    // club's.
    ASSERT_EQ(screen.pickTurn, 3);
    ASSERT_TRUE(clubTurn(screen));
    ASSERT_EQ(screen.rivalHeroPicks.size(), 2u);
    for (const auto& item : screen.heroBoxes) {
        SCOPED_TRACE(item->hero->id);
        // A hero is closed to the club if either side banned it, if its position is already filled
        // on the club's side, or if the rival holds it. A position that only the rival has filled
        // stays open. Comparing with the exact opposite also catches an item that is locked
        // without reason.
        bool taken = item->banned || positionOf(item->hero) == 4;
        for (const auto& pick : screen.rivalHeroPicks)
            taken = taken || pick.hero->id == item->hero->id;
        EXPECT_EQ(clickable(item.get()), !taken);
    }
    // The rival's picks never offer the club's hero again, and each rival gets his position.
    for (const auto& pick : screen.rivalHeroPicks) {
        EXPECT_NE(pick.hero->id, screen.myHeroPicks[0].hero->id);
        EXPECT_EQ(positionOf(pick.hero),
                  DB::DAO::Gamer_Data_Ceo->getByid(pick.idGamer)->current_position);
    }
}

// Skips at three moments that each leave a timed step outstanding: during the rival's pause, just
// after a club ban, and just after a club pick. A step that survived the skip would show up as an
// extra move.
TEST_F(BanHeroesTest, SkipCompletesThePhaseWithoutRepeatingAMoveAlreadyMadeOrPending) {
    enum class When { RivalPause, AfterClubBan, AfterClubPick };
    for (When when : {When::RivalPause, When::AfterClubBan, When::AfterClubPick}) {
        SCOPED_TRACE(static_cast<int>(when));
        // Each pass gets a fresh screen on the same match, since opened() builds the world only
        // once.
        auto& screen = opened();
        if (when == When::RivalPause) {
            ASSERT_TRUE(click(firstClickable(screen)));
            // 0.45 s passes the delay into turn 1, and one more second stops halfway through the
            // two-second pause, with the rival's ban still pending.
            seconds(0.45 + 1.0);  // one second into the rival's pause
            ASSERT_TRUE(rivalTurn(screen));
        } else {
            ASSERT_TRUE(click(firstClickable(screen)));  // within its 0.4 s
        }
        if (when != When::AfterClubPick) {
            screen.onClickSkipButton();
            EXPECT_EQ(screen.bannedHeroes.size(), 6u);
            EXPECT_EQ(screen.playerBanPanel->currentIndex, 3);
            EXPECT_EQ(screen.rivalBanPanel->currentIndex, 3);
            EXPECT_EQ(screen.phase, Phase::Pick);
            // The skip button has to stay usable, as the next press completes the picks.
            EXPECT_TRUE(screen.automaticButton->interactable());
            // The cancelled move is not made later.
            seconds(2.5);
            // 2.5 s is longer than the rival's whole pause, so a ban left running would have
            // landed by now and made seven.
            EXPECT_EQ(screen.bannedHeroes.size(), 6u);
        } else {
            // This skip only finishes the bans; the click after it makes the club's first pick,
            // and the skip below has to count that pick and add four for the club, not five.
            screen.onClickSkipButton();
            seconds(0.45);
            ASSERT_TRUE(click(firstClickable(screen)));
        }
        screen.onClickSkipButton();
        // Completing the picks leaves the draft, so the lists checked below are the ones handed
        // over.
        EXPECT_TRUE(screen.left);
        EXPECT_EQ(screen.myHeroPicks.size(), 5u);
        EXPECT_EQ(screen.rivalHeroPicks.size(), 5u);
        // Handed over by position, each gamer with a hero of his own position.
        for (size_t i = 0; i < 5; ++i) {
            // Index 0 must hold position 1, index 1 position 2 and so on, whatever order the picks
            // were made in.
            EXPECT_EQ(screen.myGamers[i]->current_position, static_cast<int>(i + 1));
            EXPECT_EQ(screen.rivalGamers[i]->current_position, static_cast<int>(i + 1));
        }
        for (const auto* picks : {&screen.myHeroPicks, &screen.rivalHeroPicks})
            for (const auto& pick : *picks)
                EXPECT_EQ(positionOf(pick.hero),
                          DB::DAO::Gamer_Data_Ceo->getByid(pick.idGamer)->current_position);
        // Puts the finished screen away, as the next pass opens another one on the same canvas.
        screen.gameObject().setActive(false);
    }
}

TEST_F(BanHeroesTest, BackWorksOnlyBeforeTheClubsFirstBan) {
    auto& screen = opened();
    EXPECT_TRUE(screen.backButton->interactable());
    ASSERT_TRUE(click(firstClickable(screen)));
    EXPECT_FALSE(screen.backButton->interactable());

    // A second screen, because the first has already lost its back button to a ban. Here the skip
    // alone must disable it, without any click on the grid.
    auto& skipped = opened();
    skipped.onClickSkipButton();
    EXPECT_FALSE(skipped.backButton->interactable());
}

// 37.9 counts as 37, and 37 + 2 gives 39; rounding to the nearest would give 40.
TEST_F(BanHeroesTest, TheClubsInitiativeIsTruncatedAndTheBonusPointsAdded) {
    auto& screen = opened();
    core::CurrentGameType::set(core::GameType::CEO_MODE);
    club->teamId = 1;
    club->clubIniciative = 37.9f;
    club::CEOState_PlayMatch::bonusPoints.Iniciative = 2;
    EXPECT_EQ(screen.clubInitiative(), 39);
    // The bonus points are static: resetting them gives the case without a bonus and keeps the 2
    // from reaching later tests.
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints();
    EXPECT_EQ(screen.clubInitiative(), 37);
}

TEST_F(BanHeroesTest, TheClubsNameInTheTurnTextIsPlainText) {
    auto& screen = opened("<b>Bold</b>");
    // The tags must appear as typed. If the text were read as markup, the shown name would lose
    // them and come out as a bold word.
    EXPECT_EQ(shown(screen.playerTurnText), "<b>Bold</b> bans");
}

TEST_F(BanHeroesTest, ABannedHeroRaisesNoHoverAndItsExitLeavesThePreviewsShown) {
    auto& screen = opened();
    auto& events = hovers();
    events.clear();
    // Listening starts only after the screen is open, so nothing raised while it was being built
    // is counted.
    core::GameMode_EventManager::AddListener<CEOMatchHeroTacticHoverEvent>(&noteHover);
    engine::ui::PointerEventData pointer;

    auto* open = firstClickable(screen);
    open->onPointerEnter(pointer);
    EXPECT_EQ(screen.previewState, "Show");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].hoverIn && events[0].heroEnabled && !events[0].fromMap);
    open->onPointerExit(pointer);
    // The previews do not have to hide in the same frame as the exit; the state is read after 0.7
    // s.
    seconds(0.7);
    EXPECT_EQ(screen.previewState, "Hide");

    // The click bans the hero under test, so the same item is now entered and left in its disabled
    // state.
    ASSERT_TRUE(click(open));
    events.clear();
    open->onPointerEnter(pointer);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(screen.previewState, "Hide");
    open->onPointerExit(pointer);
    // The exit is still raised for a banned hero, unlike the enter, but with heroEnabled false so
    // that listeners can tell it from the exit of an open one.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].hoverIn);
    EXPECT_FALSE(events[0].heroEnabled);
    // The listener is registered with a static manager and would go on recording the hovers of
    // later tests.
    core::GameMode_EventManager::RemoveListener<CEOMatchHeroTacticHoverEvent>(&noteHover);
}

TEST_F(BanHeroesTest, AMapHeroHoverLightsItsGridItemAndLaneButNotThePreviews) {
    auto& screen = opened();
    auto* item = screen.heroBoxes[5].get();
    // Positions run from 1 and the lane images from 0, so a hero of position 2 lights image 1.
    int lane = positionOf(item->hero) - 1;
    // The arguments after the hero are hover in, from the map, and hero enabled. The map flag is
    // what keeps the previews hidden here, while a hover from the grid shows them.
    CEOMatchHeroTacticHoverEvent in(item->hero, true, true, true);
    core::GameMode_EventManager::TriggerEvent(in);
    EXPECT_TRUE(active(item->mapHoverGO));
    EXPECT_TRUE(active(screen.laneHoverImages[lane]));
    EXPECT_EQ(screen.previewState, "Hide");
    for (const auto& other : screen.heroBoxes) {
        if (other.get() != item) {
            EXPECT_FALSE(active(other->mapHoverGO));
        }
    }
    CEOMatchHeroTacticHoverEvent out(item->hero, false, true, true);
    core::GameMode_EventManager::TriggerEvent(out);
    EXPECT_FALSE(active(item->mapHoverGO));
    EXPECT_FALSE(active(screen.laneHoverImages[lane]));
}

// The club's bans are aimed at the rival and its picks at itself, so the highlighted border moves
// from the rival's preview to the club's with the phase.
TEST_F(BanHeroesTest, PreviewsHighlightTheSideActedOnAndHideAnUnscoutedRivalInThePicks) {
    auto& screen = opened();
    auto& mine = *screen.myHeroPreviewBox;
    auto& rival = *screen.rivalHeroPreviewBox;
    EXPECT_FALSE(rival.canSeeHero);
    EXPECT_EQ(rival.borderImage->color, rival.hoverBorder);
    EXPECT_EQ(mine.borderImage->color, mine.normalBorder);
    // An unscouted rival is not covered during the bans, although canSeeHero is already false; the
    // cover appears only once the picks begin.
    EXPECT_FALSE(active(rival.hiddenGO));
    screen.onClickSkipButton();
    EXPECT_EQ(mine.borderImage->color, mine.hoverBorder);
    EXPECT_EQ(rival.borderImage->color, rival.normalBorder);
    EXPECT_TRUE(active(rival.hiddenGO));
    EXPECT_FALSE(active(mine.hiddenGO));
}

// How far the grid items' portraits lie from where they lay in the bans, at most, in pixels
// of a 1280x720 canvas.
float largestMove(const ui::UICEOBanHeroes& screen, std::vector<engine::render::Rect>& first) {
    std::vector<engine::render::Rect> places;
    const auto& canvas = engine::ui::layoutCanvases(1280, 720);
    // Walks the grid in item order, so the same index means the same hero in each measurement.
    for (const auto& item : screen.heroBoxes)
        for (const auto& placed : canvas)
            if (&placed.graphic->gameObject() == &item->heroImage->gameObject())
                places.push_back(placed.rect);
    // The first call with an empty list stores the baseline and therefore returns 0; later calls
    // compare against it.
    if (first.empty()) first = places;
    // A portrait that is no longer laid out, or is laid out twice, would shift the indices. The
    // huge value fails the comparison with 0 instead of measuring one hero against another.
    if (places.size() != first.size()) return 1e9f;
    float largest = 0;
    for (size_t i = 0; i < places.size(); ++i)
        largest = std::max({largest, std::abs(places[i].x - first[i].x),
                            std::abs(places[i].y - first[i].y),
                            std::abs(places[i].height - first[i].height)});
    return largest;
}

// A grid that moved between the phases or under a hover would take a press meant for one
// hero on another, or on nothing.
TEST_F(BanHeroesTest, TheGridStaysWhereItIsThroughThePhasesAndThePreviews) {
    auto& screen = opened();
    std::vector<engine::render::Rect> bans;
    ASSERT_EQ(largestMove(screen, bans), 0);
    // One portrait for each grid item, so the later comparisons cover the whole grid.
    ASSERT_EQ(bans.size(), screen.heroBoxes.size());
    engine::ui::PointerEventData pointer;
    auto* open = firstClickable(screen);
    ASSERT_NE(open, nullptr);
    open->onPointerEnter(pointer);
    seconds(0.7);
    EXPECT_EQ(largestMove(screen, bans), 0) << "a preview shown in the bans";
    open->onPointerExit(pointer);
    screen.onClickSkipButton();
    seconds(0.45);
    ASSERT_EQ(screen.phase, Phase::Pick);
    EXPECT_EQ(largestMove(screen, bans), 0) << "the picks";
    // Looked up again because the skip has filled in the bans, and the earlier item may now be one
    // of them.
    open = firstClickable(screen);
    ASSERT_NE(open, nullptr);
    open->onPointerEnter(pointer);
    seconds(0.7);
    EXPECT_EQ(largestMove(screen, bans), 0) << "a preview shown in the picks";
}

}  // namespace

namespace {

// The pointer's target at the middle of a grid item's portrait, as the canvas lays it out.
engine::GameObject* hitAtPortraitOf(const ui::UICEOBanHeroesHero& item) {
    // The layout is worked out afresh on each call, so the point follows the current phase. A
    // portrait at x 100 with width 40 is hit at x 120.
    for (const auto& placed : engine::ui::layoutCanvases(1280, 720))
        if (&placed.graphic->gameObject() == &item.heroImage->gameObject())
            return engine::ui::raycastAt(
                {placed.rect.x + placed.rect.width / 2, placed.rect.y + placed.rect.height / 2});
    // Null when the portrait is not laid out at all; the caller treats it like a press that meets
    // nothing.
    return nullptr;
}

TEST_F(BanHeroesTest, APressOnAGridItemsPictureReachesItsButtonInBothPhases) {
    for (Phase phase : {Phase::Ban, Phase::Pick}) {
        SCOPED_TRACE(static_cast<int>(phase));
        auto& screen = opened();
        if (phase == Phase::Pick) {
            screen.onClickSkipButton();
            seconds(0.45);
        }
        ASSERT_EQ(screen.phase, phase);
        ASSERT_TRUE(clubTurn(screen));
        int open = 0;
        for (const auto& item : screen.heroBoxes) {
            // Locked items are passed over, as only a button that takes a click has to be
            // reachable.
            if (!clickable(item.get())) continue;
            ++open;
            engine::GameObject* hit = hitAtPortraitOf(*item);
            // The ray meets the topmost graphic, often a picture inside the button, so the search
            // goes up through its parents. Anything laid over the item leads to another button or
            // to none.
            auto* pressed = hit ? hit->getComponentInParent<engine::ui::Button>() : nullptr;
            EXPECT_EQ(pressed, item->thisButton.get())
                << "covered by " << (hit ? hit->name() : "nothing");
        }
        // Without this, a grid with every item locked would skip the whole loop and pass.
        EXPECT_GT(open, 0);
        // The next pass casts its rays on the same canvas, where this screen must not take the
        // hits.
        screen.gameObject().setActive(false);
    }
}

}  // namespace
