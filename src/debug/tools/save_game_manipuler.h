#pragma once

// A developer tool for save files: on start it loads one save, renames the manager and the
// club's team, and writes the result as another save.

#include <string>

#include "engine/core/object.h"

namespace debug {

class SaveGameManipuler : public engine::Component {
  public:
    static constexpr const char* kManagerName = "Dev Tester";
    static constexpr const char* kTeamName = "Dev Test Club";
    static constexpr int kManagerBioId = 1;
    static constexpr int kClubTeamId = 127;

    std::string filenameInput;
    std::string filenameOutput;

    void start() override;

  private:
    void renameAndWrite();
};

}  // namespace debug
