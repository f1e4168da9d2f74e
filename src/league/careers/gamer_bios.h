#pragma once

#include "data/league/league_ports.h"

namespace league {

// A gamer record found without a biography gets one made as a replacement gamer's is.
class GamerBios : public DB::GamerBioPort {
  public:
    void generateBioForGamer(int gamerId) override;
};

}  // namespace league
