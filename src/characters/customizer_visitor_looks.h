#pragma once

// A visitor's looks as its looks builder holds them.

#include "data/ports/social_npc_ports.h"

namespace characters {

class CustomizerVisitorLooks : public house::SocialNPCLooksPort {
  public:
    bool hasCustomizer(house::NPCController& npc) override;
    DB::CCharacter_BioPtr BioData(house::NPCController& npc) override;
    DB::CCharacter_AspectPtr AspectData(house::NPCController& npc) override;
    DB::CCharacter_Aspect_MorphPtr AspectMorph(house::NPCController& npc) override;
};

}  // namespace characters
