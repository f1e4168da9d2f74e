#include "club/game_mode_ceo.h"

GameMode_CEO* GMCEO::Get() {
    return dynamic_cast<GameMode_CEO*>(GameMode_Base::Get());
}

GameMode_CEOTournament* GMCEOTournament::Get() {
    return dynamic_cast<GameMode_CEOTournament*>(GameMode_Base::Get());
}
