#include "data/ports/table_ports.h"

#include <string>

#include "engine/core/log.h"

namespace DB {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

template <class Port, class NotBuilt>
void installOr(std::shared_ptr<Port>& slot, std::shared_ptr<Port> port) {
    slot = port ? std::move(port) : std::make_shared<NotBuilt>();
}

}  // namespace

bool NotBuiltClockPort::running() {
    notBuilt("ClockPort.running");
    return false;
}
float NotBuiltClockPort::GetTime() {
    notBuilt("ClockPort.GetTime");
    return 0;
}
GameDate NotBuiltClockPort::CurrentDate() {
    notBuilt("ClockPort.CurrentDate");
    return GameDate::startDate();
}
float NotBuiltClockPort::GetDateToTime(const GameDate&) {
    notBuilt("ClockPort.GetDateToTime");
    return 0;
}
GameDate NotBuiltClockPort::GetTimeToDate(float) {
    notBuilt("ClockPort.GetTimeToDate");
    return GameDate::startDate();
}
void NotBuiltClockPort::ScheduleEvent(const CalendarDatePtr&) {
    notBuilt("ClockPort.ScheduleEvent");
}
void NotBuiltClockPort::ClearAllEventsOfType(CalendarDateType) {
    notBuilt("ClockPort.ClearAllEventsOfType");
}
bool NotBuiltClockPort::CheckDateIsValid(const CalendarDate&) {
    notBuilt("ClockPort.CheckDateIsValid");
    return false;
}
float NotBuiltClockPort::GetAvailableTimeFrameThisWeek(int) {
    notBuilt("ClockPort.GetAvailableTimeFrameThisWeek");
    return 0;
}

std::string NotBuiltTextPort::getLiteral(std::string_view key) {
    notBuilt("TextPort.getLiteral");
    return std::string(key);
}
std::string NotBuiltTextPort::getLiteral(std::string_view key, const LocaleLabels&) {
    notBuilt("TextPort.getLiteral");
    return std::string(key);
}

ClubTeam* NotBuiltClubPort::team() {
    notBuilt("ClubPort.team");
    return nullptr;
}
void NotBuiltClubPort::restoreTeamPressetTask() {
    notBuilt("ClubPort.restoreTeamPressetTask");
}
void NotBuiltClubPort::ProcesarMovimientoDeDinero(FinancesType, float, const std::string&, bool,
                                                  bool) {
    notBuilt("ClubPort.ProcesarMovimientoDeDinero");
}

int NotBuiltHousePort::currentHouseId() {
    notBuilt("GameMode_CEO.GetHouseData");
    return 0;
}

bool NotBuiltSessionPort::CompleteChallenge(const std::shared_ptr<CList_Challenges_Marvek>&, bool) {
    notBuilt("SessionPort.CompleteChallenge");
    return false;
}
bool NotBuiltSessionPort::playerManageEvent(const BaseEventPtr&) {
    notBuilt("SessionPort.playerManageEvent");
    return false;
}
std::string NotBuiltSessionPort::GetPlayerName() {
    notBuilt("SessionPort.GetPlayerName");
    return {};
}
std::optional<int> NotBuiltSessionPort::getCEOTeamId() {
    notBuilt("SessionPort.getCEOTeamId");
    return std::nullopt;
}
std::string NotBuiltSessionPort::ActualSceneName() {
    notBuilt("SessionPort.ActualSceneName");
    return {};
}
void NotBuiltSessionPort::LogUpgradeSkill(int) {
    notBuilt("SessionPort.LogUpgradeSkill");
}

float NotBuiltLeaguePort::calculeHeroExpAfterMatch(const Ckyn_gamer_match_result&) {
    notBuilt("KYNTournamentGenerator.calculeHeroExpAfterMatch");
    return 0;
}
float NotBuiltLeaguePort::calculeSkillExpAfterMatch(const Ckyn_gamer_match_result&) {
    notBuilt("KYNTournamentGenerator.calculeSkillExpAfterMatch");
    return 0;
}
std::shared_ptr<Ckyn_team_data> NotBuiltLeaguePort::GetRivalTeamData() {
    notBuilt("KYNNextMatchInfo.GetRivalTeamData");
    return nullptr;
}

void NotBuiltSaveLoadPort::LoadGame(const std::string&, std::function<void()>) {
    notBuilt("SaveLoadPort.LoadGame");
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

void TablePorts::clear() {
    install(std::shared_ptr<ClockPort>());
    install(std::shared_ptr<TextPort>());
    install(std::shared_ptr<ClubPort>());
    install(std::shared_ptr<HousePort>());
    install(std::shared_ptr<SessionPort>());
    install(std::shared_ptr<LeaguePort>());
    install(std::shared_ptr<SaveLoadPort>());
}

TablePorts& ports() {
    static TablePorts registry;
    return registry;
}

}  // namespace DB
