/*
 * Checks what the gamer avatar card shows after a fill and how it then reacts to events and
 * clicks. The tests save a gamer with his contract or state, expand a card from its layout, call
 * Init and read the texts, sprites and active flags of its parts. A listener on the event bus
 * records what a fill raises, since filling a card can also change stored state. Options and
 * wiring have to be set on the card before Init, which reads them.
 */
#include <functional>
#include <string>
#include <vector>

#include "base/club/ceo_gamer_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "characters/photocall.h"
#include "club/house/member_events.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/member_state_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gamer_card_fixture.h"
#include "match/kyn_next_match_info.h"
#include "ui/framework/ui_tooltip.h"

namespace {

using Card = ui::UICEOCommonGamerAvatarBox;

// Keeps the notices and ban or injury changes raised while a card fills.
class Heard : public engine::Component {
  public:
    // Kept in order of arrival. The case table empties this list and the counter before each
    // gamer, so what is found belongs to one case.
    std::vector<club::CEONotificationType> notices;
    int banInjuryChanges = 0;
    void onNotice(const club::CEORefreshNotificationEvent& e) { notices.push_back(e.type); }
    void onChange(const DB::CEOBanInjuryStateEvent&) { ++banInjuryChanges; }
};

class GamerAvatarBoxTest : public GamerCardTest {
  protected:
    void SetUp() override {
        GamerCardTest::SetUp();
        // A failed assertion in the base only leaves the base's SetUp, so without this check the
        // listeners would be registered on a half-built scene.
        if (HasFatalFailure()) return;
        heard = engine::GameObject::create("Heard")->addComponent<Heard>();
        core::GameMode_EventManager::AddListener<club::CEORefreshNotificationEvent>(
            heard, &Heard::onNotice);
        core::GameMode_EventManager::AddListener<DB::CEOBanInjuryStateEvent>(heard,
                                                                             &Heard::onChange);
    }
    // End dates in the cases are offsets from this clock: now() - 1 is already over, and now() +
    // 3.5 is still ahead. It falls back to 0 when there is no schedule manager.
    static float now() {
        core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
        return clock ? clock->GetTime() : 0.0f;
    }
    // A missing part counts as not shown, so a negative check also passes for a part that is not
    // wired. Inactive parents count too, because the whole hierarchy is asked.
    static bool shown(engine::Component* part) {
        return part && part->gameObject().activeInHierarchy();
    }
    static bool shown(engine::GameObject* part) { return part && part->activeInHierarchy(); }

  public:
    // Public because the case checks reach it through a GamerAvatarBoxTest reference, which
    // protected access from the test's own derived class would not allow.
    Heard* heard = nullptr;
};

TEST_F(GamerAvatarBoxTest, AFillShowsTheWiredPartsOfTheGamer) {
    auto gamer = addGamer(8101, "Zed");
    // The other three skills stay at 60, so the average is (80 + 60 + 60 + 60) / 4 = 65. He plays
    // in his natural position, so nothing is taken off it.
    gamer->Skill1 = 80;  // average 65
    addContract(8101, kRivalTeam, 2, "CAPTAIN");
    addState(8101);
    Card* card = fullCard();
    card->Init(gamer);
    EXPECT_TRUE(shown(card->availableBox.get()));
    EXPECT_FALSE(shown(card->unavailableBox.get()));
    EXPECT_EQ(card->nameText->text(), "Zed");
    EXPECT_EQ(card->nameLongText->text(), "Ana 'Zed' Lopez");
    EXPECT_EQ(card->nameSurnameText->text(), "Ana Lopez");
    EXPECT_EQ(card->ageText->text(), "21");
    EXPECT_EQ(card->ratingText->text(), "65");
    EXPECT_EQ(card->attackText->text(), "80");
    EXPECT_TRUE(shown(card->capitainImage.get()));
    EXPECT_EQ(card->contractRoleImage->sprite->name, "TeamRoles/sprite_role_captain");
    EXPECT_TRUE(card->contractRoleImage->sprite->texture) << "the shipped icon is drawn";
    // The relation comes from the state row saved by addState, which is why that row must exist
    // before the fill.
    EXPECT_EQ(card->teamRelationText->text(), "62.5");
    EXPECT_FLOAT_EQ(card->teamRelationSlider->maxValue(), 100);
    EXPECT_FALSE(shown(card->injuryBox.get()));
    EXPECT_FALSE(shown(card->debuffImage.get()));

    // The same card is filled again with no gamer, so the name left from the first fill can show
    // that only the two boxes were switched.
    card->Init(nullptr);
    EXPECT_FALSE(shown(card->availableBox.get()));
    EXPECT_TRUE(shown(card->unavailableBox.get()));
    EXPECT_EQ(card->nameText->text(), "Zed") << "an empty slot touches nothing else";
}

// The cases of the wired parts: each sets a gamer up, wires a card and reads what it shows.
TEST_F(GamerAvatarBoxTest, WiredPartsShowTheGamersCondition) {
    // setUp changes the gamer's records before the card exists, wire alters the card before Init,
    // and check reads the result. The fixture is passed to check so that it can look at the events
    // heard.
    struct Case {
        const char* name;
        std::function<void(DB::CGamer_Data_Ceo&)> setUp;
        std::function<void(Card&)> wire;
        std::function<void(GamerAvatarBoxTest&, Card&)> check;
    };
    auto noWiring = [](Card&) {};
    const std::vector<Case> cases = {
        {"a sick gamer shows his icon and the diet hint",
         [](DB::CGamer_Data_Ceo& g) { g.Mood_State = DB::DbString("Sick"); }, noWiring,
         [](GamerAvatarBoxTest&, Card& card) {
             EXPECT_TRUE(shown(card.relationshipImage.get()));
             EXPECT_EQ(card.relationshipImage->sprite->name, "MoodIcons/sprite_mood_icon_sick");
             EXPECT_EQ(card.relationshipText->text(),
                       core::LocaleManager::getLiteral("_ui_diets_state_sick_tip"));
             EXPECT_EQ(card.moodStateTooltip->tooltipData.titleKeyString,
                       core::LocaleManager::getLiteral("_state_sick"));
         }},
        {"a normal gamer shows no mood icon and leaves the hint", [](DB::CGamer_Data_Ceo&) {},
         [](Card& card) { card.relationshipText->setText("before"); },
         [](GamerAvatarBoxTest&, Card& card) {
             EXPECT_FALSE(shown(card.relationshipImage.get()));
             // The text put there before Init is what makes this meaningful: it shows the hint was
             // not written at all, rather than written as empty.
             EXPECT_EQ(card.relationshipText->text(), "before");
         }},
        {"an ended injury heals when the injury icon is wired",
         [](DB::CGamer_Data_Ceo& g) {
             auto state = addState(g.id.get());
             state->injury_id = DB::DbString("Tendinitis");
             // The injury is already over when the card is filled, so the fill itself has to
             // notice that and clear it.
             state->injury_end_date = now() - 1;
         },
         noWiring,
         [](GamerAvatarBoxTest& test, Card& card) {
             EXPECT_FALSE(shown(card.injuryBox.get()));
             EXPECT_FALSE(shown(card.injuriesImage.get()));
             EXPECT_EQ(card.injuryRemainingText->text(), "");
             EXPECT_FALSE(DB::CCeo_My_TeamMembers_StateDAO::isInjuried(card.gamerDataCeo->id));
             // Healing is a side effect of Init: the stored state is no longer injured, and
             // exactly one notice goes out.
             EXPECT_EQ(test.heard->notices, std::vector<club::CEONotificationType>{
                                                club::CEONotificationType::GAMER_INJURY});
         }},
        {"without the injury icon the panel shows and nothing heals",
         [](DB::CGamer_Data_Ceo& g) {
             auto state = addState(g.id.get());
             state->injury_id = DB::DbString("Tendinitis");
             state->injury_end_date = now() - 1;
         },
         [](Card& card) { card.injuriesImage = {}; },
         [](GamerAvatarBoxTest& test, Card& card) {
             EXPECT_TRUE(shown(card.injuryBox.get()));
             // The injury is over but stays on record, with no notice and no change event.
             // Together with the case before, this ties the healing to the icon being wired.
             EXPECT_TRUE(DB::CCeo_My_TeamMembers_StateDAO::isInjuried(card.gamerDataCeo->id));
             EXPECT_TRUE(test.heard->notices.empty());
             EXPECT_EQ(test.heard->banInjuryChanges, 0);
         }},
        {"a banned substitute shows his ban and the time left",
         [](DB::CGamer_Data_Ceo& g) {
             g.current_position = 6;
             auto state = addState(g.id.get());
             state->ban_id = DB::DbString("Ban_Cheats_Light");
             // The expected text is formatted from the same 3.5, so the clock must not move
             // between here and the fill; the test runs no frame in between.
             state->ban_end_date = now() + 3.5f;
         },
         noWiring,
         [](GamerAvatarBoxTest&, Card& card) {
             EXPECT_TRUE(shown(card.BanBox.get()));
             EXPECT_EQ(card.bannedImage->sprite->name, "BanIcons/_ui_sprite_cheats_light");
             EXPECT_EQ(card.bannedRemainingText->text(),
                       core::LocaleManager::formatTimeLeft(3.5f, false));
             EXPECT_TRUE(shown(card.debuffImage.get()));
         }},
        {"out of position the debuff shows and the rating drops",
         [](DB::CGamer_Data_Ceo& g) { g.current_position = 3; }, noWiring,
         [](GamerAvatarBoxTest&, Card& card) {
             EXPECT_TRUE(shown(card.debuffImage.get()));
             // The factor is the position debuff from the balance table the fixture loads, so
             // changing it there changes this number.
             EXPECT_EQ(card.ratingText->text(), "48");  // 60 x 0.8
         }},
    };
    // Each case gets a gamer of its own, from 8201 on, so a state saved for one does not reach the
    // next. Cards of earlier cases are not destroyed and live on beside the new one.
    int id = 8200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard->notices.clear();
        heard->banInjuryChanges = 0;
        auto gamer = addGamer(++id);
        c.setUp(*gamer);
        Card* card = fullCard();
        c.wire(*card);
        card->Init(gamer);
        c.check(*this, *card);
    }
}

TEST_F(GamerAvatarBoxTest, ARivalsRatingAddsWhatTheClubsBonusLeaves) {
    auto rival = addGamer(8301);
    addContract(8301, kRivalTeam);
    auto free = addGamer(8302);
    Card* card = fullCard();
    card->useSkillTrainingBonus = true;
    // Read from the match info instead of written as a number, so the expectation follows the
    // club's real bonus. If it were 4, the rival would show 60 + 16 - 4 = 72.
    int clubBonus = match::KYNNextMatchInfo::Instance()->getRelativeStatBonus(false);
    card->Init(rival);
    EXPECT_EQ(card->ratingText->text(), std::to_string(60 + 16 - clubBonus));
    card->Init(free);
    EXPECT_EQ(card->ratingText->text(), "60") << "no contract, no side";
    // The refresh always penalises and never adds the bonus.
    card->Init(rival);
    card->refreshSkills();
    // He is in his natural position, so the penalty takes nothing off and the plain average is
    // left. Had the refresh added the bonus, the number would be that of the fill just before.
    EXPECT_EQ(card->ratingText->text(), "60");
}

TEST_F(GamerAvatarBoxTest, TheBusKeepsAFilledCardCurrentUntilItIsGone) {
    auto gamer = addGamer(8401);
    Card* card = fullCard();
    // The option applies to the fill but not to the refresh, and the gamer is moved out of
    // position below. The rating therefore tells which path wrote it last: 60 from Init, 48 from a
    // refresh.
    card->useSkillAveragePenalties = false;
    gamer->current_position = 2;
    card->Init(gamer);
    EXPECT_EQ(card->ratingText->text(), "60") << "the raw average, as the option asks";
    EXPECT_TRUE(shown(card->debuffImage.get()));

    // A mood change of another gamer passes by; his own refreshes the penalised rating.
    auto other = addGamer(8402);
    core::GameMode_EventManager::TriggerEvent(house::CEOMemberChangedMoodEvent(other));
    EXPECT_EQ(card->ratingText->text(), "60");
    core::GameMode_EventManager::TriggerEvent(house::CEOMemberChangedMoodEvent(gamer));
    EXPECT_EQ(card->ratingText->text(), "48");

    // Filling again registers once: one skill point, one refresh.
    card->Init(gamer);
    // The rating would be 48 after a refresh either way, so a marker is written first; seeing it
    // replaced proves that the event reached the card.
    card->ratingText->setText("x");
    // The event carries 8402, not this gamer's id, and the card is still expected to refresh.
    // Unlike the mood change above, this event is not filtered by gamer.
    core::GameMode_EventManager::TriggerEvent(club::CEOSkillPointUsedEvent(8402));
    EXPECT_EQ(card->ratingText->text(), "48");

    // A destroyed card is off the bus.
    EXPECT_TRUE((core::GameMode_EventManager::HasListener<club::CEOSkillPointUsedEvent>(
        card, &Card::OnSkillPointUsed)));
    engine::destroy(&card->gameObject());
    // A frame is run before the lookups so that the destruction, and the removal from the bus that
    // comes with it, can complete.
    engine::Runtime::get().frame();
    EXPECT_FALSE((core::GameMode_EventManager::HasListener<club::CEOSkillPointUsedEvent>(
        card, &Card::OnSkillPointUsed)));
    EXPECT_FALSE((core::GameMode_EventManager::HasListener<DB::CEOBanInjuryStateEvent>(
        card, &Card::OnBanInjuryState)));
}

TEST_F(GamerAvatarBoxTest, ThePortraitIsClickableOnceTheClubExists) {
    auto gamer = addGamer(8501);
    Card* before = fullCard();
    before->Init(gamer);
    auto* button = before->avatarImage->gameObject().getComponent<engine::ui::Button>();
    // Makes sure the button is there, so the click below does nothing because no action is
    // attached and not because the part is missing.
    ASSERT_NE(button, nullptr);  // the layout's own
    button->onClick.invoke();
    EXPECT_TRUE(manager->StackableOpenGUIs().empty()) << "no club yet: not clickable";

    clubCreated();
    // A new card is filled after the club flag is set, because Init is where the portrait becomes
    // clickable.
    Card* card = fullCard();
    card->Init(gamer);
    card->avatarImage->gameObject().getComponent<engine::ui::Button>()->onClick.invoke();
    // Fatal on purpose: the next line takes the front of the list, which must not be empty.
    ASSERT_EQ(manager->StackableOpenGUIs().size(), 1u);
    EXPECT_EQ(manager->StackableOpenGUIs().front()->screen->guiType, ui::GUIType::CEO_PLAYER_INFO);
}

// The face is a button: the portrait on it shows in its own colours, not dimmed by the fill the
// empty button has.
TEST_F(GamerAvatarBoxTest, ThePortraitShowsInItsOwnColours) {
    auto gamer = addGamer(8601);
    auto portrait = std::make_shared<engine::ui::Sprite>();
    portrait->name = "portrait of 8601";
    characters::Photocall::Assure();
    ASSERT_NE(characters::Photocall::Instance(), nullptr);
    // Placed in the cache under the gamer's id before the fill, so the card finds a finished
    // portrait at once and the test can compare the very same sprite.
    characters::Photocall::Instance()->photoIdleCache[8601] = portrait;
    Card* card = fullCard();
    // Remembered only for the failure message; it is the colour that would tint the portrait if
    // Init left it alone.
    const engine::Color empty = card->avatarImage->color;
    card->Init(gamer);
    EXPECT_EQ(card->avatarImage->sprite, portrait);
    EXPECT_EQ(card->avatarImage->color, engine::Color::white())
        << "the button's fill was " << empty.r << ", " << empty.g;
}

TEST_F(GamerAvatarBoxTest, AnimatedRigsStandByTheLastDigitsOfTheId) {
    // The x is 100 times the last two digits of the id, and z is 100 times the last one. Ids 105
    // and 205 both end in 05 and share a spot, while 37 gives 3700 and 700.
    EXPECT_EQ(Card::rigPosition(105), (engine::Vec3{500, 10, 500}));
    EXPECT_EQ(Card::rigPosition(205), (engine::Vec3{500, 10, 500}));
    EXPECT_EQ(Card::rigPosition(37), (engine::Vec3{3700, 10, 700}));
}

}  // namespace
