#pragma once

// A visitor's looks as its looks builder holds them.

#include "data/ports/social_npc_ports.h"

namespace house {

class CustomizerVisitorLooks : public SocialNPCLooksPort {
  public:
    bool hasCustomizer(NPCController& npc) override;
    DB::CCharacter_BioPtr BioData(NPCController& npc) override;
    DB::CCharacter_AspectPtr AspectData(NPCController& npc) override;
    DB::CCharacter_Aspect_MorphPtr AspectMorph(NPCController& npc) override;
};

}  // namespace house
