/*
 * Builds a whole house in code: the scene name gives a house number, and floor, rooms, props,
 * seats and anchors are hung under one root object. Small helpers create a child and give it a
 * click box, a menu or an anchor, and the build functions combine them room by room. Positions are
 * local to the parent, so moving a room moves all it holds. Rooms go up before the navigation
 * mesh, visitor places and dressing, which receive the filled root. Structure models stand apart:
 * they are registered as prefabs and built in a callback.
 */
#include "club/house/house_scenes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "club/house/house_looks.h"
#include "club/house/house_menus.h"
#include "club/house/house_nav_mesh.h"
#include "club/house/house_player_points.h"
#include "club/house/house_visitor_places.h"
#include "club/house/plain_props.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
#include "core/camera/camera_setup.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"

namespace house {

namespace {

using engine::GameObject;
using engine::Vec3;

// The relax room stands right of the hall, its left wall clear of the hall's staff corner.
constexpr float kRelaxRoomX = 12.5f;

// Common base of the helpers below. The parent is set before the position, so the position is an
// offset from it; with a null parent the object stays a root of the scene.
GameObject* place(GameObject* parent, const std::string& name, Vec3 position = {}) {
    GameObject* object = GameObject::create(name);
    if (parent) object->transform().setParent(&parent->transform(), false);
    object->transform().localPosition = position;
    return object;
}

// A prop with a click box of its own.
template <class Prop>
Prop* prop(GameObject* parent, const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}) {
    // The box goes on before the prop component, so it is already there when the prop is added.
    GameObject* object = place(parent, name, position);
    object->addComponent<engine::BoxCollider>()->size = size;
    return object->addComponent<Prop>();
}

// A prop that also carries a context menu with those options.
template <class Prop>
Prop* menuProp(GameObject* parent, const std::string& name, Vec3 position, MenuOptions options,
               int teamMemberIndex = 0, Vec3 size = {1, 1, 1}) {
    // The order is box, then menu if there are options, then prop, so the prop component joins an
    // object that already has both. The team member index matters only for the menu and is not
    // written to the prop.
    GameObject* object = place(parent, name, position);
    object->addComponent<engine::BoxCollider>()->size = size;
    // A prop with nothing to offer opens no menu.
    if (!options.empty()) addContextMenu(*object, std::move(options), teamMemberIndex);
    return object->addComponent<Prop>();
}

// A camera place in front of a spot and above it, looking down at the point `aim` above the
// spot as the house camera looks at the house.
GameObject* cameraPlace(GameObject* spot, const std::string& name, float height, float back,
                        float aim = 0) {
    GameObject* camera = place(spot, name, {0, height, -back});
    // The pitch in degrees comes from the drop to the aim point over the distance back: height 6,
    // back 7 and aim 0 give about 40.6, while height 5, back 7 and aim 2 give about 23.2. The
    // camera stands straight behind the spot on z, so no yaw is needed.
    camera->transform().localRotation =
        engine::Quat::euler(std::atan2(height - aim, back) * 180.0f / 3.14159265f, 0, 0);
    return camera;
}

// The place the camera goes to when the area's structure is evolved or repaired from the
// structures screen.
void areaCamera(GameObject* area) {
    auto* camera = cameraPlace(area, "Area_Camera", 6, 7)->addComponent<core::CameraAnchor>();
    camera->FOV = -1;
    camera->horizontalMovementOnly = false;
}

// Unlike prop(), this adds no click box.
template <class Anchor>
Anchor* anchor(GameObject* parent, const std::string& name, Vec3 position) {
    return place(parent, name, position)->addComponent<Anchor>();
}

// Fills an area that keeps its places in five separate fields, Seat1 to Seat5, instead of a list.
// Seat and the type held by those fields have to agree, since the loop writes through pointers to
// them.
template <class Seat, class Area>
void fiveSeats(Area* area, const std::string& prefix) {
    GameObject* parent = &area->gameObject();
    engine::Ref<Seat>* seats[] = {&area->Seat1, &area->Seat2, &area->Seat3, &area->Seat4,
                                  &area->Seat5};
    for (int i = 0; i < 5; ++i) {
        // Names count from 1 while x runs from -2 to 2, so the third seat is the middle one, at x
        // 0.
        Seat* seat =
            anchor<Seat>(parent, prefix + std::to_string(i + 1), {static_cast<float>(i) - 2, 0, 1});
        // The index is cast to whatever enum the seat's trigger uses, so values 0 to 4 of that
        // enum have to follow the seat order: the first seat gets 0 and the fifth gets 4.
        // Reordering such an enum changes what the seats trigger.
        seat->actionTrigger = static_cast<decltype(seat->actionTrigger)>(i);
        *seats[i] = seat;
    }
}

// Names count from 1 and x from 0, one unit apart: a count of 3 gives anchors ending in 1, 2 and 3
// at x 0, 1 and 2. The row therefore starts at its parent instead of being centred on it, as the
// five seats are.
template <class Anchor>
std::vector<engine::Ref<Anchor>> anchorRow(GameObject* parent, const std::string& prefix,
                                           int count) {
    std::vector<engine::Ref<Anchor>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(
            anchor<Anchor>(parent, prefix + std::to_string(i + 1), {static_cast<float>(i), 0, 0}));
    return out;
}

// The points the task labels over the house follow: the room's widget at its front, clear of
// the seats, and its tips above the room.
void labelAnchors(GameObject* area) {
    place(area, "CanvasAnchor", {0, 0.5f, -2.5f});
    place(area, "TipAnchor", {0, 3, 0});
}

// The day-task areas carry a label and the companion that unlocks them with the story.
template <class Area>
Area* dayTaskArea(GameObject* room, const std::string& name, Vec3 position,
                  club::CEOTimerPresset preset) {
    auto* area = prop<Area>(room, name, position, {4, 2, 4});
    GameObject* object = &area->gameObject();
    area->SeatEmployee = place(object, "SeatEmployee", {0, 0, -2});
    auto* unlock = object->addComponent<CEOTaskGroup_HistoryUnlock>();
    // This is the box that prop() put on the area above, so the unlock companion and the area
    // share one collider.
    unlock->propCollider = object->getComponent<engine::BoxCollider>();
    unlock->taskType = preset;
    unlock->propCanvas = place(object, "Canvas_Label", {0, 2.5f, 0});
    area->pasiveDecoration = place(object, "Decoration_Passive");
    area->activeDecoration = place(object, "Decoration_Active");
    labelAnchors(object);
    areaCamera(object);
    return area;
}

// For an area whose structure is a single model: the anchor sits at the area's origin and
// structureAnchorList is left alone.
void oneModel(CEOTaskGroup_Base* area) {
    area->structureAnchor = place(&area->gameObject(), "Structure_Anchor");
}

// For an area with one model per place: it fills structureAnchorList and leaves structureAnchor
// alone. The shift of -2 is fixed, so the row is centred only for a count of 5; a count of 3 would
// stand at x -2, -1 and 0.
void modelPerAnchor(CEOTaskGroup_Base* area, int count) {
    for (int i = 0; i < count; ++i)
        area->structureAnchorList.emplace_back(place(&area->gameObject(),
                                                     "Structure_Anchor_" + std::to_string(i + 1),
                                                     {static_cast<float>(i) - 2, 0, 0}));
}

// The task rooms stand on a grid of ten units, and each area lies at its room's origin, so the
// room's position alone decides where everything in it goes. The variable `room` is reused, and
// each block has to set it before adding its props.
void buildTaskAreas(GameObject* house) {
    using club::CEOTimerPresset;
    GameObject* room = place(house, "Room_Training", {0, 0, 0});
    auto* training = dayTaskArea<CEOTaskGroup_Training>(room, "Area_Training", {},
                                                        club::CEOTimerPresset::Training);
    fiveSeats<TaskGroupteamAnchor_Training>(training, "Seat_Training_");
    // The five model anchors share their x positions with the five seats made above and lie one
    // unit in front of them on z.
    modelPerAnchor(training, 5);

    room = place(house, "Room_Analysis", {10, 0, 0});
    auto* analysis = dayTaskArea<CEOTaskGroup_Iniciative>(room, "Area_Analysis", {},
                                                          club::CEOTimerPresset::Iniciative);
    fiveSeats<TaskGroupteamAnchor_Iniciative>(analysis, "Seat_Analysis_");
    oneModel(analysis);

    room = place(house, "Room_Marketing", {20, 0, 0});
    auto* hype =
        dayTaskArea<CEOTaskGroup_Hype>(room, "Area_Marketing", {}, club::CEOTimerPresset::Hype);
    fiveSeats<TaskGroupteamAnchor_Hype>(hype, "Seat_Marketing_");
    oneModel(hype);

    room = place(house, "Room_Rest", {0, 0, 10});
    auto* rest = dayTaskArea<CEOTaskGroup_Rest>(room, "Area_Rest", {}, club::CEOTimerPresset::Rest);
    fiveSeats<TaskGroupteamAnchor_Rest>(rest, "Seat_Rest_");
    rest->SeatEmployee.reset();  // the rest area has no staff place
    oneModel(rest);

    room = place(house, "Room_Scouting", {10, 0, 10});
    auto* scouting = dayTaskArea<CEOTaskGroup_Scouting>(room, "Area_Scouting", {},
                                                        club::CEOTimerPresset::Scouting);
    fiveSeats<TaskGroupteamAnchor_Scouting>(scouting, "Seat_Scouting_");
    oneModel(scouting);

    room = place(house, "Room_Bedroom", {20, 0, 10});
    // The bedroom is a plain prop and does not go through dayTaskArea, so it gets no unlock
    // companion, decorations or SeatEmployee. The camera and label anchors that dayTaskArea would
    // add are added by hand here.
    auto* bedroom = prop<CEOTaskGroup_NightSleep>(room, "Area_Bedroom", {}, {6, 2, 6});
    areaCamera(&bedroom->gameObject());
    GameObject* bedroomObject = &bedroom->gameObject();
    labelAnchors(bedroomObject);
    engine::Ref<TaskNightAnchor_Sleep>* beds[] = {&bedroom->Bead1, &bedroom->Bead2, &bedroom->Bead3,
                                                  &bedroom->Bead4, &bedroom->Bead5};
    for (int i = 0; i < 5; ++i) {
        std::string number = std::to_string(i + 1);
        // The sleeping anchor hangs under the area and the clickable bed under the room, with the
        // same coordinates. They coincide only because the area lies at the room's origin; moving
        // the area would part them.
        auto* bed = anchor<TaskNightAnchor_Sleep>(bedroomObject, "Bed_" + number,
                                                  {static_cast<float>(i) - 2, 0, 2});
        // The trigger counts from 0 but the bed's menu and TeamMemberID count from 1: Bed_1 has
        // trigger value 0 and belongs to member 1, Bed_5 has value 4 and belongs to member 5.
        bed->actionTrigger = static_cast<ActionTriggerNightSleep>(i);
        *beds[i] = bed;
        // A bed stands out of the bedroom's own box, so a click on it reaches the bed.
        menuProp<GamePropBed_CEO>(room, "Prop_Bed_" + number, {static_cast<float>(i) - 2, 0, 2},
                                  memberBedMenuOptions(), i + 1, {0.9f, 2.4f, 1.8f})
            ->TeamMemberID = i + 1;
    }
    bedroom->BeadCeo = place(bedroomObject, "Bed_CEO", {3, 0, -2});
    bedroom->SeatCoach = place(bedroomObject, "Bed_Coach", {-3, 0, -2});
    bedroom->SeatPsicologist = place(bedroomObject, "Bed_Psychologist", {-1, 0, -2});
    bedroom->SeatMarketing = place(bedroomObject, "Bed_Marketing", {1, 0, -2});
    modelPerAnchor(bedroom, 5);

    room = place(house, "Room_Kitchen", {0, 0, 20});
    auto* dinner = prop<CEOTaskGroup_NightEat>(room, "Area_Dinner", {}, {4, 2, 2});
    dinner->startPositions = anchorRow<TaskNightAnchor_Eat>(&dinner->gameObject(), "Dinner_", 5);
    // The row helper sets no triggers, so they are given here by position in the list; the first
    // five values of ActionTriggerDinner have to follow the order of the places.
    for (size_t i = 0; i < dinner->startPositions.size(); ++i)
        dinner->startPositions[i]->actionTrigger = static_cast<ActionTriggerDinner>(i);
}

// A staff member who was never saved starts in front of its work table.
void withStartAction(GamePropBase* table) {
    // Being a child of the table, the place moves along with it. HouseWalkPort::propOf also
    // reports StartAction for the prop that owns it.
    table->StartAction = place(&table->gameObject(), "StartAction", {0, 0, 1});
}

// Builds the areas that are not task groups, in the living room, office, hall, relax room and
// outside. buildVisitorPlaces later looks up Room_Living, Room_Hall and Room_Relax by name, so
// renaming one here makes it fall back to a fixed position there.
void buildServiceAreas(GameObject* house) {
    using club::CEOStaffType;
    GameObject* room = place(house, "Room_Living", {10, 0, 20});
    fiveSeats<SofaActionsAnchor>(prop<GamePropIdleArea_CEO>(room, "Area_Sofa", {}), "Sofa_");
    fiveSeats<ActionsAnchorRelax>(
        prop<GamePropIndividualRestArea_CEO>(room, "Area_Individual_Rest", {4, 0, 0}),
        "Individual_Rest_");
    // The party table stands behind the TV, clear of the kitchen beside the room.
    auto* party = prop<GamePropPartyArea_CEO>(room, "Area_Party", {0, 0, 3.4f});
    // The party seats are plain objects without an anchor component or trigger, which is why
    // fiveSeats does not serve here.
    engine::Ref<GameObject>* partySeats[] = {&party->Seat1, &party->Seat2, &party->Seat3,
                                             &party->Seat4, &party->Seat5};
    for (int i = 0; i < 5; ++i)
        *partySeats[i] = place(&party->gameObject(), "Party_" + std::to_string(i + 1),
                               {static_cast<float>(i) - 2, 0, 1});

    room = place(house, "Room_Office", {20, 0, 20});
    auto* office = prop<GamePropMettingOffice_CEO>(room, "Area_Office", {});
    GameObject* officeObject = &office->gameObject();
    office->anchorA = anchor<MettingOfficeActionAnchor>(officeObject, "Office_A", {-1, 0, 1});
    office->anchorB = anchor<MettingOfficeActionAnchor>(officeObject, "Office_B", {1, 0, 1});
    office->anchorSit = anchor<MettingOfficeActionAnchor>(officeObject, "Office_Sit", {0, 0, 1});
    office->anchorCEO = anchor<MettingOfficeActionAnchor>(officeObject, "Office_CEO", {0, 0, -1});
    office->anchorCamera = cameraPlace(officeObject, "Office_Camera", 4, 5);
    // Of the four office anchors only the manager's is given a trigger here; the other three keep
    // the one they were created with.
    office->anchorCEO->actionTrigger = ActionTriggerStaff::CEOSTAFF_TABLE_IDLE;
    withStartAction(menuProp<GamePropDirectorTable_CEO>(room, "Desk_Director", {0, 0, -2},
                                                        staffMenuOptions(CEOStaffType::CEO)));

    // The manager talks a gamer round at a place of his own (a meeting's outcome).
    const std::pair<club::CEOStaffType, const char*> talks[] = {
        {club::CEOStaffType::Coach, "Coach"},
        {club::CEOStaffType::Marketing, "Marketing"},
        {club::CEOStaffType::Shrink, "Psychologist"},
        {club::CEOStaffType::CEO, "Manager"}};
    // Each talk area moves x on by 3, so the four stand at x 0, 3, 6 and 9, in the order of the
    // list.
    float x = 0;
    for (const auto& [type, name] : talks) {
        auto* talk =
            prop<GamePropIndividualSpeech_CEO>(room, std::string("Area_Talk_") + name, {x, 0, 4});
        talk->staffType = type;
        talk->gamerAnchor =
            anchor<ActionsAnchorIndividualSpeech>(&talk->gameObject(), "Talk_Member", {0, 0, 1});
        // This writes through gamerAnchor, so it has to follow the assignment above. The chair
        // shares the member's position but is a child of the talk area, not of his anchor.
        talk->gamerAnchor->chairReference = place(&talk->gameObject(), "Talk_Chair", {0, 0, 1});
        talk->staffAnchor = place(&talk->gameObject(), "Talk_Staff", {0, 0, -1});
        x += 3;
    }
    // The three staff tables stand at z 6, two units behind the talk areas at z 4. Each one's menu
    // options are picked by the staff type passed here, which has to match the table's class.
    withStartAction(menuProp<GamePropCoachTable_CEO>(room, "Table_Coach", {0, 0, 6},
                                                     staffMenuOptions(CEOStaffType::Coach)));
    withStartAction(menuProp<GamePropMarquetingTable_CEO>(
        room, "Table_Marketing", {3, 0, 6}, staffMenuOptions(CEOStaffType::Marketing)));
    withStartAction(menuProp<GamePropPsicologistTable_CEO>(room, "Table_Psychologist", {6, 0, 6},
                                                           staffMenuOptions(CEOStaffType::Shrink)));

    room = place(house, "Room_Hall", {0, 0, 30});
    auto* quarrel = prop<GamePropDiscussionArea_CEO>(room, "Area_Quarrel", {});
    labelAnchors(&quarrel->gameObject());
    quarrel->anchorA =
        anchor<DiscussionActionAnchor>(&quarrel->gameObject(), "Quarrel_A", {-1, 0, 0});
    quarrel->anchorB =
        anchor<DiscussionActionAnchor>(&quarrel->gameObject(), "Quarrel_B", {1, 0, 0});
    auto* disobeying = prop<GamePropDisobeingArea_CEO>(room, "Area_Disobeying", {4, 0, 0});
    disobeying->Seats =
        anchorRow<DisobeingActionAnchor>(&disobeying->gameObject(), "Disobeying_", 5);
    auto* staff = prop<GamePropStaffLiveArea_CEO>(room, "Area_Staff", {8, 0, 0});
    staff->anchorCoach =
        anchor<MettingOfficeActionAnchor>(&staff->gameObject(), "Staff_Coach", {-1, 0, 0});
    staff->anchorPsycho =
        anchor<MettingOfficeActionAnchor>(&staff->gameObject(), "Staff_Psycho", {0, 0, 0});
    staff->anchorMarketing =
        anchor<MettingOfficeActionAnchor>(&staff->gameObject(), "Staff_Marketing", {1, 0, 0});
    // All three staff anchors have the same type, so the position and the trigger are what set
    // them apart.
    staff->anchorCoach->actionTrigger = ActionTriggerStaff::COACHSTAFF_CHAT_IDLE;
    staff->anchorPsycho->actionTrigger = ActionTriggerStaff::PSYCHOSTAFF_CHAT_IDLE;
    staff->anchorMarketing->actionTrigger = ActionTriggerStaff::MARKETSTAFF_CHAT_IDLE;

    // The team-building corner takes the hall's left end, clear of the relax room beside it.
    auto* building = menuProp<GamePropTeamBuildingArea_CEO>(room, "Area_Team_Building", {-8, 0, 0},
                                                            teamBuildingMenuOptions());
    // Both parents have to be set before the two rows below, which are hung under them.
    building->ConsoleParent = place(&building->gameObject(), "Console", {-2, 0, 0});
    building->BoardgameParent = place(&building->gameObject(), "Boardgame", {2, 0, 0});
    // The returned lists are dropped on purpose of having the anchors only as children: they stay
    // in the scene under ConsoleParent and BoardgameParent, and no field of the area lists them
    // here.
    anchorRow<ActionsAnchorConsoleGame>(building->ConsoleParent.get(), "Console_", 5);
    anchorRow<ActionsAnchorBoardGame>(building->BoardgameParent.get(), "Boardgame_", 5);

    room = place(house, "Room_Relax", {kRelaxRoomX, 0, 30});
    // Walks the enum by number from 0 up to and including Loud. Loud has to stay its last value
    // and the numbers must have no gaps, or a kind of relaxing would get no area.
    for (int kind = 0; kind <= static_cast<int>(CEOMemberRelaxType::Loud); ++kind) {
        auto type = static_cast<CEOMemberRelaxType>(kind);
        auto* relax = prop<GamePropRelaxArea_CEO>(room, "Area_Relax_" + enumName(type),
                                                  {static_cast<float>(kind) * 3, 0, 0});
        relax->areaType = type;
        relax->Seats = anchorRow<RelaxActionAnchor>(&relax->gameObject(), "Relax_", 5);
        // The index counts from 0 while the object names count from 1, so Relax_1 has index 0.
        for (size_t i = 0; i < relax->Seats.size(); ++i)
            relax->Seats[i]->index = static_cast<int>(i);
    }

    GameObject* outside = place(house, "Outside", {0, 0, -10});
    auto* benches = prop<GamePropWaitingOutsideArea_CEO>(outside, "Area_Benches", {});
    benches->anchors = anchorRow<WaitingOutsideActionAnchor>(&benches->gameObject(), "Bench_", 3);
    benches->cameraAnchor = cameraPlace(&benches->gameObject(), "Benches_Camera", 4, 5);
}

// Only the computers carry a context menu; the doors and the other furniture are plain props with
// a click box.
void buildFurniture(GameObject* house) {
    GameObject* room = place(house, "Room_Furniture", {30, 0, 0});
    // The tutorial's tip about visitors points at the front door.
    prop<GamePropDoor>(room, "Door_Main", {0, 0, -5})->gameObject().setTag("TUTORIAL_HOUSE_DOOR");
    prop<GamePropDoorStudy>(room, "Door_Study", {5, 0, -5});
    prop<GamePropStore>(room, "Store", {0, 0, 5});
    prop<GamePropWardrove>(room, "Wardrobe", {3, 0, 5});
    prop<GamePropDeskInicial>(room, "Desk_First", {6, 0, 5});
    prop<GamePropPairings>(room, "Pairings", {9, 0, 5});
    prop<GamePropActivities>(room, "Activities", {12, 0, 5});
    for (int i = 1; i <= 5; ++i) {
        // The member number, 1 to 5, goes to the menu here and to the prop below, and both have to
        // name the same member. The computers stand two units apart, from x 2 to x 10.
        auto* pc = menuProp<GamePropPC_CEO>(room, "PC_" + std::to_string(i),
                                            {static_cast<float>(i) * 2, 0, 0},
                                            memberComputerMenuOptions(), i);
        pc->TeamMemberID = i;
        // Before the desk, facing its screen.
        pc->StartAction = place(&pc->gameObject(), "StartAction", {0, 0, -1});
    }
    // The way out. walkOutOfHouse logs a warning naming Scene_Exit_Pos when the exit anchor cannot
    // be found, and the member then leaves without being warped.
    place(house, "Scene_Exit_Pos", {0, 0, -15})->setTag("Scene_Exit_Pos");

    auto* visitors =
        place(house, "Visitor_Anchors", {0, 0, -12})->addComponent<AnchorsSpecialCharacters>();
    // Makes one spot with a child for the character and a camera that looks at it. The spot is
    // returned so that the caller decides where it is kept: as the door's place or in the random
    // list.
    auto visitorPlace = [&](const std::string& name, Vec3 position) {
        auto* spot = anchor<AnchorsSpecialCharacter>(&visitors->gameObject(), name, position);
        spot->characterAnchor = place(&spot->gameObject(), "Character", {});
        // Framed as the spot looks, not turned to the manager, and aimed over the visitor's
        // head: he stands a little below the middle, clear of the HUD's top boxes and of its
        // line-up and menu at the bottom.
        GameObject* view = cameraPlace(&spot->gameObject(), "Camera", 5, 7, 2);
        auto* camera = view->addComponent<core::CameraAnchor>();
        camera->FOV = -1;
        camera->horizontalMovementOnly = false;
        spot->cameraAnchor = view;
        return spot;
    };
    // The door's spot lies at the origin of Visitor_Anchors and the random ones at x 4, 8 and 12
    // from it.
    visitors->doorCameraAnchor = visitorPlace("Visitor_Door", {});
    for (int i = 1; i <= 3; ++i)
        visitors->randomAnchorList.emplace_back(
            visitorPlace("Visitor_Random_" + std::to_string(i), {static_cast<float>(i) * 4, 0, 0}));
}

// A model: the four tagged holders, a working set whose second child shows only while the task
// runs, and a level-up effect with an animator.
void buildStructureModel(GameObject& root) {
    // Returns the tagged object so that the parts belonging to that state can be hung under it.
    auto holder = [&](const char* name, const char* tag) {
        GameObject* object = place(&root, name);
        object->setTag(tag);
        return object;
    };
    place(holder("Broken", "BROKEN_GO"), "Broken_Smoke");
    GameObject* working = holder("Working", "WORKING_GO");
    // Station has to be created first: it takes the first place under Working, which leaves the
    // second for Task_Running.
    place(working, "Station");
    place(working, "Task_Running")->setActive(false);
    place(holder("Repairing", "REPAIRING_GO"), "Repair_Tools");
    GameObject* sparkles = place(holder("LevelUp", "LEVELUP_GO"), "LevelUp_Sparkles");
    sparkles->addComponent<engine::Animator>()->addState({"LevelUp", 1.5f, true, {}, {}});
}

}  // namespace

// The list is built on the first call and shared from then on. Its order is the house numbering,
// so a new name belongs at the end; putting one in between would renumber the houses after it.
const std::vector<std::string>& houseSceneNames() {
    static const std::vector<std::string> names{"House_Team_Garage", "House_Team_Novatos",
                                                "House_team_building", "House_Team_Mansion",
                                                "House_Team_Scifi"};
    return names;
}

void buildHouseContent(const std::string& sceneName) {
    const auto& names = houseSceneNames();
    auto found = std::find(names.begin(), names.end(), sceneName);
    // The comparison is exact, capitals included, so "House_Team_Building" would build nothing.
    if (found == names.end()) return;
    // Positions count from 0 and houses from 1: "House_team_building" is found at position 2 and
    // becomes house 3.
    int number = static_cast<int>(found - names.begin()) + 1;
    GameObject* house = GameObject::create("House_" + std::to_string(number));
    // The floor reaches under every room, the furniture and the way out.
    place(house, "Floor", {10, 0, 10})->addComponent<engine::BoxCollider>()->size = {70, 0.1f, 70};
    // Where the tutorial's tips about the house itself are anchored.
    place(house, "Tutorial_Center", {10, 0, 10})->setTag("TUTORIAL_HOUSE_CENTER");
    // The rooms come first because buildVisitorPlaces, further down, reads their positions from
    // the house.
    buildTaskAreas(house);
    buildServiceAreas(house);
    buildFurniture(house);
    buildHouseNavMesh(*house);
    buildVisitorPlaces(house, number);
    buildPlayerPoints(house);
    dressHouse(*house, number);
}

// Registers 36 prefabs, six levels for each of six kinds, under names such as
// "House_Levels/hype_1". Nothing is built here; the callback fills the root it is given.
void registerStructureModels(engine::Runtime& runtime) {
    // The callback keeps `kind` as a bare pointer, which holds because string literals live as
    // long as the program; a name built at run time would have to be captured as a std::string.
    for (const char* kind : {"computers", "hype", "initiative", "sleep", "rest", "scouting"})
        for (int level = 1; level <= 6; ++level)
            runtime.registerPrefab(
                "House_Levels/" + std::string(kind) + "_" + std::to_string(level),
                [kind, level](GameObject& root) {
                    // The state holders are made first, so that the dressing step receives a model
                    // that already has them.
                    buildStructureModel(root);
                    dressStructureModel(root, kind, level);
                });
}

}  // namespace house
