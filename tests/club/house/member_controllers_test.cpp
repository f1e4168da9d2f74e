/*
 * Dresses two members of different sex and checks that Customize names the object after the nick,
 * picks the animator controller by the bio's sex, and that entering idle reaches the house as an
 * event.
 */
#include <string>

#include "characters/animation/animation_events.h"
#include "characters/customizer.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/member_fixture.h"
#include "data/characters/character_bio.h"
#include "engine/world/animator.h"

TEST_F(MemberTest, DressingGivesTheControllerOfTheSexWhoseIdleTellsTheHouse) {
    startMembers({{11, kClub, 1}, {12, kClub, 2}});
    DB::DAO::Character_Bio->getByid(12)->sex = 2;
    DB::DAO::Character_Bio->getByid(11)->Nick = DB::DbString("  Nick2 ");
    memberOf(11)->gameObject().addComponent<characters::Customizer>();
    // The controllers have to be registered before Customize looks for one, and the recorder must
    // listen before the frame in which the idle state is entered.
    house::registerMemberAnimatorControllers();
    EventRecorder<house::AnimatorEvent> heard;

    memberOf(11)->Customize();
    memberOf(12)->Customize();
    engine::Runtime::get().frame();

    // The nick is trimmed, not the joined name.
    EXPECT_EQ(memberOf(11)->gameObject().name(), "NPC_TeamMember_Nick2");
    ASSERT_TRUE(memberOf(11)->Animator()->controller());
    EXPECT_EQ(memberOf(11)->Animator()->controller()->name, "Gamers/AC_NPC_TeamMember");
    EXPECT_EQ(memberOf(12)->Animator()->controller()->name, "Gamers/AC_NPC_TeamMember_f_Override");
    // Filtered by animator, because member 12's events land in the same recorder.
    int idleEntries = 0;
    for (const auto& e : heard.events)
        idleEntries += e.animatorEventType == house::AnimatorEvent::AnimatorEventType::ENTER &&
                       e.listenerType == house::AnimationListenerType::AnimationListenerIdle &&
                       e.animator == memberOf(11)->Animator();
    EXPECT_EQ(idleEntries, 1);
}
