#include "club/flow/visitor_ports.h"

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/special_characters.h"
#include "data/league/mail_templates.h"
#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<VisitorsPort>& installed() {
    static std::shared_ptr<VisitorsPort> port = std::make_shared<NotBuiltVisitorsPort>();
    return port;
}

}  // namespace

void NotBuiltVisitorsPort::moveCameraToWaitingArea() {
    notBuilt("GamePropWaitingOutsideArea_CEO.cameraAnchor");
}
int NotBuiltVisitorsPort::takeFreeSeat() {
    notBuilt("GamePropWaitingOutsideArea_CEO.GetFreeSeat");
    return -1;
}
bool NotBuiltVisitorsPort::spawnGamerOnSeat(int, int) {
    notBuilt("GameMode_SpawnerManager.SpawnNPCGamer");
    return false;
}
void NotBuiltVisitorsPort::setUpVisitor(int, const std::vector<VisitorOption>&, float,
                                        const std::string&) {
    notBuilt("SocialNPCController.SetUniqueContextualOptions");
}
bool NotBuiltVisitorsPort::hasSpecialCharacterAnchors() {
    notBuilt("AnchorsSpecialCharacters");
    return false;
}
int NotBuiltVisitorsPort::randomAnchorCount() {
    notBuilt("AnchorsSpecialCharacters.randomAnchorList");
    return 0;
}
bool NotBuiltVisitorsPort::moveCameraToPlace(const VisitorPlace&) {
    notBuilt("AnchorsSpecialCharacters.cameraAnchor");
    return false;
}
int NotBuiltVisitorsPort::spawnSpecialCharacter(const DB::CCeo_List_Special_Characters&,
                                                const VisitorPlace&, int) {
    notBuilt("GameMode_SpawnerManager.SpawnSpecialCharacter");
    return 0;
}
VisitorInfo NotBuiltVisitorsPort::describe(SocialNPCController*) {
    notBuilt("SocialNPCController.isSpecialCharacter");
    return {};
}
void NotBuiltVisitorsPort::moveCameraToOffice() {
    notBuilt("GamePropMettingOffice_CEO.getCameraAnchor");
}
void NotBuiltVisitorsPort::seatVisitorInOffice(SocialNPCController*) {
    notBuilt("GamePropMettingOffice_CEO.GetGamerAnchor");
}
void NotBuiltVisitorsPort::defaultLocationAtOnce() {
    notBuilt("GameMode_CameraManager.DefaultLocationManager");
}
void NotBuiltVisitorsPort::moveCameraToDaysleepAnchor() {
    notBuilt("LD_Daysleep_Anchor");
}
bool NotBuiltVisitorsPort::spawnAtManagerDesk(int, float) {
    notBuilt("GameMode_SpawnerManager.SpawnNPC");
    return false;
}
void NotBuiltVisitorsPort::removeNPC(int) {
    notBuilt("GameMode_SpawnerManager.RemoveNPC");
}
void NotBuiltVisitorsPort::initPeopleWaiting(core::CEOPeopleWaitingType) {
    notBuilt("UICEOHUD_PeopleWaiting.Init");
}
void NotBuiltVisitorsPort::initSalaryNegotiation(const DB::CGamer_Data_CeoPtr&, bool) {
    notBuilt("UICEONegotiation.Init");
}
void NotBuiltVisitorsPort::initStoryMeeting(const StoryMeeting&, std::function<void(int)>) {
    notBuilt("UICEOMeeting.Init");
}
void NotBuiltVisitorsPort::initMemberMeeting(const DB::CGamer_Data_CeoPtr&,
                                             const DB::CGamer_Data_CeoPtr&, CEOMeetingType,
                                             const DB::CTemplate_KYN_Mails_Special_GifsPtr&) {
    notBuilt("UICEOMeeting.Init");
}

VisitorsPort& visitorsPort() {
    return *installed();
}

void installVisitorsPort(std::shared_ptr<VisitorsPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltVisitorsPort>();
}

}  // namespace club
