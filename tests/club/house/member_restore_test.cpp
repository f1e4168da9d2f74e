/*
 * Checks what a member starts with, depending on whether a placement row was saved for him.
 * Without a row he asks the spawner for a point; with one he takes the saved position and, if the
 * state is known, the saved state. A restored state is entered in two steps, the second when the
 * team calls CompleteInit. The saved row is passed as extra content to startMembers, because it
 * must be loaded before the members are created.
 */
#include <memory>
#include <string>

#include "base/util/extensions.h"
#include "club/house/member_events.h"
#include "club/house/member_fixture.h"
#include "club/house/tm_state_relax.h"
#include "data/club/member_transform.h"

namespace {

constexpr int kGamer = 11;

}  // namespace

class MemberRestoreTest : public MemberTest {
  protected:
    // A saved placement row for the gamer.
    static std::string savedRow(const std::string& state, int subType,
                                const engine::Vec3& position) {
        // The StaffSpeechType column also carries the activity of a saved Relax: 4 comes back as
        // Yoga.
        return tableSection("Ceo_My_TeamMember_Transform",
                            {"id", "StateMachine", "Position", "StaffSpeechType"},
                            {{std::to_string(kGamer), state,
                              core::Extensions::GetSaveString(position), std::to_string(subType)}});
    }
};

TEST_F(MemberRestoreTest, ANewGamerStartsIdleAtARandomFreeSpawnPoint) {
    auto* point = engine::GameObject::create("SpawnPoint");
    point->transform().setPosition({4, 0, -2});
    // Set before the members start, since the spawner is asked while they are being created.
    spawner->point = &point->transform();

    startMembers({{kGamer, kClub, 1}});

    EXPECT_EQ(stateOf(kGamer), "Idle");
    EXPECT_EQ(spawner->asked, std::vector<bool>{true});
    EXPECT_EQ(memberOf(kGamer)->transform().position(), engine::Vec3(4, 0, -2));
    ASSERT_TRUE(DB::DAO::Ceo_My_TeamMember_Transform->getByid(kGamer));

    // A stop order changes no state, so it serves here to make the member save his placement.
    memberOf(kGamer)->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    auto row = DB::DAO::Ceo_My_TeamMember_Transform->getByid(kGamer);
    EXPECT_EQ(row->StateMachine.str(), "Idle");
    EXPECT_EQ(row->GetPosition(), engine::Vec3(4, 0, -2));
}

TEST_F(MemberRestoreTest, ASavedRelaxComesBackWithItsActivityAndEntersAtTheEndOfStartUp) {
    // Opened before start-up, because the expected line is logged during the restore.
    engine::LogCapture log;
    startMembers({{kGamer, kClub, 1}}, savedRow("Relax", 4, {1, 0, 3}));

    house::CEOTeamMember* member = memberOf(kGamer);
    EXPECT_EQ(stateOf(kGamer), "Relax");
    EXPECT_TRUE(log.contains("Empezando por aqui Yoga"));
    auto* relax = dynamic_cast<house::TMState_Relax*>(member->GetState("Relax"));
    ASSERT_TRUE(relax);
    EXPECT_EQ(relax->Substate, house::CEOMemberRelaxType::Yoga);
    EXPECT_TRUE(relax->started);
    // The state is already current and started, but the rest of its entry is owed until
    // CompleteInit.
    EXPECT_TRUE(member->needsToCompleteEnterState);
    // The saved position replaces the spawn point, so the spawner is not even asked.
    EXPECT_TRUE(spawner->asked.empty());
    EXPECT_EQ(member->transform().position(), engine::Vec3(1, 0, 3));

    team->CompleteInit();
    EXPECT_FALSE(member->needsToCompleteEnterState);
    EXPECT_EQ(stateOf(kGamer), "Relax");

    // Saving again keeps the activity.
    member->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_EQ(member->transformSaveState->StateMachine.str(), "Relax");
    EXPECT_EQ(member->transformSaveState->StaffSpeechType, 4);
}

TEST_F(MemberRestoreTest, AnUnknownSavedStateStaysIdleAtTheSavedPosition) {
    startMembers({{kGamer, kClub, 1}}, savedRow("Dancing", 0, {7, 0, 1}));

    EXPECT_EQ(stateOf(kGamer), "Idle");
    // With no state to restore there is no entry left to complete; the position in the row is
    // still used.
    EXPECT_FALSE(memberOf(kGamer)->needsToCompleteEnterState);
    EXPECT_TRUE(spawner->asked.empty());
    EXPECT_EQ(memberOf(kGamer)->transform().position(), engine::Vec3(7, 0, 1));
}

TEST_F(MemberRestoreTest, ASickOrSadMemberIsResetWhenItIsCreated) {
    // Loading and starting are separate here so that the moods can be written in between: the
    // reset happens at creation, and a later change would miss it.
    loadClub({{kGamer, kClub, 1}, {12, kClub, 2}},
             memberContent({{kGamer, kClub, 1}, {12, kClub, 2}}));
    gamer(kGamer)->Mood_State = "Sick";
    gamer(12)->Mood_State = "Sad";
    gamer(12)->Mood = 5;
    startClub();

    EXPECT_EQ(memberOf(kGamer)->Mood_State(), DB::ClubMember::MoodState::Normal);
    EXPECT_EQ(memberOf(kGamer)->Health(), 50);
    EXPECT_EQ(memberOf(12)->Mood_State(), DB::ClubMember::MoodState::Normal);
    // The mood value is raised from 5 along with the state, so the member does not stay Normal
    // with the value of a sad one.
    EXPECT_EQ(memberOf(12)->Mood(), 50);
}
