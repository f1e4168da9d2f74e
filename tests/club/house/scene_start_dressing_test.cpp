/*
 * Starts the first house once, collects the team members and staff members found in it, and
 * compares each one's biography and object name with its own id and kind. The checks on one list
 * are shared by both kinds through a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/customizer.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "data/characters/character_bio.h"
#include "data/club/staff_state.h"
#include "engine/core/log.h"
#include "first_house_fixture.h"

namespace {

// Each character is dressed from its own biography, and named after it.
template <class Character>
void expectDressed(const std::vector<Character*>& characters, const std::string& namePrefix) {
    for (Character* character : characters) {
        SCOPED_TRACE(character->gameObject().name());
        // A search from the right limited to position 0 can match only at the very start, so this
        // is a prefix test.
        EXPECT_EQ(character->gameObject().name().rfind(namePrefix, 0), 0u);
        auto* looks =
            character->gameObject().template getComponentInChildren<characters::Customizer>(true);
        // A failed assertion leaves only this helper: the rest of that list goes unchecked, but
        // the calling test runs on.
        ASSERT_NE(looks, nullptr);
        ASSERT_NE(looks->BioData(), nullptr);
        EXPECT_EQ(looks->BioData()->id.get(), character->idNPC);
    }
}

TEST_F(FirstHouseTest, TheHouseStartDressesEveryMemberAndStaffMemberItSpawned) {
    // Capturing begins before the house starts, because the two complaints ruled out at the end
    // would be logged during that start.
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
    auto members = rt().findObjectsOfType<house::CEOTeamMember>();
    auto staff = rt().findObjectsOfType<house::CEOStaffMember>();
    EXPECT_EQ(members.size(), 5u);
    // The market's free staff (team 0) stay out of a club that has no id yet.
    for (house::CEOStaffMember* one : staff)
        EXPECT_TRUE(one->staffData && one->staffData->id_team > 0) << one->gameObject().name();
    expectDressed(members, "NPC_TeamMember_");
    expectDressed(staff, "NPC_StaffMember_");
    EXPECT_FALSE(log.containsPart("has no SocialNPC_MainTransformCopy"));
    EXPECT_FALSE(log.containsPart("npcBio WAS NULL"));
}

}  // namespace
