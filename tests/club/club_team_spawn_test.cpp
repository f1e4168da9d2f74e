/*
 * Checks how GenerateTeamMember puts a member together from prefabs and whether it enters the
 * team's map, and how the team's calendar listener heals bans. SetUp registers small prefabs under
 * the names the team asks for and gives two gamers biographies with different body names. The
 * tests then spawn members and inspect the object tree, or send a calendar event and look at the
 * member's state row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/view/outline_object.h"
#include "club/team_state_fixture.h"
#include "core/events/time_events.h"
#include "data/club/member_state.h"
#include "data/time/calendar_date.h"

using house::CEOTeamMember;

namespace {

// Lists direct children; deeper objects are not visited.
std::vector<std::string> childNames(const engine::GameObject& object) {
    std::vector<std::string> names;
    for (const auto* child : object.transform().children())
        names.push_back(child->gameObject().name());
    return names;
}

engine::GameObject* child(engine::GameObject& parent, const std::string& name) {
    auto* object = engine::GameObject::create(name);
    object->transform().setParent(&parent.transform(), false);
    return object;
}

class ClubTeamSpawnTest : public TeamStateTest {
  protected:
    void SetUp() override {
        TeamStateTest::SetUp();
        engine::Runtime& rt = engine::Runtime::get();
        // A member with an outline and the body-collider anchor; the two bodies.
        rt.registerPrefab("NPC_CEO_TeamMember", [](engine::GameObject& o) {
            o.addComponent<CEOTeamMember>();
            child(o, "Outline")->addComponent<view::OutlineObject>();
            child(o, "BodyCollider");
        });
        rt.registerPrefab("NPC_Social_mainchar", [](engine::GameObject&) {});
        rt.registerPrefab("NPC_Social", [](engine::GameObject&) {});
        // Both gamers have a Special_prefab text, but just gamer 11's is the name of a registered
        // prefab. Gamer 12's has a path in front and leads to the main character's body.
        load(tableSection("Character_Bio", {"id", "Name", "Special_prefab"},
                          {{"11", "Ana", "NPC_Social"}, {"12", "Bo", "../NPC_Social"}}));
        addGamer(11, 1);
        addGamer(12, 2);
    }
};

TEST_F(ClubTeamSpawnTest, TheBodyComesOnlyFromANamedResource) {
    struct Case {
        int gamerId;
        const char* body;
    };
    // An instance carries its prefab's name with "(Clone)" added, which tells the two bodies
    // apart.
    const Case cases[] = {{11, "NPC_Social(Clone)"}, {12, "NPC_Social_mainchar(Clone)"}};
    for (const Case& c : cases) {
        // The gamer id also serves as the index, so the two members take entries 11 and 12 and the
        // count below is 2.
        CEOTeamMember* member = team->GenerateTeamMember(c.gamerId, c.gamerId, true);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->GetId(), c.gamerId);
        EXPECT_EQ(member->transform().parent(), nullptr);
        auto names = childNames(member->gameObject());
        EXPECT_NE(std::find(names.begin(), names.end(), c.body), names.end()) << c.gamerId;
        // The outline hangs under the body-collider anchor.
        auto* outline = member->gameObject().getComponentInChildren<view::OutlineObject>(true);
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->transform().parent()->gameObject().name(), "BodyCollider");
    }
    EXPECT_EQ(team->TeamMembersCount(), 2);
}

TEST_F(ClubTeamSpawnTest, ALineUpCopyMemberStaysOutOfTheMap) {
    // The last argument decides whether the member is entered in the map; with false he is created
    // and returned but cannot be found by index.
    CEOTeamMember* member = team->GenerateTeamMember(1, 11, false);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(team->GetTeamMemberByIndex(1), nullptr);
}

TEST_F(ClubTeamSpawnTest, AnOutlineWithoutAnchorIsLoggedAndAMissingAssetGivesNone) {
    // Takes the place of the prefab from SetUp under the same name, this time without the
    // BodyCollider child.
    engine::Runtime::get().registerPrefab("NPC_CEO_TeamMember", [](engine::GameObject& o) {
        o.addComponent<CEOTeamMember>();
        child(o, "Outline")->addComponent<view::OutlineObject>();
    });
    engine::LogCapture log;
    // The missing anchor is logged as an error, but the member is still returned.
    EXPECT_NE(team->GenerateTeamMember(1, 11, true), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "mainchar ERROR: Hook_BodyCollider not found on : GameMode"));
    EXPECT_EQ(team->GetNPCInstance("NPC_Nobody", 11), nullptr);
}

TEST_F(ClubTeamSpawnTest, TheCalendarListenerHealsUntilTheTeamIsDisabled) {
    auto* clock = startClockAt(10);
    (void)clock;
    // Writes a ban for gamer 11. Both uses end it at 5, which is already past on a clock started
    // at 10.
    auto ban = [](float end) {
        auto row = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(11);
        row->ban_id = "Ban_Cheats_Light";
        row->ban_end_date = end;
        return row;
    };
    auto heal = [] {
        core::CalendarEvent e;
        e.calendarDates.push_back(std::make_shared<core::CalendarDate>(
            core::GameDate::startDate(), core::CalendarDateType::CEO_GAMER_BAN_INJURY_HEAL));
        core::GameMode_EventManager::TriggerEvent(e);
    };
    // Init runs twice on purpose. If that left a second listener behind, it would still heal after
    // the team is disabled, and the last check would fail.
    team->startRoutine(team->Init());
    team->startRoutine(team->Init());
    engine::Runtime::get().frame();
    auto row = ban(5);
    heal();
    EXPECT_TRUE(row->ban_id.str().empty());

    team->setEnabled(false);
    // The first heal cleared the ban, so a new one is needed to show that the event now changes
    // nothing.
    row = ban(5);
    heal();
    EXPECT_EQ(row->ban_id.str(), "Ban_Cheats_Light");
}

}  // namespace
