#pragma once

// The house characters, portraits and HUD are not built yet: a test that needs them
// stands in for the club's house port and reads what was asked of it. The test runner puts the
// production wiring back before every test.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/ports/club_house_port.h"
#include "support/stand_in.h"

class StandInClubHouse : public club::ClubHousePort, public club::ClubTeamHooksPort {
  public:
    // Installs a new stand-in until the test ends.
    static StandInClubHouse* install() {
        auto port = std::make_shared<StandInClubHouse>();
        standIn<club::ClubHousePort>(port);
        standIn<club::ClubTeamHooksPort>(port);
        return port.get();
    }

    // What a member answers; members not listed answer as idle-less without a task.
    struct MemberLook {
        club::CEOTimerTask storedTask = club::CEOTimerTask::None;
        std::string stateName;
    };
    std::map<const DB::ClubMember*, MemberLook> looks;
    std::vector<const DB::ClubStaff*> busyStaff;

    // Everything asked, in order, as "Operation" or "Operation detail".
    std::vector<std::string> calls;
    float dietCost = 0;

    club::CEOTimerTask storedNextIndividualTask(DB::ClubMember& member) override {
        return looks[&member].storedTask;
    }
    std::string GetCurrentStateName(DB::ClubMember& member) override {
        return looks[&member].stateName;
    }
    bool isStaffBusy(DB::ClubStaff& staff) override {
        for (const auto* busy : busyStaff)
            if (busy == &staff) return true;
        return false;
    }
    void ClearMoodState(DB::ClubMember& member, DB::ClubMember::MoodState state) override {
        note("ClearMoodState", member, enumName(state));
    }
    void checkEnergyStates(DB::ClubMember& member, float lastTaskEnergy) override {
        note("checkEnergyStates", member, std::to_string(static_cast<int>(lastTaskEnergy)));
    }
    void RefreshMoodState(DB::ClubMember& member) override { note("RefreshMoodState", member); }
    float ProcessDiet(DB::ClubMember& member) override {
        note("ProcessDiet", member);
        return dietCost;
    }
    void checkFoodStatus(DB::ClubMember& member) override { note("checkFoodStatus", member); }
    void SetStressed(DB::ClubMember&) override { base::notBuilt("CEOTeamMember.SetStressed"); }
    void SetDepressed(DB::ClubMember&) override { base::notBuilt("CEOTeamMember.SetDepressed"); }
    void clearDiscussion(DB::ClubMember& member) override { note("clearDiscussion", member); }
    void GoToIdleArea(DB::ClubMember& member) override { note("GoToIdleArea", member); }
    void ReleaseNPCSpawnPoint(DB::ClubMember& member) override {
        note("ReleaseNPCSpawnPoint", member);
    }
    void DetachPCParts(DB::ClubMember& member) override { note("DetachPCParts", member); }
    void DetachMobile(DB::ClubMember& member) override { note("DetachMobile", member); }
    void DeletePhotosForGamer(int gamerId) override {
        calls.push_back("DeletePhotosForGamer " + std::to_string(gamerId));
    }
    void refreshHudTeam() override { calls.push_back("refreshHudTeam"); }
    void startRenewalNegotiation(int gamerId) override {
        calls.push_back("startRenewalNegotiation " + std::to_string(gamerId));
    }

    // How often an operation was asked for.
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

  private:
    void note(const std::string& operation, DB::ClubMember& member,
              const std::string& detail = {}) {
        std::string line = operation;
        if (member.GamerDataCEO) line += " " + std::to_string(member.GamerDataCEO->id.get());
        if (!detail.empty()) line += " " + detail;
        calls.push_back(line);
    }
};
