/*
 * Keeps the table rules callable when no layer above has installed a port. Each NotBuilt method
 * logs an error naming the call and then returns a neutral answer such as 0, false, none or the
 * start date, so the caller carries on. The registry owns one shared pointer per port, and its
 * constructor fills them all with these fallbacks before an accessor can dereference one.
 * Installing a port replaces its fallback, and installing none brings a fresh fallback back.
 */
#include "data/ports/table_ports.h"

#include <string>

#include "engine/core/log.h"

using club::FinancesType;
using core::BaseEventPtr;
using core::CalendarDate;
using core::CalendarDatePtr;
using core::CalendarDateType;
using core::GameDate;
using core::LocaleLabels;

namespace DB {
namespace {

// Only logs, without throwing or remembering earlier calls, so a port polled repeatedly writes the
// same error each time.
void notBuilt(const char* message) {
    engine::Log::error(message);
}

// NotBuilt must derive from Port and be default constructible. The assignment drops the slot's
// share of the previous implementation, so a reference obtained earlier from an accessor may
// dangle after a new install.
template <class Port, class NotBuilt>
void installOr(std::shared_ptr<Port>& slot, std::shared_ptr<Port> port) {
    slot = port ? std::move(port) : std::make_shared<NotBuilt>();
}

}  // namespace

// False makes runningClock() return none, so callers that go through it skip the other clock
// methods.
bool NotBuiltClockPort::running() {
    notBuilt("NOT BUILT: ClockPort.running");
    return false;
}
float NotBuiltClockPort::GetTime() {
    notBuilt("NOT BUILT: ClockPort.GetTime");
    return 0;
}
GameDate NotBuiltClockPort::CurrentDate() {
    notBuilt("NOT BUILT: ClockPort.CurrentDate");
    return GameDate::startDate();
}
float NotBuiltClockPort::GetDateToTime(const GameDate&) {
    notBuilt("NOT BUILT: ClockPort.GetDateToTime");
    return 0;
}
// The time is ignored: 0 and 500 both give the start date, so converting a date to time and back
// does not preserve it here.
GameDate NotBuiltClockPort::GetTimeToDate(float) {
    notBuilt("NOT BUILT: ClockPort.GetTimeToDate");
    return GameDate::startDate();
}
void NotBuiltClockPort::ScheduleEvent(const CalendarDatePtr&) {
    notBuilt("NOT BUILT: ClockPort.ScheduleEvent");
}
void NotBuiltClockPort::ClearAllEventsOfType(CalendarDateType) {
    notBuilt("NOT BUILT: ClockPort.ClearAllEventsOfType");
}
bool NotBuiltClockPort::CheckDateIsValid(const CalendarDate&) {
    notBuilt("NOT BUILT: ClockPort.CheckDateIsValid");
    return false;
}
float NotBuiltClockPort::GetAvailableTimeFrameThisWeek(int) {
    notBuilt("NOT BUILT: ClockPort.GetAvailableTimeFrameThisWeek");
    return 0;
}

// Returning the key keeps the text non-empty for a non-empty key and shows which literal was asked
// for.
std::string NotBuiltTextPort::getLiteral(std::string_view key) {
    notBuilt("NOT BUILT: TextPort.getLiteral");
    return std::string(key);
}
std::string NotBuiltTextPort::getLiteral(std::string_view key, const LocaleLabels&) {
    notBuilt("NOT BUILT: TextPort.getLiteral");
    return std::string(key);
}

// Callers must test for none before using the team.
ClubTeam* NotBuiltClubPort::team() {
    notBuilt("NOT BUILT: ClubPort.team");
    return nullptr;
}
void NotBuiltClubPort::restoreTeamPressetTask() {
    notBuilt("NOT BUILT: ClubPort.restoreTeamPressetTask");
}
void NotBuiltClubPort::ProcesarMovimientoDeDinero(FinancesType, float, const std::string&, bool,
                                                  bool) {
    notBuilt("NOT BUILT: ClubPort.ProcesarMovimientoDeDinero");
}

int NotBuiltHousePort::currentHouseId() {
    notBuilt("NOT BUILT: GameMode_CEO.GetHouseData");
    return 0;
}

bool NotBuiltSessionPort::CompleteChallenge(const std::shared_ptr<CList_Challenges_Marvek>&, bool) {
    notBuilt("NOT BUILT: SessionPort.CompleteChallenge");
    return false;
}
bool NotBuiltSessionPort::playerManageEvent(const BaseEventPtr&) {
    notBuilt("NOT BUILT: SessionPort.playerManageEvent");
    return false;
}
std::string NotBuiltSessionPort::GetPlayerName() {
    notBuilt("NOT BUILT: SessionPort.GetPlayerName");
    return {};
}
// An empty optional keeps "no data manager" distinct from a team id of 0.
std::optional<int> NotBuiltSessionPort::getCEOTeamId() {
    notBuilt("NOT BUILT: SessionPort.getCEOTeamId");
    return std::nullopt;
}
std::string NotBuiltSessionPort::ActualSceneName() {
    notBuilt("NOT BUILT: SessionPort.ActualSceneName");
    return {};
}
void NotBuiltSessionPort::LogUpgradeSkill(int) {
    notBuilt("NOT BUILT: SessionPort.LogUpgradeSkill");
}

std::shared_ptr<Ckyn_team_data> NotBuiltLeaguePort::GetRivalTeamData() {
    notBuilt("NOT BUILT: KYNNextMatchInfo.GetRivalTeamData");
    return nullptr;
}
int NotBuiltLeaguePort::getCeoRivalIniciative() {
    notBuilt("NOT BUILT: KYNNextMatchInfo.getCeoRivalIniciative");
    return 0;
}

// The callback is dropped without being called, so work placed in it does not run.
void NotBuiltSaveLoadPort::LoadGame(const std::string&, std::function<void()>) {
    notBuilt("NOT BUILT: SaveLoadPort.LoadGame");
}

TablePorts::TablePorts() {
    clear();
}

void TablePorts::install(std::shared_ptr<ClockPort> port) {
    installOr<ClockPort, NotBuiltClockPort>(clock_, std::move(port));
}
void TablePorts::install(std::shared_ptr<TextPort> port) {
    installOr<TextPort, NotBuiltTextPort>(text_, std::move(port));
}
void TablePorts::install(std::shared_ptr<ClubPort> port) {
    installOr<ClubPort, NotBuiltClubPort>(club_, std::move(port));
}
void TablePorts::install(std::shared_ptr<HousePort> port) {
    installOr<HousePort, NotBuiltHousePort>(house_, std::move(port));
}
void TablePorts::install(std::shared_ptr<SessionPort> port) {
    installOr<SessionPort, NotBuiltSessionPort>(session_, std::move(port));
}
void TablePorts::install(std::shared_ptr<LeaguePort> port) {
    installOr<LeaguePort, NotBuiltLeaguePort>(league_, std::move(port));
}
void TablePorts::install(std::shared_ptr<SaveLoadPort> port) {
    installOr<SaveLoadPort, NotBuiltSaveLoadPort>(saveLoad_, std::move(port));
}

// The typed empty pointers choose the overload; a bare nullptr would be ambiguous between them. A
// port added to the registry needs its line here too, or its slot stays null after construction.
void TablePorts::clear() {
    install(std::shared_ptr<ClockPort>());
    install(std::shared_ptr<TextPort>());
    install(std::shared_ptr<ClubPort>());
    install(std::shared_ptr<HousePort>());
    install(std::shared_ptr<SessionPort>());
    install(std::shared_ptr<LeaguePort>());
    install(std::shared_ptr<SaveLoadPort>());
}

// Built on the first call, so code running during static initialisation in other source files can
// already use it.
TablePorts& ports() {
    static TablePorts registry;
    return registry;
}

}  // namespace DB
