/*
 * Keeps the transfer market's records: a gamer's market state, the register of completed moves and
 * the last offer of a gamer to a team. States and move types are stored as names and turned back
 * into enums when read. The GetOrCreate methods save a missing row before returning it, so the
 * next call finds it instead of adding another.
 */
#include "data/catalogs/market.h"

#include <cmath>
#include <limits>
#include <string>

#include "data/catalogs/catalog_util.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace DB {

namespace {

// The table and column names serve only the log text. The stored name is left as it is, so each
// read of an unknown one logs again.
template <class E>
E parseOrNone(const DbString& name, const char* table, const char* column) {
    if (auto value = enumByExactName<E>(name.str())) return *value;
    engine::Log::error(std::string(table) + " " + column + " \"" + name.str() +
                       "\" is no known value; it reads None");
    return E::None;
}

}  // namespace

DB::MarketState CGamer_Market_Data::getState() const {
    return parseOrNone<DB::MarketState>(state, kTableName, "state");
}

void CGamer_Market_Data::setState(DB::MarketState value) {
    state = DbString(enumName(value));
}

CGamer_Market_DataPtr CGamer_Market_DataDAO::GetOrCreate(int id_gamer) {
    if (auto row = DAO::Gamer_Market_Data->getByid_gamer(id_gamer)) return row;
    auto row = std::make_shared<CGamer_Market_Data>();
    row->id_gamer = id_gamer;
    row->setState(DB::MarketState::None);
    DAO::Gamer_Market_Data->save(row);
    return row;
}

DB::MarketTransferType CGamer_Market_Transfers::getTransferType() const {
    return parseOrNone<DB::MarketTransferType>(transfer_type, kTableName, "transfer_type");
}

void CGamer_Market_Transfers::setTransferType(DB::MarketTransferType value) {
    transfer_type = DbString(enumName(value));
}

CGamer_Market_TransfersPtr CGamer_Market_TransfersDAO::AddTransfer(
    int id_gamer, int team1, int team2, DB::MarketTransferType type, float price, float salary,
    float clausule, int years, float time) {
    // Refused before a row is built, so the register stays unchanged and the caller gets null.
    if (type == DB::MarketTransferType::None) {
        engine::Log::error("A transfer of gamer " + std::to_string(id_gamer) +
                           " without a transfer type is not registered");
        return nullptr;
    }
    auto row = std::make_shared<CGamer_Market_Transfers>();
    row->id_gamer = id_gamer;
    row->team1 = team1;
    row->team2 = team2;
    row->setTransferType(type);
    row->price = price;
    row->salary = salary;
    row->clausule = clausule;
    row->years = years;
    row->time = time;
    DAO::Gamer_Market_Transfers->save(row);
    return row;
}

Cceo_gamer_team_sell_attemptPtr Cceo_gamer_team_sell_attemptDAO::GetOrCreate(int id_gamer,
                                                                             int id_team,
                                                                             float now) {
    auto& table = DAO::ceo_gamer_team_sell_attempt;
    for (const auto& row : table->fillByid_gamer(id_gamer))
        if (row->id_team == id_team) return row;
    auto row = std::make_shared<Cceo_gamer_team_sell_attempt>();
    row->id_gamer = id_gamer;
    row->id_team = id_team;
    // Just before the waiting period ends at `now` (one float step back where needed), so the
    // pair counts as offered long enough ago.
    row->time = now - kWaitDays;
    // With now at 10 the time starts at 3, and 3 + 7 >= 10 still holds, so it steps down until the
    // float sum falls below 10. The finite check ends the loop at minus infinity, where nextafter
    // can move no further.
    while (row->time + kWaitDays >= now && std::isfinite(row->time))
        row->time = std::nextafter(row->time, -std::numeric_limits<float>::infinity());
    table->save(row);
    return row;
}

// Asking also writes: a pair not seen before gets its row here. After an offer at 10, times up to
// and including 17 are too soon.
bool Cceo_gamer_team_sell_attemptDAO::IsTooSoon(int id_gamer, int id_team, float now) {
    auto row = GetOrCreate(id_gamer, id_team, now);
    return row && now <= row->time + kWaitDays;
}

// Overwrites the last offer's time, so the wait restarts at `now`. Check IsTooSoon first, because
// after this call it returns true for the same `now`.
void Cceo_gamer_team_sell_attemptDAO::RegisterAttempt(int id_gamer, int id_team, float now) {
    if (auto row = GetOrCreate(id_gamer, id_team, now)) row->time = now;
}

}  // namespace DB
