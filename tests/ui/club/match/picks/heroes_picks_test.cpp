// The picks-only draft built from its layout on the fixture club's league match against team
// 2 (five heroes per lane besides each side's own, one banned per lane): the turn order and
// pacing, the hero panel's marks, the rival's picks by position, the skip from any moment, the
// wait for the next button, and the middle's heroes and both sides' turn texts.

#include "data/league/teams.h"
#include "heroes_picks_fixture.h"

namespace {

using Screen = ui::UICEOHeroesPicks;

TEST_F(HeroesPicksTest, TurnsRunClubRivalRivalClubClubAndWaitForNextAfterTheTenth) {
    // The name holds an unclosed bold tag, which would be missing from the shown text if the name
    // were read as markup.
    auto& screen = opened("<b>Club");
    // The draft starts before turn 0, in the pause that comes ahead of every turn.
    EXPECT_EQ(screen.pickTurn, -1);
    // Each of the five lanes has seven heroes, five added by the fixture and one of each side's
    // own, which makes 35; the five banned ones leave 30.
    EXPECT_EQ(screen.remainingHeroes.size(), 35u - 5u);
    // The tolerance of 0.02 s is just over one frame at 60 frames a second.
    EXPECT_NEAR(until([&] { return screen.pickTurn == 0; }), 0.4, 0.02);
    // The club's name is shown as typed.
    EXPECT_EQ(shown(screen.playerTurnText), "<b>Club picks a hero");
    // One club pick, then pairs of rival, club, rival and club, and a last rival pick: five for
    // each side.
    const bool clubTurns[] = {true, false, false, true, true, false, false, true, true, false};
    int clubPosition = 1;
    for (int turn = 0; turn < 10; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(screen.pickTurn, turn);
        // Taken before the turn is played, so that the rival's wait below can tell when one more
        // pick has been made.
        size_t picks = screen.myHeroPicks.size() + screen.rivalHeroPicks.size();
        if (clubTurns[turn]) {
            EXPECT_TRUE(active(screen.myTurnEffect));
            // The club fills its slots from the first on, so before its third pick slots 3, 4 and
            // 5 are open: 6 - 3 = 3.
            EXPECT_EQ(clickableSlots(screen), 6 - clubPosition);
            ASSERT_TRUE(pickAt(screen, clubPosition));
            EXPECT_FALSE(active(screen.heroesPanel));
            // The pick ends the turn at once: the free slots are locked too, before a frame has
            // run.
            EXPECT_EQ(clickableSlots(screen), 0);
            auto& slot = screen.playerTeamPositions[static_cast<size_t>(clubPosition - 1)];
            EXPECT_TRUE(slot->heroSelected);
            EXPECT_EQ(slot->hero->id, screen.myHeroPicks.back().hero->id);
            ++clubPosition;
        } else {
            EXPECT_TRUE(active(screen.rivalTurnEffect));
            EXPECT_EQ(clickableSlots(screen), 0);
            // Measured from the start of the turn, because the wait at the end of the previous
            // pass stopped on the frame where the turn changed.
            EXPECT_NEAR(until([&] {
                            return screen.myHeroPicks.size() + screen.rivalHeroPicks.size() > picks;
                        }),
                        2.0, 0.02);
        }
        // The tenth turn is left out, as what follows it is the finished state checked after the
        // loop.
        if (turn < 9) {
            EXPECT_NEAR(until([&] { return screen.pickTurn > turn; }), 0.4, 0.02);
        }
    }
    EXPECT_NEAR(until([&] { return screen.pickTurn == 10; }), 0.4, 0.02);
    EXPECT_TRUE(active(screen.nextButton.get()));
    EXPECT_FALSE(active(screen.skipButton.get()));
    // Longer than both the 0.4 s pause and the rival's 2 s, so a hand-over made by a timer of that
    // kind would show up here.
    seconds(3);
    EXPECT_FALSE(screen.left);
    EXPECT_EQ(screen.myHeroPicks.size(), 5u);
    EXPECT_EQ(screen.rivalHeroPicks.size(), 5u);
    expectSidesPickedByPosition(screen);
    // No hero is taken twice, none banned.
    for (const auto& mine : screen.myHeroPicks)
        for (const auto& theirs : screen.rivalHeroPicks)
            EXPECT_NE(mine.hero->id, theirs.hero->id);
    for (const auto* picks : {&screen.myHeroPicks, &screen.rivalHeroPicks})
        for (const auto& pick : *picks)
            for (const auto& ban : banned)
                EXPECT_NE(pick.hero->id, ban->id);
}

TEST_F(HeroesPicksTest, ThePanelMarksBannedAndPickedHeroesUnclickableAndTheRivalSlotsByPosition) {
    auto& screen = opened();
    for (int position = 1; position <= 5; ++position) {
        auto& slot = screen.rivalTeamPositions[static_cast<size_t>(position - 1)];
        EXPECT_EQ(slot->gamer->current_position, position);
        EXPECT_FALSE(clickable(slot->thisButton));
    }
    // The pause is 0.4 s, or 24 frames; 0.45 s is 27 and ends a little inside the turn.
    seconds(0.45);
    ASSERT_TRUE(pickAt(screen, 4));
    // The rival's two picks, then the club's turn 3.
    seconds(0.45 + 2.05 + 0.45 + 2.05 + 0.45);
    // Three pauses and two rival picks take 3 * 0.4 + 2 * 2.0 = 5.2 s, and the 5.45 s waited go
    // past that. The extra time does no harm, as turn 3 waits for a click.
    ASSERT_EQ(screen.pickTurn, 3);
    ASSERT_EQ(screen.rivalHeroPicks.size(), 2u);
    // The club's slot of a position the rival has already picked for.
    const auto& rivalPick = positionOf(screen.rivalHeroPicks[0].hero) != 4
                                ? screen.rivalHeroPicks[0]
                                : screen.rivalHeroPicks[1];
    // The club has already filled position 4, so that slot could not be opened. The rival picks
    // once per position, so at least one of its two picks is for another one.
    auto& slot = screen.playerTeamPositions[static_cast<size_t>(positionOf(rivalPick.hero) - 1)];
    ASSERT_TRUE(clickable(slot->thisButton));
    slot->thisButton->onClick.invoke();
    EXPECT_TRUE(active(screen.heroesPanel));
    EXPECT_TRUE(active(slot->selectedGo));
    int bannedShown = 0, pickedShown = 0;
    for (const auto& item : screen.heroBoxes) {
        // Boxes that the opened lane does not use are inactive and are left out of the checks.
        if (!item->gameObject().activeSelf()) continue;
        SCOPED_TRACE(item->hero->id);
        EXPECT_EQ(positionOf(item->hero), slot->gamer->current_position);
        bool isBanned =
            item->hero->id == banned[static_cast<size_t>(positionOf(item->hero) - 1)]->id;
        // The club's only pick is in lane 4, so in this lane the rival's is the one hero that can
        // be marked as picked.
        bool isPicked = item->hero->id == rivalPick.hero->id;
        EXPECT_EQ(active(item->bannedImg), isBanned);
        EXPECT_EQ(active(item->selectedImg), isPicked);
        EXPECT_EQ(clickable(item->thisButton), !isBanned && !isPicked);
        bannedShown += isBanned;
        pickedShown += isPicked;
    }
    // The counts make sure that both marks were really seen; the loop alone would also pass with
    // no active box.
    EXPECT_EQ(bannedShown, 1);
    EXPECT_EQ(pickedShown, 1);
    // The background closes the panel and the slot's mark.
    screen.heroesPanelBackground->onClick.invoke();
    EXPECT_FALSE(active(screen.heroesPanel));
    EXPECT_FALSE(active(slot->selectedGo));
    // The club's Jungler hero was never offered to the rival.
    for (const auto& pick : screen.rivalHeroPicks)
        EXPECT_NE(pick.hero->id, screen.myHeroPicks[0].hero->id);
}

TEST_F(HeroesPicksTest, SkipMakesTheRemainingPicksOnceFromAnyMoment) {
    enum class When { BeforeFirstTurn, RivalPause, RightAfterClubPick };
    // Skip is tried with nothing picked, in the middle of the rival's wait, and straight after a
    // club pick while the next turn is still pending. Each case opens its own screen.
    for (When when : {When::BeforeFirstTurn, When::RivalPause, When::RightAfterClubPick}) {
        SCOPED_TRACE(static_cast<int>(when));
        auto& screen = opened();
        if (when != When::BeforeFirstTurn) {
            seconds(0.45);
            ASSERT_TRUE(pickAt(screen, 2));
        }
        if (when == When::RivalPause) {
            // The rival's turn starts 0.4 s after the club's pick, so 1.45 s is about halfway
            // through its 2 s wait, with its pick still to come.
            seconds(0.45 + 1.0);
            ASSERT_EQ(screen.pickTurn, 1);
            ASSERT_TRUE(screen.rivalHeroPicks.empty());
        }
        screen.onSkipButton();
        // No frame runs between the skip and these checks, so the remaining picks have to be made
        // within the call itself.
        EXPECT_EQ(screen.pickTurn, 10);
        EXPECT_EQ(screen.myHeroPicks.size(), 5u);
        EXPECT_EQ(screen.rivalHeroPicks.size(), 5u);
        EXPECT_TRUE(active(screen.nextButton.get()));
        EXPECT_FALSE(active(screen.skipButton.get()));
        // The club's automatic picks go in position order.
        int last = 0;
        // After a pick by hand, index 0 holds position 2 and is passed over; the automatic picks
        // that follow are for 1, 3, 4 and 5.
        for (size_t i = when == When::BeforeFirstTurn ? 0 : 1; i < screen.myHeroPicks.size(); ++i) {
            int position = positionOf(screen.myHeroPicks[i].hero);
            EXPECT_GT(position, last);
            last = position;
        }
        expectSidesPickedByPosition(screen);
        // The cancelled moves are not made later.
        seconds(2.5);
        // The 2.5 s cover a whole pause and rival wait, 2.4 s together, so a move still scheduled
        // would have added a sixth pick or changed the turn.
        EXPECT_EQ(screen.rivalHeroPicks.size(), 5u);
        EXPECT_EQ(screen.pickTurn, 10);
        // The next case builds another screen on the same canvas, so this one is removed first and
        // a frame is run.
        engine::destroy(&screen.gameObject());
        frames(1);
    }
}

TEST_F(HeroesPicksTest, TheMiddleMarksEachHeroFreeBannedOrPickedAndBothHeadersSayWhoseTurnItIs) {
    using State = ui::UICEOHeroesPicksPoolHero::State;
    text("_ui_heropicks_wait_turn", "waits");
    text("_ui_heropicks_picks_done", "is done");
    text("_ui_heropicks_free_heroes", "Free");
    auto& screen = opened();
    const std::string club = "Vantaro Club";
    const std::string rival = DB::Ckyn_team_dataDAO::getTeamName(*screen.rivalTeam);
    // Finds a hero's mark by id. A hero missing from the pool is reported as a failure that does
    // not stop the test, because a fatal assertion cannot be used in a lambda that returns a
    // value; Free is then only a filler.
    auto stateOf = [&](const DB::CCeo_List_HeroesPtr& hero) {
        for (const auto& item : screen.poolHeroes)
            if (item->hero && item->hero->id == hero->id) return item->state;
        ADD_FAILURE() << "hero " << hero->id << " is not in the pool";
        return State::Free;
    };
    // The pool shows the whole catalogue, banned heroes included, whereas the free count below
    // leaves those out: 35 - 5 = 30.
    ASSERT_EQ(screen.poolHeroes.size(), DB::DAO::Ceo_List_Heroes->fill()->size());
    for (const auto& ban : banned)
        EXPECT_EQ(stateOf(ban), State::Banned);
    EXPECT_EQ(shown(screen.freeHeroesText), "Free: 30");

    seconds(0.45);
    EXPECT_EQ(shown(screen.playerTurnText), club + " picks a hero");
    EXPECT_EQ(shown(screen.rivalTurnText), rival + " waits");
    EXPECT_TRUE(active(screen.rivalTurnText.get()));
    ASSERT_TRUE(pickAt(screen, 1));
    // This refers into the pick list, which the skip further down makes longer, so it must not be
    // used after that.
    const auto& mine = screen.myHeroPicks.back().hero;
    EXPECT_EQ(stateOf(mine), State::ClubPick);
    seconds(0.45);
    EXPECT_EQ(shown(screen.playerTurnText), club + " waits");
    EXPECT_EQ(shown(screen.rivalTurnText), rival + " picks a hero");
    seconds(2.05);
    ASSERT_EQ(screen.rivalHeroPicks.size(), 1u);
    EXPECT_EQ(stateOf(screen.rivalHeroPicks.back().hero), State::RivalPick);
    // The 30 free heroes less the club's pick and the rival's first.
    EXPECT_EQ(shown(screen.freeHeroesText), "Free: 28");
    // Only the pool's marks change: a free hero is still in colour, a taken one grey.
    for (const auto& item : screen.poolHeroes) {
        SCOPED_TRACE(item->hero->id);
        // Each mark is compared with the one state it stands for, so a hero showing two marks
        // fails as well as one showing none.
        EXPECT_EQ(active(item->bannedMark), item->state == State::Banned);
        EXPECT_EQ(active(item->clubMark), item->state == State::ClubPick);
        EXPECT_EQ(active(item->rivalMark), item->state == State::RivalPick);
        EXPECT_EQ(item->heroImage->color == engine::Color::white(), item->state == State::Free);
    }

    screen.onSkipButton();
    // The draft takes ten of the 30 heroes that were not banned.
    EXPECT_EQ(shown(screen.freeHeroesText), "Free: 20");
    EXPECT_EQ(shown(screen.playerTurnText), club + " is done");
    EXPECT_EQ(shown(screen.rivalTurnText), rival + " is done");
    for (const auto* picks : {&screen.myHeroPicks, &screen.rivalHeroPicks})
        for (const auto& pick : *picks)
            EXPECT_EQ(stateOf(pick.hero),
                      picks == &screen.myHeroPicks ? State::ClubPick : State::RivalPick);
}

}  // namespace
