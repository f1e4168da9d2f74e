#pragma once

// The ports of the table rules: what they need of the layers above them. Each holds the
// installed implementation, or its NotBuilt one; never none.

#include <memory>

#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "data/ports/house_port.h"
#include "data/ports/league_port.h"
#include "data/ports/save_load_port.h"
#include "data/ports/session_port.h"
#include "data/ports/text_port.h"

namespace DB {

class TablePorts {
  public:
    TablePorts();

    ClockPort& clock() { return *clock_; }
    TextPort& text() { return *text_; }
    ClubPort& club() { return *club_; }
    HousePort& house() { return *house_; }
    SessionPort& session() { return *session_; }
    LeaguePort& league() { return *league_; }
    SaveLoadPort& saveLoad() { return *saveLoad_; }

    // None puts the NotBuilt implementation back.
    void install(std::shared_ptr<ClockPort> port);
    void install(std::shared_ptr<TextPort> port);
    void install(std::shared_ptr<ClubPort> port);
    void install(std::shared_ptr<HousePort> port);
    void install(std::shared_ptr<SessionPort> port);
    void install(std::shared_ptr<LeaguePort> port);
    void install(std::shared_ptr<SaveLoadPort> port);

    // Every port back to NotBuilt.
    void clear();

  private:
    std::shared_ptr<ClockPort> clock_;
    std::shared_ptr<TextPort> text_;
    std::shared_ptr<ClubPort> club_;
    std::shared_ptr<HousePort> house_;
    std::shared_ptr<SessionPort> session_;
    std::shared_ptr<LeaguePort> league_;
    std::shared_ptr<SaveLoadPort> saveLoad_;
};

TablePorts& ports();

// The running clock, or none.
inline ClockPort* runningClock() {
    return ports().clock().running() ? &ports().clock() : nullptr;
}

}  // namespace DB
