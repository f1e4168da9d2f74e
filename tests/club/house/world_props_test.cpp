#include <gtest/gtest.h>

#include "club/house/game_prop_area_base.h"
#include "club/house/plain_props.h"
#include "core/game_mode/game_mode_base.h"
#include "core/sound/sound_manager.h"
#include "data/club/club_state_fixture.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "input/input_manager.h"
#include "stand_in_house_view.h"

using engine::GameObject;
using house::GamePropAreaBase_CEO;
using house::GamePropBase;

namespace {

// A prop that counts its set-ups and clicks.
class CountingProp : public GamePropBase {
  public:
    // Neither override calls the base version, so set-ups and clicks on this prop leave no trace
    // but these counts.
    int inits = 0;
    int clicks = 0;
    void Init() override { ++inits; }
    void Click() override { ++clicks; }
};

GameObject* child(GameObject* parent, const std::string& name, bool active = true) {
    GameObject* object = GameObject::create(name);
    object->transform().setParent(&parent->transform(), false);
    object->setActive(active);
    return object;
}

}  // namespace

class WorldPropsTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        view = StandInHouseView::install();
    }
    StandInHouseView* view = nullptr;

    // The collider is added before the prop because the prop looks for it while it is being added;
    // callers read m_collider straight after this returns.
    CountingProp* clickableProp() {
        GameObject* object = GameObject::create("Sofa");
        object->addComponent<engine::BoxCollider>();
        return object->addComponent<CountingProp>();
    }
};

TEST_F(WorldPropsTest, AReleaseClicksOnlyWhenEveryGatePasses) {
    struct Case {
        const char* name;
        bool canInteract, rotating, gamepad, autoInput, canClickOnState, pause;
        // Two separate results, because OnClicked can store the positions and still refuse the
        // click.
        bool clicks, storesPositions;
    };
    // Only a prop that is not interactable returns before storing anything; the other refusals
    // come after the positions are kept. On an auto-input screen either CanClickOnState or a
    // gamepad is enough to let the click through.
    const Case cases[] = {
        {"plain", true, false, false, false, false, false, true, true},
        {"not interactable", false, false, false, false, false, false, false, false},
        {"camera rotating", true, true, false, false, false, false, false, true},
        {"auto-input screen", true, false, false, true, false, false, false, true},
        {"auto-input screen, prop allows it", true, false, false, true, true, false, true, true},
        {"auto-input screen, gamepad", true, false, true, true, false, false, true, true},
        {"pause screen", true, false, false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new prop per case starts with no clicks and zero positions. The view is shared by all
        // cases, so every flag is written each time.
        CountingProp* prop = clickableProp();
        prop->canInteract = c.canInteract;
        prop->CanClickOnState = c.canClickOnState;
        view->rotating = c.rotating;
        view->gamepad = c.gamepad;
        view->autoInputScreen = c.autoInput;
        view->pauseOpen = c.pause;
        // The second argument ends up in objPosition and the third in pointerPosition, so a stored
        // release shows z = 3 in the first and x = 4 in the second.
        prop->OnClicked(prop->m_collider.get(), {1, 2, 3}, {4, 5, 0});
        EXPECT_EQ(prop->clicks, c.clicks ? 1 : 0);
        EXPECT_EQ(prop->pointerPosition.x, c.storesPositions ? 4.f : 0.f);
        EXPECT_EQ(prop->objPosition.z, c.storesPositions ? 3.f : 0.f);
    }
}

TEST_F(WorldPropsTest, AReleaseThatEndsATouchPanDoesNotClickButTheNextOneDoes) {
    CountingProp* prop = clickableProp();
    // The flag is used up by the release that ends the pan: one pan swallows exactly one click,
    // and the second release finds it cleared.
    view->touchPan = true;
    prop->OnClicked(prop->m_collider.get(), {}, {});
    EXPECT_EQ(prop->clicks, 0);
    EXPECT_FALSE(view->touchPan);
    prop->OnClicked(prop->m_collider.get(), {}, {});
    EXPECT_EQ(prop->clicks, 1);
}

TEST_F(WorldPropsTest, ThePropClickLogsOpensTheTitledMenuAndPlaysTheSound) {
    GameObject* object = GameObject::create("Door");
    object->addComponent<view::ContextMenuBuilder>();
    auto* door = object->addComponent<house::GamePropDoor>();
    engine::LogCapture log;
    door->Click();
    EXPECT_TRUE(log.contains("CLICK Door"));
    EXPECT_EQ(view->menus, std::vector<std::string>{"_ui_prop_door"});
    EXPECT_EQ(door->GetContextMenuBuilder()->timesPrepared(), 1);
    EXPECT_NE(core::SoundManager::Instance()->lastSound2D().find("Audio_Click_GameProp"),
              std::string::npos);

    // The first desk does nothing at all.
    auto* desk = GameObject::create("Desk")->addComponent<house::GamePropDeskInicial>();
    // A second capture is opened after the door's click, so the door's line cannot be mistaken for
    // one from the desk.
    engine::LogCapture quiet;
    desk->Click();
    EXPECT_FALSE(quiet.containsPart("CLICK"));
}

TEST_F(WorldPropsTest, AChildsColliderCarriesThePropsNameAndAnOwnColliderLeavesChildrenAlone) {
    GameObject* withChild = GameObject::create("Wardrobe");
    GameObject* box = child(withChild, "Box");
    box->addComponent<engine::BoxCollider>();
    // The child and its collider must exist before the prop is added, since the search happens
    // then. The child's new name is its old one, a space and the name of the prop's object.
    auto* prop = withChild->addComponent<house::GamePropWardrove>();
    EXPECT_EQ(prop->GetClickCollider(), box->getComponent<engine::BoxCollider>());
    EXPECT_EQ(box->name(), "Box Wardrobe");

    GameObject* own = GameObject::create("Store");
    own->addComponent<engine::BoxCollider>();
    GameObject* inner = child(own, "Inner");
    inner->addComponent<engine::BoxCollider>();
    own->addComponent<house::GamePropStore>();
    EXPECT_EQ(inner->name(), "Inner");
}

TEST_F(WorldPropsTest, APropEnabledBeforeTheObjectsLoadIsSetUpOnceByTheModesPass) {
    auto* mode = makeMode<core::GameMode_Base>();
    // The mode exists but has not loaded its objects, so enabling this prop does not call Init
    // yet.
    CountingProp* early = clickableProp();
    EXPECT_EQ(early->inits, 0);
    mode->startRoutine(mode->InitializeSceneObjects());
    engine::Runtime::get().runFrames(2);
    ASSERT_TRUE(mode->ObjectsLoaded());
    EXPECT_EQ(early->inits, 1);
    CountingProp* late = clickableProp();
    EXPECT_EQ(late->inits, 1);  // from its enable hook
    EXPECT_EQ(mode->GameProps().size(), 2u);
    // Deactivating the object is enough to take its prop off the mode's list; it need not be
    // destroyed.
    late->gameObject().setActive(false);
    EXPECT_EQ(mode->GameProps().size(), 1u);
}

TEST_F(WorldPropsTest, TaggedListsAndCosmeticsSplitDirectChildrenOnly) {
    // model -> Working(WORKING_GO) -> On, Off(inactive) -> Grandchild ; LevelUp(LEVELUP_GO)
    GameObject* model = GameObject::create("Model");
    GameObject* working = child(model, "Working");
    working->setTag("WORKING_GO");
    GameObject* on = child(working, "On");
    GameObject* off = child(working, "Off", false);
    child(off, "Grandchild");
    child(model, "LevelUp")->setTag("LEVELUP_GO");

    // FetchGOWorking returns the tagged object itself, while FetchGOList returns the children of
    // the tagged object. The latter gives an empty list both for a tagged object without children
    // and for a tag that is not found.
    house::ObjectList holders = GamePropAreaBase_CEO::FetchGOWorking(model);
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0].get(), working);
    house::ObjectList children = GamePropAreaBase_CEO::FetchGOList("WORKING_GO", model);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_TRUE(GamePropAreaBase_CEO::FetchGOList("LEVELUP_GO", model).empty());
    EXPECT_TRUE(GamePropAreaBase_CEO::FetchGOList("BROKEN_GO", model).empty());

    // The split goes by each direct child's active state. Grandchild sits one level deeper and
    // must appear in neither list.
    house::ObjectList shown = GamePropAreaBase_CEO::GetCosmetic(holders, true);
    house::ObjectList hidden = GamePropAreaBase_CEO::GetCosmetic(holders, false);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(shown[0].get(), on);
    EXPECT_EQ(hidden[0].get(), off);
}

TEST_F(WorldPropsTest, TheChairPutsItsPartsBackUnderTheirFirstParentsInPlace) {
    engine::Runtime::get().registerPrefab("Chair", [](GameObject& chair) {
        GameObject* seat = child(&chair, "SeatPart");
        GameObject* back = child(seat, "Back");
        back->transform().localPosition = {1, 2, 3};
        chair.addComponent<house::GamePropComputer_Chair>()->Back = back;
    });
    GameObject* chair = engine::Runtime::get().instantiate("Chair");
    auto* buyable = chair->getComponent<house::GamePropComputer_Chair>();
    // The seat is found through the part's parent, so this must happen before the part is moved to
    // the hand.
    GameObject* back = buyable->Back.get();
    GameObject* seat = &back->transform().parent()->gameObject();
    GameObject* hand = GameObject::create("Hand");
    hand->transform().setPosition({5, 0, 0});
    // The hand stands at x = 5, so the part's offset has to be restored along with its parent. An
    // offset measured from the hand would be 1 - 5 = -4, not the 1 expected below.
    back->transform().setParent(&hand->transform(), true);
    buyable->RestoreParentPositions();
    EXPECT_EQ(back->transform().parent(), &seat->transform());
    EXPECT_NEAR(back->transform().position().x, 1.f, 1e-4f);
    EXPECT_NEAR(back->transform().position().z, 3.f, 1e-4f);
}

TEST_F(WorldPropsTest, TheColliderHandsItsReleasesToThePropWhileItIsEnabled) {
    CountingProp* prop = clickableProp();
    engine::Collider* collider = prop->m_collider.get();
    // The lookup gives null when no handler is registered. Disabling the prop removes the entry,
    // so this pointer must not be used after that.
    const auto* handler = input::InputManager::gameObjectClicksUp.find(collider);
    ASSERT_NE(handler, nullptr);
    (*handler)(collider, {1, 0, 0}, {2, 0, 0});
    EXPECT_EQ(prop->clicks, 1);
    prop->setEnabled(false);
    EXPECT_EQ(input::InputManager::gameObjectClicksUp.find(collider), nullptr);

    // A prop without a collider registers nothing.
    size_t before = input::InputManager::gameObjectClicksUp.size();
    GameObject::create("Bare")->addComponent<CountingProp>();
    EXPECT_EQ(input::InputManager::gameObjectClicksUp.size(), before);
}
